// Input frames as text, and the recorder: what a recording writes, read back,
// gives the frames that were played, and a replay of it drives the input
// layer as the live input did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/input_events.h"
#include "platform/input_file.h"
#include "platform/input_record.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "playthrough/replay.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "sdl_events.h"
#include "temp_folder.h"

namespace {

using plat::InputFrame;
using plat::Key;

bool Same(const InputFrame& a, const InputFrame& b) {
    return a.x == b.x && a.y == b.y && a.left == b.left && a.right == b.right && a.middle == b.middle &&
           a.wheel == b.wheel && a.keys == b.keys && a.repeats == b.repeats && a.text == b.text && a.close == b.close &&
           a.elapsed_ms == b.elapsed_ms;
}

TEST(InputFile, FramesRoundTripThroughTheirLines) {
    const std::vector<InputFrame> frames = {
        {},
        {.x = 0, .y = 599},
        {.x = 412, .y = 286, .left = true, .right = true, .middle = true},
        {.wheel = -3},
        {.keys = {Key::LControl, Key::LShift, Key::D}},
        {.keys = {Key::Space}, .repeats = {Key::Space}},
        {.keys = {Key::F10, Key::D0, Key::Backquote, Key::Escape}},
        {.text = u8"Aymeric le Bref 100% é"},
        {.text = u8"\t\x7f%"},
        {.close = true, .elapsed_ms = 17},
    };
    for (const InputFrame& f : frames) {
        const std::string line = plat::Format_Input_Frame(f);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        const auto back = plat::Parse_Input_Frame(line);
        ASSERT_TRUE(back);
        EXPECT_TRUE(Same(*back, f));
    }
    EXPECT_EQ(plat::Format_Input_Frame({}), "-");
    EXPECT_EQ(plat::Format_Input_Frame({.x = 5, .y = 6, .left = true, .keys = {Key::A}, .elapsed_ms = 16}),
              "+16 @5,6 L k:A");
}

TEST(InputFile, BadTokensAreRefusedByName) {
    for (const char* line : {"k:Nothing", "@12", "@-1,4", "w", "wx", "+", "+-4", "t:%4", "t:%zz", "Left", "l"}) {
        std::string error;
        EXPECT_FALSE(plat::Parse_Input_Frame(line, &error)) << line;
        EXPECT_NE(error.find("bad token"), std::string::npos) << line;
    }
    for (int code = 1; code < 256; ++code) {
        const auto name = plat::Key_Name(static_cast<Key>(code));
        if (name.empty()) continue;
        EXPECT_EQ(plat::Key_From_Name(name), static_cast<Key>(code)) << name;
    }
}

class InputRecording : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<plat::VirtualClock>();
        plat::Use_Clock(clock_);
        plat::Clear_Input_Script();
        plat::Flush_Keys();
        plat::Flush_Mouse();
        ASSERT_TRUE(plat::Start_Input_Recording(file_.Path() + "/rec.play"));
    }
    void TearDown() override {
        plat::Stop_Input_Recording();
        plat::Clear_Input_Script();
        plat::Flush_Keys();
        plat::Flush_Mouse();
        plat::Use_Clock(nullptr);
    }
    // Ends the recording and reads it as a playthrough.
    playthrough::Playthrough Read_Back() {
        plat::Stop_Input_Recording();
        return playthrough::Read_Playthrough(file_.Path() + "/rec.play");
    }

    std::shared_ptr<plat::VirtualClock> clock_;
    TempFolder file_;
};

// Frames played from a script are written as they were played, each with
// the clock's time since the frame before, runs of equal frames as one line.
TEST_F(InputRecording, WritesTheFramesItSawAndTheirTimes) {
    std::vector<InputFrame> played = {
        {.x = 100, .y = 400}, {.x = 100, .y = 400, .left = true}, {.x = 100, .y = 400, .left = true},
        {.x = 100, .y = 400, .left = true}, {.x = 300, .y = 200, .keys = {Key::I}},
        {.x = 300, .y = 200, .wheel = 2, .text = u8"é z"}, {.x = 300, .y = 200, .keys = {Key::Escape}},
    };
    plat::Set_Input_Script(played);
    for (std::size_t i = 0; i < played.size(); ++i) {
        clock_->Advance(i == 4 ? 40 : 16);
        plat::Poll_Input();
    }
    const playthrough::Playthrough p = Read_Back();
    ASSERT_EQ(p.frames.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(i);
        played[i].elapsed_ms = i == 0 ? 0 : i == 4 ? 40 : 16;
        EXPECT_TRUE(Same(p.frames[i], played[i])) << plat::Format_Input_Frame(p.frames[i]);
    }
    std::ifstream in(file_.Path() + "/rec.play");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("*3 +16 @100,400 L\n"), std::string::npos) << text.str();
}

