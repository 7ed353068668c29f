// The colours of an icon, read from the colour words of its row in the
// icon table: "dark wood with iron bands", "steel, white with gold
// emblem", "cream paper, red seal". The text is cut into parts at commas
// and at " with ", " and ", " in ", " on "; each part takes the colour its
// words name (a hue such as "red" wins over a material such as "leather";
// "red-brown" mixes both; "light", "pale", "dark", "deep", "bright",
// "rusty" ... change it). Black is painted as a very dark grey: pure black is
// transparent in the game.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "art/color.h"

namespace items {

class Look {
public:
    explicit Look(std::string_view text);

    // The colour of the first part that names one, else the fallback.
    art::Color main(art::Color fallback) const { return nth(0, fallback); }
    // The colour of the n-th part that names one (0 is the main colour).
    art::Color nth(int n, art::Color fallback) const;
    // The colour of the first coloured part that contains the word
    // ("seal" in "gold seal", "runes", "fletching"), else the fallback.
    art::Color part(std::string_view word, art::Color fallback) const;
    // Whether the word stands anywhere in the text.
    bool says(std::string_view word) const;

private:
    struct Part {
        std::vector<std::string> words;
        bool coloured = false;
        art::Color color;
    };
    std::vector<Part> parts_;
};

}  // namespace items
