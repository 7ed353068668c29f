// An RGB picture being painted: filled shapes, lines and copies. Coordinates
// are pixels from the top-left corner; a shape covers the pixels whose
// centres lie inside it, and everything outside the canvas is clipped.
// A fresh canvas is all black, that is, all transparent.
#pragma once
#include <functional>
#include <vector>
#include "art/color.h"

namespace art {

struct Point {
    double x = 0, y = 0;
};

class Canvas {
public:
    Canvas(int width, int height) : w_(width), h_(height), px_(static_cast<size_t>(width) * height) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Color at(int x, int y) const { return inside(x, y) ? px_[idx(x, y)] : kClear; }
    void set(int x, int y, Color c) {
        if (inside(x, y)) px_[idx(x, y)] = c;
    }

    void fill(Color c);
    void rect(int x, int y, int w, int h, Color c);
    void frame(int x, int y, int w, int h, Color c);  // one-pixel outline
    void line(int x0, int y0, int x1, int y1, Color c);
    void thick_line(double x0, double y0, double x1, double y1, double width, Color c);
    void polygon(const std::vector<Point>& pts, Color c);  // even-odd fill
    void ellipse(double cx, double cy, double rx, double ry, Color c);
    void circle(double cx, double cy, double r, Color c) { ellipse(cx, cy, r, r, c); }
    void ring(double cx, double cy, double r, double thickness, Color c);
    // Diamond centred on (cx, cy) with half-width hw and half-height hh.
    void diamond(double cx, double cy, double hw, double hh, Color c);

    // Sets every pixel whose centre satisfies inside() to colour(x, y).
    void paint(const std::function<bool(double, double)>& inside,
               const std::function<Color(int, int)>& colour);
    // Recolours every non-black pixel.
    void recolour(const std::function<Color(int, int, Color)>& f);

    // Copies the non-black pixels of src with its top-left at (dx, dy).
    void blit(const Canvas& src, int dx, int dy);
    // Adds src's channels onto this canvas (light on black).
    void add(const Canvas& src, int dx, int dy);

    const std::vector<Color>& pixels() const { return px_; }

private:
    size_t idx(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
    int w_, h_;
    std::vector<Color> px_;
};

}  // namespace art