// A key or button pressed and let go within one poll of SDL's queue reads
// as held in that frame and up in the next, live and replayed alike; typed
// text and the start seed are noted.
TEST_F(InputRecording, ATapWithinOnePollIsHeldForThatFrame) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event e{};
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        e = {};
        e.type = type;
        e.key.keysym.scancode = SDL_SCANCODE_SPACE;
        e.key.keysym.sym = SDLK_SPACE;
        SDL_PushEvent(&e);
    }
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        e = {};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 50;
        e.button.y = 60;
        SDL_PushEvent(&e);
    }
    e = {};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "\xC3\xA9 a", sizeof e.text.text);
    SDL_PushEvent(&e);
    plat::Poll_Input();
    const bool live_down = plat::Key_Down(Key::Space) && plat::Mouse_Down(plat::MouseButton::Left);
    plat::Poll_Input();
    const bool live_up = !plat::Key_Down(Key::Space) && !plat::Mouse_Down(plat::MouseButton::Left);
    SDL_Quit();
    plat::Fix_Start_Seed(4321);
    EXPECT_EQ(plat::Start_Seed(), 4321u);
    plat::Fix_Start_Seed(std::nullopt);
    const playthrough::Playthrough p = Read_Back();
    EXPECT_TRUE(live_down);
    EXPECT_TRUE(live_up);
    ASSERT_EQ(p.frames.size(), 2u);
    EXPECT_EQ(p.seed, 4321u);
    EXPECT_EQ(p.frames[0].keys, std::vector<Key>{Key::Space});
    EXPECT_TRUE(p.frames[0].left);
    EXPECT_TRUE(p.frames[0].text == u8"é a");
    EXPECT_TRUE(p.frames[1].keys.empty());
    EXPECT_FALSE(p.frames[1].left);

    plat::Flush_Keys();
    plat::Flush_Mouse();
    plat::Set_Input_Script(p.frames);
    plat::Poll_Input();
    EXPECT_TRUE(plat::Key_Down(Key::Space));
    EXPECT_TRUE(plat::Mouse_Down(plat::MouseButton::Left));
    EXPECT_EQ(plat::Mouse_X(), 50);
    EXPECT_EQ(plat::Get_Char(), 0xE9);  // the text as typed (Space types nothing of its own)
    EXPECT_EQ(plat::Get_Char(), ' ');
    EXPECT_EQ(plat::Get_Char(), 'a');
    plat::Poll_Input();
    EXPECT_FALSE(plat::Key_Down(Key::Space));
    EXPECT_FALSE(plat::Mouse_Down(plat::MouseButton::Left));
}

// A held letter's auto-repeats bring its text again (SDL sends it right
// after each key-down). Recorded as `r:C t:c`, a replay types what the game
// typed live: a repeat's text is a repeat's, dropped with a repeat of a key
// flushed while held, and another key's letter in the same frame types.
TEST_F(InputRecording, ARepeatsTextIsReplayedWithIt) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    const auto key = [](SDL_Scancode scancode, SDL_Keycode sym, bool repeat, const char* text) {
        Push_Key(SDL_KEYDOWN, scancode, sym, repeat);
        Push_Text(text);
    };
    // Each poll's key-downs, then what a text entry reads of them; the keys
    // are flushed after the first (the screen that acted on "c").
    const std::vector<std::function<void()>> polls = {
        [&] { key(SDL_SCANCODE_C, SDLK_c, false, "c"); },
        [&] {
            key(SDL_SCANCODE_C, SDLK_c, true, "c");
            key(SDL_SCANCODE_D, SDLK_d, false, "d");
        },
        [&] {
            key(SDL_SCANCODE_D, SDLK_d, true, "d");
            key(SDL_SCANCODE_C, SDLK_c, true, "c");
        },
    };
    const auto play = [&polls](bool live) {
        std::vector<std::string> read;
        for (std::size_t i = 0; i < polls.size(); ++i) {
            if (live) polls[i]();
            plat::Poll_Input();
            std::string text;
            for (int c = plat::Get_Text_Char(); c != 0; c = plat::Get_Text_Char()) text += static_cast<char>(c);
            read.push_back(text);
            if (i == 0) plat::Flush_Keys();
        }
        return read;
    };
    const std::vector<std::string> live = play(true);
    SDL_Quit();
    EXPECT_EQ(live, (std::vector<std::string>{"c", "d", "d"}));
    const playthrough::Playthrough p = Read_Back();
    ASSERT_EQ(p.frames.size(), 3u);
    EXPECT_EQ(p.frames[1].keys, (std::vector<Key>{Key::C, Key::D}));
    EXPECT_EQ(p.frames[1].repeats, std::vector<Key>{Key::C});
    EXPECT_TRUE(p.frames[1].text == u8"cd");

    plat::Flush_Keys();
    plat::Set_Input_Script(p.frames);
    EXPECT_EQ(play(false), live);
}

// A replayed frame that came later than the game's own pace moves the
// virtual clock on, so that loops timed by the clock run as often as live.
TEST_F(InputRecording, AReplayFollowsTheRecordedClock) {
    plat::Stop_Input_Recording();
    plat::Set_Input_Script({{.elapsed_ms = 0}, {.elapsed_ms = 30}, {.elapsed_ms = 5}, {}});
    clock_->Set(1000);
    plat::Poll_Input();
    EXPECT_EQ(plat::Millisecs(), 1000);
    clock_->Advance(16);
    plat::Poll_Input();
    EXPECT_EQ(plat::Millisecs(), 1030);  // recorded later than the game's pace
    clock_->Advance(16);
    plat::Poll_Input();
    EXPECT_EQ(plat::Millisecs(), 1046);  // never back
    plat::Poll_Input();
    EXPECT_EQ(plat::Millisecs(), 1046);
}

