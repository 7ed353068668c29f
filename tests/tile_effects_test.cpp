// Tile effects: spawning by name around the player and the per-cell step
// the game screen runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "harness.h"
#include "interface/globals.h"
#include "interface/tile_effects.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "rules/globals.h"

namespace {

// Tiles are numbered row * 100 + column, so the player's tile is 9848, and adding dy * 100 + dx
// moves dy rows and dx columns.
constexpr int kColumn = 48;
constexpr int kRow = 98;
constexpr int kPlayerTile = kRow * 100 + kColumn;

// Each test starts with a fresh white-shaded map, default options with option 2 off, the player at
// column 48 and row 98, empty effect and message lists, and an 8×8 white image in slot 1. TearDown
// empties all of it again, including every FX_Image slot and GFX_TinyNums that single tests fill.
class TileEffects : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        plat::Use_Silent_Audio(true);
        for (auto& cell : Map_Tile) {
            cell = std::make_shared<TTile>();
            // A white shader leaves an unlit effect's own colours unchanged;
            // UnlitEffectIsNeverBrighterThanItsCell swaps in a darker one.
            cell->Shader = 0xFFFFFF;
        }
        Sys = std::make_unique<TSystem>();
        Sys->Set_Option_Defaults();
        // With option 2 off, Colored Smoke can spawn;
        // GraphicDetailsOptionStopsOnlyTheColouredSmoke turns it on.
        Sys->GameOption[2] = 0;
        Player = std::make_shared<TEntity>();
        Player->X = kColumn;
        Player->Y = kRow;
        FX_List.clear();
        Message_List.clear();
        // Log text is measured at one unit per byte, so logged lines don't depend on a loaded
        // font; TearDown removes the measure again.
        Set_Log_Text_Measure([](std::string_view text) { return static_cast<int>(text.size()); });
        // Bitmap 1 is the one Blood uses and the one the unlit test draws.
        FX_Image[1] = Filled_Image(8, 8, 0xFFFFFFFF);
    }
    void TearDown() override {
        FX_List.clear();
        Message_List.clear();
        Set_Log_Text_Measure(nullptr);
        for (auto& cell : Map_Tile) cell.reset();
        for (auto& image : FX_Image) image.reset();
        GFX_TinyNums.reset();
        Player.reset();
        Sys.reset();
        plat::Close_Audio();
        plat::Use_Silent_Audio(false);
        ScreenFixture::TearDown();
    }
    // at() throws on a tile outside Map_Tile instead of reading past it.
    static TTile& Cell(int tile) { return *Map_Tile.at(static_cast<std::size_t>(tile)); }
    // Bit 1 of Flag marks a cell as having effects: spawning sets it, and a step taken while
    // FX_List is empty clears it.
    static bool Marked(int tile) { return Bit_Test(Cell(tile).Flag, 1) != 0; }
    // Returns pointers into FX_List, so the tests take them afresh after each step or spawn.
    static std::vector<const Tfx*> On(int tile) {
        std::vector<const Tfx*> found;
        for (const Tfx& f : FX_List)
            if (f.Tile == tile) found.push_back(&f);
        return found;
    }
};

// Spawning reaches 8 columns and 17 rows to either side of the player, both limits inclusive.
TEST_F(TileEffects, NothingBeyondEightColumnsOrSeventeenRows) {
    struct Case { int dx, dy; bool starts; };
    const Case cases[] = {{8, 0, true},   {9, 0, false},   {-8, 0, true},  {-9, 0, false},
                          {0, 17, true},  {0, 18, false},  {0, -17, true}, {0, -18, false},
                          {8, 17, true},  {9, 17, false}};
    for (const Case& c : cases) {
        FX_List.clear();
        // For dx 9 and dy 17 this is 9848 + 1700 + 9 = 11557.
        const int tile = kPlayerTile + c.dy * 100 + c.dx;
        // Cleared so that Marked shows only what this spawn did; a spawn out of range neither adds
        // an effect nor marks the cell.
        Cell(tile).Flag = 0;
        Spawn_Effect("BOOM!", tile, 0);
        EXPECT_EQ(FX_List.size(), c.starts ? 1u : 0u) << c.dx << ", " << c.dy;
        EXPECT_EQ(Marked(tile), c.starts) << c.dx << ", " << c.dy;
    }
}

