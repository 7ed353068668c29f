#pragma once
// The opening animation the character windows share: for ten drawn frames a
// white outline grows out of the window's centre, one step a frame on each
// side; the window itself is drawn from the eleventh frame on. The frames
// are counted in frames drawn, whatever the clock.
class TWindow_Opening {
public:
    static constexpr int Frames = 10;

    float X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // the outline, from its centre
    float XStep = 0, YStep = 0;            // growth a frame on each side
    int PopUpLoop = 0;                     // frames of the outline drawn, 0..10

    // Starts the outline as a point at (centre_x, centre_y).
    void Start_Opening(float centre_x, float centre_y, float x_step, float y_step);
    // How the outline is drawn: a rectangle outline covering (X1, Y1) up to
    // but not including (X2, Y2), or four lines that include both corners
    // (the spell book's).
    enum class Outline { Rect, Lines };

    // While the opening runs: draws the outline in white, grows it one step
    // and counts the frame, and answers true (draw nothing else). Once the
    // ten frames are done: draws nothing and answers false.
    bool Draw_Opening_Frame(Outline outline = Outline::Rect);
};
