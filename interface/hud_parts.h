#pragma once
// Inside the head-up display: its steps, in the order hud.cpp calls them,
// and the small drawing helpers they share (see hud.h).
#include <string>

#include "platform/draw.h"

class TEntity;

void Draw_Belt();                       // hud_buttons.cpp
void Draw_Buttons();
void Draw_Level_Up_Notice();
void Draw_Torch_Count(const TEntity& player);
void Draw_Readied_Spell(const TEntity& player);
void Draw_Lit_Torch(const TEntity& player);
void Draw_Bars(TEntity& player);        // hud_bars.cpp
void Draw_Bar_Texts(TEntity& player);
void Draw_Paralysis_Warning(const TEntity& player);
void Draw_Status_Lines(const TEntity& player);
void Draw_Message_Log();                // log_view.cpp
void Draw_Side_Panel(const TEntity& player);  // side_panel.cpp
void Draw_Trade_Panels(const TEntity& player);  // trade_panels.cpp

// Text whose width w centres it on x: drawn at x - w div 2.
inline void Draw_Centred(const std::string& text, int x, int y) {
    plat::Draw_Text(text, static_cast<float>(x - plat::Text_Width(text) / 2), static_cast<float>(y));
}

// |sin| of an angle in degrees: the pulse of blinking pictures.
float Pulse(long long degrees);
