// The creature sheet's rows and the making of creatures: columns land in
// their fields, quotes and "*" sounds, attack keywords, the row search, the
// placement on the map and the sprite sheets loaded once per kind.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/creature_sheet.h"
#include "core/globals.h"
#include "core/resources.h"
#include "map_fixture.h"
#include "platform/image.h"
#include "platform/png_codec.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "platform/text.h"
#include "rules/globals.h"

namespace {

const std::string kHeader =
    "Nom          ,ID,Spe,Dir,Fra,X,Y,Port,Gfx,Ali,Move,HP,AR,2H,Dam,XP,Spd,Rate,Ab,Res E,Res T,"
    "Res M,Res D,Attack Action,Rng,Door,Fly,Snd Idle,Snd Move,Attack Yelp,Snd Hurt,Snd Weapon,"
    "Snd Hit/Miss,Snd Death\r\n";

plat::BufferStream Sheet(const std::string& text) {
    plat::BufferStream s(std::vector<std::uint8_t>(text.begin(), text.end()));
    s.Seek(0);
    return s;
}

// A row of the given kind, gfx, layout and attack keyword; everything else
// ordinary.
std::string Row(int id, int gfx, int dir = 8, int fra = 15, const std::string& attack = "\"ACTION_MELEE\"",
                int x = 0, int y = 0) {
    return "\"Bête " + std::to_string(id) + "\"," + std::to_string(id) + ",1," + std::to_string(dir) + "," +
           std::to_string(fra) + "," + std::to_string(x) + "," + std::to_string(y) + ",-1," +
           std::to_string(gfx) + ",0,1,20,3,5,4,10,1.0,5,0,0,0,0,0," + attack +
           ",60,0,0,\"*\",\"*\",\"*\",\"*\",\"*\",2,\"*\"\r\n";
}

TEntityPtr From_Line(const std::string& line, int id) {
    plat::BufferStream s = Sheet(kHeader + line);
    auto row = Find_Creature_Row(s, id);
    if (!row) return nullptr;
    return Entity_From_Row(*row);
}

}  // namespace

// Every column lands in its own field: each holds a value no other column has.
TEST(CreatureSheet, EachColumnFillsItsField) {
    const TEntityPtr e = From_Line(
        "\"  Loup   des bois \",7,3,8,15,12,14,21,9,1,2,40,11,13,17,250,1.75,6,4,31,32,33,34,"
        "\"ACTION_BOW\",480,1,1,\"grr\",\"pas\",\"aou\",\"ouille\",\"clac\",3,\"fin\"\r\n",
        7);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Name, "  Loup   des bois ");  // quotes dropped, blanks kept
    EXPECT_EQ(e->ID, 7);
    EXPECT_EQ(e->Species, 3);
    EXPECT_EQ(e->Directions, 8);
    EXPECT_EQ(e->FrameCount, 15);
    EXPECT_EQ(e->XoFF, 12);
    EXPECT_EQ(e->YoFF, 14);
    EXPECT_EQ(e->Portrait, 21);
    EXPECT_EQ(e->GFX, 9);
    EXPECT_EQ(e->Alignment, 1);
    EXPECT_EQ(e->Mobility, 2);
    EXPECT_EQ(e->MAX_HP, 40);
    EXPECT_EQ(e->NET_AR, 11);
    EXPECT_EQ(e->NET_ToHit, 13);
    EXPECT_EQ(e->Base_Damage, 17);
    EXPECT_EQ(e->Award_XP, 250);
    EXPECT_FLOAT_EQ(e->MoveSpeed, 1.75f);
    EXPECT_EQ(e->AnimRate, 6);
    EXPECT_EQ(e->Ability, 4);
    EXPECT_EQ(e->NET_ELM_RESIST, 31);
    EXPECT_EQ(e->NET_TOX_RESIST, 32);
    EXPECT_EQ(e->NET_MAG_RESIST, 33);
    EXPECT_EQ(e->NET_DIS_RESIST, 34);
    EXPECT_EQ(e->AttackMethod, ACTION_BOW);
    EXPECT_EQ(e->Range, 480);
    EXPECT_EQ(e->OpenDoors, 1);
    EXPECT_EQ(e->IsFlying, 1);
    EXPECT_EQ(e->SND_IDLE, "grr");
    EXPECT_EQ(e->SND_WALK, "pas");
    EXPECT_EQ(e->SND_ATTACK, "aou");
    EXPECT_EQ(e->SND_HURT, "ouille");
    EXPECT_EQ(e->SND_WEAPON, "clac");
    EXPECT_EQ(e->SND_HITMISS, 3);
    EXPECT_EQ(e->SND_DIE, "fin");
    // Only the row's columns: the rest of the record is left as made.
    EXPECT_EQ(e->Current_HP, 0);
    EXPECT_EQ(e->Action, ACTION_NONE);
}

