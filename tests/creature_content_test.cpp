// The sample world's creatures and people as linked into the game: the
// creature sheet's shape and the kinds the rules name, the sounds and
// sprite sheets it asks for, and the dialogue trees of the people.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/creature_sheet.h"
#include "core/dialogue.h"
#include "core/globals.h"
#include "core/pak_manager.h"
#include "core/pak_protocol.h"
#include "core/resources.h"
#include "core/sheet_fields.h"
#include "platform/stream.h"
#include "platform/system.h"

namespace fs = std::filesystem;

namespace {

struct Sheet {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::map<int, TEntityPtr> kinds;
};

Sheet Read_Sheet() {
    plat::Register_Embedded_Files();
    Sheet out;
    plat::StreamPtr s = plat::Read_Stream(Creature_Sheet_Url);
    if (!s) throw std::runtime_error("no creature sheet linked in");
    out.header = Split_Sheet_Fields(s->ReadLine());
    while (!s->Eof()) {
        auto fields = Split_Sheet_Fields(s->ReadLine());
        out.rows.push_back(fields);
        auto e = Entity_From_Row(fields);
        out.kinds[e->ID] = e;
    }
    return out;
}

std::vector<int> Speakers() {
    std::vector<int> ids;
    for (auto [first, last] : {std::pair{51, 59}, {61, 77}, {79, 83}, {85, 96}})
        for (int n = first; n <= last; ++n) ids.push_back(n);
    return ids;
}

// The branches of a tree file, read to its end; throws on a bad record.
std::vector<TBranch> Read_Tree(plat::Stream& s) {
    std::vector<TBranch> tree;
    while (!s.Eof()) {
        TBranch b;
        b.LoadBranch(s);
        tree.push_back(b);
    }
    return tree;
}

}  // namespace

TEST(CreatureContent, SheetHasTheColumnsAndRowsTheGameReads) {
    const Sheet sheet = Read_Sheet();
    const std::vector<std::string> titles = {
        "ID",    "Spe",   "Dir",   "Fra",          "X",   "Y",    "Port", "Gfx",      "Ali",       "Move",
        "HP",    "AR",    "2H",    "Dam",          "XP",  "Spd",  "Rate", "Ab",       "Res E",     "Res T",
        "Res M", "Res D", "Attack Action", "Rng",  "Door", "Fly", "Snd Idle", "Snd Move", "Attack Yelp",
        "Snd Hurt", "Snd Weapon", "Snd Hit/Miss", "Snd Death"};
    ASSERT_EQ(sheet.header.size(), 34u);
    EXPECT_EQ(sheet.header[0].substr(0, 3), "Nom");
    EXPECT_EQ(sheet.header[0].find_first_not_of(' ', 3), std::string::npos);  // padded with blanks
    EXPECT_EQ(std::vector<std::string>(sheet.header.begin() + 1, sheet.header.end()), titles);

    std::set<int> ids;
    for (const auto& row : sheet.rows) {
        SCOPED_TRACE(row.size() > 1 ? row[1] : "?");
        ASSERT_EQ(row.size(), 34u);
        // The key is found by its exact decimal text.
        EXPECT_EQ(row[1], std::to_string(Sheet_Int(row[1])));
        EXPECT_TRUE(ids.insert(Sheet_Int(row[1])).second) << "number given twice";
    }
    std::set<int> expected;
    for (int n = 1; n <= 23; ++n) expected.insert(n);
    for (int n = 51; n <= 96; ++n) expected.insert(n);
    EXPECT_EQ(ids, expected);

    for (const auto& [id, e] : sheet.kinds) {
        SCOPED_TRACE(e->Name);
        EXPECT_FALSE(e->Name.empty());
        const bool mover = e->Directions == 8 && e->FrameCount == 15;
        const bool fixed = e->Directions == 1 && e->FrameCount == 2;
        EXPECT_TRUE(mover || fixed) << e->Directions << " x " << e->FrameCount;
        EXPECT_TRUE(e->GFX >= 1 && e->GFX <= 99) << e->GFX;
        EXPECT_TRUE(e->AnimRate >= 4 && e->AnimRate <= 7) << e->AnimRate;
        EXPECT_NE(e->AttackMethod, 0) << "unknown attack keyword";
        EXPECT_GT(e->Range, 0);
        EXPECT_GT(e->MAX_HP, 0);
        EXPECT_TRUE(e->SND_HITMISS >= 1 && e->SND_HITMISS <= 10) << e->SND_HITMISS;
        EXPECT_TRUE(e->Portrait >= -1 && e->Portrait <= 39) << e->Portrait;
        EXPECT_EQ(e->Alignment, id < 50 ? 0 : 1);
        EXPECT_TRUE(e->Mobility == 1 || e->Mobility == 2);
        if (id >= 50) {
            EXPECT_GE(e->Portrait, 0) << "a person shows a portrait";
        }
    }
}

