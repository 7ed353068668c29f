#pragma once
// TEntity: the one record of every actor: the player (ID 0, held in Player),
// the creatures (ID 1 to 49) and the people (ID 50 and up), both kept in
// Entity_List (rules/globals.h). Actors are shared by reference (TEntityPtr).
//
// Every number is a 32-bit signed integer unless its type says otherwise.
// Lists are used from index 1 with element 0 left empty, except AreaTile
// (0 is the own tile), Spell (0 to 39 stored), and the quick-spell slots
// Readied_Spell / Readied_Spell_Level (0 to 9).
//
// A new actor has every number 0, every text empty, no target and
// RoundsPerTurn 1.
//
// Files of this topic:
//   entity.h               the record, the action codes, the operations
//   entity_stats.cpp       Update_Stats and Armor_Penalty (derived values)
//   character_record.h/.cpp  the character record "char": Load, read, write
//   experience.h/.cpp      levels and titles, experience, the class title
//   condition.cpp          healing, mana, the heartbeat, gold
//   light.cpp              the carried light, the torch
//   effects.h/.cpp         effect numbers; beginning and ending effects
//   movement.cpp           the neighbour table, the start of a step, the
//                          creatures' step choices
//   entity_senses.cpp      turning, target choice, the player's look around
//                          and hiding, the ability scores
//   creature_turn.h/.cpp   the world phase: every creature's turn
//   ailments.cpp           catching and curing diseases, the curse, poison
#include <array>
#include <memory>
#include <string>

class TEntity;
using TEntityPtr = std::shared_ptr<TEntity>;

// The current action (Action); also the values of AttackMethod and
// ActionLastTurn. Codes 8, 10 and 12 are not used.
constexpr int ACTION_NONE = 0;      // none or dead
constexpr int ACTION_IDLE = 1;
constexpr int ACTION_WALK = 2;      // walking one step
constexpr int ACTION_MELEE = 3;     // also bashing an object
constexpr int ACTION_THROW = 4;
constexpr int ACTION_BOW = 5;
constexpr int ACTION_HURT = 6;      // flinch
constexpr int ACTION_CAST = 7;
constexpr int ACTION_HELD = 9;      // held in place (effect 5)
constexpr int ACTION_STUNNED = 11;  // effect 1
constexpr int ACTION_REST = 13;     // resting in camp
constexpr int ACTION_DYING = 14;

// Attribute numbers (ATTRIBUTE, NET_ATT).
constexpr int ATT_STR = 1;
constexpr int ATT_DEX = 2;
constexpr int ATT_END = 3;
constexpr int ATT_SPD = 4;
constexpr int ATT_INT = 5;
constexpr int ATT_WIS = 6;
constexpr int ATT_PER = 7;
constexpr int ATT_CON = 8;

// Sizes of the lists (element 0 included).
constexpr int Entity_Attributes = 9;     // 1 to 8
constexpr int Entity_Skills = 25;        // 1 to 24
constexpr int Entity_Effects = 35;       // 1 to 34
constexpr int Entity_Portals = 7;        // travel anchors 1 to 6
constexpr int Entity_Spells = 41;        // known-spell flags 0 to 39 stored
constexpr int Entity_Quick_Slots = 10;   // quick-spell slots 0 to 9
constexpr int Entity_Area_Tiles = 9;     // own tile 0 and its neighbours 1 to 8

// Light bits (Light, Bit_Test numbering).
constexpr int LIGHT_TORCH = 1;
constexpr int LIGHT_MAGIC_FLAME = 2;  // effect 7
constexpr int LIGHT_NIGHT_VISION = 3; // effect 6
constexpr int LIGHT_LAMP = 4;

class TEntity : public std::enable_shared_from_this<TEntity> {
public:
    virtual ~TEntity() = default;

    // ---- Identity
    int ID = 0;  // 0 player, 1..49 creature kind, 50 and up a person
    std::string Name;
    std::string Sex;
    std::string Origin;
    std::string Axiom;  // the faith
    std::string Class;
    int Alignment = 0;  // 0 hostile, 1 friendly, 2 turned hostile
    int Species = 0;

    // ---- Base values
    std::array<int, Entity_Attributes> ATTRIBUTE{};
    std::array<int, Entity_Skills> SKILL{};
    int GROSS_HP = 0;
    int GROSS_MP = 0;
    int Current_HP = 0;
    int Current_MP = 0;
    int Current_XP = 0;
    int Current_Level = 0;
    int Gold = 0;
    int Available_Attribute_Points = 0;
    int Available_Skill_Points = 0;

    // ---- Effects, travel anchors, light sources, spells
    std::array<int, Entity_Effects> Effect{};  // turns left; negative: granted by a worn item
    std::array<int, Entity_Effects> Effect_Level{};
    std::array<int, Entity_Portals> Portal_Tile{};
    std::array<std::string, Entity_Portals> Portal_MapFile;
    std::array<std::string, Entity_Portals> Portal_MapName;
    int Torches = 0;
    int Torch_Time = 0;
    std::array<int, Entity_Spells> Spell{};  // 1 for a known spell, by spell-table index
    std::array<std::string, Entity_Quick_Slots> Readied_Spell;
    std::array<int, Entity_Quick_Slots> Readied_Spell_Level{};

