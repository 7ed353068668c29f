// The polled input state: typed characters, keys, mouse, close request.
#include "platform/input.h"

#include <array>
#include <deque>
#include <utility>

#include "platform/input_events.h"
#include "platform/input_record.h"
#include "platform/stop_signals.h"
#include "platform/text.h"

namespace plat {
namespace {

// Held states of keys or buttons. A press whose release arrives in the
// same poll (a quick click or key tap) still reads as down for that frame;
// the release takes effect at the next poll.
template <std::size_t N>
struct HeldStates {
    std::array<bool, N> down{};
    std::array<bool, N> pressed_in_poll{};
    std::array<bool, N> release_pending{};

    void Begin_Poll() {
        for (std::size_t i = 0; i < N; ++i) {
            if (release_pending[i]) down[i] = false;
            release_pending[i] = false;
            pressed_in_poll[i] = false;
        }
    }
    void Press(std::size_t i) {
        down[i] = true;
        pressed_in_poll[i] = true;
        release_pending[i] = false;
    }
    void Release(std::size_t i) {
        if (pressed_in_poll[i])
            release_pending[i] = true;
        else
            down[i] = false;
    }
    // Every state let go, but those marked in `kept`.
    void Clear(const std::array<bool, N>& kept) {
        for (std::size_t i = 0; i < N; ++i) {
            if (kept[i]) continue;
            down[i] = false;
            release_pending[i] = false;
        }
    }
};

// The keys a flush leaves held: the state keys.
constexpr std::array<bool, 256> Kept_Through_Flushes = [] {
    std::array<bool, 256> kept{};
    for (const Key key : State_Keys) kept[static_cast<std::size_t>(Key_Code(key))] = true;
    return kept;
}();

// A typed character, and whether a key's auto-repeat typed it.
struct TypedChar {
    unsigned char code;
    bool repeat;
};

// The key-down that the next text event comes with: SDL sends a key's text
// right after its key-down, the press's or the repeat's.
enum class TextFrom { Nothing, Press, Repeat, DroppedRepeat };

struct InputState {
    std::deque<TypedChar> typed;
    TextFrom text_from = TextFrom::Nothing;
    HeldStates<256> keys;
    std::array<int, 256> key_hits{};
    // Keys held through a flush: their auto-repeats type nothing until they
    // are pressed again.
    std::array<bool, 256> repeats_muted{};
    int x = 0, y = 0, z = 0;
    HeldStates<3> buttons;
    std::array<int, 3> button_hits{};
    bool close = false;
};

InputState& State() {
    static InputState state;
    return state;
}

int Button_Index(MouseButton b) { return static_cast<int>(b); }

}  // namespace

void Poll_Input() {
    auto& s = State();
    s.keys.Begin_Poll();
    s.buttons.Begin_Poll();
    s.text_from = TextFrom::Nothing;
    if (!input_events::Poll_Script()) input_events::Poll_Sdl();
    input_record::End_Poll(s.x, s.y);
    End_On_Stop_Signal();
}

int Get_Text_Char() {
    auto& s = State();
    if (s.typed.empty()) return 0;
    const int c = s.typed.front().code;
    s.typed.pop_front();
    return c;
}

int Get_Char() {
    auto& s = State();
    while (!s.typed.empty() && s.typed.front().repeat) s.typed.pop_front();
    return Get_Text_Char();
}

bool Key_Down(Key key) { return State().keys.down[Key_Code(key)]; }

int Key_Hit(Key key) {
    int& hits = State().key_hits[Key_Code(key)];
    int n = hits;
    hits = 0;
    return n;
}

void Flush_Keys(Key keep) {
    auto& s = State();
    s.typed.clear();
    std::array<bool, 256> kept = Kept_Through_Flushes;
    if (keep != Key::None) kept[static_cast<std::size_t>(Key_Code(keep))] = true;
    s.keys.Clear(kept);
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i] && s.keys.down[i]) s.repeats_muted[i] = true;
    s.key_hits.fill(0);
}

int Mouse_X() { return State().x; }
int Mouse_Y() { return State().y; }
int Mouse_Z() { return State().z; }

bool Mouse_Down(MouseButton button) { return State().buttons.down[Button_Index(button)]; }

int Mouse_Hit(MouseButton button) {
    int& hits = State().button_hits[Button_Index(button)];
    int n = hits;
    hits = 0;
    return n;
}

void Flush_Mouse() {
    auto& s = State();
    s.buttons.Clear({});
    s.button_hits.fill(0);
}

void Drain_Input() {
    Poll_Input();
    Flush_Keys();
    Flush_Mouse();
}

bool Close_Requested() { return State().close; }
void Clear_Close_Request() { State().close = false; }

namespace input_events {

namespace {

void Type_Text(std::string_view utf8, bool repeat) {
    auto& s = State();
    for (char c : Utf8_To_Cp1252(utf8)) {
        auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code != 127) s.typed.push_back({code, repeat});
    }
}

}  // namespace

void Key_Pressed(Key key, bool repeat) {
    auto& s = State();
    s.text_from = repeat ? TextFrom::Repeat : TextFrom::Press;
    if (key == Key::None) return;  // a key without a name of ours only types its text
    input_record::Key(key, true, repeat);
    // A repeat only types again, and only while the key is down: a key
    // flushed while held (the screen that acted on it has gone) stays up and
    // silent until it is pressed again, its text included, so holding Escape
    // or a letter on one screen does not type into the next. A state key
    // held through the flush stays down, and silent all the same.
    const auto code = static_cast<std::size_t>(Key_Code(key));
    if (repeat && (!s.keys.down[code] || s.repeats_muted[code])) {
        s.text_from = TextFrom::DroppedRepeat;
        return;
    }
    if (!repeat) {
        s.keys.Press(code);
        s.repeats_muted[code] = false;
        ++s.key_hits[code];
    }
    // Of the keys that end or leave something, only the press types: held,
    // they act once, in a text entry too. Backspace repeats as a letter does.
    switch (key) {
        case Key::Backspace:
            s.typed.push_back({static_cast<unsigned char>(Key_Code(key)), repeat});
            break;
        case Key::Tab:
        case Key::Enter:
        case Key::Escape:
            if (!repeat) s.typed.push_back({static_cast<unsigned char>(Key_Code(key)), false});
            break;
        default:
            break;
    }
}

void Key_Released(Key key) {
    input_record::Key(key, false, false);
    auto& s = State();
    s.text_from = TextFrom::Nothing;
    s.keys.Release(Key_Code(key));
}

void Text_Typed(std::string_view utf8) {
    input_record::Text(utf8);
    const TextFrom from = std::exchange(State().text_from, TextFrom::Nothing);
    if (from != TextFrom::DroppedRepeat) Type_Text(utf8, from == TextFrom::Repeat);
}

void Text_Typed_Alone(std::string_view utf8) {
    input_record::Text(utf8);
    State().text_from = TextFrom::Nothing;
    Type_Text(utf8, false);
}

void Mouse_Moved(int x, int y) {
    State().x = x;
    State().y = y;
}

void Button_Pressed(MouseButton button) {
    input_record::Button(button, true);
    auto& s = State();
    const int b = Button_Index(button);
    s.buttons.Press(b);
    ++s.button_hits[b];
}

void Button_Released(MouseButton button) {
    input_record::Button(button, false);
    State().buttons.Release(Button_Index(button));
}

void Wheel_Moved(int steps) {
    input_record::Wheel(steps);
    State().z += steps;
}

void Close_Asked() {
    input_record::Close();
    State().close = true;
}

}  // namespace input_events
}  // namespace plat
