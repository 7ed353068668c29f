/*
 * Spawns particle effects by name onto map tiles, and ages and draws one tile's effects per call.
 * Spawn_Effect finds the name in Effect_Kinds, whose starter functions fill new Tfx values in
 * FX_List, and sets the cell's effect flag bit. Step_Tile_Effects walks only that tile's chain: it
 * moves, fades and draws each effect through the shared platform draw state, then removes the
 * effect once it is past its Death. Effects are kept only within a window around the player. A
 * spawn outside that window is ignored, and Last_Sweep drops effects left behind once the player
 * moves.
 */
#include "interface/tile_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string_view>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "interface/globals.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "rules/globals.h"

namespace {

constexpr int kFlagEffect = 1;  // TTile::Flag bit: a tile effect lies on it

int R(int lo, int hi) { return plat::Visual_Random().Int(lo, hi); }
float U(double lo, double hi) { return static_cast<float>(plat::Visual_Random().Real(lo, hi)); }

double Rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

// A random direction phi in degrees.
double Angle() { return plat::Visual_Random().Real(0, 360); }

// Speed v in a random direction.
void Burst(Tfx& f, double v) {
    // Xspeed and Yspeed form a vector of length v: for v 0.5 and phi 0 they are 0.5 and 0.
    const double phi = Angle();
    f.Xspeed = static_cast<float>(v * std::cos(Rad(phi)));
    f.Yspeed = static_cast<float>(v * std::sin(Rad(phi)));
}

// Each starter builds its particles through Add, so each effect begins from NewFX with its Tile
// set; the returned reference is used only until the next Add.
Tfx& Add(int tile) {
    Tfx f = Tfx::NewFX();
    f.Tile = tile;
    return FX_List.push_back(f);
}

void Colour(Tfx& f, int r, int g, int b) {
    f.cR = r;
    f.cG = g;
    f.cB = b;
}

// A tile number holds y * 100 + x: tile 1205 is x 5, y 12, in range of a player at (10, 20)
// because 5 <= 8 and 8 <= 17.
bool In_Range(int tile) {
    return std::abs(tile % 100 - Player->X) <= 8 && std::abs(tile / 100 - Player->Y) <= 17;
}

// Where the player stood at the last sweep of effects out of range, and how
// many effects had joined the list by the end of that spawn. Spawning starts
// effects only in range, so the list needs another sweep only once the
// player has moved or effects joined it some other way.
struct Range_Sweep {
    int x = 0, y = 0;
    // Starts at the largest count, so the first Drop_Out_Of_Range sweeps.
    std::uint64_t additions = ~std::uint64_t{0};

