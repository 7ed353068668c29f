// Polled input: typed characters, held keys and flushing, mouse buttons,
// wheel and the close request, fed by scripted frames and by SDL's queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/input_events.h"
#include "platform/input_script.h"
#include "sdl_events.h"

namespace {

using plat::InputFrame;
using plat::Key;
using plat::MouseButton;

// Runs frames one poll each.
void Feed(std::vector<InputFrame> frames) {
    std::size_t n = frames.size();
    plat::Set_Input_Script(std::move(frames));
    for (std::size_t i = 0; i < n; ++i) plat::Poll_Input();
}

// What a reader gives until nothing waits: Get_Char (a screen's commands)
// by default, Get_Text_Char (a text entry) when asked.
std::vector<int> Drain_Chars(int (*read)() = plat::Get_Char) {
    std::vector<int> out;
    for (int c = read(); c != 0; c = read()) out.push_back(c);
    return out;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Flush_Keys();
        plat::Flush_Mouse();
        plat::Clear_Close_Request();
    }
    void TearDown() override {
        plat::Clear_Input_Script();
        plat::Set_Input_Script_End_Hook(nullptr);
    }
};

TEST_F(InputTest, TypedCharactersArriveAsCp1252InOrder) {
    struct Case {
        const char* what;
        std::vector<InputFrame> frames;
        std::vector<int> chars;
    };
    const std::vector<Case> cases = {
        {"plain text", {{.text = u8"Ab 1"}}, {'A', 'b', ' ', '1'}},
        {"accented and euro", {{.text = u8"é€ÿ"}}, {0xE9, 0x80, 0xFF}},
        {"outside CP1252", {{.text = u8"a\u4E2Db"}}, {'a', '?', 'b'}},
        {"control characters in text are not typed", {{.text = u8"\t\x7F" "x"}}, {'x'}},
        {"keys that type", {{.keys = {Key::Enter}}, {.keys = {Key::Escape}},
                            {.keys = {Key::Backspace}}, {.keys = {Key::Tab}}}, {13, 27, 8, 9}},
        {"a held key types once, its repeats are no press",
         {{.keys = {Key::Backspace}}, {.keys = {Key::Backspace}},
          {.keys = {Key::Backspace}, .repeats = {Key::Backspace}}}, {8}},
        {"other keys type nothing", {{.keys = {Key::Space, Key::F1, Key::LShift}}}, {}},
        {"across frames", {{.text = u8"é"}, {}, {.keys = {Key::Enter}, .text = u8"z"}}, {0xE9, 13, 'z'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Feed(c.frames);
        EXPECT_EQ(Drain_Chars(), c.chars);
        Feed({{}});  // release everything before the next case
    }
}

TEST_F(InputTest, KeyHeldFromDownToUpAndHitCountsPresses) {
    Feed({{.keys = {Key::Space}}});
    EXPECT_TRUE(plat::Key_Down(Key::Space));
    EXPECT_FALSE(plat::Key_Down(Key::LShift));
    EXPECT_EQ(plat::Key_Hit(Key::Space), 1);
    EXPECT_EQ(plat::Key_Hit(Key::Space), 0) << "a hit is counted once";

    Feed({{.keys = {Key::Space}, .repeats = {Key::Space}}});
    EXPECT_TRUE(plat::Key_Down(Key::Space));
    EXPECT_EQ(plat::Key_Hit(Key::Space), 0) << "auto-repeat is not a press";

    Feed({{}, {.keys = {Key::Space}}, {}, {.keys = {Key::Space}}});
    EXPECT_EQ(plat::Key_Hit(Key::Space), 2);
    Feed({{}});
    EXPECT_FALSE(plat::Key_Down(Key::Space));
}

TEST_F(InputTest, FlushKeysClearsHeldKeysUntilTheyArePressedAgain) {
    Feed({{.keys = {Key::Space, Key::F2}, .text = u8"ab"}});
    plat::Flush_Keys();
    EXPECT_EQ(plat::Get_Char(), 0);
    EXPECT_FALSE(plat::Key_Down(Key::Space));
    EXPECT_EQ(plat::Key_Hit(Key::F2), 0);

    Feed({{.keys = {Key::Space, Key::F2}}});
    EXPECT_FALSE(plat::Key_Down(Key::Space)) << "still held, but flushed: acts once per press";
    EXPECT_FALSE(plat::Key_Down(Key::F2));

    Feed({{.keys = {Key::Space, Key::F2}, .repeats = {Key::Space, Key::F2}}});
    EXPECT_FALSE(plat::Key_Down(Key::Space)) << "an auto-repeat is no press";
    EXPECT_FALSE(plat::Key_Down(Key::F2));

    Feed({{.keys = {Key::Space}}, {.keys = {Key::Space, Key::F2}}});
    EXPECT_TRUE(plat::Key_Down(Key::F2)) << "pressed again";
    EXPECT_FALSE(plat::Key_Down(Key::Space));
}

// A key held on a screen that acts on it and flushes: the system's
// auto-repeat goes on, but types nothing into the next screen, not even into
// a text entry, until the key is let go and pressed again. A letter's
// repeat brings its text again: the text goes with it.
TEST_F(InputTest, RepeatsOfAFlushedKeyTypeNothing) {
    const struct {
        Key key;
        const char8_t* text;
        std::vector<int> pressed, repeated;  // as a text entry reads them
    } cases[] = {
        {Key::Escape, u8"", {27}, {}},  // held, Escape ends once
        {Key::Backspace, u8"", {8}, {8}},
        {Key::C, u8"c", {'c'}, {'c'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        const InputFrame held{.keys = {c.key}, .repeats = {c.key}, .text = c.text};
        Feed({{.keys = {c.key}, .text = c.text}});
        EXPECT_EQ(Drain_Chars(plat::Get_Text_Char), c.pressed);
        Feed({held});
        EXPECT_EQ(Drain_Chars(plat::Get_Text_Char), c.repeated) << "not flushed";
        plat::Flush_Keys();
        Feed({held, held, held});
        EXPECT_EQ(Drain_Chars(plat::Get_Text_Char), std::vector<int>{});
        Feed({{}, {.keys = {c.key}, .text = c.text}, held});
        std::vector<int> again = c.pressed;
        again.insert(again.end(), c.repeated.begin(), c.repeated.end());
        EXPECT_EQ(Drain_Chars(plat::Get_Text_Char), again) << "pressed again, it types and repeats";
        Feed({{}});
    }
}

// A key held down acts once: a screen that reads commands (Get_Char) sees
// its press alone; a text entry (Get_Text_Char) sees a held letter or
// Backspace go on typing, while Enter, Escape and Tab end or leave once.
// Each character goes with the key-down it came with: another key's
// letter in the frame of a repeat is a press of its own.
TEST_F(InputTest, AutoRepeatsTypeOnlyIntoText) {
    const auto held = [](Key key, const char8_t* text) {
        return std::vector<InputFrame>{{.keys = {key}, .text = text},
                                       {.keys = {key}, .repeats = {key}, .text = text},
                                       {.keys = {key}, .repeats = {key}, .text = text}};
    };
    struct Case {
        const char* what;
        std::vector<InputFrame> before_flush, frames;
        std::vector<int> commands, text;
    };
    const std::vector<Case> cases = {
        {"a held letter", {}, held(Key::C, u8"c"), {'c'}, {'c', 'c', 'c'}},
        {"a held capital",
         {},
         {{.keys = {Key::LShift, Key::C}, .text = u8"C"},
          {.keys = {Key::LShift, Key::C}, .repeats = {Key::C}, .text = u8"C"}},
         {'C'},
         {'C', 'C'}},
        {"a held digit typing its layout's own character (the French 1 key)",
         {}, held(Key::D1, u8"&"), {'&'}, {'&', '&', '&'}},
        {"a held Backspace", {}, held(Key::Backspace, u8""), {8}, {8, 8, 8}},
        {"a held Enter", {}, held(Key::Enter, u8""), {13}, {13}},
        {"a held Escape", {}, held(Key::Escape, u8""), {27}, {27}},
        {"a held Tab", {}, held(Key::Tab, u8""), {9}, {9}},
        {"a repeat and another key's press in one frame",
         {},
         {{.keys = {Key::C}, .text = u8"c"}, {.keys = {Key::C, Key::D}, .repeats = {Key::C}, .text = u8"cd"}},
         {'c', 'd'},
         {'c', 'c', 'd'}},
        {"another key's letter in the frame of a dropped repeat",
         {{.keys = {Key::C}, .text = u8"c"}},
         {{.keys = {Key::C, Key::D}, .repeats = {Key::C}, .text = u8"cd"}},
         {'d'},
         {'d'}},
        {"the same, typed the other way round",
         {{.keys = {Key::C}, .text = u8"c"}},
         {{.keys = {Key::C, Key::D}, .repeats = {Key::C}, .text = u8"dc"}},
         {'d'},
         {'d'}},
        {"text that no key-down of the frame types, beside a dropped repeat",
         {{.keys = {Key::F3}}},
         {{.keys = {Key::F3}, .repeats = {Key::F3}, .text = u8"a"}},
         {'a'},
         {'a'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool text_entry : {false, true}) {
            Feed(c.before_flush);
            plat::Flush_Keys();
            Feed(c.frames);
            EXPECT_EQ(Drain_Chars(text_entry ? plat::Get_Text_Char : plat::Get_Char),
                      text_entry ? c.text : c.commands)
                << (text_entry ? "a text entry" : "a screen's commands");
            Feed({{}});
        }
    }
}

TEST_F(InputTest, FlushKeysCanKeepOneHeldKey) {
    Feed({{.keys = {Key::Space, Key::F2}, .text = u8"ab"}});
    plat::Flush_Keys(Key::Space);
    EXPECT_EQ(plat::Get_Char(), 0);
    EXPECT_EQ(plat::Key_Hit(Key::Space), 0);
    EXPECT_TRUE(plat::Key_Down(Key::Space)) << "kept";
    EXPECT_FALSE(plat::Key_Down(Key::F2));
    Feed({{.keys = {Key::Space, Key::F2}}, {.keys = {Key::Space, Key::F2}}});
    EXPECT_TRUE(plat::Key_Down(Key::Space)) << "held without any repeat";
    Feed({{.keys = {Key::F2}}});
    EXPECT_FALSE(plat::Key_Down(Key::Space)) << "released";

    // A tap kept through a flush in its own frame still ends at the next poll.
    Feed({{}});
    plat::Flush_Keys();
    plat::Set_Input_Script({});
    plat::input_events::Key_Pressed(Key::Space, false);
    plat::input_events::Key_Released(Key::Space);
    plat::Flush_Keys(Key::Space);
    EXPECT_TRUE(plat::Key_Down(Key::Space));
    plat::Poll_Input();
    EXPECT_FALSE(plat::Key_Down(Key::Space));
}

// The keys the game reads only as held (left Shift, left Control, Tab) go
// on reading as held through every flush while the player holds them; their
// repeats type nothing until they are pressed again. The others let go.
TEST_F(InputTest, StateKeysStayHeldThroughFlushesUntilLetGo) {
    const struct {
        Key key;
        bool state;
        std::vector<int> typed_again;  // pressed again, then repeated: the press
    } cases[] = {
        {Key::LShift, true, {}},
        {Key::LControl, true, {}},
        {Key::Tab, true, {9}},
        {Key::Escape, false, {27}},
        {Key::F1, false, {}},
        {Key::Space, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        const InputFrame held{.keys = {c.key}, .repeats = {c.key}};
        Feed({{.keys = {c.key}}});
        plat::Flush_Keys();
        EXPECT_EQ(plat::Key_Down(c.key), c.state) << "through Flush_Keys";
        EXPECT_EQ(plat::Key_Hit(c.key), 0) << "its press is forgotten";
        Feed({held, held});
        EXPECT_EQ(Drain_Chars(), std::vector<int>{}) << "its repeats type nothing";
        plat::Set_Input_Script({held});
        plat::Drain_Input();
        EXPECT_EQ(plat::Key_Down(c.key), c.state) << "through Drain_Input";
        Feed({{}});
        EXPECT_FALSE(plat::Key_Down(c.key)) << "let go";
        Feed({{.keys = {c.key}}, held});
        EXPECT_TRUE(plat::Key_Down(c.key));
        EXPECT_EQ(Drain_Chars(), c.typed_again);
        Feed({{}});
    }
}

// A script taken away lets go of what its last frame held: no event would.
// As with any release, a press of the last poll reads as down until the next.
TEST_F(InputTest, ClearingAScriptLetsGoOfWhatItHeld) {
    Feed({{.x = 5, .y = 6, .left = true, .keys = {Key::LShift, Key::Tab}}});
    plat::Clear_Input_Script();
    plat::Poll_Input();
    EXPECT_FALSE(plat::Key_Down(Key::LShift));
    EXPECT_FALSE(plat::Key_Down(Key::Tab));
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Left));
    EXPECT_EQ(plat::Mouse_X(), 5);
}

TEST_F(InputTest, MouseButtonsHitsAndFlush) {
    Feed({{.x = 10, .y = 20, .left = true}});
    EXPECT_EQ(plat::Mouse_X(), 10);
    EXPECT_EQ(plat::Mouse_Y(), 20);
    EXPECT_TRUE(plat::Mouse_Down(MouseButton::Left));
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Right));

    Feed({{.left = true, .right = true}, {.left = true, .middle = true}});
    EXPECT_EQ(plat::Mouse_X(), 10) << "-1 keeps the position";
    EXPECT_TRUE(plat::Mouse_Down(MouseButton::Left));
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Right)) << "released in the second frame";
    EXPECT_TRUE(plat::Mouse_Down(MouseButton::Middle));
    EXPECT_EQ(plat::Mouse_Hit(MouseButton::Left), 1) << "held across frames is one press";
    EXPECT_EQ(plat::Mouse_Hit(MouseButton::Right), 1);
    EXPECT_EQ(plat::Mouse_Hit(MouseButton::Right), 0);

    Feed({{.left = true, .right = true}});
    plat::Flush_Mouse();
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Left));
    EXPECT_EQ(plat::Mouse_Hit(MouseButton::Right), 0);
    Feed({{.left = true, .right = true}});
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Left)) << "a flushed button stays up while held";
    Feed({{}, {.left = true}});
    EXPECT_TRUE(plat::Mouse_Down(MouseButton::Left));
    EXPECT_EQ(plat::Mouse_Hit(MouseButton::Left), 1);
}

