#pragma once
// The conversation with a person: Converse (declared in
// interface/open_windows.h) shows the person's portrait and the player's,
// what the person says and up to five responses, and runs the script of
// the response chosen. The person's dialogue tree is the embedded file
// "incbin/" + ID + ".tre" (core/dialogue.h).
//
// How the tree is walked: the branch shown is a node; its Child_Node names
// the group of responses offered (the branches whose NODE_ID it is); a
// negative Child_Node shows the branch of that number instead. A response
// is offered only when its quest needs and denials and its item need are
// met. Choosing a response runs its script and makes it the next node, so
// its Statement is the person's answer; a node with an empty statement ends
// the conversation, and one with no response offers only "FIN".
//
// The pieces below are the conversation's own loop and its rules without
// the screen, for the tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogue.h"
#include "rules/entity.h"

// At most this many responses are offered at once (the window's boxes).
inline constexpr int Conversation_Responses = 5;

// One node as shown: the branch number it settled on (after a redirection),
// the person's words and the responses that pass their filters, "$"
// replaced by the player's name in both.
struct TConversation_Node {
    int Node = 0;
    std::string Statement;
    std::vector<const TBranch*> Responses;  // into the tree, in file order
    std::vector<std::string> Response_Texts;
};

// The node `node` of a tree (in file order; of records with one number the
// last counts). Reads Sys->Quest and Inventory for the filters.
TConversation_Node Conversation_Node(const std::vector<TBranch>& tree, int node, const std::string& player_name);

// The wrapped lines of a node, from line 1 (element 0 empty): the statement
// then each response, one empty line between texts; a line feed ends a
// line, a word joins its line while line + word is at most 330 pixels.
struct TConversation_Layout {
    std::vector<std::string> Lines;
    int First_Response_Line = 0;        // S: the first line of the first response
    std::vector<int> Response_Lines;    // the lines each response takes, its empty line included
};
TConversation_Layout Layout_Conversation(const TConversation_Node& node,
                                         const std::function<int(std::string_view)>& width);

// The top of the first response box for a layout.
int Response_Top(const TConversation_Layout& layout);

// The response box (1 to the number of responses) under screen row y; 0
// for none.
int Response_At(const TConversation_Layout& layout, int y);

// The conversation once the person may talk and has a tree: the dramatic
// cue of people 72 and 88, the meeting record (node 0 the first time, 1
// later), the person turning to the player, then node after node until a
// node says nothing or "FIN" is clicked. Needs Sys and Pointer.
void Hold_Conversation(const TEntityPtr& person, const std::vector<TBranch>& tree);
