// The head-up display on drawn frames: the bars' ends, colours and
// blinking, the status lines' order and cap, the log easing a new line in,
// a glow fading, the level-up notice, the paralysis warning's first frames,
// the automap's dots and the windows' order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/automap.h"
#include "core/message_log.h"
#include "game_screen_fixture.h"
#include "interface/hud.h"
#include "interface/merchant.h"
#include "interface/paperdoll_window.h"
#include "platform/pixmap.h"
#include "rules/effects.h"
#include "temp_folder.h"

namespace {

constexpr std::uint32_t kPanel = 0xFF404040u;

// Bar colours by frame of bar_colors.png.
const plat::Rgb kBarColour[10] = {{255, 0, 0},   {255, 128, 0}, {90, 90, 90},  {0, 255, 0},   {90, 90, 90},
                                  {0, 0, 255},   {128, 255, 0}, {90, 90, 90},  {255, 255, 0}, {90, 90, 90}};

class Hud : public GameScreen {
protected:
    void SetUp() override {
        GameScreen::SetUp();
        GFX_SOL1 = Filled_Image(230, 600, kPanel);
        GFX_SOL2 = Filled_Image(570, 152, kPanel);
        std::vector<std::uint32_t> bars;
        for (const plat::Rgb& c : kBarColour)
            for (int i = 0; i < 88 * 11; ++i) bars.push_back(plat::Argb(c.r, c.g, c.b));
        GFX_Bar_Colors = Make_Image(88, 11, std::move(bars), 10);
        Player->MAX_HP = Player->Current_HP = 40;
        Player->MAX_MP = Player->Current_MP = 20;
        Player->Maximum_Weight = 100;
        Player->Current_Weight = 10;
        clock_->Set(90);  // a blinking bar shows in full
        Message_List.clear();
        Log_Scroll = Log_Scroll_Target = 0;
        HUD_Flash = {};
        Flash_Spin_A = Flash_Spin_B = 0;
    }
    void TearDown() override {
        for (auto* image : {&GFX_SOL1, &GFX_SOL2, &GFX_Bar_Colors, &GFX_LevelUp, &GFX_Player_Marker, &Paralysed_Image})
            image->reset();
        Automap_Image.reset();
        Message_List.clear();
        Log_Scroll = Log_Scroll_Target = 0;
        HUD_Flash = {};
        GameScreen::TearDown();
    }

