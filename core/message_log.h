#pragma once
// The message log: the lines the rules write for the player, newest first,
// shown at the bottom of the game screen. This file owns the lines and their
// wrapping; drawing and scrolling the log belong to the game screen.
#include <functional>
#include <list>
#include <string>
#include <string_view>

// One wrapped line of the log.
struct TTextLine {
    std::string TextLine;
    int style = 0;  // 1 yellow, 2 red, 3 blue, 4 green, 5 white
};

// Colour styles of Add_Message.
constexpr int LOG_YELLOW = 1;
constexpr int LOG_RED = 2;
constexpr int LOG_BLUE = 3;
constexpr int LOG_GREEN = 4;
constexpr int LOG_WHITE = 5;

constexpr int Message_Log_Lines = 30;   // the log keeps the newest 30 lines
constexpr int Message_Log_Width = 546;  // a line is narrower than this, in pixels
constexpr int Message_Line_Height = 14; // pixels of Log_Scroll per stored line

// The newest line first; within one message its last line lies first.
extern std::list<TTextLine> Message_List;
// The log's scroll offset in pixels; every stored line adds 14 and the
// drawer eases it toward Log_Scroll_Target.
extern int Log_Scroll;
// Where the player has scrolled the log to, 0 to 420 pixels; a new message
// sets it back to 0.
extern int Log_Scroll_Target;

// The width in pixels of a text drawn in the log's font.
using Log_Text_Measure = std::function<int(std::string_view)>;
// Replaces the measure Add_Message wraps with (tests give their own); an
// empty function puts the log's font back.
void Set_Log_Text_Measure(Log_Text_Measure measure);
// The width of a text as Add_Message measures it: by the installed measure,
// else by the log's font Font (core/resources.h), else, before the start-up
// has loaded it, by the built-in font, which is the same face at the same size.
int Log_Text_Width(std::string_view text);

// Adds a text to the log in a colour style, wrapped after blanks into lines
// narrower than 546 pixels. A word is never split: one too wide for the log
// gives a line wider than the log, stored after an empty line. Trailing
// blanks stay. An empty text adds one empty line. The log
// then keeps only its newest 30 lines and jumps back to them.
void Add_Message(std::string_view text, int style);
