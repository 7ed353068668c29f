// qv_presets: the preset characters, one file per source, in the layout of
// a saved character (rules/character_record.cpp reads it; a test reads
// every preset back with the game's reader).
//
//   qv_presets <master_item_sheet.csv> <output folder> <source.txt>...
//
// A source (content/characters/README.md) gives the character's texts and
// numbers and its items by slot and name; each item's record is the item
// sheet's row of that name. Writes <output folder>/<source name>. A faulty
// source fails (exit code 1) naming its line.
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/byte_writer.h"
#include "platform/text.h"

namespace {

// The tool's one error type; on the way up, each message gains the source line and then the file
// name.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw Fault("cannot read " + p.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// getline yields no extra empty line after a final newline; a CR before each LF is removed.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream s(text);
    std::string line;
    while (std::getline(s, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Only spaces and tabs count as blank; an all-blank string gives "".
std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// stoi skips leading whitespace and throws invalid_argument or out_of_range. Leftover text such as
// "5x" also throws invalid_argument. parse_character catches all of these as std::logic_error.
int to_int(const std::string& s) {
    std::size_t used = 0;
    const int v = std::stoi(s, &used);
    if (used != s.size()) throw std::invalid_argument(s);
    return v;
}

// ---- The item sheet's rows, as the game reads them -------------------------

// The keywords the game replaces in every sheet line, in its order.
const std::array<std::pair<const char*, int>, 50> kKeywords = {{
    {"IC_QUIVER", 2},   {"IC_HELM", 3},     {"IC_CLOAK", 4},    {"IC_AMULET", 11},  {"IC_TORSO", 5},
    {"IC_WEAPON", 1},   {"IC_BELT", 6},     {"IC_GAUNTS", 7},   {"IC_LEGS", 8},     {"IC_RING", 12},
    {"IC_SHIELD", 9},   {"IC_BOOTS", 10},   {"IC_KEY", 26},     {"IC_QUEST", 25},   {"IC_MISC", 18},
    {"IC_GOLD", 23},    {"IC_POTION", 15},  {"IC_LOCKPICK", 19}, {"IC_NOTE", 24},   {"IC_GEM", 20},
    {"IC_SCROLL", 13},  {"IC_WAND", 14},    {"IC_REAGENT", 16}, {"IC_REACTANT", 17}, {"IC_TORCH", 21},
    {"IC_FOOD", 22},    {"SKILL_ALCHEMY", 1}, {"SKILL_ARCANE_DIVINATION", 2}, {"SKILL_ARCANE_ELEMENTAL", 3},
    {"SKILL_ARMOR_LIGHT", 4}, {"SKILL_ARMOR_HEAVY", 5}, {"SKILL_ARMOR_SHIELDS", 6}, {"SKILL_CARTOGRAPHY", 7},
    {"SKILL_DODGE", 8}, {"SKILL_HIDE_SHADOWS", 9}, {"SKILL_LORE", 10}, {"SKILL_MEDITATION", 11},
    {"SKILL_MERCANTILE", 12}, {"SKILL_MOVE_SILENT", 13}, {"SKILL_PICK_LOCKS", 14}, {"SKILL_SKULLDUGGERY", 15},
    {"SKILL_SPOT_HIDDEN", 16}, {"SKILL_SURVIVAL", 17}, {"SKILL_UNARMED_COMBAT", 18},
    {"SKILL_WEAPON_BLUDGEONING", 19}, {"SKILL_WEAPON_BOW", 20}, {"SKILL_WEAPON_CLEAVING", 21},
    {"SKILL_WEAPON_SHORT_BLADE", 22}, {"SKILL_WEAPON_SWORD", 23}, {"SKILL_WEAPON_THROWN", 24},
}};

// One sheet row: numbers holds the 19 int fields of the saved item record, 18 of them from the
// sheet, with Quantity left 0.
struct Item {
    int category = 0;
    std::string name;
    double weight = 0;
    std::array<int, 19> numbers{};  // Skill_Req .. Effect, Quantity at [5]
    std::string script;
};

// A leading decimal integer as the game reads it; no digits give 0.
int lead_int(const std::string& f) {
    // Only spaces are skipped. The digits accumulate with the value capped at 2147483648 so that a
    // negative can reach the int minimum: "-99999999999" gives -2147483648, "99999999999" gives
    // 2147483647 and "12abc" gives 12.
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    bool neg = false;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) neg = f[i++] == '-';
    long long v = 0;
    for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) v = std::min(v * 10 + (f[i] - '0'), 2147483648LL);
    v = neg ? -v : v;
    return static_cast<int>(std::min(v, 2147483647LL));
}

Item item_from_line(std::string line) {
    // Every occurrence anywhere in the line is replaced, also inside a name, so "IC_HELM" becomes
    // "3". The search resumes past the inserted digits.
    for (const auto& [word, number] : kKeywords) {
        const std::string n = std::to_string(number);
        for (std::size_t at = 0; (at = line.find(word, at)) != std::string::npos; at += n.size())
            line.replace(at, std::strlen(word), n);
    }
    // Quotes are dropped everywhere and every comma splits, so a comma inside quotes still starts
    // a new field.
    std::vector<std::string> f(1);
    for (char c : line) {
        if (c == '"') continue;
        if (c == ',') f.emplace_back();
        else f.back() += c;
    }
    // Short rows are padded with empty fields, which read as 0, and fields past the 22nd are
    // dropped.
    f.resize(22);
    Item it;
    it.category = lead_int(f[0]);
    it.name = f[1];
    // No end check is made: "1.5kg" reads 1.5 and plain text gives 0.
    it.weight = std::strtod(f[2].c_str(), nullptr);
    // Sheet columns 4 to 21 in the record's order, which has Quantity (not
    // in the sheet) after Combinable.
    int k = 0;
    // Worked through: columns 3 to 7 fill numbers[0..4]; at column 8, k is 5 and is skipped, so it
    // lands in [6], and column 20 reaches [18].
    for (int col = 3; col <= 20; ++col) {
        if (k == 5) ++k;
        it.numbers[static_cast<std::size_t>(k++)] = lead_int(f[static_cast<std::size_t>(col)]);
    }
    it.script = f[21];
    return it;
}

std::map<std::string, Item> read_sheet(const std::filesystem::path& p) {
    std::map<std::string, Item> items;
    // The whole sheet is converted to CP1252 before splitting, so its names compare with source
    // values that were converted the same way.
    for (const std::string& line : lines_of(plat::Utf8_To_Cp1252(read_text(p)))) {
        if (line.empty()) continue;
        Item it = item_from_line(line);
        items.emplace(it.name, it);  // the first row of a name is the one the game finds
    }
    return items;
}

// ---- The character ----------------------------------------------------------

constexpr int kSlots = 93;

// Index 0 of attribute and skill is unused, since the keys fill 1 to 8 and 1 to 24. slot holds
// pointers into the sheet map, which must outlive the Character.
struct Character {
    std::string name, sex, origin, axiom, klass;
    std::array<int, 9> attribute{};
    std::array<int, 25> skill{};
    int hp = 0, mp = 0, level = 1, gold = 0, attribute_points = 0, skill_points = 0;
    int facing = 4, portrait = 0, torches = 0;
    std::array<int, 40> spell{};
    std::array<const Item*, kSlots> slot{};
    std::array<int, kSlots> quantity{};  // 0: the sheet's (none)
};

Character parse_character(const std::string& utf8, const std::map<std::string, Item>& sheet) {
    Character ch;
    int number = 0;
    // Blank and '#' lines are counted too, so fault numbers match the source's lines.
    for (const std::string& raw : lines_of(plat::Utf8_To_Cp1252(utf8))) {
        ++number;
        const std::string t = trim(raw);
        if (t.empty() || t[0] == '#') continue;
        const auto eq = t.find('=');
        if (eq == std::string::npos) throw Fault("line " + std::to_string(number) + ": key = value expected");
        const std::string key = trim(t.substr(0, eq)), value = trim(t.substr(eq + 1));
        // The logic_error handler turns to_int's invalid_argument and out_of_range into a "not a
        // number" fault. Faults from the checks get the line number prefixed.
        try {
            std::istringstream words(value);
            if (key == "name") ch.name = value;
            else if (key == "sex") ch.sex = value;
            else if (key == "origin") ch.origin = value;
            else if (key == "axiom") ch.axiom = value;
            else if (key == "class") ch.klass = value;
            else if (key == "attributes") {
                // Eight words are read into attribute[1..8]; words after the eighth are not read.
                for (int i = 1; i <= 8; ++i)
                    if (!(words >> ch.attribute[static_cast<std::size_t>(i)])) throw Fault("eight attributes expected");
            } else if (key == "skills") {
                std::string pair;
                while (words >> pair) {
                    const auto colon = pair.find(':');
                    // The number is read before the colon check; with no colon, substr takes the
                    // whole word, so "5" fails as "skill:level expected". "3:40" sets skill[3] to
                    // 40, and a repeated skill keeps its later level.
                    const int s = to_int(pair.substr(0, colon));
                    if (colon == std::string::npos || s < 1 || s > 24) throw Fault("skill:level expected");
                    ch.skill[static_cast<std::size_t>(s)] = to_int(pair.substr(colon + 1));
                }
            } else if (key == "spells") {
                int s = 0;
                // Each number marks that spell with 1; reading ends at the first word that is not
                // a number.
                while (words >> s) {
                    if (s < 0 || s > 39) throw Fault("spells are 0 to 39");
                    ch.spell[static_cast<std::size_t>(s)] = 1;
                }
            } else if (key == "hp") ch.hp = to_int(value);
            else if (key == "mp") ch.mp = to_int(value);
            else if (key == "level") ch.level = to_int(value);
            else if (key == "gold") ch.gold = to_int(value);
            else if (key == "attribute_points") ch.attribute_points = to_int(value);
            else if (key == "skill_points") ch.skill_points = to_int(value);
            else if (key == "facing") ch.facing = to_int(value);
            else if (key == "portrait") ch.portrait = to_int(value);
            else if (key == "torches") ch.torches = to_int(value);
            else if (key.rfind("item ", 0) == 0) {
                // A key such as "item 12" names slot 12. Slot 0 is refused and so always stays
                // empty.
                const int s = to_int(trim(key.substr(5)));
                if (s < 1 || s >= kSlots) throw Fault("item slots are 1 to 92");
                const auto it = sheet.find(value);
                if (it == sheet.end()) throw Fault("'" + value + "' is not in the item sheet");
                // A pointer into the sheet is stored, so the same item may fill several slots.
                ch.slot[static_cast<std::size_t>(s)] = &it->second;
            } else if (key.rfind("count ", 0) == 0) {
                const int s = to_int(trim(key.substr(6)));
                if (s < 1 || s >= kSlots) throw Fault("item slots are 1 to 92");
                const int n = to_int(value);
                if (n < 1) throw Fault("a count is 1 or more");
                ch.quantity[static_cast<std::size_t>(s)] = n;
            } else throw Fault("unknown key '" + key + "'");
        } catch (const std::logic_error&) {
            throw Fault("line " + std::to_string(number) + ": '" + value + "' is not a number");
        } catch (const Fault& f) {
            throw Fault("line " + std::to_string(number) + ": " + f.what());
        }
    }
    // This is checked after all lines so that name and class may appear anywhere in the source.
    if (ch.name.empty() || ch.klass.empty()) throw Fault("a character needs a name and a class");
    // A count needs an item in its slot. An item without a count is written with Quantity 0, since
    // the sheet gives none.
    for (int s = 0; s < kSlots; ++s)
        if (ch.quantity[static_cast<std::size_t>(s)] != 0 && ch.slot[static_cast<std::size_t>(s)] == nullptr)
            throw Fault("count " + std::to_string(s) + " without an item");
    return ch;
}

// Adds an item-record writer to Byte_Writer so that record_bytes can emit the slots with the same
// calls it uses elsewhere.
struct Out : common::Byte_Writer {
    // An item record; a quantity above 0 replaces the sheet's.
    void item(const Item* it, int quantity) {
        // An empty slot is written as a default Item, with category 0, empty texts and zero
        // numbers, still as a full-size record.
        static const Item empty;
        Item i = it ? *it : empty;
        if (quantity > 0) i.numbers[5] = quantity;
        i32(i.category);
        line(i.name);
        f64(i.weight);
        for (int n : i.numbers) i32(n);
        line(i.script);
        line("");  // Spell
        i32(0);    // Spell_Power
        i32(0);    // Charges
    }
};

// The saved character's layout, field by field.
std::vector<unsigned char> record_bytes(const Character& c) {
    // The field order and every loop count here follow the saved record's fixed layout, not the
    // number of values in the source.
    Out o;
    o.i32(0);  // ID: the player
    for (const std::string* s : {&c.name, &c.sex, &c.origin, &c.axiom, &c.klass}) o.line(*s);
    o.i32(1);  // Alignment
    for (int i = 1; i <= 8; ++i) o.i32(c.attribute[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= 24; ++i) o.i32(c.skill[static_cast<std::size_t>(i)]);
    // hp and mp are each written twice, then a 0, level, gold and the two point pools.
    for (int v : {c.hp, c.mp, c.hp, c.mp, 0, c.level, c.gold, c.attribute_points, c.skill_points}) o.i32(v);
    for (int i = 1; i <= 34; ++i) {
        o.i32(0);  // Effect
        o.i32(0);  // Effect_Level
    }
    for (int i = 1; i <= 6; ++i) {
        o.i32(0);
        o.line("");
        o.line("");
    }
    o.i32(c.torches);
    o.i32(0);  // Torch_Time
    // Only spells 0 to 35 go here; 36 to 39 are written at the very end, after the item slots.
    for (int i = 0; i < 36; ++i) o.i32(c.spell[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 10; ++i) {
        o.line("");
        o.i32(0);
    }
    for (int v : {c.facing, 0, 0}) o.i32(v);  // Facing, X, Y
    o.byte(0);                                 // Light
    o.f32(0.0f);                               // Light_Falloff
    for (int v : {0, 0, 0, 1, c.portrait}) o.i32(v);  // LightR, LightG, LightB, RoundsPerTurn, Portrait
    o.byte(0);                                        // FLAG_AILMENT
    // All 93 slots are written, index 0 included, which parse_character never fills.
    for (int s = 0; s < kSlots; ++s) o.item(c.slot[static_cast<std::size_t>(s)], c.quantity[static_cast<std::size_t>(s)]);
    for (int i = 36; i < 40; ++i) o.i32(c.spell[static_cast<std::size_t>(i)]);
    return o.bytes();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: qv_presets <master_item_sheet.csv> <output folder> <source.txt>...\n");
        return 2;
    }
    try {
        // The sheet is read once and shared by every source; record_bytes reads items through
        // pointers into it.
        const auto sheet = read_sheet(argv[1]);
        for (int i = 3; i < argc; ++i) {
            const std::filesystem::path source = argv[i];
            Character ch;
            // The inner catch prefixes the source path. The first faulty source stops the run, and
            // presets already written stay on disk.
            try {
                ch = parse_character(read_text(source), sheet);
            } catch (const Fault& f) {
                throw Fault(source.string() + ": " + f.what());
            }
            // The output is named by the source's stem, without extension: "knight.txt" writes
            // "knight".
            const auto path = std::filesystem::path(argv[2]) / source.stem();
            if (!common::write_file(path.string(), record_bytes(ch)))
                throw Fault("cannot write " + source.stem().string());
        }
    } catch (const Fault& f) {
        std::fprintf(stderr, "qv_presets: %s\n", f.what());
        return 1;
    }
    return 0;
}
