#pragma once
// A game of the sample world for the targets of saved games, maps and
// scripts: the soldier's preset character on map "35" (without its
// creatures), copied from the built world's "data/" into the fuzz program
// folder.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

inline constexpr int Fuzz_Slot = 2;
inline constexpr const char* Fuzz_Map_Id = "35";

// Copies the map and the preset from the built world into "data/", with
// an empty creature file.
void Fuzz_Copy_World_Files();

// A fresh player read from the preset, an empty cache and the pristine map
// entered. Aborts when the world cannot be entered (the fuzz world itself
// is broken).
void Fuzz_Enter_Fixture_Map();

// Fuzz_Enter_Fixture_Map, then saves the game into Fuzz_Slot and keeps
// the slot's files as saved.
void Fuzz_Prepare_Saved_Game();

// A file of the slot as saved ("savename", "char", "35.map" ...).
const std::vector<std::uint8_t>& Fuzz_Slot_File(const std::string& name);

// Puts every file of the slot back as saved, replaces the named one with
// the bytes, and loads the slot through Load_Game_From_Slot.
void Fuzz_Load_Slot_With(const std::string& name, std::span<const std::uint8_t> bytes);
