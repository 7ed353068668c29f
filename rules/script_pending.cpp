// PENDING: stand-in for the script interpreter; see rules/script_pending.h.
#include "rules/script_pending.h"

int Run_Script(const std::string&, int, int, int) { return 0; }  // script interpreter
