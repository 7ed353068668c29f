#pragma once
// The comma-separated sheets linked into the game (the master item sheet,
// the creature sheet) are cut and read the same way: every double quote is
// dropped and every comma ends a field, so no field can hold a comma.
#include <string>
#include <string_view>
#include <vector>

// The fields of one sheet line, field 1 first; the text after the last comma
// is the last field, so a line always has at least one field.
std::vector<std::string> Split_Sheet_Fields(std::string_view line);

// A decimal integer: leading blanks skipped, an optional sign, then the
// digits up to the first other character; no digits gives 0. Saturates at
// the int range.
int Sheet_Int(std::string_view field);

// A decimal real in the same manner ("2.5", " 0.25 ", "1e3"); no number gives 0.
double Sheet_Real(std::string_view field);
