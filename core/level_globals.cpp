/*
 * Defines the current map's shared state, which Take_Header, Place_Player and Load_Map set on each
 * map change.
 */
#include "core/level.h"

#include "platform/image.h"

std::string Map_File;
std::string Map_Name;
std::string Map_North;
std::string Map_East;
std::string Map_South;
std::string Map_West;
std::string Map_Overlay;
float Overlay_Origin_X = 0;
float Overlay_Origin_Y = 0;
float Overlay_X = 0;
float Overlay_Y = 0;
float Scroll_X = 0;
float Scroll_Y = 0;
// Zero means the map's stored position; every map change, failed or not, sets it back to 0.
int Entry_Point = 0;
int Maps_Entered = 0;
std::string Map_Load_Failure;
std::shared_ptr<plat::Image> Overlay_Image;
std::shared_ptr<plat::Image> Fog_Image;
