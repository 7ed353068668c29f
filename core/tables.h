#pragma once
// The start-up's vocabulary tables (declared in core/globals.h): effect
// names, short and long skill names, quest texts with their experience,
// ailment names with their descriptions, and the category each worn slot
// takes. Written once at start-up, read everywhere by number.

// Fills, in this order, Effect_Name, Skill_Name, Skill_Name_Long, Quest_Text
// with Quest_XP, Disease_Name with Disease_Text, and Slot_Category.
void Fill_Start_Tables();
