#pragma once
// Rounds and turns. A round is one player action; after the player's
// RoundsPerTurn rounds the world phase begins (Sys.STAGE 2), in which the
// creatures take their turn; its end advances the clock one turn (one game
// minute) and hands play back to the player (Sys.STAGE 1).
//
// Files of this topic:
//   rounds.h / rounds.cpp   End_Round and the player's noise radius
//   turn_upkeep.cpp         Advance_Turn: the clock and the minute's upkeep
//   day_cycle.cpp           TSystem::Update_Map_Color, the day colour

// Ends one round. In the player phase it counts the round and, once the
// player has had his RoundsPerTurn rounds, opens the world phase and sets
// the player's NoiseRange from his last action and armour. In the world
// phase it advances the clock one turn and returns to the player phase with
// RoundCount 0. Needs Sys and Player.
void End_Round();

// Advances the clock by n turns (TGTurns, Cycle, TGDays, DayPhase) and runs
// the upkeep of one turn: fires burn down, the player's timed effects count
// down and poison bites, hit points and mana regenerate, torch and lamp burn,
// a burning floor hurts the player, his crime is forgotten, and the map's
// colour follows the time of day. Needs Sys; without a Player only the
// clock, the fires and the colour move.
void Advance_Turn(int n);
