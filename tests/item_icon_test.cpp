// An item's icon: the sheet frame, the stack mark, the quantity in the small
// font and the glow of magic items.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/item.h"
#include "core/resources.h"
#include "harness.h"
#include "platform/font.h"

namespace {

// Installs the globals that DrawIcon reads (item sheet, glow image, stack-mark image, small font)
// before each test, and TearDown resets them so no later fixture sees them.
class ItemIconTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Three 42 x 42 icons of plain colours, handled at their centre.
        std::vector<std::uint32_t> sheet;
        // Each colour fills one whole 42 x 42 frame in sheet order, so frame index 1 (the Icon the
        // tests use) is the green (20, 200, 20) that the test calls `icon`.
        for (std::uint32_t colour : {plat::Argb(10, 20, 200), plat::Argb(20, 200, 20), plat::Argb(200, 20, 20)})
            sheet.insert(sheet.end(), 42 * 42, colour);
        GFX_Items_Mastersheet = Make_Image(42, 42, sheet, 3);
        GFX_Items_Mastersheet->Centre_Handle();
        // The tests expect this grey glow to raise each channel of the green icon by 40: 20 + 40 =
        // 60 and 200 + 40 = 240, giving `glowing`.
        GFX_Magitem_Glow = Filled_Image(42, 42, plat::Argb(40, 40, 40));
        GFX_Magitem_Glow->Centre_Handle();
        // Drawn with its top-left at (215, 179), this 8 x 8 mark covers 215..222 across and
        // 179..186 down, which is why (222, 186) is mark and (223, 187) is black.
        GFX_Combcorn = Filled_Image(8, 8, plat::Argb(250, 250, 0));
        Font_Small = plat::Load_Font("incbin::incbin/f1.ttf", 10, true);
        ASSERT_TRUE(Font_Small);
        plat::Set_Blend(plat::Blend::Alpha);
    }
    void TearDown() override {
        GFX_Items_Mastersheet.reset();
        GFX_Magitem_Glow.reset();
        GFX_Combcorn.reset();
        Font_Small.reset();
        ScreenFixture::TearDown();
    }

    static bool Same(plat::Rgb a, plat::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    // Whether any pixel of the rectangle is nearly white (text over the icon).
    static bool Has_White(int x, int y, int w, int h) {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (Rgb_At(px, py).r > 150 && Rgb_At(px, py).b > 150) return true;
        return false;
    }
};

TEST_F(ItemIconTest, MarksFollowStackingQuantityAndMagic) {
    struct Case {
        const char* what;
        std::function<void(TItem&)> make;
        bool mark, number, glow;
    };
    // Only stacking items show the mark, and the number needs a quantity above one. A plain
    // quantity, or a negative damage bonus, changes nothing.
    const Case cases[] = {
        {"plain item", [](TItem&) {}, false, false, false},
        {"quantity without stacking", [](TItem& i) { i.Quantity = 12; }, false, false, false},
        {"stacking, one", [](TItem& i) { i.Combinable = 1; i.Quantity = 1; }, true, false, false},
        {"stacking, twelve", [](TItem& i) { i.Combinable = 1; i.Quantity = 12; }, true, true, false},
        {"only a spell", [](TItem& i) { i.Spell = "Soins"; }, false, false, true},
        {"only a negative damage bonus", [](TItem& i) { i.Damage_Mod = -2; }, false, false, false},
        {"magic stack", [](TItem& i) { i.Combinable = 1; i.Quantity = 5; i.Effect = 3; }, true, true, true},
    };
    const plat::Rgb icon{20, 200, 20}, glowing{60, 240, 60}, mark{250, 250, 0}, black{0, 0, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Cls();
        plat::Set_Blend(plat::Blend::Mask);
        TItem item;
        item.Item_Category = IC_POTION;
        item.Icon = 1;
        c.make(item);
        item.DrawIcon(200, 200);

        // The icon covers 179..220 both ways around (200, 200).
        EXPECT_TRUE(Same(Rgb_At(200, 200), c.glow ? glowing : icon));
        // With the handle at the centre, the 42 pixels run from 200 - 21 = 179 to 220, so (179,
        // 179) is the icon's top-left pixel.
        EXPECT_TRUE(Same(Rgb_At(179, 179), c.glow ? glowing : icon));
        EXPECT_TRUE(Same(Rgb_At(221, 200), black));
        // The stack mark's top-left corner is at (215, 179); beyond the icon's
        // right edge it stands alone.
        EXPECT_TRUE(Same(Rgb_At(221, 179), c.mark ? mark : black));
        EXPECT_TRUE(Same(Rgb_At(222, 186), c.mark ? mark : black));
        EXPECT_TRUE(Same(Rgb_At(223, 187), black));
        // The number's line box starts at (183, 207).
        EXPECT_EQ(Has_White(183, 207, 20, 14), c.number);
        EXPECT_EQ(plat::Get_Blend(), c.glow ? plat::Blend::Alpha : plat::Blend::Mask);
    }
}

// The test draws quantity 37 under a large caller font and then rebuilds the expected picture: the
// same icon with quantity 1 (mark but no number), plus "37" drawn in Font_Small. The two grabbed
// 80 x 80 regions must match pixel for pixel.
TEST_F(ItemIconTest, QuantityIsInTheSmallFontAndTheCallersFontStays) {
    const plat::FontPtr large = plat::Load_Font("incbin::incbin/f1.ttf", 24, true);
    plat::Set_Font(large);
    TItem item;
    item.Item_Category = IC_REAGENT;
    item.Icon = 0;
    item.Combinable = 1;
    item.Quantity = 37;
    item.DrawIcon(100, 100);
    EXPECT_EQ(plat::Get_Font(), large);
    const auto drawn = plat::Grab_Pixmap(60, 60, 80, 80);

    plat::Cls();
    item.Quantity = 1;
    item.DrawIcon(100, 100);
    plat::Set_Font(Font_Small);
    // (83, 107) sits 17 left of and 7 below the icon centre (100, 100), the same offset as the
    // line box (183, 207) from (200, 200) in the first test.
    plat::Draw_Text("37", 83, 107);
    const auto expected = plat::Grab_Pixmap(60, 60, 80, 80);
    ASSERT_TRUE(drawn && expected);
    EXPECT_TRUE(std::equal(drawn->Pixels().begin(), drawn->Pixels().end(), expected->Pixels().begin()));
}

}  // namespace
