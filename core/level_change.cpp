// Load_Map: leaving one map for another.
#include "core/level_change.h"

#include <array>
#include <vector>

#include "core/automap.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/level.h"
#include "core/creature_sheet.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "core/message_log.h"
#include "core/opening.h"
#include "core/resources.h"
#include "core/cache_files.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/stream.h"
#include "interface/globals.h"
#include "interface/open_windows.h"
#include "rules/globals.h"
#include "rules/projectiles.h"

namespace {

// The local sound loops of Tile_Code 30 to 38, into LocalSound 1 to 9.
constexpr std::array<const char*, Local_Loop_Count> Local_Loops = {
    "sound/local_tavern.wav",     "sound/local_temple.wav", "sound/local_gap_rumble.wav",
    "sound/local_river.wav",      "sound/local_magick.wav", "sound/local_blacksmith.wav",
    "sound/local_swamp.wav",      "sound/local_town.wav",   "sound/local_waterfall.wav",
};

// A creature's dying action lasts this many ticks before its death is
// carried out (the creatures' timelines).
constexpr int Dying_Ticks = 24;

bool Is_File(const std::string& path) { return plat::File_Type(plat::Resolve_Path(path)) == plat::FileType::File; }

// A name from the header that becomes part of a path must be a plain file
// name; anything else is dropped (and reported).
void Check_Name(std::string& name, const char* what, std::vector<std::string>& problems) {
    if (name.empty() || plat::Is_Safe_Name(name)) return;
    problems.push_back(std::string(what) + " '" + name + "' is not a file name");
    name.clear();
}

// Step 4: the header's values.
void Take_Header(const TMap_Header& h) {
    Map_File = h.Id;
    Map_Name = h.Name;
    Map_North = h.Neighbour[0];
    Map_East = h.Neighbour[1];
    Map_South = h.Neighbour[2];
    Map_West = h.Neighbour[3];
    Map_Overlay = h.Overlay;
    Sys->AtmosSound = h.Ambience;
    Sys->Map_Outdoors = h.Outdoors;
    Sys->Map_Color = h.Color;
    Overlay_Origin_X = static_cast<float>(h.Overlay_Origin_X);
    Overlay_Origin_Y = static_cast<float>(h.Overlay_Origin_Y);
    Sys->Map_Fog = h.Fog;
    End_Combat_Music();
    if (!Map_Overlay.empty() && Map_Overlay != " --- ") Overlay_Image = plat::Load_Image(GFX_Path + Map_Overlay);
    if (Sys->Map_Fog != 0) Fog_Image = plat::Load_Image(GFX_Path + "ATMOS_Fog.png");
}

// Step 5: where the player stands on the new map.
void Place_Player(const TMap_Data& data, std::vector<std::string>& problems) {
    const TMap_Header& h = data.Header;
    int column = Player->X;
    int row = Player->Y;
    const bool even = row % 2 == 0;
    switch (Entry_Point) {
        case Entry_North: row = even ? 194 : 195; break;
        case Entry_East: column = 2; break;
        case Entry_South: row = even ? 6 : 5; break;
        case Entry_West: column = 98; break;
        default:
            if (Entry_Point > 0 && Tile_On_Map(Entry_Point)) {
                column = Tile_Column(Entry_Point);
                row = Tile_Row(Entry_Point);
                break;
            }
            if (Entry_Point != 0)
                problems.push_back("entry tile " + std::to_string(Entry_Point) +
                                   " is off the map; the stored position is used");
            column = h.Column;
            row = h.Row;
            if (!data.Pristine && h.Player_Tile != Map_Tile_Unset) {
                column = Tile_Column(h.Player_Tile);
                row = Tile_Row(h.Player_Tile);
            }
            break;
    }
    View_X = column - 8;
    View_Y = row - 18;
    Player->X = column;
    Player->Y = row;
    Player->Tile = column + row * Map_Columns;
    Place_Overlay();
    Entry_Point = 0;
}

// Step 6: the cells.
void Install_Cells(std::vector<std::shared_ptr<TTile>>& cells) {
    // Each loop's sound is looked for once: a missing file is not searched
    // for again by every cell that plays it.
    std::array<bool, Local_Loop_Count + 1> looked_for{};
    for (int tile = 0; tile < Map_Size; ++tile) {
        auto& cell = cells[static_cast<std::size_t>(tile)];
        const int loop = cell->Tile_Code - First_Local_Loop_Code + 1;
        const auto l = static_cast<std::size_t>(loop);
        if (loop >= 1 && loop <= Local_Loop_Count && !Sys->LocalSound[l] && !looked_for[l]) {
            looked_for[l] = true;
            Sys->LocalSound[l] = plat::Load_Sound(Local_Loops[l - 1], false);
        }
        if (Lit_By_Its_Object(*cell)) Bit_Set(cell->Light, 0);
        Map_Tile[static_cast<std::size_t>(tile)] = std::move(cell);
    }
}

// Step 7: the map objects.
void Install_Objects(std::list<std::shared_ptr<TTInfo>>& objects) {
    for (const auto& o : objects)
        if (o->Discovered == 1) Bit_Set(Get_Tile(o->Tile)->Flag, 2);
    TInfo_List = std::move(objects);
}

void Preload(const std::string& name) {
    if (!name.empty() && plat::Is_Safe_Name(name)) Preload_Sound(name);
}

// Step 8: the creatures.
void Spawn_Creatures(const TMap_Data& data, int save_first) {
    for (const TCreature_Record& r : data.Creatures) {
        // A creature on the map's border could never move or be reached:
        // it is left out before it marks its cell or loads its sprites.
        // Spawned, then left unlisted, it would leave a creature mark where nobody stands.
        if (r.Column < 1 || r.Column > 98 || r.Row < 1 || r.Row > 198) continue;
        const int tile = r.Column + r.Row * Map_Columns;
        TEntityPtr e = Spawn_Entity(r.ID, tile);
        if (!e) continue;
        // A facing past the directions of its sprite sheet would draw (and
        // pick) nothing: such a figure keeps the facing it was made with.
        if (r.Facing >= 1 && r.Facing <= e->Directions) e->Facing = r.Facing;
        e->Script = r.Script;
        if (!data.Pristine) {
            e->Alignment = r.Alignment;
            e->Mobility = r.Mobility;
            e->Current_HP = r.Current_HP;
            e->Frame = r.Frame;
            e->HomeTile = r.HomeTile;
        }
        // Below 0 it was cached in its dying action, its death not yet
        // carried out: it finishes dying on the first frame here (script,
        // drop, remains), never healed back to life. At 0 it is a body whose
        // death is behind it.
        if (e->Current_HP < 0) {
            e->Action = ACTION_DYING;
            e->Event_Point = Sys->TGTicks - Dying_Ticks;
        } else if (e->Current_HP == 0) {
            e->Action = ACTION_NONE;
        } else if (save_first == 1 && e->Current_HP < e->MAX_HP) {
            e->Current_HP += (e->MAX_HP - e->Current_HP) / 2;
        }
        for (const std::string* s : {&e->SND_IDLE, &e->SND_WALK, &e->SND_ATTACK, &e->SND_HURT,
                                     &e->SND_WEAPON, &e->SND_DIE})
            Preload(*s);
        if (e->SND_HITMISS != 0) Preload(std::to_string(e->SND_HITMISS));
        Entity_List.push_back(std::move(e));
    }
}

}  // namespace

