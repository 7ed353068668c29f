// Pixmaps: creation, PNG loading and saving, and grabs of the back buffer.
#include "platform/pixmap.h"

#include <algorithm>

#include "platform/png_codec.h"
#include "platform/render_context.h"
#include "platform/stream.h"

namespace plat {

// Sizes are clamped to 0 first and the count is computed in size_t, so a negative size yields an
// empty pixmap.
Pixmap::Pixmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

// Adopts the given words, then resizes to width * height: a short vector is padded with
// transparent black and a long one is cut.
Pixmap::Pixmap(int width, int height, std::vector<std::uint32_t> argb)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::move(argb)) {
    // Keeps the invariant that pixels_ holds exactly width_ * height_ words, which Read_Pixel and
    // Write_Pixel index without further checks.
    pixels_.resize(static_cast<std::size_t>(width_) * height_, 0);
}

PixmapPtr Create_Pixmap(int width, int height) { return std::make_shared<Pixmap>(width, height); }

PixmapPtr Load_Pixmap(std::span<const std::uint8_t> png) {
    auto decoded = Decode_Png(png);
    // Any decode failure, including pictures above the codec's size limits, gives nullptr.
    if (!decoded) return nullptr;
    return std::make_shared<Pixmap>(decoded->width, decoded->height, std::move(decoded->pixels));
}

PixmapPtr Load_Pixmap(std::string_view url) {
    std::vector<std::uint8_t> bytes;
    if (!Load_Bytes(url, bytes)) return nullptr;
    return Load_Pixmap(std::span<const std::uint8_t>(bytes));
}

PixmapPtr Load_Pixmap_Sized(std::string_view url, int width, int height) {
    std::vector<std::uint8_t> bytes;
    if (!Load_Bytes(url, bytes)) return nullptr;
    // The header is checked before decoding, so a wrong-sized or non-PNG file costs no pixel
    // allocation. A nullopt header never equals a PngSize and is refused here.
    if (Png_Header_Size(bytes) != PngSize{width, height}) return nullptr;
    PixmapPtr p = Load_Pixmap(std::span<const std::uint8_t>(bytes));
    // The header came first; the picture decoded must agree with it.
    return p && p->Width() == width && p->Height() == height ? p : nullptr;
}

bool Save_Pixmap(const Pixmap& pixmap, std::string_view path, int compression_level) {
    const auto bytes = Encode_Png(pixmap.Width(), pixmap.Height(), pixmap.Pixels(), compression_level);
    // An empty buffer means Encode_Png refused the size or libpng failed.
    if (bytes.empty()) return false;
    // A StreamError thrown while opening, writing or flushing becomes false rather than leaving
    // the function.
    try {
        StreamPtr out = Write_Stream(path);
        if (!out) return false;
        out->Write(bytes.data(), bytes.size());
        out->Flush();
    } catch (const StreamError&) {
        return false;
    }
    return true;
}

PixmapPtr Grab_Pixmap(int x, int y, int width, int height) {
    auto& screen = detail::Screen();
    SDL_Surface* back = screen.back_surface.get();
    if (!back || width <= 0 || height <= 0) return nullptr;
    auto pixmap = std::make_shared<Pixmap>(width, height);
    // Only the part on the screen is read; the rest stays transparent black.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // The sum is formed in long before being clipped to the screen's width, so x + width is not
    // added in int.
    const int x1 = static_cast<int>(std::min<long>(static_cast<long>(x) + width, screen.width));
    const int y1 = static_cast<int>(std::min<long>(static_cast<long>(y) + height, screen.height));
    // A rectangle wholly off screen returns the all-transparent pixmap, not nullptr.
    if (x1 <= x0 || y1 <= y0) return pixmap;
    // What SDL's renderer still holds queued is part of the picture, and
    // so is the clear still owed.
    detail::Settle_Back_Buffer();
    for (int py = y0; py < y1; ++py) {
        // Rows are addressed by pitch, which may exceed width * 4, and pixels are read as the
        // 32-bit words the back surface stores.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(back->pixels) +
                                                                 static_cast<std::ptrdiff_t>(py) * back->pitch);
        // Screen coordinates shift back by (x, y) into the pixmap. For example, with x = -3,
        // screen column 0 lands in pixmap column 3.
        for (int px = x0; px < x1; ++px) pixmap->Write_Pixel(px - x, py - y, row[px]);
    }
    return pixmap;
}

}  // namespace plat
