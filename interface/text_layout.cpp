/*
 * Wraps a text into a vector of lines by building each word character by character and placing it
 * once its trailing blank arrives, so blanks stay with the word they follow; the rule sets the
 * room and the two optional break characters.
 */
#include "interface/text_layout.h"

int Wrap_Words(std::string_view text, int first, const TWrap_Rule& rule,
               const std::function<int(std::string_view)>& width, std::vector<std::string>& lines) {
    int line = first;
    const auto reach = [&lines](int n) {
        if (static_cast<int>(lines.size()) <= n) lines.resize(static_cast<std::size_t>(n) + 1);
    };
    reach(line);
    std::string word;
    // A word too wide for the room moves to the next line even when the current line is empty,
    // which leaves that line blank.
    const auto place = [&](int room) {
        if (word.empty()) return;
        std::string& current = lines[static_cast<std::size_t>(line)];
        if (width(current + word) < room) {
            current += word;
        } else {
            reach(++line);
            lines[static_cast<std::size_t>(line)] = word;
        }
        word.clear();
    };
    for (const char c : text) {
        if (rule.Line_Break != 0 && c == rule.Line_Break) {
            place(rule.Room);
            reach(++line);
        } else if (rule.Paragraph != 0 && c == rule.Paragraph) {
            word.clear();
            line += 2;
            reach(line);
        } else {
            word += c;
            if (c == ' ') place(rule.Room);
        }
    }
    place(rule.Last_Room);
    return line;
}