TEST_F(InputTest, WheelPositionSumsTheSteps) {
    int start = plat::Mouse_Z();
    Feed({{.wheel = 1}, {.wheel = 2}, {}, {.wheel = -4}});
    EXPECT_EQ(plat::Mouse_Z(), start - 1);
}

TEST_F(InputTest, CloseRequestStaysUntilCleared) {
    EXPECT_FALSE(plat::Close_Requested());
    Feed({{.close = true}, {}});
    EXPECT_TRUE(plat::Close_Requested());
    plat::Clear_Close_Request();
    EXPECT_FALSE(plat::Close_Requested());
}

TEST_F(InputTest, UsedUpScriptReleasesEverythingAndCallsTheHook) {
    int ended = 0;
    plat::Set_Input_Script_End_Hook([&] { ++ended; });
    plat::Set_Input_Script({{.x = 5, .y = 6, .left = true, .keys = {Key::LControl}}});
    plat::Poll_Input();
    EXPECT_EQ(plat::Input_Script_Left(), 0u);
    EXPECT_EQ(ended, 0);
    plat::Poll_Input();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(plat::Key_Down(Key::LControl));
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Left));
    EXPECT_EQ(plat::Mouse_X(), 5);
}

TEST_F(InputTest, PollWithoutWindowOrScriptReadsNothing) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_EVENTS), 0u);
    plat::Poll_Input();
    EXPECT_EQ(plat::Get_Char(), 0);
    EXPECT_FALSE(plat::Close_Requested());
}

