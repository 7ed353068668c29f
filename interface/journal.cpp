/*
 * Shows the active quests' texts on a note sheet, a page at a time, over the game screen, which
 * keeps being drawn underneath. Show_Journal gathers the texts with Active_Quest_Texts and wraps
 * them once into lines with Journal_Lines, measured in Font. Its own loop then redraws the game,
 * the sheet and the page that Draw_Page returns, and turns pages by line index until the last line
 * has been shown.
 */
#include "interface/journal.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/modal_exit.h"
#include "interface/pointer.h"
#include "interface/text_layout.h"
#include "platform/draw.h"
#include "platform/input.h"

namespace {

// Rows start at y 111 and step 15 pixels, so a full page's last row lies at 111 + 15 × 21 = 426,
// above the footer at 445.
constexpr int kLinesPerPage = 22;
constexpr int kTopRow = 111;
constexpr int kLineStep = 15;

// The texts of the quests the journal lists: active ones with a text.
std::vector<std::string> Active_Quest_Texts() {
    std::vector<std::string> texts;
    // Quest_Text is read from index 1 to Quest_Count. Only quests in state 1 whose text is not
    // empty are listed, in quest order.
    for (int q = 1; q <= Quest_Count; ++q) {
        const std::string& text = Quest_Text[static_cast<std::size_t>(q)];
        if (Get_Quest_State(q) == 1 && !text.empty()) texts.push_back(text);
    }
    return texts;
}

// Draws the page that starts at `first` and returns the last line drawn.
int Draw_Page(const std::vector<std::string>& lines, int first, const plat::ImagePtr& marker) {
    const int last_line = static_cast<int>(lines.size()) - 1;
    int line = first;
    for (int row = 0; row < kLinesPerPage && line <= last_line; ++row, ++line) {
        const std::string& text = lines[static_cast<std::size_t>(line)];
        // A blank line still uses up its row, so the gap between two quests shows on the page.
        if (text.empty()) continue;
        const float y = static_cast<float>(kTopRow + kLineStep * row);
        // The marker goes beside a text's first line: the page's first row, or a line that follows
        // a blank one. A text carried over from the previous page therefore gets a marker too.
        if (row == 0 || lines[static_cast<std::size_t>(line - 1)].empty()) {
            plat::Set_Color(255, 255, 255);
            plat::Draw_Image(marker, 230, y);
        }
        plat::Set_Color(5, 5, 5);
        plat::Draw_Text(text, 243, y);
    }
    // The loop leaves line one past the last index it visited. With 30 lines this returns 21 from
    // first 0, and 29 from first 22.
    return line - 1;
}

}  // namespace

std::vector<std::string> Journal_Lines(const std::vector<std::string>& texts,
                                       const std::function<int(std::string_view)>& width) {
    std::vector<std::string> lines;
    int next = 0;
    for (const std::string& text : texts) {
        const int last = Wrap_Words(text, next, TWrap_Rule{325, 331}, width, lines);
        next = last + 2;
    }
    // The resize drops the trailing blank line. With no texts, next stays 0 and the result is one
    // empty line.
    const int last = std::max(next - 2, 0);
    lines.resize(static_cast<std::size_t>(last) + 1);
    return lines;
}

void Show_Journal() {
    const plat::ImagePtr sheet = plat::Load_Image(GFX_Path + "Note_Sheet.png");
    const plat::ImagePtr header = plat::Load_Image(GFX_Path + "JournalHeader.png");
    const plat::ImagePtr marker = plat::Load_Image(GFX_Path + "response_marker.png");
    Play_Sound("SFX_Stats_Open");
    Pointer->ClearMouse();
    // The click is cleared and keys are flushed so that the input which opened the journal does
    // not also turn the first page.
    plat::Flush_Keys();
    // The key or click that closes it is not read again by the game.
    const TModal_Exit clean_exit;
    Journal_Open = 1;

    // The lines are measured in Font, the font Draw_Page draws in, so the wrap widths match the
    // drawn text.
    plat::Set_Font(Font);
    const std::vector<std::string> lines =
        Journal_Lines(Active_Quest_Texts(), [](std::string_view s) { return plat::Text_Width(s); });
    const int last_line = static_cast<int>(lines.size()) - 1;

    int first = 0;
    for (;;) {
        Pointer->UpdatePointer();
        Draw_Game_Screen();
        plat::Set_Blend(plat::Blend::Mask);
        plat::Set_Alpha(1);
        plat::Set_Color(255, 255, 255);
        // The sheet is centred on x 400 only when it has loaded. The header and the marker are
        // drawn either way.
        if (sheet) plat::Draw_Image(sheet, static_cast<float>(400 - sheet->Width() / 2), 50);
        plat::Draw_Image(header, 290, 66);
        plat::Set_Font(Font);
        const int shown = Draw_Page(lines, first, marker);
        const bool more = shown < last_line;
        const std::string footer = more ? "Touche pour la page suivante. "
                                          : "Appuyez une touche pour fermer le journal";
        plat::Set_Color(5, 5, 5);
        plat::Draw_Text(footer, static_cast<float>(400 - plat::Text_Width(footer) / 2), 445);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(Pointer->GFX[9], static_cast<float>(Pointer->X), static_cast<float>(Pointer->Y));
        Sys->Xflip();
        // A click or key on a page that leaves lines unshown moves to the line after the last one
        // shown; on the last page it closes the journal.
        if (Pointer->M1 == 1 || plat::Get_Char() != 0) {
            if (!more) break;
            first = shown + 1;
        }
    }

    Play_Sound("SFX_Stats_Close");
    Journal_Open = 0;
}
