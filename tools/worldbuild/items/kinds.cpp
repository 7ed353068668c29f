/*
 * Maps an item's kind text to an icon Family. kind_words lowercases the text and splits it into
 * letter-only words. family_of then tries each keyword of kKeywords, in table order, against every
 * one of those words, and matches accepts the keyword or its plural. Because the outer loop runs
 * over the table, the earliest matching keyword wins wherever its word stands in the text. For
 * example, "throwing knife" is Thrown, because "throwing" comes before "knife".
 */
#include "items/kinds.h"
#include <cctype>

namespace items {

namespace {

// One table entry: a keyword and the family it selects.
struct Keyword {
    std::string_view word;
    Family family;
};

// Order matters: "mail leggings" are legs before "mail" is a torso, a
// "throwing knife" is thrown before "knife" is a blade, "gold coins" are
// gold before anything else.
constexpr Keyword kKeywords[] = {
    {"coin", Family::Gold},
    {"leggings", Family::Legs},      {"trousers", Family::Legs},      {"breeches", Family::Legs},
    {"boot", Family::Boots},         {"sandal", Family::Boots},       {"shoe", Family::Boots},
    {"glove", Family::Gloves},       {"gauntlet", Family::Gloves},    {"bracer", Family::Gloves},
    {"belt", Family::Belt},          {"girdle", Family::Belt},
    {"shield", Family::Shield},      {"buckler", Family::Shield},
    {"coif", Family::Helmet},        {"helm", Family::Helmet},        {"helmet", Family::Helmet},
    {"cap", Family::Helmet},         {"hat", Family::Helmet},         {"hood", Family::Helmet},
    {"cloak", Family::Cloak},        {"mantle", Family::Cloak},       {"cape", Family::Cloak},
    {"shirt", Family::Torso},        {"vest", Family::Torso},         {"hauberk", Family::Torso},
    {"coat", Family::Torso},         {"armour", Family::Torso},       {"armor", Family::Torso},
    {"brigandine", Family::Torso},   {"cuirass", Family::Torso},      {"breastplate", Family::Torso},
    {"jerkin", Family::Torso},       {"robe", Family::Torso},
    {"ring", Family::Ring},
    {"amulet", Family::Amulet},      {"pendant", Family::Amulet},     {"talisman", Family::Amulet},
    {"necklace", Family::Amulet},
    {"wand", Family::Wand},
    {"scroll", Family::Scroll},
    {"book", Family::Book},          {"tome", Family::Book},
    {"letter", Family::Note},        {"note", Family::Note},          {"page", Family::Note},
    {"scrap", Family::Note},         {"map", Family::Note},
    {"lantern", Family::Odd},
    {"torch", Family::Torch},
    {"key", Family::Key},
    {"pick", Family::Lockpick},      {"lockpick", Family::Lockpick},
    {"arrow", Family::Arrows},       {"quiver", Family::Arrows},
    {"bow", Family::Bow},
    {"dart", Family::Thrown},        {"throwing", Family::Thrown},    {"rock", Family::Thrown},
    {"dagger", Family::Blade},       {"sword", Family::Blade},        {"knife", Family::Blade},
    {"axe", Family::Hafted},         {"mace", Family::Hafted},        {"club", Family::Hafted},
    {"hammer", Family::Hafted},      {"quarterstaff", Family::Hafted}, {"staff", Family::Hafted},
    {"sickle", Family::Hafted},
    {"spear", Family::Spear},        {"harpoon", Family::Spear},
    {"potion", Family::Vessel},      {"flask", Family::Vessel},       {"vial", Family::Vessel},
    {"bottle", Family::Vessel},      {"jar", Family::Vessel},         {"crucible", Family::Vessel},
    {"gem", Family::Gem},            {"jewel", Family::Gem},
    {"skull", Family::Bones},        {"bone", Family::Bones},
    {"tool", Family::Tool},          {"pliers", Family::Tool},        {"sextant", Family::Tool},
    {"bread", Family::Food},         {"loaf", Family::Food},          {"fish", Family::Food},
    {"apple", Family::Food},
    {"lump", Family::Reagent},       {"resin", Family::Reagent},      {"root", Family::Reagent},
    {"thread", Family::Reagent},     {"spool", Family::Reagent},      {"mushroom", Family::Reagent},
    {"sprig", Family::Reagent},      {"herb", Family::Reagent},       {"berry", Family::Reagent},
    {"amber", Family::Reagent},      {"powder", Family::Reagent},     {"pouch", Family::Reagent},
    {"charcoal", Family::Reagent},   {"web", Family::Reagent},        {"ash", Family::Reagent},
    {"ingot", Family::Reagent},
    {"urn", Family::Odd},            {"egg", Family::Odd},            {"larva", Family::Odd},
    {"object", Family::Odd},         {"shard", Family::Odd},
};

// Matches the whole word only: exactly the key, the key plus "s" or "es", or, for a key ending in
// y, that y replaced by "ies". "swords" matches sword, and "berries" matches berry (same "berr"
// stem, two letters longer). "pickaxe" matches neither pick nor axe.
bool matches(std::string_view word, std::string_view key) {
    if (word == key) return true;
    if (word.size() > key.size() && word.substr(0, key.size()) == key) {
        std::string_view rest = word.substr(key.size());
        return rest == "s" || rest == "es";
    }
    if (key.back() == 'y' && word.size() == key.size() + 2)  // berry -> berries
        return word.substr(0, key.size() - 1) == key.substr(0, key.size() - 1) && word.substr(key.size() - 1) == "ies";
    return false;
}

}  // namespace

// Any non-letter ends a word, so "off-white" yields off and white, and digits vanish.
std::vector<std::string> kind_words(std::string_view text) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : text) {
        unsigned char u = static_cast<unsigned char>(ch);
        if (std::isalpha(u)) {
            cur += static_cast<char>(std::tolower(u));
        } else if (!cur.empty()) {
            out.push_back(cur);
            cur.clear();
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Returns nothing when no word matches any keyword, including for an empty kind.
std::optional<Family> family_of(std::string_view kind) {
    const auto words = kind_words(kind);
    for (const Keyword& k : kKeywords)
        for (const auto& w : words)
            if (matches(w, k.word)) return k.family;
    return std::nullopt;
}

}  // namespace items
