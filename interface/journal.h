#pragma once
// The journal: the texts of the active quests (state 1) on a note sheet,
// 22 lines a page. Opened by the journal key and the journal button; a
// click or any key turns the page, and on the last page closes it.
// Journal_Open (interface/globals.h) is 1 while it is shown.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Runs the journal's own frame loop until the player closes it. Needs Sys
// and Pointer.
void Show_Journal();

// The journal's lines from line 0, each text wrapped with `width` (pixels):
// a word joins its line while line and word stay narrower than 325 pixels
// (the text's last word: 331), else it starts the next line; one empty line
// between two texts. The last element is the last line shown (no empty
// line follows it); no text gives one empty line.
std::vector<std::string> Journal_Lines(const std::vector<std::string>& texts,
                                       const std::function<int(std::string_view)>& width);
