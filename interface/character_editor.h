#pragma once
// Character_Editor: the one screen on which the player's character is
// shaped, a modal screen with its own frame loop.
//   mode 1, creation (the main menu's new game): a new Player, the roll of
//     the eight attributes, origin, faith and class, the starting points
//     spent on attributes and skills, a portrait and a name; or one of the
//     five preset characters (F1 to F5).
//   mode 2, level-up (the head-up display's level-up button): the points of
//     the levels gained are spent; maximum hit points and mana grow.
// In mode 1 the caller learns the outcome from Sys->Game_Prepared: 1 when a
// character was completed, unchanged when the player cancelled with Esc.
// Sys->WINDOW_CHARED is 1 for the length of the call (the message box then
// keeps the editor's picture behind it).
//
// Files of this topic:
//   character_editor.h             the screen's entry and the rules (TEditor_Rules)
//   character_editor_rules.cpp     the roll, choices, points, leaving, commit
//   character_editor_screen.cpp    the frame: layout, hover codes, drawing,
//                                  clicks, keys, status line
//   character_editor_text.h / .cpp the help texts and the status line's texts
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interface/word_layout.h"

class TEntity;
namespace plat {
class Random;
}

inline constexpr int EDITOR_CREATION = 1;
inline constexpr int EDITOR_LEVEL_UP = 2;

// Returns 0. Needs Sys, its screen and Pointer (mode 2 also Player).
int Character_Editor(int mode);

// ---- The world's choices ----------------------------------------------------------

// The five origins (stored in TEntity::Origin by name) and the bonus each
// adds to the attributes 1 to 8.
struct TOrigin {
    const char* Name;
    std::array<int, 9> Bonus;
};
extern const std::array<TOrigin, 6> Origins;  // 1 to 5
// The five faiths (TEntity::Axiom), in the editor's order.
extern const std::array<const char*, 6> Faiths;  // 1 to 5
// The five classes (TEntity::Class): the skill each starts with and its
// preset character.
struct TClass_Choice {
    const char* Name;
    int Skill;
    const char* Preset;
};
extern const std::array<TClass_Choice, 6> Classes;  // 1 to 5, presets F1 to F5

// ---- The rules of one call ----------------------------------------------------------

// What a point click did.
// Refused plays the refusal sound; Nothing does nothing at all.
enum class TPoint_Result { Refused, Nothing, Raised, Lowered, Learned, Returned, Class_Locked };

// The editor's state for one call, working on Player's own fields (the two
// point pools, ATTRIBUTE as the floor of the working values W, SKILL).
class TEditor_Rules {
public:
    // Entry: W from ATTRIBUTE, S0 from SKILL, C cleared; in mode 2 the levels
    // gained L (Level() - Current_Level) and 3 L points added to each pool.
    // Mode 1 starts rolling at roll_start (the millisecond clock).
    TEditor_Rules(TEntity& player, int mode, std::int64_t roll_start);

    TEntity& Who;
    int Mode;
    int Levels_Gained = 0;     // L
    std::array<int, 9> W{};    // working attribute values 1 to 8
    std::array<int, 25> S0{};  // skills on entry: the floor of take-backs
    std::array<int, 25> C{};   // points put into each skill in this call, 0 to 5
    int K = 0;                 // skill of the chosen class
    int K0 = 0;                // skill whose free point is applied
    std::string O0;            // origin whose bonus is applied
    bool Rolling = false;
    double D = 1.0;  // roll delay, ms
    std::int64_t Roll_Start = 0;

    // Whether this frame starts a roll (the die sound plays, then the
    // editor waits 10 ms so that the first draw comes at once).
    bool Roll_Starting() const;
    // One step of the roll at the start of a frame (mode 1, while
    // rolling): a draw once `now` passes the roll's start by D. A draw gives each attribute 7 to 14 plus the applied
    // origin's bonus into ATTRIBUTE and W, resets the pools to 15 and 20 and clears C; D grows by a third and the roll
    // ends once D passes 1000.
    void Roll_Step(std::int64_t now, plat::Random& random);
    // The dice: origin, faith and class emptied, K and K0 0, every skill 0,
    // and the roll starts again.
    void Reset(std::int64_t now);

