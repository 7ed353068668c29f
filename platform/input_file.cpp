// Input frames as lines of plain text.
#include "platform/input_file.h"

#include <array>
#include <charconv>
#include <utility>

namespace plat {
namespace {

// Keys with a name of their own; letters, digits and function keys are
// named by rule (A, D7, F10).
constexpr std::array<std::pair<Key, std::string_view>, 23> kNamed{{
    {Key::Backspace, "Backspace"}, {Key::Tab, "Tab"},         {Key::Enter, "Enter"},
    {Key::Escape, "Escape"},       {Key::Space, "Space"},     {Key::PageUp, "PageUp"},
    {Key::PageDown, "PageDown"},   {Key::End, "End"},         {Key::Home, "Home"},
    {Key::Left, "Left"},           {Key::Up, "Up"},           {Key::Right, "Right"},
    {Key::Down, "Down"},           {Key::Insert, "Insert"},   {Key::Delete, "Delete"},
    {Key::LShift, "LShift"},       {Key::RShift, "RShift"},   {Key::LControl, "LControl"},
    {Key::RControl, "RControl"},   {Key::LAlt, "LAlt"},       {Key::RAlt, "RAlt"},
    {Key::Backquote, "Backquote"}, {Key::None, ""},
}};

// Indexed by the key's code minus Key::A's, so code 68 gives kLetters[3], "D"; the codes A to Z
// run on without a gap in keys.h.
constexpr std::array<std::string_view, 26> kLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                    "S", "T", "U", "V", "W", "X", "Y", "Z"};
// Digit-row names carry a D so they are not bare numbers: code 55 minus 48 gives index 7, "D7".
constexpr std::array<std::string_view, 10> kDigits{"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"};
constexpr std::array<std::string_view, 12> kFunctions{"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                      "F7", "F8", "F9", "F10", "F11", "F12"};

// Takes only a whole token of decimal digits, with the leading minus that from_chars allows for
// int: "12" gives 12 and "-3" gives -3, while "", "12x" and values beyond int give nullopt.
// Callers that need no sign check for it themselves.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Bytes up to 32, byte 127 and "%" become "%" and two upper-case hex digits, so a blank gives
// "%20" and a newline "%0A"; other bytes, UTF-8 ones from 128 up too, stay as they are. The result
// holds no blank, so a t: token stays one token.
std::string Escape_Text(std::u8string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char8_t c8 : text) {
        const auto c = static_cast<unsigned char>(c8);
        if (c <= 32 || c == 127 || c == '%') {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Reverses Escape_Text: each "%" needs two hex digits after it, in either case, which become one
// byte; too few or non-hex ones give nullopt.
std::optional<std::u8string> Unescape_Text(std::string_view text) {
    std::u8string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += static_cast<char8_t>(text[i]);
            continue;
        }
        // For a trailing "%4", i + 2 equals the size, so the second digit is missing.
        if (i + 2 >= text.size()) return std::nullopt;
        int value = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (ec != std::errc{} || ptr != text.data() + i + 3) return std::nullopt;
        out += static_cast<char8_t>(value);
        i += 2;
    }
    return out;
}

}  // namespace

// Letters, digits and function keys come by their ranges, the rest from kNamed; Key::None and any
// code with no entry yield "".
std::string_view Key_Name(Key key) {
    const int code = Key_Code(key);
    if (code >= Key_Code(Key::A) && code <= Key_Code(Key::Z)) return kLetters[static_cast<std::size_t>(code - Key_Code(Key::A))];
    if (code >= Key_Code(Key::D0) && code <= Key_Code(Key::D9)) return kDigits[static_cast<std::size_t>(code - Key_Code(Key::D0))];
    if (code >= Key_Code(Key::F1) && code <= Key_Code(Key::F12))
        return kFunctions[static_cast<std::size_t>(code - Key_Code(Key::F1))];
    for (const auto& [k, name] : kNamed)
        if (k == key) return name;
    return "";
}

// Tries every code from 1 to 255 and keeps the first whose Key_Name matches, so the two stay in
// step; the empty name is refused up front because many codes have it. Matching is case-sensitive:
// "a" is unknown.
std::optional<Key> Key_From_Name(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (int code = 1; code < 256; ++code)
        if (Key_Name(static_cast<Key>(code)) == name) return static_cast<Key>(code);
    return std::nullopt;
}

std::string Format_Input_Frame(const InputFrame& frame) {
    std::string line;
    const auto add = [&line](std::string_view token) {
        if (!line.empty()) line += ' ';
        line += token;
    };
    // -1 means not said, so a 0 is still written as "+0".
    if (frame.elapsed_ms >= 0) add("+" + std::to_string(frame.elapsed_ms));
    // With either coordinate below zero the position is left out and a replay keeps the pointer
    // where it was.
    if (frame.x >= 0 && frame.y >= 0) add("@" + std::to_string(frame.x) + "," + std::to_string(frame.y));
    if (frame.left) add("L");
    if (frame.right) add("R");
    if (frame.middle) add("M");
    if (frame.wheel != 0) add("w" + std::to_string(frame.wheel));
    for (Key k : frame.keys)
        if (!Key_Name(k).empty()) add("k:" + std::string(Key_Name(k)));
    for (Key k : frame.repeats)
        if (!Key_Name(k).empty()) add("r:" + std::string(Key_Name(k)));
    if (!frame.text.empty()) add("t:" + Escape_Text(frame.text));
    if (frame.close) add("close");
    // A frame with nothing to say still needs a line, so it is written as "-".
    return line.empty() ? "-" : line;
}

// Tokens set their parts in any order; a repeated token overwrites, but k: and r: append, so "k:A
// k:A" holds A twice. The first bad token ends the parse.
std::optional<InputFrame> Parse_Input_Frame(std::string_view line, std::string* error) {
    InputFrame frame;
    const auto fail = [error](std::string_view token) -> std::optional<InputFrame> {
        if (error) *error = "bad token \"" + std::string(token) + "\"";
        return std::nullopt;
    };
    std::size_t at = 0;
    while (at < line.size()) {
        // A "\r" left by a Windows line end is skipped like a blank.
        if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
            ++at;
            continue;
        }
        std::size_t end = line.find_first_of(" \t\r", at);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view token = line.substr(at, end - at);
        at = end;
        if (token == "-") continue;
        // Whole-word tokens are tried before the prefixes, so "R" is the right button and "r:X" a
        // repeat.
        if (token == "L") frame.left = true;
        else if (token == "R") frame.right = true;
        else if (token == "M") frame.middle = true;
        else if (token == "close") frame.close = true;
        else if (token[0] == '+') {
            const auto ms = Number(token.substr(1));
            if (!ms || *ms < 0) return fail(token);
            frame.elapsed_ms = *ms;
        } else if (token[0] == '@') {
            const std::size_t comma = token.find(',');
            if (comma == std::string_view::npos) return fail(token);
            // In "@12,34" x is read between "@" and the comma and y after it; "@,3" fails because
            // the empty x is no number.
            const auto x = Number(token.substr(1, comma - 1)), y = Number(token.substr(comma + 1));
            if (!x || !y || *x < 0 || *y < 0) return fail(token);
            frame.x = *x;
            frame.y = *y;
        } else if (token[0] == 'w') {
            const auto steps = Number(token.substr(1));
            if (!steps) return fail(token);
            frame.wheel = *steps;
        } else if (token.starts_with("k:") || token.starts_with("r:")) {
            const auto key = Key_From_Name(token.substr(2));
            if (!key) return fail(token);
            (token[0] == 'k' ? frame.keys : frame.repeats).push_back(*key);
        } else if (token.starts_with("t:")) {
            const auto text = Unescape_Text(token.substr(2));
            if (!text) return fail(token);
            // A later t: token replaces the text of an earlier one.
            frame.text = *text;
        } else {
            return fail(token);
        }
    }
    return frame;
}

}  // namespace plat
