#pragma once
// Replays of recorded or written playthroughs: a file of input frames with
// checkpoints (README.md beside this file), played against the real game
// from Main_Program, on the seeded rules generator, and checked frame by
// frame. Used by the playthrough tests (headless) and by the replay program
// that shows a playthrough in a real window (tools/replay-playthrough).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/input_script.h"

namespace playthrough {

// What must hold once `frame` frames have been played.
struct Checkpoint {
    int frame = 0;      // frames played before it
    std::string file;   // the file it is written in (an included one, maybe)
    int line = 0;       // its line in that file
    std::string kind;   // map, tile, log, quest, window, item, lacks, slot, screen, player, option
    std::string arg;    // the rest of the line (game text in CP1252)
};

struct Playthrough {
    std::string file;
    std::vector<plat::InputFrame> frames;
    std::vector<Checkpoint> checks;
    std::optional<std::uint32_t> seed;  // the rules' start seed; 1 when not given
};

// Reads a playthrough file, the files it includes played in place; throws
// std::runtime_error naming the file and line of a line it cannot read (an
// include that cannot be read or that includes itself again included).
Playthrough Read_Playthrough(const std::string& path);

// Whether the checkpoint holds in the game as it stands: "" when it does,
// else what stands instead.
std::string Check(const Checkpoint& check);

struct Outcome {
    Checkpoint check;
    std::string failure;  // "" when it held
};

struct Replay_Result {
    std::vector<Outcome> outcomes;  // one per checkpoint reached, in order
    int frames_played = 0;
    std::optional<int> ended_code;  // the program ended (plat::End_Program)
    std::string broken;             // the replay itself failed: how ("" when it did not)
};

// Runs Main_Program in the current folder (a program folder the caller
// prepared) fed with the playthrough's frames, until they are used up or the
// program ends. Each checkpoint is checked at the end of the first presented
// frame once its frames are played; `at_checkpoint` then runs (a picture of
// the screen). With the environment variable QV_PLAYTHROUGH_TRACE set to N,
// every N frames a line of the game's state goes to standard error.
Replay_Result Replay(const Playthrough& playthrough,
                     const std::function<void(const Checkpoint&, const std::string& failure)>& at_checkpoint = {});

// Playthroughs that start alike (the same seed, then the same frames for a
// while) replayed together: the road they share is played once, and where
// it ends (at most a short way before their frames part) the process forks,
// one child per playthrough going on with that playthrough's own frames
// from the very state the shared road reached, in a copy of the
// saved-games folder. Each child sends its outcomes back through a pipe;
// a child that dies (a sanitizer's report, a crash, a leak) leaves its
// result `broken` with its exit code or signal.
struct Shared_Replay_Result {
    std::vector<Replay_Result> results;  // one per playthrough, in order
    // The first `shared` outcomes of every result are the same checkpoints,
    // checked once on the shared road.
    std::size_t shared = 0;
    int branch_frame = 0;  // frames of the shared road played when they parted
};
Shared_Replay_Result Replay_Shared(const std::vector<Playthrough>& playthroughs);

}  // namespace playthrough
