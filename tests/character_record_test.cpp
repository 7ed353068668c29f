/*
 * Checks the character record's reader and writer against a sample character with a distinct value
 * in each field. Write_Character_Record and Read_Character_Record work on streams, Save_Character
 * and Load on files, and the record carries 93 items that are read into the global Inventory, so
 * each test starts with every slot holding an empty item. A byte stream built by hand pins the
 * field order and must come back byte for byte from the writer. Short records, out-of-range
 * values, an unknown item category and missing files must raise StreamError, and a refused read
 * must leave the character and the inventory as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/inventory.h"
#include "core/item.h"
#include "platform/stream.h"
#include "rules/character_record.h"
#include "rules/entity.h"
#include "temp_folder.h"

namespace {

void Empty_Inventory() {
    // Slots hold empty items rather than null, so a record written now carries only default items
    // and reads like Inventory[0]->Description need no null check.
    for (auto& slot : Inventory) slot = std::make_shared<TItem>();
}

// A character with a distinct value in every field of the record.
TEntity Sample_Character() {
    TEntity c;
    c.ID = 0;
    // Accents and an apostrophe check that text survives both ways.
    c.Name = "Ædan l'Éveillé";
    c.Sex = "M";
    c.Origin = "Côte";
    c.Axiom = "Athéiste";
    c.Class = "Prêtre";
    c.Alignment = 2;
    // Index 0 of each array keeps its default; attributes run from 11 upward and skills cycle 1 to
    // 6, then 0.
    for (int i = 1; i < Entity_Attributes; ++i) c.ATTRIBUTE[i] = 10 + i;
    for (int i = 1; i < Entity_Skills; ++i) c.SKILL[i] = i % 7;
    c.GROSS_HP = 41;
    c.GROSS_MP = 23;
    c.Current_HP = 37;
    c.Current_MP = 19;
    c.Current_XP = 12345;
    c.Current_Level = 6;
    c.Gold = 987;
    c.Available_Attribute_Points = 2;
    c.Available_Skill_Points = 5;
    for (int i = 1; i < Entity_Effects; ++i) {
        c.Effect[i] = 40 + i;
        c.Effect_Level[i] = i % 4;
    }
    for (int i = 1; i < Entity_Portals; ++i) {
        c.Portal_Tile[i] = 1000 * i + 17;
        c.Portal_MapFile[i] = std::to_string(30 + i);
        // The two trailing spaces must survive the round trip.
        c.Portal_MapName[i] = "Lieu " + std::to_string(i) + "  ";
    }
    c.Torches = 4;
    c.Torch_Time = 77;
    // Spells 0, 3, 6 and so on up to 39 are known, so the four last slots, which only newer
    // records hold, include 36 and 39.
    for (int i = 0; i < 40; ++i) c.Spell[i] = (i % 3 == 0) ? 1 : 0;
    for (int i = 0; i < Entity_Quick_Slots; ++i) {
        c.Readied_Spell[i] = i % 2 ? "Flammes" : "";
        c.Readied_Spell_Level[i] = i;
    }
    c.Facing = 6;
    c.X = 42;
    c.Y = 117;
    c.Light = 1 << LIGHT_TORCH;
    c.Light_Falloff = 0.76f;
    c.LightR = 230;
    c.LightG = 220;
    c.LightB = 210;
    c.RoundsPerTurn = 2;
    c.Portrait = 7;
    // Bits 2 and 7, that is 0x84.
    c.FLAG_AILMENT = (1 << 2) | (1 << 7);
    return c;
}

// Tile, Mobility and the derived statistics are computed on load, so they are checked apart from
// this.
void Expect_Same_Record(const TEntity& a, const TEntity& b) {
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Sex, b.Sex);
    EXPECT_EQ(a.Origin, b.Origin);
    EXPECT_EQ(a.Axiom, b.Axiom);
    EXPECT_EQ(a.Class, b.Class);
    EXPECT_EQ(a.ATTRIBUTE, b.ATTRIBUTE);
    EXPECT_EQ(a.SKILL, b.SKILL);
    EXPECT_EQ(a.GROSS_HP, b.GROSS_HP);
    EXPECT_EQ(a.GROSS_MP, b.GROSS_MP);
    EXPECT_EQ(a.Current_HP, b.Current_HP);
    EXPECT_EQ(a.Current_MP, b.Current_MP);
    EXPECT_EQ(a.Current_XP, b.Current_XP);
    EXPECT_EQ(a.Current_Level, b.Current_Level);
    EXPECT_EQ(a.Gold, b.Gold);
    EXPECT_EQ(a.Available_Attribute_Points, b.Available_Attribute_Points);
    EXPECT_EQ(a.Available_Skill_Points, b.Available_Skill_Points);
    EXPECT_EQ(a.Effect, b.Effect);
    EXPECT_EQ(a.Effect_Level, b.Effect_Level);
    EXPECT_EQ(a.Portal_Tile, b.Portal_Tile);
    EXPECT_EQ(a.Portal_MapFile, b.Portal_MapFile);
    EXPECT_EQ(a.Portal_MapName, b.Portal_MapName);
    EXPECT_EQ(a.Torches, b.Torches);
    EXPECT_EQ(a.Torch_Time, b.Torch_Time);
    EXPECT_EQ(a.Spell, b.Spell);
    EXPECT_EQ(a.Readied_Spell, b.Readied_Spell);
    EXPECT_EQ(a.Readied_Spell_Level, b.Readied_Spell_Level);
    EXPECT_EQ(a.Facing, b.Facing);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
    EXPECT_EQ(a.Light, b.Light);
    EXPECT_EQ(a.Light_Falloff, b.Light_Falloff);
    EXPECT_EQ(a.LightR, b.LightR);
    EXPECT_EQ(a.LightG, b.LightG);
    EXPECT_EQ(a.LightB, b.LightB);
    EXPECT_EQ(a.RoundsPerTurn, b.RoundsPerTurn);
    EXPECT_EQ(a.Portrait, b.Portrait);
    EXPECT_EQ(a.FLAG_AILMENT, b.FLAG_AILMENT);
}

std::vector<std::uint8_t> Record_Bytes(const TEntity& c) {
    plat::BufferStream out;
    Write_Character_Record(out, c);
    return out.Bytes();
}

// The byte length of a default item, used to find where the 93 items of a record lie.
std::size_t Empty_Item_Size() {
    plat::BufferStream out;
    TItem().Save_Item(out);
    return out.Bytes().size();
}

class Character_Record : public ::testing::Test {
protected:
    void SetUp() override { Empty_Inventory(); }
};

// The file is read into a fresh character after the inventory is emptied, so everything checked
// must come from the file.
TEST_F(Character_Record, RoundTripThroughAFileFinishesThePlayer) {
    TempFolder dir;
    const TEntity saved = Sample_Character();
    auto sword = std::make_shared<TItem>();
    sword->Item_Category = IC_WEAPON;
    sword->Description = "Épée courte";
    sword->Weight = 3.5;
    sword->Skill_Req = 23;
    sword->Base_Damage = 6;
    Inventory[76] = sword;
    auto arrows = std::make_shared<TItem>();
    arrows->Item_Category = IC_QUIVER;
    arrows->Description = "Flèch";
    arrows->Quantity = 40;
    arrows->Weight = 0.1;
    Inventory[5] = arrows;
    Save_Character(dir / "char", saved);

    Empty_Inventory();
    TEntity loaded;
    ASSERT_EQ(loaded.Load(dir / "char"), 0);
    Expect_Same_Record(saved, loaded);
    // Tile is worked out from the record's X and Y: 117 * 100 + 42 = 11742.
    EXPECT_EQ(loaded.Tile, 117 * 100 + 42);
    EXPECT_EQ(loaded.Alignment, 1);
    EXPECT_EQ(loaded.Mobility, 1);
    // Every slot is a fresh item with the saved fields.
    ASSERT_TRUE(Inventory[76]);
    EXPECT_NE(Inventory[76], sword);
    EXPECT_EQ(Inventory[76]->Description, "Épée courte");
    EXPECT_EQ(Inventory[76]->Base_Damage, 6);
    EXPECT_EQ(Inventory[5]->Quantity, 40);
    EXPECT_EQ(Inventory[0]->Description, "");
    // The derived values were computed: with a sword, the sword's skill sets to-hit.
    EXPECT_EQ(loaded.NET_ATT[ATT_END], 6);  // 13 halved by the curse
    EXPECT_EQ(loaded.SND_HITMISS, 1);
    // The 4.0 is the 40 arrows at 0.1 each.
    EXPECT_FLOAT_EQ(loaded.Current_Weight, 3.5f + 4.0f + 0.2f * 4);
}

// The layout: ID, five text lines, alignment, 8 attributes, 24 skills, nine values from maximum
// hit points to skill points, 34 effect and level pairs, 6 portals of tile, map file and map name,
// torches, torch time, 36 spells, 10 readied spells as name and level, facing, X, Y, a light byte,
// the falloff float, five ints, the ailment byte, 93 items and 4 more spells.
TEST_F(Character_Record, FieldsLieInTheirOrder) {
    // A record built by hand in the file's order, read back field by field.
    plat::BufferStream in;
    in.WriteInt(0);
    for (const char* s : {"Nom", "F", "Origine", "Druide", "Archer"}) in.WriteLine(s);
    in.WriteInt(1);                                        // Alignment
    for (int i = 1; i <= 8; ++i) in.WriteInt(100 + i);     // attributes
    for (int i = 1; i <= 24; ++i) in.WriteInt(200 + i);    // skills
    // Maximum hit points come first (301) and available skill points last (309).
    for (int i = 1; i <= 9; ++i) in.WriteInt(300 + i);     // hit points to skill points
    for (int i = 1; i <= 34; ++i) {
        in.WriteInt(400 + i);
        in.WriteInt(500 + i);
    }
    for (int i = 1; i <= 6; ++i) {
        in.WriteInt(600 + i);
        in.WriteLine("carte" + std::to_string(i));
        in.WriteLine("nom" + std::to_string(i));
    }
    in.WriteInt(701);  // Torches
    in.WriteInt(702);  // Torch_Time
    for (int i = 0; i < 36; ++i) in.WriteInt(i % 2);
    for (int i = 0; i < 10; ++i) {
        in.WriteLine("sort" + std::to_string(i));
        in.WriteInt(800 + i);
    }
    in.WriteInt(3);    // Facing
    in.WriteInt(12);   // X
    in.WriteInt(34);   // Y
    in.WriteByte(0x12);
    in.WriteFloat(0.62f);
    // The last of these five ints is Portrait, read back as 4.
    for (int v : {15, 95, 90, 1, 4}) in.WriteInt(v);
    in.WriteByte(0x82);
    for (int i = 0; i < 93; ++i) {
        TItem item;
        if (i == 92) item.Description = "Dernier";
        item.Save_Item(in);
    }
    // These four ints are spells 36 to 39, the 16 bytes older records lack.
    for (int i = 0; i < 4; ++i) in.WriteInt(1);
    const std::vector<std::uint8_t> bytes = in.Bytes();

    plat::MemoryStream read(bytes);
    TEntity c;
    Read_Character_Record(read, c);
    // Eof shows the reader consumed every byte, the trailing spells included.
    EXPECT_TRUE(read.Eof());
    EXPECT_EQ(c.Class, "Archer");
    EXPECT_EQ(c.ATTRIBUTE[8], 108);
    EXPECT_EQ(c.SKILL[24], 224);
    EXPECT_EQ(c.GROSS_HP, 301);
    EXPECT_EQ(c.Available_Skill_Points, 309);
    EXPECT_EQ(c.Effect[34], 434);
    EXPECT_EQ(c.Effect_Level[1], 501);
    EXPECT_EQ(c.Portal_Tile[6], 606);
    EXPECT_EQ(c.Portal_MapName[6], "nom6");
    EXPECT_EQ(c.Torch_Time, 702);
    EXPECT_EQ(c.Spell[35], 1);
    EXPECT_EQ(c.Readied_Spell[9], "sort9");
    EXPECT_EQ(c.Readied_Spell_Level[0], 800);
    EXPECT_EQ(c.Facing, 3);
    EXPECT_EQ(c.Tile, 34 * 100 + 12);
    EXPECT_EQ(c.Light, 0x12);
    EXPECT_EQ(c.Light_Falloff, 0.62f);
    EXPECT_EQ(c.Portrait, 4);
    EXPECT_EQ(c.FLAG_AILMENT, 0x82);
    EXPECT_EQ(Inventory[92]->Description, "Dernier");
    for (int i = 36; i < 40; ++i) EXPECT_EQ(c.Spell[i], 1);
    // The writer puts every field back where it was read from.
    EXPECT_EQ(Record_Bytes(c), bytes);
}

TEST_F(Character_Record, OlderRecordEndsAfterTheItems) {
    TEntity saved = Sample_Character();
    for (int i = 36; i < 40; ++i) saved.Spell[i] = 1;
    std::vector<std::uint8_t> bytes = Record_Bytes(saved);
    // Dropping the last 16 bytes removes the four trailing spell ints, leaving a record that ends
    // right after the items.
    bytes.resize(bytes.size() - 16);

    TEntity c;
    c.Spell[37] = 1;  // whatever was known before
    plat::MemoryStream in(bytes);
    Read_Character_Record(in, c);
    // The reader clears spells 36 to 39 when they are absent, even the one set beforehand, while
    // 33 (a multiple of 3) comes from the record.
    for (int i = 36; i < 40; ++i) EXPECT_EQ(c.Spell[i], 0) << i;
    EXPECT_EQ(c.Spell[33], 1);
}

TEST_F(Character_Record, ShortRecordRaisesAndChangesNothing) {
    const std::vector<std::uint8_t> full = Record_Bytes(Sample_Character());
    const std::size_t items_end = full.size() - 16;
    const std::size_t items_begin = items_end - 93 * Empty_Item_Size();
    // Cuts fall inside and right after the first int, just before, at and inside the first item,
    // one byte short of the items' end, and 1 and 15 bytes into the trailing spells; the items'
    // end itself is left out, since a record ending there is read as an older one.
    const std::size_t cuts[] = {0, 3, 4, 9, items_begin - 1, items_begin, items_begin + 7,
                                items_end - 1, items_end + 1, items_end + 15};
    for (std::size_t cut : cuts) {
        Empty_Inventory();
        const TItemPtr kept = Inventory[10];
        TEntity c;
        c.Name = "Avant";
        c.Spell[38] = 1;
        plat::MemoryStream in(std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<long>(cut)));
        // After the throw the name, spell 38 and the very same item object in slot 10 must remain,
        // so the reader may store nothing before the whole record is read.
        EXPECT_THROW(Read_Character_Record(in, c), plat::StreamError) << "cut at " << cut;
        EXPECT_EQ(c.Name, "Avant") << cut;
        EXPECT_EQ(c.Spell[38], 1) << cut;
        EXPECT_EQ(Inventory[10], kept) << cut;
    }
}

// Fields that index tables, and the values the derived statistics add up
// (beyond their range those sums would overflow).
TEST_F(Character_Record, ValuesOutOfRangeAreRefused) {
    // The limits pinned here: facing 0 to 8, column 0 to 99, row 0 to 199, portrait 0 to 7, portal
    // tiles 0 to 19999 (199 * 100 + 99), skills 0 to 9999, and attributes, effect levels, torches
    // and torch time accept 9999 but refuse negatives or extremes; current hit points accept -9999
    // while mana is refused at -10000.
    struct Case {
        const char* what;
        std::function<void(TEntity&)> set;
        bool accepted;
    };
    const Case cases[] = {
        {"facing 0", [](TEntity& c) { c.Facing = 0; }, true},
        {"facing 8", [](TEntity& c) { c.Facing = 8; }, true},
        {"facing 9", [](TEntity& c) { c.Facing = 9; }, false},
        {"facing -1", [](TEntity& c) { c.Facing = -1; }, false},
        {"column 99, row 199", [](TEntity& c) { c.X = 99; c.Y = 199; }, true},
        {"column 100", [](TEntity& c) { c.X = 100; }, false},
        {"column -1", [](TEntity& c) { c.X = -1; }, false},
        {"row 200", [](TEntity& c) { c.Y = 200; }, false},
        {"portrait 7", [](TEntity& c) { c.Portrait = 7; }, true},
        {"portrait 8", [](TEntity& c) { c.Portrait = 8; }, false},
        {"portrait -1", [](TEntity& c) { c.Portrait = -1; }, false},
        {"anchor 19999", [](TEntity& c) { c.Portal_Tile[3] = 19999; }, true},
        {"anchor 20000", [](TEntity& c) { c.Portal_Tile[3] = 20000; }, false},
        {"anchor -5", [](TEntity& c) { c.Portal_Tile[6] = -5; }, false},
        {"attributes 9999", [](TEntity& c) { c.ATTRIBUTE.fill(9999); }, true},
        {"strength 2e9", [](TEntity& c) { c.ATTRIBUTE[ATT_STR] = 2000000000; }, false},
        {"speed -1", [](TEntity& c) { c.ATTRIBUTE[ATT_SPD] = -1; }, false},
        {"skills 9999", [](TEntity& c) { c.SKILL.fill(9999); }, true},
        {"skill 10000", [](TEntity& c) { c.SKILL[18] = 10000; }, false},
        {"skill -3", [](TEntity& c) { c.SKILL[2] = -3; }, false},
        {"maximum hit points 10000", [](TEntity& c) { c.GROSS_HP = 10000; }, false},
        {"maximum mana -1", [](TEntity& c) { c.GROSS_MP = -1; }, false},
        {"hit points -9999", [](TEntity& c) { c.Current_HP = -9999; }, true},
        {"hit points 2e9", [](TEntity& c) { c.Current_HP = 2000000000; }, false},
        {"mana -10000", [](TEntity& c) { c.Current_MP = -10000; }, false},
        {"effect levels 9999", [](TEntity& c) { c.Effect_Level.fill(9999); }, true},
        {"effect level 2e9", [](TEntity& c) { c.Effect_Level[13] = 2000000000; }, false},
        {"effect level -1", [](TEntity& c) { c.Effect_Level[34] = -1; }, false},
        {"torch time 9999", [](TEntity& c) { c.Torch_Time = 9999; }, true},
        {"torch time largest", [](TEntity& c) { c.Torch_Time = std::numeric_limits<int>::max(); }, false},
        {"torch time -1", [](TEntity& c) { c.Torch_Time = -1; }, false},
        {"torches 9999", [](TEntity& c) { c.Torches = 9999; }, true},
        {"torches smallest", [](TEntity& c) { c.Torches = std::numeric_limits<int>::min(); }, false},
    };
    for (const Case& k : cases) {
        TEntity saved = Sample_Character();
        k.set(saved);
        const std::vector<std::uint8_t> bytes = Record_Bytes(saved);
        plat::MemoryStream in(bytes);
        TEntity c;
        if (k.accepted) {
            EXPECT_NO_THROW(Read_Character_Record(in, c)) << k.what;
            c.Update_Stats();  // every effect runs: the sums stay within int
        } else {
            EXPECT_THROW(Read_Character_Record(in, c), plat::StreamError) << k.what;
            // The name is never filled from a refused record.
            EXPECT_EQ(c.Name, "") << k.what;
        }
    }
}

TEST_F(Character_Record, ItemOutOfRangeIsRefused) {
    auto odd = std::make_shared<TItem>();
    // Category 27 is written into slot 3 of the record; reading it refuses the whole record, and
    // slot 3 keeps its empty item.
    odd->Item_Category = 27;
    odd->Description = "Inconnu";
    Inventory[3] = odd;
    const std::vector<std::uint8_t> bytes = Record_Bytes(Sample_Character());
    Empty_Inventory();
    plat::MemoryStream in(bytes);
    TEntity c;
    EXPECT_THROW(Read_Character_Record(in, c), plat::StreamError);
    EXPECT_EQ(Inventory[3]->Description, "");
}

TEST_F(Character_Record, MissingFileRaises) {
    TempFolder dir;
    TEntity c;
    // Load of an absent file and Save into a folder that does not exist both raise StreamError.
    EXPECT_THROW(c.Load(dir / "absent"), plat::StreamError);
    EXPECT_THROW(Save_Character(dir / "no/such/folder/char", c), plat::StreamError);
}

}  // namespace