TEST_F(TileEffects, EffectsLeftBehindByThePlayerAreDropped) {
    Spawn_Effect("BOOM!", kPlayerTile, 0);
    Spawn_Effect("BOOM!", kPlayerTile + 9, 0);  // out of range: drops nothing either
    ASSERT_EQ(FX_List.size(), 1u);
    // The effect at kPlayerTile is now 9 columns away, so the next spawn drops it before adding
    // its own.
    Player->X += 9;
    Spawn_Effect("BOOM!", kPlayerTile + 9, 0);
    ASSERT_EQ(FX_List.size(), 1u);
    EXPECT_EQ(FX_List.front().Tile, kPlayerTile + 9);
}

TEST_F(TileEffects, AnyEffectOutOfRangeIsDroppedByTheNextSpawn) {
    // Whatever way an effect joined the list, the next spawn drops it once
    // the player stands too far from it, and keeps the ones in range.
    Spawn_Effect("BOOM!", kPlayerTile, 0);
    Tfx far = Tfx::NewFX();
    far.Tile = kPlayerTile + 18 * 100;
    FX_List.push_back(far);
    Tfx near = Tfx::NewFX();
    near.Tile = kPlayerTile - 8;
    FX_List.push_back(near);
    // The far one, 18 rows off, is dropped; the other two keep their order and the new one is
    // appended.
    Spawn_Effect("BOOM!", kPlayerTile + 1, 0);
    std::vector<int> tiles;
    for (const Tfx& f : FX_List) tiles.push_back(f.Tile);
    EXPECT_EQ(tiles, (std::vector<int>{kPlayerTile, kPlayerTile - 8, kPlayerTile + 1}));

    Player->Y -= 17;  // the first two are now 17 rows away, the far one 35
    Player->X += 1;   // and the one at -8 nine columns
    // From the player's new tile, the effect at kPlayerTile is 1 column and 17 rows off, so it
    // stays. A second effect on the same tile is allowed and goes to the end of the list.
    Spawn_Effect("BOOM!", kPlayerTile, 0);
    tiles.clear();
    for (const Tfx& f : FX_List) tiles.push_back(f.Tile);
    EXPECT_EQ(tiles, (std::vector<int>{kPlayerTile, kPlayerTile + 1, kPlayerTile}));
}

TEST_F(TileEffects, EffectsOfOneTileAreDrawnInSpawnOrderTheNewestOnTop) {
    FX_Image[2] = Filled_Image(8, 8, 0xFFFF0000u);
    FX_Image[3] = Filled_Image(8, 8, 0xFF00FF00u);
    FX_Image[4] = Filled_Image(8, 8, 0xFF0000FFu);
    const auto put = [](int bitmap, int death) {
        Tfx f = Tfx::NewFX();
        f.Tile = kPlayerTile;
        f.Bitmap = bitmap;
        f.Death = death;
        FX_List.push_back(f);
    };
    // A step removes an effect whose Age already exceeds its Death; otherwise it draws the effect
    // and adds one to Age. An effect is therefore drawn Death + 1 times: with Death 0 it is drawn
    // once at Age 0 and removed on the next step.
    put(2, 0);  // red, gone after its second step
    put(3, 100);
    Tfx elsewhere = Tfx::NewFX();
    elsewhere.Tile = kPlayerTile + 1;
    elsewhere.Bitmap = 2;
    elsewhere.Death = 100;
    FX_List.push_back(elsewhere);
    // Draws only the effects on kPlayerTile, at screen position (100, 100), in list order. The
    // effect on kPlayerTile + 1 is neither drawn nor aged.
    Step_Tile_Effects(kPlayerTile, 100, 100);
    // Green is drawn after red, so it covers the sampled pixel.
    EXPECT_EQ(Pixel_At(128, 102), 0xFF00FF00u);
    Step_Tile_Effects(kPlayerTile, 100, 100);
    ASSERT_EQ(FX_List.size(), 2u);
    put(4, 100);  // blue joins after the green one and is drawn over it
    // Clears the screen so that the sample shows only what the next step draws.
    plat::Cls();
    Step_Tile_Effects(kPlayerTile, 100, 100);
    EXPECT_EQ(Pixel_At(128, 102), 0xFF0000FFu);
    std::vector<int> bitmaps;
    for (const Tfx& f : FX_List) bitmaps.push_back(f.Bitmap);
    // Removal keeps the others in their order: green, then the untouched red on the neighbouring
    // tile, then blue.
    EXPECT_EQ(bitmaps, (std::vector<int>{3, 2, 4}));
    // Green has been stepped three times and blue once.
    EXPECT_EQ(FX_List.front().Age, 3);
    EXPECT_EQ(FX_List.back().Age, 1);
}

