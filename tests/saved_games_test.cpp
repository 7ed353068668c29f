// Saving into the slot folders and loading back: the state that comes back,
// the play time, and failures that must leave the old save and the running
// game whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>

#include "core/item_names.h"
#include "core/saved_games.h"
#include "core/savename.h"
#include "game_files_fixture.h"
#include "interface/globals.h"
#include "interface/merchant.h"
#include "interface/merchant_stock.h"
#include "interface/pointer.h"
#include "platform/input_script.h"
#include "record_bytes.h"
#include "rules/character_record.h"

namespace {

class Saved_Games : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        auto m = New_Map("s1");
        TTInfo chest;
        chest.Tile = 5050;
        chest.Description = "Coffre";
        chest.Item[0]->Description = "Empty";
        m.Objects.push_back(chest);
        m.Creatures.push_back({4, 60, 120, 3, "", 0, 0, 0, 0, 0});
        m.Creatures.push_back({4, 62, 120, 3, "", 0, 0, 0, 0, 0});
        Write_Map(m, true);
        Write_Map(New_Map("s2"), true);

        Player->Name = "Bran";
        Player->Class = "Soldat";
        Player->GROSS_HP = 40;
        Player->Current_HP = 33;
        Player->Gold = 120;
        Inventory[75]->Description = "Chemise en tissu";
        Inventory[75]->Item_Category = IC_TORSO;
        ASSERT_TRUE(Load_Map("s1", 0));
        // A second map visited, so the cache holds more than the current one.
        Entry_Point = 4040;
        ASSERT_TRUE(Load_Map("s2", 1));
        Entry_Point = 5555;
        ASSERT_TRUE(Load_Map("s1", 1));

        Sys->TGTurns = 700;
        Sys->TGDays = 2;
        Sys->Map_Coloration = 0x102030;
        Sys->GameOption[5] = 55;
        Sys->Narrative_Exp[7] = 1;
        Sys->Quest[12] = 3;
        Sys->NPCHistory[4] = 2;
        Sys->QuickTravel = 5;
        Map_Tile[1234]->Base = 88;
    }

    // What the tests compare before and after.
    struct TState {
        std::string name, map;
        int hp, gold, tile, turns, days, option5, narrative7, quest12, meeting4, quick, base1234;
        std::string torso;
        bool operator==(const TState&) const = default;
        friend void PrintTo(const TState& t, std::ostream* out) {
            *out << t.name << " on " << t.map << " tile " << t.tile << ", hp " << t.hp << ", gold " << t.gold
                 << ", turn " << t.turns << " day " << t.days << ", option 5 " << t.option5 << ", narrative 7 "
                 << t.narrative7 << ", quest 12 " << t.quest12 << ", meeting 4 " << t.meeting4 << ", travel "
                 << t.quick << ", base " << t.base1234 << ", torso '" << t.torso << "'";
        }
    };
    static TState State() {
        return {Player->Name,         Map_File,           Player->Current_HP,  Player->Gold,
                Player->Tile,         Sys->TGTurns,       Sys->TGDays,
                Sys->GameOption[5],   Sys->Narrative_Exp[7], Sys->Quest[12],   Sys->NPCHistory[4],
                Sys->QuickTravel,     Get_Tile(1234) ? Get_Tile(1234)->Base : -1, Inventory[75]->Description};
    }
    static std::string Slot_Name(int slot) {
        plat::MemoryStream in(File_Bytes(Slot_Dir(slot) + "savename"));
        return Read_Save_Record(in).Name;
    }
    static std::vector<std::string> Cache_Files() { return plat::List_Folder(Cache_Dir()); }
};