TEST(CreatureSheet, AttackKeywords) {
    const struct {
        std::string field;
        int method;
    } cases[] = {
        {"\"ACTION_MELEE\"", ACTION_MELEE}, {"\"ACTION_RANGED\"", ACTION_THROW},
        {"\"ACTION_BOW\"", ACTION_BOW},     {"\"ACTION_CAST\"", ACTION_CAST},
        {"ACTION_CAST", ACTION_CAST},       {"\"ACTION_BITE\"", 0},
        {"\"action_melee\"", 0},            {"\" ACTION_MELEE\"", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const TEntityPtr e = From_Line(Row(4, 4, 8, 15, c.field), 4);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->AttackMethod, c.method);
    }
}

// "*" is no sound; any other text is a name, kept as written.
TEST(CreatureSheet, StarSoundsAreEmptyNames) {
    const TEntityPtr e = From_Line(
        "\"Ombre\",5,1,8,15,0,0,-1,5,0,1,9,1,1,1,1,1,4,0,0,0,0,0,\"ACTION_MELEE\",60,0,0,"
        "\"*\",*,\" *\",\"**\",\"\",0,\"*\"\r\n",
        5);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->SND_IDLE, "");
    EXPECT_EQ(e->SND_WALK, "");
    EXPECT_EQ(e->SND_ATTACK, " *");
    EXPECT_EQ(e->SND_HURT, "**");
    EXPECT_EQ(e->SND_WEAPON, "");
    EXPECT_EQ(e->SND_DIE, "");
}

// The row is the first whose second field is the number's exact text.
TEST(CreatureSheet, FindsTheRowByItsExactNumber) {
    const std::string text = kHeader + Row(11, 3) + Row(1, 4) + Row(1, 5) + Row(21, 6);
    const struct {
        int id;
        int gfx;  // 0: no row
    } cases[] = {{1, 4}, {11, 3}, {21, 6}, {2, 0}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        plat::BufferStream s = Sheet(text);
        const auto row = Find_Creature_Row(s, c.id);
        ASSERT_EQ(row.has_value(), c.gfx != 0);
        if (row) {
            EXPECT_EQ(Entity_From_Row(*row)->GFX, c.gfx);
        }
    }
}

TEST(CreatureSheet, LineWithTooManyFieldsIsRefused) {
    // A comma inside a name makes one field more and shifts every column.
    plat::BufferStream s = Sheet(kHeader + Row(2, 2) + "\"Rat, géant\"" + Row(3, 3).substr(Row(3, 3).find(',')));
    try {
        Find_Creature_Row(s, 3);
        FAIL() << "no error";
    } catch (const Creature_Sheet_Error& e) {
        EXPECT_EQ(std::string(e.what()), "entities.csv, line 3: 35 fields, at most 34 allowed");
    }
    // Lines before the asked row are judged too.
    plat::BufferStream before = Sheet(kHeader + "\"Rat, géant\"" + Row(3, 3).substr(Row(3, 3).find(',')) + Row(2, 2));
    EXPECT_THROW(Find_Creature_Row(before, 2), Creature_Sheet_Error);
    // 34 fields exactly, or fewer, are fine.
    plat::BufferStream fine = Sheet(kHeader + Row(2, 2) + "\"Court\",3,1\r\n");
    const auto row = Find_Creature_Row(fine, 3);
    ASSERT_TRUE(row);
    EXPECT_EQ(Entity_From_Row(*row)->AttackMethod, 0);
}

namespace {

// Serves "pak::MO<n>.png" as a picture with room for 8 x 15 cells of the
// largest creature, and counts the requests per name.
class SpriteSheets : public plat::StreamFactory {
public:
    explicit SpriteSheets(std::map<std::string, int>& asked) : asked_(asked) {
        const int w = 104 * 15, h = 104 * 8;
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, 0xFF808080u);
        png_ = plat::Encode_Png(w, h, px, 1);
    }
    plat::StreamPtr CreateStream(std::string_view, std::string_view protocol, std::string_view path, bool,
                                 bool) override {
        if (protocol != "pak") return nullptr;
        const std::string name(path);
        ++asked_[name];
        if (name.rfind("MO", 0) != 0 || name == "MO77.png") return nullptr;  // 77: a missing sheet
        return std::make_unique<plat::MemoryStream>(png_);
    }

private:
    std::map<std::string, int>& asked_;
    std::vector<std::uint8_t> png_;
};

