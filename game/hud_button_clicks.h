#pragma once
// The head-up display's buttons: what a left click of this frame (the
// pointer's M1 1, not a held button or its release) does on each of them,
// by the pointer's focus: the ten buttons of the top-right corner, the side
// panel and the rows of the quick-travel list. The main loop calls it once a
// pass, and so does the options menu's loop; the buttons that open the
// backpack, the character sheet or the journal, and the camp button, do
// nothing while the options are shown.

void Do_Hud_Button();
