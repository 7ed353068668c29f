// Alchemy: the recipes as one table, then the window's slots, mixing and
// closing, driven through Do_Functions with the pointer placed on its parts.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/grid.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "interface/globals.h"
#include "interface/mixer_window.h"
#include "interface/pointer.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "rules/alchemy.h"
#include "rules/globals.h"
#include "window_fixture.h"
#include "world_files.h"

namespace {

using O = TMix_Outcome;

TEST(Alchemy, RecipesGiveTheirTierOrFizzleOrExplode) {
    const struct {
        const char* container;
        int category;
        int mod;  // the container's Damage_Mod, ToHit_Mod or AR_Mod as the recipe reads
        const char* reagent;
        const char* reactant;
        int skill;
        O outcome;
        const char* product;
        int needed;
        int level;
    } cases[] = {
        {"Fiole vide ", IC_MISC, 0, "  Résine  ", "Soufre", 0, O::Too_Low, "", 1, 0},
        {"Fiole vide ", IC_MISC, 0, "  Résine  ", "Soufre", 4, O::Made, "Potion de Soin I", 1, 0},
        {"Fiole vide ", IC_MISC, 0, "  Résine  ", "Soufre", 5, O::Made, "Potion de Soin II", 1, 0},
        {"Fiole vide ", IC_MISC, 0, "  Résine  ", "Soufre", 10, O::Made, "Potion de Soin III", 1, 0},
        {"Fiole vide ", IC_MISC, 0, "  Résine  ", "Soufre", 90, O::Made, "Potion de Soin III", 1, 0},
        {"Fiole vide ", IC_MISC, 0, " Mandragore  ", "Mercure", 5, O::Made, "Potion de hâte I ", 5, 0},
        {"Fiole vide ", IC_MISC, 0, "Ectoplasm", "Charbon ", 20, O::Made, "Invisibilité III", 10, 0},
        {"Fiole vide ", IC_MISC, 0, "Ectoplasm", "Soufre", 3, O::Too_Low, "", 4, 0},
        {"Fiole vide ", IC_MISC, 0, "Ectoplasm", "Soufre", 4, O::Made, "Potion de grande Protection", 4, 0},
        {"Fiole vide ", IC_MISC, 0, "Belladone", "Charbon ", 9, O::Made, "Potion Soin de Maladie légère", 5, 0},
        // Names compare blanks included.
        {"Fiole vide", IC_MISC, 0, "  Résine  ", "Soufre", 10, O::No_Recipe, "", 0, 0},
        {"Fiole vide ", IC_MISC, 0, "Résine", "Soufre", 10, O::No_Recipe, "", 0, 0},
        {"Fiole vide ", IC_MISC, 0, "Soufre", "  Résine  ", 10, O::No_Recipe, "", 0, 0},
        // A lamp does not brew; it takes its own pair.
        {"Lampe", IC_SHIELD, 0, "  Résine  ", "Soufre", 10, O::No_Recipe, "", 0, 0},
        {"Lampe", IC_SHIELD, 0, "Fil de soie", "Oil", 0, O::Lamp, "", 0, 0},
        // Imbuing: the level by skill, none below 5.
        {"Épée", IC_WEAPON, 0, "Ectoplasm", "Venin", 4, O::No_Recipe, "", 0, 0},
        {"Épée", IC_WEAPON, 0, "Ectoplasm", "Venin", 5, O::Damage, "", 0, 1},
        {"Épée", IC_WEAPON, 0, "Ectoplasm", "Venin", 12, O::Damage, "", 0, 2},
        {"Épée +2", IC_WEAPON, 2, "Ectoplasm", "Venin", 12, O::Already, "", 0, 0},
        {"Carquois", IC_QUIVER, 0, "Ectoplasm", "Mercure", 15, O::Accuracy, "", 0, 3},
        {"Cuirasse", IC_TORSO, 0, "Ectoplasm", "   Toile   ", 15, O::Armour, "", 0, 3},
        {"Bottes", IC_BOOTS, 0, "Ectoplasm", "   Toile   ", 10, O::Armour, "", 0, 2},
        {"Anneau", IC_RING, 0, "Ectoplasm", "   Toile   ", 15, O::No_Recipe, "", 0, 0},
        {"Cuirasse", IC_TORSO, 0, "Ectoplasm", "Venin", 15, O::No_Recipe, "", 0, 0},
    };
    for (const auto& c : cases) {
        // The trace joins container, reagent, reactant and skill, so a failing row can be told
        // apart from its many look-alikes.
        SCOPED_TRACE(std::string(c.container) + "|" + c.reagent + "|" + c.reactant + " " + std::to_string(c.skill));
        TItem container;
        container.Description = c.container;
        container.Item_Category = c.category;
        // All three mods get c.mod, so whichever one the recipe reads for the category sees it. A
        // mod of 2 on the sword gives Already.
        container.Damage_Mod = container.ToHit_Mod = container.AR_Mod = c.mod;
        const TMix_Result r = Mix_Outcome(container, c.reagent, c.reactant, c.skill);
        EXPECT_EQ(r.Outcome, c.outcome);
        EXPECT_EQ(r.Product, c.product);
        EXPECT_EQ(r.Needed_Skill, c.needed);
        EXPECT_EQ(r.Level, c.level);
    }
    // Imbue_Value is what an imbued item's Value gains: 225 for damage level 2, 300 for accuracy
    // level 3 and 100 for armour level 1. An outcome that is not an imbue gives 0.
    EXPECT_EQ(Imbue_Value(O::Damage, 2), 225);
    EXPECT_EQ(Imbue_Value(O::Accuracy, 3), 300);
    EXPECT_EQ(Imbue_Value(O::Armour, 1), 100);
    EXPECT_EQ(Imbue_Value(O::Made, 1), 0);
}

// Opens a mixer window on WindowScreen with a one-potion sheet, a seeded generator and a player at
// 100 HP. Tests drive it by placing the pointer and calling Do_Functions, as a frame would.
class MixerWindow : public WindowScreen {
protected:
    void SetUp() override {
        WindowScreen::SetUp();
        // One pixel per character keeps each of these short messages on a single line for
        // Last_Line to compare.
        Set_Log_Text_Measure([](std::string_view t) { return static_cast<int>(t.size()); });
        // Seed 5 fixes the random draws the tests see, such as the explosion's HP loss.
        plat::Rules_Random().Seed(5);
        Player->Current_HP = Player->MAX_HP = Player->GROSS_HP = 100;
        // The sheet the potions are forged from: record 2 onward.
        Master_Item.assign(Master_Item_Places, nullptr);
        // Records 0 and 1 stay blank, the potion sits in record 2, and Master_Item_Count is set to
        // 2.
        Master_Item[0] = std::make_shared<TItem>();
        Master_Item[1] = std::make_shared<TItem>();
        Master_Item[2] = Item(IC_POTION, "Potion de Soin III", 1, 3);
        Master_Item_Count = 2;
        // Create fills Open_Mixer, which every test reads.
        TMixer::Create();
    }
    void TearDown() override {
        // Open_Mixer and the sheet are globals, so they are cleared here so that no window or item
        // outlives the test.
        Open_Mixer.reset();
        Master_Item.clear();
        Master_Item_Count = 0;
        plat::Clear_Input_Script();
        WindowScreen::TearDown();
    }
    // A fresh left press at a point of the window.
    static void Press_At(int wx, int wy) {
        // Coordinates are relative to the window's corner. M1 = 1 is a fresh press, handled in one
        // Do_Functions call, and the slot test shows that a handled press sets M1 back to 0.
        Pointer->X = Open_Mixer->x + wx;
        Pointer->Y = Open_Mixer->y + wy;
        Pointer->M1 = 1;
        Open_Mixer->Do_Functions();
    }
    static void Press_Slot(int slot) {
        // Index 0 is padding so slot numbers index directly: the container sits at (80, 55), the
        // reagent at (52, 108) and the reactant at (108, 108).
        static constexpr int X[] = {0, 80, 52, 108}, Y[] = {0, 55, 108, 108};
        Press_At(X[slot], Y[slot]);
    }
    // Returns a reference so tests can put items straight into the mixer's slots.
    static std::shared_ptr<TItem>& Slot(int n) { return Open_Mixer->Mixer_Slot[static_cast<std::size_t>(n)]; }
    // Slot 1 takes the given container, and slots 2 and 3 a new reagent and reactant made by Item
    // under the given names.
    void Fill(TItemPtr container, const char* reagent, const char* reactant) {
        Slot(1) = std::move(container);
        Slot(2) = Item(IC_REAGENT, reagent);
        Slot(3) = Item(IC_REACTANT, reactant);
    }
    static std::string Last_Line() { return Message_List.empty() ? "" : Message_List.front().TextLine; }
};

// A second Create while the window is open keeps that window, as the moved x staying at 10 shows.
TEST_F(MixerWindow, OpensOnceWithItsPictureAtItsPlace) {
    ASSERT_NE(Open_Mixer, nullptr);
    EXPECT_EQ(Open_Mixer->x, 320);
    EXPECT_EQ(Open_Mixer->y, 160);
    EXPECT_EQ(Open_Mixer->width, 159);
    EXPECT_EQ(Open_Mixer->height, 194);
    Open_Mixer->x = 10;
    TMixer::Create();
    EXPECT_EQ(Open_Mixer->x, 10);
}

// Pressing a slot while holding an item: a stack is refused with a hint, slot 2 takes only a
// reagent, slot 3 only a reactant, and slot 1 any single item. When the slot is already full, the
// two items swap whatever the category. Lines are compared blanks included, and the two refusal
// lines differ only in their trailing blanks.
TEST_F(MixerWindow, SlotsTakeSingleItemsAndTheReagentSlotsOnlyTheirCategory) {
    const struct {
        const char* name;
        int slot;
        int category;
        int quantity;
        bool slot_full;
        bool taken;
        const char* line;
    } cases[] = {
        {"a stack", 1, IC_MISC, 2, false, false,
         "Un seul objet toléré dans chaque emplacement du mélangeur. Clic-droit sur la pile d'objets du sac pour "
         "n'en prendre qu'un seul.  "},
        {"a vial in the container", 1, IC_MISC, 1, false, true, ""},
        {"a sword in the container", 1, IC_WEAPON, 1, false, true, ""},
        {"a reactant as reagent", 2, IC_REACTANT, 1, false, false, "Uniquement des réactifs à cet endroit. "},
        {"a reagent as reactant", 3, IC_REAGENT, 1, false, false, "Uniquement des réactifs à cet endroit.  "},
        {"a reagent", 2, IC_REAGENT, 1, false, true, ""},
        {"a reactant", 3, IC_REACTANT, 1, false, true, ""},
        {"a swap takes any category", 3, IC_MISC, 1, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message_List.clear();
        for (int n = 1; n <= 3; ++n) Slot(n).reset();
        // before is the slot's existing item when slot_full and null otherwise, so one set of
        // checks covers both an empty slot and a swap.
        const TItemPtr before = c.slot_full ? Item(IC_REACTANT, "Soufre") : nullptr;
        Slot(c.slot) = before;
        TItemPtr held = Item(c.category, "Objet");
        held->Quantity = c.quantity;
        Held_Item = held;
        Press_Slot(c.slot);
        // Pointer equality checks identity: the very held item must now be in the slot.
        EXPECT_EQ(Slot(c.slot), c.taken ? held : before);
        EXPECT_EQ(Held_Item, c.taken ? before : held);
        EXPECT_EQ(Last_Line(), c.line);
        EXPECT_EQ(Pointer->M1, 0);
    }
    // With nothing held a click takes the slot's item.
    Held_Item.reset();
    // Slot 3 still holds the item the last case put there.
    const TItemPtr in_slot = Slot(3);
    Press_Slot(3);
    EXPECT_EQ(Held_Item, in_slot);
    EXPECT_EQ(Slot(3), nullptr);
}

TEST_F(MixerWindow, MixingMakesThePotionAndKeepsTheWindowOpen) {
    // Skill 10 makes the healing recipe give tier III, the one potion on this sheet. The container
    // becomes that potion, slots 2 and 3 empty, and the window stays open.
    Player->NET_SKILL[1] = 10;
    Fill(Item(IC_MISC, "Fiole vide "), "  Résine  ", "Soufre");
    // (80, 170) in window coordinates is the point every mixing test presses to mix.
    Press_At(80, 170);
    ASSERT_NE(Open_Mixer, nullptr);
    ASSERT_NE(Slot(1), nullptr);
    EXPECT_EQ(Slot(1)->Description, "Potion de Soin III");
    EXPECT_EQ(Slot(1)->Rarity, 1);
    EXPECT_EQ(Slot(2), nullptr);
    EXPECT_EQ(Slot(3), nullptr);
}

// Imbuing keeps the same item in slot 1 and adds Imbue_Value to its Value. Damage at skill 12 is
// level 2, adding 225 and " +2" to the name. Accuracy at 15 adds 300 and leaves the name alone.
// Armour at 15 adds 500 and " +3".
TEST_F(MixerWindow, ImbuingNamesDamageAndArmourButNotAccuracy) {
    const struct {
        int category;
        const char* reactant;
        int skill;
        const char* name_after;
        int value_after;
        const char* line;
    } cases[] = {
        {IC_WEAPON, "Venin", 12, "Lame +2", 10 + 225, "Cette arme est imprégnée de dégâts supplémentaires."},
        {IC_WEAPON, "Mercure", 15, "Lame", 10 + 300, "Cette arme est améliorée pour mieux pénétrer les armures"},
        {IC_TORSO, "   Toile   ", 15, "Lame +3", 10 + 500, "TSon armure est dotée d'une protection supplémentaire."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reactant);
        Player->NET_SKILL[1] = c.skill;
        TItemPtr gear = Item(c.category, "Lame");
        gear->Value = 10;
        Fill(gear, "Ectoplasm", c.reactant);
        Press_At(80, 170);
        ASSERT_NE(Open_Mixer, nullptr);
        EXPECT_EQ(Slot(1), gear);
        EXPECT_EQ(gear->Description, c.name_after);
        EXPECT_EQ(gear->Value, c.value_after);
        EXPECT_EQ(Last_Line(), c.line);
        // Again: already imbued, nothing used.
        Slot(2) = Item(IC_REAGENT, "Ectoplasm");
        Slot(3) = Item(IC_REACTANT, c.reactant);
        Press_At(80, 170);
        EXPECT_EQ(Last_Line(), "Cet objet est déjà imprégné de matière. Il n'y a plus rien d'autre à faire.  ");
        // The reagent is still there and the value is unchanged, so an already imbued item uses up
        // nothing.
        EXPECT_NE(Slot(2), nullptr);
        EXPECT_EQ(gear->Value, c.value_after);
    }
}

// Belladone with Soufre is no recipe for a quest item, so the mix explodes. The window closes, the
// relic itself returns to inventory cell 1, and 11 to 20 HP are lost with a warning logged.
TEST_F(MixerWindow, AWrongMixExplodesButAQuestItemComesBack) {
    TItemPtr relic = Item(IC_QUEST, "Relique");
    Fill(relic, "Belladone", "Soufre");
    const int hp = Player->Current_HP;
    Press_At(80, 170);
    EXPECT_EQ(Open_Mixer, nullptr);
    EXPECT_EQ(Inventory[1], relic);
    EXPECT_TRUE(Slot_Is_Empty(2));
    EXPECT_LE(Player->Current_HP, hp - 11);
    EXPECT_GE(Player->Current_HP, hp - 20);
    bool warned = false;
    // The warning need not be the newest line, so the whole log is searched.
    for (const TTextLine& line : Message_List) warned = warned || line.TextLine == "Faites attention aux mélanges !";
    EXPECT_TRUE(warned);
}

TEST_F(MixerWindow, TooLowASkillGivesEverythingBack) {
    // Ectoplasm with Soufre needs skill 4. At 3 the window closes, and container, reagent and
    // reactant return to inventory cells 1 to 3 in slot order, with the needed level named in the
    // log.
    Player->NET_SKILL[1] = 3;
    Fill(Item(IC_MISC, "Fiole vide "), "Ectoplasm", "Soufre");
    Press_At(80, 170);
    EXPECT_EQ(Open_Mixer, nullptr);
    std::vector<std::string> back;
    for (int n = 1; n <= 3; ++n) back.push_back(Inventory[static_cast<std::size_t>(n)]->Description);
    EXPECT_EQ(back, (std::vector<std::string>{"Fiole vide ", "Ectoplasm", "Soufre"}));
    bool told = false;
    for (const TTextLine& line : Message_List)
        told = told || line.TextLine ==
                           "<<Ça pétille>> Il faut un niveau en alchimie de 4 ou plus pour bien mélanger la potion. ";
    EXPECT_TRUE(told);
}

TEST_F(MixerWindow, ClosingFillsTheSpareCellOnlyWhenEmptyThenThePointer) {
    // Cells 1 to 69 are full and cell 70 is free. Closing puts the container in 70 and the reagent
    // on the pointer, since nothing was held. Cell 69 keeps its stone, so only the empty cell was
    // filled.
    for (int n = 1; n <= 69; ++n) Inventory[static_cast<std::size_t>(n)] = Item(IC_MISC, "Caillou");
    Cell(kPlayerTile).Barrier = 4;
    Fill(Item(IC_MISC, "Fiole vide "), "Belladone", "Soufre");
    const TItemPtr third = Slot(3);
    TMixer::Close();
    EXPECT_EQ(Inventory[70]->Description, "Fiole vide ");
    ASSERT_NE(Held_Item, nullptr);
    EXPECT_EQ(Held_Item->Description, "Belladone");
    EXPECT_EQ(Inventory[69]->Description, "Caillou");
    // The third finds no place left: it falls beside the player.
    ASSERT_EQ(TInfo_List.size(), 1u);
    // The reactant has nowhere left and drops in one bag, holding the very object from slot 3.
    EXPECT_EQ(TInfo_List.front()->Item[0], third);
    EXPECT_EQ(Open_Mixer, nullptr);
}

TEST_F(MixerWindow, WithNoPlaceLeftClosingDropsTheItemsBesideThePlayerNamingEach) {
    // With the inventory full and a torch already held, all three mixer items drop. The first
    // neighbour is taken, so bags go to neighbours 2, 3 and 4 in slot order. Each of those tiles
    // gets Obj 56 and Tile_Code 1, and the held torch stays on the pointer.
    for (int n = 1; n <= 70; ++n) Inventory[static_cast<std::size_t>(n)] = Item(IC_MISC, "Caillou");
    const TItemPtr held = Item(IC_MISC, "Torche");
    Held_Item = held;
    Cell(kPlayerTile).Barrier = 4;
    Cell(Neighbor_Tile(kPlayerTile, 1)).Obj = 30;  // taken: the next free tile is used
    Fill(Item(IC_REAGENT, "Belladone"), "  Résine  ", "Soufre");
    const std::vector<TItemPtr> mixed{Slot(1), Slot(2), Slot(3)};
    TMixer::Close();
    EXPECT_EQ(Open_Mixer, nullptr);
    EXPECT_EQ(Held_Item, held);
    ASSERT_EQ(TInfo_List.size(), 3u);
    std::vector<int> tiles;
    std::vector<TItemPtr> dropped;
    for (const auto& bag : TInfo_List) {
        dropped.push_back(bag->Item[0]);
        EXPECT_EQ(Cell(bag->Tile).Obj, 56);
        EXPECT_EQ(Cell(bag->Tile).Tile_Code, 1);
        tiles.push_back(bag->Tile);
    }
    EXPECT_EQ(dropped, mixed);  // the very items, not ones made anew by name
    EXPECT_EQ(tiles, (std::vector<int>{Neighbor_Tile(kPlayerTile, 2), Neighbor_Tile(kPlayerTile, 3),
                                      Neighbor_Tile(kPlayerTile, 4)}));
    std::vector<std::string> log;
    // In reading order each item logs its name with "tombe au sol." and then "Quelque chose est
    // tombé !", names kept with their blanks.
    for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) log.push_back(it->TextLine);
    EXPECT_EQ(log, (std::vector<std::string>{"Belladone tombe au sol. ", "Quelque chose est tombé !  ",
                                             "  Résine   tombe au sol. ", "Quelque chose est tombé !  ",
                                             "Soufre tombe au sol. ", "Quelque chose est tombé !  "}));
}

// With no free tile beside him the items go farther out, each in a bag on a
// tile he can walk to; only when he can walk to none is there the error line
// and the bags on tile 0.
TEST_F(MixerWindow, WithNothingFreeBesideThePlayerClosingDropsWhereHeCanWalk) {
    constexpr int kBridge = 150 * 100 + 19;  // the first map's footbridge over the river
    const std::string error = "ERREUR... AUCUN EMPLACEMENT LIBRE... VEUILLEZ RECHARGER LA DERNIÈRE SAUVEGARDE.";
    // The footbridge case copies these cells over Map_Tile, so the player stands on the first
    // map's real terrain.
    const TMap_Data first_map = Read_World_Map("35");
    ASSERT_EQ(first_map.Cells.size(), Map_Tile.size());
    // Fills the player's eight neighbours with Obj 30 and the given Barrier, with Tile_Code 1 on
    // odd directions and 0 on even ones.
    const auto ring = [](int barrier) {
        for (int d = 1; d <= 8; ++d) {
            TTile& cell = Cell(Neighbor_Tile(kPlayerTile, d));
            cell.Obj = 30;
            cell.Barrier = barrier;
            cell.Tile_Code = d % 2;  // every other one a bag already lying there
        }
    };
    // build shapes the map for the case. reachable says whether every bag must land on a tile the
    // player can walk to, or all three on tile 0 with one error line each.
    const struct {
        const char* what;
        int tile;
        std::function<void()> build;
        bool reachable;
    } cases[] = {
        {"on the footbridge", kBridge,
         [&] { for (std::size_t t = 0; t < Map_Tile.size(); ++t) *Map_Tile[t] = *first_map.Cells[t]; }, true},
        {"objects he steps over all round", kPlayerTile, [&] { ring(0); }, true},
        {"solid objects all round, open ground beyond", kPlayerTile, [&] { ring(1); }, false},
        {"no free tile on the map", kPlayerTile, [] { for (auto& cell : Map_Tile) cell->Obj = 30; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every tile is reset to a default TTile, so one case's map does not carry into the next.
        for (auto& cell : Map_Tile) *cell = TTile();
        TInfo_List.clear();
        Message_List.clear();
        c.build();
        Player->Tile = c.tile;
        Player->X = Tile_Column(c.tile);
        Player->Y = Tile_Row(c.tile);
        Cell(c.tile).Barrier = 4;
        for (int n = 1; n <= 70; ++n) Inventory[static_cast<std::size_t>(n)] = Item(IC_MISC, "Caillou");
        Held_Item = Item(IC_MISC, "Torche");
        // Close in each case clears Open_Mixer, so the window is opened again. On the first pass,
        // the one from SetUp is kept.
        TMixer::Create();
        Fill(Item(IC_REAGENT, "Belladone"), "  Résine  ", "Soufre");
        const std::vector<TItemPtr> mixed{Slot(1), Slot(2), Slot(3)};
        TMixer::Close();

        ASSERT_EQ(TInfo_List.size(), 3u);
        std::vector<TItemPtr> dropped;
        for (const auto& bag : TInfo_List) dropped.push_back(bag->Item[0]);
        EXPECT_EQ(dropped, mixed);
        int errors = 0;
        for (const auto& line : Message_List) errors += line.TextLine == error;
        if (!c.reachable) {
            // Three error lines, one per item, and each bag on tile 0.
            EXPECT_EQ(errors, 3);
            for (const auto& bag : TInfo_List) EXPECT_EQ(bag->Tile, 0);
            continue;
        }
        EXPECT_EQ(errors, 0);
        // Where he walks (and, a bag's cell being walked on, stands beside a bag).
        const std::set<int> walk = Reached_From({c.tile}, [](int t) { return Cell(t).Barrier == 0 || Cell(t).Barrier == 6; });
        std::set<int> tiles;
        for (const auto& bag : TInfo_List) {
            EXPECT_TRUE(walk.count(bag->Tile)) << bag->Tile;
            EXPECT_LT(Tile_Distance(c.tile, bag->Tile), 200) << bag->Tile;
            EXPECT_EQ(Cell(bag->Tile).Obj, 56);
            EXPECT_EQ(Cell(bag->Tile).Tile_Code, 1);
            tiles.insert(bag->Tile);
        }
        EXPECT_EQ(tiles.size(), 3u) << "a bag to each tile";
    }
}

TEST_F(MixerWindow, APotionTheSheetLacksIsNotMadeAndNothingIsUsed) {
    // Skill 4 picks tier I, which this sheet lacks, so nothing is forged: the window stays open
    // and the three slots keep the very same items.
    Player->NET_SKILL[1] = 4;  // "Potion de Soin I": not on this sheet
    Fill(Item(IC_MISC, "Fiole vide "), "  Résine  ", "Soufre");
    const std::vector<TItemPtr> before{Slot(1), Slot(2), Slot(3)};
    Press_At(80, 170);
    ASSERT_NE(Open_Mixer, nullptr);
    EXPECT_EQ((std::vector<TItemPtr>{Slot(1), Slot(2), Slot(3)}), before);
}

TEST_F(MixerWindow, TheCloseBoxAndTheHandle) {
    // The press at (12, 12) grabs the handle and sets Bite to 1. Moving with M1 2 keeps the grab
    // offset of 12, so a pointer at (100, 50) puts the window at (88, 38). Releasing clears Bite.
    // The press at (150, 10) closes the window and returns slot 2's reagent to inventory cell 1.
    Press_At(12, 12);
    EXPECT_EQ(Open_Mixer->Bite, 1);
    Pointer->X = 100;
    Pointer->Y = 50;
    Pointer->M1 = 2;
    Open_Mixer->Do_Functions();
    EXPECT_EQ(Open_Mixer->x, 88);
    EXPECT_EQ(Open_Mixer->y, 38);
    Pointer->M1 = 0;
    Open_Mixer->Do_Functions();
    EXPECT_EQ(Open_Mixer->Bite, 0);
    Slot(2) = Item(IC_REAGENT, "Belladone");
    Press_At(150, 10);
    EXPECT_EQ(Open_Mixer, nullptr);
    EXPECT_EQ(Inventory[1]->Description, "Belladone");
}

}  // namespace