TEST_F(Saved_Games, ASavedGameComesBackAsItWas) {
    ASSERT_TRUE(Save_Game_To_Slot(3, "Ma partie"));
    EXPECT_TRUE(Logged("Jeu [Ma partie] a été sauvegardé."));
    for (const char* f : {"savename", "char", "s1.map", "s1.ent", "s1.opq", "s2.map", "s2.ent"})
        EXPECT_EQ(plat::File_Type(Slot_Dir(3) + f), plat::FileType::File) << f;
    EXPECT_EQ(Slot_Name(3), "Ma partie");
    {
        plat::MemoryStream in(File_Bytes(Slot_Dir(3) + "savename"));
        EXPECT_EQ(Read_Save_Record(in).Map_Coloration, 0x102030);
    }
    TState saved = State();
    saved.turns += 1;  // loading a game lets one turn pass

    // The game goes on elsewhere, then the save is loaded.
    Player->Current_HP = 1;
    Player->Gold = 0;
    Sys->Quest[12] = 9;
    Sys->QuickTravel = 0;
    Inventory[75] = std::make_shared<TItem>();
    Entry_Point = 0;
    ASSERT_TRUE(Load_Map("s2", 1));
    ASSERT_TRUE(Load_Game_From_Slot(3));

    EXPECT_EQ(State(), saved);
    EXPECT_EQ(Player->Action, ACTION_IDLE);
    EXPECT_EQ(Sys->STAGE, 1);
    EXPECT_TRUE(Logged("Jeu [Ma partie] a été chargé correctement"));
    // The cache is now the slot's copy: the visited map is there again.
    EXPECT_EQ(plat::File_Type(Cache_Dir() + "s2.map"), plat::FileType::File);
    EXPECT_EQ(plat::File_Type(Save_Dir + "tmp.load"), plat::FileType::None);
    EXPECT_EQ(plat::File_Type(Save_Dir + "tmp.old"), plat::FileType::None);
}

TEST_F(Saved_Games, EachStretchOfPlayIsCountedOnce) {
    Sys->TotalSecs = 100;
    Sys->MilliStart = 1000;
    clock_->Set(6500);  // 5.5 s of play
    ASSERT_TRUE(Save_Game_To_Slot(2, "A"));
    EXPECT_EQ(Sys->TotalSecs, 105);
    EXPECT_EQ(Sys->MilliStart, 6500);
    clock_->Set(9000);  // 2.5 s more
    ASSERT_TRUE(Save_Game_To_Slot(2, "A"));
    EXPECT_EQ(Sys->TotalSecs, 107);

    clock_->Set(20000);
    ASSERT_TRUE(Load_Game_From_Slot(2));
    EXPECT_EQ(Sys->TotalSecs, 107);
    EXPECT_EQ(Sys->MilliStart, 20000);
}

TEST_F(Saved_Games, ASavenameWithoutQuickTravelLeavesItUnchanged) {
    ASSERT_TRUE(Save_Game_To_Slot(4, "Vieux"));
    auto bytes = File_Bytes(Slot_Dir(4) + "savename");
    bytes.resize(bytes.size() - 4);
    Put_File(Slot_Dir(4) + "savename", bytes);
    Sys->QuickTravel = 77;
    ASSERT_TRUE(Load_Game_From_Slot(4));
    EXPECT_EQ(Sys->QuickTravel, 77);
}

