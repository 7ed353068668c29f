#include "core/pending_calls.h"

std::vector<std::string>& Pending_Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void Record_Pending_Call(const std::string& name, const std::vector<std::string>& args) {
    std::string call = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) call += (i == 0 ? "" : ", ") + args[i];
    Pending_Calls().push_back(call + ")");
}
