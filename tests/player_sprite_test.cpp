// The player's sprite drawn by the game screen: where the body stands, the
// frame every layer shows, the order of the layers by facing, what each
// action leaves out, their light and opacity, the bedroll and the flame of
// the flame spell. Each layer is a made-up sheet that paints a rectangle of
// the screen (as drawn for the player) in a colour of its own, or in a
// colour that names the frame drawn.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game_screen_fixture.h"
#include "interface/gear_overlays.h"
#include "interface/inventory_window.h"
#include "platform/pixmap.h"

namespace {

// The cells of a layer's sheet and its handle.
struct Look {
    int w, h, frames;
    float hx, hy;
};
constexpr Look kBodyLook{52, 52, 216, 0, 26};
constexpr Look kHandLook{52, 52, 160, 0, 26};
constexpr Look kLongLook{78, 78, 160, 13, 52};
constexpr Look kBowLook{52, 52, 144, 0, 26};

// A screen rectangle, both ends included.
struct Rect {
    int x0, y0, x1, y1;
};
constexpr Rect kAll{270, 215, 300, 255};  // within every layer's cell
constexpr int kProbeX = 286, kProbeY = 230;

// A sheet whose every frame fills `r` of the screen, as drawn at the
// player's place (260, 234) with the view unshifted, in colour(frame).
plat::ImagePtr Layer(const Look& look, Rect r, const std::function<std::uint32_t(int)>& colour) {
    const int left = 260 - static_cast<int>(look.hx), top = 234 - static_cast<int>(look.hy);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(look.w) * look.h * look.frames, 0);
    for (int f = 0; f < look.frames; ++f)
        for (int y = r.y0 - top; y <= r.y1 - top; ++y)
            for (int x = r.x0 - left; x <= r.x1 - left; ++x)
                px[(static_cast<std::size_t>(f) * look.h + y) * look.w + x] = colour(f);
    auto image = std::make_shared<plat::Image>(look.w, look.h, look.frames, std::move(px));
    image->Set_Handle(look.hx, look.hy);
    return image;
}
plat::ImagePtr Layer(const Look& look, Rect r, std::uint32_t argb) {
    return Layer(look, r, [argb](int) { return argb; });
}
// The frame drawn, in the red channel.
std::uint32_t Frame_Colour(int frame) { return plat::Argb(frame, 255, 0); }

