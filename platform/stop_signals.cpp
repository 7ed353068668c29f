// SIGINT and SIGTERM: noted by the handler, answered by the next input poll.
#include "platform/stop_signals.h"

#include <SDL.h>

#include <csignal>

#include "platform/system.h"

namespace plat {
namespace {

volatile std::sig_atomic_t pending_signal = 0;

extern "C" void Note_Stop_Signal(int signal_number) {
    if (pending_signal != 0) {
        // Not answered yet: the program is not polling. End it now.
        std::signal(signal_number, SIG_DFL);
        std::raise(signal_number);
        return;
    }
    pending_signal = signal_number;
}

}  // namespace

void Catch_Stop_Signals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = Note_Stop_Signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal_number : {SIGINT, SIGTERM}) sigaction(signal_number, &action, nullptr);
}

void End_On_Stop_Signal() {
    const int signal_number = pending_signal;
    if (signal_number != 0) End_Program(128 + signal_number);
}

}  // namespace plat