    void Drop_Out_Of_Range() {
        // After a sweep each kept effect lies in range of (x, y), so while the position is the
        // same and nothing has joined since Mark_Swept, the walk over the whole list is skipped.
        if (Player->X != x || Player->Y != y || FX_List.Additions() != additions)
            FX_List.remove_if([](const Tfx& f) { return !In_Range(f.Tile); });
        // The mark is taken even when no sweep ran, since the state it records has not changed.
        Mark_Swept();
    }
    void Mark_Swept() {
        x = Player->X;
        y = Player->Y;
        additions = FX_List.Additions();
    }
};
Range_Sweep Last_Sweep;

// Sparks that drift upward from a spread around the cell ("Éclairs ...").
void Rising_Sparks(int tile, int image) {
    // Twenty sparks take Births from R(1, 50), and each is removed 25 ages after its own Birth, so
    // they rise as a stream rather than all at once.
    for (int i = 0; i < 20; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = image;
        f.Glow = 1;
        f.FX_OriginX = static_cast<float>(R(1, 16) - 8);
        f.FX_OriginY = static_cast<float>(R(1, 30) - 15);
        const double v = U(0, 0.14);  // the speed, then its angle
        f.Xspeed = static_cast<float>(v * std::cos(Rad(Angle())));
        // Only the sideways drift comes from the random angle; the vertical speed is always
        // negative, drawn from U(-1, -0.5).
        f.Yspeed = U(-1, -0.5);
        f.Scale = 0.15f;
        f.Scale_Tick = -0.001f;
        f.Rotation_Tick = U(-0.5, 0.5);
        f.Birth = R(1, 50);
        f.Death = f.Birth + 25;
    }
}

// Chips thrown up that fall back ("Gibs", "Sparks", "Froid", "Copeaux").
void Thrown(Tfx& f, float lift, float gravity) {
    // The burst speed is 0.1 plus a random share up to 0.4; then lift is added to Yspeed, and
    // gravity is added back each step, so the chip rises and then falls.
    Burst(f, 0.1 + U(0, 0.4));
    f.Yspeed += lift;
    f.Gravity = gravity;
}

// Maps variants 1 to 4 to FX_Image elements 6, 7, 8 and 14; any other variant uses element 0.
int Variant_Star(int variant) {
    switch (variant) {
    case 1: return 6;
    case 2: return 7;
    case 3: return 8;
    case 4: return 14;
    default: return 0;
    }
}

// Draws the variant's decimal digits instead of an image. Alpha falls 0.01 per step, reaching
// about 0.08 on the last step drawn, at age 91.
void Floating_Number(int tile, int variant) {
    Tfx& f = Add(tile);
    f.text = std::to_string(variant);
    f.FX_OriginY = -5;
    f.Yspeed = -0.5f;
    f.Alpha_Tick = -0.01f;
    f.Death = 90;
}

// The variant is ignored. Step_Tile_Effects computes the alpha of Bitmap 9 itself, so the alpha
// fields here stay at their NewFX values.
void Firefly(int tile, int) {
    Tfx& f = Add(tile);
    f.Bitmap = 9;
    f.Glow = 1;
    f.FX_OriginX = static_cast<float>(R(1, 20) - 10);
    f.FX_OriginY = static_cast<float>(R(1, 20) - 10);
    Burst(f, U(0, 0.135));
    f.Scale = 0.75f;
    f.Death = 90;
}

void Coloured_Smoke(int tile, int variant) {
    // Nothing is spawned when Sys exists and its GameOption[2] is non-zero; with Sys null the
    // smoke is shown.
    if (Sys && Sys->GameOption[2] != 0) return;
    for (int i = 0; i < 8; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = 2;
        f.FX_OriginX = static_cast<float>(R(1, 24) - 12);
        f.FX_OriginY = static_cast<float>(R(1, 24) - 12);
        Burst(f, U(0, 0.135));
        // At -0.0018 per step the alpha falls to about 0.04 by age 531, the last step drawn with a
        // Death of 530.
        f.Alpha_Tick = -0.0018f;
        f.Rotation_Tick = U(-1, 1);
        switch (variant) {
        // Two channels drawn: each into its own value, red before green before blue.
        case 1: { const int g = 100 + R(1, 100); const int b = R(1, 100); Colour(f, 0, g, b); break; }
        case 2: { const int r = 100 + R(1, 100); const int g = 50 + R(1, 100); Colour(f, r, g, 0); break; }
        case 3: { const int g = 100 + R(1, 100); const int b = 150 + R(1, 100); Colour(f, 80, g, b); break; }
        case 4: { const int g = 160 + R(1, 60); Colour(f, g, g, g); break; }
        case 5: { const int g = R(1, 50); Colour(f, g, g, g); break; }
        case 6: Colour(f, 255, 255, 180 + R(1, 70)); break;
        // A variant outside 1 to 6 leaves the smoke white.
        default: break;
        }
        f.Death = 530;
    }
}

void Blood(int tile, int variant) {
    for (int i = 0; i < 30; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = 1;
        Burst(f, U(0, 0.35));
        f.Yspeed += -0.4f;
        f.Gravity = 0.03f;
        f.Scale = U(0.9, 1.5);
        f.Rotation_Tick = U(-2, 2);
        const int red = R(70, 150);
        // Variant 1 gives green drops, variant 2 grey drops with three equal channels, and any
        // other variant red.
        if (variant == 1)
            Colour(f, 0, R(150, 235), 0);
        else if (variant == 2)
            Colour(f, red, red, red);
        else
            Colour(f, red, 0, 0);
        f.Death = R(20, 55);
    }
}

void Gibs(int tile, int variant) {
    for (int i = 0; i < 8; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = 3;
        Thrown(f, -0.5f, 0.02f);
        f.alpha = 0.8f;
        f.Scale = 0.2f + U(0, 0.5);
        f.Rotation_Tick = U(-3, 3);
        // Variant 1 tints the chips green, any other variant red.
        if (variant == 1)
            Colour(f, 0, R(150, 235), 0);
        else
            Colour(f, R(150, 235), 0, 0);
        f.Death = 45 + R(1, 20);
    }
}

void Magic_Sparks(int tile, int) {
    for (int i = 0; i < 40; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = R(7, 8);
        f.Glow = 1;
        Burst(f, 0.7 + U(0, 0.5));
        f.Scale = 0.1f + U(0, 0.2);
        f.Scale_Tick = -0.004f;
        f.Death = 35 + R(1, 15);
    }
}

void Power(int tile, int) {
    for (int i = 0; i < 30; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = 4;
        f.Glow = 1;
        Burst(f, 1);
        f.Scale = 0.1f;
        f.Alpha_Tick = -0.03f;
        f.Death = 20 + R(1, 20);
    }
}

void Sparks(int tile, int) {
    for (int i = 0; i < 20; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = 4;
        f.Glow = 1;
        Burst(f, 0.2 + U(0, 0.4));
        f.Yspeed += -0.5f;
        f.Gravity = 0.02f;
        f.Scale = 0.05f + U(0, 0.1);
        f.Death = 45 + R(1, 20);
    }
}

void Frost(int tile, int) {
    for (int i = 0; i < 15; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = 13;
        Thrown(f, -0.2f, 0.01f);
        f.Scale = 0.4f + U(0, 0.5);
        f.Rotation_Tick = U(-2, 2);
        f.Death = 65 + R(1, 20);
    }
}

void Wood_Chips(int tile, int) {
    for (int i = 0; i < 5; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = 12;
        Thrown(f, -0.5f, 0.02f);
        f.Scale = 0.5f + U(0, 0.5);
        f.Rotation_Tick = U(-3, 3);
        Colour(f, 255, 200, 100);
        f.Death = 45 + R(1, 20);
    }
}

void Mud(int tile, int) {
    // One offset is drawn for the whole splash, so all 30 drops leave the same point of the cell.
    const float ox = static_cast<float>(R(1, 40) - 20);
    const float oy = static_cast<float>(R(1, 20) - 10);
    for (int i = 0; i < 30; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = 1;
        f.FX_OriginX = ox;
        f.FX_OriginY = oy;
        Burst(f, U(0, 0.33));
        f.Yspeed += -0.35f;
        f.Gravity = 0.025f;
        f.Rotation_Tick = U(-2, 2);
        Colour(f, 40, 20, 0);
        f.Death = 10 + R(1, 20);
    }
}

void Footsplash(int tile, int) {
    for (int i = 0; i < 20; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = 1;
        f.FX_OriginY = 14;
        const double phi = Angle();
        const double v = U(0, 0.33);
        // The sideways speed adds 0.1 to v before the cosine, so the splash spreads wider than it
        // rises or falls.
        f.Xspeed = static_cast<float>((v + 0.1) * std::cos(Rad(phi)));
        f.Yspeed = static_cast<float>(v * std::sin(Rad(phi)));
        f.Gravity = 0.015f;
        f.Alpha_Tick = -0.03f;
        f.Rotation_Tick = U(-2, 2);
        f.Death = 10 + R(1, 15);
    }
    // R(0, 1) picks one of two sounds, played at the splash's tile.
    Play_Sound_At(R(0, 1) == 0 ? "Step_Water1" : "Step_Water2", tile);
}

void Boom(int tile, int) {
    Tfx& f = Add(tile);
    f.Bitmap = 4;
    f.Glow = 1;
    f.Scale = 0.1f;
    // The scale grows by 0.17 per step from 0.1 while alpha falls by 0.06, so alpha is spent after
    // 17 steps, before the Death of 20 is passed.
    f.Scale_Tick = 0.17f;
    f.Alpha_Tick = -0.06f;
    f.Death = 20;
}

void Fireball(int tile, int) {
    Tfx& f = Add(tile);
    f.Bitmap = 4;
    f.Glow = 1;
    f.Yspeed = -0.2f;
    f.Scale = 1.2f;
    f.Scale_Tick = -0.015f;
    f.Rotation_Tick = 0.5f;
    f.Death = 60;
}

// Shared by two table entries: a scale_tick of 0 keeps the bubble at its size, and -0.05 shrinks
// it each step.
void Bubble(int tile, float scale_tick) {
    Tfx& f = Add(tile);
    f.Bitmap = 10;
    f.Glow = 1;
    f.alpha = 0.8f;
    f.Alpha_Tick = -0.05f;
    f.Scale_Tick = scale_tick;
    f.Death = 30;
}

void Sonic(int tile, int variant) {
    // Its callers pass the spell's level; another variant has no length.
    if (variant < 1 || variant > 6) return;
    // Variant 3 gives a length of 21: alpha falls by 1/21 per step and Death is 21, so the wave is
    // faded out around the age at which it is removed.
    const int length = 12 + 3 * variant;
    Tfx& f = Add(tile);
    f.Bitmap = 10;
    f.Alpha_Tick = -1.0f / static_cast<float>(length);
    f.Scale = 0.6f;
    f.Scale_Tick = 0.15f;
    f.Death = length;
}

void Light_Flash(int tile, int) {
    Tfx& f = Add(tile);
    f.Bitmap = 5;
    f.Glow = 1;
    f.Alpha_Tick = -0.03f;
    f.Death = 40;
}

void Teleport(int tile, int) {
    for (int i = 0; i < 20; ++i) {
        Tfx& f = Add(tile);
        // Like Rising_Sparks, twenty particles with staggered Births, but with no speed: they
        // shrink and spin where they appear.
        f.Bitmap = R(6, 8);
        f.Glow = 1;
        f.FX_OriginX = static_cast<float>(R(1, 16) - 8);
        f.FX_OriginY = static_cast<float>(R(1, 30) - 15);
        f.Scale = 0.5f;
        f.Scale_Tick = -0.02f;
        f.Rotation_Tick = U(-0.5, 0.5);
        f.Birth = R(1, 50);
        f.Death = f.Birth + 25;
    }
}

void Dazed(int tile, int) {
    for (int i = 0; i < 20; ++i) {
        Tfx& f = Add(tile);
        f.Bitmap = 14;
        f.Glow = 1;
        f.FX_OriginX = static_cast<float>(R(1, 40) - 20);
        f.FX_OriginY = static_cast<float>(R(1, 40) - 10);
        f.Yspeed = -0.5f;
        f.Scale = 0.25f;
        f.Alpha_Tick = -0.04f;
        f.Rotation_Tick = U(-0.5, 0.5);
        // Births come from R(1, 100), twice the spread of the other staggered effects, so the
        // stars appear over a longer span.
        f.Birth = R(1, 100);
        f.Death = f.Birth + 25;
    }
}

void Fire_Star(int tile, int variant) {
    Tfx& f = Add(tile);
    f.Bitmap = Variant_Star(variant);
    f.Glow = 1;
    f.Scale = 1.3f;
    f.Scale_Tick = -0.03f;
    f.Rotation_Tick = 1;
    f.Death = 30;
}

void Growing_Light(int tile, int variant) {
    Tfx& f = Add(tile);
    f.Bitmap = Variant_Star(variant);
    f.Glow = 1;
    f.Scale = 0.2f;
    f.Scale_Tick = 0.1f;
    f.Alpha_Tick = -0.03f;
    f.Rotation_Tick = 5;
    f.Death = 50;
}

void Shower(int tile, int variant) {
    for (int i = 0; i < 20; ++i) {
        Tfx& f = Add(tile);
        // Variant 1 uses image 6 tinted (255, 100, 80), variant 2 image 7 or 8, and any other
        // variant image 0, untinted.
        f.Bitmap = variant == 1 ? 6 : variant == 2 ? R(7, 8) : 0;
        f.Glow = 1;
        f.FX_OriginX = static_cast<float>(R(1, 16) - 8);
        // Starts 25 pixels above the cell's origin and falls, since Yspeed is positive.
        f.FX_OriginY = -25;
        const double v = U(0, 0.14);  // the speed, then its angle
        f.Xspeed = static_cast<float>(v * std::cos(Rad(Angle())));
        f.Yspeed = U(0.1, 0.75);
        f.Scale = 0.15f;
        f.Scale_Tick = -0.001f;
        f.Rotation_Tick = U(-0.5, 0.5);
        if (variant == 1) Colour(f, 255, 100, 80);
        f.Birth = R(1, 50);
        f.Death = f.Birth + 45;
    }
}

// One row of the spawn table: the exact name Spawn_Effect matches and the function that starts its
// particles.
struct Effect_Kind {
    std::string_view name;
    void (*start)(int tile, int variant);
};

// Names are compared byte for byte, trailing blanks included. The two "Lumière !" entries differ
// only in how many blanks follow: three for the flash and two for the growing light. Lambdas
// without captures convert to the plain function pointer.
const std::array<Effect_Kind, 25> Effect_Kinds{{
    {"Flotte ", Floating_Number},
    {"FireFly", Firefly},
    {"Colored Smoke", Coloured_Smoke},
    {"Blood", Blood},
    {"Gibs", Gibs},
    {"MagSparks", Magic_Sparks},
    {"Power", Power},
    {"Sparks", Sparks},
    {"Froid", Frost},
    {"Copeaux   ", Wood_Chips},
    {"Zut!", Mud},
    {"Footsplash", Footsplash},
    {"BOOM!", Boom},
    {"Fireball", Fireball},
    {"Bulle", [](int tile, int) { Bubble(tile, 0); }},
    {"Compress", [](int tile, int) { Bubble(tile, -0.05f); }},
    {"Sonic", Sonic},
    {"Lumière !   ", Light_Flash},
    {"Port", Teleport},
    {"Ébété  ", Dazed},
    {"Éclairs bleus", [](int tile, int) { Rising_Sparks(tile, 8); }},
    {"Feu !", Fire_Star},
    {"Lumière !  ", Growing_Light},
    {"Éclairs verts ", [](int tile, int) { Rising_Sparks(tile, 7); }},
    {"Douche", Shower},
}};

// Takes one 8-bit channel of a 0xRRGGBB colour: for 0x804020, shift 16 gives 128, shift 8 gives
// 64, and shift 0 gives 32.
int Channel(int colour, int shift) { return (colour >> shift) & 0xFF; }

}  // namespace

