// The character windows on a drawn game screen: the opening outline, where
// each window goes and how it slides there, the backpack's cells, the
// equipment window's warnings, covers and weight bar, the sheet's skill
// list and its scrolling, and the portrait.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/sound_engine.h"
#include "core/tables.h"
#include "interface/pointer.h"
#include "interface/slot_layout.h"
#include "platform/png_codec.h"
#include "temp_folder.h"
#include "window_fixture.h"

namespace {

bool Cached_Sound(const std::string& name) {
    return std::any_of(Sound_Cache.begin(), Sound_Cache.end(), [&](const auto& e) { return e->file == name; });
}

// ---- Opening ---------------------------------------------------------------------

TEST_F(WindowScreen, TheBackpackOpensByTenOutlineFramesThenShows) {
    TInventory::Create();
    ASSERT_TRUE(Open_Inventory);
    TInventory& w = *Open_Inventory;
    EXPECT_EQ(w.x, 15);
    EXPECT_EQ(w.y, 30);
    EXPECT_EQ(w.WIDE, 313);
    EXPECT_EQ(w.HIGH, 439);
    // The steps in integers: (313 div 2) div 10, (439 div 2) div 10.
    EXPECT_EQ(w.XStep, 15);
    EXPECT_EQ(w.YStep, 21);
    EXPECT_TRUE(Cached_Sound("SFX_OpenWin"));
    const float centre_x = w.X1;
    for (int frame = 1; frame <= 10; ++frame) {
        plat::Cls();
        w.Draw_Window();
        EXPECT_EQ(w.PopUpLoop, frame);
        // Only the outline: the window's middle stays black.
        EXPECT_EQ(Rgb_At(100, 300).r + Rgb_At(100, 300).g, 0) << frame;
    }
    EXPECT_FLOAT_EQ(w.X1, centre_x - 10 * 15);
    w.Draw_Window();  // the eleventh frame draws the window
    const plat::Rgb inside = Rgb_At(8, 200);  // the leather frame left of the grid
    EXPECT_GT(inside.r + inside.g + inside.b, 0);
    TInventory::Close();
    EXPECT_FALSE(Open_Inventory);
    EXPECT_TRUE(Cached_Sound("SFX_CloseWin"));
}

TEST_F(WindowScreen, OpeningAgainStartsTheOutlineAgain) {
    TPaperdoll::Create(15, 20);
    Finish_Opening(*Open_Paperdoll);
    TPaperdoll::Create(15, 20);
    EXPECT_EQ(Open_Paperdoll->PopUpLoop, 0);
    // Real steps: (image size - 1) / 2 / 10.
    EXPECT_FLOAT_EQ(Open_Paperdoll->XStep, 214.0f / 2 / 10);
    EXPECT_FLOAT_EQ(Open_Paperdoll->YStep, 399.0f / 2 / 10);
}

// ---- Places and sliding ----------------------------------------------------------

TEST_F(WindowScreen, SheetAndEquipmentPlacesByTheOpenWindows) {
    struct Case {
        bool backpack, equipment, trading;
        int sheet_x, sheet_y;
        float doll_x, doll_y;
    };
    const Case cases[] = {
        {false, false, false, 15, 20, 15, 20},   {true, false, false, 330, 20, 325, 50},
        {false, true, false, 260, 20, 15, 20},   {true, true, false, 550, 40, 325, 50},
        {true, true, true, 550, 40, 35, 40},     {false, false, true, 15, 20, 35, 40},
    };
    for (const Case& c : cases) {
        Open_Inventory = c.backpack ? std::make_shared<TInventory>() : nullptr;
        Open_Paperdoll = c.equipment ? std::make_shared<TPaperdoll>() : nullptr;
        Sys->WINDOW_TRADE = c.trading ? 1 : 0;
        EXPECT_EQ(Stats_Target().x, c.sheet_x);
        EXPECT_EQ(Stats_Target().y, c.sheet_y);
        EXPECT_EQ(Paperdoll_Target().x, c.doll_x);
        EXPECT_EQ(Paperdoll_Target().y, c.doll_y);
    }
}

TEST_F(WindowScreen, SheetSlidesInTruncatedStepsRestingShortFromBelow) {
    // From the left toward 330 it comes to rest 2 pixels short.
    int x = 15;
    std::vector<int> path;
    for (int i = 0; i < 30; ++i) path.push_back(x = Stats_Slide(x, 330));
    EXPECT_EQ(path[0], 141);
    EXPECT_EQ(path.back(), 328);
    // From above it reaches its target.
    x = 550;
    for (int i = 0; i < 30; ++i) x = Stats_Slide(x, 260);
    EXPECT_EQ(x, 260);
    EXPECT_EQ(Stats_Slide(550, 260), 433);
}

TEST_F(WindowScreen, XOpensAllThreeAndTheSheetSlidesWhenTheBackpackCloses) {
    TInventory::Create();
    TPaperdoll::Create(15, 20);
    TStats::Create();
    EXPECT_EQ(Open_Paperdoll->x, 325);
    EXPECT_EQ(Open_Paperdoll->y, 50);
    EXPECT_EQ(Open_Stats->x, 550);
    EXPECT_EQ(Open_Stats->y, 40);
    EXPECT_TRUE(Cached_Sound("SFX_Stats_Open"));
    Finish_Opening(*Open_Paperdoll);
    Finish_Opening(*Open_Stats);
    TInventory::Close();
    // The opening is done: each drawn frame slides on.
    Open_Stats->Draw_Window();
    EXPECT_EQ(Open_Stats->x, 433);
    EXPECT_EQ(Open_Stats->y, 31);  // 40 - 20 x 0.4 (single), just under 32
    Open_Paperdoll->Draw_Window();
    EXPECT_FLOAT_EQ(Open_Paperdoll->x, 325 + (15 - 325) * 0.4f);
    for (int i = 0; i < 40; ++i) {
        Open_Stats->Draw_Window();
        Open_Paperdoll->Draw_Window();
    }
    EXPECT_EQ(Open_Stats->x, 260);
    EXPECT_EQ(Open_Stats->y, 20);
    EXPECT_NEAR(Open_Paperdoll->x, 15, 0.001);
    EXPECT_NEAR(Open_Paperdoll->y, 20, 0.001);
    TStats::Close();
    EXPECT_TRUE(Cached_Sound("SFX_Stats_Close"));
}

// ---- Backpack -------------------------------------------------------------------------

TEST_F(WindowScreen, BackpackDrawsEveryCellTheLastOneToo) {
    Player->Gold = 1234;
    Inventory[70] = Item(IC_GEM, "Rubis", 120);
    Inventory[1] = Item(IC_GEM, "Rubis", 120);
    TInventory::Create();
    Finish_Opening(*Open_Inventory);
    plat::Cls();
    Open_Inventory->Draw_Window();
    // Cell 1 at the grid's corner and cell 70 (row 9, column 6) both show the icon.
    const auto icon_at = [](int cx, int cy) {
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                const plat::Rgb c = Rgb_At(cx + dx, cy + dy);
                if (c.r > 150 && c.g < 90) return true;  // the ruby's red
            }
        return false;
    };
    EXPECT_TRUE(icon_at(15 + 21, 30 + 21));
    EXPECT_TRUE(icon_at(15 + 42 * 6 + 21, 30 + 42 * 9 + 21));
    EXPECT_FALSE(icon_at(15 + 42 + 21, 30 + 21));
    // The gold figure in white around (289, 435).
    EXPECT_TRUE(Has_Colour(275, 435, 30, 14, {255, 255, 255}));
}

