// The dialogue record the game reads (one branch of a person's tree), as
// this tool writes it. Little-endian:
//   branch, node int32; response, statement: int32 length + bytes;
//   quest required (number, state), quest denied (number, state) int32;
//   two int32 0 (not used by the game); child int32;
//   item line, script line, two empty lines (not used), each ended by CR LF.
// Text is CP1252 bytes, written as given.
#pragma once
#include <string>

namespace dialogue {

struct Record {
    int branch = 0;
    int node = 0;
    int child = 0;
    std::string response;
    std::string statement;
    int quest_required = 0, quest_required_state = 0;
    int quest_denied = 0, quest_denied_state = 0;
    std::string item_required;
    std::string script;
};

// Appends the record's bytes to out.
void write_record(std::string& out, const Record& r);

}  // namespace dialogue
