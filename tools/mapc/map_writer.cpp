// The pristine files' layouts, little-endian, "line" texts ended by CR LF
// (the game reads them in core/map_file.cpp).
#include "common/byte_writer.h"
#include "map_source.h"

namespace mapc {

namespace {

// Filler for the three trailing header ints, for which the source has no value.
constexpr int kUnset = 666;

}  // namespace

std::vector<unsigned char> Map_File_Bytes(const Map& map) {
    common::Byte_Writer o;
    const Header& h = map.header;
    o.line(h.id);
    o.line(h.name);
    for (const auto& m : h.music) o.line(m);
    for (const auto& n : h.neighbour) o.line(n);
    o.line(h.overlay);
    o.line(h.ambience);
    // Column and row go out as single bytes; their ranges, 0 to 99 and 0 to 199, fit.
    o.byte(h.column);
    o.byte(h.row);
    for (int v : {h.outdoors, h.colour, h.origin_x, h.origin_y, h.fog, kUnset, kUnset, kUnset}) o.i32(v);
    // One record per tile in the parser's tile order: obj takes two bytes and every other field
    // one.
    for (const Cell& c : map.cells) {
        o.byte(c.barrier);
        o.byte(c.base);
        o.byte(c.base_decal);
        o.u16(c.obj);
        o.byte(c.obj_decal);
        o.byte(c.code);
    }
    for (const Object& ob : map.objects) {
        o.i32(ob.tile);
        o.line(ob.description);
        o.line(ob.description2);
        o.f64(ob.condition);
        o.f64(ob.resistance);
        for (int v : {ob.lock, ob.trap, ob.value, ob.state, ob.discovered, ob.remove_if_empty}) o.byte(v);
        o.line(ob.script);
        for (const auto& item : ob.items) o.line(item);
    }
    return o.bytes();
}

// Only the creatures are written, with no count or header, so a map without creatures gives an
// empty file.
std::vector<unsigned char> Ent_File_Bytes(const Map& map) {
    common::Byte_Writer o;
    for (const Creature& c : map.creatures) {
        for (int v : {c.id, c.column, c.row, c.facing}) o.byte(v);
        o.line(c.script);
    }
    return o.bytes();
}

}  // namespace mapc
