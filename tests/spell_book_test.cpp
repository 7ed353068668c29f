// The spell book window: the list of known spells, scrolling, choosing a
// spell and a level, readying it into a quick slot, clearing a slot, the
// travel spell, descriptions; and what it draws.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "interface/spell_selector.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "spell_fixture.h"

namespace {

// Each test starts with a virtual clock at 10000 ms, a freshly opened spell book and the pointer
// focused on it.
class Spell_Book : public Spell_World {
protected:
    // Thrown by the input-script end hook, so that a prompt still waiting after its answers have
    // run out fails EXPECT_NO_THROW.
    struct StillOpen {};

    void SetUp() override {
        Spell_World::SetUp();
        // The virtual clock means that timed scrolling advances only through Advance.
        time_ = std::make_shared<plat::VirtualClock>();
        time_->Set(10000);
        plat::Use_Clock(time_);
        TSpell_Selector::Create();
        // A raw pointer into Open_Spell_Selector; it is stale once the window closes or is
        // recreated, so At and the table loops re-read it.
        book_ = Open_Spell_Selector.get();
        Pointer->Focus = FOCUS_SPELL_BOOK;
    }
    void TearDown() override {
        // The window is dropped before the clock is unset.
        Open_Spell_Selector.reset();
        plat::Use_Clock(nullptr);
        Spell_World::TearDown();
    }
    void Know(std::initializer_list<int> spells) {
        for (int n : spells) player_->Spell[static_cast<std::size_t>(n)] = 1;
    }
    // Marks spells 1..count as known, so with no scrolling, list row 0 shows spell 1.
    void Know_First(int count) {
        for (int n = 1; n <= count; ++n) player_->Spell[static_cast<std::size_t>(n)] = 1;
    }
    // The pointer at (dx, dy) from the window's corner, the left button in
    // the state given, one Do_Functions.
    void At(int dx, int dy, int m1 = 0, int m2 = 0) {
        if (!Open_Spell_Selector) return;  // closed by the click before
        // Re-read because an earlier click may have recreated the window.
        book_ = Open_Spell_Selector.get();
        Pointer->X = book_->x + dx;
        Pointer->Y = book_->y + dy;
        Pointer->M1 = m1;
        Pointer->M2 = m2;
        Pointer->Focus = FOCUS_SPELL_BOOK;
        Open_Spell_Selector->Do_Functions();
    }
    // A press and then a release, each running Do_Functions once.
    void Click(int dx, int dy) {
        At(dx, dy, 1);
        At(dx, dy, 0);
    }
    // Chooses the spell of list row `row` (0..8) and level `level`.
    void Choose(int row, int level) {
        // Rows sit 15 px apart from y 52 and level buttons 46 px apart from x 20 on y 230; row 2
        // with level 3 clicks (100, 82), then (112, 230).
        Click(100, 52 + 15 * row);
        Click(46 * (level - 1) + 20, 230);
    }
    // Exactly these keys held: every digit pressed and let go first, so
    // that none is left down from before.
    void Hold_Keys(std::vector<plat::Key> keys) {
        std::vector<plat::Key> digits;
        for (int k = 0; k <= 9; ++k) digits.push_back(static_cast<plat::Key>(static_cast<int>(plat::Key::D0) + k));
        // Three input frames: every digit down, then nothing held, then only the wanted keys.
        plat::Set_Input_Script({{.keys = digits}, {}, {.keys = std::move(keys)}});
        // One poll consumes each scripted frame, so after three the given keys are the ones held.
        for (int poll = 0; poll < 3; ++poll) plat::Poll_Input();
    }
    // The bottom bar at y 285: its left half readies a spell and its right half clears a slot.
    static constexpr int Ok_X = 60;
    static constexpr int Clear_X = 200;
    static constexpr int Bottom_Y = 285;

