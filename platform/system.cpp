// System services: message boxes, the user's folders, date and time as
// text, standard output and ending the program.
#include "platform/system.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/input_record.h"
#include "platform/text.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

// Whether SDL can put a window on screen: its video is up on a real driver,
// or not up yet but a display server is named.
bool Have_Display() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver) return false;
        std::string_view d(driver);
        return d != "dummy" && d != "offscreen";
    }
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    if (wanted && (std::string_view(wanted) == "dummy" || std::string_view(wanted) == "offscreen"))
        return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void Write_Line(std::FILE* out, std::string_view text) {
    std::string utf8 = Cp1252_To_Utf8(text);
    utf8 += '\n';
    std::fwrite(utf8.data(), 1, utf8.size(), out);
    std::fflush(out);
}

std::string Home_Folder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::string Without_Trailing_Slash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs file: a quoted path,
// either absolute or starting with $HOME. Empty when absent or unusable.
std::string Documents_From_User_Dirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] == '#') continue;
        std::string_view rest(line);
        rest.remove_prefix(i);
        constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
        if (!rest.starts_with(key)) continue;
        rest.remove_prefix(key.size());
        std::string value;
        bool closed = false;
        for (std::size_t k = 0; k < rest.size(); ++k) {
            char c = rest[k];
            if (c == '\\' && k + 1 < rest.size()) {
                value += rest[++k];
            } else if (c == '"') {
                closed = true;
                break;
            } else {
                value += c;
            }
        }
        if (!closed) continue;
        if (value.starts_with("$HOME")) {
            std::string tail = value.substr(5);
            if (!tail.empty() && tail.front() != '/') continue;
            value = home + tail;
        } else if (value.empty() || value.front() != '/') {
            continue;
        }
        found = value;  // the last assignment counts, as in the shell
    }
    return found;
}

std::function<void(int)>& End_Hook() {
    static std::function<void(int)> hook;
    return hook;
}

}  // namespace

void Message_Box(std::string_view title, std::string_view text, bool serious) {
    if (Have_Display()) {
        std::string t = Cp1252_To_Utf8(title);
        std::string m = Cp1252_To_Utf8(text);
        Uint32 flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
        if (SDL_ShowSimpleMessageBox(flags, t.c_str(), m.c_str(), nullptr) == 0) return;
    }
    std::string line(title);
    line += ": ";
    line += text;
    Write_Line(stderr, line);
}

std::string Documents_Folder() {
    std::string home = Home_Folder();
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') config = xdg;
    else config = home + "/.config";
    std::string docs = Documents_From_User_Dirs(config + "/user-dirs.dirs", home);
    if (docs.empty()) docs = home + "/Documents";
    return Without_Trailing_Slash(docs);
}

std::string Data_Folder() {
    std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "quorvane"), SDL_free);
    return path ? Without_Trailing_Slash(path.get()) : std::string();
}

std::string Program_File() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::string Program_Folder() {
    const std::string exe = Program_File();
    std::error_code ec;
    if (exe.empty()) return Without_Trailing_Slash(fs::current_path(ec).string());
    return Without_Trailing_Slash(fs::path(exe).parent_path().string());
}

void Enter_Program_Folder() {
    std::error_code ec;
    fs::current_path(Program_Folder(), ec);
}

std::string Format_Now(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    const std::size_t n = std::strftime(buf, sizeof buf, format, &local);
    return std::string(buf, n);
}

std::string Current_Date() { return Format_Now("%d/%m/%Y"); }
std::string Current_Time() { return Format_Now("%H:%M:%S"); }

void Print(std::string_view text) { Write_Line(stdout, text); }
void Print_Error(std::string_view text) { Write_Line(stderr, text); }

void Set_End_Hook(std::function<void(int)> hook) { End_Hook() = std::move(hook); }

void End_Program(int code) {
    if (auto& hook = End_Hook()) {
        hook(code);
        throw ProgramEnded{code};
    }
    // At once, as the game ends: standard output and error are flushed, a
    // recording of the input is completed, and nothing else is torn down
    // (the system takes back what the process holds).
    Stop_Input_Recording();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

}  // namespace plat
