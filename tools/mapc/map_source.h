// The readable map source (content/maps/README.md) as the compiler holds it.
#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mapc {

constexpr int kColumns = 100;
constexpr int kRows = 200;

struct Cell {
    int barrier = 0, base = 0, base_decal = 0, obj = 0, obj_decal = 0, code = 0;
};

struct Header {
    std::string id, name;
    std::array<std::string, 2> music;
    std::array<std::string, 4> neighbour;  // north, east, south, west
    std::string overlay, ambience;
    int column = 0, row = 0;
    int outdoors = 0, colour = 0, origin_x = 0, origin_y = 0, fog = 0;
};

struct Object {
    int tile = 0;
    std::string description, description2;
    double condition = 0, resistance = 0;
    int lock = 0, trap = 0, value = 0, state = 0, discovered = 0, remove_if_empty = 0;
    std::string script;
    std::array<std::string, 8> items;
};

struct Creature {
    int id = 0, column = 0, row = 0, facing = 0;
    std::string script;
};

struct Map {
    Header header;
    std::vector<Cell> cells;  // kColumns * kRows, tile order
    std::vector<Object> objects;
    std::vector<Creature> creatures;
};

// "line N: what is wrong".
class Source_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole source (UTF-8). Texts come out in CP1252.
Map Parse_Map_Source(std::string_view text);

// The pristine files' bytes.
std::vector<unsigned char> Map_File_Bytes(const Map& map);
std::vector<unsigned char> Ent_File_Bytes(const Map& map);

}  // namespace mapc
