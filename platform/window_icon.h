#pragma once
// The icon of the screen's window (platform/screen.h).
#include "platform/pixmap.h"

namespace plat {

// Puts the picture on the screen's window as its icon (the window keeps its
// own copy); does nothing while no window is open.
void Put_Window_Icon(const Pixmap& icon);

// The picture last put on the window open now; nullptr when none was (a
// window opened since starts without one).
PixmapPtr Window_Icon();

}  // namespace plat
