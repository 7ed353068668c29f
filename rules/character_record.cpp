/*
 * Saves and loads a character as a fixed sequence of ints, lines, bytes and one float, followed by
 * every inventory slot and then the last spell flags. Writer and reader walk the fields in the
 * same order, so any field added to one must be added to the other at the same place. Reading
 * fills a copy of the entity and a fresh item array and range-checks many fields. Nothing is
 * assigned until the whole record has been read, so a value out of range throws StreamError and
 * leaves the entity and Inventory as they were. Load reads a file, then Finish_Loaded_Character
 * recomputes stats and resets alignment and mobility.
 */
#include "rules/character_record.h"

#include <array>
#include <memory>
#include <string_view>

#include "core/inventory.h"
#include "core/item.h"
#include "platform/stream.h"
#include "rules/entity.h"

namespace {

// The spell flags are split around the inventory: flags 0 to 35 come before the items and 36 to 39
// after them, which lets a record that ends after the items still be read.
constexpr int Spells_Before_Items = 36;  // flags 0 to 35; 36 to 39 follow the items
constexpr int Spells_Stored = 40;

// Attributes, skills, maxima and effect levels stay far below this in play
// (there is no cap on an attribute, but a few hundred is already a lot); a
// record beyond it is damaged, and its sums would overflow.
constexpr int Stat_Max = 9999;

// Reads one int and throws if it lies outside lo to hi inclusive; what names the field in the
// error text.
int Read_In_Range(plat::Stream& in, int lo, int hi, std::string_view what) {
    const int v = in.ReadInt();
    if (v < lo || v > hi)
        throw plat::StreamError("character record: " + std::string(what) + " out of range");
    return v;
}

}  // namespace

// Attributes, skills, effects and portals start at index 1, so index 0 of each is neither written
// nor read back.
void Write_Character_Record(plat::Stream& out, const TEntity& who) {
    out.WriteInt(who.ID);
    out.WriteLine(who.Name);
    out.WriteLine(who.Sex);
    out.WriteLine(who.Origin);
    out.WriteLine(who.Axiom);
    out.WriteLine(who.Class);
    out.WriteInt(who.Alignment);
    for (int i = 1; i < Entity_Attributes; ++i) out.WriteInt(who.ATTRIBUTE[i]);
    for (int i = 1; i < Entity_Skills; ++i) out.WriteInt(who.SKILL[i]);
    for (int v : {who.GROSS_HP, who.GROSS_MP, who.Current_HP, who.Current_MP, who.Current_XP,
                  who.Current_Level, who.Gold, who.Available_Attribute_Points,
                  who.Available_Skill_Points})
        out.WriteInt(v);
    for (int i = 1; i < Entity_Effects; ++i) {
        out.WriteInt(who.Effect[i]);
        out.WriteInt(who.Effect_Level[i]);
    }
    for (int i = 1; i < Entity_Portals; ++i) {
        out.WriteInt(who.Portal_Tile[i]);
        out.WriteLine(who.Portal_MapFile[i]);
        out.WriteLine(who.Portal_MapName[i]);
    }
    out.WriteInt(who.Torches);
    out.WriteInt(who.Torch_Time);
    for (int i = 0; i < Spells_Before_Items; ++i) out.WriteInt(who.Spell[i]);
    for (int i = 0; i < Entity_Quick_Slots; ++i) {
        out.WriteLine(who.Readied_Spell[i]);
        out.WriteInt(who.Readied_Spell_Level[i]);
    }
    out.WriteInt(who.Facing);
    out.WriteInt(who.X);
    out.WriteInt(who.Y);
    // Light and FLAG_AILMENT are narrowed to one byte, so any bits above the low eight are not
    // stored.
    out.WriteByte(static_cast<std::uint8_t>(who.Light));
    out.WriteFloat(who.Light_Falloff);
    for (int v : {who.LightR, who.LightG, who.LightB, who.RoundsPerTurn, who.Portrait}) out.WriteInt(v);
    out.WriteByte(static_cast<std::uint8_t>(who.FLAG_AILMENT));
    // An empty slot is written as a default item, so the record always holds exactly
    // Inventory_Size items.
    const TItem empty;
    for (int slot = 0; slot < Inventory_Size; ++slot) {
        const auto& item = Inventory[static_cast<std::size_t>(slot)];
        (item ? *item : empty).Save_Item(out);
    }
    for (int i = Spells_Before_Items; i < Spells_Stored; ++i) out.WriteInt(who.Spell[i]);
}

void Save_Character(const std::string& path, const TEntity& who) {
    plat::StreamPtr out = plat::Write_Stream(path);
    if (!out) throw plat::StreamError("cannot write character record " + path);
    Write_Character_Record(*out, who);
    out->Flush();
}

