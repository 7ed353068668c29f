#pragma once
// Screen particles: short bursts in screen coordinates (stars over the
// character editor, an item icon flying to the backpack button, sparkles at
// the journal button...). They live in ScreenFX_List (interface/globals.h)
// and are drawn over everything by TSystem::Xflip at the end of every
// presented frame, modal screens included. Random draws come from
// plat::Visual_Random(), never from the rules' generator.

class TScreenFX {
public:
    float X = 0, Y = 0;       // screen position
    int Bitmap = 0;           // > 0: FX_Image element; < 0: item icon frame -Bitmap; 0: nothing
    int Birth = 0;            // age at which it starts to move and show
    int Age = 0;              // frames lived
    int Death = 0;            // age at which it is removed
    float Xspeed = 0, Yspeed = 0;
    float Alpha = 1, Alpha_Tick = 0;
    float Rotation = 0, Rotation_Tick = 0;  // degrees
    float Scale = 1, Scale_Tick = 0;
    float Gravity = 0;        // added to Yspeed every frame
    int cR = 255, cG = 255, cB = 255;  // cR -1: a new random colour every frame

    // Starts a burst of kind 1 to 11 at (x, y) and appends its particles to
    // ScreenFX_List; n is the item place of Target_Info for kind 9. Any other
    // kind, or the graphic-details option (GameOption[2]) set, starts nothing.
    static int Create(int kind, int x, int y, int n);
    // Ages, moves and draws every particle once in list order and removes
    // those past their Death age or with no scale or opacity left.
    static int Draw();
};

// The icon flight of burst kind 9 for an item icon: toward the backpack
// button in 15 frames (toward (600, 19) for icon 110, else (645, 19)).
void Start_Icon_Flight(int x, int y, int icon);
