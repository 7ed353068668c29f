#pragma once
// Scripted input for tests: while a script is installed, each Poll_Input
// takes its next frame instead of SDL's events. It needs no window.
//
// A frame says what is held during it; the differences with the frame before
// become the key and button presses and releases (a key newly held is a
// key-down, so Escape in `keys` also types 27). Each character of its text
// comes right after the frame's key-down that types it, as the system sends
// them: with a repeat (`r:C t:c`) it is that repeat's, and a text no
// key-down of the frame types comes as a press. A script installed over
// another goes on from what the other's last frame held; otherwise every key
// and button counts as up before the first frame.
#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace plat {

struct InputFrame {
    int x = -1, y = -1;           // pointer position; -1 keeps the previous one
    bool left = false, right = false, middle = false;  // buttons held
    int wheel = 0;                // wheel steps in this frame, up positive
    std::vector<Key> keys{};      // keys held
    std::vector<Key> repeats{};   // auto-repeat key-downs of keys held since before
    std::u8string text{};         // typed text, UTF-8 as the system delivers it
    bool close = false;           // the window's close request
    // Milliseconds since the frame before (-1: not said). A replay on a
    // virtual clock moves the clock on to at least that time at this poll,
    // so loops timed by the clock take as many frames as when recorded.
    int elapsed_ms = -1;
};

// Installs a script (replacing any other). Its frames start at the next poll.
void Set_Input_Script(std::vector<InputFrame> frames);
// Removes the script, letting go of the keys and buttons its last frame
// held; polls read SDL's events again.
void Clear_Input_Script();
bool Input_Script_Active();
// Frames not yet taken.
std::size_t Input_Script_Left();

// Called by a poll that finds the script used up (after that poll has
// released every key and button). A test makes it throw to end a loop that
// would otherwise wait for ever; without it such polls read nothing.
void Set_Input_Script_End_Hook(std::function<void()> hook);

}  // namespace plat