TEST(CreatureContent, KindsTheRulesName) {
    const Sheet sheet = Read_Sheet();
    // Kinds that rules make or treat apart: ambushes (1, 2, 4, 9, 10, 14,
    // 22), story events (9, 10, 17, 19, 23, 89), deaths and senses.
    for (int id : {1, 2, 4, 5, 6, 7, 9, 10, 14, 15, 17, 18, 19, 20, 22, 23, 87, 89, 90})
        EXPECT_TRUE(sheet.kinds.count(id)) << id;
    // The turning spell knows the undead by these exact names.
    std::set<std::string> names;
    for (const auto& [id, e] : sheet.kinds)
        if (id < 50) names.insert(e->Name);
    EXPECT_TRUE(names.count("Cadavre"));
    EXPECT_TRUE(names.count("Ossature"));
    // Monsters of every attack kind.
    std::set<int> methods;
    for (const auto& [id, e] : sheet.kinds)
        if (id < 50) methods.insert(e->AttackMethod);
    EXPECT_EQ(methods, (std::set<int>{ACTION_MELEE, ACTION_THROW, ACTION_BOW, ACTION_CAST}));
    // Shooters the projectiles are drawn for, and the casting people.
    EXPECT_EQ(sheet.kinds.at(10)->AttackMethod, ACTION_BOW);
    EXPECT_NE(sheet.kinds.at(5)->AttackMethod, ACTION_MELEE);
    EXPECT_EQ(sheet.kinds.at(15)->AttackMethod, ACTION_CAST);
    for (int id : {52, 75, 80, 83, 84, 87, 94}) EXPECT_EQ(sheet.kinds.at(id)->AttackMethod, ACTION_CAST) << id;
}

#ifdef QV_WORLD_DIR

TEST(CreatureContent, EverySoundOfTheSheetIsInTheWorld) {
    const Sheet sheet = Read_Sheet();
    for (const auto& [id, e] : sheet.kinds)
        for (const std::string* name : {&e->SND_IDLE, &e->SND_WALK, &e->SND_ATTACK, &e->SND_HURT, &e->SND_WEAPON, &e->SND_DIE}) {
            if (name->empty()) continue;
            const fs::path file = fs::path(QV_GAME_DIR) / "sound" / (*name + ".wav");
            EXPECT_TRUE(fs::is_regular_file(file)) << id << ": " << file;
        }
}

// Every kind made the game's way: the linked-in sheet, the sprite sheet
// from the world's pack with the cells its row asks for (so the kinds that
// share a sheet agree on its cells).
TEST(CreatureContent, EveryKindSpawnsWithItsSpriteSheet) {
    const Sheet sheet = Read_Sheet();
    RegisterPakProtocol(TPakFileManager::Create(QV_GAME_DIR, ".pak"), "pak");
    GFX_Path = "pak::";
    plat::Set_End_Hook([](int) {});  // a failure throws instead of ending the run
    for (const auto& [id, kind] : sheet.kinds) {
        SCOPED_TRACE(id);
        TEntityPtr e;
        ASSERT_NO_THROW(e = Spawn_Entity(id, 5050));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Name, kind->Name);
        ASSERT_TRUE(Entity_Image[e->GFX]);
        EXPECT_EQ(Entity_Image[e->GFX]->Frames(), e->Directions * e->FrameCount);
        EXPECT_EQ(Entity_Image[e->GFX]->Width(), 52 + e->XoFF);
        EXPECT_EQ(Entity_Image[e->GFX]->Height(), 52 + e->YoFF);
    }
    plat::Set_End_Hook(nullptr);
    plat::Clear_Stream_Factories();
    for (auto& image : Entity_Image) image.reset();
}

#endif  // QV_WORLD_DIR

TEST(DialogueContent, EverySpeakerHasATreeThatLoads) {
    plat::Register_Embedded_Files();
    const Sheet sheet = Read_Sheet();
    for (int id : Speakers()) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(sheet.kinds.count(id)) << "a tree for a person the sheet does not know";
        plat::StreamPtr s = plat::Read_Stream("incbin::incbin/" + std::to_string(id) + ".tre");
        ASSERT_TRUE(s);
        std::vector<TBranch> tree;
        ASSERT_NO_THROW(tree = Read_Tree(*s));
        std::set<int> branches;
        for (const TBranch& b : tree) branches.insert(b.BRANCH_ID);
        // First talk and every later one.
        EXPECT_TRUE(branches.count(0));
        EXPECT_TRUE(branches.count(1));
        for (const TBranch& b : tree) {
            if (b.BRANCH_ID <= 1) {
                EXPECT_FALSE(b.Statement.empty());
            }
        }
    }
    // These people answer with a line in the log instead.
    for (int id : {60, 78, 84}) {
        EXPECT_TRUE(sheet.kinds.count(id));
        EXPECT_FALSE(plat::Read_Stream("incbin::incbin/" + std::to_string(id) + ".tre")) << id;
    }
}
