#pragma once
// Polled input. Poll_Input() reads the window's events once per frame (the
// drawing layer's Flip calls it after presenting).
namespace plat {

void Poll_Input();

}  // namespace plat
