// The readable source of one dialogue tree (content/dialogues/README.md
// describes it) and its translation into records.
#pragma once
#include <string>
#include <vector>
#include "tre_format.h"

namespace dialogue {

struct Compiled {
    std::vector<Record> records;      // in source order
    std::vector<std::string> errors;  // "line N: ..." or whole-tree faults; empty when sound
};

// Reads a source already converted to CP1252 (lines ended by LF or CR LF)
// and checks the tree: unique branch numbers, the two start branches 0 and
// 1 with something to say, redirections to existing branches from branches that
// say nothing themselves, a reply for
// every branch offered as a response, at most 10 responses to a branch.
Compiled compile(const std::string& source);

}  // namespace dialogue