// Returns 0 in every case. The sweep runs before the new particles join, so they are not taken as
// outside additions, and Mark_Swept afterwards records them as already in range.
int Spawn_Effect(const std::string& name, int tile, int variant) {
    if (!Player || !In_Range(tile)) return 0;
    Last_Sweep.Drop_Out_Of_Range();
    // The flag is set before the name is looked up, so an unknown name still marks the cell.
    if (TTile* cell = Get_Tile(tile)) Bit_Set(cell->Flag, kFlagEffect);
    const auto kind = std::find_if(Effect_Kinds.begin(), Effect_Kinds.end(),
                                   [&name](const Effect_Kind& k) { return k.name == name; });
    if (kind == Effect_Kinds.end()) {
        Add_Message(name + " effet non reconnu !!   ", LOG_RED);
        return 0;
    }
    kind->start(tile, variant);
    Last_Sweep.Mark_Swept();  // what it added lies in range
    return 0;
}

void Step_Tile_Effects(int tile, int x, int y) {
    // The flag is cleared only when no effects remain anywhere; otherwise it stays set, even when
    // this tile's chain is empty.
    if (FX_List.empty()) {
        if (TTile* cell = Get_Tile(tile)) Bit_Clear(cell->Flag, kFlagEffect);
        return;
    }
    const TTile* cell = Get_Tile(tile);
    // A missing cell uses white, 0xFFFFFF, so the channel caps never lower an alpha-blended
    // colour.
    const int shader = cell ? cell->Shader : 0xFFFFFF;
    FX_List.Step_Tile(tile, [&](Tfx& f) {
        // An effect waits until its Age reaches Birth, while Age counts up on every call. Gravity
        // is applied before the move, so it already bends this step's Y.
        if (f.Birth <= f.Age) {
            f.Yspeed += f.Gravity;
            f.FX_OriginX += f.Xspeed;
            f.FX_OriginY += f.Yspeed;
            f.alpha += f.Alpha_Tick;
            f.Rotation += f.Rotation_Tick;
            f.Scale += f.Scale_Tick;
            // Fireflies pulse: alpha is |sin(2 * Age degrees)|, which is 0 at age 0, 1 at age 45
            // and 0 again at age 90, their Death.
            if (f.Bitmap == 9) f.alpha = static_cast<float>(std::fabs(std::sin(Rad(2.0 * f.Age))));
            plat::Set_Alpha(f.alpha);
            plat::Set_Rotation(f.Rotation);
            plat::Set_Scale(f.Scale, f.Scale);
            if (f.Glow == 0) {
                plat::Set_Blend(plat::Blend::Alpha);
                // Alpha-blended effects are capped channel by channel by the cell's shader: a cR
                // of 255 under shader 0x804020 is drawn at 128.
                plat::Set_Color(std::min(f.cR, Channel(shader, 16)), std::min(f.cG, Channel(shader, 8)),
                                std::min(f.cB, Channel(shader, 0)));
            } else {
                plat::Set_Blend(plat::Blend::Light);
                plat::Set_Color(f.cR, f.cG, f.cB);
            }
            if (f.text.empty()) {
                // A Bitmap outside FX_Image draws nothing, but the effect still ages and dies.
                if (f.Bitmap >= 0 && f.Bitmap < static_cast<int>(FX_Image.size()))
                    plat::Draw_Image(FX_Image[static_cast<std::size_t>(f.Bitmap)],
                                     static_cast<float>(x + 26) + f.FX_OriginX,
                                     static_cast<float>(y) + f.FX_OriginY, 0);
            } else {
                plat::Set_Color(255, 255, 255);
                for (std::size_t i = 0; i < f.text.size(); ++i) {
                    const char c = f.text[i];
                    // Each character picks a frame of GFX_TinyNums, placed 4 pixels apart starting
                    // at x + 26; any character other than a digit uses frame 0.
                    const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
                    plat::Draw_Image(GFX_TinyNums, static_cast<float>(x + 22 + 4 * static_cast<int>(i + 1)),
                                     static_cast<float>(y) + f.FX_OriginY, digit);
                }
            }
            // The effect is drawn once more at Age Death + 1 and then removed, so with Birth 0 and
            // Death 20 it is drawn 22 times.
            if (f.Death < f.Age) return false;
        }
        ++f.Age;
        return true;
    });
    // Resets the shared draw state that the drawn effects changed, so the drawing that follows
    // does not inherit their blend, alpha, rotation or scale.
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(1);
    plat::Set_Rotation(0);
    plat::Set_Scale(1, 1);
}
