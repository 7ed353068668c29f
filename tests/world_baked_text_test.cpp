// Words painted into the sample world's pictures keep their apostrophes and
// accents: the mark's rows above (or the apostrophe's cell beside) a letter
// hold ink of the text's colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/pixmap.h"

#ifdef QV_WORLD_DIR

namespace {

// The pixels of this colour within a rectangle of a picture.
int Ink(const std::string& picture, int x0, int y0, int w, int h, std::uint32_t rgb) {
    const auto image = plat::Load_Pixmap((std::filesystem::path(QV_WORLD_DIR) / "gfx" / picture).string());
    if (!image) {
        ADD_FAILURE() << picture << " cannot be read";
        return 0;
    }
    int ink = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if ((image->Read_Pixel(x, y) & 0xFFFFFF) == rgb) ++ink;
    return ink;
}

TEST(BakedText, ApostrophesAndAccentsAreInked) {
    // Letters are 5 pixels wide with one blank column, marks in the two
    // rows above the letter.
    constexpr std::uint32_t kLabel = 0xD2C8B4;  // (210, 200, 180)
    struct Case {
        const char* what;
        const char* picture;
        int x, y, w, h;
        std::uint32_t ink = kLabel;
    };
    const Case cases[] = {
        // The quick-travel rows, text at (12, 8), one row of 22 pixels each.
        {"the accent of MARCHÉ DE BRUMEVAL", "QT2.png", 12 + 5 * 6, 22 + 6, 5, 2},
        // The closing thanks, 18 letters at four times the size centred on
        // (260, 24): the apostrophe is the eighth.
        {"the apostrophe of MERCI D'AVOIR JOUÉ", "thankyou_text.png", 260 - (18 * 24 - 4) / 2 + 7 * 24, 24, 20, 12,
         0xECD696},
        // The alchemy window's container label, 53 pixels wide centred on
        // (80, 21).
        {"the accent of RÉCIPIENT", "Mixer.png", 80 - 53 / 2 + 6, 19, 5, 2},
        // The trade screen's equipment button, its label centred on (77, 330).
        {"the accent of ÉQUIPEMENT", "Trade_Menu.png", 77 - 29, 328, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_GT(Ink(c.picture, c.x, c.y, c.w, c.h, c.ink), 0);
    }
}

}  // namespace

#endif
