#pragma once
// System services: message boxes, folders, time as text, standard output,
// ending the program.
//
// Layer: the platform, the bottom one: platform/ includes only itself and
// the libraries.
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// A modal message box (SDL's; standard error when there is no display).
// Text is CP1252.
void Message_Box(std::string_view title, std::string_view text, bool serious);

// The user's documents folder: XDG_DOCUMENTS_DIR from user-dirs.dirs, else
// $HOME/Documents. No trailing '/'.
std::string Documents_Folder();
// The game's own data folder as SDL gives it: $XDG_DATA_HOME/quorvane, else
// ~/.local/share/quorvane. Made when missing; "" when it cannot be made.
// No trailing '/'.
std::string Data_Folder();
// The running executable's path (from /proc/self/exe); "" when unknown.
std::string Program_File();
// The folder of the executable (from /proc/self/exe); no trailing '/'.
std::string Program_Folder();
// Makes the program's folder the current folder.
void Enter_Program_Folder();

// The local time now through strftime's format (at most 63 bytes).
std::string Format_Now(const char* format);
std::string Current_Date();  // "DD/MM/YYYY"
std::string Current_Time();  // "HH:MM:SS"

// Writes a CP1252 line to standard output / standard error (converted to UTF-8).
void Print(std::string_view text);
void Print_Error(std::string_view text);

// Ends the program at once with the exit code: standard output and error
// are flushed, no destructor or exit handler runs. Tests install a hook that
// throws instead, so the end of a run can be observed.
[[noreturn]] void End_Program(int code = 0);
struct ProgramEnded {
    int code;
};
// When set, End_Program calls the hook; if the hook returns, it throws
// ProgramEnded{code}.
void Set_End_Hook(std::function<void(int)> hook);

// Stand-in for the Windows version test: never Windows 6.x here.
inline bool Is_Windows_Vista_Family() { return false; }

}  // namespace plat
