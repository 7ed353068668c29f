// The container window driven by clicks as the main loop passes them on:
// filling on the first opening, taking into the backpack or onto the
// pointer, gold and torches, take-all, putting, merging and swapping, the
// piles that go when emptied, crimes, the alembic, and when clicks act.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state_access.h"
#include "core/level.h"
#include "core/loot.h"
#include "core/message_log.h"
#include "interface/item_info.h"
#include "interface/pointer.h"
#include "interface/screen_fx.h"
#include "window_fixture.h"

namespace {

class ContainerScreen : public WindowScreen {
protected:
    static constexpr int kChestTile = 5050;

    void SetUp() override {
        WindowScreen::SetUp();
        Player->RoundsPerTurn = 4;  // rounds are counted without a world phase
        Sys->RoundCount = 0;
        ScreenFX_List.clear();
        Map_File = "35";
    }
    void TearDown() override {
        ScreenFX_List.clear();
        Map_File.clear();
        WindowScreen::TearDown();
    }

    // A chest on a tile of a code, holding the items; opened in its window.
    std::shared_ptr<TTInfo> Open_Chest(int code, std::initializer_list<TItemPtr> items, int tile = kChestTile) {
        Cell(tile).Tile_Code = code;
        Cell(tile).Obj = 11;
        auto chest = std::make_shared<TTInfo>();
        chest->Tile = tile;
        std::size_t place = 0;
        for (const TItemPtr& item : items) chest->Item[place++] = item;
        TInfo_List.push_back(chest);
        Target_Info = chest;
        TContainer::Create(1);
        return chest;
    }

    // The screen point of a slot 0 to 7.
    static plat::ScreenPoint Slot_Point(int slot) {
        return {342 + 23 + 42 * (slot % 4) + 21, 61 + 14 + 42 * (slot / 4) + 21};
    }
    // One pass of the window with a fresh left press at (x, y).
    static void Click_At(int x, int y) {
        Point_At(x, y);
        Pointer->M1 = 1;
        if (Open_Container) Open_Container->Do_Functions();
        Pointer->M1 = 0;
    }
    static void Click_Slot(int slot) { Click_At(Slot_Point(slot).x, Slot_Point(slot).y); }
    static void Click_Take_All() { Click_At(342 + 205, 61 + 28); }
    static void Click_Close() { Click_At(342 + 205, 61 + 8); }

