// The numbered story events: puzzles that test what lies in certain
// containers or torches, ambushes and robbers, quest objects placed,
// rewards, and the doors to the three endings.
#include "rules/special_events.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "core/creature_sheet.h"
#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"  // Spawn_Effect, with the tile effects
#include "interface/open_windows.h"
#include "platform/clock.h"
#include "rules/globals.h"
#include "rules/hazards.h"
#include "rules/quests.h"
#include "rules/script_support.h"

namespace {

// Bit of a cell's Light field that marks it lit; Six_Torches clears it on each of its six torches
// and sets it on tile 13778.
constexpr int kLightBit = 0;
// Item_Category value that Four_Containers looks for in the container on tile 6376.
constexpr int kRingCategory = 12;
// Skill_Req value that Four_Containers looks for in the container on tile 6078.
constexpr int kBludgeoning = 19;
constexpr std::string_view kRobbersLeader = "Gaspard le Balafré";
constexpr std::string_view kIsland = "l'île aux Cendres";

// The player's item slots, 0 to 92.
constexpr std::size_t kSlots = 93;

// A null item never matches; otherwise the description must equal the name exactly, trailing
// spaces included.
bool Named(const std::shared_ptr<TItem>& item, std::string_view name) {
    return item && item->Description == name;
}

// Whether the map object on the tile holds an item the test accepts; a tile
// without its object holds nothing.
template <typename Test>
bool Holds(int tile, Test test) {
    const std::shared_ptr<TTInfo> info = TTInfo::Get(tile);
    if (!info) return false;
    // Null entries in the object's item list are skipped, so the test only ever sees a real item.
    return std::any_of(info->Item.begin(), info->Item.end(), [&](const std::shared_ptr<TItem>& item) { return item && test(*item); });
}

// Matches any one of the names: a list of three healing kinds accepts a container holding any
// single one of them.
bool Holds_Named(int tile, std::initializer_list<std::string_view> names) {
    return Holds(tile, [&](const TItem& item) {
        return std::find(names.begin(), names.end(), item.Description) != names.end();
    });
}

// How many carried slots hold an item of one of the names (slots, not
// quantities).
int Count_Slots(std::initializer_list<std::string_view> names) {
    int count = 0;
    // Every slot is checked against every listed name, and the count grows on each match.
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        for (std::string_view name : names)
            if (Named(Inventory[slot], name)) ++count;
    return count;
}

// Replaces each carried slot whose item bears one of the names with a blank item; Four_Keys and
// Three_Eggs call it only after counting that every piece is there.
void Empty_Slots(std::initializer_list<std::string_view> names) {
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        for (std::string_view name : names)
            if (Named(Inventory[slot], name)) Inventory[slot] = Blank_Item();
}

void Say(std::string_view text, int style) { Add_Message(std::string(text), style); }

// Changes the object image of the tile's cell; a tile that Get_Tile does not find is ignored.
void Set_Object_Image(int tile, int image) {
    if (TTile* cell = Get_Tile(tile)) cell->Obj = image;
}

// Gives the map object on the tile a new script; a tile without its object
// is left as it is.
void Set_Object_Script(int tile, std::string_view script) {
    if (const std::shared_ptr<TTInfo> info = TTInfo::Get(tile)) info->Script = std::string(script);
}

// Spawns a creature of the kind on the tile and adds it to the map's entity list. An empty script
// keeps whatever the spawn gave it, and a failed spawn returns null and adds nothing.
TEntityPtr Make_Creature(int kind, int tile, std::string_view script = {}) {
    TEntityPtr creature = Spawn_Entity(kind, tile);
    if (!creature) return nullptr;
    if (!script.empty()) creature->Script = std::string(script);
    Entity_List.push_back(creature);
    return creature;
}

// Event 1: lets the calling script go on only when container 6030 holds the ogre strength item and
// container 6432 holds a healing item of any of the three kinds, both at the same time.
int Offering_Test() {
    return Holds_Named(6030, {Item_Name::Ogre_Strength}) &&
                   Holds_Named(6432, {Item_Name::Healing_1, Item_Name::Healing_2, Item_Name::Healing_3})
               ? 1
               : 0;
}

int Robbers() {
    const std::string leader(kRobbersLeader);
    // Below 75 gold nothing is taken and the robbers stay; the 0 returned stops the calling script
    // in both branches.
    if (Player->Gold < 75) {
        Say(leader + " : On dirait que tu es un peu à court d'or, hein ? Ne le laissez pas s'échapper !!! On a un rat à écorcher !  ", LOG_WHITE);
        return 0;
    }
    Player->GoldTransaction(-75);
    Say(leader + " : Hé les gars, on va boire un coup ce soir !", LOG_WHITE);
    Say("Ils s'enfuient rapidement dans la forêt avec votre or.   ", LOG_WHITE);
    // The robbers leave by being removed from these four tiles, so one that has moved off them
    // stays on the map.
    Remove_Creatures_If([](const TEntity& e) { return e.Tile == 12340 || e.Tile == 12344 || e.Tile == 13240 || e.Tile == 13044; });
    return 0;
}

// Event 3: each container needs its own item: a ring at 6376, a bludgeoning weapon at 6078, ash at
// 6179 and an apple at 6481. The sound tells the player which outcome they got.
int Four_Containers() {
    const bool solved = Holds(6376, [](const TItem& item) { return item.Item_Category == kRingCategory; }) &&
                        Holds(6078, [](const TItem& item) { return item.Skill_Req == kBludgeoning; }) &&
                        Holds_Named(6179, {Item_Name::Ash}) && Holds_Named(6481, {Item_Name::Apple});
    Play_Sound(solved ? "ghost_laugh" : "trap_click");
    return solved ? 1 : 0;
}

constexpr std::initializer_list<std::string_view> kFourKeys = {Item_Name::Goblin_Key, Item_Name::Blue_Key, Item_Name::Green_Key,
                                                               Item_Name::Red_Key};

// Event 4: counts slots, so four keys in four slots give 4. A count of 0, or more than 4, says
// nothing and returns 0.
int Four_Keys() {
    const int keys = Count_Slots(kFourKeys);
    if (keys == 1) {
        Say("Une clé s'adapte à la serrure, il semble que les quatre clés doivent être insérées en même temps pour ouvrir.      ", LOG_WHITE);
    } else if (keys == 2 || keys == 3) {
        Say("Des clés s'adaptent aux serrures, il semble que les quatre clés doivent être insérées en même temps pour déverrouiller.", LOG_WHITE);
    } else if (keys == 4) {
        // The keys are taken only when all four are in, so a partial try keeps them.
        Empty_Slots(kFourKeys);
        Quest_Complete(55);
        return 1;
    }
    return 0;
}

// Event 5: all six torches must show their lit decal before anything changes; one unlit torch or
// one missing tile returns 0 with no effect.
int Six_Torches() {
    struct Torch {
        int Tile;
        int Lit;  // the decal of the lit torch
    };
    // When a torch goes out its decal drops by 2: lit decal 18 becomes 16, and 17 becomes 15.
    constexpr std::array<Torch, 6> torches{{{14373, 18}, {13975, 18}, {14576, 18}, {14374, 17}, {13976, 17}, {14577, 17}}};
    for (const Torch& torch : torches) {
        const TTile* cell = Get_Tile(torch.Tile);
        if (!cell || cell->Obj_Decal != torch.Lit) return 0;
    }
    // Every tile was found by the first loop, so Get_Tile is not null here. The sound plays for
    // torches 0, 2 and 4, three sounds for six torches, and each torch gets its own frame and 10
    // ms pause, so they go out one after another.
    for (std::size_t i = 0; i < torches.size(); ++i) {
        const int tile = torches[i].Tile;
        if (i % 2 == 0) Play_Sound_At("sfx_torchoff", tile);
        TTile* cell = Get_Tile(tile);
        cell->Obj_Decal -= 2;
        Bit_Clear(cell->Light, kLightBit);
        Spawn_Effect("Feu !", tile, 2);
        Present_Game_Frame();
        plat::Delay(10);
    }
    // Only once all six are out does the light on tile 13778 come on.
    Play_Sound_At("sfx_torchon", 13778);
    if (TTile* cell = Get_Tile(13778)) Bit_Set(cell->Light, kLightBit);
    plat::Delay(10);
    return 1;
}

// Event 7: puts the gem on the pedestal at 9950, gives the portal at 10154 a message-only script,
// removes every creature with ID 90 and spawns creature 89 on tile 10229, whose script names quest
// 57 and event 9.
int Gem_Placed() {
    Set_Object_Image(9950, 151);
    Spawn_Effect("Sparks", 9950, 4);
    Spawn_Effect("Lumière !  ", 9950, 4);
    Spawn_Effect("Power", 9750, 0);
    Play_Sound("sfx_power");
    Say("Vous placez le " + std::string(Item_Name::Life_Gem) + " dans les broches du piédestal. Soudain, une immense explosion d'énergie se produit et les broches se referment, le Coeur est remis en place.", LOG_WHITE);
    Set_Object_Script(10154, "message(Ce portail est désormais inactif)");
    Quest_Complete(56);
    Remove_Creatures_If([](const TEntity& e) { return e.ID == 90; });
    Make_Creature(89, 10229, "quest 57 2 ; cond_special 9");
    return 1;
}

// Event 9: spawns a kind-23 guard on each of the sixteen Guard_Tiles, each with a quest_step 60
// script; 0 stops the calling script.
int Chancellors_Guards() {
    Say("Alors que le chancelier s'effondre, une porte s'ouvre et des gardes se précipitent dans la pièce. 'Assassin !' crient-ils en se ruant sur vous...    ", LOG_WHITE);
    for (const int tile : Guard_Tiles) Make_Creature(23, tile, "quest_step 60");
    return 0;
}

// Event 10: one or two eggs only give a hint and three are needed; none, or more than three, says
// nothing.
int Three_Eggs() {
    const int eggs = Count_Slots({Item_Name::Big_Egg});
    if (eggs == 1) Say("Vous avez un oeuf qui s'adapte parfaitement, cependant il semble que les trois niches doivent être remplies pour que quelque chose se passe.  ", LOG_WHITE);
    if (eggs == 2) Say("Les deux oeufs semblent s'adapter parfaitement cependant, les trois niches doivent être remplies pour que quelque chose se passe.            ", LOG_WHITE);
    if (eggs != 3) return 0;
    // At the top level the next threshold reads 0: no gain rather than a loss.
    const int gain = std::max(0, Player->Experience_Levels(Player->Level() + 1) - Player->Current_XP);
    Empty_Slots({Item_Name::Big_Egg});
    Set_Object_Image(14048, 88);
    Spawn_Effect("Lumière !  ", 14048, 1);
    Spawn_Effect("Éclairs bleus", 14048, 0);
    Say("Les trois oeufs  s'adaptent parfaitement aux supports du présentoir !             ", LOG_GREEN);
    Say("Passage automatique au niveau supérieur...     ", LOG_WHITE);
    Spawn_Effect("Lumière !  ", Player->Tile, 3);
    Player->Gain_Experience(gain);
    Play_Sound("sfx_positive");
    return 1;
}

// Event 12: adds two skill points on each run; nothing here records earlier drinks.
int Pure_Water() {
    Play_Sound("sfx_positive");
    Spawn_Effect("Feu !", Player->Tile, 2);
    Say("Vous buvez l'eau. Sa pureté revigore votre esprit et votre corps. Vous avez gagné +2 points de compétence à utiliser !    ", LOG_WHITE);
    Player->Available_Skill_Points += 2;
    return 1;
}

// Event 13: disease 7 comes first, then thirty frames pass as a pause before the burst at 4235 and
// the three kind-9 creatures.
int Goblins_Curse() {
    Play_Sound("gob_curse");
    Player->Catch_Disease(7);
    Say("Infidel!", LOG_RED);
    for (int frame = 0; frame < 30; ++frame) Present_Game_Frame();
    Play_Sound("sfx_compress");
    Fire_Burst(4235, 12);
    for (const int tile : {3732, 3837, 5139}) Make_Creature(9, tile);
    return 0;
}

// Event 14: changes both lighthouse images, grants 500 experience, replaces the lever's script at
// 10049 with a message and puts quest 67 at state 2; event 16 later moves it to 3.
int Lighthouse_Lit() {
    Set_Object_Image(10150, 121);
    Set_Object_Image(10051, 121);
    Player->Gain_Experience(500);
    Say("Vous avez reçu de l'expérience.         ", LOG_WHITE);
    Play_Sound("sfx_positive");
    Play_Sound("sfx_torchon");
    Set_Object_Script(10049, "message(Ce levier est verrouillé. Le phare ne peut être éteint de cette manière.)  ");
    Set_Quest_State(67, 2);
    return 1;
}

// Event 15: searches slots 1 to 92 and removes at most ten larvae, one slot each; the message is
// the same whatever number was removed.
int Larvae() {
    int removed = 0;
    for (std::size_t slot = 1; slot < kSlots && removed < 10; ++slot) {
        if (!Named(Inventory[slot], Item_Name::Larva)) continue;
        Inventory[slot] = Blank_Item();
        ++removed;
    }
    Say("10 larves d'abeille retirées du sac.  ", LOG_WHITE);
    return 1;
}

// Event 16: quest 67 goes to state 3, then four kind-9, three kind-10 and one kind-19 creature are
// spawned; 0 stops the calling script.
int Lighthouse_Keepers() {
    Set_Quest_State(67, 3);
    Play_Sound("sfx_narration");
    Say("Le voilà, l'intrus qui a rallumé le feu du phare ! Tuez-le !          ", LOG_WHITE);
    for (const int tile : {10248, 10349, 10350, 9747}) Make_Creature(9, tile);
    for (const int tile : {11051, 10752, 9646}) Make_Creature(10, tile);
    Make_Creature(19, 9344);
    return 0;
}

// Event 17 only reports whether data/ash.map exists; the error_code overload keeps a filesystem
// failure from throwing and treats it as absent.
int Boat() {
    std::error_code error;
    if (std::filesystem::is_regular_file("data/ash.map", error))
        Say("Vous naviguez vers " + std::string(kIsland) + "  ", LOG_WHITE);
    else
        Say("Le courant entraînerait le bateau vers le large, ce n'est pas le moment d'entreprendre ce voyage. ", LOG_WHITE);
    return 0;
}

// Each creature dies once: the walk is over a snapshot, and a creature that
// died or left the list meanwhile (a death script, a chain of deaths) is
// passed over.
int Everyone_Dies() {
    For_Each_Entity([](const TEntityPtr& e) {
        if (std::find(Entity_List.begin(), Entity_List.end(), e) == Entity_List.end()) return;
        e->Death();
    });
    return 0;
}

}  // namespace

// Returns 0 when there is no player, before any event can touch Player. Numbers 18 and 19 have no
// case and fall to default.
int Special_Event(int n) {
    if (!Player) return 0;
    switch (n) {
        case 1: return Offering_Test();
        case 2: return Robbers();
        case 3: return Four_Containers();
        case 4: return Four_Keys();
        case 5: return Six_Torches();
        case 6: Dark_Ending(); return 0;
        case 7: return Gem_Placed();
        case 8: Good_Ending(); return 0;
        case 9: return Chancellors_Guards();
        case 10: return Three_Eggs();
        case 11: Massacre_Ending(); return 0;
        case 12: return Pure_Water();
        case 13: return Goblins_Curse();
        case 14: return Lighthouse_Lit();
        case 15: return Larvae();
        case 16: return Lighthouse_Keepers();
        case 17: return Boat();
        case 20: return Everyone_Dies();
        default: return 0;
    }
}