    // ---- Place and light
    int Facing = 0;  // direction 1..8
    int X = 0;
    int Y = 0;
    int Light = 0;  // LIGHT_... bits
    float Light_Falloff = 0.0f;
    int LightR = 0;
    int LightG = 0;
    int LightB = 0;
    int RoundsPerTurn = 1;
    int Portrait = 0;  // 7: the custom picture
    int FLAG_AILMENT = 0;  // bits 1..6 the diseases, bit 7 the curse

    // ---- Derived values
    std::array<int, Entity_Attributes> NET_ATT{};
    std::array<int, Entity_Skills> NET_SKILL{};
    int MAX_HP = 0;
    int MAX_MP = 0;
    int NET_ELM_RESIST = 0;
    int NET_TOX_RESIST = 0;
    int NET_MAG_RESIST = 0;
    int NET_DIS_RESIST = 0;
    int NET_AR = 0;
    int NET_ToHit = 0;
    float Current_Weight = 0.0f;
    int Maximum_Weight = 0;
    int BaseLum = 0;
    int DamageRed = 0;
    int Base_Damage = 0;
    int Bonus_Damage = 0;
    std::string Level_Title;
    int FLAG_WEAPON_PEN = 0;
    int FLAG_ARMOR_PEN = 0;
    int FLAG_ENCUMB = 0;
    int FLAG_OVERBURD = 0;
    int FLAG_HIDDEN = 0;
    int FLAG_SILENT = 0;
    int FLAG_SCRAMBLE = 0;
    int FLAG_BONUS_R1 = 0;  // element
    int FLAG_BONUS_R2 = 0;  // poison
    int FLAG_BONUS_R3 = 0;  // magic
    int FLAG_BONUS_R4 = 0;  // disease

    // ---- Sprite and step state
    int GFX = 0;
    int Directions = 0;
    int FrameCount = 0;
    int XoFF = 0;
    int YoFF = 0;
    int Pixel_X = 0;
    int Pixel_Y = 0;
    int Frame = 0;
    int Lum = 0;
    int RevDir = 0;
    int Travel_Dir = 0;
    int Tile = 0;  // always Y * 100 + X
    int HomeTile = 0;
    int IsTrackingHome = 0;
    // The own tile (0) and the neighbour in each direction 1..8, set by
    // UpdateZones; Off_Map (core/grid.h) for a neighbour off the map or
    // across a row's end, which counts as blocked: read the cells through
    // Get_Tile.
    std::array<int, Entity_Area_Tiles> AreaTile{};

    // ---- Action and combat state
    int Event_Point = 0;  // frame tick at which the current action started
    // What the action timelines (rules/timelines.h) last handled of this
    // actor: the action, its start tick and the frame tick then. Each event
    // of a timeline fires once, on the first frame that reaches its tick.
    struct TTimeline_Mark {
        int Action = -1;
        int Event_Point = 0;
        int Tick = 0;
    };
    TTimeline_Mark Timeline;
    int StepSFX = 0;
    int Bash_Mode = 0;
    int ActionLastTurn = 0;
    int Action = ACTION_NONE;
    int CommitedCrime = 0;
    int NoiseRange = 0;
    int Attk_Range = 0;
    TEntityPtr Attk_Entity;  // the target; a strong reference (see rules/globals.h)
    int Attk_Tile = 0;
    int Hit_RecoveryTime = 0;
    int IsTargeted = 0;
    int Proj_Impact = 0;
    int Proj_Impact_Time = 0;
    int Award_XP = 0;
    int Mobility = 0;  // 0 dead or inert, 1 moves, 2 stays put until attacked
    float MoveSpeed = 0.0f;
    int AnimRate = 0;
    int Ability = 0;
    int Range = 0;
    int AttackMethod = 0;

    // ---- Sounds and behaviour
    std::string SND_IDLE;
    std::string SND_WALK;
    std::string SND_ATTACK;
    std::string SND_HURT;
    std::string SND_WEAPON;
    int SND_HITMISS = 0;
    std::string SND_DIE;
    float Ent_Slide_X = 0.0f;
    float Ent_Slide_Y = 0.0f;
    int ToX = 0;
    int ToY = 0;
    int LoseInterest = 0;
    std::string Script;  // run when the creature dies
    int OpenDoors = 0;
    int IsFlying = 0;
    int CanHearPlayer = 0;