void Forget_Map() {
    if (Player) Player->Attk_Entity.reset();
    for (const TEntityPtr& e : Entity_List) e->Attk_Entity.reset();
    // What the screens and the rules hold of the map: the object in use,
    // what lies under the pointer, the tile effects and the missiles.
    Target_Info.reset();
    Hover_Entity.reset();
    FX_List.clear();
    LinePlot_List.clear();
    Overlay_Image = nullptr;
    Fog_Image = nullptr;
    for (std::size_t gfx = 1; gfx < Entity_Image.size(); ++gfx) Entity_Image[gfx] = nullptr;
    for (auto& cell : Map_Tile) cell.reset();
    TInfo_List.clear();
    Entity_List.clear();
    Fire_List.clear();
    if (!Sys) return;
    for (std::size_t n = 1; n <= Local_Loop_Count; ++n) {
        if (!Sys->LocalSound_Channel[n]) continue;
        Sys->LocalSound_Channel[n].Stop();
        Sys->LocalSound_Channel[n] = plat::Channel();
        Sys->LocalSound[n] = nullptr;
    }
    Sys->ConstWalk = 0;
}

void Shade_Map_Cells() {
    for (const auto& cell : Map_Tile)
        if (cell) cell->Shader = Sys->Map_Coloration;
}

void Place_Overlay() {
    const int odd_shift = View_Y % 2 != 0 ? -13 : 0;
    Overlay_X = static_cast<float>(odd_shift - (View_X * 52) / 2) + Overlay_Origin_X;
    Overlay_Y = static_cast<float>(-(View_Y * 26) / 4) + Overlay_Origin_Y;
}

TMap_Source Cached_Map_Source(const std::string& folder, const std::string& id) {
    return {folder + id + ".map", folder + id + ".ent", folder + id + ".opq", false};
}