// SDL's own queue, as a window would fill it.
class SdlInputTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void TearDown() override {
        SDL_Quit();
        InputTest::TearDown();
    }
};

TEST_F(SdlInputTest, EventsBecomeKeysCharactersButtonsAndClose) {
    Push_Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    Push_Key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER);
    Push_Text("\xC3\xA9t\xC3\xA9");  // "été" in UTF-8
    Push_Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 300);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&wheel);
    int z = plat::Mouse_Z();
    plat::Poll_Input();

    EXPECT_TRUE(plat::Key_Down(Key::LShift));
    EXPECT_EQ(Drain_Chars(), (std::vector<int>{13, 0xE9, 't', 0xE9}));
    EXPECT_TRUE(plat::Mouse_Down(MouseButton::Right));
    EXPECT_EQ(plat::Mouse_X(), 400);
    EXPECT_EQ(plat::Mouse_Y(), 300);
    EXPECT_EQ(plat::Mouse_Z(), z - 1) << "a flipped wheel counts the other way";
    EXPECT_FALSE(plat::Close_Requested());

    Push_Key(SDL_KEYUP, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    Push_Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 401, 302);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    plat::Poll_Input();
    EXPECT_FALSE(plat::Key_Down(Key::LShift));
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Right));
    EXPECT_EQ(plat::Mouse_X(), 401);
    EXPECT_TRUE(plat::Close_Requested());

    plat::Clear_Close_Request();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    plat::Poll_Input();
    EXPECT_TRUE(plat::Close_Requested());
}

