// Cutting and reading the fields of the embedded sheets.
#include "core/sheet_fields.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "core/decimal_prefix.h"

// Starts with one empty field, so an empty line gives one empty field; "a,\"b\"," gives "a", "b"
// and "".
std::vector<std::string> Split_Sheet_Fields(std::string_view line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '"') continue;
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

int Sheet_Int(std::string_view f) {
    const TDecimal_Prefix number = Read_Decimal_Prefix(f, " ");
    const std::int64_t v = number.Negative ? -number.Magnitude : number.Magnitude;
    return static_cast<int>(std::min<std::int64_t>(v, std::numeric_limits<int>::max()));
}

double Sheet_Real(std::string_view f) {
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    // The '+' is skipped by hand because std::from_chars takes no plus sign; text after the number
    // is ignored, and a failed or out-of-range parse gives 0.0.
    if (i < f.size() && f[i] == '+') ++i;
    double v = 0.0;
    const auto r = std::from_chars(f.data() + i, f.data() + f.size(), v,
                                   std::chars_format::general);
    return r.ec == std::errc() ? v : 0.0;
}
