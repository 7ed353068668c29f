/*
 * Builds, applies, writes and reads the "savename" record. Save_Record_Of copies the running state
 * into a record, Write_Save_Record writes its fields in one fixed order, and Read_Save_Record
 * reads them back in that same order, checking the three clock counts, before Apply_Save_Record
 * puts them into the state. Element 0 of GameOption, Quest and NPCHistory is never written, read
 * or applied, while Narrative_Exp runs from element 0.
 */
#include "core/savename.h"

#include "core/game_state.h"
#include "platform/stream.h"
#include "platform/system.h"

namespace {


// Throws with the field and the value named, for example "savename: turn count -1 is out of
// range".
int Read_Clock_Count(plat::Stream& in, const char* what) {
    const int v = in.ReadInt();
    if (v < 0 || v > Clock_Count_Max)
        throw plat::StreamError(std::string("savename: ") + what + " " + std::to_string(v) + " is out of range");
    return v;
}

}  // namespace

TSave_Record Save_Record_Of(const TSystem& sys, const std::string& map_file, const std::string& name,
                            const std::string& date, const std::string& time) {
    TSave_Record r;
    r.Name = name;
    r.Date = date;
    r.Time = time;
    r.Map_File = map_file;
    r.TotalSecs = sys.TotalSecs;
    r.TGTurns = sys.TGTurns;
    r.TGDays = sys.TGDays;
    r.Map_Coloration = sys.Map_Coloration;
    r.GameOption = sys.GameOption;
    r.Narrative_Exp = sys.Narrative_Exp;
    r.Quest = sys.Quest;
    r.NPCHistory = sys.NPCHistory;
    // A record taken from the running state always carries QuickTravel, so applying it always sets
    // the value.
    r.Has_QuickTravel = true;
    r.QuickTravel = sys.QuickTravel;
    return r;
}

void Apply_Save_Record(const TSave_Record& r, TSystem& sys) {
    sys.TotalSecs = r.TotalSecs;
    sys.TGTurns = r.TGTurns;
    sys.TGDays = r.TGDays;
    sys.Map_Coloration = r.Map_Coloration;
    for (std::size_t k = 1; k < sys.GameOption.size(); ++k) sys.GameOption[k] = r.GameOption[k];
    sys.Narrative_Exp = r.Narrative_Exp;
    for (std::size_t k = 1; k < sys.Quest.size(); ++k) sys.Quest[k] = r.Quest[k];
    for (std::size_t k = 1; k < sys.NPCHistory.size(); ++k) sys.NPCHistory[k] = r.NPCHistory[k];
    if (r.Has_QuickTravel) sys.QuickTravel = r.QuickTravel;
}

void Write_Save_Record(plat::Stream& out, const TSave_Record& r) {
    out.WriteLine(r.Name);
    out.WriteLine(r.Date);
    out.WriteLine(r.Time);
    out.WriteLine(r.Map_File);
    // The record has no tags, so this order must match Read_Save_Record field for field: four
    // clock counts, 9 options, 256 experience values, 100 quests, 49 histories, then QuickTravel.
    for (int v : {r.TotalSecs, r.TGTurns, r.TGDays, r.Map_Coloration}) out.WriteInt(v);
    for (std::size_t k = 1; k < r.GameOption.size(); ++k) out.WriteInt(r.GameOption[k]);
    for (int v : r.Narrative_Exp) out.WriteInt(v);
    for (std::size_t k = 1; k < r.Quest.size(); ++k) out.WriteInt(r.Quest[k]);
    for (std::size_t k = 1; k < r.NPCHistory.size(); ++k) out.WriteInt(r.NPCHistory[k]);
    out.WriteInt(r.QuickTravel);
}

TSave_Record Read_Save_Record(plat::Stream& in) {
    TSave_Record r;
    r.Name = in.ReadLine();
    r.Date = in.ReadLine();
    r.Time = in.ReadLine();
    r.Map_File = in.ReadLine();
    r.TotalSecs = Read_Clock_Count(in, "play time");
    r.TGTurns = Read_Clock_Count(in, "turn count");
    r.TGDays = Read_Clock_Count(in, "day count");
    // Only the three clock counts above are range-checked; the colouring and the arrays are taken
    // as read.
    r.Map_Coloration = in.ReadInt();
    for (std::size_t k = 1; k < r.GameOption.size(); ++k) r.GameOption[k] = in.ReadInt();
    for (int& v : r.Narrative_Exp) v = in.ReadInt();
    for (std::size_t k = 1; k < r.Quest.size(); ++k) r.Quest[k] = in.ReadInt();
    for (std::size_t k = 1; k < r.NPCHistory.size(); ++k) r.NPCHistory[k] = in.ReadInt();
    // A record that stops after the histories is an older one: Has_QuickTravel stays false and
    // QuickTravel 0, so Apply_Save_Record keeps the running value.
    r.Has_QuickTravel = !in.Eof();
    if (r.Has_QuickTravel) r.QuickTravel = in.ReadInt();
    return r;
}

std::string Save_Date_Text() { return plat::Format_Now("%d %b %Y"); }
std::string Save_Time_Text() { return plat::Current_Time(); }
