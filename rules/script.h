#pragma once
// The script interpreter. Game content carries its behaviour as scripts:
// short texts of lower-case keywords and their arguments stored with items,
// map objects, creatures, dialogue responses and book or narrative texts.
// Run_Script is the one interpreter for all of them.
//
// A script is split into tokens: words, separated by blanks and ";", and
// texts written in parentheses, each one token kept exactly as written
// (item, sound, image and map names, messages). Outside parentheses letters
// are lower-cased, so "Heal 15 0" and "heal 15 0" do the same. Each
// keyword reads the tokens after it as its arguments; a condition that
// fails, and some refusals, end the script (only the call they stand in: a
// script run by a script's text or window goes on in its own call).
//
// Arguments come from content, saved games and the developer console, so
// every keyword checks them: a tile outside the map, a quest outside 1 to
// 100, a narrative outside 0 to 255, a skill outside 1 to 24, an item slot
// outside 0 to 92 make an action do nothing and a condition stop the script.
//
// Files of this topic:
//   script.h / script.cpp          Run_Script: the text, the tokens, the run,
//                                  the one table of keywords
//   script_tokens.cpp              Script_Tokens and Script_Number
//   script_run.h                   what a keyword sees of the run
//   script_conditions.cpp          the condition keywords
//   script_player.cpp              one-line keywords on the player and tiles
//   script_story.cpp               quests, story texts, quick travel, maps,
//                                  creatures, sound and time
//   script_objects.cpp             doors, portcullises, levers, kegs, traps, keys
//   script_services.cpp            healing, curse lifting, the inn, training,
//                                  learning spells and skill books
//   script_items.cpp               giving, dropping, taking and changing items
//   quests.h / quests.cpp          Quest_Add and Quest_Complete
#include <string>
#include <string_view>
#include <vector>

// Runs a script for the tile it belongs to (0 none), the Inventory slot of
// the item that runs it (0 none) and the narrative flag (1: the keyword
// "narrative" shows its text; 0: it is skipped). An empty script takes the
// script of the map object at the tile, then, winning over it, the script
// of the item in the slot; still empty, it writes "Script Error!" in the
// log. A key that is no keyword is reported in the log and the next token
// is tried as a key. Scripts may run scripts (texts, windows, all_quests);
// beyond Script_Depth_Limit calls inside one another the innermost writes
// "Script Error!" and runs nothing. Needs Sys and Player for most keywords.
// Returns 0.
int Run_Script(const std::string& script, int tile, int slot, int narrative);

inline constexpr int Script_Depth_Limit = 32;

// The tokens of a script in order. "(" starts a verbatim text (storing what
// was collected before it), ")" ends it, and what follows ")" up to the next
// separator joins the same token; outside parentheses blanks and ";"
// separate and letters are lower-cased ("A".."Z" and the CP1252 letters
// whose Unicode character has a simple lower-case form, Š Œ Ž Ÿ À..Þ).
// Tabs and line breaks are ordinary characters. No empty tokens.
std::vector<std::string> Script_Tokens(std::string_view text);

// Whether a token is one of the 84 keywords.
bool Is_Script_Keyword(std::string_view token);

// A token read as an integer: leading blanks, an optional sign, then "%"
// and binary digits, "$" and hexadecimal digits, or decimal digits, up to
// the first other character; no digits give 0. Values beyond the int range
// stop at its ends.
int Script_Number(std::string_view token);
