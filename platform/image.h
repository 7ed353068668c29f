#pragma once
// Images: one or more frames (animation cells) of the same size, with a
// handle, the point of the frame that is placed at the drawing position.
//
// Loading cuts the picture into cells row by row, left to right, and makes
// the mask colour, black (0, 0, 0), transparent. The pixels stay in memory:
// they give the pixel-exact overlap tests (overlap.h) and let the image
// reach the renderer on its first draw, so images may be loaded before any
// screen is open and survive a change of screen.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace plat {

class Pixmap;

namespace detail {
struct ImageTextures;
}

class Image {
public:
    // `frames` cells of cell_w x cell_h ARGB pixels, one after the other in
    // `pixels` (frame 0 first, each row by row). The mask colour is applied
    // here unless `masked` is false (black then stays as opaque as it is).
    Image(int cell_w, int cell_h, int frames, std::vector<std::uint32_t> pixels, bool masked = true);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const { return width_; }    // of one frame
    int Height() const { return height_; }  // of one frame
    int Frames() const { return frames_; }

    float Handle_X() const { return handle_x_; }
    float Handle_Y() const { return handle_y_; }
    void Set_Handle(float x, float y) {
        handle_x_ = x;
        handle_y_ = y;
    }
    // The middle of a cell: (width / 2, height / 2), integer halves.
    void Centre_Handle() { Set_Handle(static_cast<float>(width_ / 2), static_cast<float>(height_ / 2)); }

    // Whether the frame's pixel is not transparent; false outside the frame.
    bool Opaque(int frame, int x, int y) const {
        if (frame < 0 || frame >= frames_ || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
        return (Frame_Pixels(frame)[static_cast<std::size_t>(y) * width_ + x] >> 24) != 0;
    }
    // The frame's ARGB pixels, row by row (transparent pixels have alpha 0).
    const std::uint32_t* Frame_Pixels(int frame) const {
        return pixels_.data() + static_cast<std::size_t>(frame) * width_ * height_;
    }

private:
    friend struct detail::ImageTextures;
    int width_;
    int height_;
    int frames_;
    float handle_x_ = 0;
    float handle_y_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<detail::ImageTextures> textures_;
};

using ImagePtr = std::shared_ptr<Image>;

// A single-frame image from PNG bytes; nullptr when they are no PNG.
ImagePtr Load_Image(std::span<const std::uint8_t> png);
// An image cut into cells of cell_w x cell_h, keeping `count` cells from
// cell `first` (fewer when the picture holds fewer); nullptr when the bytes
// are no PNG, a size is not positive, or no cell is left.
ImagePtr Load_Anim_Image(std::span<const std::uint8_t> png, int cell_w, int cell_h, int first,
                         int count);
// The same from a stream name (stream.h); nullptr when it cannot be read.
ImagePtr Load_Image(std::string_view url);
// A single-frame image whose black pixels are kept (no mask colour): only
// the picture's own alpha makes a pixel transparent.
ImagePtr Load_Image_Unmasked(std::string_view url);
ImagePtr Load_Anim_Image(std::string_view url, int cell_w, int cell_h, int first, int count);
// A single-frame image of a pixmap's current pixels (mask colour applied).
ImagePtr Image_From_Pixmap(const Pixmap& pixmap);

}  // namespace plat
