// Saving a game into a slot and loading it back, with three maps visited
// (the cache holds three maps' files besides "savename" and "char"), on the
// sample world's maps when the build has them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../temp_folder.h"
#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/saved_games.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "rules/globals.h"

namespace {

// A game on map "35" that has been to "36" and "35_cave" and back.
class Bench_Game {
public:
    // The temporary folder becomes the current folder, and the six files of the three maps are
    // copied into its data folder.
    Bench_Game() {
        root_.Enter();
        plat::Create_Folder(root_ / "data");
        for (const char* f : {"35.map", "35.ent", "36.map", "36.ent", "35_cave.map", "35_cave.ent"})
            plat::Copy_File(std::string(QV_GAME_DIR) + "/data/" + f, root_ / ("data/" + std::string(f)));
        // Save_Dir ends with a slash, so "tmp" names a folder inside it.
        Save_Dir = root_ / "saves/";
        plat::Create_Folder(Save_Dir);
        plat::Create_Folder(Save_Dir + "tmp");
        plat::Use_Clock(clock_);
        // Log text is measured as 6 per character: a 10-character line counts as 60.
        Set_Log_Text_Measure([](std::string_view t) { return static_cast<int>(t.size()) * 6; });
#ifdef QV_WORLD_DIR
        GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";  // the creatures' sprite sheets
#endif
        Sys = std::make_unique<TSystem>();
        Player = std::make_shared<TEntity>();
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        // The && stops at the first failed load and leaves ok_ false. Entry_Point is set, through
        // the comma, only when both earlier loads succeeded, just before the cave loads. The last
        // load brings the game back to "35".
        ok_ = Load_Map("35", 0) && Load_Map("36", 1) && (Entry_Point = 18050, Load_Map("35_cave", 1)) &&
              Load_Map("35", 1);
    }
    // The game's globals are emptied, and GFX_Path is set to "pak::", so a later benchmark does
    // not see this game.
    ~Bench_Game() {
        for (auto& cell : Map_Tile) cell.reset();
        TInfo_List.clear();
        Entity_List.clear();
        Message_List.clear();
        Player.reset();
        Sys.reset();
        for (auto& sheet : Entity_Image) sheet.reset();
        GFX_Path = "pak::";
        Set_Log_Text_Measure(nullptr);
        plat::Use_Clock(nullptr);
    }
    bool Ok() const { return ok_; }

private:
    TempFolder root_;
    // The object holds the clock, so the clock lives as long as the game.
    std::shared_ptr<plat::VirtualClock> clock_ = std::make_shared<plat::VirtualClock>();
    bool ok_ = false;
};

void BM_Save_Game(benchmark::State& state) {
    Bench_Game game;
    if (!game.Ok()) {
        state.SkipWithError("the sample world's maps are missing");
        return;
    }
    for (auto _ : state) {
        // The same slot is overwritten on every iteration. Clearing the log keeps messages from
        // piling up across iterations.
        if (!Save_Game_To_Slot(2, "Banc d'essai")) state.SkipWithError("the save failed");
        Message_List.clear();
    }
}
BENCHMARK(BM_Save_Game)->Unit(benchmark::kMillisecond);

void BM_Load_Game(benchmark::State& state) {
    Bench_Game game;
    // Loading needs a filled slot, so one save is made before timing.
    if (!game.Ok() || !Save_Game_To_Slot(2, "Banc d'essai")) {
        state.SkipWithError("the sample world's maps are missing");
        return;
    }
    for (auto _ : state) {
        if (!Load_Game_From_Slot(2)) state.SkipWithError("the load failed");
        Message_List.clear();
    }
}
BENCHMARK(BM_Load_Game)->Unit(benchmark::kMillisecond);

}  // namespace
