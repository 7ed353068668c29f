#pragma once
// Polled input. Poll_Input() takes in what happened since the last call,
// once per frame (the drawing layer's Flip calls it after presenting; a loop
// may call it too). Everything below answers from what the polls gathered.
//
// Events come from SDL's event queue, or from an installed input script
// (input_script.h), one scripted frame per poll. Without SDL's video (no
// window at all) and without a script, a poll reads nothing.
#include "platform/keys.h"

namespace plat {

// A poll also answers SIGINT and SIGTERM by ending the program
// (platform/stop_signals.h).
void Poll_Input();

// --- Keyboard ------------------------------------------------------------

// The next key typed, as a CP1252 code, 0 when none is waiting: for a
// screen that reads a typed key as a command. A key held down acts once,
// on its press: its auto-repeats are passed over (only a text being typed
// sees them, Get_Text_Char). Backspace 8, Tab 9, Enter 13 and Escape 27
// come from key presses; 32..255 from the text the system types, converted
// to CP1252 (a character outside CP1252 arrives as '?').
int Get_Char();
// The next character of a text being typed (a name, the console's line): as
// Get_Char, the auto-repeats of a held letter or Backspace included, so that
// they go on typing. Enter, Escape and Tab count on their press only: held,
// they end an entry once.
int Get_Text_Char();
// Neither gives anything of the auto-repeats of a key flushed while held
// (Flush_Keys), until it is pressed again: the text a repeat brings goes
// with it.

// Whether the key is held: set by its press, cleared by its release or by
// Flush_Keys (a state key's, or the key a flush keeps, only by its release).
// The system's auto-repeat plays no part: a key held down stays down
// without it, and a repeat does not set a flushed key again.
bool Key_Down(Key key);
// How many times the key was pressed (auto-repeat excluded) since the last
// Key_Hit for that key or the last Flush_Keys.
int Key_Hit(Key key);

// The keys the game reads only as held, never as a press: left Shift (a
// forced attack, a stack split without the slider), left Control (the left
// button acting as the right one) and Tab (the map's grid and overlay).
// Every other key acts on its press.
inline constexpr Key State_Keys[] = {Key::LShift, Key::LControl, Key::Tab};

// Forgets the typed characters, the key hits and the held states: a key still
// held reads as up until it is pressed again, so a key acted on and then
// flushed acts once per press. A state key (State_Keys) keeps its held state
// for as long as the player holds it, its auto-repeats typing nothing until
// it is pressed again. The key `keep` (none by default) also keeps its held
// state: a held key that acts again at its own pace (Space waiting rounds)
// flushes everything else.
void Flush_Keys(Key keep = Key::None);

// --- Mouse ---------------------------------------------------------------

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// Position in the renderer's logical coordinates (800 x 600 for the game
// screen; SDL scales the events). It keeps its last value when the pointer
// leaves the window.
int Mouse_X();
int Mouse_Y();
// Wheel position: the sum of the wheel steps so far, up (away from the user)
// positive.
int Mouse_Z();

// Whether the button is held: set by its press, cleared by its release or by
// Flush_Mouse.
bool Mouse_Down(MouseButton button);
// Presses since the last Mouse_Hit for that button or the last Flush_Mouse.
int Mouse_Hit(MouseButton button);
// Forgets the pending presses and the held states: a button still held reads
// as up until it is pressed again.
void Flush_Mouse();

// --- Keyboard and mouse --------------------------------------------------

// Drops whatever input is waiting, for a screen that must start from
// nothing: takes in the queue (one poll: SDL's events, or an input script's
// next frame), then forgets it and all gathered before, as Flush_Keys and
// Flush_Mouse do (a key or button still held reads as up until pressed
// again; a state key still held stays held, as through Flush_Keys). The
// pointer's position, the wheel and a close request stay. A recording
// writes that poll as a frame, as any other.
void Drain_Input();

// --- Window --------------------------------------------------------------

// Whether the window was asked to close (its close button, or the system's
// quit request), until Clear_Close_Request.
bool Close_Requested();
void Clear_Close_Request();

}  // namespace plat
