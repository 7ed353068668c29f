#include "interface/pointer.h"

#include <cmath>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/mouse_map.h"
#include "core/resources.h"
#include "interface/globals.h"
#include "platform/input.h"

namespace {

struct PointerImage {
    const char* file;
    bool top_left;  // hot spot at the top-left corner
    float hx, hy;
};

// Images 1..14 and their hot spots (the tip of each arrow).
constexpr std::array<PointerImage, 15> kImages{{
    {"", true, 0, 0},
    {"arrow0000.png", false, 25, 3},
    {"arrow0001.png", false, 37, 5},
    {"arrow0002.png", false, 43, 12},
    {"arrow0003.png", false, 37, 18},
    {"arrow0004.png", false, 25, 22},
    {"arrow0005.png", false, 13, 18},
    {"arrow0006.png", false, 9, 12},
    {"arrow0007.png", false, 12, 6},
    {"arrow9.png", false, 3, 1},
    {"arrow10.png", false, 0, 19},
    {"arrow11.png", false, 10, 12},
    {"arrow12.png", true, 0, 0},
    {"arrow13.png", true, 0, 0},
    {"Pointer_Reticle.png", true, 0, 0},
}};

// A button state moved on by one update: while the button is down 0 (up)
// becomes 1 (pressed), 1 becomes 2 (held) and 2 stays; once up it is 0.
void Follow(int& state, bool down) {
    if (!down) state = 0;
    else if (state == 1) state = 2;
    else if (state == 0) state = 1;
}

bool Held(plat::Key key) { return plat::Key_Down(key); }

}  // namespace

void TPointer::Create() {
    Pointer = std::make_unique<TPointer>();
    for (std::size_t k = 1; k < kImages.size(); ++k) {
        Pointer->GFX[k] = plat::Load_Image(GFX_Path + kImages[k].file);
        if (Pointer->GFX[k] && !kImages[k].top_left) Pointer->GFX[k]->Set_Handle(kImages[k].hx, kImages[k].hy);
    }
}

void TPointer::ClearMouse() {
    plat::Flush_Mouse();
    M1 = 0;
    M2 = 0;
    M3 = 0;
    Left_Press = Press_Role::None;
}

void TPointer::UpdatePointer() {
    // Keys: each later test overwrites the earlier ones. Tab, left Control
    // and left Shift are states (plat::State_Keys): a screen's flush leaves
    // them held while the player holds them. F1 to F3 act on their press:
    // what each starts (the tips, the quick save, the keyboard help) flushes
    // it, so it reads as up until pressed again.
    Sys->CntlKey = 0;
    Sys->ForceAttack = 0;
    if (Held(plat::Key::Tab)) Sys->CntlKey = plat::Key_Code(plat::Key::Tab);
    if (Held(plat::Key::LControl)) Sys->CntlKey = plat::Key_Code(plat::Key::LControl);
    if (Held(plat::Key::LShift)) Sys->ForceAttack = 1;
    if (Held(plat::Key::F1)) Sys->CntlKey = plat::Key_Code(plat::Key::F1);
    if (Held(plat::Key::F2)) Sys->CntlKey = plat::Key_Code(plat::Key::F2);
    if (Held(plat::Key::F3)) Sys->CntlKey = plat::Key_Code(plat::Key::F3);
    const bool control = Sys->CntlKey == plat::Key_Code(plat::Key::LControl);

    // Position and wheel.
    X = plat::Mouse_X();
    Y = plat::Mouse_Y();
    Z = plat::Mouse_Z();
    Wheel = 0;
    if (Z < LastWheel) Wheel = -1;
    if (Z > LastWheel) Wheel = 1;
    LastWheel = Z;

    // Buttons. A left press made with left Control held acts as the right
    // button; its role is fixed as it goes down and kept until it is let
    // go, whatever becomes of Control meanwhile. The right state follows
    // the right button and such a press, down while either is.
    if (!plat::Mouse_Down(plat::MouseButton::Left))
        Left_Press = Press_Role::None;
    else if (Left_Press == Press_Role::None)
        Left_Press = control ? Press_Role::Right : Press_Role::Left;
    Follow(M1, Left_Press == Press_Role::Left);
    Follow(M2, Left_Press == Press_Role::Right || plat::Mouse_Down(plat::MouseButton::Right));
    Follow(M3, plat::Mouse_Down(plat::MouseButton::Middle));

    Focus = Pointer_Focus_At(X, Y);
    // An open container or alchemy window holds the map's objects back.
    if (Open_Container || Open_Mixer) Hover_Tile = 0;

    Angle = Pointer_Direction(X, Y);

    // The tile under the pointer and its diamond's corner, by the one pick
    // rule of the grid.
    Tile = Pixel_To_Tile(X, Y);
    auto floor_div = [](int a, int b) { return a / b - ((a % b) < 0 ? 1 : 0); };
    int cx = floor_div(X, 52) * 52;
    int cy = floor_div(Y, 26) * 26;
    switch (Mouse_Map.Red_At(X - cx, Y - cy)) {
        case Mouse_Map_Upper_Left: cx -= 26; cy -= 13; break;
        case Mouse_Map_Upper_Right: cx += 26; cy -= 13; break;
        case Mouse_Map_Lower_Right: cx += 26; cy += 13; break;
        case Mouse_Map_Lower_Left: cx -= 26; cy += 13; break;
        default: break;
    }
    PixX = cx;
    PixY = cy;
}

int Pointer_Direction(int x, int y) {
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    const int a = static_cast<int>(180.0 + std::atan2(static_cast<double>(y - 247),
                                                      static_cast<double>(x - 286)) * kDegrees);
    // Sector starts in degrees (0 west, 90 north, 180 east, 270 south).
    struct Sector {
        int from;
        int direction;
    };
    constexpr Sector kSectors[] = {{0, 7}, {12, 8}, {50, 1}, {129, 2}, {167, 3},
                                   {191, 4}, {230, 5}, {310, 6}, {348, 7}};
    int direction = 7;
    for (const Sector& s : kSectors)
        if (a >= s.from) direction = s.direction;
    return direction;
}
