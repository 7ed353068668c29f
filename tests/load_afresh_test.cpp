// A loaded game starts as it was saved and with nothing of the game left:
// the map view drawn in the saved graphic detail, a hasted player's two
// rounds before the world's turn, and every field of the game state that
// is not read from the save either set afresh or kept as the program's.
// A new game and the end of a game set the same fields afresh. Played
// through the real save, load, new game and main loop, headless, on a map
// of plain grass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/render_window.h"
#include "core/saved_games.h"
#include "interface/game_screen.h"
#include "rules/effects.h"
#include "rules/spells.h"
#include "world_play_fixture.h"

namespace {

class Load_Afresh : public World_Play {
protected:
    void SetUp() override {
        World_Play::SetUp();
        // The first map of a new game is plain grass too.
        Write_Map(New_Map("35"), true);
        ASSERT_TRUE(Load_Map("35", 0));
        // White ground diamonds, lit fully whatever the hour: a drawn cell
        // is white, an undrawn one black.
        GFX_Tileset_Base = White_Diamonds();
        Sys->GameOption[9] = 255;
    }
    void TearDown() override {
        GFX_Tileset_Base.reset();
        Held_Item.reset();
        Active_Spell.reset();
        Shake_Tile = {0, 0};
        HUD_Flash.fill(0);
        World_Play::TearDown();
    }

    static plat::ImagePtr White_Diamonds() {
        constexpr int w = 52, h = 26, frames = 148;
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h * frames, 0);
        for (int f = 0; f < frames; ++f)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int ax = std::abs(x * 2 + 1 - w), ay = std::abs(y * 2 + 1 - h);
                    if (ax + 2 * ay < w) px[(static_cast<std::size_t>(f) * h + y) * w + x] = 0xFFFFFFFFu;
                }
        return std::make_shared<plat::Image>(w, h, frames, std::move(px));
    }

    // A game in this graphic detail: the option and its render window.
    static void Play_In_Detail(int detail) {
        Sys->GameOption[2] = detail;
        Apply_Render_Window(*Sys);
    }

    // Space held from a load on: the player rounds taken in each of the
    // first turns (a turn ends when the world's phase hands back and the
    // clock moves on; -1 when it never ends within 200 passes).
    static std::vector<int> Rounds_Of_Turns(int turns) {
        std::vector<int> rounds;
        for (int t = 0; t < turns; ++t) {
            const int clock = Sys->TGTurns;
            int taken = 0;
            for (int pass = 0; pass < 200 && Sys->TGTurns == clock; ++pass) {
                const int stage = Sys->STAGE, count = Sys->RoundCount;
                Pass({.keys = {plat::Key::Space}});
                if (stage == 1 && (Sys->STAGE != stage || Sys->RoundCount != count)) ++taken;
            }
            rounds.push_back(Sys->TGTurns == clock ? -1 : taken);
        }
        return rounds;
    }
};

// Whether the back buffer's pixel shows anything but black.
bool Drawn(int x, int y) {
    auto grab = plat::Grab_Pixmap(x, y, 1, 1);
    return grab && grab->Read_Pixel(0, 0) != 0xFF000000u;
}

// ---- The map view in the loaded game's detail ---------------------------------

struct TWindow {
    int Xmin, Xmax, Ymin, Ymax;
    bool operator==(const TWindow&) const = default;
    friend void PrintTo(const TWindow& w, std::ostream* out) {
        *out << "columns " << w.Xmin << ".." << w.Xmax << ", rows " << w.Ymin << ".." << w.Ymax;
    }
};

TWindow Window_Now() { return {Sys->RendXmin, Sys->RendXmax, Sys->RendYmin, Sys->RendYmax}; }

// The map view drawn in a detail, by cell centres at its edges: the full
// view reaches the screen's top row of cells and the left, right and
// bottom ones that the lower detail's frame (x 52 to 497, y 52 to 404)
// cuts away; cells inside that frame are drawn in both.
void Expect_View_Drawn_In(int detail) {
    Draw_Game_Screen();
    struct Probe {
        const char* where;
        int x, y;
        bool in_full, in_lower;
    };
    const Probe probes[] = {
        {"top row", 286, 13, true, false},      {"left column", 26, 221, true, false},
        {"right column", 546, 221, true, false}, {"bottom row", 286, 429, true, false},
        {"inside, top", 286, 65, true, true},    {"inside, left", 78, 221, true, true},
        {"inside, right", 494, 221, true, true}, {"inside, bottom", 286, 403, true, true},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Drawn(p.x, p.y), detail == 0 ? p.in_full : p.in_lower) << p.where;
}

