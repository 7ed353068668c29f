#include "core/map_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/grid.h"
#include "core/item.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "platform/stream.h"

namespace {

std::uint8_t Byte_Of(int v) { return static_cast<std::uint8_t>(v); }

// No creature of the game has hit points anywhere near this; a cached count
// beyond it is damage, and healing or hurting it would overflow.
constexpr int Creature_HP_Limit = 99999;

// What the problem list says about a record that could not be read whole.
// A line of a record; every line the writers make ends in CR LF, so one
// that runs into the end of the file is cut short.
std::string Read_Record_Line(plat::Stream& in) {
    std::string line = in.ReadLine();
    if (in.Eof()) {
        in.Seek(in.Pos() - 1);
        if (in.ReadByte() != '\n') throw plat::StreamError("a line is cut short");
    }
    return line;
}

std::string Where(const char* what, std::size_t index, const std::string& why) {
    return std::string(what) + " " + std::to_string(index + 1) + ": " + why;
}

}  // namespace

void Write_Map_Header(plat::Stream& out, const TMap_Header& h) {
    out.WriteLine(h.Id);
    out.WriteLine(h.Name);
    for (const auto& m : h.Music) out.WriteLine(m);
    for (const auto& n : h.Neighbour) out.WriteLine(n);
    out.WriteLine(h.Overlay);
    out.WriteLine(h.Ambience);
    out.WriteByte(Byte_Of(h.Column));
    out.WriteByte(Byte_Of(h.Row));
    for (int v : {h.Outdoors, h.Color, h.Overlay_Origin_X, h.Overlay_Origin_Y, h.Fog, h.Player_Tile,
                  h.Spare[0], h.Spare[1]})
        out.WriteInt(v);
}

TMap_Header Read_Map_Header(plat::Stream& in, std::vector<std::string>& problems) {
    TMap_Header h;
    try {
        h.Id = in.ReadLine();
        h.Name = in.ReadLine();
        for (auto& m : h.Music) m = in.ReadLine();
        for (auto& n : h.Neighbour) n = in.ReadLine();
        h.Overlay = in.ReadLine();
        h.Ambience = in.ReadLine();
        h.Column = in.ReadByte();
        h.Row = in.ReadByte();
        for (int* v : {&h.Outdoors, &h.Color, &h.Overlay_Origin_X, &h.Overlay_Origin_Y, &h.Fog,
                       &h.Player_Tile, &h.Spare[0], &h.Spare[1]})
            *v = in.ReadInt();
    } catch (const plat::StreamError&) {
        throw Map_File_Error("the map header is cut short");
    }
    if (Tile_At(h.Column, h.Row) == Off_Map)
        throw Map_File_Error("the map header places the player off the map (column " +
                             std::to_string(h.Column) + ", row " + std::to_string(h.Row) + ")");
    if (h.Player_Tile != Map_Tile_Unset && !Tile_On_Map(h.Player_Tile)) {
        problems.push_back("the stored player tile " + std::to_string(h.Player_Tile) + " is off the map");
        h.Player_Tile = Map_Tile_Unset;
    }
    return h;
}

void Write_Map_Cell(plat::Stream& out, const TTile& c) {
    out.WriteByte(Byte_Of(c.Barrier));
    out.WriteByte(Byte_Of(c.Base));
    out.WriteByte(Byte_Of(c.Base_Decal));
    out.WriteShort(static_cast<std::int16_t>(static_cast<std::uint16_t>(c.Obj)));
    out.WriteByte(Byte_Of(c.Obj_Decal));
    out.WriteByte(Byte_Of(c.Tile_Code));
}

void Read_Map_Cell(plat::Stream& in, TTile& c) {
    // One read for the whole cell: a map holds 20 000 of them.
    std::array<std::uint8_t, Map_Cell_Bytes> b;
    in.ReadExact(b.data(), b.size());
    c.Barrier = b[0];
    c.Base = b[1];
    c.Base_Decal = b[2];
    c.Obj = b[3] | b[4] << 8;
    c.Obj_Decal = b[5];
    c.Tile_Code = b[6];
}

void Write_Map_Object(plat::Stream& out, const TTInfo& o, bool pristine) {
    out.WriteInt(o.Tile);
    out.WriteLine(o.Description);
    out.WriteLine(o.Description2);
    out.WriteDouble(static_cast<double>(o.Condition));
    out.WriteDouble(o.Resistance);
    for (int v : {o.Lock, o.Trap, o.Value, o.State, o.Discovered, static_cast<int>(o.Remove_if_Empty)})
        out.WriteByte(Byte_Of(v));
    out.WriteLine(o.Script);
    const TItem empty;
    for (const auto& item : o.Item) {
        const TItem& i = item ? *item : empty;
        if (pristine) out.WriteLine(i.Description);
        else i.Save_Item(out);
    }
}

