#pragma once
// The narrative and book texts and the book reader. Show_Text_Entry is
// declared in interface/open_windows.h (the script keywords "narrative",
// "book" and "notebox" open it).
//
// The texts are two embedded files, "incbin::incbin/narrative.txt" and
// "incbin::incbin/books.txt": CP1252 lines in pairs, a line with the
// entry's number (blanks and a sign allowed before it) and a line with the
// entry's text. In a text "$" stands for the player's name, the part
// between two "|" is a script run once the text has been shown, and "*"
// ends a paragraph in the window (put a blank before it).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int Narrative_Source = 0;
inline constexpr int Book_Source = 1;

// Display styles of Show_Text_Entry.
inline constexpr int Text_Automatic = 0;   // a long text in the large window, else the log
inline constexpr int Text_Note_Sheet = 1;
inline constexpr int Text_Large_Window = 2;

// A narrative text of at most this many characters goes to the log.
inline constexpr int Text_Log_Limit = 600;

// The text of entry n of a text file's bytes: the last pair whose number is
// n; empty when none.
std::string Find_Text_Entry(std::string_view file, int n);
// The same from the embedded file of a source (Narrative_Source or
// Book_Source).
std::string Text_Entry(int source, int n);

// A text split for showing: "$" replaced by the name, the parts between
// bars taken out as the script (two parts joined by ";").
struct TText_Parts {
    std::string Display;
    std::string Script;
};
TText_Parts Split_Text_Entry(std::string_view text, const std::string& player_name);

// The window's lines of a display text, from line 1 (element 0 stays empty):
// a word joins its line while narrower than 335 pixels (the last word: 336),
// "*" drops the word being built and moves two lines down. The last element
// is the last line reached.
std::vector<std::string> Book_Lines(std::string_view text, const std::function<int(std::string_view)>& width);

// The number of 21-line pages of a window whose last line is `last_line`.
inline int Book_Pages(int last_line) { return (last_line + 20) / 21; }

// Show_Text_Entry once the text of entry n is known: shows it (the log or
// the paged window), marks a narrative entry shown, then runs its script.
void Show_Entry_Text(const std::string& text, int n, int source, int style);
