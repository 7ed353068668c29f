// PENDING: placeholders for what the game screen reads or calls in topics
// not built yet (see game_screen_pending.h). The topic named on each line
// replaces it and deletes the line.
#include "interface/game_screen_pending.h"

int Camping = 0;                  // camping
