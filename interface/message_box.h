#pragma once
// Message_Box: the game's modal message window over the game screen, with
// one or two buttons. Its text is laid out word by word in lines 266 pixels
// wide; "^", "&" and "*" colour the word they stand in (gold, green, pale
// blue) and "|" starts a new line.
//
// Files of this topic:
//   message_box.h / .cpp   the window, its loop and its text layout
//   modal_button.h / .cpp  the buttons shared by the modal screens
//   word_layout.h / .cpp   the coloured word layout (shared with the
//                          character editor's help text)
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/word_layout.h"

// Shows the text with a button labelled `first` and, unless `second` is
// "XXX", a second one labelled `second`, and waits. Returns 1 for the first
// button (its hot key, or Enter when it is alone), 2 for the second (its
// hot key), 0 for Esc. The hot keys are the lower-cased first letters of
// the labels; two equal ones are both dropped. Needs Sys and Pointer.
int Message_Box(const std::string& text, const std::string& first, const std::string& second);

// One piece of laid-out message text, drawn on line `Line` at y 212 + 15 Line.
using TMessageRun = TText_Run;

// The message text's runs in drawing order, with `width` measuring a text in
// pixels (the box's font). Empty words give no run.
std::vector<TMessageRun> Layout_Message_Text(std::string_view text,
                                             const std::function<int(std::string_view)>& width);
