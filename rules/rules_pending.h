#pragma once
// PENDING: what the world's rules read in topics that are not in the game
// yet. Each is declared here with the interface its topic gives it and
// defined in rules_pending.cpp as a stand-in; the topic that builds it
// declares it in its own header, deletes its lines here and in
// rules_pending.cpp, and points the includes at its header.

// Spell casting: the Level (1 to 6) of the cast under way in Active_Spell,
// 0 while no cast is under way. The stand-in: no spell is ever cast yet.
int Active_Spell_Level();