// SDL sends a key's text right after its key-down: the text goes with that
// key-down, a press's, a repeat's, or one dropped because its key was
// flushed while held. Text after no key-down (an input method's) is a press.
TEST_F(SdlInputTest, TextGoesWithTheKeyDownBeforeIt) {
    Push_Key(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c);
    Push_Text("c");
    Push_Key(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d);
    Push_Text("d");
    plat::Poll_Input();
    EXPECT_EQ(Drain_Chars(), (std::vector<int>{'c', 'd'}));
    plat::Flush_Keys();  // the screen that acted on them
    Push_Key(SDL_KEYDOWN, SDL_SCANCODE_C, SDLK_c, true);
    Push_Text("c");
    Push_Key(SDL_KEYUP, SDL_SCANCODE_D, SDLK_d);
    Push_Key(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d);
    Push_Text("d");
    plat::Poll_Input();
    EXPECT_EQ(Drain_Chars(plat::Get_Text_Char), std::vector<int>{'d'}) << "the dropped repeat's text goes with it";

    const auto repeats = [] {
        Push_Key(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d, true);
        Push_Text("d");
        Push_Key(SDL_KEYDOWN, SDL_SCANCODE_COMMA, SDLK_COMMA, true);  // a key without a name of ours
        Push_Text(",");
        Push_Text("\xC3\xA9");  // "é" from an input method
        plat::Poll_Input();
    };
    repeats();
    EXPECT_EQ(Drain_Chars(), std::vector<int>{0xE9}) << "a screen's commands";
    repeats();
    EXPECT_EQ(Drain_Chars(plat::Get_Text_Char), (std::vector<int>{'d', ',', 0xE9})) << "a text entry";
}

