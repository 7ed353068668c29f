// Images: loading and cutting into frames, the mask colour, their
// textures on the renderer and the spans of their rows.
#include "platform/image.h"

#include <algorithm>

#include "platform/pixmap.h"
#include "platform/png_codec.h"
#include "platform/render_context.h"
#include "platform/stream.h"

namespace plat {

namespace {

// Black is the mask colour: it becomes fully transparent.
void Apply_Mask(std::vector<std::uint32_t>& pixels) {
    // Only the colour bits are tested, so any black pixel becomes 0 whatever its alpha: both
    // 0xFF000000 and 0x80000000 end as 0.
    for (auto& p : pixels)
        if ((p & 0x00FFFFFFu) == 0) p = 0;
}

}  // namespace

// Negative sizes are clamped to 0.
Image::Image(int cell_w, int cell_h, int frames, std::vector<std::uint32_t> pixels, bool masked)
    : width_(std::max(cell_w, 0)),
      height_(std::max(cell_h, 0)),
      frames_(std::max(frames, 0)),
      pixels_(std::move(pixels)),
      textures_(std::make_unique<detail::ImageTextures>()) {
    // Pads with zero (transparent) pixels or truncates, so Frame_Pixels stays in bounds for every
    // frame. Two 4x4 frames given 20 pixels get 12 zeros appended.
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * frames_);
    if (masked) Apply_Mask(pixels_);
}

Image::~Image() = default;

namespace detail {

namespace {

// How an image's frames lie in pages: `columns` frames across, up to
// `per_page` frames a page.
struct PageLayout {
    int columns = 1;
    int per_page = 1;
};

// Requires positive w and h. Columns is as many frames as fit across, capped at the frame count.
// With side 2048, a 100x50 cell and 30 frames, that gives 20 columns and 800 frames a page.
PageLayout Layout_Of(int w, int h, int frames) {
    const int side = std::min(kPageSide, Screen().max_texture_side);
    PageLayout layout;
    layout.columns = std::max(1, std::min(frames, side / w));
    layout.per_page = layout.columns * std::max(1, side / h);
    return layout;
}

}  // namespace

// Maps a frame's coordinates to its page with the same layout Frame uploads, so a point past the
// frame's edge reads its neighbour. A grid cell holding no frame gives 0 and true. Take 6 frames
// and 4 columns: frame 5 at (w, 0) falls in cell 6 and gives 0. Points past the page's used cells
// give false.
bool ImageTextures::Texel(const void* owner, int frame, int x, int y, std::uint32_t& out) {
    const auto& image = *static_cast<const Image*>(owner);
    const int w = image.width_, h = image.height_;
    if (w <= 0 || h <= 0 || frame < 0 || frame >= image.frames_) return false;
    const PageLayout layout = Layout_Of(w, h, image.frames_);
    const int first = frame / layout.per_page * layout.per_page;
    const int index = frame - first;
    const int n = std::min(layout.per_page, image.frames_ - first);
    const long px = static_cast<long>(index % layout.columns) * w + x;
    const long py = static_cast<long>(index / layout.columns) * h + y;
    const long across = std::min(n, layout.columns), down = (n + layout.columns - 1) / layout.columns;
    if (px < 0 || py < 0 || px >= across * w || py >= down * h) return false;
    const long cell = py / h * layout.columns + px / w;
    out = cell < n ? image.Frame_Pixels(first + static_cast<int>(cell))[py % h * w + px % w] : 0;
    return true;
}

// Builds every page on the first call or after a renderer change. It gives null with no drawing
// screen, a cell larger than the maximum texture, or a failed page. The pages are then cleared so
// the next call retries. Take 10 frames, 4 columns and 8 a page: page 0 is 4x2 cells, page 1 is
// 2x1, and frame 9 maps to page 1 at x = w. The frame must lie in 0 to Frames() - 1.
SDL_Texture* ImageTextures::Frame(const Image& image, int frame, SDL_Rect& src) {
    ImageTextures& tx = *image.textures_;
    const int w = image.width_, h = image.height_;
    if (w <= 0 || h <= 0) return nullptr;
    if (tx.generation != Renderer_Generation() || tx.pages.empty()) {
        tx.pages.clear();
        tx.generation = Renderer_Generation();
        if (!Screen().Drawing()) return nullptr;
        if (w > Screen().max_texture_side || h > Screen().max_texture_side) return nullptr;
        const PageLayout layout = Layout_Of(w, h, image.frames_);
        tx.columns = layout.columns;
        tx.frames_per_page = layout.per_page;
        for (int first = 0; first < image.frames_; first += tx.frames_per_page) {
            const int n = std::min(tx.frames_per_page, image.frames_ - first);
            const int across = std::min(n, tx.columns);
            const int down = (n + tx.columns - 1) / tx.columns;
            LiveTexturePtr page = Make_Texture(across * w, down * h);
            if (!page) {
                tx.pages.clear();
                return nullptr;
            }
            for (int i = 0; i < n; ++i) {
                const SDL_Rect place{(i % tx.columns) * w, (i / tx.columns) * h, w, h};
                SDL_UpdateTexture(page.get(), &place, image.Frame_Pixels(first + i), w * 4);
            }
            tx.pages.push_back(std::move(page));
        }
    }
    const int page = frame / tx.frames_per_page;
    const int index = frame % tx.frames_per_page;
    src = SDL_Rect{(index % tx.columns) * w, (index / tx.columns) * h, w, h};
    return tx.pages[static_cast<std::size_t>(page)].get();
}

// On the first call it records, for every row of every frame, the first and one-past-last nonzero
// pixel. A row 0,0,5,0,7,0 gives {2, 5}, and an all-zero row gives {w, w}. It also records whether
// every alpha is 0 or 255 (masked) and whether all are 255 (opaque). Frame f's spans start at row
// f * h.
PixelRect ImageTextures::Pixels(const Image& image, int frame) {
    ImageTextures& tx = *image.textures_;
    const int w = image.width_, h = image.height_;
    if (tx.spans.empty() && !image.pixels_.empty()) {
        tx.spans.resize(static_cast<std::size_t>(h) * image.frames_);
        const std::uint32_t* row = image.pixels_.data();
        for (auto& span : tx.spans) {
            int begin = 0, end = w;
            while (begin < end && row[begin] == 0) ++begin;
            while (end > begin && row[end - 1] == 0) --end;
            span = RowSpan{begin, end};
            row += w;
        }
        tx.masked = std::all_of(image.pixels_.begin(), image.pixels_.end(), [](std::uint32_t p) {
            const std::uint32_t alpha = p >> 24;
            return alpha == 0 || alpha == 255;
        });
        tx.opaque = std::all_of(image.pixels_.begin(), image.pixels_.end(), [](std::uint32_t p) { return p >> 24 == 255; });
    }
    const RowSpan* spans = tx.spans.empty() ? nullptr : tx.spans.data() + static_cast<std::size_t>(frame) * h;
    PixelRect rect{image.Frame_Pixels(frame), w, w, h, spans, 0};
    rect.masked = tx.masked;
    rect.opaque = tx.opaque;
    rect.texel = &ImageTextures::Texel;
    rect.owner = &image;
    rect.key = frame;
    return rect;
}

}  // namespace detail