bool Same(plat::Rgb a, plat::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
std::string Show(plat::Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

enum class Part { Body, Cloak, Head, Torso, Legs, Boots, Weapon, Offhand };

class PlayerSprite : public GameScreen {
protected:
    void TearDown() override {
        GFX_Player.reset();
        GFX_OL_Cloak.reset();
        for (auto* image : {&Gear_Head, &Gear_Torso, &Gear_Legs, &Gear_Boots, &Gear_Weapon, &Gear_Offhand})
            image->reset();
        for (auto* kind : {&Gear_Head_Kind, &Gear_Torso_Kind, &Gear_Legs_Kind, &Gear_Boots_Kind, &Gear_Weapon_Kind,
                           &Gear_Offhand_Kind})
            *kind = 0;
        GameScreen::TearDown();
    }

    // Shows a part with an image (kind: the layer's kind; the cloak is
    // shown by an item in the cloak slot).
    static void Show_Part(Part part, plat::ImagePtr image, int kind = 1) {
        switch (part) {
            case Part::Body: GFX_Player = std::move(image); break;
            case Part::Cloak:
                GFX_OL_Cloak = std::move(image);
                Inventory[SLOT_CLOAK]->Description = "Cape légère";
                break;
            case Part::Head: Gear_Head = std::move(image), Gear_Head_Kind = kind; break;
            case Part::Torso: Gear_Torso = std::move(image), Gear_Torso_Kind = kind; break;
            case Part::Legs: Gear_Legs = std::move(image), Gear_Legs_Kind = kind; break;
            case Part::Boots: Gear_Boots = std::move(image), Gear_Boots_Kind = kind; break;
            case Part::Weapon: Gear_Weapon = std::move(image), Gear_Weapon_Kind = kind; break;
            case Part::Offhand: Gear_Offhand = std::move(image), Gear_Offhand_Kind = kind; break;
        }
    }
    // Takes a part away the way the game does: no kind, no cloak, or the
    // body of a player at -5 hit points.
    static void Hide_Part(Part part) {
        switch (part) {
            case Part::Body: Player->Current_HP = -5; break;
            case Part::Cloak: Inventory[SLOT_CLOAK]->Description.clear(); break;
            case Part::Head: Gear_Head_Kind = 0; break;
            case Part::Torso: Gear_Torso_Kind = 0; break;
            case Part::Legs: Gear_Legs_Kind = 0; break;
            case Part::Boots: Gear_Boots_Kind = 0; break;
            case Part::Weapon: Gear_Weapon_Kind = 0; break;
            case Part::Offhand: Gear_Offhand_Kind = 0; break;
        }
    }
};

TEST_F(PlayerSprite, TheBodyStandsOnHisCellsBoxAndMovesWithTheView) {
    // The body's figure: cell pixels x 20..31, y 10..45, that is screen
    // x 280..291, y 218..253 for a cell placed at (260, 234) by (0, 26).
    constexpr plat::Rgb kBlue{0, 0, 255};
    Show_Part(Part::Body, Layer(kBodyLook, {280, 218, 291, 253}, plat::Argb(0, 0, 255)));
    Player->Facing = 3;
    Player->Frame = 11;
    for (int shift : {0, 140}) {
        SCOPED_TRACE(shift);
        if (shift > 0) {
            Open_Inventory = std::make_shared<TInventory>();  // the view slides aside for the backpack
            Sys->Offset_Tick = 0;
        }
        Draw_Game_Screen();
        ASSERT_EQ(Sys->RendXOffset, shift);
        EXPECT_TRUE(Same(Rgb_At(280 + shift, 218), kBlue)) << Show(Rgb_At(280 + shift, 218));
        EXPECT_TRUE(Same(Rgb_At(291 + shift, 253), kBlue)) << Show(Rgb_At(291 + shift, 253));
        EXPECT_FALSE(Same(Rgb_At(279 + shift, 218), kBlue));
        EXPECT_FALSE(Same(Rgb_At(280 + shift, 217), kBlue));
        EXPECT_FALSE(Same(Rgb_At(292 + shift, 253), kBlue));
        EXPECT_FALSE(Same(Rgb_At(291 + shift, 254), kBlue));
    }
}

TEST_F(PlayerSprite, EveryLayerShowsTheBodysFrameOfHisFacing) {
    struct Case {
        Part part;
        Look look;
        int kind;
        int facing, frame;
        int drawn;
    };
    const std::vector<Case> cases = {
        {Part::Body, kBodyLook, 1, 1, 0, 0},
        {Part::Body, kBodyLook, 1, 3, 11, 65},
        {Part::Body, kBodyLook, 1, 8, 26, 215},
        {Part::Cloak, kBodyLook, 1, 4, 26, 107},
        {Part::Head, kBodyLook, 1, 2, 5, 32},
        {Part::Torso, kBodyLook, 4, 6, 13, 148},
        {Part::Legs, kBodyLook, 2, 7, 9, 171},
        {Part::Boots, kBodyLook, 1, 5, 19, 127},
        {Part::Weapon, kLongLook, 3, 3, 16, 56},      // sword: 20 a facing
        {Part::Weapon, kHandLook, 2, 8, 0, 140},      // dagger
        {Part::Weapon, kBowLook, 1, 2, 17, 35},       // bow: 18 a facing
        {Part::Weapon, kBowLook, 1, 2, 18, 31},       // hurt: the bow's 13
        {Part::Weapon, kBowLook, 1, 2, 19, 32},       // and 14
        {Part::Weapon, kBowLook, 1, 8, 12, 138},
        {Part::Offhand, kHandLook, 4, 8, 12, 152},
        {Part::Offhand, kHandLook, 5, 1, 22, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("facing " + std::to_string(c.facing) + " frame " + std::to_string(c.frame) + " part " +
                     std::to_string(static_cast<int>(c.part)));
        for (Part p : {Part::Cloak, Part::Head, Part::Torso, Part::Legs, Part::Boots, Part::Weapon, Part::Offhand})
            Hide_Part(p);
        GFX_Player.reset();
        Show_Part(c.part, Layer(c.look, kAll, Frame_Colour), c.kind);
        Player->Facing = c.facing;
        Player->Frame = c.frame;
        Draw_Game_Screen();
        EXPECT_TRUE(Same(Rgb_At(kProbeX, kProbeY), {c.drawn, 255, 0})) << Show(Rgb_At(kProbeX, kProbeY));
    }
}

TEST_F(PlayerSprite, LayersStackByTheDirectionHeFaces) {
    struct Colour {
        Part part;
        Look look;
        plat::Rgb rgb;
    };
    const std::vector<Colour> colours = {
        {Part::Body, kBodyLook, {200, 10, 10}},   {Part::Head, kBodyLook, {10, 200, 10}},
        {Part::Torso, kBodyLook, {10, 10, 200}},  {Part::Legs, kBodyLook, {200, 200, 10}},
        {Part::Boots, kBodyLook, {200, 10, 200}}, {Part::Weapon, kLongLook, {10, 200, 200}},
        {Part::Cloak, kBodyLook, {100, 50, 20}},  {Part::Offhand, kHandLook, {20, 50, 100}},
    };
    auto colour_of = [&](Part part) {
        for (const Colour& c : colours)
            if (c.part == part) return c.rgb;
        return plat::Rgb{};
    };
    const std::vector<Part> south_to_north_west = {Part::Offhand, Part::Cloak, Part::Weapon, Part::Boots,
                                                   Part::Legs,    Part::Torso, Part::Head,   Part::Body};
    const std::vector<Part> north_to_south_east = {Part::Weapon, Part::Cloak, Part::Offhand, Part::Boots,
                                                   Part::Legs,   Part::Torso, Part::Head,    Part::Body};
    for (int facing = 1; facing <= 8; ++facing) {
        for (const Colour& c : colours)
            Show_Part(c.part, Layer(c.look, kAll, plat::Argb(c.rgb.r, c.rgb.g, c.rgb.b)), 3);
        Player->Current_HP = 10;
        Player->Facing = facing;
        Player->Frame = 11;
        // From the top down: each layer covers the rest until it is taken away.
        for (Part top : facing >= 5 ? south_to_north_west : north_to_south_east) {
            SCOPED_TRACE("facing " + std::to_string(facing) + " top part " + std::to_string(static_cast<int>(top)));
            Draw_Game_Screen();
            EXPECT_TRUE(Same(Rgb_At(kProbeX, kProbeY), colour_of(top))) << Show(Rgb_At(kProbeX, kProbeY));
            Hide_Part(top);
        }
        Draw_Game_Screen();
        EXPECT_TRUE(Same(Rgb_At(kProbeX, kProbeY), {255, 255, 255})) << "ground: " << Show(Rgb_At(kProbeX, kProbeY));
    }
}

TEST_F(PlayerSprite, CastingShootingAndDyingLeaveLayersOut) {
    // Side by side, so that each shows alone.
    constexpr Rect kBody{262, 220, 268, 250}, kWeapon{272, 220, 278, 250}, kOffhand{282, 220, 288, 250},
        kCloak{292, 220, 298, 250};
    Show_Part(Part::Body, Layer(kBodyLook, kBody, plat::Argb(200, 0, 0)));
    Show_Part(Part::Weapon, Layer(kLongLook, kWeapon, plat::Argb(0, 200, 0)), 3);
    Show_Part(Part::Offhand, Layer(kHandLook, kOffhand, plat::Argb(0, 0, 200)), 4);
    Show_Part(Part::Cloak, Layer(kBodyLook, kCloak, plat::Argb(200, 200, 0)));
    struct Case {
        const char* what;
        int action, frame, hp;
        bool cloak;
        bool body, weapon, offhand;
    };
    const std::vector<Case> cases = {
        {"idle", ACTION_IDLE, 11, 10, true, true, true, true},
        {"casting", ACTION_CAST, 21, 10, true, true, false, false},
        {"bow drawn back to rest", ACTION_BOW, 12, 10, true, true, true, false},
        {"bow shot", ACTION_BOW, 25, 10, true, true, false, false},
        {"last swing frame", ACTION_MELEE, 22, 10, true, true, true, true},
        {"frame 23", ACTION_MELEE, 23, 10, true, true, false, false},
        {"at -4 hit points", ACTION_HURT, 19, -4, true, true, true, true},
        {"at -5 hit points", ACTION_DYING, 19, -5, true, false, true, true},
        {"no cloak worn", ACTION_IDLE, 11, 10, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player->Facing = 1;
        Player->Action = c.action;
        Player->Frame = c.frame;
        Player->Current_HP = c.hp;
        Inventory[SLOT_CLOAK]->Description = c.cloak ? "Cape légère" : "";
        Draw_Game_Screen();
        EXPECT_EQ(Same(Rgb_At(265, 235), {200, 0, 0}), c.body);
        EXPECT_EQ(Same(Rgb_At(275, 235), {0, 200, 0}), c.weapon);
        EXPECT_EQ(Same(Rgb_At(285, 235), {0, 0, 200}), c.offhand);
        EXPECT_EQ(Same(Rgb_At(295, 235), {200, 200, 0}), c.cloak);
    }
}

TEST_F(PlayerSprite, LayersTakeHisCellsLightButAFlameInHandIsUnlit) {
    Sys->Map_Coloration = 0x404040;
    constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
    Show_Part(Part::Body, Layer(kBodyLook, {262, 220, 268, 250}, kWhite));
    // Facing north the weapon comes after the off hand: the cell's colour is back.
    Show_Part(Part::Weapon, Layer(kLongLook, {272, 220, 278, 250}, kWhite), 3);
    Player->Facing = 1;
    struct Case {
        int offhand_kind;
        int offhand_level;
    };
    const std::vector<Case> cases = {{1, 255}, {2, 255}, {3, 64}, {4, 64}, {5, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offhand_kind);
        Show_Part(Part::Offhand, Layer(kHandLook, {282, 220, 288, 250}, kWhite), c.offhand_kind);
        Draw_Game_Screen();
        EXPECT_TRUE(Same(Rgb_At(285, 235), {c.offhand_level, c.offhand_level, c.offhand_level}))
            << Show(Rgb_At(285, 235));
        EXPECT_TRUE(Same(Rgb_At(265, 235), {64, 64, 64})) << Show(Rgb_At(265, 235));
        EXPECT_TRUE(Same(Rgb_At(275, 235), {64, 64, 64})) << Show(Rgb_At(275, 235));
    }
}

TEST_F(PlayerSprite, InvisibilityAndChameleonSkinThinHimOut) {
    constexpr int kInvisible = 11, kChameleon = 22;
    Show_Part(Part::Body, Layer(kBodyLook, kAll, plat::Argb(0, 0, 255)));
    // A wall decal on his cell, drawn after him, at (276..295, 188..253).
    Cell(kPlayerTile).Obj_Decal = 1;
    struct Case {
        bool invisible, chameleon, resting;
        int level;  // red and green of blue over the white ground
    };
    const std::vector<Case> cases = {
        {false, false, false, 0}, {true, false, false, 178}, {false, true, false, 102},
        {true, true, false, 102}, {true, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.invisible) + std::to_string(c.chameleon) + std::to_string(c.resting));
        Player->Effect[kInvisible] = c.invisible ? 5 : 0;
        Player->Effect[kChameleon] = c.chameleon ? -1 : 0;
        Player->Action = c.resting ? ACTION_REST : ACTION_IDLE;
        Draw_Game_Screen();
        if (c.level >= 0) {
            const plat::Rgb at = Rgb_At(kProbeX - 12, kProbeY);
            EXPECT_NEAR(at.r, c.level, 2) << Show(at);
            EXPECT_NEAR(at.g, c.level, 2) << Show(at);
            EXPECT_EQ(at.b, 255) << Show(at);
        }
        // What comes after him is opaque again.
        EXPECT_TRUE(Same(Rgb_At(286, 200), {255, 255, 0})) << Show(Rgb_At(286, 200));
    }
}

TEST_F(PlayerSprite, RestingShowsOnlyTheBedrollWhereHeLies) {
    // Bedroll: object sheet A frames 78 (red) and 79 (blue), a block at the
    // top-left of each cell.
    std::vector<std::uint32_t> px(52u * 52u * 96u, 0);
    for (int f : {78, 79})
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                px[(static_cast<std::size_t>(f) * 52 + y) * 52 + x] = f == 78 ? plat::Argb(255, 0, 0) : plat::Argb(0, 0, 255);
    GFX_Tileset_Obj_A = std::make_shared<plat::Image>(52, 52, 96, std::move(px));
    Show_Part(Part::Body, Layer(kBodyLook, kAll, plat::Argb(0, 200, 0)));
    Show_Part(Part::Weapon, Layer(kLongLook, kAll, plat::Argb(0, 200, 0)), 3);
    Show_Part(Part::Cloak, Layer(kBodyLook, kAll, plat::Argb(0, 200, 0)));
    Player->Action = ACTION_REST;
    for (int shift : {0, 140}) {
        SCOPED_TRACE(shift);
        if (shift > 0) {
            Open_Inventory = std::make_shared<TInventory>();
            Sys->Offset_Tick = 0;
        }
        Draw_Game_Screen();
        EXPECT_TRUE(Same(Rgb_At(260 + shift, 208), {255, 0, 0})) << Show(Rgb_At(260 + shift, 208));
        EXPECT_TRUE(Same(Rgb_At(269 + shift, 217), {255, 0, 0})) << Show(Rgb_At(269 + shift, 217));
        EXPECT_TRUE(Same(Rgb_At(312 + shift, 208), {0, 0, 255})) << Show(Rgb_At(312 + shift, 208));
        EXPECT_TRUE(Same(Rgb_At(kProbeX + shift, kProbeY), {255, 255, 255})) << Show(Rgb_At(kProbeX + shift, kProbeY));
    }
}

TEST_F(PlayerSprite, TheFlameSpellBurnsOverHisHeadAwakeOrAsleep) {
    // The fixture's flame: a (64, 32, 0) bar at x 285..286, y 197..206 when
    // drawn at (286, 207); in red over ground lit (16, 16, 16).
    Sys->Map_Coloration = 0x101010;
    struct Case {
        int action;
        bool flame;
        plat::Rgb seen;
    };
    const std::vector<Case> cases = {
        {ACTION_IDLE, false, {16, 16, 16}},
        {ACTION_IDLE, true, {80, 16, 16}},
        {ACTION_REST, true, {80, 16, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + (c.flame ? " flame" : ""));
        Player->Action = c.action;
        Player->Light = c.flame ? 1 << LIGHT_MAGIC_FLAME : 0;
        Draw_Game_Screen();
        EXPECT_TRUE(Same(Rgb_At(285, 200), c.seen)) << Show(Rgb_At(285, 200));
    }
}

}  // namespace
