// Levels, their titles, the class title and gaining experience.
#include "rules/experience.h"

#include <array>
#include <string>

#include "core/game_state.h"
#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/message_log.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "rules/entity.h"

namespace {

// One row of Levels: level n sits at index n - 1, and From must rise from row to row for
// Level_Of_Experience to pick the right level.
struct TLevel {
    int From;  // experience at which the level begins
    std::string Title;
};

// Levels 1 to 21, in order.
const std::array<TLevel, Max_Level> Levels{{
    {0, "Laïc  "},  // 1
    {1000, "Novice   "},  // 2
    {2000, "Néophyte"},  // 3
    {3500, "Initié  "},  // 4
    {5000, "Apprenti  "},  // 5
    {7000, "Apprenti senior  "},  // 6
    {11000, "Yeoman"},  // 7
    {15000, "Artisan Initié  "},  // 8
    {20000, "Artisan"},  // 9
    {30000, "Artisan senior"},  // 10
    {40000, "Compagnon "},  // 11
    {50000, "Contremaître     "},  // 12
    {60000, "Directeur adjoint    "},  // 13
    {70000, "Adept"},  // 14
    {80000, "Compétent      "},  // 15
    {90000, "Expert"},  // 16
    {100000, "Savant    "},  // 17
    {120000, "Maître"},  // 18
    {140000, "GrandMaître"},  // 19
    {160000, "Archimage "},  // 20
    {180000, "Archimage suprême "},  // 21
}};

// These sizes fix Faiths, Classes and both dimensions of Class_Titles, so a new faith or class
// also needs its own row or column of titles.
constexpr int Faith_Count = 5;
constexpr int Class_Count = 5;

// The faiths and classes in the order of the title table's rows and columns.
const std::array<std::string, Faith_Count> Faiths{"Athéiste", "Druide", "Vertueux", "Nefarious", "Agnostic"};
const std::array<std::string, Class_Count> Classes{"Soldat", "Paria", "Prêtre", "Magicien", "Archer"};

// Titles by faith (row) and class (column).
const std::array<std::array<std::string, Class_Count>, Faith_Count> Class_Titles{{
    {{"Soudard", "Bard", "Bûcheron", "Truqueur", "Naturel"}},  // "Athéiste"
    {{"Sauveur  ", "Ombrageux ", "Archevêque", "Conjuré ", "Gardien "}},  // "Druide"
    {{"Paladin", "Rebel", "Prêtre", "Mage", "Shepherd"}},  // "Vertueux"
    {{"Berserker", "Assassin", "Sorcier", "Necromancer", "Lutteur "}},  // "Nefarious"
    {{"Barbare  ", "Voyou", "Théurge  ", "Mystic", "Vainqueur "}},  // "Agnostic"
}};

// The quest whose state 16 makes the player a "Ravageur" whatever his class.
constexpr int QUEST_RAVAGER = 60;
constexpr int RAVAGER_STATE = 16;

// A static empty string gives the functions that return const std::string& something that outlives
// the call when they have no title to return.
const std::string& Empty_Text() {
    static const std::string empty;
    return empty;
}

}  // namespace

// Level n reads row n - 1, so n = 4 gives 3500.
int Level_Threshold(int n) {
    if (n < 1 || n > Max_Level) return 0;
    return Levels[static_cast<std::size_t>(n - 1)].From;
}

// The loop does not stop at the first threshold missed. Because thresholds rise, the last level
// reached is the highest: 12000 gives 7, since 11000 is reached and 15000 is not.
int Level_Of_Experience(int experience) {
    int level = 1;
    for (int n = 2; n <= Max_Level; ++n)
        if (experience >= Level_Threshold(n)) level = n;
    return level;
}

const std::string& Level_Title_Of(int n) {
    if (n < 1 || n > Max_Level) return Empty_Text();
    return Levels[static_cast<std::size_t>(n - 1)].Title;
}

const std::string& Class_Title_Of(const std::string& faith, const std::string& class_name) {
    if (faith.empty() || class_name.empty()) return Empty_Text();
    std::size_t row = 0;  // any other faith reads as the first
    for (std::size_t f = 0; f < Faiths.size(); ++f)
        if (Faiths[f] == faith) row = f;
    // For example, faith "Druide" and class "Prêtre" select row 1, column 2, which is
    // "Archevêque".
    for (std::size_t c = 0; c < Classes.size(); ++c)
        if (Classes[c] == class_name) return Class_Titles[row][c];
    return Empty_Text();  // no class of the five: no title
}

// Besides returning the level, this refreshes Level_Title and leaves Current_Level unchanged.
int TEntity::Level() {
    const int level = Level_Of_Experience(Current_XP);
    Level_Title = Level_Title_Of(level);
    return level;
}

int TEntity::Experience_Levels(int n) { return Level_Threshold(n); }

// The points are added and logged before the level check, so the check sees the new total.
int TEntity::Gain_Experience(int xp) {
    Current_XP += xp;
    Add_Message("+" + std::to_string(xp) + " d'expérience      ", LOG_GREEN);
    // Level() also updates the title here. The announcement is made only while Sys->Level_Notify
    // is still 0, and making it sets the flag to 1.
    if (Current_Level < Level() && Sys->Level_Notify == 0) {
        Play_Sound("SFX_Level");
        Add_Message("NIVEAU SUPÉRIEUR ! Cliquez sur l'icône de niveau clignotante. ", LOG_WHITE);
        HUD_Flash[HUD_FLASH_LEVEL_UP] = 1.0f;
        Sys->Level_Notify = 1;
    }
    return 0;
}

std::string TEntity::Class_Title() {
    // This quest state overrides faith and class entirely.
    if (Get_Quest_State(QUEST_RAVAGER) == RAVAGER_STATE) return "Ravageur";
    return Class_Title_Of(Axiom, Class);
}
