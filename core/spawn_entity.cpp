// Spawn_Entity: a creature made from its sheet row and placed on a tile,
// with its sprite sheet loaded on first use.
#include <array>
#include <limits>
#include <memory>
#include <string>

#include "core/creature_sheet.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/resources.h"
#include "core/tile.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "rules/globals.h"

namespace {

constexpr std::string_view kBoxTitle = "Quorvane: Varn I";
constexpr int kCreatureHere = 4;  // TTile::Flag bit: a creature stands here

[[noreturn]] void Fail(std::string_view text, bool serious) {
    plat::Message_Box(kBoxTitle, text, serious);
    plat::End_Program(1);
}

// How a sprite sheet was cut from its picture.
struct TSheet_Cut {
    std::string Url;
    int Width = 0;
    int Height = 0;
    int Cells = 0;
    bool operator==(const TSheet_Cut&) const = default;
};

// What Ensure_Entity_Image put into each place of Entity_Image, and how
// it was cut (a test may put a sheet there of its own).
struct TLoaded_Sheet {
    std::weak_ptr<const plat::Image> Sheet;
    TSheet_Cut Cut;
};
std::array<TLoaded_Sheet, Entity_Image_Places> loaded;

// During a level change: the last map's sheets, kept at hand.
struct TKept_Sheet {
    plat::ImagePtr Sheet;
    TSheet_Cut Cut;
};
std::array<TKept_Sheet, Entity_Image_Places> kept;
int keepers = 0;

// Loads the creature's sprite sheet into Entity_Image unless it is there
// already (or takes it back from the last map's); false when it cannot be
// had.
bool Ensure_Entity_Image(const TEntity& e) {
    if (e.GFX < 0 || e.GFX >= Entity_Image_Places) return false;
    const auto gfx = static_cast<std::size_t>(e.GFX);
    if (Entity_Image[gfx]) return true;
    // Sizes from the sheet are summed in 64 bits: a wild value cannot wrap.
    const long long w = 52LL + e.XoFF, h = 52LL + e.YoFF;
    const long long cells = static_cast<long long>(e.Directions) * e.FrameCount;
    constexpr long long kMax = std::numeric_limits<int>::max();
    if (w <= 0 || h <= 0 || cells <= 0 || w > kMax || h > kMax || cells > kMax) return false;
    const TSheet_Cut cut{GFX_Path + "MO" + std::to_string(e.GFX) + ".png", static_cast<int>(w),
                         static_cast<int>(h), static_cast<int>(cells)};
    if (kept[gfx].Sheet && kept[gfx].Cut == cut)
        Entity_Image[gfx] = std::move(kept[gfx].Sheet);
    else
        Entity_Image[gfx] = plat::Load_Anim_Image(cut.Url, cut.Width, cut.Height, 0, cut.Cells);
    loaded[gfx] = {Entity_Image[gfx], cut};
    return Entity_Image[gfx] != nullptr;
}

}  // namespace

TKept_Sprite_Sheets::TKept_Sprite_Sheets() {
    ++keepers;
    for (std::size_t gfx = 1; gfx < Entity_Image.size(); ++gfx) {
        const plat::ImagePtr& sheet = Entity_Image[gfx];
        if (sheet && sheet == loaded[gfx].Sheet.lock()) kept[gfx] = {sheet, loaded[gfx].Cut};
    }
}

TKept_Sprite_Sheets::~TKept_Sprite_Sheets() {
    if (--keepers > 0) return;
    for (TKept_Sheet& k : kept) k = {};
}

TEntityPtr Spawn_Entity(int id, int tile) {
    plat::StreamPtr sheet = plat::Read_Stream(Creature_Sheet_Url);
    if (!sheet) Fail("Error: No entity file found!", true);
    return Spawn_Entity(*sheet, id, tile);
}

TEntityPtr Spawn_Entity(plat::Stream& sheet, int id, int tile) {
    std::optional<std::vector<std::string>> row;
    try {
        row = Find_Creature_Row(sheet, id);
    } catch (const Creature_Sheet_Error& e) {
        Fail(e.what(), true);
    }
    if (!row) {
        plat::Print_Error("entities.csv: no creature of number " + std::to_string(id));
        return nullptr;
    }

    TEntityPtr e = Entity_From_Row(*row);
    e->X = tile % Map_Columns;
    e->Y = tile / Map_Columns;
    e->Tile = tile;
    e->HomeTile = tile;
    e->Current_HP = e->MAX_HP;
    e->Action = ACTION_IDLE;
    e->Frame = plat::Rules_Random().Int(0, 1);
    e->Facing = 1;
    if (e->FrameCount == 15 && Player) e->Face(Player->Tile);
    e->UpdateZones();
    if (TTile* cell = Get_Tile(tile)) Bit_Set(cell->Flag, kCreatureHere);

    if (e->GFX != 0 && !Ensure_Entity_Image(*e))
        Fail("Chargement '" + std::to_string(e->GFX) + "' échoué.", false);
    return e;
}
