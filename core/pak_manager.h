#pragma once
// The resource manager: every pack of one folder and every other file below
// it, read whole into memory at once and found by lower-cased name. Packs
// are taken in sorted name order, so a later name wins; loose files win over
// pack entries. Built once at start-up, read-only afterwards.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/pak_file.h"
#include "core/pak_item.h"
#include "platform/sound.h"
#include "platform/stream.h"

// What the whole folder may bring into memory, its packs inflated and its
// loose files together: far above any world of ours.
inline constexpr std::uint64_t Pak_Folder_Max_Bytes = std::uint64_t(512) << 20;

class TPakFileManager {
public:
    std::string Path;  // the absolute base folder, ending in "/"
    std::string Ext;   // the pack extension, compared exactly (".pak")
    std::map<std::string, TPakItemPtr, std::less<>> Map;  // lower-cased name -> item
    std::uint64_t Max_Bytes = Pak_Folder_Max_Bytes;  // what Reload may read in all
    std::uint64_t Bytes_Read = 0;                    // what it has read so far

    // A manager over the folder ("" is the current folder), filled by Reload.
    // Throws TPakError for a pack that is not a whole, readable pack, and
    // when the packs and loose files would bring more than max_bytes into
    // memory (before reading the pack or file that would).
    static std::shared_ptr<TPakFileManager> Create(std::string_view path, std::string_view ext,
                                                   std::uint64_t max_bytes = Pak_Folder_Max_Bytes);

    // Empties Map, then LoadPaks(Path, Ext) and LoadFiles(Path).
    void Reload();
    // Maps the items of every pack of this one folder level, by name order.
    void LoadPaks(std::string_view folder, std::string_view ext);
    // Maps every other file below the folder under its relative path ("sound/heart.wav").
    // It follows no symbolic link that leads out of the folder, skips the
    // saved-games folder when that lies directly below it, and skips the
    // running program's own file (under any name that is the same file).
    void LoadFiles(std::string_view folder);
    // Maps the items of one pack file; a file that cannot be opened maps nothing.
    void LoadPakFile(std::string_view path);

    // The item under the lower-cased name, or nullptr.
    TPakItemPtr GetItem(std::string_view name) const;
    // Typed getters: GetItem, then the item's getter; the fallback when missing.
    const std::vector<std::uint8_t>& GetBinary(std::string_view name) const;  // empty
    std::string GetString(std::string_view name) const;  // the item's GetText; ""
    std::optional<std::span<const std::uint8_t>> GetBank(std::string_view name) const;  // nullopt
    plat::StreamPtr GetStream(std::string_view name) const;  // nullptr
    std::string GetText(std::string_view name) const;  // ""
    plat::PixmapPtr GetPixmap(std::string_view name) const;  // nullptr
    plat::ImagePtr GetImage(std::string_view name) const;  // nullptr
    plat::ImagePtr GetAnimImage(std::string_view name, int cell_w, int cell_h, int first,
                                int count) const;  // nullptr
    plat::FontPtr GetImageFont(std::string_view name, int size, int style) const;  // nullptr
    plat::SoundPtr GetSound(std::string_view name, bool looped) const;  // nullptr
    plat::SoundPtr GetAudioSample(std::string_view name) const;  // nullptr

private:
    std::uint64_t Room() const;  // what Reload may still read
};

using TPakFileManagerPtr = std::shared_ptr<TPakFileManager>;

// The key of a name in the map: ASCII letters lower-cased.
std::string Pak_Key(std::string_view name);
