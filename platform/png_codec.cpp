/*
 * Wraps libpng for PNG held in memory: a read callback pulls bytes through a cursor over the input
 * span, a write callback appends to a vector, and warnings are discarded. Decoding turns every
 * colour type into 8-bit B, G, R, A rows written straight into the result's 32-bit words, which
 * are byte-swapped afterwards on big-endian hosts. Encoding unpacks each ARGB word into an RGBA
 * byte row and writes one row at a time. Errors inside libpng longjmp back to each function's
 * setjmp handler, which frees the libpng structs and returns an empty result. Png_Header_Size
 * reads the signature and IHDR directly, without libpng.
 */
#include "platform/png_codec.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>

namespace plat {

namespace {

// Reaches Read_From_Memory through libpng's io pointer; pos never passes size.
struct ReadCursor {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

void Read_From_Memory(png_structp png, png_bytep out, png_size_t n) {
    auto* cur = static_cast<ReadCursor*>(png_get_io_ptr(png));
    // Written as n > size - pos so the check cannot overflow. png_error jumps to Decode_Png's
    // handler, so the memcpy is never reached.
    if (n > cur->size - cur->pos) png_error(png, "truncated PNG");
    std::memcpy(out, cur->data + cur->pos, n);
    cur->pos += n;
}

void Write_To_Vector(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    // Appends each chunk libpng emits, so the vector grows with the encoded file.
    out->insert(out->end(), data, data + n);
}

// The bytes already sit in memory, so flushing has nothing to do.
void Flush_Nothing(png_structp) {}

// libpng reports through longjmp; warnings are not worth a word.
void Ignore_Warning(png_structp, png_const_charp) {}

// PNG stores integers most significant byte first; for example, bytes 00 00 00 0D read as 13.
png_uint_32 Big_Endian_32(const std::uint8_t* b) {
    return png_uint_32(b[0]) << 24 | png_uint_32(b[1]) << 16 | png_uint_32(b[2]) << 8 | png_uint_32(b[3]);
}

}  // namespace

std::optional<PngSize> Png_Header_Size(std::span<const std::uint8_t> bytes) {
    // The signature, then the first chunk: IHDR, 13 bytes long, width and
    // height first, big-endian.
    constexpr std::size_t kIhdrEnd = 8 + 8 + 8;
    // kIhdrEnd is 24: 8 bytes of signature, 8 of chunk length and type, then 8 of width and
    // height. Fewer bytes cannot hold both sides.
    if (bytes.size() < kIhdrEnd || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
    if (Big_Endian_32(bytes.data() + 8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const png_uint_32 width = Big_Endian_32(bytes.data() + 16);
    const png_uint_32 height = Big_Endian_32(bytes.data() + 20);
    // Zero, or a value above 2^31 - 1, is not a valid PNG side and would not fit an int.
    if (width == 0 || height == 0 || width > PNG_UINT_31_MAX || height > PNG_UINT_31_MAX) return std::nullopt;
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<ArgbPixels> Decode_Png(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Ignore_Warning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }

    // Declared before setjmp: they live in memory, so a jump back leaves
    // them valid and their destructors run normally.
    ArgbPixels result;
    std::vector<png_bytep> rows;
    ReadCursor cursor{bytes.data(), bytes.size(), 0};

    // Every later failure, including the size and row checks below, lands here and frees both
    // libpng structs.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }

    // libpng refuses a larger side while it reads the header.
    png_set_user_limits(png, Png_Max_Side, Png_Max_Side);
    png_set_read_fn(png, &cursor, Read_From_Memory);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // The product is formed in 64 bits. For example, two sides of 8192 give 67108864, which is
    // above Png_Max_Pixels (16777216) and is refused before anything is allocated.
    if (std::uint64_t(width) * height > Png_Max_Pixels) png_error(png, "picture too large");
    const int color_type = png_get_color_type(png, info);

    // Everything becomes 8-bit B, G, R, A in memory: one little-endian
    // 0xAARRGGBB word a pixel.
    png_set_expand(png);
    // png_set_expand turns palette and low-bit grey into 8-bit and tRNS into alpha, and strip_16
    // cuts 16-bit samples to 8.
    png_set_strip_16(png);
    if (color_type == PNG_COLOR_TYPE_GRAY || color_type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // A 0xFF filler after B, G, R gives opaque alpha to pictures without an alpha channel;
    // pictures with alpha keep theirs.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image run every interlace pass itself, so the rows come out complete.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // After the transforms each row must be exactly 4 bytes a pixel; otherwise libpng would write
    // past the uint32 rows.
    if (png_get_rowbytes(png, info) != width * 4u) png_error(png, "unexpected row size");

    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    result.pixels.resize(static_cast<std::size_t>(width) * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(result.pixels.data() + static_cast<std::size_t>(y) * width);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    static_assert(sizeof(std::uint32_t) == 4);
    if constexpr (std::endian::native != std::endian::little) {
        // The bytes were laid out B, G, R, A. A big-endian host reads them as 0xBBGGRRAA, and
        // swapping gives 0xAARRGGBB.
        for (auto& p : result.pixels) p = __builtin_bswap32(p);
    }
    return result;
}

std::vector<std::uint8_t> Encode_Png(int width, int height, std::span<const std::uint32_t> argb,
                                     int compression_level) {
    std::vector<std::uint8_t> out;
    // The span must hold at least width * height words, counted in size_t; any extra words are
    // ignored.
    if (width <= 0 || height <= 0 ||
        argb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return out;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Ignore_Warning);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }

    // Rows as R, G, B, A bytes (the file's order).
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);

    // On a libpng error the partial output is discarded, so callers see failure as an empty
    // vector.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return out;
    }

    png_set_write_fn(png, &out, Write_To_Vector, Flush_Nothing);
    // Levels outside 0..9 are clamped; for example, -1 becomes 0 and 12 becomes 9.
    png_set_compression_level(png, compression_level < 0 ? 0 : (compression_level > 9 ? 9 : compression_level));
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* src = argb.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = src[x];
            // R comes from bits 16-23, G from 8-15, B from 0-7 and A from 24-31, in the file's
            // RGBA order. For example, 0x80FF0000 gives the bytes FF 00 00 80.
            row[x * 4 + 0] = static_cast<std::uint8_t>(p >> 16);
            row[x * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
            row[x * 4 + 2] = static_cast<std::uint8_t>(p);
            row[x * 4 + 3] = static_cast<std::uint8_t>(p >> 24);
        }
        // The single row buffer is reused: libpng has consumed it before the next row overwrites
        // it.
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace plat
