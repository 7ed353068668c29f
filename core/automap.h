#pragma once
// The automap: a 200 x 200 picture of the current map, 2 pixels per column
// and 1 per row, on which Update_Automap marks what the player has seen. It
// is cached with the map as "tmp/" + id + ".opq" (PNG, compression level 5);
// a map never visited starts from the pack's "Automap_Window.png".
// Automap_Image is what the side panel draws.
#include <memory>
#include <string>

namespace plat {
class Pixmap;
class Image;
class Stream;
}  // namespace plat

inline constexpr int Automap_Width = 200;
inline constexpr int Automap_Height = 200;

// Always Automap_Width x Automap_Height once a map is loaded; empty before.
extern std::shared_ptr<plat::Pixmap> Automap_Pixmap;
extern std::shared_ptr<plat::Image> Automap_Image;

// Makes Automap_Pixmap from the cached picture at path (empty path: none),
// else from "Automap_Window.png" of the packs, else blank; a picture that
// is not 200 x 200 is not used. Then remakes Automap_Image.
void Load_Automap(const std::string& cached_path);

// Writes Automap_Pixmap (made blank when there is none) as PNG into out.
// Throws plat::StreamError when it cannot be encoded or written.
void Write_Automap(plat::Stream& out);

// Marks on the automap what the player sees from his tile (by his
// Cartography skill), remakes Automap_Image and places the overlay again.
// Called after each step and by the travel spell.
void Update_Automap();
