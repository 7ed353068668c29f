// Reading one dialogue record (TBranch::LoadBranch).
#include "core/dialogue.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state_access.h"
#include "platform/stream.h"

namespace {

std::int64_t Bytes_Left(const plat::Stream& s) { return s.Size() - s.Pos(); }

// An int32 length, then that many bytes; the length is checked against what
// the stream still holds before anything is allocated.
std::string Read_Counted_Text(plat::Stream& s, const char* field) {
    const std::int32_t n = s.ReadInt();
    if (n < 0 || n > Bytes_Left(s))
        throw plat::StreamError(std::string("dialogue record: ") + field + " length " +
                                std::to_string(n) + " does not fit in the " +
                                std::to_string(Bytes_Left(s)) + " bytes left");
    return s.ReadString(static_cast<std::size_t>(n));
}

// A line must carry its LF: a record cut inside its last line is as broken
// as one cut anywhere else.
std::string Read_Ended_Line(plat::Stream& s, const char* field) {
    std::string line;
    char c = 0;
    for (;;) {
        if (s.Read(&c, 1) != 1)
            throw plat::StreamError(std::string("dialogue record: ") + field +
                                    " line has no end before the end of the file");
        if (c == '\n') break;
        line.push_back(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// A quest a response needs or is denied by: 1 to Quest_Count, or none (0
// or below).
int Read_Quest_Number(plat::Stream& s, const char* field) {
    const std::int32_t n = s.ReadInt();
    if (n > Quest_Count)
        throw plat::StreamError(std::string("dialogue record: ") + field + " quest " + std::to_string(n) +
                                " does not exist");
    return n;
}

}  // namespace

void TBranch::LoadBranch(plat::Stream& s) {
    TBranch b;
    b.BRANCH_ID = s.ReadInt();
    b.NODE_ID = s.ReadInt();
    b.Response = Read_Counted_Text(s, "response");
    b.Statement = Read_Counted_Text(s, "statement");
    b.QuestNum_Req = Read_Quest_Number(s, "required");
    b.QuestLev_Req = s.ReadInt();
    b.QuestNum_Deny = Read_Quest_Number(s, "denying");
    b.QuestLev_Deny = s.ReadInt();
    s.ReadInt();  // two numbers the game does not use
    s.ReadInt();
    b.Child_Node = s.ReadInt();
    b.Item_Req = Read_Ended_Line(s, "item");
    b.Script = Read_Ended_Line(s, "script");
    Read_Ended_Line(s, "spare");  // two lines the game does not use
    Read_Ended_Line(s, "spare");
    *this = std::move(b);
}

std::vector<TBranch> Read_Dialogue_Tree(plat::Stream& stream) {
    std::vector<TBranch> tree;
    try {
        while (!stream.Eof()) {
            TBranch b;
            b.LoadBranch(stream);
            tree.push_back(std::move(b));
        }
    } catch (const plat::StreamError&) {
    }
    return tree;
}