    static bool Same(plat::Rgb a, plat::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    // How many pixels of a bar's row, from its left end, show the colour.
    static int Bar_Length(int x, int y, plat::Rgb colour) {
        int n = 0;
        while (n < 100 && Same(Rgb_At(x + n, y + 5), colour)) ++n;
        return n;
    }

    // Whether any pixel of the rectangle passes the test.
    template <typename Test>
    static bool Any_Pixel(int x, int y, int w, int h, Test test) {
        auto grab = plat::Grab_Pixmap(x, y, w, h);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (test(grab->Read_Pixel(i, j))) return true;
        return false;
    }
    static bool Reddish(std::uint32_t p) { return plat::Argb_Red(p) > plat::Argb_Green(p) + 40; }
    static bool Greenish(std::uint32_t p) { return plat::Argb_Green(p) > plat::Argb_Red(p) + 40; }
};

TEST_F(Hud, BarsReachTheirFractionInTheirColour) {
    struct Case {
        const char* what;
        int hp, max_hp, mp, max_mp;
        float weight;
        int xp;
        // lengths in pixels and colours (frames) of the four bars
        int hp_len, hp_frame, mp_len, weight_len, weight_frame, xp_len;
    };
    const Case cases[] = {
        {"full", 40, 40, 20, 20, 10, 0, 88, 0, 88, 8, 3, 0},
        {"halves", 20, 40, 10, 20, 50, 500, 44, 0, 44, 44, 3, 44},
        {"heavy pack", 20, 40, 10, 20, 95, 1000, 44, 0, 44, 84, 1, 0},
        {"overburdened", 20, 40, 10, 20, 120, 1500, 44, 0, 44, 88, 0, 44},
        {"no maximum, dead", -5, 0, 3, 0, 0, 179999, 0, 0, 0, 0, 3, 88},
        {"last level", 40, 40, 20, 20, 10, 200000, 88, 0, 88, 8, 3, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player->Current_HP = c.hp;
        Player->MAX_HP = c.max_hp;
        Player->Current_MP = c.mp;
        Player->MAX_MP = c.max_mp;
        Player->Current_Weight = c.weight;
        Player->Current_XP = c.xp;
        Draw_Game_Screen();
        EXPECT_NEAR(Bar_Length(588, 387, kBarColour[c.hp_frame]), c.hp_len, 1);
        EXPECT_NEAR(Bar_Length(695, 387, kBarColour[5]), c.mp_len, 1);
        EXPECT_NEAR(Bar_Length(588, 440, kBarColour[c.weight_frame]), c.weight_len, 1);
        EXPECT_NEAR(Bar_Length(695, 440, kBarColour[8]), c.xp_len, 1);
        // Nothing reaches past a bar's end or back over the panel.
        for (int x : {587, 676, 694, 783}) {
            EXPECT_TRUE(Same(Rgb_At(x, 392), Rgb_Of(kPanel & 0xFFFFFF))) << x;
            EXPECT_TRUE(Same(Rgb_At(x, 445), Rgb_Of(kPanel & 0xFFFFFF))) << x;
        }
    }
}

TEST_F(Hud, PoisonTurnsTheHitPointBarSickly) {
    Player->Effect[EFFECT_POISON] = 4;
    Draw_Game_Screen();
    EXPECT_EQ(Bar_Length(588, 387, kBarColour[6]), 88);
}

TEST_F(Hud, LowHitPointsBlink) {
    struct Case {
        int hp, max_hp;
        bool blinks;
    };
    // From a maximum of 30 the fixed 15; below it half the maximum, rounded
    // down.
    const Case cases[] = {{15, 40, true}, {16, 40, false}, {10, 20, true}, {11, 20, false},
                          {15, 30, true}, {15, 29, false}, {5, 11, true},   {6, 11, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.max_hp);
        Player->Current_HP = c.hp;
        Player->MAX_HP = c.max_hp;
        clock_->Set(0);  // |sin 0|: a blinking bar is out
        Draw_Game_Screen();
        EXPECT_EQ(Same(Rgb_At(588, 392), kBarColour[0]), !c.blinks && c.hp > 0);
        clock_->Set(450);  // |sin 90|: lit
        Draw_Game_Screen();
        EXPECT_EQ(Same(Rgb_At(588, 392), kBarColour[0]), c.hp > 0);
    }
}

TEST_F(Hud, StatusLinesListEffectsThenStatesThenAilments) {
    Effect_Name[3] = "Poison  ";
    Effect_Name[18] = "Paralysie";
    Disease_Name[2] = "Fièvre";
    Disease_Name[7] = "Malédiction";
    Player->Effect[18] = 2;
    Player->Effect[3] = 5;
    Player->FLAG_WEAPON_PEN = 1;
    Player->FLAG_SILENT = 1;
    Player->FLAG_AILMENT = (1 << 2) | (1 << 7);
    const std::vector<std::string> lines = Status_Lines(*Player);
    const std::string weapon_penalty = std::string("Pénalité d'arme") + std::string(9, '\0');
    ASSERT_EQ(weapon_penalty.size(), 24u);
    const std::vector<std::string> want = {"Poison  ", "Paralysie", weapon_penalty, "Calme", "Maladie : " + std::string("Fièvre"),
                                           "Malédiction"};
    EXPECT_EQ(lines, want);

    // Only five are shown, one under the other from y 295.
    Draw_Game_Screen();
    auto shown = [](int n) { return Any_Pixel(620, 281 + 14 * n, 130, 13, Reddish); };
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(shown(n)) << n;
    EXPECT_FALSE(shown(6));
    for (int i : {3, 18}) Effect_Name[static_cast<std::size_t>(i)].clear();
    for (int i : {2, 7}) Disease_Name[static_cast<std::size_t>(i)].clear();
}

TEST_F(Hud, ANewLogLineScrollsInAndShowsOnceAtRest) {
    Set_Log_Text_Measure([](std::string_view text) { return static_cast<int>(text.size()) * 6; });
    for (int i = 0; i < 3; ++i) Add_Message("ANCIENNE", LOG_GREEN);
    Log_Scroll = 0;
    Add_Message("NOUVELLE", LOG_RED);
    EXPECT_EQ(Log_Scroll, 14);
    for (int frame = 1; frame <= 8; ++frame) {
        Draw_Game_Screen();
        const int scroll = std::max(0, 14 - 2 * frame);
        EXPECT_EQ(Log_Scroll, scroll) << frame;
        // The newest line, in red, at the bottom place only at rest.
        EXPECT_EQ(Any_Pixel(25, 569, 120, 14, Reddish), scroll == 0) << frame;
        // The line before it moves up from 567 to 555 meanwhile.
        EXPECT_TRUE(Any_Pixel(25, 555 + scroll, 120, 12, Greenish)) << frame;
    }
    Set_Log_Text_Measure({});
}

TEST_F(Hud, TheLogScrolledBackShowsSevenLinesAndLeavesTheBottomEmpty) {
    Set_Log_Text_Measure([](std::string_view text) { return static_cast<int>(text.size()) * 6; });
    for (int i = 0; i < 12; ++i) Add_Message("LIGNE", i == 8 ? LOG_RED : LOG_GREEN);
    Log_Scroll = Log_Scroll_Target = 42;  // three lines back: lines 4 to 10 at y 555 up to 471
    Draw_Game_Screen();
    EXPECT_FALSE(Any_Pixel(25, 569, 120, 14, [](std::uint32_t p) { return Greenish(p) || Reddish(p); }));
    EXPECT_TRUE(Any_Pixel(25, 555, 120, 12, Greenish));
    EXPECT_TRUE(Any_Pixel(25, 471, 120, 12, Greenish));
    // Line 3 (red), which the scroll puts in the bottom place, is not drawn at all.
    EXPECT_FALSE(Any_Pixel(25, 460, 120, 130, Reddish));
    Set_Log_Text_Measure({});
}

TEST_F(Hud, AGlowFadesOverTwoHundredFiftyDrawnFrames) {
    HUD_Flash[HUD_FLASH_TORCH] = 1;
    for (int frame = 1; frame <= 249; ++frame) Draw_Hud_And_Panels();
    EXPECT_GT(HUD_Flash[HUD_FLASH_TORCH], 0);
    Draw_Hud_And_Panels();
    EXPECT_LE(HUD_Flash[HUD_FLASH_TORCH], 0);
    EXPECT_FLOAT_EQ(Flash_Spin_A, -250);
    EXPECT_FLOAT_EQ(Flash_Spin_B, 250);
    Draw_Hud_And_Panels();
    EXPECT_FLOAT_EQ(Flash_Spin_A, -250) << "a faded glow no longer turns the stars";
}

TEST_F(Hud, TheLevelUpNoticePulses) {
    GFX_LevelUp = Filled_Image(40, 33, 0xFFFFFF00u);
    Sys->Level_Notify = 1;
    clock_->Set(270);  // |sin 90|
    Draw_Game_Screen();
    EXPECT_TRUE(Same(Rgb_At(690, 50), {255, 255, 0}));
    clock_->Set(540);  // |sin 180|
    Draw_Game_Screen();
    EXPECT_FALSE(Same(Rgb_At(690, 50), {255, 255, 0}));
}

TEST_F(Hud, TheParalysisWarningShowsFromItsSecondFrame) {
    TempFolder folder;
    const plat::Pixmap banner(40, 10, std::vector<std::uint32_t>(400, 0xFFFF0000u));
    ASSERT_TRUE(plat::Save_Pixmap(banner, folder / "Warning_Paralyzed.png"));
    const std::string old_path = GFX_Path;
    GFX_Path = folder.Path() + "/";
    Player->Effect[EFFECT_PARALYSED] = 3;
    Draw_Game_Screen();
    EXPECT_TRUE(Paralysed_Image);
    EXPECT_FALSE(Same(Rgb_At(90, 30), {255, 0, 0}));
    Draw_Game_Screen();
    EXPECT_TRUE(Same(Rgb_At(90, 30), {255, 0, 0}));
    Player->Effect[EFFECT_PARALYSED] = 0;
    Draw_Game_Screen();
    EXPECT_FALSE(Same(Rgb_At(90, 30), {255, 0, 0}));
    GFX_Path = old_path;
}

TEST_F(Hud, TheReadiedSpellBoxShowsOnlyForAFilledQuickSlot) {
    Sys->SelectQuickSpell = 3;
    Player->Readied_Spell[2] = "Soin Divin";
    Draw_Game_Screen();
    EXPECT_FALSE(Same(Rgb_At(30, 4), {133, 133, 133}));
    Player->Readied_Spell[3] = "Soin Divin";
    Player->Readied_Spell_Level[3] = 2;
    Draw_Game_Screen();
    EXPECT_TRUE(Same(Rgb_At(30, 4), {133, 133, 133}));
    EXPECT_TRUE(Same(Rgb_At(32, 6), {20, 20, 45}));
}

TEST_F(Hud, TradePanelsShowBothGridsWithThePackFadedBehindTheEquipment) {
    GFX_Items_Mastersheet = Filled_Image(42, 42, 0xFFFF00FFu);
    GFX_Items_Mastersheet->Centre_Handle();
    Sys->WINDOW_TRADE = 1;
    Current_Merchant = std::make_shared<TMerchant>();
    Current_Merchant->item[9] = std::make_shared<TItem>();  // row 1, column 1
    Inventory[1]->Description = "Dague";
    const plat::Rgb icon{255, 0, 255};
    Draw_Game_Screen();
    EXPECT_TRUE(Same(Rgb_At(Trade_Bag_X + 21, Trade_Bag_Y + 21), icon));
    EXPECT_TRUE(Same(Rgb_At(Trade_Shop_X + 42 + 21, Trade_Shop_Y + 42 + 21), icon));
    EXPECT_FALSE(Same(Rgb_At(Trade_Shop_X + 21, Trade_Shop_Y + 21), icon));

    Open_Paperdoll = std::make_shared<TPaperdoll>();
    Draw_Game_Screen();
    EXPECT_FALSE(Same(Rgb_At(Trade_Bag_X + 21, Trade_Bag_Y + 21), icon)) << "faded to 0.3";
    EXPECT_TRUE(Same(Rgb_At(Trade_Shop_X + 42 + 21, Trade_Shop_Y + 42 + 21), icon));
    Open_Paperdoll.reset();
    Current_Merchant.reset();
    GFX_Items_Mastersheet.reset();
}

TEST_F(Hud, TheAutomapShowsThePlayerAndNearbyCreaturesToASkilledMapMaker) {
    GFX_Player_Marker = Filled_Image(2, 2, 0xFFFFFFFFu);
    const auto dot = [](int column, int row) { return plat::ScreenPoint{586 + 2 * column + (row & 1), 75 + row}; };
    Add_Creature(kPlayerTile + 200);       // two rows down: an even row
    Add_Creature(kPlayerTile + 103);       // an odd row
    struct Case {
        int cartography;
        bool player_dot, creature_dots;
    };
    const Case cases[] = {{0, false, false}, {15, true, false}, {16, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cartography);
        Player->NET_SKILL[7] = c.cartography;
        Draw_Game_Screen();
        const auto p = dot(48, 98);
        EXPECT_EQ(Same(Rgb_At(p.x, p.y), {255, 255, 255}), c.player_dot);
        for (const auto& q : {dot(48, 100), dot(51, 99)})
            EXPECT_EQ(Same(Rgb_At(q.x, q.y), {255, 0, 0}), c.creature_dots) << q.x << "," << q.y;
    }
}

TEST_F(Hud, CreatureDotsNeverComeFromCellsOffTheMap) {
    // The view's left columns lie off the map: nothing may be read there,
    // nor a cell on the other side of the map in their place.
    GFX_Player_Marker = Filled_Image(2, 2, 0xFFFFFFFFu);
    Player->NET_SKILL[7] = 20;
    View_X = -8;
    // Column -1 of row 100 would number 9999, the last cell of the row above.
    Cell(9999).Flag |= 1 << 4;
    // On the map, the view's last column has its dot and the next column,
    // out of view, has none.
    const int last = View_X + Sys->RendXmax;
    Cell(100 * 100 + last).Flag |= 1 << 4;
    Cell(100 * 100 + last + 1).Flag |= 1 << 4;
    Draw_Game_Screen();
    EXPECT_FALSE(Same(Rgb_At(586 - 2, 75 + 100), {255, 0, 0}));
    EXPECT_TRUE(Same(Rgb_At(586 + 2 * last, 75 + 100), {255, 0, 0})) << "the view's last column";
    EXPECT_FALSE(Same(Rgb_At(586 + 2 * (last + 1), 75 + 100), {255, 0, 0})) << "not in view";
}

}  // namespace
