#pragma once
// Quick travel: the player moves at once to one of the eight destinations
// he has unlocked (bit k of Sys->QuickTravel), chosen in the quick-travel
// list of the head-up display's side panel.
#include "rules/travel_destinations.h"

// Travels to destination k (1 to 8). Refused, in this order, when k is not
// unlocked, on a map of the walled town, while carrying the glass crucible,
// on a map that is not outdoors, with a creature that is not friendly
// within 8 columns and 24 rows, while overburdened and while poisoned; each
// refusal closes the list. Acts only with the player idle. On the current
// map the player is moved (the list stays open, no turn passes); else the
// map is loaded, the list closes and one turn passes. A map that cannot be
// loaded changes nothing. What the player pressed during the journey's
// frames is forgotten on arrival (interface/modal_exit.h). Returns 0.
int Quick_Travel(int k);