class SpawnTest : public EmptyMap {
protected:
    void SetUp() override {
        EmptyMap::SetUp();
        GFX_Path = "pak::";
        plat::Register_Stream_Factory(std::make_unique<SpriteSheets>(asked_));
        plat::Set_End_Hook([](int) {});  // End_Program throws ProgramEnded
    }
    void TearDown() override {
        plat::Clear_Stream_Factories();
        plat::Set_End_Hook(nullptr);
        for (auto& image : Entity_Image) image.reset();
        Player.reset();
        EmptyMap::TearDown();
    }
    std::map<std::string, int> asked_;
};

}  // namespace

TEST_F(SpawnTest, PlacesTheCreatureOnItsTile) {
    Player = std::make_shared<TEntity>();
    Player->Tile = 5050;
    plat::BufferStream s = Sheet(kHeader + Row(3, 12));
    const TEntityPtr e = Spawn_Entity(s, 3, 12345);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->X, 45);
    EXPECT_EQ(e->Y, 123);
    EXPECT_EQ(e->Tile, 12345);
    EXPECT_EQ(e->HomeTile, 12345);
    EXPECT_EQ(e->Current_HP, e->MAX_HP);
    EXPECT_EQ(e->MAX_HP, 20);
    EXPECT_EQ(e->Action, ACTION_IDLE);
    EXPECT_TRUE(e->Frame == 0 || e->Frame == 1);
    EXPECT_EQ(Cell(12345).Flag, 1 << 4);
    EXPECT_EQ(Cell(12346).Flag, 0);
    EXPECT_TRUE(Entity_Image[12]);
    EXPECT_TRUE(Entity_List.empty());  // the caller adds it
}

TEST_F(SpawnTest, FixedFigureFacesNorthWhereverThePlayerIs) {
    for (int player_tile : {1010, 19090, 10050}) {
        SCOPED_TRACE(player_tile);
        Player = std::make_shared<TEntity>();
        Player->Tile = player_tile;
        plat::BufferStream s = Sheet(kHeader + Row(60, 30, 1, 2));
        const TEntityPtr e = Spawn_Entity(s, 60, 10052);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->FrameCount, 2);
        EXPECT_EQ(e->Facing, 1);
    }
}

TEST_F(SpawnTest, KindSpawnedTwiceLoadsItsSheetOnce) {
    plat::BufferStream s1 = Sheet(kHeader + Row(1, 1) + Row(2, 1));
    const TEntityPtr a = Spawn_Entity(s1, 1, 1020);
    plat::BufferStream s2 = Sheet(kHeader + Row(1, 1) + Row(2, 1));
    const TEntityPtr b = Spawn_Entity(s2, 1, 1030);
    plat::BufferStream s3 = Sheet(kHeader + Row(1, 1) + Row(2, 1));
    const TEntityPtr c = Spawn_Entity(s3, 2, 1040);  // another kind, the same sheet
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);
    EXPECT_EQ(asked_["MO1.png"], 1);
    ASSERT_TRUE(Entity_Image[1]);
    EXPECT_EQ(Entity_Image[1]->Frames(), 120);
    EXPECT_EQ(Entity_Image[1]->Width(), 52);
    EXPECT_EQ(Entity_Image[1]->Height(), 52);
}

