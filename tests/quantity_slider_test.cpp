// The quantity slider: the number for a knob offset, and the number the
// slider returns after dragging its knob and leaving by a button or a key.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/item.h"
#include "modal_fixture.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "interface/quantity_slider.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/input_script.h"

namespace {

using plat::InputFrame;
using plat::Key;

// Every case fits maximum × k / 230 truncated: 7 × 33 = 231 gives 1, 7 × 32 = 224 gives 0, 7 × 229
// = 1603 gives 6, and a maximum of 0 gives 0 at any offset.
TEST(Slider_Value, TruncatesTheShareOfTheMaximum) {
    const struct {
        int maximum, k, value;
    } cases[] = {
        {7, 0, 0}, {7, 230, 7}, {7, 33, 1}, {7, 32, 0}, {7, 229, 6}, {200, 230, 200}, {200, 115, 100}, {0, 230, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Slider_Value(c.maximum, c.k), c.value) << c.maximum << " at " << c.k;
}

class QuantitySlider : public ModalFixture {
protected:
    static InputFrame At(int x, int y, bool left = false) { return {.x = x, .y = y, .left = left}; }
    // The knob (at offset 0) taken and let go at each x in turn.
    static std::vector<InputFrame> Drag(std::vector<int> xs) {
        // Two frames at the knob, first idle then pressed, so the press lands on it. Each x then
        // moves it while held, and the last frame releases it where it ended. Drag({318}) moves it
        // 318 − 285 = 33 pixels.
        std::vector<InputFrame> f{At(285, 298), At(285, 298, true)};
        for (int x : xs) f.push_back(At(x, 298, true));
        f.push_back(At(xs.back(), 298));
        return f;
    }
    static std::vector<InputFrame> Then(std::vector<InputFrame> a, const std::vector<InputFrame>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    static std::vector<InputFrame> Click(int x, int y) { return {At(x, y), At(x, y, true), At(x, y), {}}; }
    // The key down for one frame, then an empty frame.
    static std::vector<InputFrame> Held(Key key) { return {{.keys = {key}}, {}}; }
};

TEST_F(QuantitySlider, ReturnsTheNumberChosen) {
    constexpr int kOkX = 336, kSortirX = 464, kButtonY = 370;
    const struct {
        const char* name;
        int stack;  // 0: no item
        std::vector<InputFrame> frames;
        // Empty when Ask_Quantity never returns. Dragging to 400 moves the knob 115 of 230 pixels,
        // which gives 3 of 7; only OK and the O key return it, while Sortir, S and Esc answer 0
        // whatever the knob shows.
        std::optional<int> answer;
    } cases[] = {
        {"OK with the knob at 0", 7, Click(kOkX, kButtonY), 0},
        {"dragged 33 pixels, OK", 7, Then(Drag({318}), Click(kOkX, kButtonY)), 1},
        {"dragged past the right end, OK", 7, Then(Drag({700}), Click(kOkX, kButtonY)), 7},
        {"dragged right then past the left end, OK", 7, Then(Drag({400, 100}), Click(kOkX, kButtonY)), 0},
        {"no item: up to 200", 0, Then(Drag({515}), Click(kOkX, kButtonY)), 200},
        {"the O key", 7, Then(Drag({400}), Held(Key::O)), 3},
        {"Sortir", 7, Then(Drag({400}), Click(kSortirX, kButtonY)), 0},
        {"the S key", 7, Then(Drag({400}), Held(Key::S)), 0},
        {"Esc", 7, Then(Drag({400}), Held(Key::Escape)), 0},
        {"pressed on OK, released off it", 7,
         Then(Drag({400}), {At(kOkX, kButtonY), At(kOkX, kButtonY, true), At(400, 200, true), At(400, 200), {}}), {}},
        {"a press beside the knob does not move it", 7, Then({At(320, 298), At(320, 298, true), At(400, 298, true),
                                                               At(400, 298)}, Click(kOkX, kButtonY)), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<TItem> item;
        if (c.stack > 0) {
            item = std::make_shared<TItem>();
            item->Description = "Flèche";
            item->Quantity = c.stack;
        }
        plat::Set_Input_Script(c.frames);
        // When the input runs out before the slider closes, StillOpen is thrown out of
        // Ask_Quantity and answer stays empty, as in the press on OK that is released elsewhere.
        plat::Set_Input_Script_End_Hook([] { throw StillOpen{}; });
        std::optional<int> answer;
        try {
            answer = Ask_Quantity(item, 5, c.stack > 0 ? 1 : 3);
        } catch (const StillOpen&) {
        }
        EXPECT_EQ(answer, c.answer);
        // Script, keys and mouse are all cleared so that no case starts with input left over from
        // the one before.
        plat::Clear_Input_Script();
        plat::Flush_Keys();
        plat::Flush_Mouse();
    }
}

// Opened by a click (taking part of a stack on the pointer): the button
// still held over where Sortir stands answers nothing when released; the
// slider waits for a press of its own.
TEST_F(QuantitySlider, TheClickThatOpenedItIsNoPressOnItsButtons) {
    constexpr int kOkX = 336, kSortirX = 464, kButtonY = 370;
    auto item = std::make_shared<TItem>();
    item->Quantity = 7;
    // One pressed frame, read by Poll_Input and the pointer as the main loop would, so the slider
    // opens with the left button already down over Sortir.
    plat::Set_Input_Script({At(kSortirX, kButtonY, true)});
    plat::Poll_Input();
    Pointer->UpdatePointer();  // the main loop's frame of the click
    ASSERT_EQ(Pointer->M1, 1);
    // The button is still held, then released over Sortir. Were this counted as a click the answer
    // would be 0, but the later drag to 400 and OK give 3.
    std::vector<InputFrame> frames{At(kSortirX, kButtonY, true), At(kSortirX, kButtonY, true),
                                   At(kSortirX, kButtonY)};
    frames = Then(Then(frames, Drag({400})), Click(kOkX, kButtonY));
    plat::Set_Input_Script(frames);
    plat::Set_Input_Script_End_Hook([] { throw StillOpen{}; });
    std::optional<int> answer;
    try {
        answer = Ask_Quantity(item, 0, 4);
    } catch (const StillOpen&) {
    }
    EXPECT_EQ(answer, 3);
}

}  // namespace