// "savename" by its bytes, as the record table lays it out: the name, the
// date and time of saving, the map id, the play time, turn, day and map
// colour, the options 1 to 9, the narrative records 0 to 255, the quests 1
// to 100, the meetings 1 to 49 and the quick-travel count. A saved game
// writes it so, and a slot holding such a record loads its values.
TEST_F(Saved_Games, TheSavenameRecordByItsBytes) {
    const auto laid_out = [](const std::string& date, const std::string& time, int shift) {
        TRecord_Bytes b;
        b.Line("Ma partie").Line(date).Line(time).Line("s1");
        b.Int(3600 + shift).Int(700 + shift).Int(2 + shift).Int(0x102030 + shift);
        for (int k = 1; k <= 9; ++k) b.Int(10 * k + shift);
        for (int k = 0; k <= 255; ++k) b.Int(k % 3 + shift);
        for (int k = 1; k <= 100; ++k) b.Int(k % 11 - 1 + shift);
        for (int k = 1; k <= 49; ++k) b.Int(k % 4 + shift);
        return b.Int(5 + shift).Bytes;
    };
    Sys->TotalSecs = 3600;
    Sys->MilliStart = static_cast<int>(plat::Millisecs());
    for (int k = 1; k <= 9; ++k) Sys->GameOption[static_cast<std::size_t>(k)] = 10 * k;
    for (int k = 0; k <= 255; ++k) Sys->Narrative_Exp[static_cast<std::size_t>(k)] = k % 3;
    for (int k = 1; k <= 100; ++k) Sys->Quest[static_cast<std::size_t>(k)] = k % 11 - 1;
    for (int k = 1; k <= 49; ++k) Sys->NPCHistory[static_cast<std::size_t>(k)] = k % 4;
    ASSERT_TRUE(Save_Game_To_Slot(4, "Ma partie"));

    // The date and time are the moment of saving, in their own formats.
    const std::vector<std::uint8_t> saved = File_Bytes(Slot_Dir(4) + "savename");
    plat::MemoryStream lines(saved);
    lines.ReadLine();
    const std::string date = lines.ReadLine(), time = lines.ReadLine();
    EXPECT_EQ(date, Save_Date_Text());
    EXPECT_EQ(time.size(), 8u) << time;
    EXPECT_EQ(saved, laid_out(date, time, 0));

    // Every value one higher in the slot's record: the load takes each.
    Put_File(Slot_Dir(4) + "savename", laid_out(date, time, 1));
    ASSERT_TRUE(Load_Game_From_Slot(4));
    EXPECT_EQ(Sys->TotalSecs, 3601);
    EXPECT_EQ(Sys->TGTurns, 701 + 1);  // loading a game lets one turn pass
    EXPECT_EQ(Sys->TGDays, 3);
    EXPECT_EQ(Get_Tile(1234)->Shader, 0x102031);  // the map is entered in the saved colour
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(Sys->GameOption[static_cast<std::size_t>(k)], 10 * k + 1) << k;
    for (int k = 0; k <= 255; ++k) EXPECT_EQ(Sys->Narrative_Exp[static_cast<std::size_t>(k)], k % 3 + 1) << k;
    for (int k = 1; k <= 100; ++k) {
        // The strange object's and the larvae's quests follow the pack as the
        // character is finished; this pack holds neither.
        if (k == 66) continue;
        EXPECT_EQ(Sys->Quest[static_cast<std::size_t>(k)], k % 11) << k;
    }
    for (int k = 1; k <= 49; ++k) EXPECT_EQ(Sys->NPCHistory[static_cast<std::size_t>(k)], k % 4 + 1) << k;
    EXPECT_EQ(Sys->QuickTravel, 6);
}

// Damage done to a saved slot by hand or by a crash.
struct Slot_Damage {
    const char* what;
    void (*damage)(int slot);
};

void Cut_File(const std::string& path, std::size_t keep) {
    std::vector<std::uint8_t> bytes;
    plat::Load_Bytes(path, bytes);
    bytes.resize(std::min(bytes.size(), keep));
    plat::StreamPtr out = plat::Write_Stream(path);
    out->Write(bytes.data(), bytes.size());
    out->Flush();
}

// Rewrites the slot's "savename" with a change made to its record.
void Edit_Save_Record(int slot, void (*change)(TSave_Record&)) {
    plat::MemoryStream in(GameFolders::File_Bytes(Slot_Dir(slot) + "savename"));
    TSave_Record r = Read_Save_Record(in);
    change(r);
    plat::BufferStream out;
    Write_Save_Record(out, r);
    GameFolders::Put_File(Slot_Dir(slot) + "savename", out.Bytes());
}

class Damaged_Slots : public Saved_Games, public ::testing::WithParamInterface<Slot_Damage> {};

void PrintTo(const Slot_Damage& d, std::ostream* out) { *out << d.what; }

