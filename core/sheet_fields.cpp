// Cutting and reading the fields of the embedded sheets.
#include "core/sheet_fields.h"

#include <charconv>
#include <cstdint>
#include <limits>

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
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    bool negative = false;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) negative = f[i++] == '-';
    std::int64_t v = 0;
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) {
        v = v * 10 + (f[i] - '0');
        if (v > limit) v = limit;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int>::max()) v = std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

double Sheet_Real(std::string_view f) {
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    if (i < f.size() && f[i] == '+') ++i;
    double v = 0.0;
    const auto r = std::from_chars(f.data() + i, f.data() + f.size(), v,
                                   std::chars_format::general);
    return r.ec == std::errc() ? v : 0.0;
}
