#pragma once
// The world rules' global state: the player and the actors of the current map.
//
// Ownership. Actors, items and map objects are shared references
// (std::shared_ptr): an actor lives while anything refers to it: Player,
// Entity_List, another actor's Attk_Entity, a walk's snapshot. Attk_Entity
// is a strong reference, so a target removed from Entity_List stays readable
// (a missile in flight still lands on it); whoever forgets a map or a game
// clears every actor's Attk_Entity, which also breaks the cycles two actors
// targeting each other make.
//
// Walking Entity_List. Pick the idiom by what the walk may do:
//   - reads only (searches, counts): a plain range-for over Entity_List;
//   - removes the element it stands on and nothing else:
//       for (auto it = Entity_List.begin(); it != Entity_List.end();)
//           if (gone(**it)) it = Entity_List.erase(it); else ++it;
//   - calls rules that may add or remove any actor (turns, timelines,
//     damage, deaths, scripts): For_Each_Entity below, which walks a
//     snapshot copy of the references.
// An operation that may remove its own actor from the list (Death, Crushed)
// is always called through a reference the caller holds (a snapshot entry or
// a local TEntityPtr copy), never through a list element that the removal
// destroys while the operation runs.
//
// Layer: the world model, with core/ (see core/globals.h): includes
// platform/, core/ and rules/, and of interface/ only the headers listed in
// tools/check-layers.
#include <array>
#include <functional>
#include <list>
#include <memory>

#include "rules/entity.h"

class TSpell;
class TTInfo;

// The player; empty between games.
extern TEntityPtr Player;

// The current map's creatures and people (not the player), in map order.
// Never holds an empty reference: walks use each element without a check.
extern std::list<TEntityPtr> Entity_List;

// The map object in use: the one being bashed, the container open in its
// window, the object being worked on; empty when none. A map change
// forgets it, and so does the container window's closing.
extern std::shared_ptr<TTInfo> Target_Info;

// Calls fn once for every actor in Entity_List as the list stood when the
// walk began. fn may add and remove actors freely: one added during the walk
// is not visited, one removed during the walk is still visited (it is alive
// through the snapshot; check its Action or Mobility when that matters).
void For_Each_Entity(const std::function<void(const TEntityPtr&)>& fn);

// The map object shaking under a blow: its tile (0 none) and the frame tick
// at which the blow landed. The game screen shakes it; the action timelines
// stop the shake once more than two ticks have passed.
extern std::array<int, 2> Shake_Tile;

// The spell table: element 0 blank, the spells 1 to Spell_Count in the order
// of the linked spell data (rules/spells.h); filled once at start-up.
constexpr int Spell_Table_Places = 40;
extern std::array<std::shared_ptr<TSpell>, Spell_Table_Places> Spell_Table;
extern int Spell_Count;
// The working copy of the cast under way; empty at rest.
extern std::shared_ptr<TSpell> Active_Spell;