    std::shared_ptr<plat::VirtualClock> time_;
    TSpell_Selector* book_ = nullptr;
};

// A 279 by 299 window centred on (400, 300) opens at (261, 151), with the outline's edge X1 at its
// centre; after ten frames, at 13 px a frame, X1 has moved 130 px toward the left edge.
TEST_F(Spell_Book, OpensCentredWithItsHelpLinesAndTheOutlineGrowingFromTheCentre) {
    EXPECT_EQ(book_->WIDE, 279);
    EXPECT_EQ(book_->HIGH, 299);
    EXPECT_EQ(book_->x, 400 - 139);
    EXPECT_EQ(book_->y, 300 - 149);
    EXPECT_EQ(book_->X1, book_->x + 139);
    EXPECT_EQ(book_->XStep, 13);
    EXPECT_EQ(book_->YStep, 14);
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].substr(0, 2), "4:");
    EXPECT_TRUE(Sound_Played("SFX_Magic"));
    for (int frame = 0; frame < 10; ++frame) book_->Draw_Window();
    EXPECT_EQ(book_->PopUpLoop, 10);
    EXPECT_EQ(book_->X1, book_->x + 139 - 130);
}

// Holding the down arrow moves the list one row per 50 ms but never past 3 (12 known spells minus
// 9 rows), so five steps leave it at 3; the up arrow brings it to 2 and a wheel notch back to 3.
TEST_F(Spell_Book, TwelveSpellsScrollFromZeroToThreeEveryFiftyMilliseconds) {
    Know_First(12);
    At(265, 180, 1);  // the down arrow held
    EXPECT_EQ(book_->Total_Known_Spells, 12);
    EXPECT_EQ(book_->Spell_List_Handle, 1);
    At(265, 180, 2);
    EXPECT_EQ(book_->Spell_List_Handle, 1);  // not 50 ms yet
    for (int k = 0; k < 5; ++k) {
        time_->Advance(50);
        At(265, 180, 2);
    }
    EXPECT_EQ(book_->Spell_List_Handle, 3);
    time_->Advance(50);
    At(265, 60, 2);  // the up arrow
    EXPECT_EQ(book_->Spell_List_Handle, 2);
    // The wheel: one notch toward the user scrolls down.
    Pointer->Wheel = -1;
    At(100, 100);
    Pointer->Wheel = 0;
    EXPECT_EQ(book_->Spell_List_Handle, 3);
    // Row 0 now shows known spell 4.
    At(100, 55);
    EXPECT_EQ(book_->Highlighted_Spell, 4);
}

