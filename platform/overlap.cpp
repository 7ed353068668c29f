// Pixel-exact overlap of image frames, from the pixels kept in memory.
#include "platform/overlap.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// A frame index is usable only from 0 to Frames() minus one, and a null image fails as well.
bool Valid(const Image* image, int frame) { return image && frame >= 0 && frame < image->Frames(); }

// Floor, not truncation: a sprite at x = -0.5 with handle 0 starts at column -1, where a cast
// would give 0.
long Left(const Image& image, float x) { return static_cast<long>(std::floor(x - image.Handle_X())); }
long Top(const Image& image, float y) { return static_cast<long>(std::floor(y - image.Handle_Y())); }

}  // namespace

bool Images_Overlap(const Image* a, float ax, float ay, int a_frame, const Image* b, float bx, float by,
                    int b_frame) {
    if (!Valid(a, a_frame) || !Valid(b, b_frame)) return false;
    const long a_left = Left(*a, ax), a_top = Top(*a, ay);
    const long b_left = Left(*b, bx), b_top = Top(*b, by);
    // The screen rectangle both frames cover.
    const long x0 = std::max(a_left, b_left), x1 = std::min(a_left + a->Width(), b_left + b->Width());
    const long y0 = std::max(a_top, b_top), y1 = std::min(a_top + a->Height(), b_top + b->Height());
    // An empty intersection means the boxes only touch or lie apart. For example, if a covers
    // columns 0..9 and b starts at 10, then x1 = x0 = 10.
    if (x1 <= x0 || y1 <= y0) return false;
    const std::uint32_t* pa = a->Frame_Pixels(a_frame);
    const std::uint32_t* pb = b->Frame_Pixels(b_frame);
    for (long y = y0; y < y1; ++y) {
        // Frame rows are Width() pixels with no padding, and y - a_top is the row inside a's own
        // frame.
        const std::uint32_t* row_a = pa + (y - a_top) * a->Width();
        const std::uint32_t* row_b = pb + (y - b_top) * b->Width();
        // A pixel counts as opaque when its alpha byte, the top 8 bits, is nonzero. The first
        // shared opaque pixel ends the search.
        for (long x = x0; x < x1; ++x)
            if ((row_a[x - a_left] >> 24) != 0 && (row_b[x - b_left] >> 24) != 0) return true;
    }
    return false;
}

bool Image_Rect_Overlap(const Image* image, float x, float y, int frame, int rx, int ry, int rw, int rh) {
    if (!Valid(image, frame) || rw <= 0 || rh <= 0) return false;
    const long left = Left(*image, x), top = Top(*image, y);
    // Bounds are formed in long before adding, so rx + rw is not summed in int.
    const long x0 = std::max<long>(left, rx), x1 = std::min<long>(left + image->Width(), static_cast<long>(rx) + rw);
    const long y0 = std::max<long>(top, ry), y1 = std::min<long>(top + image->Height(), static_cast<long>(ry) + rh);
    if (x1 <= x0 || y1 <= y0) return false;
    const std::uint32_t* p = image->Frame_Pixels(frame);
    for (long py = y0; py < y1; ++py) {
        const std::uint32_t* row = p + (py - top) * image->Width();
        // Only the frame's alpha decides; the rectangle contributes no pixels of its own.
        for (long px = x0; px < x1; ++px)
            if ((row[px - left] >> 24) != 0) return true;
    }
    return false;
}

}  // namespace plat
