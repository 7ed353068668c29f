/*
 * Bit operations on flag words share one mask that wraps the bit number into 0..31, and they work
 * on unsigned copies so that setting bit 31 never overflows a signed value. The formatter rounds
 * through an integer count of hundredths. Rand and Roll_Dice both draw from the rules' generator,
 * so they share its sequence.
 */
#include "core/helpers.h"

#include <algorithm>
#include <cstdint>

#include "platform/random.h"
#include "platform/system.h"

namespace {

std::uint32_t Bit_Mask(int bit) {
    // Masking with 31 keeps the shift in range: -1 becomes 31 and 33 becomes 1.
    return std::uint32_t{1} << (static_cast<unsigned>(bit) & 31u);
}

}  // namespace

int Bit_Test(int value, int bit) {
    return (static_cast<std::uint32_t>(value) & Bit_Mask(bit)) != 0 ? 1 : 0;
}

void Bit_Set(int& value, int bit) {
    value = static_cast<int>(static_cast<std::uint32_t>(value) | Bit_Mask(bit));
}

void Bit_Clear(int& value, int bit) {
    value = static_cast<int>(static_cast<std::uint32_t>(value) & ~Bit_Mask(bit));
}

void Bit_Toggle(int& value, int bit) {
    value = static_cast<int>(static_cast<std::uint32_t>(value) ^ Bit_Mask(bit));
}

std::string Format_Decimal(double x) {
    if (!(x >= static_cast<double>(0.05f))) return "0.0";  // NaN too
    // Beyond this the hundredths would not fit a long long.
    constexpr double largest = 1e15;
    long long n = static_cast<long long>(std::min(x, largest) * 100.0);
    // Halves round up on the hundredths digit: 0.25 gives n = 25, the 5 adds 10 to make 35, and
    // the short branch below prints "0.3".
    if (n % 10 >= 5) n += 10;
    // x is at least 0.05 here, so n is at least 10: two digits or more.
    const std::string digits = std::to_string(n);
    const std::size_t length = digits.size();
    std::string text = length > 2 ? digits.substr(0, length - 2) : std::string(1, '0');
    text += '.';
    text += digits[length - 2];
    return text;
}

int Rand(int low, int high) { return plat::Rules_Random().Int(low, high); }

int Roll_Dice(int n, int low, int high) {
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += plat::Rules_Random().Int(low, high);
    return sum;
}

bool Is_Vista() {
    return plat::Is_Windows_Vista_Family();
}
