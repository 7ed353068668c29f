// Pixel-exact overlap of frames, and of a frame with a screen rectangle.
#include <string>

#include "platform/overlap.h"
#include "tests/harness.h"

namespace {

constexpr std::uint32_t O = 0xFFFFFFFFu;  // opaque
constexpr std::uint32_t T = 0xFF000000u;  // black: the mask colour

// 4 x 4, frame 0 opaque only on its diagonal, frame 1 fully opaque.
plat::ImagePtr Diagonal() {
    return std::make_shared<plat::Image>(4, 4, 2,
                                         std::vector<std::uint32_t>{O, T, T, T, T, O, T, T, T, T, O, T, T, T, T, O,
                                                                    O, O, O, O, O, O, O, O, O, O, O, O, O, O, O, O});
}
// 1 x 1, like the pointer's probe.
plat::ImagePtr Dot() { return std::make_shared<plat::Image>(1, 1, 1, std::vector<std::uint32_t>{O}); }

TEST(Overlap, FramesTouchOnlyWhereBothAreOpaque) {
    auto a = Diagonal();
    auto dot = Dot();
    struct Case {
        const char* name;
        float ax, ay;
        int a_frame;
        float dx, dy;
        bool overlap;
    } cases[] = {
        {"on the diagonal", 10, 10, 0, 12, 12, true},
        {"beside the diagonal", 10, 10, 0, 13, 12, false},
        {"same place on the full frame", 10, 10, 1, 13, 12, true},
        {"just past the right edge", 10, 10, 1, 14, 12, false},
        {"just above", 10, 10, 1, 12, 9, false},
        {"last pixel", 10, 10, 0, 13, 13, true},
        {"fractions floor", 10.9f, 10.2f, 0, 12.5f, 12.99f, true},
        {"negative positions", -3, -3, 0, -1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plat::Images_Overlap(a, c.ax, c.ay, c.a_frame, dot, c.dx, c.dy, 0), c.overlap);
        EXPECT_EQ(plat::Images_Overlap(dot, c.dx, c.dy, 0, a, c.ax, c.ay, c.a_frame), c.overlap) << "order";
    }
}

TEST(Overlap, TwoPatternedFramesAndHandles) {
    auto a = Diagonal();
    auto b = Diagonal();
    // Shifted by one across, the diagonals run side by side and never meet.
    EXPECT_FALSE(plat::Images_Overlap(a, 0, 0, 0, b, 1, 0, 0));
    // Shifted along the diagonal they share pixels.
    EXPECT_TRUE(plat::Images_Overlap(a, 0, 0, 0, b, 2, 2, 0));
    // The handle moves the frame: b's handle at (1, 0) puts it back on a's diagonal.
    b->Set_Handle(1, 0);
    EXPECT_TRUE(plat::Images_Overlap(a, 0, 0, 0, b, 1, 0, 0));
    // Scale and rotation are not considered: at ten times its size a's
    // diagonal would reach b here.
    plat::Set_Scale(10, 10);
    plat::Set_Rotation(45);
    EXPECT_FALSE(plat::Images_Overlap(a, 0, 0, 0, b, 10, 10, 0));
    plat::Set_Scale(1, 1);
    plat::Set_Rotation(0);
}

TEST(Overlap, MissingImagesAndFramesOverlapNothing) {
    auto a = Diagonal();
    auto dot = Dot();
    EXPECT_FALSE(plat::Images_Overlap(nullptr, 0, 0, 0, dot.get(), 0, 0, 0));
    EXPECT_FALSE(plat::Images_Overlap(a, 0, 0, 2, dot, 0, 0, 0));
    EXPECT_FALSE(plat::Images_Overlap(a, 0, 0, -1, dot, 0, 0, 0));
    EXPECT_FALSE(plat::Image_Rect_Overlap(nullptr, 0, 0, 0, 0, 0, 10, 10));
    EXPECT_FALSE(plat::Image_Rect_Overlap(a, 0, 0, 5, 0, 0, 10, 10));
}

TEST(Overlap, FrameAgainstARectangle) {
    auto a = Diagonal();
    a->Set_Handle(2, 2);  // frame covers 98..101 when drawn at 100
    struct Case {
        int rx, ry, rw, rh;
        bool overlap;
    } cases[] = {
        {98, 98, 1, 1, true},     // the diagonal's first pixel
        {99, 98, 1, 1, false},    // transparent pixel
        {99, 98, 2, 1, false},    // a row of transparent pixels
        {99, 98, 1, 2, true},     // reaches (99, 99)
        {102, 102, 5, 5, false},  // past the corner
        {0, 0, 800, 600, true},   // the whole screen
        {98, 98, 0, 1, false},    // empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rx) + "," + std::to_string(c.ry) + " " + std::to_string(c.rw) + "x" +
                     std::to_string(c.rh));
        EXPECT_EQ(plat::Image_Rect_Overlap(a, 100, 100, 0, c.rx, c.ry, c.rw, c.rh), c.overlap);
    }
}

}  // namespace
