#pragma once
// Coloured word layout, shared by the message box and the character
// editor's help text. Characters are gathered into words; a blank ends a
// word and belongs to it. A finished word goes on the current line while
// the line with the word is narrower than the room, else it starts the next
// line. Markup characters are not drawn: each colours the word it stands in
// (the texts put it first), and after each blank the colour is the plain
// one again.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/draw.h"

// One piece of laid-out text: drawn at screen x `X` on line `Line` (from
// 0) in `Color`.
struct TText_Run {
    std::string Text;
    int X = 0;
    int Line = 0;
    plat::Rgb Color;
    bool operator==(const TText_Run& o) const {
        return Text == o.Text && X == o.X && Line == o.Line && Color.r == o.Color.r && Color.g == o.Color.g &&
               Color.b == o.Color.b;
    }
};

struct TText_Mark {
    char Mark;
    plat::Rgb Color;
};

struct TWord_Layout {
    int Left = 0;                   // x of each line's start
    int Room = 0;                   // a line takes a word while narrower than this with it
    plat::Rgb Plain{255, 255, 255};
    std::vector<TText_Mark> Marks;
    bool Bar_Breaks = false;        // "|" (not drawn) starts the next line, which a word against it opens
};

// The text's runs in drawing order, with `width` measuring a text in pixels.
// Empty words give no run.
std::vector<TText_Run> Layout_Words(std::string_view text, const TWord_Layout& layout,
                                    const std::function<int(std::string_view)>& width);
