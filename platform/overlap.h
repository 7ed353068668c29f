#pragma once
// Pixel-exact overlap tests on images' frames, from the pixels kept in
// memory. Each frame is placed as Draw_Image places it at scale 1 and
// rotation 0: its top-left pixel at floor(x - handle x), floor(y - handle y).
// Scale and rotation are not taken into account. A missing image or a frame
// out of range overlaps nothing.
#include "platform/image.h"

namespace plat {

// Whether an opaque pixel of one frame lies on an opaque pixel of the other.
bool Images_Overlap(const Image* a, float ax, float ay, int a_frame, const Image* b, float bx,
                    float by, int b_frame);
inline bool Images_Overlap(const ImagePtr& a, float ax, float ay, int a_frame, const ImagePtr& b,
                           float bx, float by, int b_frame) {
    return Images_Overlap(a.get(), ax, ay, a_frame, b.get(), bx, by, b_frame);
}

// Whether an opaque pixel of the frame lies inside the rectangle (rx, ry,
// rw, rh); a 1 x 1 rectangle asks about one screen pixel (the pointer's).
bool Image_Rect_Overlap(const Image* image, float x, float y, int frame, int rx, int ry, int rw,
                        int rh);
inline bool Image_Rect_Overlap(const ImagePtr& image, float x, float y, int frame, int rx, int ry,
                               int rw, int rh) {
    return Image_Rect_Overlap(image.get(), x, y, frame, rx, ry, rw, rh);
}

}  // namespace plat
