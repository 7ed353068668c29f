/*
 * Loads the item sheet's icon table into IconRow records. read_icon_table reads the whole file as
 * one string and hands it to parse_icon_table, which walks it line by line, splits each line with
 * split_csv and checks the frame number, range, uniqueness and kind. The first bad line stops
 * parsing; its message names the line and is then prefixed with the path. rows is cleared first,
 * so after a failure it holds the rows accepted before the bad line.
 */
#include "items/icon_table.h"
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace items {

namespace {

// Splits one CSV line; false when a quoted field is not closed.
bool split_csv(const std::string& line, std::vector<std::string>* fields) {
    // A quote anywhere opens quoting, and inside quotes a doubled quote yields one quote
    // character. So a,"b,""c""" splits into a and b,"c".
    fields->clear();
    std::string cur;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char ch = line[i];
        if (quoted) {
            if (ch != '"') cur += ch;
            else if (i + 1 < line.size() && line[i + 1] == '"') cur += '"', ++i;
            else quoted = false;
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            fields->push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    // The last field is always pushed, so "a," gives two fields, the second one empty.
    fields->push_back(cur);
    return !quoted;
}

bool parse_icon_table(const std::string& text, int frame_count, std::vector<IconRow>* rows, std::string* error) {
    rows->clear();
    std::istringstream in(text);
    std::string line;
    std::set<int> seen;
    std::vector<std::string> f;
    int number = 0;
    auto fail = [&](const std::string& why) {
        *error = "icon table line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // Drops a trailing CR so that files with CRLF line endings parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1 || line.empty()) continue;  // the header
        if (!split_csv(line, &f)) return fail("unclosed quote");
        if (f.size() != 4) return fail("expected 4 fields, found " + std::to_string(f.size()));
        IconRow row;
        const char* end = f[0].data() + f[0].size();
        // The whole field must be digits: both " 3" and "3x" are rejected.
        auto [p, ec] = std::from_chars(f[0].data(), end, row.frame);
        if (ec != std::errc() || p != end) return fail("frame '" + f[0] + "' is not a number");
        if (row.frame < 0 || row.frame >= frame_count) return fail("frame " + f[0] + " is outside the sheet");
        if (!seen.insert(row.frame).second) return fail("frame " + f[0] + " is listed twice");
        if (f[1].empty()) return fail("frame " + f[0] + " has no kind");
        row.kind = f[1];
        row.colour = f[2];
        row.item = f[3];
        rows->push_back(std::move(row));
    }
    // Only a file with no lines at all is rejected; a header-only file succeeds with zero rows.
    if (number == 0) {
        *error = "icon table is empty";
        return false;
    }
    return true;
}

}  // namespace

bool read_icon_table(const std::string& path, int frame_count, std::vector<IconRow>* rows, std::string* error) {
    // Binary mode keeps any CR bytes, which the parser strips itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!parse_icon_table(text.str(), frame_count, rows, error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace items
