#pragma once
// A key held down as a keyboard sends it: its press, then, after the
// system's delay, an auto-repeat key-down every frame, each bringing the
// key's text again for a key that types (`k:C r:C t:c` in a recording).
#include <string>
#include <vector>

#include "platform/input_script.h"

// The frames of `key` held: its press (typing `text`), two frames held
// still, then `repeats` frames of one auto-repeat each. The frame after
// lets it go.
inline std::vector<plat::InputFrame> Held_Key(plat::Key key, const char8_t* text, int repeats) {
    std::vector<plat::InputFrame> frames{{.keys = {key}, .text = text}, {.keys = {key}}, {.keys = {key}}};
    for (int i = 0; i < repeats; ++i) frames.push_back({.keys = {key}, .repeats = {key}, .text = text});
    frames.push_back({});
    return frames;
}

// A text typed one character a frame, then `letter` held (its press and
// three repeats type it four times), Backspace held (its press and two
// repeats take three back) and Enter held: a text entry ends with `typed`
// followed by the letter once.
inline std::vector<plat::InputFrame> Typing_With_Held_Keys(const std::u8string& typed, plat::Key letter,
                                                           const char8_t* letter_text) {
    std::vector<plat::InputFrame> frames;
    for (const char8_t c : typed) frames.push_back({.text = std::u8string(1, c)});
    for (const auto& held : {Held_Key(letter, letter_text, 3), Held_Key(plat::Key::Backspace, u8"", 2),
                             Held_Key(plat::Key::Enter, u8"", 3)})
        frames.insert(frames.end(), held.begin(), held.end());
    return frames;
}
