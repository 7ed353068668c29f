// Every item of a game once, across a save and its load: the alchemy
// window's slots are not saved, so a save waits until the window is empty;
// a load brings nothing of the game it leaves, neither what that game's
// windows held nor its pointer. A census of every place an item can be
// (the player's places, the pointer, the alchemy window, the map's
// objects) is taken at the save and after the load. Nor does a load carry
// keys or clicks from the game it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/inventory.h"
#include "core/save_slots.h"
#include "core/saved_games.h"
#include "game/options_menu.h"
#include "interface/container_window.h"
#include "interface/globals.h"
#include "interface/mixer_window.h"
#include "interface/pointer.h"
#include "interface/save_load_screens.h"
#include "slot_screens_fixture.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/screen.h"

namespace {

using plat::InputFrame;

constexpr int Bag_Tile = 5050;

class Saved_Items : public SlotScreensFixture {
protected:
    void SetUp() override {
        SlotScreensFixture::SetUp();
        auto m = New_Map("s1");
        TTInfo bag;
        bag.Tile = Bag_Tile;
        bag.Description = "Sac";
        bag.Remove_if_Empty = 1;
        bag.Item[0]->Description = "Dague";
        bag.Item[1]->Description = "Pomme";
        m.Objects.push_back(bag);
        Write_Map(m, true);

        Player->Name = "Bran";
        // The backpack full to its last cell, the Belladone in cell 5.
        for (int cell = 1; cell <= 70; ++cell) Place(cell) = Item(IC_MISC, "Caillou " + std::to_string(cell));
        Place(5) = Item(IC_REAGENT, "Belladone");
        Place(SLOT_TORSO) = Item(IC_TORSO, "Chemise en tissu");
        Place(SLOT_BELT_FIRST) = Item(IC_POTION, "Potion de Soin I");
        ASSERT_TRUE(Load_Map("s1", 0));
        // The bag's items are whole items already, not names to fill.
        for (const TItemPtr& item : TInfo_List.front()->Item)
            if (!item->Description.empty()) item->Item_Category = IC_MISC;
        // The options menu opens at once.
        Player->Action = ACTION_IDLE;
        Sys->TGTicks = 100;
        Sys->LastEntTick = 0;
    }
    void TearDown() override {
        Open_Mixer.reset();
        Master_Item.clear();
        Master_Item_Count = 0;
        Open_Container.reset();
        Target_Info.reset();
        SlotScreensFixture::TearDown();
    }

    static TItemPtr& Place(int n) { return Inventory[static_cast<std::size_t>(n)]; }
    static TItemPtr Item(int category, const std::string& name) {
        auto item = std::make_shared<TItem>();
        item->Item_Category = category;
        item->Description = name;
        return item;
    }

    // Every item of the game by name, sorted.
    static std::vector<std::string> Census() {
        std::vector<std::string> names;
        const auto count = [&names](const TItemPtr& item) {
            if (item && !item->Description.empty()) names.push_back(item->Description);
        };
        for (const TItemPtr& item : Inventory) count(item);
        count(Held_Item);
        if (Open_Mixer)
            for (const TItemPtr& item : Open_Mixer->Mixer_Slot) count(item);
        for (const auto& object : TInfo_List)
            for (const TItemPtr& item : object->Item) count(item);
        std::sort(names.begin(), names.end());
        return names;
    }

    // A backpack cell's item moved into a slot of the alchemy window
    // (opened when it is not).
    static void Into_The_Mixer(int cell, int slot) {
        TMixer::Create();
        ASSERT_TRUE(Open_Mixer);
        Open_Mixer->Mixer_Slot[static_cast<std::size_t>(slot)] = std::move(Place(cell));
        Place(cell) = std::make_shared<TItem>();
    }
    // The Belladone of backpack cell 5 moved into the alchemy window.
    static void Brew_With_The_Belladone() { Into_The_Mixer(5, TMixer::Reagent_Slot); }

    // The options menu over scripted clicks at x 400 (its window is
    // 300 x 310: buttons at y 201 + 40 b; slot rows of the slot screens at
    // y 190 + 18 slot).
    static void Options_Menu_Clicks(const std::vector<int>& ys) {
        std::vector<InputFrame> f;
        for (const int y : ys) {
            f.push_back({.x = 400, .y = y});
            f.push_back({.x = 400, .y = y, .left = true});
            f.push_back({.x = 400, .y = y});
        }
        // The loading plaque is shown after the last click.
        f.resize(f.size() + 2);
        plat::Set_Input_Script(std::move(f));
        Sys->WINDOW_OPTIONS = 1;
        Options_Menu();
    }
    static constexpr int Save_Button_Y = 281;
    static constexpr int Load_Button_Y = 321;
    static constexpr int Slot_1_Y = 208;

