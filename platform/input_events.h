#pragma once
// Inside the input layer: the events that SDL's queue or an input script
// feed into the state that input.h answers from.
#include <SDL.h>

#include <string_view>

#include "platform/input.h"

namespace plat::input_events {

// A key-down: a press, or an auto-repeat of a key held (`repeat`).
void Key_Pressed(Key key, bool repeat);
void Key_Released(Key key);
// The text of the key-down just before (SDL sends it right after): typed
// as that key-down's press or auto-repeat, and dropped with a repeat that is
// dropped. After anything else it types as a press.
void Text_Typed(std::string_view utf8);
// Text that came with no key-down (a script's text that names none): typed
// as a press.
void Text_Typed_Alone(std::string_view utf8);
void Mouse_Moved(int x, int y);
void Button_Pressed(MouseButton button);
void Button_Released(MouseButton button);
void Wheel_Moved(int steps);
void Close_Asked();

// Reads SDL's queue (nothing when SDL's events are not running).
void Poll_Sdl();
// Takes one scripted frame; false when no script is installed.
bool Poll_Script();

// The game's key for an SDL key event (Key::None for keys the game has no
// name for).
Key Key_From_Sdl(SDL_Scancode scancode, SDL_Keycode keycode);

}  // namespace plat::input_events