TEST_F(TileEffects, NamesMatchExactlyAndUnknownOnesAreLogged) {
    // This name has a single trailing space and matches no kind. Nothing spawns, but the cell is
    // still marked and a red line names the unknown effect.
    Spawn_Effect("Lumière !", kPlayerTile, 1);
    EXPECT_TRUE(FX_List.empty());
    EXPECT_TRUE(Marked(kPlayerTile));
    ASSERT_EQ(Message_List.size(), 1u);
    EXPECT_EQ(Message_List.front().TextLine, std::string("Lumière !") + " effet non reconnu !!   ");
    EXPECT_EQ(Message_List.front().style, LOG_RED);

    Message_List.clear();
    // Two and three trailing spaces name two different kinds, so every space counts in the match.
    Spawn_Effect("Lumière !  ", kPlayerTile, 1);
    Spawn_Effect("Lumière !   ", kPlayerTile, 1);
    EXPECT_TRUE(Message_List.empty());
    ASSERT_EQ(FX_List.size(), 2u);
    EXPECT_EQ(FX_List.front().Death, 50);  // the growing light
    EXPECT_EQ(FX_List.back().Death, 40);   // the flash
    EXPECT_EQ(FX_List.back().Bitmap, 5);
}

TEST_F(TileEffects, EffectKindsStartTheirParticles) {
    struct Case {
        const char* name;
        int variant;
        std::size_t count;
        int bitmap_lo, bitmap_hi;
        int glow;
        int death_lo, death_hi;
    };
    // Each row gives the name, variant, particle count, bitmap range, glow and Death range. The
    // variant can change the result: Sonic with 7 starts nothing, and Feu ! takes bitmap 14 or 0.
    const Case cases[] = {
        {"Blood", 0, 30, 1, 1, 0, 20, 55},
        {"Gibs", 1, 8, 3, 3, 0, 46, 65},
        {"MagSparks", 0, 40, 7, 8, 1, 36, 50},
        {"Colored Smoke", 3, 8, 2, 2, 0, 530, 530},
        {"Feu !", 4, 1, 14, 14, 1, 30, 30},
        {"Feu !", 9, 1, 0, 0, 1, 30, 30},
        {"Lumière !  ", 2, 1, 7, 7, 1, 50, 50},
        {"Sonic", 3, 1, 10, 10, 0, 21, 21},
        {"Sonic", 7, 0, 0, 0, 0, 0, 0},
        {"Douche", 2, 20, 7, 8, 1, 46, 95},
        {"Copeaux   ", 0, 5, 12, 12, 0, 46, 65},
        {"Ébété  ", 0, 20, 14, 14, 1, 26, 125},
        {"Footsplash", 0, 20, 1, 1, 0, 11, 25},  // and a splash sound at the tile (below)
    };
    for (const Case& c : cases) {
        FX_List.clear();
        // Every case spawns on the player's own tile into an empty list, so range and older
        // effects play no part.
        Spawn_Effect(c.name, kPlayerTile, c.variant);
        EXPECT_EQ(FX_List.size(), c.count) << c.name;
        for (const Tfx& f : FX_List) {
            EXPECT_EQ(f.Tile, kPlayerTile);
            EXPECT_GE(f.Bitmap, c.bitmap_lo) << c.name;
            EXPECT_LE(f.Bitmap, c.bitmap_hi) << c.name;
            EXPECT_EQ(f.Glow, c.glow) << c.name;
            EXPECT_GE(f.Death, c.death_lo) << c.name;
            EXPECT_LE(f.Death, c.death_hi) << c.name;
        }
    }
    FX_List.clear();
    Spawn_Effect("Sonic", kPlayerTile, 3);
    // Sonic fades by 1/21 per step, the same 21 as its Death.
    EXPECT_FLOAT_EQ(FX_List.front().Alpha_Tick, -1.0f / 21);
    // Spawned without clearing the list, so the Sonic particle (bitmap 10) is still there and is
    // skipped by the bitmap check. Each grey channel lies in (160, 220].
    Spawn_Effect("Colored Smoke", kPlayerTile, 4);  // grey: one draw for all channels
    for (const Tfx* f : On(kPlayerTile)) {
        if (f->Bitmap != 2) continue;
        EXPECT_TRUE(f->cR == f->cG && f->cG == f->cB && f->cR > 160 && f->cR <= 220);
    }
}