    // ---- Operations, in the class's slot order. Each returns 0 unless said.
    // Movement and senses (rules/movement.cpp, rules/entity_senses.cpp).
    // Clear_To_Walk starts a step toward AreaTile[direction]: facing,
    // RevDir, ToX/ToY, the destination reserved (flag bit 7), Action 2 and
    // the step's sound or splash. The step choices (Move_From_Fire here,
    // FindPath, MoveRandom, MoveAway, MoveTowards below) do nothing for a
    // dying actor or a figure of 14 frames or fewer, and but for FindPath
    // hold an actor under effect 5 in Action 9 instead of stepping.
    // Move_From_Fire: ahead when free, else ten random tries.
    virtual int Move_From_Fire();
    virtual int Clear_To_Walk(int direction);
    // The player catches disease n (0 one by his level, 7 the curse) unless
    // he resists; any other actor only shows the smoke.
    virtual int Catch_Disease(int n);
    // Sets Attk_Entity (and Attk_Range) to the player when a hostile actor
    // sees him in front of it or hears him, then to any nearer actor in sight
    // within 500 pixels that its alignment and kin allow.
    virtual int Find_Target();
    virtual int Face(int tile);
    virtual int UpdateZones();
    // The player's look around: a trap underfoot goes off, script tiles
    // run, neighbouring traps may be spotted (Ability_Spot). Stops once a
    // script changed the map.
    virtual int AreaCheck();
    // Light. Adjust_Light sets LightR/G/B and Light_Falloff from the lit
    // sources of Light. TorchOn and TorchOff light and put out the torch
    // (sound, light, the torch count's sparks, the sprite's gear) and show
    // one frame at once.
    virtual int Adjust_Light();
    virtual int TorchOn();
    virtual int TorchOff();
    // Ability scores.
    virtual int Ability_Disarm(int trap_kind);   // the score
    virtual int Ability_ID(int item_level);      // 1 passed, 0 failed
    virtual int Ability_PickLock(int lock);      // the score
    virtual int Ability_Spot();                  // the score
    // Effects (rules/effects.h). Apply_Effect begins effect n with its turns,
    // line, look and sound (poison first tests NET_TOX_RESIST); with a level
    // of 0 or more on the player it then runs Update_Stats. Remove_Effect
    // does what the end of effect n undoes; the caller sets the counter.
    virtual int Apply_Effect(int n, int level);
    virtual int Remove_Effect(int n);
    // Attacks started by the player.
    virtual int Attack_INIT(const TEntityPtr& target);
    virtual int Bash_INIT();
    // Adds gold (amount > 0) or takes it (amount < 0, at most what is held),
    // with the coins' sound and a log line; the gold's glow in any case.
    virtual int GoldTransaction(int amount);
    // Recomputes every derived value of the player from attributes, skills,
    // the worn items of Inventory, effects and ailments.
    virtual int Update_Stats();
    // Progress and condition (rules/experience.h).
    virtual std::string Class_Title();     // by faith and class; empty when unknown
    virtual int Level();                    // 1..21 from Current_XP; sets Level_Title
    virtual int Experience_Levels(int n);  // experience at which level n begins (0 outside 1..21)
    // Adds experience with its log line; announces a level-up once.
    virtual int Gain_Experience(int xp);
    // Up to the maximum; unless silent with the sparks and a log line. Then
    // AdjHeartBeat. Nothing at full health.
    virtual int Heal(int hp, int silent);
    // Plays, tunes or pauses the heartbeat loop by the hit points left.
    virtual int AdjHeartBeat();
    // Reads the player's character record from the file at path into this
    // actor and Inventory, then runs Update_Stats and sets Alignment and
    // Mobility to 1. A file that cannot be opened, ends too early or holds a
    // value out of its range raises plat::StreamError and changes nothing.
    virtual int Load(const std::string& path);
    // Mana up to the maximum, with the sparks and a log line.
    virtual int Restore(int mp);
    // Damage and death.
    virtual int Trauma(int damage, int type, int by_player);
    virtual int Death();
    virtual int Crushed();
    // Step choices. FindPath: the greedy step toward a tile, leaning away
    // from where the actor came from, opening the closed doors around when
    // it opens doors. MoveTowards: straight on, else the nearest neighbour
    // not behind. MoveAway: straight away (never within 5 tiles of the
    // map's edge), else the farthest neighbour. MoveRandom: ten random tries.
    // Check_HideInShadow sets FLAG_HIDDEN (and Lum) from the light and cover.
    virtual int FindPath(int tile);
    virtual int MoveRandom();
    virtual int MoveAway(int tile);
    virtual int MoveTowards(int tile);
    virtual int Check_HideInShadow();
    // Cures (rules/effects.h): poison by 10, 20, 40 ... 320 for strength 1
    // to 6; the curse; every disease up to the strength.
    virtual int Cure_Poison(int strength);
    virtual int Remove_Curse();
    virtual int Cure_Disease(int strength);
};

// 0, 1 (light armour without its skill) or 2 (heavy armour or a shield
// without its skill) for the armour and shield worn in Inventory, judged by
// who's NET_SKILL as Update_Stats has computed it so far.
int Armor_Penalty(const TEntity& who);
