// The game screen's map view, probed in the back buffer: where the player
// stands, the lighting by day and night, the detail option's clip, cells
// off the map, the throw area, water phases, the view's slide, the fog,
// local sound loops, and picking objects, floor features and creatures
// under the pointer.
#include <functional>
#include <string>
#include <vector>

#include "core/grid.h"
#include "game_screen_fixture.h"
#include "interface/container_window.h"
#include "interface/inventory_window.h"
#include "interface/stats_window.h"

namespace {

bool Same(plat::Rgb a, plat::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::string Show(plat::Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace

TEST_F(GameScreen, PlayerStandsInViewCellEightEighteenAtHisScreenPlace) {
    Cell(kPlayerTile).Base = 2;  // green ground under the player
    const auto centre = Centre_Of(kPlayerTile);
    ASSERT_EQ(centre.x, 286);
    ASSERT_EQ(centre.y, 247);

    EXPECT_EQ(Draw_Game_Screen(), 0);
    EXPECT_TRUE(Same(Rgb_At(286, 240), {0, 255, 0})) << Show(Rgb_At(286, 240));
    // His shadow lies on his cell's box at (260, 234).
    EXPECT_TRUE(Same(Rgb_At(286, 246), {128, 128, 128})) << Show(Rgb_At(286, 246));
    EXPECT_TRUE(Same(Rgb_At(270, 247), {128, 128, 128})) << Show(Rgb_At(270, 247));
    EXPECT_TRUE(Same(Rgb_At(269, 247), {0, 255, 0})) << Show(Rgb_At(269, 247));
    EXPECT_TRUE(Same(Rgb_At(286, 244), {0, 255, 0})) << Show(Rgb_At(286, 244));
    // The cell east of him is plain ground.
    EXPECT_TRUE(Same(Rgb_At(338, 247), {255, 255, 255})) << Show(Rgb_At(338, 247));

    // Resting: no shadow (beside the bedroll that stands there instead).
    Player->Action = ACTION_REST;
    Draw_Game_Screen();
    EXPECT_TRUE(Same(Rgb_At(270, 247), {0, 255, 0})) << Show(Rgb_At(270, 247));
}

TEST_F(GameScreen, LightSourcesBrightenTheNightByTheirHighestBit) {
    Sys->Map_Coloration = 0x101010;
    const int far_tile = (kPlayerRow + 10) * 100 + kPlayerColumn + 3;
    struct Case {
        int bits;
        plat::Rgb lit;
    };
    const std::vector<Case> cases = {
        {0b0001, {155, 140, 130}},  // fire and torch light
        {0b0010, {16, 240, 50}},    // green
        {0b0100, {220, 40, 16}},    // red
        {0b1000, {16, 80, 240}},    // blue
        {0b0110, {220, 40, 16}},    // green and red: red, the higher bit
        {0b1111, {16, 80, 240}},
    };
    for (const Case& c : cases) {
        Cell(far_tile).Light = c.bits;
        Draw_Game_Screen();
        const auto at = Centre_Of(far_tile);
        EXPECT_TRUE(Same(Rgb_At(at.x, at.y), c.lit)) << "bits " << c.bits << ": " << Show(Rgb_At(at.x, at.y));
        // Lights only brighten: the ground far from it keeps the night's colour.
        const auto dark = Centre_Of(far_tile - 2000);
        EXPECT_TRUE(Same(Rgb_At(dark.x, dark.y), {16, 16, 16})) << Show(Rgb_At(dark.x, dark.y));
    }
    // One column over (52 pixels) the fire light has faded by 52 x 0.78.
    Cell(far_tile).Light = 1;
    Draw_Game_Screen();
    EXPECT_EQ(Cell(far_tile + 1).Shader, (114 << 16) | (99 << 8) | 89);
}

TEST_F(GameScreen, PlayersLightFadesWithDistanceAndExtraBrightnessFillsEverything) {
    Sys->Map_Coloration = 0x101010;
    Player->LightR = Player->LightG = Player->LightB = 200;
    Player->Light_Falloff = 1.0f;
    Draw_Game_Screen();
    EXPECT_EQ(Cell(kPlayerTile).Shader, 0xC8C8C8);
    EXPECT_EQ(Cell(kPlayerTile + 2).Shader, 0x606060);  // 104 pixels away
    EXPECT_EQ(Cell(kPlayerTile + 2).BaseShader, 0x101010);

    Sys->GameOption[9] = 255;
    Cell(kPlayerTile + 400).Light = 1;
    Draw_Game_Screen();
    for (int tile : {kPlayerTile, kPlayerTile + 2, kPlayerTile + 400, kPlayerTile - 1000})
        EXPECT_EQ(Cell(tile).Shader, 0xFFFFFF) << tile;
}

TEST_F(GameScreen, OnlyTwentyNineLightsAreTakenAFrame) {
    Sys->Map_Coloration = 0;
    // 29 lights on the top rows of the light window, then a 30th far below.
    int taken = 0;
    for (int r = Sys->RendYmin - 2; taken < 29; ++r)
        for (int c = 2; c <= 12 && taken < 29; c += 3, ++taken)
            Cell((View_Y + r) * 100 + View_X + c).Light = 2;
    const int last = (View_Y + 30) * 100 + View_X + 8;
    Cell(last).Light = 1;
    Draw_Game_Screen();
    EXPECT_EQ(Cell(last).Shader, 0);
    Cell((View_Y + Sys->RendYmin - 2) * 100 + View_X + 2).Light = 0;
    Draw_Game_Screen();
    EXPECT_EQ(Cell(last).Shader, (155 << 16) | (140 << 8) | 130);
}

TEST_F(GameScreen, LowerDetailClipsTheMapViewToItsFrame) {
    Sys->GameOption[2] = 1;
    Sys->RendXmin = 2;
    Sys->RendXmax = 13;
    Sys->RendYmin = 2;
    Sys->RendYmax = 39;
    Draw_Game_Screen();
    struct Probe {
        int x, y;
        bool drawn;
    };
    for (const Probe& p : std::vector<Probe>{{51, 200, false}, {52, 200, true}, {497, 200, true}, {498, 200, false},
                                             {300, 51, false}, {300, 52, true}, {300, 404, true}, {300, 405, false},
                                             {560, 420, false}, {20, 20, false}}) {
        const bool lit = Pixel_At(p.x, p.y) != 0xFF000000u;
        EXPECT_EQ(lit, p.drawn) << p.x << ", " << p.y;
    }
    Sys->GameOption[2] = 0;
    Draw_Game_Screen();
    EXPECT_NE(Pixel_At(20, 200), 0xFF000000u);  // the clip ends with the option
}

TEST_F(GameScreen, NothingIsReadOrDrawnOffTheMap) {
    // Before any map: an empty view.
    for (auto& cell : Map_Tile) cell.reset();
    EXPECT_EQ(Draw_Game_Screen(), 0);
    EXPECT_EQ(Pixel_At(100, 100), 0xFF000000u);
    EXPECT_EQ(Pixel_At(300, 300), 0xFF000000u);

    // At the map's sides, a light one row beyond the far side must not be
    // taken for a cell just off this side (tile numbers run on from one row
    // to the next), so the side cells keep the night's colour.
    for (auto& cell : Map_Tile) cell = std::make_shared<TTile>();
    for (auto& cell : Map_Tile) cell->Base = 1;
    Sys->Map_Coloration = 0x101010;
    struct Side {
        int player_column;
        int light_tile;
        int edge_tile;
    };
    for (const Side& s : std::vector<Side>{{2, 99 * 100 + 99, 100 * 100 + 0}, {97, 101 * 100 + 0, 100 * 100 + 99}}) {
        for (auto& cell : Map_Tile) cell->Light = 0;
        View_X = s.player_column - 8;
        View_Y = 100 - 18;
        Cell(s.light_tile).Light = 1;
        Draw_Game_Screen();
        EXPECT_EQ(Cell(s.edge_tile).Shader, 0x101010) << "column " << s.player_column;
    }

    // The four corners of the map, the pointer off the map: every cell of
    // the view that lies off the map is left alone.
    Point_At(5, 5);
    for (auto [column, row] : std::vector<std::pair<int, int>>{{2, 4}, {98, 4}, {2, 196}, {98, 196}, {0, 0}, {99, 199}}) {
        View_X = column - 8;
        View_Y = row - 18;
        Player->X = column;
        Player->Y = row;
        Player->Tile = row * 100 + column;
        Pointer->Tile = Pixel_To_Tile(5, 5);
        Draw_Game_Screen();
        EXPECT_EQ(Hover_Tile, 0);
    }
}

TEST_F(GameScreen, ObjectsAndFloorFeaturesArePickedByTheirPixels) {
    const int t = (kPlayerRow + 6) * 100 + kPlayerColumn + 2;
    const auto centre = Centre_Of(t);
    const int x = centre.x - 26, y = centre.y - 13;  // the cell's box corner
    struct Case {
        const char* what;
        int obj, obj_decal, base_decal, code;
        int px, py;  // the pointer
        int tile, layer;
    };
    const std::vector<Case> cases = {
        {"chest on sheet A", 5, 0, 0, 1, x + 26, y - 10, t, 3},
        {"beside its pixels", 5, 0, 0, 1, x + 40, y - 10, 0, 0},
        {"door on sheet B", 130, 0, 0, 4, x + 26, y - 40, t, 3},
        {"portcullis on sheet C", 170, 0, 0, 4, x + 26, y - 40, t, 3},
        {"exit", 5, 0, 0, 6, x + 26, y - 10, 0, 0},
        {"light source", 5, 0, 0, 25, x + 26, y - 10, 0, 0},
        {"object past sheet A", 97, 0, 0, 1, x + 26, y - 10, 0, 0},
        {"object past sheet C", 221, 0, 0, 1, x + 26, y - 10, 0, 0},
        {"tree", 251, 0, 0, 1, x + 26, y - 10, 0, 0},
        {"sign, through its decal", 5, 3, 0, 9, x + 26, y - 40, t, 4},
        {"wall torch decal", 0, 17, 0, 13, x + 26, y - 40, t, 4},
        {"trap on the pointer's tile", 0, 0, 54, 0, x + 26, y + 13, t, 2},
        {"trap beside the pointer", 0, 0, 54, 0, x + 26 + 52, y + 13, 0, 0},
        {"remains", 0, 0, 0, 2, x + 26, y + 13, t, 2},
    };
    for (const Case& c : cases) {
        TTile& cell = Cell(t);
        cell.Obj = c.obj;
        cell.Obj_Decal = c.obj_decal;
        cell.Base_Decal = c.base_decal;
        cell.Tile_Code = c.code;
        Point_At(c.px, c.py);
        Draw_Game_Screen();
        EXPECT_EQ(Hover_Tile, c.tile) << c.what;
        if (c.tile != 0) {
            EXPECT_EQ(Hover_Layer, c.layer) << c.what;
            EXPECT_EQ(Hover_Tile_X, x) << c.what;
            EXPECT_EQ(Hover_Tile_Y, y) << c.what;
        }
        EXPECT_FALSE(Hover_Entity) << c.what;
    }
    // Nothing is drawn for an object number past its sheet.
    Cell(t) = TTile{};
    Cell(t).Base = 1;
    Cell(t).Obj = 97;
    Draw_Game_Screen();
    EXPECT_EQ(Pixel_At(x + 26, y - 10), Pixel_At(x + 26 + 104, y - 10));

    // Only over the map view.
    Cell(t).Obj = 5;
    Cell(t).Tile_Code = 1;
    Point_At(x + 26, y - 10);
    Pointer->Focus = 0;
    Draw_Game_Screen();
    EXPECT_EQ(Hover_Tile, 0);
}

TEST_F(GameScreen, TheFirstCreatureDrawnUnderThePointerIsPicked) {
    const int t = (kPlayerRow + 6) * 100 + kPlayerColumn + 2;
    const auto centre = Centre_Of(t);
    const int x = centre.x - 26, y = centre.y - 13;
    auto a = Add_Creature(t);

    // On its sprite; it wins over the object under the same pixel.
    Cell(t).Obj = 5;
    Cell(t).Tile_Code = 1;
    Point_At(x + 26, y - 10);
    Draw_Game_Screen();
    EXPECT_EQ(Hover_Entity, a);
    EXPECT_EQ(Hover_Tile, 0);
    EXPECT_EQ(a->Pixel_X, x);
    EXPECT_EQ(a->Pixel_Y, y);
    EXPECT_EQ(a->Lum, 255);
    Cell(t).Obj = 0;
    Cell(t).Tile_Code = 0;

    // On an empty part of its tile.
    Point_At(x + 10, y + 13);
    ASSERT_EQ(Pointer->Tile, t);
    Draw_Game_Screen();
    EXPECT_EQ(Hover_Entity, a);

    // Nowhere near it.
    Point_At(x + 130, y + 13);
    Draw_Game_Screen();
    EXPECT_FALSE(Hover_Entity);

    // Two creatures whose sprites overlap under the pointer: the one drawn
    // first, higher on the screen, even though the other covers it.
    auto b = Add_Creature(t + 200);
    Point_At(x + 26, y + 15);
    Draw_Game_Screen();
    EXPECT_EQ(Hover_Entity, a);

    // On the same tile the earlier one in the list wins.
    auto c = Add_Creature(t);
    Point_At(x + 26, y - 10);
    Draw_Game_Screen();
    EXPECT_EQ(Hover_Entity, a);

    // A creature on the pointer's tile counts only while no sprite was hit
    // before it: d, a row higher, reaches down over the pointer with its
    // sprite, and c, on the pointer's tile, stands aside.
    Entity_List.clear();
    Entity_List.push_back(c);
    c->XoFF = 40;  // its sprite 20 pixels to the left, off the pointer
    Point_At(x + 26, y + 15);
    ASSERT_EQ(Pointer->Tile, t);
    Draw_Game_Screen();
    EXPECT_EQ(Hover_Entity, c);
    auto d = Add_Creature(t - 200);
    d->YoFF = -26;
    Draw_Game_Screen();
    EXPECT_EQ(Hover_Entity, d);

    // Not while the pointer is off the map view.
    Pointer->Focus = FOCUS_HUD_FIRST;
    Draw_Game_Screen();
    EXPECT_FALSE(Hover_Entity);
}

TEST_F(GameScreen, AimingAFuelShowsItsSplashArea) {
    const int t = (kPlayerRow + 8) * 100 + kPlayerColumn + 3;
    const auto aim = Centre_Of(t);
    Point_At(aim.x, aim.y);
    ASSERT_EQ(Pointer->Tile, t);
    auto count_marked = [&] {
        int n = 0;
        for (int row = Tile_Row(t) - 4; row <= Tile_Row(t) + 4; ++row)
            for (int column = Tile_Column(t) - 3; column <= Tile_Column(t) + 3; ++column) {
                const auto at = Centre_Of(row * 100 + column);
                if (Same(Rgb_At(at.x, at.y), {255, 100, 100})) ++n;
            }
        return n;
    };
    struct Case {
        const char* weapon;
        int force;
        int cells;
    };
    for (const Case& c : std::vector<Case>{{"Démon Oil I", 1, 5},
                                           {"Démon Oil II", 1, 9},
                                           {"Démon Oil III", 1, 13},
                                           {"Carburant d'incinérateur", 1, 13},
                                           {"Démon Oil II", 0, 0},
                                           {"Démon Oil", 1, 0},
                                           {"", 1, 0}}) {
        Inventory[SLOT_WEAPON]->Description = c.weapon;
        Sys->ForceAttack = c.force;
        Draw_Game_Screen();
        EXPECT_EQ(count_marked(), c.cells) << c.weapon << " force " << c.force;
    }
}

TEST_F(GameScreen, NeighbouringWaterRunsHalfACycleApart) {
    const int even = (kPlayerRow + 6) * 100 + kPlayerColumn + 2;
    Cell(even).Base = 130;
    Cell(even + 1).Base = 130;
    for (int frame = 0; frame < 30; ++frame) {
        Sys->TGTicks = frame;
        Draw_Game_Screen();
        const auto e = Centre_Of(even), o = Centre_Of(even + 1);
        const int red_even = Rgb_At(e.x, e.y).r, red_odd = Rgb_At(o.x, o.y).r;
        EXPECT_EQ(((red_even - red_odd) / 10 + 20) % 20, 10) << "tick " << frame;
    }
}

TEST_F(GameScreen, TheViewSlidesAsideForTheBackpackAndBack) {
    Open_Inventory = std::make_shared<TInventory>();
    std::vector<int> offsets;
    for (int frame = 0; frame < 25; ++frame) {
        Draw_Game_Screen();
        offsets.push_back(Sys->RendXOffset);
    }
    EXPECT_EQ(offsets[17], 139);
    EXPECT_EQ(offsets[18], 140);  // the 19th frame
    EXPECT_EQ(offsets[24], 140);
    // The whole view, the player's cell with it, has moved 140 pixels right.
    Cell(kPlayerTile).Base = 2;
    Draw_Game_Screen();
    EXPECT_TRUE(Same(Rgb_At(286 + 140, 240), {0, 255, 0})) << Show(Rgb_At(286 + 140, 240));

    // With the character sheet also open the view stays where it is.
    Open_Inventory.reset();
    Draw_Game_Screen();
    const int part_way = Sys->RendXOffset;
    EXPECT_EQ(part_way, 112);
    Open_Inventory = std::make_shared<TInventory>();
    Open_Stats = std::make_shared<TStats>();
    Draw_Game_Screen();
    EXPECT_EQ(Sys->RendXOffset, part_way);
    Open_Stats.reset();

    Open_Inventory.reset();
    int frames = 0;
    while (Sys->RendXOffset > 0 && frames < 100) {
        Draw_Game_Screen();
        ++frames;
    }
    EXPECT_EQ(Sys->RendXOffset, 0);
    EXPECT_LE(frames, 20);
}

TEST_F(GameScreen, FogThinsByDayAndDrifts) {
    Sys->Map_Fog = 1;
    Sys->FogFade = 0.5f;
    Fog_X = 10;
    Sys->Cycle = 700;
    Draw_Game_Screen();
    EXPECT_FLOAT_EQ(Sys->FogFade, 0.499f);
    EXPECT_FLOAT_EQ(Fog_X, 10.3f);
    Sys->Cycle = 1400;
    Draw_Game_Screen();
    Draw_Game_Screen();
    EXPECT_NEAR(Sys->FogFade, 0.501f, 1e-6);
    Fog_X = 300;
    Fog_Y = 301;
    Draw_Game_Screen();
    EXPECT_EQ(Fog_X, 0);
    EXPECT_EQ(Fog_Y, 0);
    // Without fog nothing moves.
    Sys->Map_Fog = 0;
    Draw_Game_Screen();
    EXPECT_EQ(Fog_X, 0);
}

TEST_F(GameScreen, DeveloperModeColoursBarriers) {
    const int solid = (kPlayerRow + 6) * 100 + kPlayerColumn + 2;
    Cell(solid).Barrier = 1;
    Cell(solid + 1).Barrier = 5;
    Sys->DEVHELP = 1;
    Draw_Game_Screen();
    const auto a = Centre_Of(solid), b = Centre_Of(solid + 1);
    EXPECT_TRUE(Same(Rgb_At(a.x, a.y), {255, 0, 0})) << Show(Rgb_At(a.x, a.y));
    EXPECT_TRUE(Same(Rgb_At(b.x, b.y), {0, 0, 255})) << Show(Rgb_At(b.x, b.y));
    Sys->DEVHELP = 0;
    Draw_Game_Screen();
    EXPECT_TRUE(Same(Rgb_At(a.x, a.y), {255, 255, 255})) << Show(Rgb_At(a.x, a.y));
}

TEST_F(GameScreen, LocalLoopsStartOnceThePlayerActsAndFollowHisDistance) {
    Sys->LocalSound[1] = std::make_shared<plat::Sound>(std::vector<std::int16_t>(4000, 100), 1, 1000, true);
    const int fountain = kPlayerTile + 3;  // 3 columns east
    Cell(fountain).Tile_Code = 30;
    Draw_Game_Screen();
    EXPECT_FALSE(Sys->LocalSound_Channel[1]) << "the player has not acted yet";

    Player->Action = ACTION_WALK;
    Draw_Game_Screen();
    ASSERT_TRUE(Sys->LocalSound_Channel[1]);
    EXPECT_TRUE(Sys->LocalSound_Channel[1].Playing());
    Draw_Game_Screen();
    const float v = 0.7f;
    EXPECT_FLOAT_EQ(Sys->LocalSound_Channel[1].Volume(), v - v * 3.0f / 9.0f);
    EXPECT_FLOAT_EQ(Sys->LocalSound_Channel[1].Pan(), 3 * 0.14f);

    // A paused loop (a conversation) is not started again.
    Sys->LocalSound_Channel[1].Pause();
    const plat::Channel paused = Sys->LocalSound_Channel[1];
    Draw_Game_Screen();
    EXPECT_EQ(Sys->LocalSound_Channel[1], paused);

    // Codes past the loops' places start nothing (and touch nothing).
    Sys->LocalSound_Channel[1] = {};
    Cell(fountain).Tile_Code = 60;
    Draw_Game_Screen();
    for (const auto& channel : Sys->LocalSound_Channel) EXPECT_FALSE(channel);
}

TEST_F(GameScreen, LayersTakeTheirCellsLightWithTheirExceptions) {
    Sys->Map_Coloration = 0x202020;
    const int t = (kPlayerRow + 6) * 100 + kPlayerColumn + 2;
    const auto centre = Centre_Of(t);
    const int x = centre.x - 26, y = centre.y - 13;
    struct Case {
        const char* what;
        std::function<void()> set_up;
        int px, py;
        plat::Rgb expected;
    };
    const std::vector<Case> cases = {
        {"an object in its cell's light", [&] { Cell(t).Obj = 5; }, x + 26, y - 10, {32, 32, 0}},
        {"a shown trap: red only", [&] { Cell(t).Obj = 5; Cell(t).Flag |= 1 << 2; Cell(t).Light = 1; }, x + 26, y - 10,
         {155, 0, 0}},
        {"toggled away by a script", [&] { Cell(t).Obj = 5; Cell(t).Flag |= 1 << 5; }, x + 26, y - 10, {32, 32, 32}},
        {"a creature in its cell's light", [&] { Add_Creature(t); }, x + 26, y - 10, {32, 32, 32}},
        {"an ethereal creature, unlit", [&] { Add_Creature(t, 20); }, x + 26, y - 10, {255, 255, 255}},
        {"no shadow under it", [&] { Add_Creature(t, 20); }, x + 12, y + 13, {32, 32, 32}},
        {"the shadow under any other", [&] { Add_Creature(t); }, x + 12, y + 13, {16, 16, 16}},
        {"seen with sight in the dark", [&] { Add_Creature(t); Player->Effect[23] = 5; }, x + 26, y - 10, {32, 255, 32}},
    };
    for (const Case& c : cases) {
        Cell(t) = TTile{};
        Cell(t).Base = 1;
        Entity_List.clear();
        Player->Effect[23] = 0;
        c.set_up();
        Draw_Game_Screen();
        EXPECT_TRUE(Same(Rgb_At(c.px, c.py), c.expected)) << c.what << ": " << Show(Rgb_At(c.px, c.py));
    }
}

TEST_F(GameScreen, OverlayLiesUnderTheGroundTintedOutdoors) {
    for (auto& cell : Map_Tile) cell->Base = 0;  // nothing over it
    Overlay_Image = std::make_shared<plat::Image>(10, 10, 1, std::vector<std::uint32_t>(100, 0xFFFFFFFFu));
    Overlay_X = 100;
    Overlay_Y = 120;
    Sys->Map_Coloration = 0x406080;
    Draw_Game_Screen();
    EXPECT_TRUE(Same(Rgb_At(119, 139), {255, 255, 255})) << "indoors: " << Show(Rgb_At(119, 139));
    EXPECT_EQ(Pixel_At(120, 140), 0xFF000000u);  // drawn at twice its size
    Sys->Map_Outdoors = 1;
    Draw_Game_Screen();
    EXPECT_TRUE(Same(Rgb_At(100, 120), {64, 96, 128})) << "outdoors: " << Show(Rgb_At(100, 120));
    // The ground covers it.
    for (auto& cell : Map_Tile) cell->Base = 2;
    Draw_Game_Screen();
    EXPECT_TRUE(Same(Rgb_At(110, 130), {0, 96, 0})) << Show(Rgb_At(110, 130));
    Overlay_Image.reset();
}

TEST_F(GameScreen, AnOpenContainerHoldsTheMapBackFromThePointer) {
    const int t = (kPlayerRow + 6) * 100 + kPlayerColumn + 2;
    auto who = Add_Creature(t);
    const auto at = Centre_Of(t);
    Point_At(at.x, at.y);
    Draw_Game_Screen();
    ASSERT_EQ(Hover_Entity, who);
    Open_Container = std::make_shared<TContainer>();
    Draw_Game_Screen();
    EXPECT_FALSE(Hover_Entity);
    Open_Container.reset();
}

TEST_F(GameScreen, TheBlackVeilCoversTheWholeMapView) {
    // Full detail and the lower detail's clipped frame alike: at full
    // opacity no pixel of the map view may show through, up to its right
    // and bottom edges.
    for (const int lower_detail : {0, 1}) {
        Sys->GameOption[2] = lower_detail;
        Sys->ScreenFade = 1;
        Draw_Game_Screen();
        auto grab = plat::Grab_Pixmap(0, 0, 570, 448);
        ASSERT_TRUE(grab);
        int shown = 0, first_x = -1, first_y = -1;
        for (int y = 0; y < 448; ++y)
            for (int x = 0; x < 570; ++x)
                if (grab->Read_Pixel(x, y) != 0xFF000000u && shown++ == 0) {
                    first_x = x;
                    first_y = y;
                }
        EXPECT_EQ(shown, 0) << "lower detail " << lower_detail << ", first at " << first_x << ", " << first_y;
    }
    Sys->GameOption[2] = 0;
    Sys->ScreenFade = 0.5f;
    Draw_Game_Screen();
    EXPECT_NE(Pixel_At(300, 200), 0xFF000000u);  // half a veil lets the map through
}
