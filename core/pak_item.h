#pragma once
// One resource in memory: a pack entry or a loose file, held whole and
// uncompressed for the whole run. Items are always owned by shared_ptr (the
// pack and the manager share them); a stream over an item keeps it alive.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/sound.h"
#include "platform/stream.h"

class TPakItem : public std::enable_shared_from_this<TPakItem> {
public:
    std::string Name;                // as stored in the pack, or the loose file's relative path
    int VarType = 0;                 // see core/pak_var_type.h; recorded, read by nobody
    std::vector<std::uint8_t> Data;  // the complete uncompressed bytes

    // The bytes themselves.
    const std::vector<std::uint8_t>& GetBinary() const { return Data; }
    // The bytes as a string, one character per byte.
    std::string GetString() const;
    // The bytes as game text (CP1252) by their byte-order mark: FE FF
    // big-endian UTF-16, FF FE little-endian UTF-16, EF BB BF UTF-8; without
    // one, each byte is one character. Characters CP1252 lacks become '?'.
    std::string GetText() const;
    // The bytes as a memory bank: a view over Data, no copy.
    std::span<const std::uint8_t> GetBank() const { return Data; }
    // A read stream over Data at position 0, without a copy.
    plat::StreamPtr GetStream() const;
    std::string ToString() const { return Name; }

    // Decoders over Data; each gives nullptr when Data is not what it reads.
    // Images are PNG with the drawing layer's one set of image flags (black
    // is the mask colour), so they take none.
    plat::PixmapPtr GetPixmap() const;
    plat::ImagePtr GetImage() const;
    // Cells of cell_w x cell_h, `count` of them from cell `first`.
    plat::ImagePtr GetAnimImage(int cell_w, int cell_h, int first, int count) const;
    // TrueType data at the pixel size, or the largest smaller size the face
    // takes; style bit 4 (value 4) smooths the glyphs.
    plat::FontPtr GetImageFont(int size, int style) const;
    // WAV or Ogg Vorbis; the one sound flag is looping.
    plat::SoundPtr GetSound(bool looped) const;
    plat::SoundPtr GetAudioSample() const;
};

using TPakItemPtr = std::shared_ptr<TPakItem>;
