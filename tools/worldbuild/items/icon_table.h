// The icon table of the item sheet (content/items/icons.csv): one row per
// used frame of items_mastersheet.png, saying what kind of object the frame
// shows, in which colours, and which item uses it. Frames without a row
// stay empty.
#pragma once
#include <string>
#include <vector>

namespace items {

struct IconRow {
    int frame = 0;
    std::string kind;    // "long sword", "potion flask", ...
    std::string colour;  // "steel, leather grip", "deep red", ...
    std::string item;    // the item's name, for the reader of the table
};

// Reads the table: a header line, then `frame,kind,colour,item` lines;
// fields may be written between double quotes (a doubled quote inside
// stands for one). Frames must lie in [0, frame_count) and appear once.
// Returns false with a message naming the line when the file cannot be
// read or a line is malformed.
bool read_icon_table(const std::string& path, int frame_count, std::vector<IconRow>* rows, std::string* error);

}  // namespace items
