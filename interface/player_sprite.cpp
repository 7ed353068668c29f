#include "interface/player_sprite.h"

void Draw_Player_Sprite() {}
