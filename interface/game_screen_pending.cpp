// PENDING: placeholders for what the game screen reads or calls in topics
// not built yet (see game_screen_pending.h). The topic named on each line
// replaces it and deletes the line.
#include "interface/game_screen_pending.h"

#include "platform/image.h"

std::array<std::shared_ptr<plat::Image>, 100> Entity_Image;  // creature sheet
float Scroll_X = 0;                                           // walking
float Scroll_Y = 0;                                           // walking
float Overlay_X = 0;                                          // level change
float Overlay_Y = 0;                                          // level change
std::array<int, 2> Shake_Tile{};                              // bashing
void Fly_Projectiles_At(int) {}                               // projectiles
