// The sample world's game for the fuzz targets.
#include "fuzz_saved_game.h"

#include <cstdlib>
#include <map>

#include "core/cache_files.h"
#include "core/globals.h"
#include "core/level.h"
#include "core/saved_games.h"
#include "fuzz_world.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

// Each file of the saved fixture slot by name, with its bytes as saved; written back into the slot
// before every input.
std::map<std::string, std::vector<std::uint8_t>> slot_files;

std::string World_Data() { return std::string(QV_GAME_DIR) + "/data/"; }

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz world: %s\n", what);
    // A broken fixture stops the whole run, since no input could be tested without it.
    std::abort();
}

}  // namespace

void Fuzz_Copy_World_Files() {
    const std::string id = Fuzz_Map_Id;
    for (const std::string& name : {id + ".map", std::string("fighter")})
        Require(plat::Copy_File(World_Data() + name, "data/" + name), "the built world's data/ is missing");
    // No creatures: entering the map then loads no sprite sheet, which
    // would cost most of each input's time. The creature files' targets
    // bring their own.
    Fuzz_Write("data/" + id + ".ent", std::span<const std::uint8_t>());
}

void Fuzz_Enter_Fixture_Map() {
    Fuzz_Fresh_Player();
    Require(Player->Load("data/fighter") == 0, "the preset cannot be read");
    // The player and cache are reset first so the map is entered from the pristine data files.
    Reset_Cache_Dir();
    Entry_Point = 0;
    Require(Load_Map(Fuzz_Map_Id, 0), "the fixture map cannot be entered");
}

void Fuzz_Prepare_Saved_Game() {
    Fuzz_Copy_World_Files();
    Fuzz_Enter_Fixture_Map();
    Require(Save_Game_To_Slot(Fuzz_Slot, "Fuzz"), "the fixture game cannot be saved");
    // Cleared because emplace keeps an existing key, which would leave a stale copy after a second
    // preparation.
    slot_files.clear();
    for (const std::string& name : plat::List_Folder(Slot_Dir(Fuzz_Slot))) {
        std::vector<std::uint8_t> bytes;
        Require(plat::Load_Bytes(Slot_Dir(Fuzz_Slot) + name, bytes), "the saved slot cannot be read");
        slot_files.emplace(name, std::move(bytes));
    }
}

const std::vector<std::uint8_t>& Fuzz_Slot_File(const std::string& name) {
    const auto it = slot_files.find(name);
    Require(it != slot_files.end(), "the saved slot lacks a file");
    return it->second;
}

void Fuzz_Load_Slot_With(const std::string& name, std::span<const std::uint8_t> bytes) {
    // Every saved file is restored first so leftovers of an earlier input are undone, then the
    // named file is overwritten.
    for (const auto& [file, saved] : slot_files) Fuzz_Write(Slot_Dir(Fuzz_Slot) + file, saved);
    Fuzz_Write(Slot_Dir(Fuzz_Slot) + name, bytes);
    // Only the game ending or waiting for input is caught; any other exception escapes as a
    // finding.
    Fuzz_Guard([] { Load_Game_From_Slot(Fuzz_Slot); });
}
