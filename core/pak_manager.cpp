/*
 * Fills the name-to-item map. Reload empties Map, loads every pack at the base folder's level in
 * listed order, then walks the loose files below it. Each insert_or_assign replaces an earlier
 * item under the same lower-cased key, so loose files replace pack entries and a later pack
 * replaces an earlier one. Bytes_Read counts what has been read, and Room is what is left of
 * Max_Bytes. Each pack is limited to min(Pak_Max_Inflated, Room()), and a loose file larger than
 * Room throws TPakError. Every getter goes through GetItem and returns its fallback when the name
 * is not mapped.
 */
#include "core/pak_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/pak_var_type.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

// When the documents folder cannot be read, the saved games fall back into
// the program's folder; they are the player's files, not resources.
constexpr std::string_view SAVED_GAMES_FOLDER = "Quorvane Varn 1 Saved Games";

// A relative folder is resolved against the current folder and normalised lexically. A trailing
// "/" is added because callers join names to it by concatenation: "data" run from /home/x gives
// "/home/x/data/".
std::string Absolute_Folder(std::string_view folder) {
    std::error_code ec;
    fs::path p = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    std::string s = p.lexically_normal().string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

// An empty tail matches nothing, so an empty Ext loads no pack and skips no loose file.
bool Ends_With(std::string_view s, std::string_view tail) {
    return !tail.empty() && s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The size comes from seeking to the end; a failed open, seek or short read returns false.
bool Read_File(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size < 0 || !file) return false;
    out.resize(static_cast<std::size_t>(size));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(out.data()), size));
}

// Collects the loose files below one base folder, in sorted order.
class LooseWalk {
public:
    // When the base cannot be resolved, real_base_ stays empty and Files returns nothing.
    LooseWalk(std::string base, std::string_view ext) : base_(std::move(base)), ext_(ext) {
        std::error_code ec;
        real_base_ = fs::canonical(base_, ec);
    }

    std::vector<std::string> Files() {
        if (!real_base_.empty()) Walk(base_, true);
        return std::move(files_);
    }

private:
    // With base /g, a target /g/art/x gives "art/x", which is inside; /other gives "../other",
    // which is outside. The base itself gives ".", which counts as inside, and visited_ keeps it
    // from being walked twice.
    bool Inside_Base(const fs::path& real) const {
        const fs::path rel = real.lexically_relative(real_base_);
        return !rel.empty() && *rel.begin() != "..";
    }

    // folder ends in "/", so names are joined by concatenation.
    void Walk(const std::string& folder, bool top) {
        std::error_code ec;
        // A folder reached twice (through a link inside the base) is walked once.
        if (!visited_.insert(fs::canonical(folder, ec)).second || ec) return;
        for (const std::string& name : plat::List_Folder(folder)) {
            // This holds at every level, so a pack file in a subfolder is neither loaded as a pack
            // nor mapped as a loose file.
            if (Ends_With(name, ext_)) continue;
            if (top && name == SAVED_GAMES_FOLDER) continue;
            const std::string full = folder + name;
            // Only links are resolved and checked against the base. A link whose target cannot be
            // resolved fails canonical and is passed over.
            if (fs::is_symlink(fs::symlink_status(full, ec))) {
                const fs::path target = fs::canonical(full, ec);
                if (ec || !Inside_Base(target)) continue;
            }
            // status follows links, so a link to a folder inside the base is walked under the
            // link's own name.
            const auto st = fs::status(full, ec);
            if (ec) continue;
            if (fs::is_directory(st))
                Walk(full + "/", false);
            else if (fs::is_regular_file(st))
                files_.push_back(full);
        }
    }

    std::string base_;
    std::string ext_;
    fs::path real_base_;
    std::set<fs::path> visited_;
    std::vector<std::string> files_;
};

}  // namespace

// Example: "Sound/Heart.WAV" gives "sound/heart.wav".
std::string Pak_Key(std::string_view name) { return plat::Lower_Ascii(name); }

std::shared_ptr<TPakFileManager> TPakFileManager::Create(std::string_view path, std::string_view ext,
                                                         std::uint64_t max_bytes) {
    auto man = std::make_shared<TPakFileManager>();
    man->Path = Absolute_Folder(path);
    man->Ext = std::string(ext);
    man->Max_Bytes = max_bytes;
    man->Reload();
    return man;
}

// Packs go first so that loose files overwrite them. A TPakError thrown part-way leaves Map
// holding what was mapped before it.
void TPakFileManager::Reload() {
    Map.clear();
    Bytes_Read = 0;
    LoadPaks(Path, Ext);
    LoadFiles(Path);
}

void TPakFileManager::LoadPaks(std::string_view folder, std::string_view ext) {
    const std::string base = Absolute_Folder(folder);
    for (const std::string& name : plat::List_Folder(base))  // sorted: the later name wins
        if (Ends_With(name, ext)) LoadPakFile(base + name);
}