TEST(PlaythroughFile, ReadsRepeatsSeedsAndCheckpointsAndNamesBadLines) {
    TempFolder folder;
    const std::string path = folder.Path() + "/p.play";
    {
        std::ofstream out(path, std::ios::binary);
        // The file is UTF-8 (this source's literals are not).
        out << "# a comment\nseed 77\n@10,10\n*3 @10,10 L\ncheck map 35\n-\ncheck item   Cl\xC3\xA9 rouge   \n"
               "check log Entr\xC3\xA9""e \xC3\xA0\r\ncheck player level 2\n";
    }
    const playthrough::Playthrough p = playthrough::Read_Playthrough(path);
    EXPECT_EQ(p.seed, 77u);
    ASSERT_EQ(p.frames.size(), 5u);
    EXPECT_TRUE(p.frames[3].left);
    EXPECT_FALSE(p.frames[4].left);
    ASSERT_EQ(p.checks.size(), 4u);
    EXPECT_EQ(p.checks[0].frame, 4);
    EXPECT_EQ(p.checks[0].kind, "map");
    EXPECT_EQ(p.checks[0].arg, "35");
    EXPECT_EQ(p.checks[1].frame, 5);
    EXPECT_EQ(p.checks[1].arg, "  Cl\xE9 rouge   ");  // CP1252, blanks kept
    EXPECT_EQ(p.checks[2].arg, "Entr\xE9""e \xE0");
    EXPECT_EQ(p.checks[2].line, 8);
    EXPECT_EQ(p.checks[3].kind, "player");
    EXPECT_EQ(p.checks[3].arg, "level 2");

    const std::pair<const char*, const char*> kBad[] = {
        {"*0 @1,1\n", "p.play:1: bad repeat count"},
        {"\n\nk:Nope\n", "p.play:3: bad token \"k:Nope\""},
        {"check weather fine\n", "p.play:1: unknown checkpoint \"weather\""},
        {"seed x\n", "p.play:1: bad seed"},
    };
    for (const auto& [text, error] : kBad) {
        std::ofstream(path, std::ios::binary) << text;
        try {
            playthrough::Read_Playthrough(path);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
        }
    }
}

// An included file plays in place: its frames and checkpoints come where the
// include stands, its checkpoints name their own file and line; a path is
// relative to the including file; a missing file or one that includes itself
// again is refused at the include's line.
TEST(PlaythroughFile, IncludedFilesPlayInPlace) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() + "/road");
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    };
    write("road/common.part", "seed 9\n*2 @1,1\ncheck map 35\ninclude leg.part\n");
    write("road/leg.part", "# a leg\n@2,2 L\ncheck tile 17030\n");
    write("end.play", "@0,0\ninclude road/common.part\n*3 @5,5\ncheck quest 1 1\ninclude road/leg.part\n");
    const playthrough::Playthrough p = playthrough::Read_Playthrough(folder / "end.play");
    EXPECT_EQ(p.seed, 9u);
    ASSERT_EQ(p.frames.size(), 8u);
    EXPECT_EQ(p.frames[0].x, 0);
    EXPECT_EQ(p.frames[1].x, 1);
    EXPECT_TRUE(p.frames[3].left);
    EXPECT_EQ(p.frames[4].x, 5);
    EXPECT_TRUE(p.frames[7].left);
    struct Expected {
        int frame;
        const char* kind;
        const char* file;
        int line;
    };
    const Expected kChecks[] = {
        {3, "map", "road/common.part", 3},
        {4, "tile", "road/leg.part", 3},
        {7, "quest", "end.play", 4},
        {8, "tile", "road/leg.part", 3},
    };
    ASSERT_EQ(p.checks.size(), std::size(kChecks));
    for (std::size_t i = 0; i < std::size(kChecks); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.checks[i].frame, kChecks[i].frame);
        EXPECT_EQ(p.checks[i].kind, kChecks[i].kind);
        EXPECT_EQ(std::filesystem::path(p.checks[i].file), std::filesystem::path(folder / kChecks[i].file).lexically_normal());
        EXPECT_EQ(p.checks[i].line, kChecks[i].line);
    }

    const std::pair<const char*, const char*> kBad[] = {
        {"@1,1\ninclude nowhere.part\n", "p.play:2: cannot read \"nowhere.part\""},
        {"include p.play\n", "p.play:1: \"p.play\" includes itself"},
        {"include road/loop.part\n", "loop.part:1: \"../p.play\" includes itself"},
    };
    write("road/loop.part", "include ../p.play\n");
    for (const auto& [text, error] : kBad) {
        write("p.play", text);
        try {
            playthrough::Read_Playthrough(folder / "p.play");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
