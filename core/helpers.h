#pragma once
// Small free functions every part of the game calls: bits of flag words, a
// number with one decimal, the dice roll and the audio-driver question.
// (The window shadow and the window icon draw: core/helpers_draw.h.)
#include <string>

// Flag words are signed 32-bit integers; bits run 0 (lowest) to 31 and any
// other bit number is taken modulo 32 (33 is bit 1, -1 is bit 31).
int Bit_Test(int value, int bit);  // 1 when the bit is set, else 0
void Bit_Set(int& value, int bit);
void Bit_Clear(int& value, int bit);
void Bit_Toggle(int& value, int bit);

// A weight or a number of hours with one decimal, halves rounded up:
// 12.34 gives "12.3", 12.35 "12.4", 99.95 "100.0"; anything below the
// single-precision 0.05 (negatives too) and NaN give "0.0"; anything above
// 10^15 (infinity too) is written as 10^15.
std::string Format_Decimal(double x);

// One draw of the rules' random generator, from low to high with both ends
// included (every chance test of the rules: Rand(1, n) compared).
int Rand(int low, int high);

// The sum of n draws of the rules' random generator, each from low to high
// with both ends included; n of 0 or less gives 0.
int Roll_Dice(int n, int low, int high);

// Whether the start-up should choose the DirectSound audio driver (Windows
// NT 6.x); the platform answers.
bool Is_Vista();
