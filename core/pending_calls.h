#pragma once
// PENDING: the stand-ins of topics not built yet (the *_pending files)
// report each call they receive here, as its name followed by its numbers,
// names or script ("Explosion 5052 60", "Run_Script drop_loot [5052 0 0]"),
// so that the tests of their callers can check what was asked. Goes with
// the last stand-in.
#include <functional>
#include <string>

// Tests only: when set, receives every report.
extern std::function<void(const std::string& call)> Pending_Call_Hook;

// Hands a call to Pending_Call_Hook when one is set.
void Report_Pending_Call(const std::string& call);