namespace {

// A real of a map object; NaN or an infinity marks a damaged record.
double Read_Finite(plat::Stream& in, const char* field) {
    const double v = in.ReadDouble();
    if (!std::isfinite(v)) throw plat::StreamError(std::string("map object: ") + field + " is not a number");
    return v;
}

// One map object; throws plat::StreamError when it is cut short, a real is
// not a number or an item record is out of range.
std::shared_ptr<TTInfo> Read_Map_Object(plat::Stream& in, bool pristine) {
    auto o = std::make_shared<TTInfo>();
    o->Tile = in.ReadInt();
    o->Description = Read_Record_Line(in);
    o->Description2 = Read_Record_Line(in);
    // Condition is a percentage stored as a real; it is read back truncated.
    o->Condition = static_cast<int>(std::clamp(Read_Finite(in, "condition"), 0.0, 100.0));
    o->Resistance = Read_Finite(in, "resistance");
    for (int* v : {&o->Lock, &o->Trap, &o->Value, &o->State, &o->Discovered}) *v = in.ReadByte();
    o->Remove_if_Empty = in.ReadByte();
    o->Script = Read_Record_Line(in);
    for (auto& item : o->Item) {
        item = std::make_shared<TItem>();
        if (pristine) item->Description = Read_Record_Line(in);
        else item->Load_Item(in);
    }
    return o;
}

}  // namespace

void Write_Creature_Record(plat::Stream& out, const TCreature_Record& r, bool pristine) {
    for (int v : {r.ID, r.Column, r.Row, r.Facing}) out.WriteByte(Byte_Of(v));
    out.WriteLine(r.Script);
    if (pristine) return;
    out.WriteByte(Byte_Of(r.Alignment));
    out.WriteByte(Byte_Of(r.Mobility));
    out.WriteInt(r.Current_HP);
    out.WriteByte(Byte_Of(r.Frame));
    out.WriteInt(r.HomeTile);
}

TMap_Data Read_Map_File(plat::Stream& in, bool pristine) {
    TMap_Data data;
    data.Pristine = pristine;
    data.Header = Read_Map_Header(in, data.Problems);
    data.Cells.reserve(Map_Size);
    // The cells are made in one block rather than one allocation each; every
    // cell's pointer shares the block's ownership, so the block lives while
    // any of its cells is still held.
    const auto block = std::make_shared<TTile[]>(Map_Size);
    try {
        for (int tile = 0; tile < Map_Size; ++tile) {
            std::shared_ptr<TTile> cell(block, &block[static_cast<std::size_t>(tile)]);
            Read_Map_Cell(in, *cell);
            data.Cells.push_back(std::move(cell));
        }
    } catch (const plat::StreamError&) {
        throw Map_File_Error("the map's cells are cut short after " + std::to_string(data.Cells.size()));
    }
    for (std::size_t n = 0; !in.Eof(); ++n) {
        std::shared_ptr<TTInfo> o;
        try {
            o = Read_Map_Object(in, pristine);
        } catch (const plat::StreamError& e) {
            // Nothing after a broken record can be found again.
            data.Problems.push_back(Where("map object", n, e.what()));
            break;
        }
        if (!Tile_On_Map(o->Tile)) {
            data.Problems.push_back(Where("map object", n, "tile " + std::to_string(o->Tile) + " is off the map"));
            continue;
        }
        data.Objects.push_back(std::move(o));
    }
    return data;
}

void Read_Creature_File(plat::Stream& in, bool pristine, TMap_Data& data) {
    for (std::size_t n = 0; !in.Eof(); ++n) {
        TCreature_Record r;
        try {
            r.ID = in.ReadByte();
            r.Column = in.ReadByte();
            r.Row = in.ReadByte();
            r.Facing = in.ReadByte();
            r.Script = Read_Record_Line(in);
            if (!pristine) {
                r.Alignment = in.ReadByte();
                r.Mobility = in.ReadByte();
                r.Current_HP = in.ReadInt();
                r.Frame = in.ReadByte();
                r.HomeTile = in.ReadInt();
            }
        } catch (const plat::StreamError&) {
            data.Problems.push_back(Where("creature", n, "the record is cut short"));
            break;
        }
        if (r.Current_HP < -Creature_HP_Limit || r.Current_HP > Creature_HP_Limit) {
            data.Problems.push_back(Where("creature", n, "hit points " + std::to_string(r.Current_HP) +
                                                             " are out of range"));
            continue;
        }
        const int tile = Tile_At(r.Column, r.Row);
        if (tile == Off_Map) {
            data.Problems.push_back(Where("creature", n, "column " + std::to_string(r.Column) + ", row " +
                                                             std::to_string(r.Row) + " is off the map"));
            continue;
        }
        if (pristine) {
            r.HomeTile = tile;
        } else if (!Tile_On_Map(r.HomeTile)) {
            data.Problems.push_back(Where("creature", n, "home tile " + std::to_string(r.HomeTile) +
                                                             " is off the map; it stays where it stands"));
            r.HomeTile = tile;
        }
        data.Creatures.push_back(std::move(r));
    }
}
