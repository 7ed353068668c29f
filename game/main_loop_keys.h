#pragma once
// The keys of one main-loop pass, each a step of the pass in its order
// (game/main_loop.h). Typed characters come from Sys->KeyPress (read at the
// start of the pass); held keys from the input layer; the held control key
// (Tab, left Control, F1 to F3) from Sys->CntlKey, which the pointer sets.
// A typed key acts once per press: Sys->KeyPress never holds an auto-repeat
// (plat::Get_Char). A held key that acts and then flushes the keyboard acts
// once per press too: the flush forgets the held states, so a key still down
// reads as up until it is pressed again (the system's auto-repeat does not
// count).

// Whether the player is paralysed (effect 18 running). Needs Player.
bool Player_Paralysed();

// The letter keys (lower case only), for a player who is not paralysed:
// w continuous walking, x the three character windows, i the backpack,
// s the character sheet, e the equipment window, m the spell book,
// j the journal, c camping, t the torch.
void Do_Letter_Keys();

// Space held: waits a round, at most once every 11 frame ticks, and stops
// continuous walking; only in the player phase with the player idle does it
// end a round (with its log line unless he is paralysed). Flushes the
// keyboard when it acts, all but Space itself: held, it waits again every
// 11 ticks from the first, whatever the system's key repeat.
void Do_Wait_Key();

// Escape: stops continuous walking, closes the open character, spell book,
// alchemy and container windows and the options; opens the options when
// there was nothing to stop or close. Flushes the keyboard.
void Do_Escape_Key();

// F1 held: the tips; F2 held: the quick save into slot 1; F3 held: the
// keyboard shortcuts sheet.
void Do_Function_Keys();

// Enter: a click on the head-up display's weapon-swap button (the pointer's
// left button pressed on focus 18), which Do_Hud_Button then takes.
void Do_Enter_Key();

// The torch key: lights or puts out the torch (Toggle_Torch). Flushes the
// keyboard in every case.
void Torch_Key();

// Lights or puts out the player's torch, shared by the torch key and the
// torch button. Refused without torches (the refusal sound alone) and with
// a lamp or a shield in the off hand (a log line and the refusal sound).
enum Torch_Outcome { Torch_Refused_None_Left, Torch_Refused_Off_Hand, Torch_Toggled };
Torch_Outcome Toggle_Torch();

// The keyboard shortcuts sheet over the game screen, until a character is
// typed, F3 is pressed again or the left or right button is pressed; a
// button already held as it opens does not end it. Loads its picture each
// time; flushes the keyboard and clears the mouse as it opens and ends.
void Show_Keyboard_Shortcuts();
