// Scripted input frames in place of SDL's events.
#include "platform/input_script.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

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

// A key-down of a frame: a key newly held, or an auto-repeat.
struct KeyDown {
    Key key;
    bool repeat;
};

// Whether the key types text of its own: a letter, a digit, Space or
// Backquote.
bool Types_Text(Key key) {
    const int k = Key_Code(key);
    return (k >= Key_Code(Key::A) && k <= Key_Code(Key::Z)) || (k >= Key_Code(Key::D0) && k <= Key_Code(Key::D9)) ||
           key == Key::Space || key == Key::Backquote;
}

// Whether the character (one of UTF-8) is what the key types: its letter in
// either case, its digit, a blank for Space, "`" for Backquote.
bool Types(Key key, std::string_view character) {
    if (character.size() != 1) return false;
    const int c = static_cast<unsigned char>(character[0]);
    const int k = Key_Code(key);
    if (k >= Key_Code(Key::A) && k <= Key_Code(Key::Z)) return c == k || c == k - 'A' + 'a';
    if (k >= Key_Code(Key::D0) && k <= Key_Code(Key::D9)) return c == k;
    return (key == Key::Space && c == ' ') || (key == Key::Backquote && c == '`');
}

// The text's characters, each as its bytes.
std::vector<std::string_view> Characters(std::string_view utf8) {
    std::vector<std::string_view> out;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        n = std::min(n, utf8.size() - at);
        out.push_back(utf8.substr(at, n));
        at += n;
    }
    return out;
}

// A frame says which keys went down and what was typed, not which key-down
// typed what; the system sends a key's text right after its key-down, and a
// repeat that is dropped drops its text. Each character goes to a key-down
// of the frame that types it: first the one that types that very
// character, then, in order, one that types text at all (a layout's own
// character, a shifted one). The owner's index for each character, -1 for
// text that came with no key-down of the frame.
std::vector<int> Text_Owners(const std::vector<KeyDown>& downs, const std::vector<std::string_view>& characters) {
    std::vector<int> owner(characters.size(), -1);
    std::vector<bool> taken(downs.size(), false);
    const auto give = [&](const auto& fits) {
        for (std::size_t c = 0; c < characters.size(); ++c) {
            if (owner[c] >= 0) continue;
            for (std::size_t d = 0; d < downs.size(); ++d) {
                if (taken[d] || !fits(downs[d].key, characters[c])) continue;
                owner[c] = static_cast<int>(d);
                taken[d] = true;
                break;
            }
        }
    };
    give([](Key key, std::string_view character) { return Types(key, character); });
    give([](Key key, std::string_view) { return Types_Text(key); });
    return owner;
}

void Apply(const InputFrame& frame, const InputFrame& before) {
    using namespace input_events;
    if (frame.x >= 0 && frame.y >= 0) Mouse_Moved(frame.x, frame.y);
    for (Key k : before.keys)
        if (!Contains(frame.keys, k)) Key_Released(k);

    // The key-downs that typed nothing first, then the text, each character
    // right after the key-down that typed it.
    std::vector<KeyDown> downs;
    for (Key k : frame.keys)
        if (!Contains(before.keys, k)) downs.push_back({k, false});
    for (Key k : frame.repeats) downs.push_back({k, true});
    const std::vector<std::string_view> characters =
        Characters(std::string_view(reinterpret_cast<const char*>(frame.text.data()), frame.text.size()));
    const std::vector<int> owner = Text_Owners(downs, characters);
    for (std::size_t d = 0; d < downs.size(); ++d)
        if (std::find(owner.begin(), owner.end(), static_cast<int>(d)) == owner.end())
            Key_Pressed(downs[d].key, downs[d].repeat);
    for (std::size_t c = 0; c < characters.size(); ++c) {
        if (owner[c] < 0) {
            Text_Typed_Alone(characters[c]);
            continue;
        }
        const KeyDown& down = downs[static_cast<std::size_t>(owner[c])];
        Key_Pressed(down.key, down.repeat);
        Text_Typed(characters[c]);
    }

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
