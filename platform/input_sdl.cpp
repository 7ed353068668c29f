// SDL's event queue as input events, and SDL keys as the game's key codes.
#include <SDL.h>

#include "platform/input_events.h"

namespace plat::input_events {
namespace {

// Only left, right and middle map; any other button returns false and leaves out untouched, so the
// caller drops the event.
bool Button_From_Sdl(Uint8 sdl_button, MouseButton& out) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
        case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
        case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
        default: return false;
    }
}

// Steps n codes on from first, relying on the unbroken ranges in keys.h: Offset(Key::A, 3) is
// Key::D, code 68.
Key Offset(Key first, int n) { return static_cast<Key>(Key_Code(first) + n); }

}  // namespace

// Letters and digits come from the keycode first, so the layout decides; a key whose keycode is no
// Latin letter or digit falls back to its place by scancode. Every other key goes by scancode
// alone, and an unmapped one is Key::None.
Key Key_From_Sdl(SDL_Scancode scancode, SDL_Keycode keycode) {
    // Letters and digits as the layout types them.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return Offset(Key::A, keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return Offset(Key::D0, keycode - SDLK_0);

    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return Offset(Key::A, scancode - SDL_SCANCODE_A);
    // SDL numbers the digit-row scancodes 1 to 9 and then 0, so 1 to 9 are offset from D1 and 0
    // has its own case below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Offset(Key::D1, scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return Offset(Key::F1, scancode - SDL_SCANCODE_F1);

    switch (scancode) {
        case SDL_SCANCODE_0: return Key::D0;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        // Both Return scancodes and keypad Enter give one key.
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_LSHIFT: return Key::LShift;
        case SDL_SCANCODE_RSHIFT: return Key::RShift;
        case SDL_SCANCODE_LCTRL: return Key::LControl;
        case SDL_SCANCODE_RCTRL: return Key::RControl;
        case SDL_SCANCODE_LALT: return Key::LAlt;
        case SDL_SCANCODE_RALT: return Key::RAlt;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        default: return Key::None;
    }
}

void Poll_Sdl() {
    // Without SDL's event subsystem there is no queue to read, so the poll returns at once.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Set by Button_From_Sdl and read only when that returns true.
        MouseButton button;
        switch (e.type) {
            case SDL_QUIT:
                Close_Asked();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) Close_Asked();
                break;
            case SDL_KEYDOWN:
                // SDL's repeat flag marks an auto-repeat key-down of a held key.
                Key_Pressed(Key_From_Sdl(e.key.keysym.scancode, e.key.keysym.sym), e.key.repeat != 0);
                break;
            case SDL_KEYUP:
                Key_Released(Key_From_Sdl(e.key.keysym.scancode, e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                Text_Typed(e.text.text);
                break;
            case SDL_MOUSEMOTION:
                Mouse_Moved(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The pointer moves to the click's position first, so the press or release lands
                // where SDL saw it.
                Mouse_Moved(e.button.x, e.button.y);
                if (Button_From_Sdl(e.button.button, button)) Button_Pressed(button);
                break;
            case SDL_MOUSEBUTTONUP:
                Mouse_Moved(e.button.x, e.button.y);
                if (Button_From_Sdl(e.button.button, button)) Button_Released(button);
                break;
            case SDL_MOUSEWHEEL:
                // With a flipped wheel SDL's y is negated, so that up stays positive.
                Wheel_Moved(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                break;
            default:
                break;
        }
    }
}

}  // namespace plat::input_events