TEST_F(SdlInputTest, AClickWithinOneFrameReadsDownForThatFrame) {
    // Press and release arrive between two polls (a quick click).
    Push_Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    Push_Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10);
    plat::Poll_Input();
    EXPECT_TRUE(plat::Mouse_Down(MouseButton::Left));
    plat::Poll_Input();
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Left));

    // A release in a later poll takes effect at once.
    Push_Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    plat::Poll_Input();
    Push_Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10);
    plat::Poll_Input();
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Left));
}

TEST_F(SdlInputTest, AKeyTappedWithinOneFrameReadsDownForThatFrame) {
    Push_Key(SDL_KEYDOWN, SDL_SCANCODE_F2, SDLK_F2);
    Push_Key(SDL_KEYUP, SDL_SCANCODE_F2, SDLK_F2);
    plat::Poll_Input();
    EXPECT_TRUE(plat::Key_Down(Key::F2));
    plat::Poll_Input();
    EXPECT_FALSE(plat::Key_Down(Key::F2));
}

// What the queue holds at a drain never acts, in that poll or the next:
// Escape and a letter typed and a button pressed, the key and the button
// still held. The pointer's move and a close request are kept.
TEST_F(SdlInputTest, DrainDropsWhatWaitsInTheQueue) {
    Push_Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    Push_Text("o");
    Push_Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 80);
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    plat::Drain_Input();

    EXPECT_EQ(Drain_Chars(), std::vector<int>{});
    EXPECT_FALSE(plat::Key_Down(Key::Escape));
    EXPECT_EQ(plat::Key_Hit(Key::Escape), 0);
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Left));
    EXPECT_EQ(plat::Mouse_Hit(MouseButton::Left), 0);
    EXPECT_EQ(plat::Mouse_X(), 120);
    EXPECT_EQ(plat::Mouse_Y(), 80);
    EXPECT_TRUE(plat::Close_Requested());

    plat::Poll_Input();  // the next frame: still held, nothing new
    EXPECT_EQ(Drain_Chars(), std::vector<int>{});
    EXPECT_FALSE(plat::Key_Down(Key::Escape));
    EXPECT_FALSE(plat::Mouse_Down(MouseButton::Left));
}

