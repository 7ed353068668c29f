// The world's images and sounds as tables. Each family file (gen_*.cpp)
// appends its rows; main.cpp renders every row and writes the files.
//
// An image row names the file exactly as the game asks for it, its cell
// size, its number of frames and how many cells stand in one row of the
// sheet. Frame f sits at column f % per_row, row f / per_row (row-major
// from the top-left cell, the order in which the game cuts the cells). A
// single picture is one cell of the picture's size. The painter draws one
// cell at a time on a black (transparent) canvas of the cell's size.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "art/canvas.h"
#include "audio/synth.h"
#include "items/icon_table.h"

namespace world {

using CellPainter = std::function<void(art::Canvas& cell, int frame)>;

struct ImageSpec {
    std::string name;
    int cell_w = 0, cell_h = 0;
    int frames = 1;
    int per_row = 1;
    CellPainter paint;
    bool black_opaque = false;  // black stays opaque in the file (pictures drawn unmasked)

    int columns() const { return per_row; }
    int rows() const { return (frames + per_row - 1) / per_row; }
    int width() const { return cell_w * columns(); }
    int height() const { return cell_h * rows(); }
};

// A sheet of cells.
inline ImageSpec sheet(std::string name, int cell_w, int cell_h, int frames, int per_row, CellPainter p) {
    return {std::move(name), cell_w, cell_h, frames, per_row, std::move(p)};
}
// A single picture.
inline ImageSpec single(std::string name, int w, int h, std::function<void(art::Canvas&)> p) {
    return {std::move(name), w, h, 1, 1, [p = std::move(p)](art::Canvas& c, int) { p(c); }};
}

// Paints every cell and assembles the sheet.
art::Canvas render(const ImageSpec& spec);

// A sound file, by its path below the program's folder ("sound/x.wav",
// "music/y.ogg"), and the recipe that synthesises it. A path ending in
// ".ogg" is written as Ogg Vorbis, any other as PCM WAV.
struct SoundSpec {
    std::string path;
    std::function<audio::Samples()> make;
};

// The families. Each appends its rows in a fixed order.
void add_ground_images(std::vector<ImageSpec>& out);     // gen_ground.cpp
void add_object_images(std::vector<ImageSpec>& out);     // gen_objects.cpp
void add_figure_images(std::vector<ImageSpec>& out);     // gen_figures.cpp
void add_gear_armour_images(std::vector<ImageSpec>& out); // gen_gear_armour.cpp
void add_gear_hand_images(std::vector<ImageSpec>& out);   // gen_gear_hands.cpp
void add_effect_images(std::vector<ImageSpec>& out);     // gen_effects.cpp
void add_interface_images(std::vector<ImageSpec>& out);  // gen_interface.cpp
void add_item_images(std::vector<ImageSpec>& out,        // gen_items.cpp
                     const std::vector<items::IconRow>& icons);
void add_launcher_images(std::vector<ImageSpec>& out);   // gen_launcher.cpp
void add_creature_images(std::vector<ImageSpec>& out);   // gen_creatures.cpp
void add_level_images(std::vector<ImageSpec>& out);      // gen_level.cpp
void add_ending_images(std::vector<ImageSpec>& out);     // gen_endings.cpp
void add_pointer_images(std::vector<ImageSpec>& out);    // gen_pointers.cpp
void add_title_images(std::vector<ImageSpec>& out);      // gen_title.cpp
void add_slot_window_images(std::vector<ImageSpec>& out);  // gen_slot_windows.cpp
void add_editor_images(std::vector<ImageSpec>& out);     // gen_editor.cpp
void add_window_images(std::vector<ImageSpec>& out);     // gen_windows.cpp
void add_portrait_images(std::vector<ImageSpec>& out);   // gen_portraits.cpp
void add_text_screen_images(std::vector<ImageSpec>& out); // gen_texts.cpp
void add_projectile_images(std::vector<ImageSpec>& out); // gen_projectiles.cpp
void add_object_sounds(std::vector<SoundSpec>& out);     // gen_object_sounds.cpp
void add_lock_screen_images(std::vector<ImageSpec>& out);  // gen_lock_screens.cpp
void add_sounds(std::vector<SoundSpec>& out);            // gen_sounds.cpp
void add_effect_sounds(std::vector<SoundSpec>& out);     // gen_effect_sounds.cpp
void add_ambience(std::vector<SoundSpec>& out);          // gen_ambience.cpp
void add_music(std::vector<SoundSpec>& out);             // gen_music.cpp
void add_creature_sounds(std::vector<SoundSpec>& out);   // gen_creature_sounds.cpp
void add_title_sounds(std::vector<SoundSpec>& out);      // gen_title_sounds.cpp
void add_story_sounds(std::vector<SoundSpec>& out);      // gen_story_sounds.cpp
void add_combat_sounds(std::vector<SoundSpec>& out);     // gen_combat_sounds.cpp

// The item icon sheet's cells, and the number of frames its table may name.
constexpr int kItemIconSize = 42;
constexpr int kItemIconFrames = 240;

// Every image; the item icons are painted from the icon table's rows
// (an empty table leaves the sheet empty: enough for the manifest).
std::vector<ImageSpec> all_images(const std::vector<items::IconRow>& icons);
std::vector<SoundSpec> all_sounds();

}  // namespace world