// The items go to a temporary array first and are moved into the global Inventory only once the
// read has completed without throwing.
void Read_Character_Record(plat::Stream& in, TEntity& who) {
    TRecord_Items items;
    Read_Character_Record(in, who, items);
    for (int slot = 0; slot < Inventory_Size; ++slot)
        Inventory[static_cast<std::size_t>(slot)] = std::move(items[static_cast<std::size_t>(slot)]);
}

void Read_Character_Record(plat::Stream& in, TEntity& who, TRecord_Items& items_out) {
    // Everything is read into copies first, so that a bad record changes nothing.
    TEntity rec(who);
    rec.ID = in.ReadInt();
    rec.Name = in.ReadLine();
    rec.Sex = in.ReadLine();
    rec.Origin = in.ReadLine();
    rec.Axiom = in.ReadLine();
    rec.Class = in.ReadLine();
    rec.Alignment = in.ReadInt();
    for (int i = 1; i < Entity_Attributes; ++i) rec.ATTRIBUTE[i] = Read_In_Range(in, 0, Stat_Max, "attribute");
    for (int i = 1; i < Entity_Skills; ++i) rec.SKILL[i] = Read_In_Range(in, 0, Stat_Max, "skill");
    rec.GROSS_HP = Read_In_Range(in, 0, Stat_Max, "maximum hit points");
    rec.GROSS_MP = Read_In_Range(in, 0, Stat_Max, "maximum mana");
    rec.Current_HP = Read_In_Range(in, -Stat_Max, Stat_Max, "hit points");
    rec.Current_MP = Read_In_Range(in, -Stat_Max, Stat_Max, "mana");
    for (int* v : {&rec.Current_XP, &rec.Current_Level, &rec.Gold, &rec.Available_Attribute_Points,
                   &rec.Available_Skill_Points})
        *v = in.ReadInt();
    for (int i = 1; i < Entity_Effects; ++i) {
        rec.Effect[i] = in.ReadInt();
        rec.Effect_Level[i] = Read_In_Range(in, 0, Stat_Max, "effect level");
    }
    for (int i = 1; i < Entity_Portals; ++i) {
        rec.Portal_Tile[i] = Read_In_Range(in, 0, 19999, "travel anchor tile");
        rec.Portal_MapFile[i] = in.ReadLine();
        rec.Portal_MapName[i] = in.ReadLine();
    }
    rec.Torches = Read_In_Range(in, 0, Stat_Max, "torches");
    rec.Torch_Time = Read_In_Range(in, 0, Stat_Max, "torch time");
    for (int i = 0; i < Spells_Before_Items; ++i) rec.Spell[i] = in.ReadInt();
    for (int i = 0; i < Entity_Quick_Slots; ++i) {
        rec.Readied_Spell[i] = in.ReadLine();
        rec.Readied_Spell_Level[i] = in.ReadInt();
    }
    rec.Facing = Read_In_Range(in, 0, 8, "facing");
    rec.X = Read_In_Range(in, 0, 99, "column");
    rec.Y = Read_In_Range(in, 0, 199, "row");
    // Tile is derived rather than stored. For example, X 12 and Y 3 give 312, and the checked
    // ranges keep it within 0 to 19999, like the anchor tiles.
    rec.Tile = rec.Y * 100 + rec.X;
    rec.Light = in.ReadByte();
    rec.Light_Falloff = in.ReadFloat();
    for (int* v : {&rec.LightR, &rec.LightG, &rec.LightB, &rec.RoundsPerTurn}) *v = in.ReadInt();
    rec.Portrait = Read_In_Range(in, 0, 7, "portrait");
    rec.FLAG_AILMENT = in.ReadByte();

    TRecord_Items items;
    for (auto& item : items) {
        item = std::make_shared<TItem>();
        item->Load_Item(in);
    }
    // Older records end after the items: those spells are not known then.
    const bool has_last_spells = !in.Eof();
    // At end of stream the last four spell flags become 0 instead of being read.
    for (int i = Spells_Before_Items; i < Spells_Stored; ++i) rec.Spell[i] = has_last_spells ? in.ReadInt() : 0;

    // The only assignments to the caller's objects, reached only after every read and check
    // succeeded.
    who = rec;
    items_out = std::move(items);
}

void Finish_Loaded_Character(TEntity& who) {
    who.Update_Stats();
    // Whatever alignment the record held is overwritten here, after the stats are recomputed.
    who.Alignment = 1;
    who.Mobility = 1;
}

int TEntity::Load(const std::string& path) {
    plat::StreamPtr in = plat::Read_Stream(path);
    if (!in) throw plat::StreamError("cannot open character record " + path);
    Read_Character_Record(*in, *this);
    in.reset();
    Finish_Loaded_Character(*this);
    return 0;
}
