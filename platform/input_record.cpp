// The recorder: the input of each poll as one frame line.
#include "platform/input_record.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/input_file.h"
#include "platform/input_script.h"

namespace plat {
namespace {

// Counted in polls, not written lines: a folded run still counts each of its frames, so the marks
// read "# frame 100", "# frame 200" and on.
constexpr int Frames_Between_Marks = 100;  // a "# frame N" comment as often

// One recording's state, which exists only while The_Recorder holds it.
struct Recorder {
    std::ofstream out;
    // Keys and buttons as the person holds them. One pressed and released
    // within one poll counts as held in that frame, as the input layer
    // reads it, and is let go in the next.
    std::vector<Key> held, pressed_now, released_now;
    // Indexed by the MouseButton's value; End_Poll reads 0, 1 and 2 as left, right and middle.
    std::array<bool, 3> buttons{}, buttons_pressed_now{}, buttons_released_now{};
    InputFrame frame;  // what this poll brought besides the held states
    // -1 until the first poll, whose elapsed time is then written as 0.
    std::int64_t last_ms = -1;
    long frames = 0;
    // The line of the run not yet written; empty means none, since a formatted frame is never
    // empty.
    std::string last_line;
    long repeats = 0;  // further frames equal to last_line, not written yet

    // A run of equal frames goes out as one line: three equal polls write "*3 " before the line, a
    // single one the line alone.
    void Write_Pending() {
        if (last_line.empty()) return;
        if (repeats > 0) out << '*' << repeats + 1 << ' ';
        out << last_line << '\n';
        last_line.clear();
        repeats = 0;
    }
};

std::unique_ptr<Recorder>& The_Recorder() {
    static std::unique_ptr<Recorder> recorder;
    return recorder;
}

Recorder* Active() { return The_Recorder().get(); }

void Erase(std::vector<Key>& keys, Key k) { keys.erase(std::remove(keys.begin(), keys.end(), k), keys.end()); }
bool Has(const std::vector<Key>& keys, Key k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }

}  // namespace

bool Start_Input_Recording(const std::string& path) {
    // Any earlier recording ends first, so its pending run reaches its own file.
    Stop_Input_Recording();
    auto r = std::make_unique<Recorder>();
    // Binary so each line ends in a bare newline.
    r->out.open(path, std::ios::binary | std::ios::trunc);
    if (!r->out) return false;
    r->out << "# Quorvane input recording: one line a frame (tests/playthrough/README.md)\n";
    r->out.flush();
    The_Recorder() = std::move(r);
    return true;
}

void Stop_Input_Recording() {
    Recorder* r = Active();
    if (!r) return;
    r->Write_Pending();
    r->out.flush();
    The_Recorder().reset();
}

bool Input_Recording() { return Active() != nullptr; }

namespace input_record {

// A release of a key pressed in this same poll is held back until End_Poll, so the frame still
// shows it held; a press after such a release cancels it. Auto-repeat key-ups are ignored and
// Key::None is never recorded.
void Key(plat::Key key, bool down, bool repeat) {
    Recorder* r = Active();
    if (!r || key == plat::Key::None) return;
    if (repeat) {
        if (down) r->frame.repeats.push_back(key);
        return;
    }
    if (down) {
        if (!Has(r->held, key)) r->held.push_back(key);
        if (!Has(r->pressed_now, key)) r->pressed_now.push_back(key);
        Erase(r->released_now, key);
    } else if (Has(r->pressed_now, key)) {
        if (!Has(r->released_now, key)) r->released_now.push_back(key);
    } else {
        Erase(r->held, key);
    }
}

void Text(std::string_view utf8) {
    if (Recorder* r = Active()) r->frame.text.append(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
}

void Button(MouseButton button, bool down) {
    Recorder* r = Active();
    if (!r) return;
    const auto b = static_cast<std::size_t>(button);
    if (down) {
        r->buttons[b] = true;
        r->buttons_pressed_now[b] = true;
        r->buttons_released_now[b] = false;
    } else if (r->buttons_pressed_now[b]) {
        r->buttons_released_now[b] = true;
    } else {
        r->buttons[b] = false;
    }
}

void Wheel(int steps) {
    if (Recorder* r = Active()) r->frame.wheel += steps;
}

void Close() {
    if (Recorder* r = Active()) r->frame.close = true;
}

void End_Poll(int x, int y) {
    Recorder* r = Active();
    if (!r) return;
    InputFrame& f = r->frame;
    f.x = x;
    f.y = y;
    f.keys = r->held;
    f.left = r->buttons[0];
    f.right = r->buttons[1];
    f.middle = r->buttons[2];
    const std::int64_t now = Millisecs();
    // The clock's time since the previous poll; the first poll of a recording writes 0.
    f.elapsed_ms = r->last_ms < 0 ? 0 : static_cast<int>(now - r->last_ms);
    r->last_ms = now;

    const std::string line = Format_Input_Frame(f);
    if (line == r->last_line) {
        ++r->repeats;
    } else {
        r->Write_Pending();
        r->last_line = line;
    }
    // The pending run is written before the mark, so a run is cut there and an equal frame after
    // it starts a new line.
    if (++r->frames % Frames_Between_Marks == 0) {
        r->Write_Pending();
        r->out << "# frame " << r->frames << '\n';
        r->out.flush();
    }

    // Let go what was released within the poll; the next frame starts afresh.
    for (plat::Key k : r->released_now) Erase(r->held, k);
    for (std::size_t b = 0; b < 3; ++b)
        if (r->buttons_released_now[b]) r->buttons[b] = false;
    r->pressed_now.clear();
    r->released_now.clear();
    r->buttons_pressed_now.fill(false);
    r->buttons_released_now.fill(false);
    // Wheel, text, repeats and close belong to one frame only, so the next poll starts from an
    // empty frame.
    f = InputFrame{};
}

void Seed(std::uint32_t seed) {
    Recorder* r = Active();
    if (!r) return;
    // The pending run goes first so the seed line keeps its place among the frames.
    r->Write_Pending();
    r->out << "seed " << seed << '\n';
    r->out.flush();
}

}  // namespace input_record
}  // namespace plat