// Over a level change a kind found again takes its sheet back without its
// picture being read again; a sheet cut another way is read anew, and one
// nobody took back is gone with the keeper.
TEST_F(SpawnTest, KeptSheetsAreTakenBackOnlyWhenCutTheSameWay) {
    const std::string text =
        kHeader + Row(1, 1) + Row(2, 2) + Row(3, 1, 8, 15, "\"ACTION_MELEE\"", 10, 0);
    const auto spawn = [&text](int id) {
        plat::BufferStream s = Sheet(text);
        return Spawn_Entity(s, id, 1020) != nullptr;
    };
    const auto change_level = [&spawn](int id) {
        const TKept_Sprite_Sheets kept;
        for (auto& image : Entity_Image) image.reset();
        return spawn(id);
    };
    ASSERT_TRUE(spawn(1));
    ASSERT_TRUE(spawn(2));
    const std::weak_ptr<plat::Image> first = Entity_Image[1];
    const std::weak_ptr<plat::Image> second = Entity_Image[2];

    ASSERT_TRUE(change_level(1));
    EXPECT_EQ(Entity_Image[1], first.lock());
    EXPECT_EQ(asked_["MO1.png"], 1);
    EXPECT_TRUE(second.expired());

    ASSERT_TRUE(change_level(3));  // the same picture in cells 10 pixels wider
    EXPECT_EQ(asked_["MO1.png"], 2);
    ASSERT_TRUE(Entity_Image[1]);
    EXPECT_EQ(Entity_Image[1]->Width(), 62);
    EXPECT_TRUE(first.expired());

    // A keeper around several level changes holds every sheet until it ends.
    const std::weak_ptr<plat::Image> wide = Entity_Image[1];
    {
        const TKept_Sprite_Sheets around;
        ASSERT_TRUE(change_level(2));
        EXPECT_FALSE(wide.expired());
        ASSERT_TRUE(change_level(3));
        EXPECT_EQ(Entity_Image[1], wide.lock());
        EXPECT_EQ(asked_["MO1.png"], 2);
        ASSERT_TRUE(change_level(2));
    }
    EXPECT_TRUE(wide.expired());
}

TEST_F(SpawnTest, SheetCellsFollowTheExtraSize) {
    plat::BufferStream s = Sheet(kHeader + Row(17, 17, 8, 15, "\"ACTION_MELEE\"", 26, 12) + Row(90, 40, 1, 2));
    ASSERT_TRUE(Spawn_Entity(s, 17, 5000));
    ASSERT_TRUE(Entity_Image[17]);
    EXPECT_EQ(Entity_Image[17]->Width(), 78);
    EXPECT_EQ(Entity_Image[17]->Height(), 64);
    EXPECT_EQ(Entity_Image[17]->Frames(), 120);
    s.Seek(0);
    ASSERT_TRUE(Spawn_Entity(s, 90, 5002));
    EXPECT_EQ(Entity_Image[40]->Frames(), 2);
}

TEST_F(SpawnTest, NoSheetNumberNoPicture) {
    plat::BufferStream s = Sheet(kHeader + Row(5, 0));
    ASSERT_TRUE(Spawn_Entity(s, 5, 2020));
    EXPECT_TRUE(asked_.empty());
    for (const auto& image : Entity_Image) EXPECT_FALSE(image);
}

TEST_F(SpawnTest, UnknownNumberMakesNoCreature) {
    plat::BufferStream s = Sheet(kHeader + Row(1, 1));
    EXPECT_EQ(Spawn_Entity(s, 9, 3030), nullptr);
    EXPECT_EQ(Cell(3030).Flag, 0);
    EXPECT_TRUE(asked_.empty());
}

// A sheet number the game cannot keep or load ends the program with the
// loading message; nothing is written outside Entity_Image.
TEST_F(SpawnTest, SpriteSheetThatCannotBeHadEndsTheProgram) {
    const struct {
        int gfx;
        int dir, fra;
    } cases[] = {{77, 8, 15}, {100, 8, 15}, {250, 8, 15}, {-3, 8, 15}, {6, 0, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gfx);
        plat::BufferStream s = Sheet(kHeader + Row(8, c.gfx, c.dir, c.fra));
        testing::internal::CaptureStderr();
        EXPECT_THROW(Spawn_Entity(s, 8, 4040), plat::ProgramEnded);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(plat::Cp1252_To_Utf8("Chargement '" + std::to_string(c.gfx) + "' échoué.")),
                  std::string::npos)
            << err;
    }
    for (const auto& image : Entity_Image) EXPECT_FALSE(image);
}

TEST_F(SpawnTest, LineWithTooManyFieldsEndsTheProgram) {
    plat::BufferStream s = Sheet(kHeader + "\"Rat, géant\"" + Row(3, 3).substr(Row(3, 3).find(',')));
    testing::internal::CaptureStderr();
    EXPECT_THROW(Spawn_Entity(s, 3, 4040), plat::ProgramEnded);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("entities.csv, line 2: 35 fields, at most 34 allowed"), std::string::npos) << err;
}
