#pragma once
// Immediate-mode drawing into the back buffer (see screen.h).
//
// The drawing state below is kept between calls and between frames until it
// is set again: colour, alpha, blend mode, scale, rotation, clip rectangle,
// current font and clear colour. Nothing is drawn while no screen is open.
//
// What the state applies to:
//   colour    tints images and text (multiplies their pixels); the colour
//             of points, lines and rectangles
//   alpha     opacity 0..1 in the Alpha, Light and Shade modes
//   blend     see Blend
//   scale     images and text from their drawing point, rectangle sizes;
//             a negative factor mirrors about the image's handle
//   rotation  images only, clockwise in degrees about the handle
//   viewport  clip rectangle in screen coordinates; everything is clipped
//
// Positions are screen pixels and may have fractions: an image drawn at
// scale 1 and rotation 0 covers the pixels from floor(x - handle x).
#include <string_view>

#include "platform/font.h"
#include "platform/image.h"

namespace plat {

enum class Blend {
    Mask,   // transparent pixels skipped, the rest drawn by their own alpha
            // (opaque for a picture without one); the current alpha ignored
    Solid,  // every pixel copied, transparent ones too; alpha ignored
    Alpha,  // blended by the pixel's own and the current alpha
    Light,  // added to what is there (weighted by alpha)
    Shade,  // multiplies what is there (alpha weakens it toward no change)
};

struct Rgb {
    int r = 255;
    int g = 255;
    int b = 255;
};

// Each channel clamped to 0..255. Starts white.
void Set_Color(int r, int g, int b);
Rgb Get_Color();
// Clamped to 0..1. Starts at 1.
void Set_Alpha(float alpha);
float Get_Alpha();
// Starts as Mask.
void Set_Blend(Blend mode);
Blend Get_Blend();
// Starts at 1, 1.
void Set_Scale(float x, float y);
// Degrees, clockwise. Starts at 0.
void Set_Rotation(float degrees);
// Clips every later drawing to the rectangle (cut to the screen). Opening a
// screen resets it to the whole screen.
void Set_Viewport(int x, int y, int width, int height);
// The font of Draw_Text and Text_Width; nullptr selects the built-in default.
void Set_Font(const FontPtr& font);
const FontPtr& Get_Font();

// The clear colour of Cls (starts black) and clearing the whole back buffer
// (the viewport does not limit it).
void Set_Cls_Color(int r, int g, int b);
void Cls();

void Plot(float x, float y);
// Both end points included.
void Draw_Line(float x1, float y1, float x2, float y2);
// Covers the pixels floor(x) .. floor(x + width) - 1 across (likewise down);
// not filled: its one-pixel outline.
void Draw_Rect(float x, float y, float width, float height, bool filled = true);

// An image's frame at (x, y) through its handle. A missing image, or a frame
// outside 0..Frames()-1, draws nothing.
void Draw_Image(const Image* image, float x, float y, int frame = 0);
inline void Draw_Image(const ImagePtr& image, float x, float y, int frame = 0) {
    Draw_Image(image.get(), x, y, frame);
}
// The part (rx, ry, rw, rh) of a frame (cut to the frame), placed as the
// whole frame would be: the part's top-left corner lands where the frame's
// own top-left corner would (handle, scale and rotation as for Draw_Image).
void Draw_Image_Rect(const Image* image, float x, float y, int rx, int ry, int rw, int rh,
                     int frame = 0);
inline void Draw_Image_Rect(const ImagePtr& image, float x, float y, int rx, int ry, int rw,
                            int rh, int frame = 0) {
    Draw_Image_Rect(image.get(), x, y, rx, ry, rw, rh, frame);
}

// CP1252 text in the current font, its line box's top-left corner at (x, y).
void Draw_Text(std::string_view text, float x, float y);
// Width in pixels of the text in the current font (scale not applied).
int Text_Width(std::string_view text);
// Line height of the current font.
int Text_Height();

}  // namespace plat