TEST_F(TileEffects, AFootsplashSoundsOneOfTwoSplashesAtItsTile) {
    // Either splash, even odds, played at the splash's tile: beside the
    // player it is heard, eight columns away it is too far to be heard (a
    // sound played without a place would be heard there too).
    struct Case {
        int tile;
        bool heard;
    };
    // Eight columns away is still within spawn range, so the 20 particles appear even though no
    // sound is heard.
    for (const Case& c : {Case{kPlayerTile + 1, true}, Case{kPlayerTile + 8, false}}) {
        SCOPED_TRACE(c.tile);
        int first = 0, second = 0;
        // Seeding the visual random source makes each run repeatable. Sound_Cache is cleared for
        // each seed, so it holds only that spawn's sound.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Sound_Cache.clear();
            FX_List.clear();
            plat::Visual_Random().Seed(seed);
            Spawn_Effect("Footsplash", c.tile, 0);
            ASSERT_EQ(FX_List.size(), 20u);
            std::vector<std::string> played;
            for (const auto& e : Sound_Cache) played.push_back(e->file);
            if (!c.heard) {
                EXPECT_TRUE(played.empty());
                continue;
            }
            ASSERT_EQ(played.size(), 1u);
            first += played[0] == "Step_Water1";
            second += played[0] == "Step_Water2";
        }
        if (c.heard) {
            EXPECT_EQ(first + second, 40);
            // More than 10 of the 40 runs for each file is a loose bound for even odds.
            EXPECT_GT(first, 10);
            EXPECT_GT(second, 10);
        }
    }
    Sound_Cache.clear();
}

TEST_F(TileEffects, MudSplashSharesOneOffset) {
    // Zut! spawns 30 particles that all take the first one's FX_OriginX and FX_OriginY.
    Spawn_Effect("Zut!", kPlayerTile, 0);
    ASSERT_EQ(FX_List.size(), 30u);
    for (const Tfx& f : FX_List) {
        EXPECT_EQ(f.FX_OriginX, FX_List.front().FX_OriginX);
        EXPECT_EQ(f.FX_OriginY, FX_List.front().FX_OriginY);
    }
}

TEST_F(TileEffects, GraphicDetailsOptionStopsOnlyTheColouredSmoke) {
    // With option 2 on, Colored Smoke starts nothing while Blood still starts its 30.
    Sys->GameOption[2] = 1;
    Spawn_Effect("Colored Smoke", kPlayerTile, 1);
    EXPECT_TRUE(FX_List.empty());
    Spawn_Effect("Blood", kPlayerTile, 0);
    EXPECT_EQ(FX_List.size(), 30u);
}

