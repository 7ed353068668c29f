// Tile effects on the game screen: drawn at their cell by the object pass,
// ageing only while that cell is in the render window.
#include <gtest/gtest.h>

#include "game_screen_fixture.h"
#include "interface/tile_effects.h"

namespace {

class TileEffectsOnScreen : public GameScreen {
protected:
    void SetUp() override {
        GameScreen::SetUp();
        FX_List.clear();
        FX_Image[4] = Filled_Image(6, 6, 0xFFFF0000u);
    }
    void TearDown() override {
        FX_List.clear();
        FX_Image[4].reset();
        GameScreen::TearDown();
    }
    static void Put_Effect(int tile) {
        Tfx f = Tfx::NewFX();
        f.Tile = tile;
        f.Bitmap = 4;
        f.Death = 100;
        FX_List.push_back(f);
        Cell(tile).Flag |= 1 << 1;
    }
};

TEST_F(TileEffectsOnScreen, DrawnAtTheirCellAndAgedOnlyWhileItIsDrawn) {
    const int seen = (kPlayerRow + 6) * 100 + kPlayerColumn + 2;
    const int unseen = (View_Y + 44) * 100 + kPlayerColumn;  // below the render window
    Put_Effect(seen);
    Put_Effect(unseen);
    Draw_Game_Screen();
    const auto at = Centre_Of(seen);
    // The image's corner lies at the cell box's top, 26 pixels in.
    EXPECT_EQ(Pixel_At(at.x + 2, at.y - 11), 0xFFFF0000u);
    EXPECT_EQ(Pixel_At(at.x - 2, at.y - 11), 0xFFFFFFFFu);
    EXPECT_EQ(FX_List.front().Age, 1);
    EXPECT_EQ(FX_List.back().Age, 0);

    // Once the list is empty, drawing the cell takes its mark away.
    FX_List.clear();
    Draw_Game_Screen();
    EXPECT_EQ(Cell(seen).Flag & (1 << 1), 0);
}

}  // namespace
