/*
 * Rasterises shapes into the row-major pixel vector. Rects, frames and lines write through set(),
 * which drops pixels off the canvas; sloped and curved shapes give paint() a test that it asks at
 * each pixel centre (x + 0.5, y + 0.5), while polygon() scans only the rows its points span.
 * blit() and add() both treat black source pixels as transparent.
 */
#include "art/canvas.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

void Canvas::fill(Color c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::rect(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::frame(int x, int y, int w, int h, Color c) {
    for (int i = x; i < x + w; ++i) {
        set(i, y, c);
        set(i, y + h - 1, c);
    }
    for (int j = y; j < y + h; ++j) {
        set(x, j, c);
        set(x + w - 1, j, c);
    }
}

// Integer error-term line that includes both end points; from (0,0) to (3,1) it sets (0,0), (1,0),
// (2,1) and (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, Color c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Covers the pixels whose centre lies within width/2 of the segment, which gives the line round
// caps.
void Canvas::thick_line(double x0, double y0, double x1, double y1, double width, Color c) {
    double r = width / 2;
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    paint(
        [&](double x, double y) {
            // t is the centre's projection onto the segment, clamped to its ends; a zero-length
            // segment keeps t at 0 and draws a disc.
            double t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            double px = x0 + t * dx - x, py = y0 + t * dy - y;
            return px * px + py * py <= r * r;
        },
        [&](int, int) { return c; });
}

void Canvas::polygon(const std::vector<Point>& pts, Color c) {
    if (pts.size() < 3) return;
    double ymin = pts[0].y, ymax = pts[0].y;
    for (const auto& p : pts) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    // Only rows whose centres can meet the outline are scanned, clipped to the canvas; columns are
    // left for set() to clip.
    int y0 = std::max(0, static_cast<int>(std::floor(ymin)));
    int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(ymax)));
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
        double cy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            const Point& a = pts[i];
            const Point& b = pts[(i + 1) % pts.size()];
            // Half-open test on each edge: a vertex shared by two edges counts once, and
            // horizontal edges never count.
            if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy))
                xs.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        // Sorted crossings pair up as entry and exit, which gives the even-odd rule.
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Pixels whose centre x + 0.5 lies in [xs[i], xs[i+1]).
            int xa = static_cast<int>(std::ceil(xs[i] - 0.5));
            // E.g. crossings 2.3 and 5.0 give xa 2 and xb 5, so pixels 2 to 4, with centres 2.5 to
            // 4.5, are set.
            int xb = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
            for (int x = xa; x < xb; ++x) set(x, y, c);
        }
    }
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    paint(
        [&](double x, double y) {
            double u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1.0;
        },
        [&](int, int) { return c; });
}

void Canvas::ring(double cx, double cy, double r, double thickness, Color c) {
    paint(
        [&](double x, double y) {
            double d = std::hypot(x - cx, y - cy);
            // Both radii are inclusive, so the band is thickness wide, measured inward from r.
            return d <= r && d >= r - thickness;
        },
        [&](int, int) { return c; });
}

void Canvas::diamond(double cx, double cy, double hw, double hh, Color c) {
    paint([&](double x, double y) { return std::abs(x - cx) / hw + std::abs(y - cy) / hh < 1.0; },
          [&](int, int) { return c; });
}

void Canvas::paint(const std::function<bool(double, double)>& in,
                   const std::function<Color(int, int)>& colour) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (in(x + 0.5, y + 0.5)) px_[idx(x, y)] = colour(x, y);
}

void Canvas::recolour(const std::function<Color(int, int, Color)>& f) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Color& p = px_[idx(x, y)];
            // Black pixels are left alone, so transparent areas stay transparent.
            if (!p.is_black()) p = f(x, y, p);
        }
}

void Canvas::blit(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            Color c = src.at(x, y);
            if (!c.is_black()) set(dx + x, dy + y, c);
        }
}

void Canvas::add(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            Color s = src.at(x, y);
            // Channels add with a cap of 255 each: (200, 40, 0) onto (100, 40, 0) gives (255, 80,
            // 0). Black source pixels and targets off the canvas are skipped.
            if (s.is_black() || !inside(dx + x, dy + y)) continue;
            Color d = at(dx + x, dy + y);
            set(dx + x, dy + y,
                {static_cast<uint8_t>(std::min(255, d.r + s.r)), static_cast<uint8_t>(std::min(255, d.g + s.g)),
                 static_cast<uint8_t>(std::min(255, d.b + s.b))});
        }
}

}  // namespace art
