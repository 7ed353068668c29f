// qv_replay: one playthrough shown in a real window, with a picture of the
// screen saved at every checkpoint. Run from the program's folder (the
// sample world) with HOME pointing at a scratch folder, as
// tools/replay-playthrough does:
//
//   qv_replay PLAYTHROUGH.play PICTURES_FOLDER
//
// The replay runs on a clock of its own that moves with the game's pacing
// and also waits in real time, so it plays at the game's speed and exactly
// as the headless tests replay it. Prints each checkpoint's outcome; exits
// with 1 when one failed.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/pixmap.h"
#include "platform/text.h"
#include "replay.h"

namespace {

// Virtual time that passes as the game sleeps, and a real wait beside it.
class Watched_Clock : public plat::VirtualClock {
public:
    void Sleep(int ms) override {
        plat::VirtualClock::Sleep(ms);
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    }
};

std::string Picture_Name(int n, const playthrough::Checkpoint& c) {
    std::string name = std::to_string(n);
    name.insert(0, 3 - std::min<std::size_t>(3, name.size()), '0');
    return name + "-" + std::filesystem::path(c.file).stem().string() + "-line" + std::to_string(c.line) + "-" + c.kind + ".png";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: qv_replay PLAYTHROUGH.play PICTURES_FOLDER\n";
        return 2;
    }
    const std::filesystem::path pictures = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(pictures, ec);
    playthrough::Playthrough p;
    try {
        p = playthrough::Read_Playthrough(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    plat::Use_Clock(std::make_shared<Watched_Clock>());
    plat::Use_Silent_Audio(true);
    int n = 0, failed = 0;
    const playthrough::Replay_Result r =
        playthrough::Replay(p, [&](const playthrough::Checkpoint& c, const std::string& failure) {
            const std::filesystem::path file = pictures / Picture_Name(++n, c);
            const plat::PixmapPtr screen = plat::Grab_Pixmap(0, 0, 800, 600);
            // As the window shows it: opaque, whatever the back buffer's alpha byte holds.
            if (screen)
                for (int y = 0; y < screen->Height(); ++y)
                    for (int x = 0; x < screen->Width(); ++x)
                        screen->Write_Pixel(x, y, screen->Read_Pixel(x, y) | 0xFF000000u);
            const bool saved = screen && plat::Save_Pixmap(*screen, file.string());
            std::cout << "frame " << c.frame << " " << std::filesystem::path(c.file).filename().string() << " line " << c.line << " check " << c.kind << " "
                      << plat::Cp1252_To_Utf8(c.arg) << ": " << (failure.empty() ? "holds" : failure) << (saved ? "  -> " + file.string() : "") << '\n';
            if (!failure.empty()) ++failed;
        });
    std::cout << r.frames_played << " of " << p.frames.size() << " frames played"
              << (r.ended_code ? ", the program ended" : "") << '\n';
    return failed || r.ended_code ? 1 : 0;
}
