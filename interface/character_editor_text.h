#pragma once
// The character editor's texts (character_editor_text.cpp).
#include <array>

// 1 to 33 the hover codes of the panel's regions, 33 + s skill s (1 to 24).
extern const std::array<const char*, 58> Editor_Help_Text;

namespace editor_text {
// a "mypic.png" that is not 60 x 60
extern const char* const Mypic_Refused;
// taking back the class's free point
extern const char* const Class_Skill_Kept;
// leaving checks 1 to 7
extern const char* const Check_Over_Spent;
extern const char* const Check_No_Origin;
extern const char* const Check_No_Faith;
extern const char* const Check_No_Class;
extern const char* const Check_No_Name;
extern const char* const Check_Skills_Left;
extern const char* const Check_Attributes_Left;
// the last question before leaving, and Esc in mode 1
extern const char* const Leave_Question;
extern const char* const Cancel_Question;
// the level-up log line: name + this + H + the next + M
extern const char* const Gain_Hit_Points;
extern const char* const Gain_Mana;
// the level-up header: this + level + the next + the title
extern const char* const Level_Header;
extern const char* const Level_Header_Dash;
// the level-up help lines
extern const char* const Level_Help_1;
extern const char* const Level_Help_2;
// the status line
extern const char* const Status_Help;
extern const char* const Status_Established;
extern const char* const Status_Traits_Fixed;
extern const char* const Status_Too_Few_Points;
extern const char* const Status_Buy;
extern const char* const Status_Five_A_Level;
extern const char* const Status_Improve;
extern const char* const Status_Improve_Price;
extern const char* const Status_No_Points;
// the status line over the classes 1 to 5 (mode 1): their presets
extern const std::array<const char*, 6> Status_Preset;
}  // namespace editor_text