// ---- Equipment window ---------------------------------------------------------------

TEST_F(WindowScreen, EquipmentWarnsOfGearWithoutItsSkill) {
    auto helm = Item(IC_HELM, "Casque", 42);
    helm->Skill_Req = 5;
    Inventory[SLOT_HEAD] = helm;
    TPaperdoll::Create(15, 20);
    Finish_Opening(*Open_Paperdoll);
    const TSlot_Box& box = Slot_Layout[1];  // the helm
    const int rim_x = 15 + box.X - 7, rim_y = 20 + box.Y - 7;
    plat::Cls();
    Open_Paperdoll->Draw_Window();
    const plat::Rgb warned = Rgb_At(rim_x + 2, rim_y + 20);
    EXPECT_GT(warned.r, 150);
    EXPECT_LT(warned.g, 100);
    Player->NET_SKILL[5] = 1;
    plat::Cls();
    Open_Paperdoll->Draw_Window();
    EXPECT_LT(Rgb_At(rim_x + 2, rim_y + 20).r, 150);
}

TEST_F(WindowScreen, OffHandCoverForABowAndAgainForATorch) {
    TPaperdoll::Create(15, 20);
    Finish_Opening(*Open_Paperdoll);
    const auto cover_red = [&] {
        plat::Cls();
        Open_Paperdoll->Draw_Window();
        return Rgb_At(15 + 160 + 20, 20 + 276 + 20);
    };
    const plat::Rgb none = cover_red();
    auto bow = Item(IC_WEAPON, "Arc", 10);
    bow->Skill_Req = 20;
    Inventory[SLOT_WEAPON] = bow;
    const plat::Rgb one = cover_red();
    Player->Light = 1 << LIGHT_TORCH;
    const plat::Rgb two = cover_red();
    // Red at 0.4 over the box, then once more.
    EXPECT_GT(one.r, none.r);
    EXPECT_LT(one.g, none.g);
    EXPECT_GT(two.r, one.r);
    EXPECT_LT(two.g, one.g);
    Inventory[SLOT_WEAPON] = std::make_shared<TItem>();
    EXPECT_EQ(cover_red().r, one.r);  // the torch alone covers once
}

