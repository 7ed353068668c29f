#pragma once
// TBranch: one record of a person's dialogue tree. A tree is the embedded
// file "incbin/" + the person's ID + ".tre" (opened as
// "incbin::incbin/<ID>.tre"): branch records back to back up to its end.
//
// Record layout, little-endian:
//   BRANCH_ID int32, NODE_ID int32,
//   Response  int32 length n, then n bytes of CP1252 text,
//   Statement int32 length n, then n bytes (may hold line breaks),
//   QuestNum_Req, QuestLev_Req, QuestNum_Deny, QuestLev_Deny int32,
//   two int32 not used, Child_Node int32,
//   Item_Req line, Script line, two lines not used
// where a line is CP1252 text ended by CR LF (read back without them).
//
// What the fields mean in a conversation (the responses of a branch are the
// branches whose NODE_ID equals its Child_Node; a negative Child_Node
// redirects) belongs to the conversation screen.
#include <string>
#include <vector>

namespace plat {
class Stream;
}

class TBranch {
public:
    int BRANCH_ID = 0;
    int NODE_ID = 0;
    int Child_Node = 0;
    std::string Response;   // the player's line
    std::string Statement;  // what the person says
    int QuestNum_Req = 0;
    int QuestLev_Req = 0;
    int QuestNum_Deny = 0;
    int QuestLev_Deny = 0;
    std::string Item_Req;   // an item name, kept exactly (blanks included)
    std::string Script;

    // Reads one record from the stream's position. A record that does not
    // fit in the bytes left (the stream ends inside it, a text length is
    // negative or runs past the end, a line has no end) or names a quest
    // above Quest_Count (a number of 0 or below means none) throws
    // plat::StreamError and leaves this branch unchanged; the stream's
    // position is then unspecified.
    void LoadBranch(plat::Stream& stream);
};

// A whole tree: every record from the stream's position up to its end; a
// damaged record ends the tree (the records before it are kept).
std::vector<TBranch> Read_Dialogue_Tree(plat::Stream& stream);
