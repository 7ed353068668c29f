#pragma once
// The ten merchants by key: the script keyword init_trade names one, and the
// trade window keeps his stock under it.
#include <array>
#include <cstddef>
#include <string_view>

inline constexpr int Merchant_Count = 10;

// The keys in the order of the merchants' tables (merchant 1 to 10).
inline constexpr std::array<std::string_view, Merchant_Count> Merchant_Keys{
    "ysolde", "gauvin", "thibaut", "roland", "clarisse", "aubin", "perrine", "jehan", "eudes", "mahaut"};

// The merchant of a key, 1 to 10, or 0 when the key is none of the ten
// (exact, lower-case match).
constexpr int Merchant_Index(std::string_view key) {
    for (std::size_t k = 0; k < Merchant_Keys.size(); ++k)
        if (key == Merchant_Keys[k]) return static_cast<int>(k) + 1;
    return 0;
}
