#include "core/message_log.h"

#include <utility>

#include "core/resources.h"
#include "platform/font.h"

std::list<TTextLine> Message_List;
int Log_Scroll = 0;
int Log_Scroll_Target = 0;

namespace {

Log_Text_Measure& Installed_Measure() {
    static Log_Text_Measure measure;
    return measure;
}

void Store_Line(std::string text, int style) {
    Message_List.push_front(TTextLine{std::move(text), style});
    Log_Scroll += Message_Line_Height;
}

// Whether the word still fits on the line; joined is scratch space, kept by
// the caller so that measuring allocates once per message.
bool Fits(const std::string& line, const std::string& word, std::string& joined) {
    joined.assign(line).append(word);
    return Log_Text_Width(joined) < Message_Log_Width;
}

}  // namespace

void Set_Log_Text_Measure(Log_Text_Measure measure) { Installed_Measure() = std::move(measure); }

int Log_Text_Width(std::string_view text) {
    const Log_Text_Measure& measure = Installed_Measure();
    if (measure) return measure(text);
    const plat::FontPtr& font = Font ? Font : plat::Default_Font();
    return font ? font->Text_Width(text) : 0;
}

void Add_Message(std::string_view text, int style) {
    std::string line;
    std::string word;
    std::string joined;
    for (char c : text) {
        word += c;
        if (c != ' ') continue;
        if (Fits(line, word, joined)) {
            line += word;
            word.clear();
        } else {
            // The word stays where it is and opens the next line.
            Store_Line(std::move(line), style);
            line.clear();
        }
    }
    if (Fits(line, word, joined)) {
        Store_Line(line + word, style);
    } else {
        Store_Line(std::move(line), style);
        Store_Line(std::move(word), style);
    }
    while (Message_List.size() > static_cast<std::size_t>(Message_Log_Lines)) Message_List.pop_back();
    Log_Scroll_Target = 0;
}