    // A click on an entry of the three columns (1 to 5).
    void Choose_Origin(int n);
    void Choose_Faith(int n);
    void Choose_Class(int n);
    // The bookkeeping before the values are drawn: the class's free skill
    // point moves to the chosen class (the pool settled as if bought
    // points were paid at their prices), and the origin's bonus moves to
    // the chosen origin.
    void Settle();

    // Attribute k (1 to 8) up with a point of the pool, or back down to its
    // floor ATTRIBUTE[k]. Refused while rolling.
    TPoint_Result Raise_Attribute(int k);
    TPoint_Result Lower_Attribute(int k);
    // Skill s (1 to 24): learned for 3 points when unknown, else raised for
    // 1, at most 5 points in one call. Refused while rolling.
    TPoint_Result Click_Skill(int s);
    // Skill s one point back, while above its entry value; a skill learned
    // in this call returns its 3 points, except the class's free point
    // (Class_Locked).
    TPoint_Result Take_Back_Skill(int s);

    // The first leaving check that fails (1 to 7, see the editor's texts),
    // 0 when all pass. Checks 6 and 7 (points left) are questions.
    int Failed_Leaving_Check(int first) const;

    // Commit: ATTRIBUTE from W; mode 1 sets the maximum hit points and mana
    // from the attributes; mode 2 adds the levels' gains and returns the
    // log line that reports them (empty in mode 1).
    std::string Commit();
};

// The bonus of an origin by name (zeros for a name outside the table).
const std::array<int, 9>& Origin_Bonus(const std::string& name);

// ---- The screen's regions and texts ---------------------------------------------------
// The panel is drawn at (80, 60); regions are given in panel coordinates
// (the pointer's x - 80, y - 60) and every test is strict on both sides.

// The hover code of a panel point: 1 to 5 the origins, 6 to 10 the faiths,
// 11 to 15 the classes, 16 to 23 the attribute names, 24 the sex, 25 the
// attribute pool, 26 the skill pool, 27 to 29 the column headings, 30 the
// title, 31 the dice, 32 the portrait, 33 the skill area; 0 elsewhere.
// Where regions overlap the later one of that list's order (1-15, 16-23,
// 31, 24, 25, 26, 27-29, 30, 32, 33) wins.
int Editor_Hover_Code(int px, int py);
// The row 0 to 9 of the full skill list and of the known-skill list under a
// panel point, -1 outside them.
int Full_List_Row(int px, int py);
int Known_List_Row(int px, int py);
// The attribute control under a panel point: the attribute 1 to 8 (0 none)
// and whether it raises (the right column) or lowers.
struct TAttribute_Control {
    int Attribute = 0;
    bool Raise = false;
};
TAttribute_Control Attribute_Control_At(int px, int py);
// The known-skill list: its first row shown kept between 1 and
// max(1, count - 9), so a list that shrank while scrolled still fills its
// rows; and the skill on row r (0 to 9) of the list shown from `first`,
// 0 past the list's end.
int Clamp_First_Known(int first, int count);
int Known_Skill_On_Row(const std::vector<int>& known, int first, int row);

// The status line at the foot of the screen for this frame's hover code and
// hovered skills (0 none; known_skill from the known-skill list). Without
// a colour of its own it is drawn in the colour in force.
struct TEditor_Status {
    std::string Text;
    bool Has_Color = false;
    plat::Rgb Color;
};
TEditor_Status Editor_Status(const TEditor_Rules& rules, int hover, int full_skill, int known_skill);

// The help text for this frame: the hover code's entry, replaced by the
// hovered skill's (full list, then known list); empty for none.
const char* Editor_Help_For(int hover, int full_skill, int known_skill);
// The help text laid out from (110, 421) in lines 16 pixels apart, lines
// narrower than 581 pixels, with the markup colours.
std::vector<TText_Run> Layout_Help_Text(std::string_view text, const std::function<int(std::string_view)>& width);