TEST_P(Damaged_Slots, LeaveTheRunningGameAsItWas) {
    ASSERT_TRUE(Save_Game_To_Slot(6, "Partie"));
    GetParam().damage(6);
    Player->Gold = 999;
    Sys->Quest[12] = 8;
    const TState running = State();
    const auto cache = Cache_Files();
    const auto char_before = File_Bytes(Cache_Dir() + "char");

    EXPECT_FALSE(Load_Game_From_Slot(6));
    EXPECT_EQ(State(), running);
    EXPECT_EQ(Cache_Files(), cache);
    EXPECT_EQ(File_Bytes(Cache_Dir() + "char"), char_before);
    EXPECT_TRUE(Logged("ERROR LOADING GAME! Slot 6"));
    EXPECT_EQ(plat::File_Type(Save_Dir + "tmp.load"), plat::FileType::None);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Damaged_Slots,
    ::testing::Values(
        Slot_Damage{"truncated char", [](int s) { Cut_File(Slot_Dir(s) + "char", 3000); }},
        Slot_Damage{"truncated savename", [](int s) { Cut_File(Slot_Dir(s) + "savename", 200); }},
        Slot_Damage{"truncated map", [](int s) { Cut_File(Slot_Dir(s) + "s1.map", 90000); }},
        Slot_Damage{"turn counter at its largest",
                    [](int s) { Edit_Save_Record(s, [](TSave_Record& r) { r.TGTurns = 2147483647; }); }},
        Slot_Damage{"play time at its largest",
                    [](int s) { Edit_Save_Record(s, [](TSave_Record& r) { r.TotalSecs = 2147483647; }); }},
        Slot_Damage{"negative day count",
                    [](int s) { Edit_Save_Record(s, [](TSave_Record& r) { r.TGDays = -1; }); }},
        Slot_Damage{"map id not a file name",
                    [](int s) { Edit_Save_Record(s, [](TSave_Record& r) { r.Map_File = "../s1"; }); }},
        Slot_Damage{"slot folder removed", [](int s) { plat::Delete_Path(Slot_Dir(s)); }}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A slot read whole and found sound can still be refused when the cache
// cannot take it: the character it holds is read by then, and must not
// have touched the running game (its quests, its player, its log).
TEST_F(Saved_Games, ALoadRefusedAfterTheCharacterWasReadChangesNothing) {
    // The saved game carries the strange object its quest watches for.
    const int reward_before = Quest_XP[2];
    Quest_XP[2] = 40;
    Inventory[10]->Description = std::string(Item_Name::Strange_Object);
    Inventory[10]->Item_Category = IC_QUEST;
    Sys->Quest[2] = 9;
    ASSERT_TRUE(Save_Game_To_Slot(6, "Partie"));

    // The running game has not found it yet; its larvae quest is open.
    Inventory[10] = std::make_shared<TItem>();
    Sys->Quest[2] = 1;
    Sys->Quest[66] = 2;
    Player->Current_XP = 300;
    HUD_Flash.fill(0);
    Message_List.clear();
    Add_Message("Une ligne du jeu en cours.", 5);
    const TState running = State();
    const auto quests = Sys->Quest;
    const std::shared_ptr<TEntity> player = Player;
    const auto inventory = Inventory;
    const auto cache = Cache_Files();

    // The cache folder cannot be put aside for the slot's copy.
    Set_Save_Step_Hook([](const std::string& step) {
        if (step.starts_with("rename " + Save_Dir + "tmp")) throw plat::StreamError("no room");
    });
    std::string refusal;
    EXPECT_FALSE(Load_Game_From_Slot(6, &refusal));
    Set_Save_Step_Hook({});
    Quest_XP[2] = reward_before;

    EXPECT_NE(refusal.find("the cache folder cannot be replaced"), std::string::npos) << refusal;
    EXPECT_EQ(State(), running);
    EXPECT_EQ(Player, player);
    EXPECT_EQ(Player->Current_XP, 300);
    EXPECT_EQ(Sys->Quest, quests);
    EXPECT_EQ(Inventory, inventory);
    EXPECT_EQ(Cache_Files(), cache);
    for (float glow : HUD_Flash) EXPECT_EQ(glow, 0);
    // The log holds its own line and the refusal, nothing of the slot's game.
    const auto texts = [] {
        std::vector<std::string> lines;
        for (const TTextLine& line : Message_List) lines.push_back(line.TextLine);
        return lines;
    };
    const std::vector<std::string> logged = texts();
    Message_List.clear();
    Add_Message("Une ligne du jeu en cours.", 5);
    Add_Message(refusal, 2);
    EXPECT_EQ(logged, texts());

    // Once the cache can take it, the slot's game loads and finishes its
    // character against its own records: its quest stays done, no reward.
    ASSERT_TRUE(Load_Game_From_Slot(6));
    EXPECT_NE(Player, player);
    EXPECT_EQ(Sys->Quest[2], 9);
    EXPECT_EQ(Sys->Quest[3], 0);
    EXPECT_EQ(Player->Current_XP, 0);
    EXPECT_EQ(Inventory[10]->Description, Item_Name::Strange_Object);
}

// What the current map can do without costs the player nothing else: the
// game loads, and what was dropped is reported after the load's own lines.
TEST_F(Saved_Games, AMapMissingItsCreaturesOrSomeRecordsLoadsTheRest) {
    // A cached creature record: ID, column, row, facing, script line (empty:
    // CR LF), alignment, mobility, hit points (4 bytes), frame, home tile.
    constexpr std::size_t Creature_Record_Size = 17;
    constexpr std::size_t Hit_Points_At = 8;
    const struct {
        const char* what;
        std::function<void(const std::string& slot)> damage;
        std::size_t creatures, objects;
        const char* report;  // "" none
    } cases[] = {
        {"creature file missing", [](const std::string& slot) { plat::Delete_Path(slot + "s1.ent"); }, 0, 1, ""},
        {"last creature cut short",
         [](const std::string& slot) { Cut_File(slot + "s1.ent", 2 * Creature_Record_Size - 5); }, 1, 1,
         "Damaged map 's1': creature 2: the record is cut short"},
        {"first creature's hit points out of range",
         [](const std::string& slot) {
             auto bytes = File_Bytes(slot + "s1.ent");
             ASSERT_EQ(bytes.size(), 2 * Creature_Record_Size);
             bytes[Hit_Points_At + 3] = 0x80;  // now below -2e9
             Put_File(slot + "s1.ent", bytes);
         },
         1, 1, "Damaged map 's1': creature 1: hit points -"},
        {"map object cut short", [](const std::string& slot) { Cut_File(slot + "s1.map", File_Bytes(slot + "s1.map").size() - 9); },
         2, 0, "Damaged map 's1': map object 1:"},
    };
    ASSERT_TRUE(Save_Game_To_Slot(5, "Partie"));  // the whole game, loaded again before each case
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load_Game_From_Slot(5));
        ASSERT_EQ(Entity_List.size(), 2u);
        ASSERT_TRUE(Save_Game_To_Slot(6, "Partie"));
        TState saved = State();
        saved.turns += 1;  // loading a game lets one turn pass
        c.damage(Slot_Dir(6));
        Player->Gold = 999;

        ASSERT_TRUE(Load_Game_From_Slot(6));
        EXPECT_EQ(State(), saved);
        EXPECT_EQ(Entity_List.size(), c.creatures);
        EXPECT_EQ(TInfo_List.size(), c.objects);
        ASSERT_FALSE(Message_List.empty());
        if (*c.report != 0) {
            EXPECT_NE(Message_List.front().TextLine.find(c.report), std::string::npos) << Message_List.front().TextLine;
            EXPECT_EQ(Message_List.front().style, 2);
        } else {
            EXPECT_FALSE(Logged("Damaged map"));
        }
        EXPECT_TRUE(Logged("Jeu [Partie] a été chargé correctement"));
    }
}

