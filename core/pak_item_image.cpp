// The picture and font getters of a resource, over the drawing layer's decoders.
#include "core/pak_item.h"

namespace {
// The value 4 in GetImageFont's style argument.
constexpr int STYLE_SMOOTH = 4;
}

plat::PixmapPtr TPakItem::GetPixmap() const {
    return plat::Load_Pixmap(std::span<const std::uint8_t>(Data));
}

plat::ImagePtr TPakItem::GetImage() const {
    return plat::Load_Image(std::span<const std::uint8_t>(Data));
}

plat::ImagePtr TPakItem::GetAnimImage(int cell_w, int cell_h, int first, int count) const {
    return plat::Load_Anim_Image(std::span<const std::uint8_t>(Data), cell_w, cell_h, first, count);
}

plat::FontPtr TPakItem::GetImageFont(int size, int style) const {
    // Smoothing is the only flag passed on: styles 4 and 5 both smooth the glyphs, and style 1
    // does not.
    return plat::Load_Font(std::span<const std::uint8_t>(Data), size, (style & STYLE_SMOOTH) != 0);
}
