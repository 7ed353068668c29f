#include "interface/word_layout.h"

#include <string>

std::vector<TText_Run> Layout_Words(std::string_view text, const TWord_Layout& layout,
                                    const std::function<int(std::string_view)>& width) {
    std::vector<TText_Run> runs;
    int line_no = 0;
    std::string line;
    std::string word;
    plat::Rgb color = layout.Plain;

    auto emit = [&](int x) {
        if (!word.empty()) runs.push_back({word, x, line_no, color});
    };
    auto place_word = [&] {
        if (width(line + word) < layout.Room) {
            emit(layout.Left + width(line));
            line += word;
        } else {
            ++line_no;
            emit(layout.Left);
            line = word;
        }
        word.clear();
    };
    auto mark_color = [&layout](char c) -> const plat::Rgb* {
        for (const TText_Mark& m : layout.Marks)
            if (m.Mark == c) return &m.Color;
        return nullptr;
    };

    for (const char c : text) {
        if (const plat::Rgb* marked = mark_color(c)) {
            color = *marked;
            continue;
        }
        if (c == '|' && layout.Bar_Breaks) {
            // The bar opens the next line, and a word written right against
            // it (no blank before the bar) opens it too, still in its colour:
            // only a blank brings the plain colour back.
            ++line_no;
            emit(layout.Left);
            line = word;
            word.clear();
            continue;
        }
        word += c;
        if (c == ' ') {
            place_word();
            color = layout.Plain;
        }
    }
    place_word();
    return runs;
}