TEST_F(TileEffects, EffectsAgeOnlyWhileTheirCellIsDrawnAndDieAfterTheirDeathAge) {
    Spawn_Effect("BOOM!", kPlayerTile, 0);      // Death 20
    Spawn_Effect("BOOM!", kPlayerTile + 1, 0);
    // The 21 steps draw the Death-20 effect at Ages 0 to 20, leaving its Age at 21; the 22nd step
    // removes it.
    for (int i = 0; i < 21; ++i) Step_Tile_Effects(kPlayerTile, 100, 100);
    ASSERT_EQ(On(kPlayerTile).size(), 1u);
    EXPECT_EQ(On(kPlayerTile).front()->Age, 21);
    EXPECT_EQ(On(kPlayerTile + 1).front()->Age, 0);  // its cell was never drawn
    Step_Tile_Effects(kPlayerTile, 100, 100);
    EXPECT_TRUE(On(kPlayerTile).empty());
    EXPECT_TRUE(Marked(kPlayerTile));  // the list is not empty yet

    FX_List.clear();
    // Only a step taken while FX_List is empty clears the mark.
    Step_Tile_Effects(kPlayerTile, 100, 100);
    EXPECT_FALSE(Marked(kPlayerTile));
}

TEST_F(TileEffects, UnlitEffectIsNeverBrighterThanItsCell) {
    // Unlit, the white image takes on the cell's shader and shows exactly 0x40, 0x60, 0x80. With
    // Glow 1 the shader is ignored and the image stays full white.
    Cell(kPlayerTile).Shader = 0x406080;
    for (int glow : {0, 1}) {
        plat::Cls();
        FX_List.clear();
        Tfx f = Tfx::NewFX();
        f.Tile = kPlayerTile;
        f.Bitmap = 1;
        f.Glow = glow;
        f.Death = 10;
        FX_List.push_back(f);
        Step_Tile_Effects(kPlayerTile, 100, 100);
        const plat::Rgb seen = Rgb_At(128, 102);
        if (glow == 0) {
            EXPECT_EQ(seen.r, 0x40);
            EXPECT_EQ(seen.g, 0x60);
            EXPECT_EQ(seen.b, 0x80);
        } else {
            EXPECT_EQ(seen.r, 255);
            EXPECT_EQ(seen.b, 255);
        }
    }
    // Drawing sets the global alpha back to 1 for whatever is drawn next.
    EXPECT_EQ(plat::Get_Alpha(), 1.0f);
}

TEST_F(TileEffects, FloatingNumberShowsItsDigitsFourPixelsApart) {
    std::vector<std::uint32_t> pixels;
    for (int frame = 0; frame < 10; ++frame) {
        // Ten 5×7 frames, one per digit: frame 2 is red, frame 7 blue and the rest green, so a
        // pixel's colour shows which digit was drawn there.
        const std::uint32_t colour = frame == 2 ? 0xFFFF0000u : frame == 7 ? 0xFF0000FFu : 0xFF00FF00u;
        pixels.insert(pixels.end(), 5 * 7, colour);
    }
    GFX_TinyNums = Make_Image(5, 7, pixels, 10);
    // The variant becomes the text "27", so its digits use frames 2 and 7, red and blue.
    Spawn_Effect("Flotte ", kPlayerTile, 27);
    ASSERT_EQ(FX_List.size(), 1u);
    EXPECT_EQ(FX_List.front().text, "27");
    EXPECT_EQ(FX_List.front().FX_OriginY, -5);
    plat::Cls();
    // From y 200, an origin of -5 and half a pixel of rise give 194.5.
    Step_Tile_Effects(kPlayerTile, 200, 200);  // rises half a pixel: y 194.5
    // The first sample must be red and the second blue, so each digit is drawn from its own frame
    // at its own place.
    const plat::Rgb first = Rgb_At(200 + 22 + 4 + 1, 197);
    const plat::Rgb second = Rgb_At(200 + 22 + 8 + 3, 197);
    EXPECT_GT(first.r, 200);
    EXPECT_EQ(first.b, 0);
    EXPECT_GT(second.b, 200);
    EXPECT_EQ(second.r, 0);
    EXPECT_EQ(Rgb_At(200 + 22 + 8 + 5, 197).b, 0);  // nothing past the last digit
}

}  // namespace
