// The message log at the bottom of the screen: its scroll eased toward
// where the player wants it, and the eight places of lines it shows.
#include <array>

#include "core/message_log.h"
#include "core/resources.h"
#include "interface/hud_parts.h"
#include "platform/draw.h"

namespace {

constexpr int Log_X = 25;
constexpr int Log_Bottom_Y = 569;  // the newest line's place at rest
constexpr int Log_Places = 8;

// Two pixels a frame, four while more than three lines away; a gap of an
// odd number of pixels settles one pixel above the target.
void Step_Scroll() {
    const int step = Log_Scroll - Log_Scroll_Target > 42 ? 4 : 2;
    if (Log_Scroll > Log_Scroll_Target) Log_Scroll -= step;
    if (Log_Scroll < Log_Scroll_Target) Log_Scroll += step;
}

// The colours of the five styles (1 yellow, 2 red, 3 blue, 4 green, 5 white).
constexpr std::array<plat::Rgb, 6> Style_Colours{{
    {255, 255, 255}, {250, 230, 150}, {250, 150, 150}, {150, 150, 250}, {150, 250, 150}, {250, 250, 250}}};

}  // namespace

void Draw_Message_Log() {
    Step_Scroll();
    plat::Set_Font(Font);
    // Line i lies at 569 - 14 i + Log_Scroll; those past the top place are
    // not drawn, and the bottom place shows line 0 only at rest.
    const int s = Log_Scroll / Message_Line_Height;
    int i = 0;
    for (const TTextLine& line : Message_List) {
        if (i >= s + Log_Places) break;
        // A style outside 1 to 5 keeps the colour in force.
        if (line.style >= 1 && line.style <= 5) {
            const plat::Rgb& c = Style_Colours[static_cast<std::size_t>(line.style)];
            plat::Set_Color(c.r, c.g, c.b);
        }
        if ((s < i && i < s + Log_Places) || (i == 0 && Log_Scroll == 0))
            plat::Draw_Text(line.TextLine, Log_X, static_cast<float>(Log_Bottom_Y - Message_Line_Height * i + Log_Scroll));
        ++i;
    }
    plat::Set_Color(255, 255, 255);
}