    static bool Slot_Used(int slot) { return Read_Slot_Entries()[static_cast<std::size_t>(slot)].Used; }
};

// Whichever slot holds the item: a reagent, a reactant, or the potion just
// brewed, which stays in the container's slot while the window is open.
TEST_F(Saved_Items, ASaveWaitsUntilTheAlchemyWindowIsEmpty) {
    Place(6) = Item(IC_REACTANT, "Mercure");
    Place(7) = Item(IC_MISC, "Fiole vide ");
    Place(8) = Item(IC_REAGENT, "  Résine  ");
    Place(9) = Item(IC_REACTANT, "Soufre");
    // The sheet the potion is forged from, and the skill to brew it.
    Master_Item.assign(Master_Item_Places, nullptr);
    Master_Item[0] = std::make_shared<TItem>();
    Master_Item[1] = std::make_shared<TItem>();
    Master_Item[2] = Item(IC_POTION, "Potion de Soin III");
    Master_Item_Count = 2;
    Player->NET_SKILL[1] = 10;

    const struct {
        const char* what;
        std::function<void()> fill;
        int slot;
        const char* item;
        int back_to;  // the backpack cell closing the window gives it back to
    } rows[] = {
        {"a reagent", Brew_With_The_Belladone, TMixer::Reagent_Slot, "Belladone", 5},
        {"a reactant", [] { Into_The_Mixer(6, TMixer::Reactant_Slot); }, TMixer::Reactant_Slot, "Mercure", 6},
        {"a potion just brewed",
         [] {
             Into_The_Mixer(7, TMixer::Container_Slot);
             Into_The_Mixer(8, TMixer::Reagent_Slot);
             Into_The_Mixer(9, TMixer::Reactant_Slot);
             Open_Mixer->Mix();
         },
         TMixer::Container_Slot, "Potion de Soin III", 7},
    };
    const struct {
        const char* how;
        std::function<void()> save;
    } saves[] = {
        {"F2", [] { Save_Game(1); }},
        {"the options menu's save button", [] { Options_Menu_Clicks({Save_Button_Y}); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        r.fill();
        ASSERT_TRUE(Open_Mixer);
        for (int slot = TMixer::Container_Slot; slot <= TMixer::Reactant_Slot; ++slot) {
            const TItemPtr& in = Open_Mixer->Mixer_Slot[static_cast<std::size_t>(slot)];
            ASSERT_EQ(in != nullptr, slot == r.slot) << "slot " << slot;
        }
        for (const auto& s : saves) {
            SCOPED_TRACE(s.how);
            Message_List.clear();
            EXPECT_NO_THROW(s.save()) << "a save screen was shown";
            EXPECT_FALSE(Slot_Used(1));
            EXPECT_TRUE(Logged("Le mélangeur n'est pas sauvegardé : remettez ses objets dans votre inventaire"));
            EXPECT_EQ(Sys->WINDOW_OPTIONS, 0) << "no menu is left open over the window to empty";
            ASSERT_TRUE(Open_Mixer);
            const TItemPtr& kept = Open_Mixer->Mixer_Slot[static_cast<std::size_t>(r.slot)];
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->Description, r.item);
        }
        // Closed (as Esc closes it), the window gives its item back.
        TMixer::Close();
        EXPECT_EQ(Place(r.back_to)->Description, r.item);
    }

    // The window closed, the save goes ahead and its load has each item once.
    Save_Game(1);
    ASSERT_TRUE(Slot_Used(1));
    const std::vector<std::string> saved = Census();
    for (const char* item : {"Belladone", "Mercure", "Potion de Soin III"})
        ASSERT_EQ(std::count(saved.begin(), saved.end(), item), 1) << item;
    ASSERT_TRUE(Load_Game_From_Slot(1));
    EXPECT_EQ(Census(), saved);
}

TEST_F(Saved_Items, ALoadBringsNothingOfTheGameItLeaves) {
    Save_Game(1);
    ASSERT_TRUE(Slot_Used(1));
    const std::vector<std::string> saved = Census();

    // The game goes on: the Belladone into the alchemy window, its cell
    // filled again (the backpack is full), the bag open in the container
    // window with its apple taken away.
    Brew_With_The_Belladone();
    Place(5) = Item(IC_MISC, "Caillou de plus");
    Target_Info = TInfo_List.front();
    ASSERT_EQ(Target_Info->Tile, Bag_Tile);
    TContainer::Create(1);
    Target_Info->Item[1] = std::make_shared<TItem>();

    Options_Menu_Clicks({Load_Button_Y, Slot_1_Y});
    EXPECT_TRUE(Logged("a été chargé correctement"));
    EXPECT_FALSE(Open_Mixer);
    EXPECT_FALSE(Open_Container);
    EXPECT_FALSE(Held_Item) << Held_Item->Description << " came from the game left";
    EXPECT_EQ(Census(), saved);
}

// Nor what was typed in it: an Escape, a letter and a click made while the
// loading plaque shows (read by its frame, or still waiting unread) reach
// none of the loaded game's first frames, though the key and the button
// are still held in them.
TEST_F(Saved_Items, ALoadFromTheOptionsMenuLeavesWhatWasTypedBehind) {
    Save_Game(1);
    ASSERT_TRUE(Slot_Used(1));
    const InputFrame typed = {.x = 400, .y = 300, .left = true, .keys = {plat::Key::Escape}, .text = u8"o"};
    InputFrame held = typed;
    held.text.clear();
    bool chosen = false, plaque = false;
    plat::Set_Flip_Hook([&] {
        if (plaque) return;
        // The frame after the slot's click draws the plaque, then the load runs.
        if (chosen) {
            plaque = true;
            plat::Set_Input_Script({typed, held, held, held});
            return;
        }
        chosen = Pointer->M1 == 1 && Slot_At(Pointer->X, Pointer->Y) == 1;
    });
    Options_Menu_Clicks({Load_Button_Y, Slot_1_Y});
    plat::Set_Flip_Hook({});
    ASSERT_TRUE(plaque);
    ASSERT_TRUE(Logged("a été chargé correctement"));

    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(frame);
        plat::Poll_Input();
        EXPECT_EQ(plat::Get_Char(), 0);
        EXPECT_EQ(plat::Key_Hit(plat::Key::Escape), 0);
        EXPECT_FALSE(plat::Key_Down(plat::Key::Escape));
        EXPECT_EQ(plat::Mouse_Hit(plat::MouseButton::Left), 0);
    }
}

}  // namespace
