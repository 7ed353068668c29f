#pragma once
// TModal_Exit: how every modal screen hands the input back as it returns
// into the game (or into the screen that opened it). The key or click that
// ended the screen, and whatever else was typed or pressed while it was up,
// is forgotten: nothing the player did in the screen acts a second time
// once the caller reads the input again, later in the same main-loop pass
// or in the passes after it.
//
// A modal screen holds one for the length of its call, so that every way
// out (each return, or an exception passing through) hands back the same:
//
//     void Show_Something() {
//         const TModal_Exit clean_exit;
//         ...the screen's own loop...
//     }

// Forgets the typed characters and the held keys (plat::Flush_Keys) and the
// mouse buttons (Pointer->ClearMouse, when there is a pointer): a key or a
// button still held reads as up until it is pressed again. The state keys
// (left Shift, left Control, Tab) stay held while the player holds them.
void Forget_Modal_Input();

class TModal_Exit {
public:
    TModal_Exit() = default;
    ~TModal_Exit() { Forget_Modal_Input(); }
    TModal_Exit(const TModal_Exit&) = delete;
    TModal_Exit& operator=(const TModal_Exit&) = delete;
};
