/*
 * Forgets the keys first, then the mouse buttons when a pointer exists.
 */
#include "interface/modal_exit.h"

#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/input.h"

void Forget_Modal_Input() {
    plat::Flush_Keys();
    if (Pointer) Pointer->ClearMouse();
}
