#pragma once
// Inside the screen only (screen.cpp): handing the finished back buffer to
// the window, and the fit of the back buffer in a window of another size.
#include <SDL.h>

namespace plat::detail {

// Where a back buffer of back_w x back_h lands in a window of window_w x
// window_h: as large as fits with its shape kept, centred, black bars on
// the two sides that are too long. `scale` is window pixels per back-buffer
// pixel.
struct WindowFit {
    SDL_Rect place;
    double scale;
};
WindowFit Fit_In_Window(int back_w, int back_h, int window_w, int window_h);

// Whether an accelerated renderer really draws on the processor (a software
// OpenGL): presenting through the window's own surface is then far cheaper.
bool Draws_In_Software(SDL_Renderer* renderer);

// Copies the back buffer once into what the window shows: the window's own
// surface (scaled with bars when the window is of another size), or the
// accelerated renderer's streaming texture.
void Present_Back_Buffer();
// Puts on screen what Present_Back_Buffer copied.
void Show_Presented();

// While on, mouse events of a window without a renderer arrive in
// back-buffer pixels (as a renderer's logical size gives them).
void Map_Mouse_Events(bool on);

}  // namespace plat::detail
