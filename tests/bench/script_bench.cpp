// The script interpreter on a long script of cheap commands (parsed and run
// every time), and one frame of a conversation over the game screen: the
// ground of a grass map in the sample world's art, both portraits, the
// window and five wrapped responses.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/dialogue.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "interface/conversation.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "rules/globals.h"
#include "rules/script.h"

namespace {

// Builds one script of 1,000 commands by cycling through ten cheap ones, each followed by " ; ",
// and runs the whole string each iteration, so parsing is timed along with running.
void BM_RunScript_1000Commands(benchmark::State& state) {
    // A fresh game state and player for the commands to act on; both are reset at the end so later
    // benchmarks start without them.
    Sys = std::make_unique<TSystem>();
    Player = std::make_shared<TEntity>();
    std::string script;
    const char* commands[] = {"add_gold 1", "cond_detected", "alert_npcs", "no_crime", "quest_step 50",
                              "cond_quest 51 0", "drama", "Cond_Not_Quest 51 3", "restore 2", "heal 1 1"};
    // The index wraps every ten commands: command 0 is "add_gold 1", command 9 "heal 1 1", and
    // command 10 starts the list again; the script ends with a trailing " ; ".
    for (int i = 0; i < 1000; ++i) script += std::string(commands[i % 10]) + " ; ";
    for (auto _ : state) Run_Script(script, 0, 0, 1);
    // With 1,000 commands counted per iteration, the reported item rate is commands per second.
    state.SetItemsProcessed(state.iterations() * 1000);
    Player.reset();
    Sys.reset();
}
BENCHMARK(BM_RunScript_1000Commands)->Unit(benchmark::kMicrosecond);

// Frames of one conversation node, ended by the input script running out.
struct Frames_Done {};

void BM_ConversationFrame(benchmark::State& state) {
    // These must be set before the screen opens, so it comes up with the dummy video driver and
    // the software renderer and needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    if (!plat::Open_Screen(plat::ScreenMode{})) {
        state.SkipWithError("no screen");
        return;
    }
    plat::Use_Silent_Audio(true);
    // Presenting frames paces by this clock: let it move on without sleeping.
    plat::Use_Clock(std::make_shared<plat::VirtualClock>());
#ifdef QV_WORLD_DIR
    GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
    Load_Startup_Fonts();
    Load_Startup_Images();
    if (!GFX_Tileset_Base) {
        state.SkipWithError("the sample world's images are not built");
        return;
    }
    // Every cell gets the same base, 10, the grass ground that the frames draw.
    for (auto& cell : Map_Tile) {
        cell = std::make_shared<TTile>();
        cell->Base = 10;
    }
    View_X = 40;
    View_Y = 80;
    Sys = std::make_unique<TSystem>();
    Sys->Set_Option_Defaults();
    Sys->RendXmin = 1;
    Sys->RendXmax = 14;
    Sys->RendYmin = -2;
    Sys->RendYmax = 43;
    Sys->Map_Coloration = 0xFFF4E0;
    Player = std::make_shared<TEntity>();
    Player->Name = "Aymeric";
    Player->X = 48;
    Player->Y = 98;
    Player->Tile = 9848;
    Player->Action = ACTION_IDLE;
    for (auto& slot : Inventory) slot = std::make_shared<TItem>();
    TPointer::Create();
    auto person = std::make_shared<TEntity>();
    person->ID = 51;
    person->Tile = 9850;
    person->Portrait = 3;
    person->Action = ACTION_IDLE;

    // The first branch holds the node's statement and points to node 10; the five responses carry
    // NODE_ID 10 and branch IDs 11 to 15.
    std::vector<TBranch> tree(1);
    tree[0].Child_Node = 10;
    tree[0].Statement = "Un visage nouveau... Approche, voyageur. Je suis Odon, l'ancien de ce village. Que viens-tu "
                        "chercher si loin des routes, $ ?";
    for (int k = 1; k <= 5; ++k) {
        TBranch r;
        r.BRANCH_ID = 10 + k;
        r.NODE_ID = 10;
        r.Response = "Une réponse assez longue pour tenir sur deux lignes de la fenêtre de conversation, la numéro " +
                     std::to_string(k) + ".";
        tree.push_back(r);
    }

    constexpr int kFrames = 30;
    for (auto _ : state) {
        // The script is set again each iteration because the previous run used it up: 30 frames
        // with the pointer resting at (400, 330).
        plat::Set_Input_Script(std::vector<plat::InputFrame>(kFrames, plat::InputFrame{.x = 400, .y = 330}));
        // Throwing from the end hook is how the conversation's loop is left once the 30 frames are
        // spent.
        plat::Set_Input_Script_End_Hook([] { throw Frames_Done{}; });
        // Set back to 0 before each run, so every iteration starts from the same history entry.
        Sys->NPCHistory[1] = 0;
        try {
            Hold_Conversation(person, tree);
        } catch (const Frames_Done&) {
        }
    }
    // The rate flag multiplies 30 by the iterations and divides by the time; the invert flag turns
    // that into time per frame. For example, 300 ms for 30 frames reports 10 ms.
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);

    // The hook is removed first; then the globals, screen and clock are released so later
    // benchmarks start without them.
    plat::Set_Input_Script_End_Hook({});
    plat::Clear_Input_Script();
    Player.reset();
    Pointer.reset();
    Sys.reset();
    for (auto& cell : Map_Tile) cell.reset();
    plat::Close_Screen();
    plat::Use_Clock(nullptr);
}
BENCHMARK(BM_ConversationFrame)->Unit(benchmark::kMillisecond);

}  // namespace