ImagePtr Load_Image(std::span<const std::uint8_t> png) {
    auto decoded = Decode_Png(png);
    if (!decoded || decoded->width <= 0 || decoded->height <= 0) return nullptr;
    return std::make_shared<Image>(decoded->width, decoded->height, 1, std::move(decoded->pixels));
}

// Only whole cells count: a 100x50 picture in 32x32 cells has 3, and the strips left over are
// ignored. A cell wider or taller than the picture gives 0 cells, so it returns null before any
// division by across. The count is clipped: first 1 with count 5 keeps 2 frames.
ImagePtr Load_Anim_Image(std::span<const std::uint8_t> png, int cell_w, int cell_h, int first, int count) {
    if (cell_w <= 0 || cell_h <= 0 || first < 0 || count <= 0) return nullptr;
    auto decoded = Decode_Png(png);
    if (!decoded) return nullptr;
    const int across = decoded->width / cell_w;
    const int down = decoded->height / cell_h;
    const long cells = static_cast<long>(across) * down;
    if (first >= cells) return nullptr;
    const int frames = static_cast<int>(std::min<long>(count, cells - first));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(cell_w) * cell_h * frames);
    std::uint32_t* out = pixels.data();
    for (int f = 0; f < frames; ++f) {
        const int cell = first + f;
        const int cx = (cell % across) * cell_w;
        const int cy = (cell / across) * cell_h;
        for (int y = 0; y < cell_h; ++y) {
            const std::uint32_t* row =
                decoded->pixels.data() + static_cast<std::size_t>(cy + y) * decoded->width + cx;
            out = std::copy(row, row + cell_w, out);
        }
    }
    return std::make_shared<Image>(cell_w, cell_h, frames, std::move(pixels));
}

ImagePtr Load_Image(std::string_view url) {
    std::vector<std::uint8_t> bytes;
    if (!Load_Bytes(url, bytes)) return nullptr;
    return Load_Image(std::span<const std::uint8_t>(bytes));
}

// Passes masked = false, so black pixels keep their own alpha.
ImagePtr Load_Image_Unmasked(std::string_view url) {
    std::vector<std::uint8_t> bytes;
    if (!Load_Bytes(url, bytes)) return nullptr;
    auto decoded = Decode_Png(bytes);
    if (!decoded || decoded->width <= 0 || decoded->height <= 0) return nullptr;
    return std::make_shared<Image>(decoded->width, decoded->height, 1, std::move(decoded->pixels), false);
}

ImagePtr Load_Anim_Image(std::string_view url, int cell_w, int cell_h, int first, int count) {
    std::vector<std::uint8_t> bytes;
    if (!Load_Bytes(url, bytes)) return nullptr;
    return Load_Anim_Image(std::span<const std::uint8_t>(bytes), cell_w, cell_h, first, count);
}

// The pixels are copied, so later changes to the pixmap do not reach the image.
ImagePtr Image_From_Pixmap(const Pixmap& pixmap) {
    if (pixmap.Width() <= 0 || pixmap.Height() <= 0) return nullptr;
    const auto px = pixmap.Pixels();
    return std::make_shared<Image>(pixmap.Width(), pixmap.Height(), 1,
                                   std::vector<std::uint32_t>(px.begin(), px.end()));
}

}  // namespace plat
