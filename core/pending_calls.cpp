/*
 * Passes each reported call string to the test hook, or drops it.
 */
#include "core/pending_calls.h"

std::function<void(const std::string&)> Pending_Call_Hook;

void Report_Pending_Call(const std::string& call) {
    if (Pending_Call_Hook) Pending_Call_Hook(call);
}
