// SIGINT and SIGTERM end the program: at the next input poll through
// End_Program, or at once when a second one comes first. SDL, started after
// the handlers are in place, turns neither into a quit request. Each case
// runs in a child process of its own (death tests).
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "platform/input.h"
#include "platform/stop_signals.h"

namespace {

// In the child: the handlers, SDL's events as the game starts them, the
// signal(s), then polls; exits with 0 when nothing ended it.
[[noreturn]] void Signal_Then_Poll(int signal_number, int count) {
    plat::Catch_Stop_Signals();
    if (SDL_Init(SDL_INIT_EVENTS) != 0) std::_Exit(2);
    for (int i = 0; i < count; ++i) std::raise(signal_number);
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT)) std::_Exit(3);  // SDL took the signal after all
    for (int frame = 0; frame < 3; ++frame) plat::Poll_Input();
    std::_Exit(0);
}

TEST(StopSignals, EndTheProgramAtTheNextPoll) {
    const struct {
        int signal_number, code;
    } cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.signal_number);
        EXPECT_EXIT(Signal_Then_Poll(c.signal_number, 1), testing::ExitedWithCode(c.code), "");
    }
}

TEST(StopSignals, ASecondSignalBeforeThePollEndsTheProgramAtOnce) {
    for (int signal_number : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal_number);
        EXPECT_EXIT(Signal_Then_Poll(signal_number, 2), testing::KilledBySignal(signal_number), "");
    }
}

TEST(StopSignals, NoSignalNoEnd) {
    EXPECT_EXIT(
        {
            plat::Catch_Stop_Signals();
            for (int frame = 0; frame < 3; ++frame) plat::Poll_Input();
            std::_Exit(7);
        },
        testing::ExitedWithCode(7), "");
}

}  // namespace
