#pragma once
// "quorvane.cfg" in the saved-games folder: four pairs of a comment line
// and a value line (renderer, colour depth, screen mode, refresh rate),
// CR LF line ends. The launcher writes it whole; the game-state object reads
// it to open the screen.
#include <string>

struct ScreenConfig {
    int Renderer = 0;   // 1 default accelerated driver ("DirectX"), 2 OpenGL
    int BitDepth = 0;   // 16 or 32
    int Screen = 0;     // 1 full screen, 2 window
    int RefreshHz = 0;  // hertz
};

inline constexpr const char* Config_File_Name = "quorvane.cfg";

// A value line as readers take it: leading blanks, an optional sign, then
// digits; a line that does not begin with a number gives 0.
int Parse_Config_Value(const std::string& line);

// Reads the four values; a missing line reads as 0. Returns false, leaving
// `out` untouched, when the file cannot be opened.
bool Read_Screen_Config(const std::string& path, ScreenConfig& out);

// Writes the file whole with its four comment lines. Returns false when it
// could not be written.
bool Write_Screen_Config(const std::string& path, const ScreenConfig& cfg);