// Play time adds up to the largest count a saved game holds, never beyond.
TEST_F(Saved_Games, PlayTimeStopsAtItsLargestCount) {
    for (int start : {Clock_Count_Max - 2, 2147483647}) {
        SCOPED_TRACE(start);
        Sys->TotalSecs = start;
        Sys->MilliStart = 0;
        clock_->Set(10000);
        ASSERT_TRUE(Save_Game_To_Slot(2, "Longue"));
        EXPECT_EQ(Sys->TotalSecs, Clock_Count_Max);
        EXPECT_EQ(Sys->MilliStart, 10000);
        ASSERT_TRUE(Load_Game_From_Slot(2)) << "and the game loads again";
    }
}

TEST_F(Saved_Games, AFailedFirstLoadReportsFailure) {
    ASSERT_TRUE(Save_Game_To_Slot(7, "Partie"));
    Cut_File(Slot_Dir(7) + "char", 100);
    Player.reset();
    EXPECT_FALSE(Load_Game_From_Slot(7));
    EXPECT_FALSE(Player);
    EXPECT_FALSE(Load_Game_From_Slot(8));  // an empty slot
}

TEST_F(Saved_Games, ASlotFolderRemovedByHandIsMadeAgain) {
    plat::Delete_Path(Slot_Dir(5));
    ASSERT_TRUE(Save_Game_To_Slot(5, "Encore"));
    EXPECT_EQ(Slot_Name(5), "Encore");
}

