#pragma once
// Attacks between actors and on map objects. An attack starts with
// TEntity::Attack_INIT (a creature) or TEntity::Bash_INIT (a map object or
// the floor), which store the target and start the attack's action; the
// action timelines then call the resolution below at the blow's impact or
// when the missile arrives. Damage itself goes through TEntity::Trauma.
//
// Files of this topic:
//   combat.h            this interface
//   attack_start.cpp    Attack_INIT and Bash_INIT: checks, target, action
//   attack_resolve.cpp  Resolve_Attack: hit chance, dodge, damage, crime
//   special_attack.cpp  Monster_Special_Attack: the casters' spells
//   bash.cpp            Bash_Object and Use_Up_Item
//   damage.cpp          Trauma, Death and Crushed
//
// Random draws come from plat::Rules_Random(), in the order the rules make
// them, so a seeded generator gives exact results.
#include "rules/entity.h"

// One blow or missile of attacker on defender: hit chance with its
// modifiers, a shield's deflection of missiles, dodge, ammunition spent by
// the player, hit or miss with their texts and sounds, critical blows,
// damage reduction, Trauma, the attacker's on-hit ability, the crime of
// attacking a friendly actor and the defender's retaliation. Nothing
// happens without a defender or with a dying or dead one. Returns 0.
int Resolve_Attack(const TEntityPtr& attacker, const TEntityPtr& defender);

// The spell of a casting creature or person lands on its target, by the
// caster's ID (15, 52, 75, 80, 83, 84, 87, 94; any other does nothing).
// Nothing happens without a target. Returns 0.
int Monster_Special_Attack(const TEntityPtr& attacker, const TEntityPtr& target);

// One unit of the item in a slot of Inventory is spent; the last one
// empties the slot (with a log line and the refusal sound) and the player's
// statistics and look are recomputed. An empty slot spends nothing.
// Returns 0.
int Use_Up_Item(int slot);

// The player's blow or missile reaches Target_Info (or the floor): object
// damage by the weapon's kind, the shake, a thrown weapon or an arrow
// spent, bare-handed pain, a weapon that may break, the crime of hitting an
// owned chest. Bash_Mode is 0 afterwards. Returns 0.
int Bash_Object();
