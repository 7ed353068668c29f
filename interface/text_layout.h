#pragma once
// Word wrapping for the text screens (journal, book reader, conversation):
// a text is cut into words after each blank, and each word joins the
// current line while the line with it stays narrower than the room, else
// it starts the next line. Each screen has its own room and breaks.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TWrap_Rule {
    int Room = 0;          // a word joins its line while line + word is narrower (pixels)
    int Last_Room = 0;     // the same for the text's last word
    char Line_Break = 0;   // when not 0: this character ends the line (its word placed first)
    char Paragraph = 0;    // when not 0: this character drops the word being built and
                           // moves two lines down
};

// Wraps text into lines from line `first` on (lines grows as needed; lines
// it skips stay empty), measuring with `width`. Returns the index of the
// last line it reached. An empty word is never placed.
int Wrap_Words(std::string_view text, int first, const TWrap_Rule& rule,
               const std::function<int(std::string_view)>& width, std::vector<std::string>& lines);
