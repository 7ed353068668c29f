#pragma once
// The player's progress: the 21 levels with the experience at which each
// begins and its title, and the class title by faith and class. The TEntity
// operations that use them (Level, Experience_Levels, Gain_Experience,
// Class_Title) are declared in rules/entity.h and defined in experience.cpp.
//
// A level is raised only by the level-up editor: Gain_Experience adds the
// points and, once the experience reaches a level above Current_Level,
// announces it (Sys->Level_Notify, the level-up button's glow).
#include <string>

inline constexpr int Max_Level = 21;

// The experience at which level n (1 to 21) begins; 0 for level 1 and for
// any n outside 1..21.
int Level_Threshold(int n);

// The highest level whose threshold the experience has reached (1 for any
// experience below 1000, negative amounts included).
int Level_Of_Experience(int experience);

// The title of level n (1 to 21); empty outside.
const std::string& Level_Title_Of(int n);

// The title of a faith ("Athéiste", "Druide", ...) and a class ("Soldat",
// "Paria", "Prêtre", "Magicien", "Archer"); empty when either is empty or
// the class is none of the five. A faith outside the five reads as
// "Athéiste". (The quest that renames the player overrides this in
// TEntity::Class_Title.)
const std::string& Class_Title_Of(const std::string& faith, const std::string& class_name);
