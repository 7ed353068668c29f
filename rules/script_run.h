#pragma once
// What a keyword of the script interpreter sees of the run it belongs to:
// the tokens, the reading position, the script's tile, slot and narrative
// flag, and the stop. Keywords read their arguments in order through Text
// and Number; an argument beyond the last token reads as "" (0). A keyword
// that stops the script calls Stop; the run then ends after it.
//
// The keywords themselves are declared in script_keywords.h and listed in
// the one table of script.cpp.
#include <string>
#include <vector>

class TScript_Run {
public:
    TScript_Run(const std::vector<std::string>& tokens, int tile, int slot, int narrative)
        : Tile(tile), Slot(slot), Narrative(narrative), tokens_(tokens) {}

    // The next token as an argument (advances the position).
    const std::string& Text() {
        static const std::string kNone;
        ++position_;
        return position_ >= 1 && position_ <= static_cast<int>(tokens_.size())
                   ? tokens_[static_cast<std::size_t>(position_ - 1)]
                   : kNone;
    }
    // The next token read as a number (Script_Number).
    int Number();

    // Ends the script after the current keyword.
    void Stop() { stopped_ = true; }
    bool Stopped() const { return stopped_; }

    // The position of the token read last (1 the first token) and the
    // number of tokens; for the run loop.
    int Position() const { return position_; }
    int Count() const { return static_cast<int>(tokens_.size()); }

    const int Tile;       // where tile-bound keywords act (0 none)
    const int Slot;       // the item slot item-bound keywords act on
    const int Narrative;  // 1: "narrative" shows its text

private:
    const std::vector<std::string>& tokens_;
    int position_ = 0;
    bool stopped_ = false;
};
