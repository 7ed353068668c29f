#pragma once
// PENDING: the stand-ins of topics not built yet (the *_pending files) write
// each call they receive here, as its name and arguments ("Run_Script(
// drop_loot, 5050, 0, 0)"), so that the tests of their callers can check
// what was asked. Goes with the last stand-in.
#include <string>
#include <vector>

// The calls received since the log was last cleared, oldest first.
std::vector<std::string>& Pending_Calls();

// Adds "name(arg, arg, ...)" to the log.
void Record_Pending_Call(const std::string& name, const std::vector<std::string>& args);
