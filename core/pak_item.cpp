/*
 * Turns an item's bytes into text or a stream. GetText picks a decoder by byte-order mark. UTF-16
 * is decoded here into code points, pairing surrogates, and each code point becomes one CP1252
 * byte through plat::Unicode_To_Cp1252. GetStream hands out a view stream that holds a shared_ptr
 * to the item, so the bytes live as long as the stream.
 */
#include "core/pak_item.h"

#include <span>
#include <string_view>

#include "platform/text.h"

namespace {

// A view stream that holds the item whose bytes it reads.
class TPakItemStream : public plat::MemoryStream {
public:
    // The base is built first, over a span of item->Data, and item is moved into item_ afterwards.
    // The span stays valid because item_ keeps the item alive.
    explicit TPakItemStream(std::shared_ptr<const TPakItem> item)
        : plat::MemoryStream(std::span<const std::uint8_t>(item->Data)), item_(std::move(item)) {}

private:
    std::shared_ptr<const TPakItem> item_;
};

std::string Utf16_To_Cp1252(std::span<const std::uint8_t> bytes, bool big_endian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t i) -> char32_t {
        const char32_t a = bytes[i], b = bytes[i + 1];
        return big_endian ? (a << 8 | b) : (b << 8 | a);
    };
    // With 5 bytes, n is 4, which gives two units.
    const std::size_t n = bytes.size() / 2 * 2;  // an odd last byte is no character
    for (std::size_t i = 0; i < n; i += 2) {
        char32_t cp = unit(i);
        // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate with
        // no low one after it, and a lone low surrogate, are passed on as they are.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 2 < n) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        out.push_back(static_cast<char>(plat::Unicode_To_Cp1252(cp)));
    }
    return out;
}

}  // namespace

std::string TPakItem::GetString() const {
    return std::string(Data.begin(), Data.end());
}

std::string TPakItem::GetText() const {
    const std::span<const std::uint8_t> d(Data);
    if (d.size() >= 2 && d[0] == 0xFE && d[1] == 0xFF) return Utf16_To_Cp1252(d.subspan(2), true);
    if (d.size() >= 2 && d[0] == 0xFF && d[1] == 0xFE) return Utf16_To_Cp1252(d.subspan(2), false);
    if (d.size() >= 3 && d[0] == 0xEF && d[1] == 0xBB && d[2] == 0xBF) {
        const auto rest = d.subspan(3);
        return plat::Utf8_To_Cp1252(
            std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
    }
    return GetString();
}

// shared_from_this needs the item to be owned by a shared_ptr; the stream then shares that
// ownership.
plat::StreamPtr TPakItem::GetStream() const {
    return std::make_unique<TPakItemStream>(shared_from_this());
}
