#pragma once
// The save name record "savename" of the cache and of each saved game
// (little-endian; a "line" is 8-bit text ended by CR LF):
//   line  save name ("QuickSave" in slot 1)
//   line  date of saving ("%d %b %Y"), line time of saving ("%H:%M:%S")
//   line  Map_File
//   int32 TotalSecs, TGTurns, TGDays, Map_Coloration
//   int32 x 9    GameOption 1 to 9
//   int32 x 256  Narrative_Exp 0 to 255
//   int32 x 100  Quest 1 to 100
//   int32 x 49   NPCHistory 1 to 49
//   int32        QuickTravel (older records end before it)
#include <array>
#include <string>

namespace plat {
class Stream;
}
class TSystem;

// Seconds, turns and days of play stay far below this (a billion game
// minutes is some nineteen hundred years): a record with a larger count is
// damaged, and the clocks would overflow adding to it.
inline constexpr int Clock_Count_Max = 1'000'000'000;

struct TSave_Record {
    std::string Name;
    std::string Date;
    std::string Time;
    std::string Map_File;
    int TotalSecs = 0;
    int TGTurns = 0;
    int TGDays = 0;
    int Map_Coloration = 0;
    std::array<int, 10> GameOption{};      // 1 to 9
    std::array<int, 256> Narrative_Exp{};  // 0 to 255
    std::array<int, 101> Quest{};          // 1 to 100
    std::array<int, 50> NPCHistory{};      // 1 to 49
    bool Has_QuickTravel = false;
    int QuickTravel = 0;
};

// The record of the game in progress: the state's values, the map id, and
// the name, date and time given.
TSave_Record Save_Record_Of(const TSystem& sys, const std::string& map_file, const std::string& name,
                            const std::string& date, const std::string& time);
// Puts a record's values (all but the name, date, time and map id) into the
// state; QuickTravel only when the record has it.
void Apply_Save_Record(const TSave_Record& record, TSystem& sys);

void Write_Save_Record(plat::Stream& out, const TSave_Record& record);
// Throws plat::StreamError when the record ends before the meeting records
// or its play time, turn or day count is negative or beyond Clock_Count_Max.
TSave_Record Read_Save_Record(plat::Stream& in);

// Today's date and the time now as the record stores them.
std::string Save_Date_Text();
std::string Save_Time_Text();