TEST_F(WindowScreen, AHeldItemLightsTheBoxesThatTakeIt) {
    Fill_Start_Tables();  // which category each worn slot takes
    TPaperdoll::Create(15, 20);
    Finish_Opening(*Open_Paperdoll);
    const auto lit = [&](int row, plat::Rgb colour) {
        const TSlot_Box& box = Slot_Layout[static_cast<std::size_t>(row)];
        return Has_Colour(15 + box.X, 20 + box.Y, 40, 40, colour);
    };
    // A ring: both ring boxes (rows 9 and 10), no other.
    Held_Item = Item(IC_RING, "Anneau", 75, 1);
    plat::Cls();
    Open_Paperdoll->Draw_Window();
    EXPECT_TRUE(lit(9, {0, 255, 0}));
    EXPECT_TRUE(lit(10, {0, 255, 0}));
    EXPECT_FALSE(lit(1, {0, 255, 0}));
    // A helm the player has no skill for: its box in amber, green once he has.
    Held_Item = Item(IC_HELM, "Casque", 42, 1);
    Held_Item->Skill_Req = 5;
    plat::Cls();
    Open_Paperdoll->Draw_Window();
    EXPECT_TRUE(lit(1, {255, 200, 0}));
    EXPECT_FALSE(lit(9, {0, 255, 0}));
    Player->SKILL[5] = 1;
    plat::Cls();
    Open_Paperdoll->Draw_Window();
    EXPECT_TRUE(lit(1, {0, 255, 0}));
}

TEST_F(WindowScreen, UnknownHeldItemLightsNoBox) {
    // The player cannot identify a ring of rarity 5: no box is outlined.
    Held_Item = Item(IC_RING, "Anneau", 75, 5);
    TPaperdoll::Create(15, 20);
    Finish_Opening(*Open_Paperdoll);
    plat::Cls();
    Open_Paperdoll->Draw_Window();
    for (int row : {9, 10}) {
        const TSlot_Box& box = Slot_Layout[static_cast<std::size_t>(row)];
        EXPECT_FALSE(Has_Colour(15 + box.X, 20 + box.Y, 40, 40, {0, 255, 0}));
        EXPECT_FALSE(Has_Colour(15 + box.X, 20 + box.Y, 40, 40, {255, 200, 0}));
    }
}

TEST_F(WindowScreen, WeightBarImageByLoad) {
    struct Case {
        float load;
        int frame;
    };
    for (const Case& c : {Case{0.0f, 3}, Case{0.88f, 3}, Case{0.89f, -1}, Case{0.9f, 1}, Case{0.98f, 1},
                          Case{0.99f, -1}, Case{0.995f, 0}, Case{1.0f, 0}})
        EXPECT_EQ(Weight_Bar_Frame(c.load), c.frame) << c.load;

    // Drawn: the load as the weight over the maximum, held to the whole bar.
    TPaperdoll::Create(15, 20);
    Finish_Opening(*Open_Paperdoll);
    const auto bar_pixel = [&](float weight, int max, int along) {
        Player->Current_Weight = weight;
        Player->Maximum_Weight = max;
        plat::Cls();
        Open_Paperdoll->Draw_Window();
        return Rgb_At(15 + 17 + along, 20 + 382 + 5);
    };
    const plat::Rgb empty = bar_pixel(0, 100, 80);
    EXPECT_LT(empty.r + empty.g + empty.b, 40);     // the dark bed only
    EXPECT_GT(bar_pixel(88, 100, 10).g, 100);        // green
    const plat::Rgb at_089 = bar_pixel(89, 100, 10);  // exactly 0.89: no image
    EXPECT_LT(at_089.r + at_089.g + at_089.b, 40);
    const plat::Rgb over = bar_pixel(120, 100, 86);  // 1.2: full length, red
    EXPECT_GT(over.r, 150);
    EXPECT_LT(over.g, 100);
    const plat::Rgb no_max = bar_pixel(10, 0, 10);   // no maximum: empty
    EXPECT_LT(no_max.r + no_max.g + no_max.b, 40);
}

// ---- Character sheet -------------------------------------------------------------------

class SheetScreen : public WindowScreen {
protected:
    void SetUp() override {
        WindowScreen::SetUp();
        Player->Name = "Bran";
        Player->Class = "Soldat";
    }
    // Skills 1..n known at 3.
    static void Know_Skills(int n) {
        for (int s = 1; s < Entity_Skills; ++s) {
            Player->SKILL[static_cast<std::size_t>(s)] = s <= n ? 3 : 0;
            Player->NET_SKILL[static_cast<std::size_t>(s)] = s <= n ? 3 : 0;
        }
    }
    void Click(int focus) {
        Pointer->M1 = 1;
        Pointer->Focus = focus;
        Open_Stats->Draw_Window();
        Pointer->M1 = 0;
    }
};

