#include "core/game_state.h"

#include "core/globals.h"

std::unique_ptr<TSystem> Sys;
std::string Save_Dir;
int Game_Serial = 0;

namespace {

struct OptionDefault {
    const char* label;
    int value;
};

// Labels as the options menu shows them (their trailing blanks align the
// menu) and the values a new game-state object starts with.
constexpr std::array<OptionDefault, 10> kOptions = {{
    {"", 0},
    {"Grille toujours activée ", 0},
    {"Détails du graphisme ", 0},
    {"Afficher la boussole   ", 0},
    {"Phases du jour   ", 1},
    {"Musique     ", 30},
    {"Embiance         ", 70},
    {"Bruits de pas   ", 30},
    {"Musique pendant le combat ? ", 1},
    {"Additional brightness", 0},
}};

}  // namespace

TSystem::TSystem() {
    Combat_Music = plat::Load_Sound("music/battle_loop.wav", true);
}

TSystem::~TSystem() = default;

void TSystem::Set_Option_Defaults() {
    for (std::size_t k = 1; k < kOptions.size(); ++k) {
        OptionText[k] = kOptions[k].label;
        GameOption[k] = kOptions[k].value;
    }
}

void TSystem::Clear_Story_Records() {
    for (std::size_t k = 1; k < Narrative_Exp.size(); ++k) Narrative_Exp[k] = 0;
    for (std::size_t k = 1; k < Quest.size(); ++k) Quest[k] = 0;
    for (std::size_t k = 1; k < NPCHistory.size(); ++k) NPCHistory[k] = 0;
}