void TPakFileManager::LoadFiles(std::string_view folder) {
    const std::string base = Absolute_Folder(folder);
    // The program itself lies in its folder: it is no resource.
    const std::string program = plat::Program_File();
    for (const std::string& full : LooseWalk(base, Ext).Files()) {
        std::error_code ec;
        if (!program.empty() && fs::equivalent(full, program, ec)) continue;
        const std::uint64_t size = fs::file_size(full, ec);
        if (ec) continue;
        // Checked against the file's size before reading. Example: with 512 MiB allowed and 500
        // MiB read, a 20 MiB file throws. At zero Room, only empty files pass.
        if (size > Room())
            throw TPakError("TPakFile::Too much to read: '" +
                            plat::Utf8_To_Cp1252(std::string_view(full).substr(base.size())) +
                            "' would bring the program folder to " + std::to_string(Bytes_Read + size) +
                            " bytes, at most " + std::to_string(Max_Bytes));
        auto item = std::make_shared<TPakItem>();
        // A file that cannot be read is passed over and adds nothing to Bytes_Read.
        if (!Read_File(full, item->Data)) continue;
        Bytes_Read += item->Data.size();
        // The name is the path relative to the base, converted from UTF-8 to CP1252, such as
        // "sound/heart.wav".
        item->Name = plat::Utf8_To_Cp1252(std::string_view(full).substr(base.size()));
        item->VarType = Pak_Var_Type(item->Name);
        Map.insert_or_assign(Pak_Key(item->Name), std::move(item));
    }
}

// Stops at 0 instead of wrapping when Bytes_Read reaches Max_Bytes.
std::uint64_t TPakFileManager::Room() const { return Max_Bytes > Bytes_Read ? Max_Bytes - Bytes_Read : 0; }

void TPakFileManager::LoadPakFile(std::string_view path) {
    std::shared_ptr<TPakFile> pak;
    try {
        // The limit keeps a pack from taking the folder past Max_Bytes: with 100 MiB of Room, the
        // pack may inflate to at most 100 MiB.
        pak = TPakFile::Create(path, std::min(Pak_Max_Inflated, Room()));
    } catch (const TPakError& e) {
        // The player is told which of the packs is at fault.
        throw TPakError(std::string(e.what()) + " ('" +
                        plat::Utf8_To_Cp1252(fs::path(std::string(path)).filename().string()) + "')");
    }
    // A pack that cannot be opened is passed over.
    if (!pak) return;
    Bytes_Read += pak->Inflated_Size();
    // Map shares the items; the TPakFile itself is dropped when this returns.
    for (auto& item : pak->Items) Map.insert_or_assign(Pak_Key(item->Name), item);
}

TPakItemPtr TPakFileManager::GetItem(std::string_view name) const {
    const auto it = Map.find(Pak_Key(name));
    return it == Map.end() ? nullptr : it->second;
}

const std::vector<std::uint8_t>& TPakFileManager::GetBinary(std::string_view name) const {
    // A static empty vector, so that a reference can still be returned for a missing name.
    static const std::vector<std::uint8_t> empty;
    const auto item = GetItem(name);
    return item ? item->GetBinary() : empty;
}

// Unlike TPakItem::GetString (the raw bytes), the manager's GetString
// decodes the text as GetText does.
std::string TPakFileManager::GetString(std::string_view name) const { return GetText(name); }

// The span views the item's Data. It stays valid while the item is in Map (until Reload clears it)
// or is held elsewhere.
std::optional<std::span<const std::uint8_t>> TPakFileManager::GetBank(std::string_view name) const {
    const auto item = GetItem(name);
    if (!item) return std::nullopt;
    return item->GetBank();
}

plat::StreamPtr TPakFileManager::GetStream(std::string_view name) const {
    const auto item = GetItem(name);
    return item ? item->GetStream() : nullptr;
}

std::string TPakFileManager::GetText(std::string_view name) const {
    const auto item = GetItem(name);
    return item ? item->GetText() : std::string();
}

plat::PixmapPtr TPakFileManager::GetPixmap(std::string_view name) const {
    const auto item = GetItem(name);
    return item ? item->GetPixmap() : nullptr;
}

plat::ImagePtr TPakFileManager::GetImage(std::string_view name) const {
    const auto item = GetItem(name);
    return item ? item->GetImage() : nullptr;
}

plat::ImagePtr TPakFileManager::GetAnimImage(std::string_view name, int cell_w, int cell_h,
                                             int first, int count) const {
    const auto item = GetItem(name);
    return item ? item->GetAnimImage(cell_w, cell_h, first, count) : nullptr;
}

plat::FontPtr TPakFileManager::GetImageFont(std::string_view name, int size, int style) const {
    const auto item = GetItem(name);
    return item ? item->GetImageFont(size, style) : nullptr;
}

plat::SoundPtr TPakFileManager::GetSound(std::string_view name, bool looped) const {
    const auto item = GetItem(name);
    return item ? item->GetSound(looped) : nullptr;
}

plat::SoundPtr TPakFileManager::GetAudioSample(std::string_view name) const {
    const auto item = GetItem(name);
    return item ? item->GetAudioSample() : nullptr;
}
