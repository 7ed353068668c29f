#pragma once
// Ask_Quantity: the modal slider that asks for a number from 0 to the
// item's Quantity (200 when no item is given), the knob 230 pixels long.
// OK (its button or the O key) returns the number shown; Sortir (button or
// S) and Esc return 0. A left button already down when it opens (the
// click that opened it) counts only from its release on. Whatever ends it,
// the key or click is forgotten as it returns (interface/modal_exit.h): an
// Esc does not go on to open the options, nor digits typed into it choose a
// quick spell. Needs Sys and Pointer.
#include <memory>

class TItem;

// Modes: 1 selling a stack and 2 buying one (the unit price and the total
// are shown), 3 choosing a lock pin (no item), 4 taking part of a stack.
int Ask_Quantity(const std::shared_ptr<TItem>& item, int unit_price, int mode);

// The number shown for a knob offset k (0..230) and a maximum.
int Slider_Value(int maximum, int k);
