#include "interface/text_entry.h"

#include <span>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/modal_button.h"
#include "interface/modal_exit.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "interface/screen_fx.h"
#include "interface/text_layout.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/stream.h"
#include "rules/globals.h"
#include "rules/script.h"

namespace {

constexpr int kLinesPerPage = 21;
constexpr int kWindowX = 212;
constexpr int kWindowY = 50;
constexpr int kNarrativeBurst = 4;

// A number line: blanks, a sign, decimal digits up to the first other
// character; false when it holds no digit.
bool Read_Entry_Number(std::string_view line, int& n) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    long long value = 0;
    bool digits = false;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        digits = true;
        if (value < 1'000'000'000) value = value * 10 + (line[i] - '0');
    }
    n = static_cast<int>(negative ? -value : value);
    return digits;
}

// The lines of a file's bytes, without their CR LF ends.
std::vector<std::string_view> File_Lines(std::string_view file) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find('\n', start);
        if (end == std::string_view::npos) end = file.size();
        std::string_view line = file.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The paged window's button at (341, 420); its pointer area lies 5 pixels
// higher than its picture and its label one pixel up and left.
TModalButton Page_Button() {
    TModalButton button{341, 420, ""};
    button.Hover_Shift = -5;
    button.Label_Shift = -1;
    return button;
}

// The paged window's own loop: fade-in, 21 lines a page, "PLUS" to the
// next page and "OK" (or Enter, "o", "p") at the last.
void Show_Paged_Window(const std::string& display, int style, const plat::ImagePtr& window) {
    // The key or click that closes the last page is not read again, and a
    // button held as the window opens (the player walking onto the text)
    // presses nothing in it: it reads as up until pressed again.
    const TModal_Exit clean_exit;
    Pointer->ClearMouse();
    const plat::ImagePtr sheet = Load_Button_Sheet();
    plat::Set_Font(Font);
    const std::vector<std::string> lines =
        Book_Lines(display, [](std::string_view s) { return plat::Text_Width(s); });
    const int last_line = static_cast<int>(lines.size()) - 1;
    const int pages = Book_Pages(last_line);

    float alpha = 0;
    int first = 0;  // the page shows lines first + 1 to first + 21
    TModalButton button = Page_Button();
    for (;;) {
        Pointer->UpdatePointer();
        if (alpha < 1) alpha += 0.05f;
        Draw_Game_Screen();
        Sys->SoundEngine_Update();

        plat::Set_Blend(plat::Blend::Alpha);
        plat::Set_Alpha(alpha);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(window, kWindowX, kWindowY);
        if (style == Text_Large_Window && window)
            Draw_Shadow_Frame(kWindowX, kWindowY, window->Width() - 1, window->Height() - 1);
        plat::Set_Alpha(alpha);
        plat::Set_Font(Font);
        plat::Set_Color(5, 5, 5);
        for (int row = 1; row <= kLinesPerPage && first + row <= last_line; ++row)
            plat::Draw_Text(lines[static_cast<std::size_t>(first + row)], 235, static_cast<float>(65 + 15 * row));

        // PLUS while any line lies past this page, so the line just after a page of 21 is never left unread.
        const bool more = first + kLinesPerPage < last_line;
        button.Label = more ? "PLUS" : "OK";
        bool acts = button.Follow(Pointer->M1, Pointer->X, Pointer->Y);
        plat::Set_Color(255, 255, 255);
        button.Draw(sheet);
        if (pages > 1) {
            plat::Set_Color(5, 5, 5);
            plat::Draw_Text(std::to_string(first / kLinesPerPage + 1) + " of " + std::to_string(pages), 230, 427);
        }
        plat::Set_Alpha(1);
        plat::Set_Blend(plat::Blend::Mask);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(Pointer->GFX[9], static_cast<float>(Pointer->X), static_cast<float>(Pointer->Y));
        const int typed = plat::Get_Char();
        if (typed == 13 || typed == 'o' || typed == 'p') {
            acts = true;
            plat::Flush_Keys();
        }
        Sys->Xflip();
        if (!acts) continue;
        if (!more) return;
        first += kLinesPerPage;
    }
}

}  // namespace

std::string Find_Text_Entry(std::string_view file, int n) {
    const std::vector<std::string_view> lines = File_Lines(file);
    std::string text;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        int number = 0;
        if (Read_Entry_Number(lines[i], number) && number == n) text = std::string(lines[i + 1]);
    }
    return text;
}

std::string Text_Entry(int source, int n) {
    const std::span<const std::uint8_t> bytes =
        plat::Embedded_File(source == Narrative_Source ? "incbin/narrative.txt" : "incbin/books.txt");
    return Find_Text_Entry(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), n);
}

TText_Parts Split_Text_Entry(std::string_view text, const std::string& player_name) {
    TText_Parts parts;
    bool in_script = false;
    for (const char c : text) {
        if (c == '|') {
            in_script = !in_script;
            if (in_script && !parts.Script.empty()) parts.Script += ';';
            continue;
        }
        std::string& out = in_script ? parts.Script : parts.Display;
        if (c == '$')
            out += player_name;
        else
            out += c;
    }
    return parts;
}

std::vector<std::string> Book_Lines(std::string_view text, const std::function<int(std::string_view)>& width) {
    std::vector<std::string> lines(2);
    const int last = Wrap_Words(text, 1, TWrap_Rule{335, 336, 0, '*'}, width, lines);
    lines.resize(static_cast<std::size_t>(last) + 1);
    return lines;
}

void Show_Text_Entry(int n, int source, int style) {
    if (source == Narrative_Source) {
        if (!Sys || n < 0 || n >= static_cast<int>(Sys->Narrative_Exp.size())) return;
        if (Sys->Narrative_Exp[static_cast<std::size_t>(n)] != 0) return;
    }
    Show_Entry_Text(Text_Entry(source, n), n, source, style);
}

void Show_Entry_Text(const std::string& text, int n, int source, int style) {
    const bool narrative = source == Narrative_Source;
    const TText_Parts parts = Split_Text_Entry(text, Player ? Player->Name : std::string());
    const bool to_log = style == Text_Automatic && static_cast<int>(parts.Display.size()) <= Text_Log_Limit;

    plat::ImagePtr window;
    if (style == Text_Note_Sheet)
        window = plat::Load_Image(GFX_Path + "Note_Sheet.png");
    else if (!to_log)
        window = plat::Load_Image(GFX_Path + "Big_Text_Window.png");
    if (narrative) Play_Sound("SFX_Narration");

    if (to_log) {
        TScreenFX::Create(kNarrativeBurst, 0, 0, 0);
        Add_Message(parts.Display, LOG_WHITE);
    } else {
        Show_Paged_Window(parts.Display, style, window);
    }

    if (narrative && Sys && n >= 0 && n < static_cast<int>(Sys->Narrative_Exp.size()))
        Sys->Narrative_Exp[static_cast<std::size_t>(n)] = 1;
    if (!parts.Script.empty()) Run_Script(parts.Script, 0, 0, 1);
    Draw_Game_Screen();
}
