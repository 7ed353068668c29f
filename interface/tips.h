#pragma once
// Show_Tips: the game's 19 tips, one message box after another, from the
// tip after Sys->TipCount (19 is followed by 1). "Suivant " (or Esc) shows
// the next one; "OK" closes them. Needs Sys and Pointer.
void Show_Tips();