std::optional<TMap_Source> Find_Map_Source(const std::string& id) {
    if (!plat::Is_Safe_Name(id)) return std::nullopt;
    TMap_Source cached = Cached_Map_Source(Cache_Dir(), id);
    if (Is_File(cached.Map_Path)) return cached;
    TMap_Source pristine{Pristine_Map_Path(id, ".map"), Pristine_Map_Path(id, ".ent"), "", true};
    if (Is_File(pristine.Map_Path)) return pristine;
    return std::nullopt;
}

TMap_Data Read_Map_Source(const TMap_Source& source) {
    std::vector<std::uint8_t> bytes;
    if (!plat::Load_Bytes(source.Map_Path, bytes)) throw Map_File_Error("it cannot be read");
    plat::MemoryStream map(std::move(bytes));
    TMap_Data data = Read_Map_File(map, source.Pristine);
    std::vector<std::uint8_t> ent_bytes;
    if (plat::Load_Bytes(source.Ent_Path, ent_bytes)) {
        plat::MemoryStream ent(std::move(ent_bytes));
        Read_Creature_File(ent, source.Pristine, data);
    }
    return data;
}

std::vector<std::string> Enter_Map(const std::string& id, TMap_Data data, const std::string& opq_path,
                                   int save_first) {
    std::vector<std::string> problems = std::move(data.Problems);
    if (!plat::Is_Safe_Name(data.Header.Id)) {
        problems.push_back("its id '" + data.Header.Id + "' is not a file name; '" + id + "' is used");
        data.Header.Id = id;
    }
    Check_Name(data.Header.Music[0], "music", problems);
    Check_Name(data.Header.Music[1], "music", problems);
    Check_Name(data.Header.Ambience, "ambience", problems);
    Check_Name(data.Header.Overlay, "overlay", problems);

    // A kind of creature found on both maps keeps its sprite sheet.
    const TKept_Sprite_Sheets kept_sheets;
    Forget_Map();
    Take_Header(data.Header);
    Place_Player(data, problems);
    Install_Cells(data.Cells);
    Shade_Map_Cells();
    // The player's cell is his from the moment he enters, not from his
    // first step: no creature steps onto him meanwhile.
    Player_Tile_Barrier = 0;
    Occupy_Player_Tile(Player->Tile);
    Install_Objects(data.Objects);
    Spawn_Creatures(data, save_first);
    Load_Automap(opq_path);

    Sys->MUSIC_INIT(data.Header.Music[0], data.Header.Music[1]);
    Sys->Load_Atmosphere();
    Player->Adjust_Light();
    Player->UpdateZones();
    Player->Frame = 11;
    Scroll_X = 0;
    Scroll_Y = 0;
    if (Player->Current_Level < Player->Level()) Sys->Level_Notify = 1;
    Add_Message("Entrée à '" + Map_Name + "'", 5);
    Player->Check_HideInShadow();
    return problems;
}

void Report_Map_Problems(const std::string& id, const std::vector<std::string>& problems) {
    for (const std::string& p : problems) Add_Message("Damaged map '" + id + "': " + p, 2);
}

bool Load_Map(const std::string& id, int save_first) {
    const auto fail = [&id](const std::string& why) {
        Map_Load_Failure = "Critical error... '" + id + ".map' " + why;
        Add_Message(Map_Load_Failure, 2);
        Entry_Point = 0;
        return false;
    };
    if (!Player || !Sys) return fail("has no game to enter");
    if (!Find_Map_Source(id)) return fail("was not found!");

    // The container window shows an object of the map being left: it closes
    // as its close box closes it, before the map is cached, so that a bag
    // it takes off the map on closing is not cached with it.
    Close_Container();

    if (save_first == 1) {
        Show_Loading_Plaque(285);
        try {
            Save_Map_Cache();
        } catch (const plat::StreamError& e) {
            // Going on would lose what happened on this map.
            Map_Load_Failure = std::string("ERROR: the map could not be cached (") + e.what() + "); you stay here.";
            Add_Message(Map_Load_Failure, 2);
            Entry_Point = 0;
            return false;
        }
    }

    // Looked up again: leaving a map for itself has just cached it.
    const std::optional<TMap_Source> source = Find_Map_Source(id);
    if (!source) return fail("was not found!");
    TMap_Data data;
    try {
        data = Read_Map_Source(*source);
    } catch (const Map_File_Error& e) {
        return fail(std::string("is damaged: ") + e.what());
    }
    const std::vector<std::string> problems = Enter_Map(id, std::move(data), source->Opq_Path, save_first);
    ++Maps_Entered;
    Map_Load_Failure.clear();
    Report_Map_Problems(Map_File, problems);
    return true;
}