TEST_F(Load_Afresh, TheMapViewFollowsTheGraphicDetailOfTheGameBegun) {
    const TWindow full{1, 14, -2, 43}, lower{2, 13, 2, 39};
    struct Case {
        const char* road;
        int detail;  // of the saved game, or what option 2 holds as a new game begins
        int other;   // of the game left
    };
    const Case cases[] = {
        {"high detail loaded over low", 0, 1},
        {"low detail loaded over high", 1, 0},
        {"new game in high detail, the game before drawn in low", 0, 1},
        {"new game in low detail, the game before drawn in high", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        const bool load = std::string(c.road).find("loaded") != std::string::npos;
        if (load) {
            Play_In_Detail(c.detail);
            ASSERT_TRUE(Save_Game_To_Slot(2, "Detail"));
            Play_In_Detail(c.other);
            ASSERT_TRUE(Load_Game_From_Slot(2));
        } else {
            // The game before left its view in the other detail while option
            // 2 came to hold this one.
            Play_In_Detail(c.other);
            Sys->GameOption[2] = c.detail;
            ASSERT_TRUE(New_Game_Setup());
        }
        EXPECT_EQ(Sys->GameOption[2], c.detail);
        EXPECT_EQ(Window_Now(), c.detail == 0 ? full : lower);
        Expect_View_Drawn_In(c.detail);
    }
}

// ---- A hasted player's rounds ----------------------------------------------------

TEST_F(Load_Afresh, AHastedPlayerLoadedGetsTwoRoundsAndThenTheWorldsTurn) {
    Player->Effect[EFFECT_HASTE] = 100;
    Player->RoundsPerTurn = 2;
    ASSERT_TRUE(Save_Game_To_Slot(2, "Hâte"));
    struct Case {
        const char* left;  // the state of the game left
        int stage, round_count;
    };
    const Case cases[] = {
        {"its player phase, no round taken", 1, 0},
        {"its player phase after one round", 1, 1},
        {"the world's phase after two rounds", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Sys->STAGE = c.stage;
        Sys->RoundCount = c.round_count;
        ASSERT_TRUE(Load_Game_From_Slot(2));
        ASSERT_EQ(Player->RoundsPerTurn, 2);
        const int clock = Sys->TGTurns;
        EXPECT_EQ(Rounds_Of_Turns(3), (std::vector<int>{2, 2, 2}));
        EXPECT_EQ(Sys->TGTurns, clock + 3);
    }
}

// ---- Every field: read from the save, set afresh, or kept ---------------------------

// A field of the game state that is not read from the save: the odd value it
// is given before the game begins, and what it holds after (nothing: the
// odd value kept).
struct TInt_Field {
    const char* name;
    int TSystem::*field;
    int odd;
    std::optional<int> afresh;
};
struct TFloat_Field {
    const char* name;
    float TSystem::*field;
    float odd;
    std::optional<float> afresh;
};

// The saved game's detail is high: its render window the full one.
const TInt_Field Int_Fields[] = {
    // Set afresh.
    {"STAGE", &TSystem::STAGE, 2, 1},
    {"RoundCount", &TSystem::RoundCount, 3, 0},
    {"RendXmin", &TSystem::RendXmin, 7, 1},
    {"RendXmax", &TSystem::RendXmax, 7, 14},
    {"RendYmin", &TSystem::RendYmin, 7, -2},
    {"RendYmax", &TSystem::RendYmax, 7, 43},
    {"RendXOffset", &TSystem::RendXOffset, 90, 0},
    {"Offset_Tick", &TSystem::Offset_Tick, 17, 140},
    {"ConstWalk", &TSystem::ConstWalk, 1, 0},
    {"WINDOW_OPTIONS", &TSystem::WINDOW_OPTIONS, 1, 0},
    {"WINDOW_TRADE", &TSystem::WINDOW_TRADE, 1, 0},
    {"WINDOW_CHARED", &TSystem::WINDOW_CHARED, 1, 0},
    {"QTMenu", &TSystem::QTMenu, 1, 0},
    {"Level_Notify", &TSystem::Level_Notify, 1, 0},
    {"SelectQuickSpell", &TSystem::SelectQuickSpell, 6, 0},
    {"KeyPress", &TSystem::KeyPress, 'i', 0},
    {"Drama_Cue", &TSystem::Drama_Cue, 1, 0},
    {"NearbyEnt", &TSystem::NearbyEnt, 1, 0},
    {"LastEntTick", &TSystem::LastEntTick, 50000, 0},
    {"SkipTurn", &TSystem::SkipTurn, 50000, 0},
    // Kept: the program's.
    {"DEVHELP", &TSystem::DEVHELP, 1, std::nullopt},
    {"CntlKey", &TSystem::CntlKey, 162, std::nullopt},
    {"ForceAttack", &TSystem::ForceAttack, 1, std::nullopt},
    {"Renderer", &TSystem::Renderer, 2, std::nullopt},
    {"BitDepth", &TSystem::BitDepth, 32, std::nullopt},
    {"RefreshHz", &TSystem::RefreshHz, 59, std::nullopt},
    {"Screen", &TSystem::Screen, 1, std::nullopt},
    {"AtMainMenu", &TSystem::AtMainMenu, 1, std::nullopt},
    {"Game_Prepared", &TSystem::Game_Prepared, 1, std::nullopt},
    {"TipCount", &TSystem::TipCount, 7, std::nullopt},
};
const TFloat_Field Float_Fields[] = {
    {"ScreenFade", &TSystem::ScreenFade, 0.6f, 0.0f},
    {"FogFade", &TSystem::FogFade, 0.8f, 0.0f},
    {"Combat_Music_Vol", &TSystem::Combat_Music_Vol, 0.37f, std::nullopt},
    {"Resume_Sound_Vol", &TSystem::Resume_Sound_Vol, 0.41f, std::nullopt},
};

void Set_Odd_Values() {
    for (const TInt_Field& f : Int_Fields) (*Sys).*f.field = f.odd;
    for (const TFloat_Field& f : Float_Fields) (*Sys).*f.field = f.odd;
    Sys->OptionText[3] = "Boussole ?";
    Sys->TGTicks = 4321;
    Sys->LastLoop = 999;
    Sys->MilliStart = -5;
    Held_Item = std::make_shared<TItem>();
    Held_Item->Description = "Pomme";
    Active_Spell = std::make_shared<TSpell>();
    Shake_Tile = {10040, 4300};
    HUD_Flash[HUD_FLASH_JOURNAL] = 0.5f;
    Start_Icon_Flight(300, 200, 110);  // an icon flying to the backpack
}

// After a new game the music its opening paused fades in again (the sound
// engine's own fade, from 0).
void Expect_Table_Read_Back(bool new_game = false) {
    for (const TInt_Field& f : Int_Fields)
        EXPECT_EQ((*Sys).*f.field, f.afresh.value_or(f.odd)) << f.name;
    for (const TFloat_Field& f : Float_Fields) {
        const bool fading_in = new_game && f.field == &TSystem::Resume_Sound_Vol;
        EXPECT_EQ((*Sys).*f.field, fading_in ? 0.0f : f.afresh.value_or(f.odd)) << f.name;
    }
    EXPECT_EQ(Sys->OptionText[3], "Boussole ?");
    EXPECT_FALSE(Held_Item);
    EXPECT_FALSE(Active_Spell);
    EXPECT_EQ(Shake_Tile[0], 0);
    EXPECT_EQ(HUD_Flash[HUD_FLASH_JOURNAL], 0);
    EXPECT_TRUE(ScreenFX_List.empty()) << "a screen particle of the game left still flies";
}

TEST_F(Load_Afresh, ALoadSetsAfreshWhatTheSaveDoesNotHoldAndKeepsTheProgramsOwn) {
    ASSERT_TRUE(Save_Game_To_Slot(2, "Champs"));
    Set_Odd_Values();
    clock_->Set(80000);
    ASSERT_TRUE(Load_Game_From_Slot(2));
    Expect_Table_Read_Back();
    // The clocks: the frame tick and the pacing go on, the play time starts now.
    EXPECT_EQ(Sys->TGTicks, 4321);
    EXPECT_EQ(Sys->LastLoop, 999);
    EXPECT_EQ(Sys->MilliStart, 80000);
}

TEST_F(Load_Afresh, ANewGameAndTheEndOfAGameSetAfreshTheSameFields) {
    SCOPED_TRACE("a new game");
    Set_Odd_Values();
    clock_->Set(80000);
    ASSERT_TRUE(New_Game_Setup());
    Expect_Table_Read_Back(true);
    // A new game restarts the frame tick (then counts its opening's frames).
    EXPECT_LT(Sys->TGTicks, 4321);
    EXPECT_GE(Sys->MilliStart, 80000);
    {
        SCOPED_TRACE("the end of a game");
        Set_Odd_Values();
        Reset_Session();
        Expect_Table_Read_Back();
        EXPECT_EQ(Sys->TGTicks, 4321);
        EXPECT_EQ(Sys->LastLoop, 999);
        EXPECT_EQ(Sys->MilliStart, 0);
    }
}

}  // namespace
