// Every test runs headless: SDL's dummy video with the software renderer,
// no audio device (OpenAL's null output). The user's folders follow the
// temporary $HOME a test sets, never the real ones.
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
