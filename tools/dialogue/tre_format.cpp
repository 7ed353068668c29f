/*
 * Serializes one dialogue Record by appending its bytes to a caller's string, in the layout
 * tre_format.h gives. Integers go out as four little-endian bytes and texts as a length prefix
 * plus raw bytes. The item and script fields go out as CR LF-ended lines.
 */
#include "tre_format.h"

#include <cstdint>

namespace dialogue {

namespace {

void put_int(std::string& out, std::int32_t v) {
    // Casting to unsigned first makes the shifts well defined for negative values, so -1 comes out
    // as FF FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
}

void put_text(std::string& out, const std::string& text) {
    put_int(out, static_cast<std::int32_t>(text.size()));
    out += text;
}

void put_line(std::string& out, const std::string& line) {
    out += line;
    out += "\r\n";
}

}  // namespace

void write_record(std::string& out, const Record& r) {
    put_int(out, r.branch);
    put_int(out, r.node);
    put_text(out, r.response);
    put_text(out, r.statement);
    put_int(out, r.quest_required);
    put_int(out, r.quest_required_state);
    put_int(out, r.quest_denied);
    put_int(out, r.quest_denied_state);
    put_int(out, 0);
    put_int(out, 0);
    put_int(out, r.child);
    put_line(out, r.item_required);
    put_line(out, r.script);
    put_line(out, "");
    put_line(out, "");
}

}  // namespace dialogue
