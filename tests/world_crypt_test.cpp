// The crypt's two portcullises in the sample world: the vault behind the
// first and the golem's cell behind the second are shut until the lever of
// the east hall or a spell on the ossuary's rune stone raises them, and the
// crystal's script is for the hand, not for spells; every wall torch can be
// taken or set from the floor beside it; Varnis rises as the abomination,
// whose death leaves the silver key of the heart's chest. Checked on the map
// the build wrote (what a walker reaches) and through the real object use,
// spell, death and walking code.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/item.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "game/object_use.h"
#include "rules/entity.h"
#include "rules/script_support.h"
#include "rules/spells.h"
#include "world_files.h"
#include "world_play_fixture.h"

namespace {

constexpr int kVaultPortcullis = 127 * 100 + 81;
constexpr int kLever = 124 * 100 + 80;
constexpr int kVaultChest = 127 * 100 + 88;
constexpr int kCellPortcullis = 75 * 100 + 39;
constexpr int kRuneStone = 79 * 100 + 42;
constexpr int kCellChest = 73 * 100 + 31;
constexpr int kGolem = 76 * 100 + 33;
constexpr int kCrystal = 86 * 100 + 56;

constexpr int kLowered = 215;
constexpr int kRaised = 217;

// The tiles a walker reaches from the crypt's start, doors opened, with
// the portcullises as the map has them or raised.
std::set<int> Reached(const TMap_Data& m, bool raised) {
    const auto free = [&](int tile) {
        const TTile& cell = *m.Cells[static_cast<std::size_t>(tile)];
        if (cell.Tile_Code == 5) return true;
        if (raised && cell.Obj == kLowered) return true;
        return cell.Barrier == 0;
    };
    return Reached_From({m.Header.Row * 100 + m.Header.Column}, free);
}

bool Beside(const std::set<int>& reached, int tile) {
    for (int d = 1; d <= 8; ++d)
        if (reached.count(Neighbor_Tile(tile, d))) return true;
    return false;
}

TEST(World_Crypt, ThePortcullisesShutTheVaultAndTheCellUntilRaised) {
    const auto maps = Read_World_Maps();
    const TMap_Data& m = maps.at("35_cave");
    for (int tile : {kVaultPortcullis, kCellPortcullis}) {
        EXPECT_EQ(m.Cells[static_cast<std::size_t>(tile)]->Obj, kLowered) << tile;
        EXPECT_EQ(m.Cells[static_cast<std::size_t>(tile)]->Barrier, 1) << tile;
    }
    const std::set<int> shut = Reached(m, false), open = Reached(m, true);
    struct Case {
        int tile;
        bool while_shut;
    };
    for (const Case c : {Case{kLever, true}, Case{kRuneStone, true}, Case{kCrystal, true}, Case{kVaultChest, false},
                         Case{kCellChest, false}, Case{kGolem, false}}) {
        SCOPED_TRACE(c.tile);
        EXPECT_EQ(Beside(shut, c.tile) || shut.count(c.tile) != 0, c.while_shut);
        EXPECT_TRUE(Beside(open, c.tile));
    }
    // What stands where, and what each script does.
    struct Object {
        int tile, code, obj, state;
        const char* script;
    };
    for (const Object& o : {Object{kLever, 7, 45, 4, "toggle_switch ; toggle_port 12781"},
                            Object{kRuneStone, 7, 160, 1, "toggle_port 7539 ; destroy_script"},
                            Object{kCrystal, 7, 43, 1, nullptr}}) {
        SCOPED_TRACE(o.tile);
        const TTile& cell = *m.Cells[static_cast<std::size_t>(o.tile)];
        EXPECT_EQ(cell.Tile_Code, o.code);
        EXPECT_EQ(cell.Obj, o.obj);
        bool found = false;
        for (const auto& object : m.Objects) {
            if (object->Tile != o.tile) continue;
            found = true;
            EXPECT_EQ(object->State, o.state);
            if (o.script) {
                EXPECT_EQ(object->Script, o.script);
            }
            EXPECT_FALSE(object->Script.empty());
            if (o.tile == kRuneStone) {
                EXPECT_EQ(object->Condition, 0) << "a spell never breaks the rune stone";
            }
        }
        EXPECT_TRUE(found);
    }
    bool golem = false;
    for (const TCreature_Record& c : m.Creatures) golem = golem || (c.ID == 18 && c.Row * 100 + c.Column == kGolem);
    EXPECT_TRUE(golem);
}

class World_Crypt_Play : public World_Play {
protected:
    static void Use(int tile) {
        Hover_Tile = tile;
        Use_Map_Object();
    }
    static void Cast_At(const std::string& spell, int tile) {
        Active_Spell = TSpell::Fetch_Spell(spell, 1);
        Active_Spell->XObj = TTInfo::Get(tile);
        Active_Spell->XTile = tile;
        Cast_Spell(1);
    }
    static const TTile& Cell(int tile) { return *Map_Tile[static_cast<std::size_t>(tile)]; }
};

TEST_F(World_Crypt_Play, TheLeverRaisesTheVaultsPortcullisAndLowersItAgain) {
    constexpr int kBesideLever = 124 * 100 + 79;
    constexpr int kInTheVault = kVaultChest - 1;
    Entry_Point = kBesideLever;
    ASSERT_TRUE(Load_Map("35_cave", 0));

    Use(kLever);
    EXPECT_EQ(Cell(kVaultPortcullis).Obj, kRaised);
    EXPECT_EQ(Cell(kVaultPortcullis).Barrier, 0);
    EXPECT_EQ(TTInfo::Get(kLever)->State, 5);
    EXPECT_EQ(Cell(kLever).Obj, 46);
    Use(kLever);
    EXPECT_EQ(Cell(kVaultPortcullis).Obj, kLowered);
    EXPECT_EQ(Cell(kVaultPortcullis).Barrier, 1);
    EXPECT_EQ(TTInfo::Get(kLever)->State, 4);
    EXPECT_EQ(Cell(kLever).Obj, 45);

    // Walking straight east along the portcullis's row from before it.
    constexpr int kBeforeThePortcullis = kVaultPortcullis - 1;
    Move_Player_To(kBeforeThePortcullis);
    Walk_To(kInTheVault, 300);
    EXPECT_LE(Player->X, 80) << "walked through the lowered portcullis";
    Move_Player_To(kBesideLever);
    Use(kLever);
    Move_Player_To(kBeforeThePortcullis);
    Walk_To(kInTheVault, 600);
    EXPECT_GT(Player->X, 81) << "the raised portcullis lets him into the vault";
}

TEST_F(World_Crypt_Play, FlamesOnTheRuneStoneOpenTheGolemsCellOnceAndTheCrystalIgnoresSpells) {
    Entry_Point = 79 * 100 + 44;  // in the ossuary, by the rune stone
    ASSERT_TRUE(Load_Map("35_cave", 0));
    ASSERT_TRUE(Creature_On(kGolem));

    Cast_At("Flammes", kCrystal);
    EXPECT_FALSE(TTInfo::Get(kCrystal)->Script.empty());
    EXPECT_FALSE(Logged("Le cristal vibre"));

    Cast_At("Flammes", kRuneStone);
    EXPECT_EQ(Cell(kCellPortcullis).Obj, kRaised);
    EXPECT_EQ(Cell(kCellPortcullis).Barrier, 0);
    EXPECT_TRUE(TTInfo::Get(kRuneStone)->Script.empty());
    ASSERT_TRUE(TTInfo::Get(kRuneStone));
    EXPECT_EQ(Cell(kRuneStone).Obj, 160) << "the stone stands";
    // A second spell finds no script: the portcullis stays up.
    Cast_At("Flammes", kRuneStone);
    EXPECT_EQ(Cell(kCellPortcullis).Obj, kRaised);
}

// A torch hangs on one face of its wall: from the floor on that side a
// torch from the bag is set in an empty holder and a burning one is taken.
// A torch whose face looks into the rock can never be reached.
TEST_F(World_Crypt_Play, EveryWallTorchIsTakenOrSetFromTheFloorBesideIt) {
    ASSERT_TRUE(Load_Map("35_cave", 0));
    std::vector<int> torches;
    for (int tile = 0; tile < 20000; ++tile)
        if (Cell(tile).Tile_Code == 13) torches.push_back(tile);
    EXPECT_GE(torches.size(), 6u + 4u) << "the six of the south chamber and the halls' own";
    for (const int torch : torches) {
        SCOPED_TRACE(std::to_string(torch % 100) + "," + std::to_string(torch / 100));
        const int decal = Cell(torch).Obj_Decal;
        bool used = false;
        for (int d = 1; d <= 8 && !used; ++d) {
            const int floor = Neighbor_Tile(torch, d);
            const TTile& beside = Cell(floor);
            if (beside.Barrier != 0 || beside.Obj != 0 || beside.Tile_Code != 0) continue;
            Move_Player_To(floor);
            Player->Torches = 1;
            Use(torch);
            used = Cell(torch).Obj_Decal != decal;
        }
        EXPECT_TRUE(used);
        EXPECT_EQ(Player->Torches, decal >= 17 ? 2 : 0) << "a burning torch goes to the bag, an empty holder takes one";
    }
}

TEST_F(World_Crypt_Play, VarnisRisesAsTheAbominationWhoseDeathLeavesTheSilverKey) {
    Entry_Point = 140 * 100 + 75;  // in the south chamber
    ASSERT_TRUE(Load_Map("35_cave", 0));
    const auto kind = [](int id) -> TEntityPtr {
        for (const TEntityPtr& e : Entity_List)
            if (e->ID == id) return e;
        return nullptr;
    };
    const auto key_on_map = [] {
        for (const auto& o : TInfo_List)
            for (const auto& item : o->Item)
                if (item && item->Description == "Clé argent") return true;
        return false;
    };
    const TEntityPtr varnis = kind(87);
    ASSERT_TRUE(varnis);
    EXPECT_FALSE(key_on_map());
    varnis->Death();
    const TEntityPtr beast = kind(17);
    ASSERT_TRUE(beast) << "the necromancer rises as the abomination";
    EXPECT_EQ(beast->Tile, varnis->Tile);
    EXPECT_FALSE(key_on_map()) << "the key is the abomination's, not the man's";
    beast->Death();
    EXPECT_TRUE(key_on_map());
    EXPECT_EQ(kind(17), nullptr);
}

}  // namespace
