#pragma once
// PNG files made for tests through libpng, the way other tools write them:
// any colour type and depth, large pictures that stay small in the file,
// and a header alone that asks for any size.
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <vector>

// A PNG of `height` rows, each `row` (bytes as the colour type and depth lay
// them out); `prepare` adds chunks such as a palette before the rows.
inline std::vector<std::uint8_t> Write_Png(int width, int height, int depth, int color_type,
                                           const std::vector<png_byte>& row,
                                           const std::function<void(png_structp, png_infop)>& prepare = {}) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep d, png_size_t n) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), d, d + n);
        },
        nullptr);
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), depth, color_type,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (prepare) prepare(png, info);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A black one-bit grey PNG: small in the file however large the picture.
inline std::vector<std::uint8_t> Black_Png(int width, int height) {
    return Write_Png(width, height, 1, PNG_COLOR_TYPE_GRAY, std::vector<png_byte>(static_cast<std::size_t>(width + 7) / 8, 0));
}

// Only the first bytes of a PNG: the signature and a header chunk (with its
// check sum) that asks for a picture of the given size.
inline std::vector<std::uint8_t> Png_Header_Only(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out = Black_Png(1, 1);
    out.resize(8 + 8 + 13 + 4);
    const auto put = [&out](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) out[at + k] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
    };
    put(16, width);
    put(20, height);
    put(29, static_cast<std::uint32_t>(crc32(0, out.data() + 12, 17)));
    return out;
}
