// Scripted input frames in place of SDL's events.
#include "platform/input_script.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/clock.h"
#include "platform/input_events.h"

namespace plat {
namespace {

struct Script {
    bool active = false;
    std::vector<InputFrame> frames;
    std::size_t next = 0;
    InputFrame held;  // what the previous frame held (keys and buttons)
    std::int64_t last_poll_ms = -1;  // the clock at the previous scripted poll
    std::function<void()> end_hook;
};

Script& The_Script() {
    static Script script;
    return script;
}

bool Contains(const std::vector<Key>& keys, Key k) {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
}

void Apply(const InputFrame& frame, const InputFrame& before) {
    using namespace input_events;
    if (frame.x >= 0 && frame.y >= 0) Mouse_Moved(frame.x, frame.y);
    for (Key k : before.keys)
        if (!Contains(frame.keys, k)) Key_Released(k);
    for (Key k : frame.keys)
        if (!Contains(before.keys, k)) Key_Pressed(k, false);
    for (Key k : frame.repeats) Key_Pressed(k, true);
    Text_Typed(std::string_view(reinterpret_cast<const char*>(frame.text.data()), frame.text.size()));

    const std::array<std::pair<bool, bool>, 3> buttons{{
        {before.left, frame.left}, {before.right, frame.right}, {before.middle, frame.middle}}};
    for (int i = 0; i < 3; ++i) {
        auto [was, is] = buttons[i];
        if (is && !was) Button_Pressed(static_cast<MouseButton>(i));
        if (was && !is) Button_Released(static_cast<MouseButton>(i));
    }
    if (frame.wheel != 0) Wheel_Moved(frame.wheel);
    if (frame.close) Close_Asked();
}

// A frame that says how long it came after the one before moves a virtual
// clock on to that time (never back).
void Follow_Clock(const InputFrame& frame, std::int64_t& last_poll_ms) {
    auto* clock = dynamic_cast<VirtualClock*>(&Current_Clock());
    if (!clock) return;
    if (frame.elapsed_ms >= 0 && last_poll_ms >= 0) {
        const std::int64_t due = last_poll_ms + frame.elapsed_ms;
        if (clock->Millisecs() < due) clock->Set(due);
    }
    last_poll_ms = clock->Millisecs();
}

}  // namespace

void Set_Input_Script(std::vector<InputFrame> frames) {
    auto& s = The_Script();
    if (!s.active) s.held = InputFrame{};
    s.active = true;
    s.last_poll_ms = -1;
    s.frames = std::move(frames);
    s.next = 0;
}

void Clear_Input_Script() {
    auto& s = The_Script();
    // What the script held is let go: no event would ever release it.
    if (s.active) Apply(InputFrame{}, s.held);
    s.active = false;
    s.frames.clear();
    s.next = 0;
    s.held = InputFrame{};
}

bool Input_Script_Active() { return The_Script().active; }

std::size_t Input_Script_Left() {
    const auto& s = The_Script();
    return s.frames.size() - s.next;
}

void Set_Input_Script_End_Hook(std::function<void()> hook) { The_Script().end_hook = std::move(hook); }

namespace input_events {

bool Poll_Script() {
    auto& s = The_Script();
    if (!s.active) return false;
    InputFrame frame;  // past the end: everything released, the pointer kept
    bool used_up = s.next >= s.frames.size();
    if (!used_up) frame = s.frames[s.next++];
    Follow_Clock(frame, s.last_poll_ms);
    Apply(frame, s.held);
    s.held.keys = frame.keys;
    s.held.left = frame.left;
    s.held.right = frame.right;
    s.held.middle = frame.middle;
    if (used_up && s.end_hook) {
        auto hook = s.end_hook;  // the hook may install another script
        hook();
    }
    return true;
}

}  // namespace input_events
}  // namespace plat