// Each case opens a fresh window; Entraver at level 3 needs Divination 5, so a skill of 4 is
// refused and 5 readies it into slot 0.
TEST_F(Spell_Book, ReadyingNeedsASpellAndALevelAndTheSkill) {
    Know({5, 24});
    struct Case {
        const char* what;
        int row, level;  // -1: not chosen
        int skill;
        std::string line;
    };
    const Case cases[] = {
        {"only a spell", 0, -1, 20,
         "1:Sélectionnez à la fois un sort et un niveau de lancement avant de pouvoir le préparer.    "},
        {"only a level", -1, 2, 20,
         "1:Sélectionnez à la fois un sort et un niveau de lancement avant de pouvoir le préparer.    "},
        {"too little skill", 0, 3, 4, "1:Une Divination de [5] requis pour lancer Entraver Niveau 3."},
        {"readied in slot 0", 0, 3, 5, "5:Entraver Niveau 3 est préparé dans l'emplacement [1]. Clic-droit, lancer. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSpell_Selector::Create();
        book_ = Open_Spell_Selector.get();
        player_->NET_SKILL[2] = c.skill;
        if (c.row >= 0) Click(100, 52 + 15 * c.row);
        if (c.level > 0) Click(46 * (c.level - 1) + 20, 230);
        Click(Ok_X, Bottom_Y);
        EXPECT_EQ(Last_Line(), c.line);
        // Only a successful readying, whose line starts with "5:", closes the window.
        EXPECT_EQ(Open_Spell_Selector == nullptr, c.line.rfind("5:", 0) == 0);
    }
    EXPECT_EQ(player_->Readied_Spell[0], "Entraver");
    EXPECT_EQ(player_->Readied_Spell_Level[0], 3);
}

// A held digit picks the slot: 1 to 9 give slots 0 to 8 and 0 gives slot 9; with two digits held,
// the later one in the list wins.
TEST_F(Spell_Book, AHeldDigitChoosesTheSlotTheLastWinning) {
    Know({24});
    struct Case {
        std::vector<plat::Key> keys;
        int slot;
    };
    const Case cases[] = {
        {{plat::Key::D4}, 3},
        {{plat::Key::D1}, 0},
        {{plat::Key::D0}, 9},
        {{plat::Key::D2, plat::Key::D9}, 8},
        {{plat::Key::D9, plat::Key::D0}, 9},
    };
    for (const Case& c : cases) {
        TSpell_Selector::Create();
        book_ = Open_Spell_Selector.get();
        Choose(0, 2);
        Hold_Keys(c.keys);
        Click(Ok_X, Bottom_Y);
        // The script is cleared so that no held digit carries into the next case.
        plat::Clear_Input_Script();
        EXPECT_EQ(player_->Readied_Spell[static_cast<std::size_t>(c.slot)], "Flammes") << c.slot;
        EXPECT_EQ(Last_Line(), "5:Flammes Niveau 2 est préparé dans l'emplacement [" + std::to_string(c.slot + 1) +
                                   "]. Clic-droit, lancer. ");
    }
}

TEST_F(Spell_Book, TheRightHalfClearsTheCurrentSlotWhenNothingIsChosen) {
    Know({24});
    player_->Readied_Spell[2] = "Flammes";
    player_->Readied_Spell_Level[2] = 4;
    // Slot 2 is the current quick slot that the right half clears.
    Sys->SelectQuickSpell = 2;
    // The left half with nothing chosen neither readies nor clears.
    Click(Ok_X, Bottom_Y);  // the left half never clears
    EXPECT_EQ(player_->Readied_Spell[2], "Flammes");
    Click(Clear_X, Bottom_Y);
    EXPECT_EQ(player_->Readied_Spell[2], "");
    EXPECT_EQ(player_->Readied_Spell_Level[2], 0);
    EXPECT_EQ(Last_Line(), "4:Flammes n'a pas été préparé.");
    Click(Clear_X, Bottom_Y);  // an empty slot
    EXPECT_EQ(Last_Line(), "1:Sélectionnez à la fois un sort et un niveau de lancement avant de pouvoir le préparer.    ");
}

// With portal slot 2 empty, Voyage at level 2 casts "Portail OK" at once and closes the window;
// once the slot is set, the window asks, and "s" keeps that spell, "v" gives "Appel portail" and
// Escape casts nothing.
TEST_F(Spell_Book, VoyageSetsAnEmptyAnchorAndAsksAboutASetOne) {
    Know({37});
    Choose(0, 2);
    Click(Ok_X, Bottom_Y);
    EXPECT_EQ(Open_Spell_Selector, nullptr);
    ASSERT_TRUE(Active_Spell);
    EXPECT_EQ(Active_Spell->Name, "Portail OK");
    EXPECT_EQ(Active_Spell->Level, 2);
    EXPECT_EQ(player_->Action, ACTION_CAST);

    struct Case {
        plat::InputFrame answer;
        const char* spell;  // "" none
    };
    const Case cases[] = {{{.text = u8"s"}, "Portail OK"}, {{.text = u8"v"}, "Appel portail"},
                          {{.keys = {plat::Key::Escape}}, ""}};
    // Any read past the three scripted frames throws, so each answer must end the prompt by
    // itself.
    plat::Set_Input_Script_End_Hook([] { throw StillOpen{}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        Active_Spell.reset();
        player_->Action = ACTION_IDLE;
        player_->Portal_MapFile[2] = "36";
        player_->Portal_MapName[2] = "Crypte";
        TSpell_Selector::Create();
        book_ = Open_Spell_Selector.get();
        Choose(0, 2);
        plat::Set_Input_Script({{}, c.answer, {}});
        EXPECT_NO_THROW(Click(Ok_X, Bottom_Y));
        plat::Clear_Input_Script();
        EXPECT_EQ(Active_Spell ? Active_Spell->Name : "", c.spell);
    }
}

// While the player walks, choosing Voyage and pressing ready casts nothing and leaves the action
// as it was; a silent notice sound is set for the duration.
TEST_F(Spell_Book, VoyageCastsOnlyWhenARightClickCould) {
    Know({37});
    player_->Action = ACTION_WALK;
    Notice_Sound = std::make_shared<plat::Sound>(std::vector<std::int16_t>(10, 0), 1, 1000, false);
    Choose(0, 1);
    Click(Ok_X, Bottom_Y);
    EXPECT_EQ(Active_Spell, nullptr);
    EXPECT_EQ(player_->Action, ACTION_WALK);
    Notice_Sound.reset();
}

TEST_F(Spell_Book, ARightClickReadsTheDescriptionWithoutChoosing) {
    Know({3});
    // The right button over row 0 logs the spell's title and description but leaves Selected_Spell
    // at 0.
    At(100, 55, 0, 1);
    EXPECT_EQ(book_->Selected_Spell, 0);
    ASSERT_GE(Log().size(), 2u);
    EXPECT_EQ(Log()[Log().size() - 2], "5:.: Detox :.");
    EXPECT_EQ(Log().back(), "3:" + Spell_Table[3]->description);
}

TEST_F(Spell_Book, DraggedByItsHandleAndClosedByItsBox) {
    // A press at (10, 10) grabs the handle, and moving the held pointer to (100, 80) puts the
    // corner at (88, 68).
    At(10, 10, 1);
    ASSERT_EQ(book_->Bite, 1);
    Pointer->X = 100;
    Pointer->Y = 80;
    Pointer->M1 = 2;
    book_->Do_Functions();
    EXPECT_EQ(book_->x, 88);
    EXPECT_EQ(book_->y, 68);
    Pointer->M1 = 0;
    book_->Do_Functions();
    EXPECT_EQ(book_->Bite, 0);
    // The close box sits at (265, 10).
    Click(265, 10);
    EXPECT_EQ(Open_Spell_Selector, nullptr);
}

TEST_F(Spell_Book, DrawsOnlyTheRowsOfKnownSpellsAndTheirThumb) {
    struct Case {
        int known;
        // For 12 known spells the thumb is 104 / 4 = 26 px; for 5 or 1 spell it fills the whole
        // 104 px track.
        int thumb;  // pixels: 104 / max(known - 8, 1)
        int rows;   // rows with a spell's texts
    };
    const Case cases[] = {{12, 26, 9}, {5, 104, 5}, {1, 104, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.known);
        Open_Spell_Selector.reset();
        player_->Spell.fill(0);
        Know_First(c.known);
        TSpell_Selector::Create();
        book_ = Open_Spell_Selector.get();
        for (int frame = 0; frame < 10; ++frame) book_->Draw_Window();
        At(100, 55);  // row 0 highlighted
        Click(100, 55);
        // The screen is cleared so that only the window's own drawing is read back.
        plat::Cls();
        book_->Draw_Window();
        const int x = book_->x, y = book_->y;
        // The thumb, white at half opacity over black, from the top of the
        // track; the rest of the track black at half opacity.
        EXPECT_EQ(Rgb_At(x + 265, y + 67 + c.thumb - 1).r, 128);
        if (c.thumb < 104) {
            // Below the thumb the track must be black; this is skipped when the thumb fills the
            // whole track.
            EXPECT_EQ(Rgb_At(x + 265, y + 67 + c.thumb + 1).r, 0);
        }
        // The selected row's bar, past the text.
        EXPECT_EQ(Rgb_At(x + 200, y + 53).r, 150);
        // White ink of the realm tag, the name and the cost on each row
        // that shows a spell; none on the rows below the last known spell.
        const auto list = plat::Grab_Pixmap(x + 15, y + 52, 241, 9 * 15);
        ASSERT_TRUE(list);
        for (int row = 0; row < 9; ++row) {
            int ink = 0;
            for (int py = 15 * row; py < 15 * (row + 1); ++py)
                for (int px = 0; px < 241; ++px) ink += plat::Argb_Green(list->Read_Pixel(px, py)) > 200;
            EXPECT_EQ(ink > 0, row < c.rows) << "row " << row;
        }
    }
}

}  // namespace
