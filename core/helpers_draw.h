#pragma once
// The shared helpers that draw or touch the window: the soft shadow around
// windows and boxes, and the program's icon on the window.

// A soft black frame of five one-pixel rings around the rectangle from
// (x, y) to its far corner (x + width, y + height), ring 1 right outside it
// at alpha 0.7, each further ring 0.16 fainter. Each ring pixel is drawn once,
// in the current blend mode (the callers use alpha blending). Leaves alpha 1
// and the colour white.
void Draw_Shadow_Frame(int x, int y, int width, int height);

// Puts the program's icon (a 32 x 32 emblem made here) on the screen's
// window; does nothing while no window is open.
void Set_Window_Icon();
