#pragma once
// Key codes of the game. The numbers are the Windows virtual-key codes, so a
// held key can be stored as the game's own numbers (Tab 9, F1 112, left
// Control 162): static_cast<int>(plat::Key::LControl) == 162.
//
// Where a key comes from: letters and digits follow the keyboard layout (the
// key that types "a" is Key::A, whatever its place); every other key is
// taken by its place on the keyboard (SDL scancode). Keypad Enter is Enter.
#include <cstdint>

namespace plat {

enum class Key : std::uint8_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    D0 = 48, D1, D2, D3, D4, D5, D6, D7, D8, D9,           // 48..57, the digit row
    A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,  // 65..90
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,  // 112..123
    LShift = 160,
    RShift = 161,
    LControl = 162,
    RControl = 163,
    LAlt = 164,
    RAlt = 165,
    Backquote = 192,  // the key left of 1
};

constexpr int Key_Code(Key k) { return static_cast<int>(k); }

}  // namespace plat
