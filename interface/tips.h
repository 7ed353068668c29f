#pragma once
// Show_Tips: the game's 19 tips, one message box after another, from the
// tip after Sys->TipCount (19 is followed by 1). "Suivant " (or Esc) shows
// the next one; "OK" closes them. Needs Sys and Pointer.
#include <string>

void Show_Tips();

// The message box text of tip n (1 to 19): "Astuce : ||" and the tip.
std::string Tip_Text(int n);