TEST_F(Saved_Games, ASaveCutShortByACrashIsPutBack) {
    ASSERT_TRUE(Save_Game_To_Slot(9, "Ancienne"));
    // The crash fell between the two renames of the next save.
    ASSERT_TRUE(plat::Rename_Path(Save_Dir + "slot9", Save_Dir + "slot9.old"));
    plat::Create_Folder(Save_Dir + "slot9.new");
    Recover_Slot(9);
    EXPECT_EQ(Slot_Name(9), "Ancienne");
    EXPECT_EQ(plat::File_Type(Save_Dir + "slot9.old"), plat::FileType::None);
    EXPECT_EQ(plat::File_Type(Save_Dir + "slot9.new"), plat::FileType::None);
}

// Files may grow only up to a limit, as on a full disk: writes past it fail.
class File_Size_Limit {
public:
    explicit File_Size_Limit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~File_Size_Limit() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

TEST_F(Saved_Games, AFailedSaveKeepsTheOldSave) {
    ASSERT_TRUE(Save_Game_To_Slot(3, "Ancienne"));
    const auto old_char = File_Bytes(Slot_Dir(3) + "char");
    // A merchant's stock file in the cache, larger than any map file.
    Put_File(Cache_Dir() + "big.mer", std::vector<std::uint8_t>(300000, 7));
    Player->Gold = 5;

    struct Failure {
        const char* what;
        rlim_t limit;
    };
    // Each failure tells the player in a message box, closed here with Esc.
    Pointer = std::make_unique<TPointer>();
    plat::Set_Input_Script_End_Hook([] { throw std::runtime_error("a message box was not closed"); });
    for (const Failure& f : {Failure{"a cache file cannot be written", 50000},
                             Failure{"the copy into the slot fails", 200000}}) {
        SCOPED_TRACE(f.what);
        Message_List.clear();
        plat::Set_Input_Script({{}, {.keys = {plat::Key::Escape}}});
        {
            File_Size_Limit limit(f.limit);
            EXPECT_FALSE(Save_Game_To_Slot(3, "Nouvelle"));
        }
        EXPECT_EQ(Slot_Name(3), "Ancienne");
        EXPECT_EQ(File_Bytes(Slot_Dir(3) + "char"), old_char);
        EXPECT_TRUE(Logged("ERROR WHEN ATTEMPTING TO SAVE GAME!!"));
        EXPECT_EQ(plat::File_Type(Save_Dir + "slot3.new"), plat::FileType::None);
        // No half-written file is left in the cache.
        for (const std::string& name : Cache_Files()) EXPECT_FALSE(name.ends_with(".part")) << name;
        // The game goes on: its map is still there.
        EXPECT_EQ(Map_File, "s1");
        EXPECT_TRUE(Get_Tile(5050));
    }
    plat::Set_Input_Script_End_Hook({});
    plat::Clear_Input_Script();
    Pointer.reset();
    // With room again the save goes through.
    ASSERT_TRUE(Save_Game_To_Slot(3, "Nouvelle"));
    EXPECT_EQ(Slot_Name(3), "Nouvelle");
}

TEST_F(Saved_Games, AMerchantStockThatCouldNotBeWrittenIsKeptAndWrittenAtTheSave) {
    const auto merchant = std::make_shared<TMerchant>();
    merchant->Gold = 777;
    const auto fail_to_store = [&] {
        File_Size_Limit limit(8);  // smaller than a stock file
        return Store_Merchant_Stock("ysolde", merchant, 2);
    };
    ASSERT_FALSE(fail_to_store());
    EXPECT_EQ(plat::File_Type(Merchant_Stock_Path("ysolde")), plat::FileType::None);
    int day = 0;
    ASSERT_TRUE(Kept_Merchant_Stock("ysolde", day));
    EXPECT_EQ(day, 2);

    ASSERT_TRUE(Save_Game_To_Slot(4, "Marchande"));
    TMerchant saved;
    day = 0;
    ASSERT_TRUE(Read_Merchant_Stock(Slot_Dir(4) + "ysolde.mer", saved, day));
    EXPECT_EQ(saved.Gold, 777);
    EXPECT_EQ(day, 2);
    EXPECT_FALSE(Kept_Merchant_Stock("ysolde", day)) << "written, so no longer kept";

    // A kept stock belongs to its game: loading another forgets it.
    ASSERT_FALSE(fail_to_store());
    ASSERT_TRUE(Load_Game_From_Slot(4));
    EXPECT_FALSE(Kept_Merchant_Stock("ysolde", day));
}

TEST_F(Saved_Games, ResetSessionForgetsTheGame) {
    Sys->TotalSecs = 50;
    // What the map left behind: its pictures and a local loop that plays.
    Fog_Image = plat::Load_Image(GFX_Path + "ATMOS_Fog.png");
    ASSERT_TRUE(Fog_Image);
    ASSERT_NE(std::count_if(Entity_Image.begin(), Entity_Image.end(), [](const auto& i) { return i != nullptr; }), 0);
    Sys->LocalSound[4] = std::make_shared<plat::Sound>(std::vector<std::int16_t>(4000, 100), 1, 1000, true);
    Sys->LocalSound_Channel[4] = plat::Play(Sys->LocalSound[4]);
    const plat::Channel loop = Sys->LocalSound_Channel[4];
    ASSERT_TRUE(loop.Playing());

    Reset_Session();
    EXPECT_FALSE(Player);
    EXPECT_TRUE(Entity_List.empty());
    EXPECT_TRUE(TInfo_List.empty());
    EXPECT_TRUE(Map_File.empty());
    EXPECT_EQ(Sys->TotalSecs, 0);
    EXPECT_EQ(Sys->Narrative_Exp[7], 0);
    EXPECT_EQ(Sys->Quest[12], 0);
    EXPECT_EQ(Sys->NPCHistory[4], 0);
    EXPECT_TRUE(Cache_Files().empty());
    EXPECT_FALSE(Fog_Image);
    for (const auto& sheet : Entity_Image) EXPECT_FALSE(sheet);
    EXPECT_EQ(Get_Tile(1234), nullptr);
    EXPECT_FALSE(loop.Playing());
    EXPECT_FALSE(Sys->LocalSound_Channel[4]);
    EXPECT_FALSE(Sys->LocalSound[4]);
}

}  // namespace
