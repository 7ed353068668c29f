// Parsing a map source: sections [header], [legend], [grid], [objects],
// [creatures] (content/maps/README.md).
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>

#include "map_source.h"
#include "platform/text.h"

namespace mapc {

namespace {

// Every parse fault goes through here, so each message starts with "line N: ". The thrown
// Source_Error ends the whole parse at the first fault.
[[noreturn]] void fail(int line, const std::string& what) {
    throw Source_Error("line " + std::to_string(line) + ": " + what);
}

// Spaces and tabs are stripped from the front, and a carriage return is also stripped from the
// back, so " id = x\r" trims to "id = x".
std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return std::string(s.substr(a, b - a));
}

// A text value: trimmed, or taken as written between double quotes; then
// turned into CP1252 (a character CP1252 lacks is an error).
std::string text_value(std::string_view raw, int line) {
    std::string t = trim(raw);
    // Only one outer pair of quotes is removed, after trimming, so spaces inside quotes are kept
    // and "\"a\"b\"" becomes a"b.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    const std::string cp = plat::Utf8_To_Cp1252(t);
    // A fault is raised when the count of '?' changes across the conversion, that is when the
    // output holds a '?' the source did not have. A literal '?' in the source counts on both sides
    // and passes.
    if (std::count(cp.begin(), cp.end(), '?') != std::count(t.begin(), t.end(), '?'))
        fail(line, "'" + t + "' has a character the game's text cannot hold");
    return cp;
}

int int_value(std::string_view raw, int line, int base = 10) {
    const std::string t = trim(raw);
    int v = 0;
    // from_chars takes no leading '+', and base 16 reads hex digits without a 0x prefix, so colour
    // "FF8000" gives 16744448. A value too large for int sets ec and fails.
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v, base);
    // The whole trimmed text must be consumed, so "12a" is refused rather than read as 12.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) fail(line, "'" + t + "' is not a number");
    return v;
}

double real_value(std::string_view raw, int line) {
    const std::string t = trim(raw);
    char* end = nullptr;
    // strtod may accept exponents and other forms, so the end check is what refuses leftover text
    // such as "0.5x".
    const double v = std::strtod(t.c_str(), &end);
    if (t.empty() || end != t.c_str() + t.size()) fail(line, "'" + t + "' is not a number");
    return v;
}

// Both bounds are inclusive. Returning v unchanged lets the check wrap a value where it is
// assigned.
int in_range(int v, int lo, int hi, int line, const char* what) {
    if (v < lo || v > hi)
        fail(line, std::string(what) + " " + std::to_string(v) + " is not " + std::to_string(lo) + " to " +
                       std::to_string(hi));
    return v;
}

// "column,row" as a pair.
std::pair<int, int> column_row(std::string_view raw, int line) {
    const std::string t = trim(raw);
    const auto comma = t.find(',');
    // Only the first comma splits, so "3,4,5" fails because "4,5" is not a whole number.
    if (comma == std::string::npos) fail(line, "'" + t + "' is not column,row");
    return {in_range(int_value(t.substr(0, comma), line), 0, kColumns - 1, line, "column"),
            in_range(int_value(t.substr(comma + 1), line), 0, kRows - 1, line, "row")};
}

// A tile as a number or as column,row.
int tile_value(std::string_view raw, int line) {
    if (trim(raw).find(',') != std::string::npos) {
        const auto [c, r] = column_row(raw, line);
        // Tiles count row by row, so column 3, row 2 is tile 2 * 100 + 3 = 203.
        return r * kColumns + c;
    }
    // A plain number must lie between 0 and 19999, the cells of the 100 by 200 grid.
    return in_range(int_value(raw, line), 0, kColumns * kRows - 1, line, "tile");
}

