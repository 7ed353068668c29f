#include "rules/projectiles.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/mouse_map.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "core/tile.h"

std::list<TLinePlot> LinePlot_List;

namespace {

constexpr int FLAG_PROJECTILE = 6;

// How a missile looks and flies.
struct TMissile_Look {
    const char* Picture;
    int Speed;
    int Rotation;
    int Glow;
    const char* Sound;  // played at the shooter's tile at the launch; "" none
};

struct TShooter_Look {
    int Id;
    TMissile_Look Look;
};
constexpr TShooter_Look kByShooter[] = {
    {5, {"proj_slime.png", 8, 0, 0, ""}},
    {10, {"proj_arrow.png", 12, 0, 0, ""}},
    {15, {"proj_mag1.png", 6, 0, 3, ""}},
    {80, {"proj_mag2.png", 8, 0, 2, ""}},
    {84, {"proj_mag2.png", 8, 0, 2, ""}},
    {83, {"proj_frost.png", 8, 10, 3, ""}},
    {87, {"proj_frost.png", 8, 10, 3, ""}},
};

struct TNamed_Look {
    const char* Name;
    TMissile_Look Look;
};
constexpr TNamed_Look kByName[] = {
    {"Démon", {"proj_demon.png", 8, 30, 0, ""}},
    {"Dard", {"proj_dart.png", 8, 0, 0, ""}},
    {"Flèch", {"proj_arrow.png", 12, 0, 0, "proj_arrow"}},
    {"Lance", {"proj_spear.png", 7, 0, 0, ""}},
    {"Froid", {"proj_frost.png", 8, 10, 0, ""}},
    {"Poison", {"proj_poison.png", 8, 10, 1, ""}},
    {"Flammes", {"proj_mag2.png", 8, 0, 2, "proj_firedart"}},
    {"Fireball", {"proj_fireball.png", 8, 0, 2, "proj_fireball"}},
};
// A shooter that matches no row (a caster without a missile of its own)
// throws a dart.
constexpr const TMissile_Look& kDefaultLook = kByName[1].Look;

const TMissile_Look& Look_Of(int shooter_id, const std::string& missile) {
    for (const TShooter_Look& row : kByShooter)
        if (row.Id == shooter_id) return row.Look;
    for (const TNamed_Look& row : kByName)
        if (missile == row.Name) return row.Look;
    return kDefaultLook;
}

// A tile's point in the view's drawing space: its cell's top-left corner,
// odd rows shifted as the view shifts them.
void Drawing_Point(int column, int row, int& x, int& y) {
    x = (column - View_X - 3) * 52;
    y = (row - View_Y) * 13;
    if ((y & 1) != 0) x += (std::abs(View_Y) & 1) != 0 ? -26 : 26;
}

// Tells the shooter its missile arrived, while the action that launched it
// still runs.
void Arrive(const TLinePlot& m) {
    TEntity& origin = *m.OriginEnt;
    if (origin.Action == m.Launch_Action && origin.Event_Point == m.Launch_Point) origin.Proj_Impact = 1;
}

// One frame's flight of a missile; false once it has arrived.
bool Fly(TLinePlot& m) {
    for (int step = 0; step < m.Speed; ++step) {
        m.x += m.XStep;
        m.error += m.DeltaError;
        if (2 * m.error > m.DeltaX) {
            m.y += m.YStep;
            m.error -= m.DeltaX;
        }
        if (m.x == m.EndX) {
            Arrive(m);
            return false;
        }
    }
    const int under = m.Steep != 0 ? Pixel_To_Tile(m.y, m.x + 26) : Pixel_To_Tile(m.x, m.y + 26);
    if (under != Off_Map) m.CurrentTile = under;
    m.Angle += static_cast<float>(m.Rotation);
    return true;
}

// Takes the missile's flag and glow off its tile.
void Lift_From_Tile(const TLinePlot& m) {
    TTile* cell = Get_Tile(m.CurrentTile);
    if (cell == nullptr) return;
    Bit_Clear(cell->Flag, FLAG_PROJECTILE);
    if (m.Glow != 0) Bit_Clear(cell->Light, m.Glow);
}

void Set_On_Tile(const TLinePlot& m) {
    TTile* cell = Get_Tile(m.CurrentTile);
    if (cell == nullptr) return;
    Bit_Set(cell->Flag, FLAG_PROJECTILE);
    if (m.Glow != 0) Bit_Set(cell->Light, m.Glow);
}

}  // namespace

int TLinePlot::Create(const TEntityPtr& origin, int tile, const std::string& missile) {
    if (!origin) return 0;
    // These casters strike without a missile.
    if (origin->ID == 52 || origin->ID == 75) {
        origin->Proj_Impact = 1;
        return 0;
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Drawing_Point(origin->X, origin->Y, x0, y0);
    Drawing_Point(Tile_Column(tile), Tile_Row(tile), x1, y1);
    x0 += 26;
    x1 += 26;
    y0 -= 13;  // from the shooter's chest

    TLinePlot m;
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    m.Angle = static_cast<float>(std::atan2(static_cast<double>(x1 - x0), static_cast<double>(y0 - y1)) * kDegrees);
    m.Steep = std::abs(y1 - y0) > std::abs(x1 - x0) ? 1 : 0;
    if (m.Steep != 0) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    m.DeltaX = std::abs(x1 - x0);
    m.DeltaY = std::abs(y1 - y0);
    m.DeltaError = m.DeltaY;
    m.x = x0;
    m.y = y0;
    m.XStep = x0 < x1 ? 1 : -1;
    m.YStep = y0 < y1 ? 1 : -1;
    m.EndX = x1;
    m.OriginEnt = origin;
    m.Launch_Action = origin->Action;
    m.Launch_Point = origin->Event_Point;
    m.Missile = missile;

    const TMissile_Look& look = Look_Of(origin->ID, missile);
    m.Speed = look.Speed;
    m.Rotation = look.Rotation;
    m.Glow = look.Glow;
    m.GFXObj = plat::Load_Image(GFX_Path + look.Picture);
    if (m.GFXObj) m.GFXObj->Centre_Handle();
    if (look.Sound[0] != '\0') Play_Sound_At(look.Sound, origin->Tile);

    // A line without length has arrived before it leaves.
    if (m.x == m.EndX) {
        origin->Proj_Impact = 1;
        return 0;
    }
    m.CurrentTile = origin->Tile;
    Set_On_Tile(m);
    LinePlot_List.push_back(std::move(m));
    return 0;
}

void Fly_Projectiles(int tick) {
    for (const TLinePlot& m : LinePlot_List) Lift_From_Tile(m);
    for (auto it = LinePlot_List.begin(); it != LinePlot_List.end();) {
        if (it->Flown_Tick == tick) {
            ++it;
            continue;
        }
        it->Flown_Tick = tick;
        if (Fly(*it))
            ++it;
        else
            it = LinePlot_List.erase(it);
    }
    for (const TLinePlot& m : LinePlot_List) Set_On_Tile(m);
}