TEST_F(SheetScreen, TwelveSkillsScrollFromZeroToFour) {
    Know_Skills(12);
    TStats::Create();
    Finish_Opening(*Open_Stats);
    Open_Stats->Draw_Window();
    EXPECT_EQ(Open_Stats->Total_Known_Skills, 12);
    Click(FOCUS_SKILLS_UP);
    EXPECT_EQ(Open_Stats->Skills_Scroll, 0);
    for (int i = 0; i < 6; ++i) Click(FOCUS_SKILLS_DOWN);
    EXPECT_EQ(Open_Stats->Skills_Scroll, 4);
    // A held button does not scroll.
    Pointer->M1 = 2;
    Pointer->Focus = FOCUS_SKILLS_UP;
    Open_Stats->Draw_Window();
    EXPECT_EQ(Open_Stats->Skills_Scroll, 4);
    Click(FOCUS_SKILLS_UP);
    EXPECT_EQ(Open_Stats->Skills_Scroll, 3);
}

TEST_F(SheetScreen, EightSkillsHideTheScrollBar) {
    Know_Skills(8);
    TStats::Create();
    Finish_Opening(*Open_Stats);
    const int x = Open_Stats->x, y = Open_Stats->y;
    plat::Cls();
    Open_Stats->Draw_Window();
    Click(FOCUS_SKILLS_DOWN);
    EXPECT_EQ(Open_Stats->Skills_Scroll, 0);
    // No scroll buttons: the gold arrows are not there.
    EXPECT_FALSE(Has_Colour(x + 204, y + 294, 12, 121, {220, 190, 90}));
    Know_Skills(9);
    plat::Cls();
    Open_Stats->Draw_Window();
    EXPECT_TRUE(Has_Colour(x + 204, y + 294, 12, 121, {220, 190, 90}));
}

TEST_F(SheetScreen, SkillValuesColouredAgainstTheirBase) {
    Know_Skills(3);
    Player->NET_SKILL[1] = 5;  // raised by an item
    Player->NET_SKILL[2] = 1;  // lowered by an ailment
    TStats::Create();
    Finish_Opening(*Open_Stats);
    plat::Cls();
    Open_Stats->Draw_Window();
    const int x = Open_Stats->x, y = Open_Stats->y;
    // The brightest pixel of a row's value: the coloured copy over the dark one.
    const auto value_colour = [&](int row) {
        const auto grab = plat::Grab_Pixmap(x + 183, y + 297 + 15 * row - 1, 21, 14);
        plat::Rgb best{0, 0, 0};
        for (int py = 0; py < 14; ++py)
            for (int px = 0; px < 21; ++px) {
                const std::uint32_t p = grab->Read_Pixel(px, py);
                const plat::Rgb c{plat::Argb_Red(p), plat::Argb_Green(p), plat::Argb_Blue(p)};
                if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
            }
        return best;
    };
    const plat::Rgb raised = value_colour(0), lowered = value_colour(1), equal = value_colour(2);
    EXPECT_GT(raised.b, raised.r + 40);   // (140, 160, 255)
    EXPECT_GT(raised.g, raised.r);
    EXPECT_GT(lowered.r, lowered.g + 60);  // (255, 120, 120)
    EXPECT_NEAR(lowered.g, lowered.b, 2);
    EXPECT_NEAR(equal.r, equal.b, 2);      // white
    EXPECT_NEAR(equal.g, equal.b, 2);
    EXPECT_GT(equal.r, 120);
}

TEST_F(SheetScreen, CustomPortraitOnlyAtSixtyPixels) {
    TempFolder folder;
    folder.Enter();
    const auto write_picture = [&](int size, std::uint32_t argb) {
        const std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size, argb);
        const std::vector<std::uint8_t> png = plat::Encode_Png(size, size, px, 1);
        folder.Write("mypic.png", std::string(png.begin(), png.end()));
    };
    const plat::ImagePtr zero = Load_Portrait(0);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->Width(), 60);

    write_picture(60, 0xFF0000FFu);
    const plat::ImagePtr own = Load_Portrait(7);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Frame_Pixels(0)[0], 0xFF0000FFu);

    write_picture(64, 0xFF0000FFu);
    const plat::ImagePtr fallback = Load_Portrait(7);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->Width(), 60);
    EXPECT_EQ(fallback->Frame_Pixels(0)[0], zero->Frame_Pixels(0)[0]);

    const plat::ImagePtr three = Load_Portrait(3);
    ASSERT_TRUE(three);
    EXPECT_NE(three->Frame_Pixels(0)[30 * 60 + 30], zero->Frame_Pixels(0)[30 * 60 + 30]);
}

}  // namespace
