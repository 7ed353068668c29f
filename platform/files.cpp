// Files and folders through std::filesystem. Path text is passed to the
// system byte for byte.
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/text.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

fs::path To_Path(std::string_view p) { return fs::path(std::string(p)); }

bool Equal_Ignoring_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower_Ascii(a[i]) != Lower_Ascii(b[i])) return false;
    return true;
}

// Uses symlink_status, so a dangling symbolic link still counts as existing. Errors are ignored,
// and a status that cannot be read counts as not existing.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

// Uses status, which follows links, so a link to a folder reports Folder. Devices, sockets,
// dangling links and any error give None.
FileType File_Type(std::string_view path) {
    if (path.empty()) return FileType::None;
    std::error_code ec;
    fs::file_status st = fs::status(To_Path(path), ec);
    if (ec) return FileType::None;
    if (fs::is_regular_file(st)) return FileType::File;
    if (fs::is_directory(st)) return FileType::Folder;
    return FileType::None;
}

// The creation error is dropped and the result comes from checking afterwards. So a folder that is
// already there gives true, and a plain file at the path gives false.
bool Create_Folder(std::string_view path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directory(To_Path(path), ec);
    return File_Type(path) == FileType::Folder;
}

// The source must be a regular file once links are followed. Success needs copy_file to return
// true and leave no error code.
bool Copy_File(std::string_view from, std::string_view to) {
    if (File_Type(from) != FileType::File) return false;
    std::error_code ec;
    return fs::copy_file(To_Path(from), To_Path(to), fs::copy_options::overwrite_existing, ec) && !ec;
}

bool Rename_Path(std::string_view from, std::string_view to) {
    if (from.empty() || to.empty()) return false;
    std::error_code ec;
    fs::rename(To_Path(from), To_Path(to), ec);
    return !ec;
}

// A read-only descriptor is enough for fsync and can be opened on a folder as well as a file.
// errno is read straight after fsync, before close can change it. A failing close makes the result
// false even after a good fsync.
bool Sync_Path(std::string_view path) {
    const int fd = ::open(To_Path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A file system that keeps no such promise for folders says EINVAL.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    return ::close(fd) == 0 && synced;
}

// The removal error is ignored and success means the path no longer exists. So a path that was
// never there also gives true.
bool Delete_Path(std::string_view path) {
    if (path.empty()) return false;
    fs::path p = To_Path(path);
    std::error_code ec;
    fs::remove_all(p, ec);
    return !Exists(p);
}

// Any error, whether opening the folder or partway through the walk, gives an empty list rather
// than a partial one.
std::vector<std::string> List_Folder(std::string_view path) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(To_Path(path), ec);
    if (ec) return {};
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return {};
        names.push_back(it->path().filename().string());
    }
    if (ec) return {};
    std::sort(names.begin(), names.end());
    return names;
}

bool Folder_Readable(std::string_view path) {
    std::error_code ec;
    fs::directory_iterator it(To_Path(path), ec);
    return !ec;
}

std::string Resolve_Path(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::string(path);
    if (Exists(To_Path(path))) return std::string(path);

    // Walk the parts from the current folder, taking at each level the entry
    // of the same name, else the first (in byte order) equal ignoring case.
    std::string resolved;
    std::size_t start = 0;
    // Using <= makes the loop run once more after a trailing '/', so the empty last part is kept.
    // For example, "sound/" becomes "sound" and then "sound/".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // The folder to search is taken before the separator is added. The first part is searched
        // in ".".
        std::string folder = resolved.empty() ? "." : resolved;
        if (!resolved.empty() && resolved.back() != '/') resolved += '/';

        // Empty, "." and ".." parts are copied as written, without searching.
        if (part.empty() || part == "." || part == "..") {
            resolved += part;
        } else if (Exists(To_Path(folder) / To_Path(part))) {
            resolved += part;
        } else {
            std::string match;
            // For "Sound/sfx_freeze.wav", where only "sound/SFX_Freeze.wav" exists, "Sound"
            // matches "sound" in "." and "sfx_freeze.wav" then matches "SFX_Freeze.wav" in
            // "sound".
            for (const std::string& name : List_Folder(folder)) {
                if (Equal_Ignoring_Case(name, part)) {
                    match = name;
                    break;
                }
            }
            // Any part with no match ends the walk and returns the path unchanged.
            if (match.empty()) return std::string(path);
            resolved += match;
        }
        start = end + 1;
    }
    return Exists(To_Path(resolved)) ? resolved : std::string(path);
}

bool Is_Safe_Name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        // Bytes are compared as unsigned, so bytes 128 to 255 pass while codes below 32 and 127
        // fail.
        if (c == '/' || c == '\\' || c < 32 || c == 127) return false;
    }
    return true;
}

bool Is_Safe_Relative_Path(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = path.find('/', start);
        // A length of npos takes the rest of the text as the last part. A leading or doubled '/'
        // yields an empty part, which Is_Safe_Name refuses.
        std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (!Is_Safe_Name(part)) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace plat