TEST_F(SdlInputTest, ScriptTakesThePlaceOfTheQueue) {
    Push_Text("q");
    plat::Set_Input_Script({{.text = u8"s"}});
    plat::Poll_Input();
    EXPECT_EQ(Drain_Chars(), std::vector<int>{'s'});
    plat::Clear_Input_Script();
    plat::Poll_Input();
    EXPECT_EQ(Drain_Chars(), std::vector<int>{'q'});
}

TEST(KeyFromSdl, LettersAndDigitsFollowTheLayoutOtherKeysTheirPlace) {
    using plat::input_events::Key_From_Sdl;
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        Key key;
        int code;
    };
    const Case cases[] = {
        {SDL_SCANCODE_Q, SDLK_a, Key::A, 65},            // the "a" key of a French keyboard
        {SDL_SCANCODE_W, SDLK_z, Key::Z, 90},
        {SDL_SCANCODE_1, SDLK_AMPERSAND, Key::D1, 49},   // French digit row: "&" unshifted
        {SDL_SCANCODE_0, SDLK_a + 224 - 'a', Key::D0, 48},  // a keycode that is no letter
        {SDL_SCANCODE_F1, SDLK_F1, Key::F1, 112},
        {SDL_SCANCODE_F3, SDLK_F3, Key::F3, 114},
        {SDL_SCANCODE_F11, SDLK_F11, Key::F11, 122},
        {SDL_SCANCODE_TAB, SDLK_TAB, Key::Tab, 9},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, Key::LControl, 162},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, Key::LShift, 160},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, Key::Enter, 13},
        {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, Key::Backquote, 192},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, Key::Down, 40},
        {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, Key::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        EXPECT_EQ(Key_From_Sdl(c.scancode, c.keycode), c.key);
        EXPECT_EQ(plat::Key_Code(c.key), c.code);
    }
}

}  // namespace
