/*
 * Parses a colour description such as "steel, leather grip" into parts. Each part holds its words
 * and, when one of them names a colour, a solid colour. The constructor cuts the text at commas
 * and at the joining words with, and, in and on. close() then picks the part's colour from kWords,
 * resolving hyphenated mixes through word_colour, and tints it with the modifier words. nth, part
 * and says query the parts in text order: nth counts only coloured parts, part finds the first
 * coloured part holding a word, and says searches every part.
 */
#include "items/look.h"
#include <cctype>

namespace items {

namespace {

using art::Color;

// A colour word, and whether it counts as a hue or a material.
struct Word {
    std::string_view word;
    Color color;
    bool hue;  // hues win over materials within a part
};

// When a part holds both kinds, close() picks the hue whatever the word order.
constexpr Word kWords[] = {
    // Hues.
    {"red", {192, 40, 36}, true},      {"crimson", {164, 22, 46}, true},   {"pink", {236, 150, 176}, true},
    {"orange", {232, 124, 34}, true},  {"amber", {226, 154, 40}, true},    {"yellow", {232, 204, 64}, true},
    {"gold", {226, 186, 66}, true},    {"golden", {226, 186, 66}, true},   {"green", {64, 156, 64}, true},
    {"lime", {156, 214, 60}, true},    {"jade", {84, 170, 120}, true},     {"blue", {56, 92, 204}, true},
    {"cyan", {72, 200, 212}, true},    {"indigo", {78, 62, 168}, true},    {"violet", {156, 84, 210}, true},
    {"purple", {124, 52, 156}, true},  {"brown", {134, 88, 50}, true},     {"white", {238, 238, 230}, true},
    {"off-white", {224, 216, 196}, true}, {"cream", {236, 224, 186}, true}, {"black", {44, 42, 48}, true},
    {"grey", {134, 134, 140}, true},   {"gray", {134, 134, 140}, true},    {"silver", {204, 208, 218}, true},
    {"yellowed", {222, 204, 150}, true}, {"clear", {206, 228, 236}, true},
    // Materials.
    {"iron", {124, 126, 134}, false},  {"steel", {178, 184, 196}, false},  {"metal", {142, 146, 158}, false},
    {"brass", {204, 172, 84}, false},  {"bronze", {178, 122, 62}, false},  {"copper", {194, 112, 70}, false},
    {"wood", {142, 98, 56}, false},    {"yew", {170, 124, 62}, false},     {"mahogany", {128, 52, 36}, false},
    {"ebony", {52, 44, 44}, false},    {"horn", {206, 186, 146}, false},   {"bone", {228, 220, 192}, false},
    {"leather", {134, 88, 50}, false}, {"parchment", {226, 208, 164}, false}, {"paper", {234, 228, 208}, false},
    {"linen", {228, 222, 202}, false}, {"cloth", {150, 140, 120}, false},  {"clay", {172, 112, 80}, false},
    {"glass", {190, 220, 228}, false}, {"crystal", {206, 234, 244}, false}, {"stone", {142, 138, 132}, false},
    {"mail", {156, 158, 166}, false},  {"wax", {168, 34, 34}, false},      {"silk", {242, 240, 232}, false},
};

// Exact, linear lookup; the first entry with the word is returned.
const Word* find_word(std::string_view w) {
    for (const Word& k : kWords)
        if (k.word == w) return &k;
    return nullptr;
}

// A word naming a colour, possibly a hyphenated mix ("red-brown").
bool word_colour(const std::string& w, Color* c, bool* hue) {
    // A whole word in the table, such as "off-white", is found before any dash split.
    if (const Word* k = find_word(w)) {
        *c = k->color;
        *hue = k->hue;
        return true;
    }
    size_t dash = w.find('-');
    if (dash == std::string::npos) return false;
    Color a, b;
    bool ha = false, hb = false;
    // Splits at the first dash and resolves the right side recursively, so "red-brown" becomes the
    // halfway mix of red and brown. The result counts as a hue if either side is one. If either
    // side is not a colour, such as "sky" in "sky-blue", the whole word is not a colour.
    if (!word_colour(w.substr(0, dash), &a, &ha) || !word_colour(w.substr(dash + 1), &b, &hb)) return false;
    *c = art::mix(a, b, 0.5);
    *hue = ha || hb;
    return true;
}

// Words that are not modifiers return c unchanged, so close() can apply every word of a part.
// Several modifiers stack in word order.
Color modify(Color c, const std::string& m) {
    const Color white{255, 255, 255};
    if (m == "light" || m == "pale") return art::mix(c, white, 0.45);
    if (m == "faint") return art::mix(c, white, 0.3);
    if (m == "milky") return art::mix(c, white, 0.35);
    if (m == "dark") return art::shade(c, 0.62);
    if (m == "deep") return art::shade(c, 0.72);
    if (m == "bright" || m == "shining") return art::shade(art::mix(c, white, 0.2), 1.1);
    if (m == "tarnished") return art::mix(c, {120, 104, 60}, 0.35);
    if (m == "rough") return art::shade(c, 0.85);
    if (m == "rusty") return art::mix(c, {150, 80, 40}, 0.45);
    return c;
}

// Unlike kind_words, keeps hyphens and bytes from 0x80 up inside words, so hyphenated mixes reach
// word_colour intact.
std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : text) {
        unsigned char u = static_cast<unsigned char>(ch);
        if (std::isalpha(u) || ch == '-' || u >= 0x80) {
            cur += static_cast<char>(std::tolower(u));
        } else if (!cur.empty()) {
            out.push_back(cur);
            cur.clear();
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

}  // namespace

Look::Look(std::string_view text) {
    // Cut at commas, then at the joining words.
    Part part;
    auto close = [&] {
        // Empty parts are dropped, so ", ," or "with and" adds nothing. Parts without a colour are
        // still kept so that says can find their words.
        if (part.words.empty()) return;
        Color hue_c, mat_c;
        bool have_hue = false, have_mat = false;
        for (const auto& w : part.words) {
            Color c;
            bool hue = false;
            if (!word_colour(w, &c, &hue)) continue;
            // Keeps the first hue and the first material. In "dark green leather" the hue green is
            // chosen, then darkened by "dark".
            if (hue && !have_hue) hue_c = c, have_hue = true;
            if (!hue && !have_mat) mat_c = c, have_mat = true;
        }
        if (have_hue || have_mat) {
            Color c = have_hue ? hue_c : mat_c;
            for (const auto& w : part.words) c = modify(c, w);
            part.coloured = true;
            part.color = art::solid(c);
        }
        parts_.push_back(std::move(part));
        part = Part{};
    };
    size_t start = 0;
    // Using <= lets empty text and the piece after a trailing comma pass through once; close()
    // then drops them as empty.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string_view piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        for (const auto& w : words_of(piece)) {
            // Joining words end the current part and are not stored, so says("with") never finds
            // them.
            if (w == "with" || w == "and" || w == "in" || w == "on") {
                close();
                continue;
            }
            part.words.push_back(w);
        }
        close();
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

Color Look::nth(int n, Color fallback) const {
    for (const Part& p : parts_)
        if (p.coloured && n-- == 0) return p.color;
    return fallback;
}

// Searches only coloured parts: in "gold with red stone", part("stone") gives red; an uncoloured
// part holding the word is skipped.
Color Look::part(std::string_view word, Color fallback) const {
    for (const Part& p : parts_)
        if (p.coloured)
            for (const auto& w : p.words)
                if (w == word) return p.color;
    return fallback;
}

// Looks at every part, coloured or not, and only exact words count: "scale" does not satisfy
// says("scales").
bool Look::says(std::string_view word) const {
    for (const Part& p : parts_)
        for (const auto& w : p.words)
            if (w == word) return true;
    return false;
}

}  // namespace items
