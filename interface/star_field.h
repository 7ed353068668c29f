#pragma once
// The star field behind the intro and the death screen: single-pixel stars
// in three depth layers that rise slowly, twinkle and are renewed at the
// bottom of the screen. The stars live in Star_List (interface/globals.h),
// which only Add and Kill fill and empty. Random draws come from
// plat::Visual_Random().

class TPointStar {
public:
    int X = 0;       // pixel column, 1 to 800
    double Y = 0;    // pixel row; the star leaves once above 0
    int LumR = 0;    // colour
    int LumG = 0;
    int LumB = 0;
    int Layer = 0;   // 1 near (bright, bluish, fastest) to 3 far

    // Appends n new stars anywhere on the screen's height.
    static void Add(int n);
    // One frame of the field, in the caller's alpha and blending: each star
    // drawn (one in 30 twinkles 80 brighter for this frame), moved up by
    // 0.35, 0.30 or 0.25 pixels by its layer and dropped above the screen;
    // then, one time in 7, a new star at the bottom (row 600). Leaves the
    // colour of the last star drawn.
    static void DrawStarField();
    // Removes every star.
    static void Kill();
};

// A new star of a random column and layer at row y.
TPointStar New_Star(double y);
