#pragma once
// The world every fuzz target runs in, made once per process: a fresh
// temporary program folder (the current folder, with "data/") that is also
// $HOME, the saved-games folder "saves/" in it with "tmp" and the ten slots,
// the headless screen, silent audio, a virtual clock, the built world's
// graphics pack under "pak::", the embedded files, the start-up tables and
// the item sheet, a game-state object, the pointer, a player and empty item
// slots. The creatures' sprite sheets, once decoded, are kept for the whole
// run (TKept_Sprite_Sheets): they are the world's, not the input's.
//
// The folder is made under $TMPDIR, else in /dev/shm when there is one
// (inputs write files and saved games sync them: no disk is needed for
// that), else in the system's temporary folder.
//
// Where the game would end the program or wait for a modal screen to be
// answered, the world throws instead (plat::ProgramEnded, Fuzz_Modal_Wait);
// Fuzz_Guard takes both as the game's clean answer to a damaged file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

// Makes the world (once; later calls do nothing).
void Fuzz_Begin();

// A target's entry point for one input.
using Fuzz_Body = int (*)(const std::uint8_t* data, std::size_t size);

// libFuzzer's side. Fuzz_Initialize makes the world and runs the target's
// setup before the first input, then gives the current folder back:
// libFuzzer's own relative paths (corpus folders, the logs of -jobs) stay
// where they were given. An artifact path given relative is made absolute,
// since a crash writes it from inside an input. Fuzz_Run_In_World runs one
// input with the world's folder current.
void Fuzz_Initialize(int* argc, char*** argv, void (*setup)());
int Fuzz_Run_In_World(Fuzz_Body run, const std::uint8_t* data, std::size_t size);
// Takes it down: globals emptied, current folder and $HOME put back, the
// temporary folder deleted.
void Fuzz_End();

// Thrown when a modal screen polls for input nobody will give.
struct Fuzz_Modal_Wait {};

// Writes the bytes to the file at path (relative to the program folder, or
// absolute), replacing it.
void Fuzz_Write(const std::string& path, std::span<const std::uint8_t> bytes);
inline void Fuzz_Write(const std::string& path, const std::uint8_t* data, std::size_t size) {
    Fuzz_Write(path, std::span<const std::uint8_t>(data, size));
}

// Runs body; the program ending or a modal screen left waiting end it
// quietly.
void Fuzz_Guard(const std::function<void()>& body);

// A fresh player (named, with hit points and mana) and empty item slots,
// for the targets that need one in a known state.
void Fuzz_Fresh_Player();
