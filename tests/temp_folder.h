#pragma once
// A fresh temporary folder for one test, removed with everything inside when
// the object goes. Optionally makes it the current folder or $HOME for the
// test's duration (both restored afterwards).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

class TempFolder {
public:
    TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
    // A folder inside parent instead (Path() is empty when it cannot be made).
    explicit TempFolder(const std::filesystem::path& parent) {
        std::string pattern = (parent / "qv_test_XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
    }
    ~TempFolder() {
        std::error_code ec;
        if (old_cwd_) std::filesystem::current_path(*old_cwd_, ec);
        if (had_home_) {
            if (old_home_) setenv("HOME", old_home_->c_str(), 1);
            else unsetenv("HOME");
        }
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view rel) const { return path_ + "/" + std::string(rel); }

    // Makes this folder the current one until the object goes.
    void Enter() {
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    // Sets $HOME to this folder until the object goes.
    void Set_Home() {
        had_home_ = true;
        if (const char* h = std::getenv("HOME")) old_home_ = h;
        setenv("HOME", path_.c_str(), 1);
    }
    // Writes a file (folders on the way are made).
    void Write(std::string_view rel, std::string_view bytes) const {
        std::filesystem::path p = std::filesystem::path(path_) / std::string(rel);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

private:
    std::string path_;
    std::optional<std::filesystem::path> old_cwd_;
    std::optional<std::string> old_home_;
    bool had_home_ = false;
};
