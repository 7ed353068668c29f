/*
 * Reads and writes the screen settings file as four pairs of a comment line and a value line. The
 * values are kept in the order of ScreenConfig's fields. Value lines are parsed through
 * Read_Decimal_Prefix.
 */
#include "core/config_file.h"

#include <array>
#include <climits>

#include "core/decimal_prefix.h"
#include "platform/stream.h"

namespace {

// Same order as the values array in Write_Screen_Config; index i labels the value i.
constexpr std::array<const char*, 4> kComments = {
    "; Renderer - [1] DirectX, [2] OpenGL",
    "; Color Depth - [16] 16-bit, [32] 32-bit",
    "; Screen Mode - [1] Full-screen, [2] Windowed",
    "; Screen Refresh Rate (Hz) -- 60Hz is recommended for best performace!",
};

}  // namespace

int Parse_Config_Value(const std::string& line) {
    const TDecimal_Prefix number = Read_Decimal_Prefix(line, " \t");
    // No number, or one this file cannot hold: 0.
    if (!number.Digits || number.Magnitude > INT_MAX) return 0;
    return static_cast<int>(number.Negative ? -number.Magnitude : number.Magnitude);
}

bool Read_Screen_Config(const std::string& path, ScreenConfig& out) {
    auto in = plat::Read_Stream(path);
    if (!in) return false;
    std::array<int, 4> values{};
    for (int& v : values) {
        // A file that ends early leaves the remaining values at 0.
        if (in->Eof()) break;
        in->ReadLine();  // comment
        if (in->Eof()) break;
        v = Parse_Config_Value(in->ReadLine());
    }
    // out is assigned whole, once, after all reading.
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

bool Write_Screen_Config(const std::string& path, const ScreenConfig& cfg) {
    try {
        auto file = plat::Write_Stream(path);
        if (!file) return false;
        const std::array<int, 4> values = {cfg.Renderer, cfg.BitDepth, cfg.Screen, cfg.RefreshHz};
        for (std::size_t i = 0; i < values.size(); ++i) {
            file->WriteLine(kComments[i]);
            file->WriteLine(std::to_string(values[i]));
        }
        file->Flush();
        return true;
    } catch (const plat::StreamError&) {
        return false;
    }
}
