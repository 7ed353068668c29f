#pragma once
// TStats: the character sheet: portrait, name, faith, class and level, the
// eight attributes, resistances, combat values and the known skills, eight
// rows at a time with a scroll bar. It slides toward a place that depends on
// which other character windows are open. The open window is held in
// Open_Stats (interface/globals.h).
#include <array>

#include "interface/window_opening.h"
#include "platform/image.h"

class TStats : public TWindow_Opening {
public:
    static constexpr int Rows_Shown = 8;  // skill rows

    plat::ImagePtr Stats_Window;  // "Stats_Window.png"
    plat::ImagePtr Stats_Scroll;  // "Stats_Scroll_Buttons.png"
    int Skills_Scroll = 0;        // first shown row of the skill list
    int Total_Known_Skills = 0;   // skills with a net value above 0, counted every frame
    int x = 0;
    int y = 0;
    float WIDTH = 0;   // image width - 1
    float HEIGHT = 0;  // image height - 1
    plat::ImagePtr Player_Port;  // the portrait, 60 x 60

    // Plays "SFX_Stats_Open" and opens the sheet into Open_Stats (replacing
    // an open one) at its place, with its images and the player's portrait.
    static void Create();
    // Plays "SFX_Stats_Close" and empties Open_Stats.
    static void Close();
    // One frame: the opening outline, or the slide toward its place, the
    // sheet, and a fresh press on a scroll button.
    void Draw_Window();
};

// Where the sheet goes: (15, 20) alone, (330, 20) beside the backpack,
// (260, 20) beside the equipment window, (550, 40) beside both.
struct TWindow_Place {
    int x;
    int y;
};
TWindow_Place Stats_Target();

// One step of the sheet's slide toward a target coordinate: 0.4 of the way,
// truncated, so that it comes to rest up to 2 pixels short when it
// approaches from below.
int Stats_Slide(int from, int to);

// The portrait of portrait number n: GFX_Path + n + ".png"; for 7, the
// player's own "mypic.png" in the program's folder when it is 60 x 60,
// else GFX_Path + "0.png".
plat::ImagePtr Load_Portrait(int n);