// Splits at sep, outside double quotes.
std::vector<std::string> split(std::string_view s, char sep) {
    // Starts with one empty field, so empty input gives one empty field and "a||b" gives three.
    // Quote characters stay in the fields for text_value to strip.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char c : s) {
        if (c == '"') quoted = !quoted;
        if (c == sep && !quoted) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

bool is_map_id(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        // Only ASCII letters, digits, '_' and '-' are allowed, so an id holds no '/', '.' or
        // space; an empty string is not an id.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

void header_line(Header& h, const std::string& key, std::string_view value, int line) {
    // A key given again overwrites its earlier value, and an unknown key fails.
    if (key == "id") h.id = text_value(value, line);
    else if (key == "name") h.name = text_value(value, line);
    else if (key == "music1") h.music[0] = text_value(value, line);
    else if (key == "music2") h.music[1] = text_value(value, line);
    else if (key == "north") h.neighbour[0] = text_value(value, line);
    else if (key == "east") h.neighbour[1] = text_value(value, line);
    else if (key == "south") h.neighbour[2] = text_value(value, line);
    else if (key == "west") h.neighbour[3] = text_value(value, line);
    else if (key == "overlay") h.overlay = text_value(value, line);
    else if (key == "ambience") h.ambience = text_value(value, line);
    else if (key == "start") std::tie(h.column, h.row) = column_row(value, line);
    else if (key == "outdoors") h.outdoors = in_range(int_value(value, line), 0, 1, line, "outdoors");
    else if (key == "colour") h.colour = in_range(int_value(value, line, 16), 0, 0xFFFFFF, line, "colour");
    else if (key == "overlay_origin") {
        // Unlike start, the two origin numbers are not range-checked and may be negative.
        const auto parts = split(value, ',');
        if (parts.size() != 2) fail(line, "overlay_origin is x,y");
        h.origin_x = int_value(parts[0], line);
        h.origin_y = int_value(parts[1], line);
    } else if (key == "fog") h.fog = in_range(int_value(value, line), 0, 1, line, "fog");
    else fail(line, "unknown header key '" + key + "'");
    // All four neighbours are rechecked after every header line, so a bad id fails on the line
    // that set it. An empty neighbour means none and passes.
    for (const auto& n : h.neighbour)
        if (!n.empty() && !is_map_id(n)) fail(line, "'" + n + "' is not a map id");
}

Cell legend_cell(std::string_view spec, int line) {
    Cell c;
    std::istringstream words{std::string(spec)};
    std::string key, value;
    // Words come in key-value pairs in any order; keys not given stay 0 and a repeated key keeps
    // its last value. For example, "base 10 obj 251" gives base 10, obj 251 and zeros elsewhere.
    while (words >> key) {
        if (!(words >> value)) fail(line, "'" + key + "' has no value");
        // The value is read as a number before the key is looked at, so an unknown key with a
        // non-numeric value reports the number fault.
        const int v = int_value(value, line);
        if (key == "base") c.base = in_range(v, 0, 255, line, "base");
        else if (key == "decal") c.base_decal = in_range(v, 0, 255, line, "decal");
        else if (key == "obj") c.obj = in_range(v, 0, 65535, line, "obj");
        else if (key == "objdecal") c.obj_decal = in_range(v, 0, 255, line, "objdecal");
        else if (key == "barrier") c.barrier = in_range(v, 0, 255, line, "barrier");
        else if (key == "code") c.code = in_range(v, 0, 255, line, "code");
        else fail(line, "unknown cell key '" + key + "'");
    }
    return c;
}

Object object_line(std::string_view s, int line) {
    const auto f = split(s, '|');
    // Fields are counted after splitting outside quotes, so a '|' inside a quoted text does not
    // add a field.
    if (f.size() != 13) fail(line, "a map object has 13 fields separated by '|', not " + std::to_string(f.size()));
    Object o;
    o.tile = tile_value(f[0], line);
    o.description = text_value(f[1], line);
    o.description2 = text_value(f[2], line);
    o.condition = real_value(f[3], line);
    o.resistance = real_value(f[4], line);
    o.lock = in_range(int_value(f[5], line), 0, 99, line, "lock");
    o.trap = in_range(int_value(f[6], line), 0, 8, line, "trap");
    o.value = in_range(int_value(f[7], line), 0, 255, line, "value");
    o.state = in_range(int_value(f[8], line), 0, 5, line, "state");
    o.discovered = in_range(int_value(f[9], line), 0, 1, line, "discovered");
    o.remove_if_empty = in_range(int_value(f[10], line), 0, 1, line, "remove");
    o.script = text_value(f[11], line);
    // Items are ';'-separated inside the last field; fewer than 8 leave the rest empty, and an
    // empty field yields one empty item.
    const auto items = split(f[12], ';');
    if (items.size() > 8) fail(line, "a map object holds at most 8 items");
    for (std::size_t i = 0; i < items.size(); ++i) o.items[i] = text_value(items[i], line);
    return o;
}

Creature creature_line(std::string_view s, int line) {
    const auto f = split(s, '|');
    if (f.size() != 4) fail(line, "a creature has 4 fields separated by '|', not " + std::to_string(f.size()));
    Creature c;
    c.id = in_range(int_value(f[0], line), 1, 255, line, "creature id");
    std::tie(c.column, c.row) = column_row(f[1], line);
    // The game lists only the creatures off the border.
    in_range(c.column, 1, kColumns - 2, line, "creature column");
    in_range(c.row, 1, kRows - 2, line, "creature row");
    c.facing = in_range(int_value(f[2], line), 1, 8, line, "facing");
    c.script = text_value(f[3], line);
    return c;
}

}  // namespace

Map Parse_Map_Source(std::string_view text) {
    Map map;
    std::map<char, Cell> legend;
    std::vector<std::string> grid;
    std::string section;
    int grid_line = 0;

    int number = 0;
    std::size_t at = 0;
    // Using <= visits the empty piece after a final newline, which is then skipped as blank; an
    // empty text reads as one empty line.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(at, end - at));
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();

        // Until 200 rows are held, every line after [grid], blank or starting with '#', is taken
        // untrimmed as a row. Comments cannot sit among the rows.
        if (section == "grid" && grid.size() < static_cast<std::size_t>(kRows)) {
            // The first row's line number is kept so that legend faults found later can name the
            // source line of a grid cell.
            if (grid.empty()) grid_line = number;
            if (line.size() != static_cast<std::size_t>(kColumns))
                fail(number, "a grid row has " + std::to_string(kColumns) + " characters, not " +
                                 std::to_string(line.size()));
            grid.push_back(line);
            continue;
        }
        const std::string t = trim(line);
        if (t.empty() || t.front() == '#') continue;
        // A bracketed line switches section, and sections may come in any order and more than
        // once.
        if (t.front() == '[' && t.back() == ']') {
            section = t.substr(1, t.size() - 2);
            if (section != "header" && section != "legend" && section != "grid" && section != "objects" &&
                section != "creatures")
                fail(number, "unknown section [" + section + "]");
            continue;
        }
        if (section == "header") {
            const auto eq = t.find('=');
            if (eq == std::string::npos) fail(number, "a header line is key = value");
            header_line(map.header, trim(t.substr(0, eq)), std::string_view(t).substr(eq + 1), number);
        } else if (section == "legend") {
            // "X = base 10 obj 251": the character is the line's first one.
            const std::string rest = trim(std::string_view(line).substr(1));
            if (line.size() < 2 || line[0] == ' ' || rest.empty() || rest.front() != '=')
                fail(number, "a legend line is: <character> = <cell>");
            // A character defined twice keeps its later cell.
            legend[line[0]] = legend_cell(std::string_view(rest).substr(1), number);
        } else if (section == "objects") {
            map.objects.push_back(object_line(t, number));
        } else if (section == "creatures") {
            map.creatures.push_back(creature_line(t, number));
        } else if (section == "grid") {
            // Reached only once the grid holds 200 rows: any further non-blank, non-comment line
            // in [grid] is a row too many.
            fail(number, "the grid has " + std::to_string(kRows) + " rows");
        } else {
            fail(number, "text before the first section");
        }
    }

    if (!is_map_id(map.header.id)) fail(1, "the header's id '" + map.header.id + "' is not a map id");
    // number now holds the count of lines read, so this fault names the source's end.
    if (grid.size() != static_cast<std::size_t>(kRows))
        fail(number, "the grid has " + std::to_string(grid.size()) + " rows, not " + std::to_string(kRows));
    map.cells.reserve(static_cast<std::size_t>(kColumns * kRows));
    // Cells are built row by row, the same tile order that tile_value uses.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const char ch = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const auto it = legend.find(ch);
            if (it == legend.end())
                fail(grid_line + r, std::string("'") + ch + "' (column " + std::to_string(c) + ") is not in the legend");
            map.cells.push_back(it->second);
        }
    // An object standing on a tile whose cell code is 6 must carry a map id as its first
    // description. This runs last because objects may come before the grid.
    for (const Object& o : map.objects)
        if (map.cells[static_cast<std::size_t>(o.tile)].code == 6 && !is_map_id(o.description))
            fail(1, "the exit at tile " + std::to_string(o.tile) + " names no map id");
    return map;
}

}  // namespace mapc