    static TItemPtr Stack(const std::string& name, int quantity) {
        TItemPtr item = Item(IC_QUIVER, name, 30);
        item->Combinable = 1;
        item->Quantity = quantity;
        return item;
    }
    static int Logged(const std::string& text) {
        int n = 0;
        for (const TTextLine& line : Message_List) n += line.TextLine.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    static bool Blank(const TItemPtr& item) { return item && item->Description.empty(); }
};

TEST_F(ContainerScreen, OpeningFillsNamedPlacesOnce) {
    Master_Item.assign(Master_Item_Places, nullptr);
    Master_Item[0] = std::make_shared<TItem>();
    Master_Item[1] = std::make_shared<TItem>();
    Master_Item[2] = Item(IC_WEAPON, "Dague", 12);
    Master_Item_Count = 2;
    auto named = std::make_shared<TItem>();
    named->Description = "Dague";
    const auto chest = Open_Chest(4, {named});
    EXPECT_EQ(chest->Item[0]->Item_Category, IC_WEAPON);
    EXPECT_EQ(Open_Container->Item_Pointer, TContainer::No_Slot);
    EXPECT_EQ(Open_Container->SLOTx, 365);
    EXPECT_EQ(Open_Container->SLOTy, 75);
    EXPECT_EQ(Open_Container->WIDE, 219);
    EXPECT_EQ(Open_Container->HIGH, 109);
    const TItemPtr made = chest->Item[0];
    TContainer::Create(2);  // opened again: nothing is made anew
    EXPECT_EQ(chest->Item[0], made);
    Master_Item.clear();
    Master_Item_Count = 0;
}

TEST_F(ContainerScreen, TakingGoesToTheBackpackOrOntoThePointer) {
    const auto chest = Open_Chest(4, {Item(IC_GEM, "Rubis", 120), Item(IC_RING, "Anneau", 75)});
    Inventory[1] = Item(IC_FOOD, "Pain");
    Click_Slot(0);
    EXPECT_TRUE(Blank(chest->Item[0]));
    EXPECT_EQ(Inventory[2]->Description, "Rubis");  // the first free cell
    EXPECT_EQ(Sys->RoundCount, 1);
    EXPECT_EQ(ScreenFX_List.size(), 1u);  // the icon flies to the backpack
    EXPECT_EQ(ScreenFX_List.front().Bitmap, -120);
    EXPECT_EQ(Logged("Rubis dans votre sac."), 1);
    // An item the player cannot identify is stored without its name.
    chest->Item[2] = Item(IC_RING, "Anneau d'esquive", 91, 5);
    Click_Slot(2);
    EXPECT_EQ(Logged("Objet inconnu rangé dans le sac."), 1);
    EXPECT_EQ(Logged("Anneau d'esquive"), 0);
    EXPECT_EQ(Sys->RoundCount, 2);

    TInventory::Create();
    Click_Slot(1);
    ASSERT_TRUE(Held_Item);
    EXPECT_EQ(Held_Item->Description, "Anneau");
    EXPECT_TRUE(Blank(chest->Item[1]));
    EXPECT_EQ(Sys->RoundCount, 3);

    // Put back into the empty slot, then swapped with another item: no round.
    Click_Slot(1);
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(chest->Item[1]->Description, "Anneau");
    Held_Item = Item(IC_GEM, "Opale", 121);
    Click_Slot(1);
    EXPECT_EQ(chest->Item[1]->Description, "Opale");
    EXPECT_EQ(Held_Item->Description, "Anneau");
    EXPECT_EQ(Sys->RoundCount, 3);
}

TEST_F(ContainerScreen, GoldAndTorchesAlwaysGoToTheBackpack) {
    TItemPtr gold = Item(IC_GOLD, "12 Pièces d'or", 197);
    gold->Value = 12;
    TItemPtr torches = Item(IC_TORCH, "Torch", 110);
    torches->Quantity = 3;
    const auto chest = Open_Chest(4, {gold, torches, Item(IC_TORCH, "Torch", 110)});
    TInventory::Create();  // even with the backpack open
    Player->Gold = 50;
    Click_Slot(0);
    EXPECT_FALSE(Held_Item);
    EXPECT_TRUE(Blank(chest->Item[0]));
    EXPECT_EQ(Player->Gold, 62);
    Click_Slot(1);
    Click_Slot(2);
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(Player->Torches, 4);  // a stack of three is three torches
    EXPECT_EQ(Logged("Torche rangée dans le sac"), 2);
    EXPECT_EQ(Sys->RoundCount, 3);
    // The torch icon flies to the torch count, the gold to the backpack.
    EXPECT_EQ(ScreenFX_List.back().Bitmap, -110);
}

TEST_F(ContainerScreen, MergingAStackAddsItsQuantity) {
    const auto chest = Open_Chest(4, {Stack("Flèch", 3), Item(IC_GEM, "Rubis", 120)});
    Held_Item = Stack("Flèch", 5);
    Click_Slot(0);
    EXPECT_EQ(chest->Item[0]->Quantity, 8);
    EXPECT_FALSE(Held_Item);
    // The same name that does not stack: nothing moves.
    Held_Item = Item(IC_GEM, "Rubis", 120);
    const TItemPtr held = Held_Item;
    Click_Slot(1);
    EXPECT_EQ(Held_Item, held);
    EXPECT_EQ(Sys->RoundCount, 0);
}

TEST_F(ContainerScreen, TakeAllIntoAFullBackpack) {
    for (int n = 1; n <= 69; ++n) Inventory[static_cast<std::size_t>(n)] = Item(IC_FOOD, "Pain");
    TItemPtr gold = Item(IC_GOLD, "5 Pièces d'or", 197);
    gold->Value = 5;
    const auto chest = Open_Chest(4, {Item(IC_GEM, "Rubis", 120), gold, Item(IC_TORCH, "Torch", 110),
                                      Item(IC_RING, "Anneau", 75)});
    int frames = 0;
    plat::Set_Flip_Hook([&frames] { ++frames; });
    Click_Take_All();
    plat::Set_Flip_Hook({});
    EXPECT_EQ(frames, 8);
    EXPECT_FALSE(Open_Container);
    EXPECT_FALSE(Target_Info);
    EXPECT_EQ(Logged("Votre sac est plein !  "), 2);
    EXPECT_EQ(chest->Item[0]->Description, "Rubis");
    EXPECT_TRUE(Blank(chest->Item[1]));
    EXPECT_TRUE(Blank(chest->Item[2]));
    EXPECT_EQ(Player->Torches, 1);
    EXPECT_EQ(Sys->RoundCount, 1);
    EXPECT_EQ(TInfo_List.size(), 1u);  // a chest stays
}

TEST_F(ContainerScreen, AnEmptiedBagLeavesTheMapWhenClosed) {
    const auto bag = Open_Chest(4, {Item(IC_GEM, "Rubis", 120)});
    bag->Remove_if_Empty = 1;
    Cell(kChestTile).Obj = 56;
    Click_Take_All();
    EXPECT_TRUE(TInfo_List.empty());
    EXPECT_EQ(Cell(kChestTile).Tile_Code, 0);
    EXPECT_EQ(Cell(kChestTile).Obj, 0);

    // A bag closed with something left stays.
    const auto kept = Open_Chest(4, {Item(IC_GEM, "Rubis", 120), Item(IC_GEM, "Opale", 121)});
    kept->Remove_if_Empty = 1;
    Click_Slot(0);
    Click_Close();
    EXPECT_FALSE(Open_Container);
    EXPECT_EQ(TInfo_List.size(), 1u);
    EXPECT_EQ(Cell(kChestTile).Tile_Code, 4);
    EXPECT_EQ(Sys->RoundCount, 2);  // closing ends no round
}

TEST_F(ContainerScreen, TakingFromAnOwnedChestIsACrimeUnlessDeclaredNone) {
    struct Case {
        int before;
        const char* script;  // the chest's own
        int after;
    };
    // The chest's script runs before the taking is judged: its no_crime
    // spares the player, its commit_crime does not.
    for (const Case& c : {Case{0, "", 1}, Case{1, "", 1}, Case{-1, "", 0}, Case{0, "no_crime", 0},
                          Case{0, "commit_crime", 1}}) {
        Player->CommitedCrime = c.before;
        Player->ActionLastTurn = 0;
        Open_Chest(3, {Item(IC_GEM, "Rubis", 120)})->Script = c.script;
        Click_Slot(0);
        EXPECT_EQ(Player->CommitedCrime, c.after) << c.before << " " << c.script;
        EXPECT_EQ(Player->ActionLastTurn, 1);
        Inventory[1] = std::make_shared<TItem>();
    }
    // An ordinary chest is no one's.
    Player->CommitedCrime = 0;
    Open_Chest(4, {Item(IC_GEM, "Rubis", 120)});
    Click_Slot(0);
    EXPECT_EQ(Player->CommitedCrime, 0);
}

TEST_F(ContainerScreen, TheAlembicWakesWithAllFourReagents) {
    Map_File = "14_basement";
    const auto reagent = [](const char* name) {
        TItemPtr item = Item(IC_REAGENT, name, 140);
        item->Combinable = 1;
        item->Quantity = 1;
        return item;
    };
    Set_Quest_State(26, 0);
    const auto alembic = Open_Chest(4, {reagent(" Brome "), reagent("  Ambre  "), reagent("Ectoplasm"),
                                        Item(IC_GEM, "Rubis", 120)},
                                    4215);
    Click_Slot(3);  // three reagents: nothing
    EXPECT_EQ(Get_Quest_State(26), 0);
    Held_Item = reagent("Mercure");
    Click_Slot(6);
    EXPECT_EQ(Get_Quest_State(26), 2);
    for (const TItemPtr& item : alembic->Item) EXPECT_TRUE(Blank(item));
    EXPECT_EQ(Logged("Le portail à proximité crépite"), 1);

    // Elsewhere the same four do nothing: on another map, or in another
    // container of the same map.
    const struct {
        const char* map;
        int tile;
    } elsewhere[] = {{"35", 4215}, {"14_basement", 4216}};
    for (const auto& e : elsewhere) {
        Set_Quest_State(26, 0);
        Map_File = e.map;
        Open_Chest(4, {reagent(" Brome "), reagent("  Ambre  "), reagent("Ectoplasm"), reagent("Mercure")}, e.tile);
        Click_Slot(7);
        EXPECT_EQ(Get_Quest_State(26), 0) << e.map << " " << e.tile;
    }
}

TEST_F(ContainerScreen, ClicksActOnlyWhenThePlayerMayActButCloseAlways) {
    struct Case {
        const char* what;
        int stage, effect18, action;
    };
    for (const Case& c : {Case{"world phase", 2, 0, ACTION_IDLE}, Case{"paralysed", 1, 5, ACTION_IDLE},
                          Case{"walking", 1, 0, ACTION_WALK}}) {
        Sys->STAGE = c.stage;
        Player->Effect[18] = c.effect18;
        Player->Action = c.action;
        const auto chest = Open_Chest(4, {Item(IC_GEM, "Rubis", 120)});
        Click_Slot(0);
        Click_Take_All();
        EXPECT_EQ(chest->Item[0]->Description, "Rubis") << c.what;
        EXPECT_EQ(Sys->RoundCount, 0) << c.what;
        ASSERT_TRUE(Open_Container) << c.what;
        Click_Close();
        EXPECT_FALSE(Open_Container) << c.what;
    }
}

TEST_F(ContainerScreen, TheSlotUnderThePointerOnlyWhileOnTheWindow) {
    Open_Chest(4, {Item(IC_GEM, "Rubis", 120)});
    Point_At(Slot_Point(5).x, Slot_Point(5).y);
    Open_Container->Do_Functions();
    EXPECT_EQ(Open_Container->Item_Pointer, 5);
    Point_At(100, 100);  // over the map
    Open_Container->Do_Functions();
    EXPECT_EQ(Open_Container->Item_Pointer, TContainer::No_Slot);
    // Drawn: the window, its item and, on a slot, the item's panel.
    Point_At(Slot_Point(0).x, Slot_Point(0).y);
    Open_Container->Do_Functions();
    plat::Cls();
    Open_Container->Draw_Container();
    EXPECT_GT(Rgb_At(342 + 10, 61 + 100).r, 0);  // the chest's wood
    EXPECT_TRUE(Has_Colour(Pointer->X + 6, Pointer->Y + 6 + 25, 169, 15, {140, 140, 255}));  // the panel
}

}  // namespace
