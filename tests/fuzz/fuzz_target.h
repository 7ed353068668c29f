#pragma once
// One fuzz target per file format: a function that feeds arbitrary bytes
// through the game's own loading path. Written once, it builds two ways:
//
//   - with QV_LIBFUZZER (make fuzz, clang): the file is a libFuzzer
//     program; its LLVMFuzzerTestOneInput makes the fuzz world and runs the
//     target's setup once, then runs the body for each input;
//   - without (the test build): the target joins Fuzz_Targets(), and the
//     test FuzzCorpus replays every file of tests/fuzz/corpus/<name>/
//     through it.
//
//   QV_FUZZ_TARGET(savename, Setup_Slot) {
//       ... data, size: the input ...
//       return 0;
//   }
//
// A body returns 0. The game refusing the input (the way its loader refuses
// damaged files) is a pass; a crash, a sanitizer report or an exception the
// game lets escape is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_world.h"

struct Fuzz_Target {
    std::string Name;
    void (*Setup)();
    Fuzz_Body Run;
};

// Every target compiled into this program, in no particular order.
std::vector<Fuzz_Target>& Fuzz_Targets();

struct Fuzz_Registration {
    Fuzz_Registration(const char* name, void (*setup)(), Fuzz_Body run) {
        Fuzz_Targets().push_back({name, setup, run});
    }
};

#ifdef QV_LIBFUZZER
// The world and the target's setup are made before the first input, so
// that their time does not count against the first input's time limit.
#define QV_FUZZ_TARGET(name, setup)                                                             \
    static int Fuzz_Run_##name(const std::uint8_t* data, std::size_t size);                     \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                              \
        Fuzz_Initialize(argc, argv, setup);                                                     \
        return 0;                                                                               \
    }                                                                                           \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {         \
        return Fuzz_Run_In_World(Fuzz_Run_##name, data, size);                                  \
    }                                                                                           \
    static int Fuzz_Run_##name(const std::uint8_t* data, std::size_t size)
#else
#define QV_FUZZ_TARGET(name, setup)                                                             \
    static int Fuzz_Run_##name(const std::uint8_t* data, std::size_t size);                     \
    static const Fuzz_Registration fuzz_registration_##name{#name, setup, Fuzz_Run_##name};     \
    static int Fuzz_Run_##name(const std::uint8_t* data, std::size_t size)
#endif
