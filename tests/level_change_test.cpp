// The level change: pristine and cached maps, where the player enters, what
// the cache keeps, and damaged or missing maps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>

#include "core/creature_sheet.h"
#include "core/helpers.h"
#include "core/level_change.h"
#include "core/sound_engine.h"
#include "game_files_fixture.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/png_codec.h"
#include "png_fixture.h"
#include "record_bytes.h"
#include "test_wav.h"

namespace {

class Level_Change : public GameFolders {};

TItem Sword() {
    TItem i;
    i.Item_Category = IC_WEAPON;
    i.Description = "Épée courte";
    i.Weight = 4.5;
    i.Skill_Req = 23;
    i.Icon = 19;
    i.Value = 30;
    i.Base_Damage = 5;
    i.Script = "sound (x)";
    i.Spell = "Flammes";
    i.Charges = 3;
    return i;
}

// A map with one container and two creatures (one inside, one on the border).
GameFolders::TTest_Map Sample_Map() {
    auto m = GameFolders::New_Map("t1");
    m.Header.Music = {"a.ogg", "b.ogg"};
    m.Header.Neighbour = {"n1", "", "s1", ""};
    m.Header.Ambience = "atmos_forest.wav";
    TTile& chest = m.Cells[5050];
    chest.Obj = 11;
    chest.Barrier = 1;
    chest.Tile_Code = 4;
    m.Cells[5051].Obj = 300;  // a tree: an object number above 255 must not wrap
    m.Cells[6000].Barrier = 3;  // transient: gone once cached
    m.Cells[10040].Barrier = 6;  // the player enters on a footbridge
    m.Cells[6001].Base_Decal = 52;
    TTInfo o;
    o.Tile = 5050;
    o.Description = "Coffre";
    o.Condition = 80;
    o.Resistance = 2.5;
    o.Lock = 12;
    o.State = 1;
    o.Discovered = 1;
    o.Script = "quest 3 1";
    o.Item[0]->Description = "Empty";
    o.Item[3]->Description = "Épée courte";
    m.Objects.push_back(o);
    m.Creatures.push_back({4, 60, 120, 3, "narrative 5", 0, 0, 0, 0, 0});
    m.Creatures.push_back({4, 0, 120, 3, "", 0, 0, 0, 0, 0});
    return m;
}

TEST_F(Level_Change, PristineMapIsReadAndCachedMapKeepsWhatChanged) {
    Write_Map(Sample_Map(), true);
    ASSERT_TRUE(Load_Map("t1", 0));

    // Pristine: names only in the container; the creature inside is listed.
    EXPECT_EQ(Map_File, "t1");
    EXPECT_EQ(Map_North, "n1");
    EXPECT_EQ(Map_South, "s1");
    EXPECT_EQ(Get_Tile(5051)->Obj, 300);
    EXPECT_EQ(Get_Tile(5050)->Tile_Code, 4);
    EXPECT_EQ(Bit_Test(Get_Tile(5050)->Flag, 2), 1);   // its trap was found
    EXPECT_EQ(Bit_Test(Get_Tile(6001)->Light, 0), 1);  // a fire pit is a light
    ASSERT_EQ(TInfo_List.size(), 1u);
    auto chest = TTInfo::Get(5050);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->Item[3]->Description, "Épée courte");
    EXPECT_EQ(chest->Item[3]->Item_Category, 0);
    ASSERT_EQ(Entity_List.size(), 1u);
    EXPECT_EQ(Entity_List.front()->Tile, 12060);
    EXPECT_EQ(Entity_List.front()->Facing, 3);
    EXPECT_EQ(Entity_List.front()->Script, "narrative 5");
    EXPECT_EQ(Sys->AtmosSound, "atmos_forest.wav");
    EXPECT_TRUE(Logged("Entrée à 'Carte t1'"));

    // The game changes things, then the map is cached.
    *chest->Item[3] = Sword();
    chest->State = 2;
    Entity_List.front()->Current_HP = 7;
    Entity_List.front()->Alignment = 2;
    Entity_List.front()->HomeTile = 12161;
    Get_Tile(7000)->Barrier = 4;  // a stray mark of the player's
    Map_Tile[100]->Base = 77;
    ASSERT_EQ(Get_Tile(Player->Tile)->Barrier, 4);  // his since he entered
    Save_Map_Cache();
    // The game goes on with the marks it had.
    EXPECT_EQ(Get_Tile(6000)->Barrier, 3);
    EXPECT_EQ(Get_Tile(7000)->Barrier, 4);
    EXPECT_EQ(Get_Tile(Player->Tile)->Barrier, 4);

    // The cached file itself holds no transient barrier, and the player's
    // cell with its own.
    plat::MemoryStream file(File_Bytes(Cache_Map_Path("t1", ".map")));
    const TMap_Data cached = Read_Map_File(file, false);
    for (const auto& cell : cached.Cells) EXPECT_TRUE(cell->Barrier < 2 || cell->Barrier > 4);
    EXPECT_EQ(cached.Header.Player_Tile, Player->Tile);
    EXPECT_EQ(cached.Cells[static_cast<std::size_t>(Player->Tile)]->Barrier, 6);

    // Back from the cache: the cells, the object with its item record, the
    // creature's state.
    for (auto& cell : Map_Tile) cell.reset();
    TInfo_List.clear();
    Entity_List.clear();
    ASSERT_TRUE(Load_Map("t1", 0));
    EXPECT_EQ(Get_Tile(100)->Base, 77);
    EXPECT_EQ(Get_Tile(5051)->Obj, 300);
    chest = TTInfo::Get(5050);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->State, 2);
    EXPECT_EQ(chest->Condition, 80);
    EXPECT_DOUBLE_EQ(chest->Resistance, 2.5);
    EXPECT_EQ(chest->Script, "quest 3 1");
    const TItem sword = Sword();
    EXPECT_EQ(chest->Item[3]->Description, sword.Description);
    EXPECT_EQ(chest->Item[3]->Item_Category, sword.Item_Category);
    EXPECT_DOUBLE_EQ(chest->Item[3]->Weight, sword.Weight);
    EXPECT_EQ(chest->Item[3]->Spell, sword.Spell);
    EXPECT_EQ(chest->Item[3]->Charges, sword.Charges);
    EXPECT_EQ(chest->Item[0]->Description, "Empty");
    ASSERT_EQ(Entity_List.size(), 1u);
    EXPECT_EQ(Entity_List.front()->Current_HP, 7);
    EXPECT_EQ(Entity_List.front()->Alignment, 2);
    EXPECT_EQ(Entity_List.front()->HomeTile, 12161);
    // The player's cell is his again, the footbridge kept for his step off.
    EXPECT_EQ(Get_Tile(Player->Tile)->Barrier, 4);
    Release_Player_Tile(Player->Tile);
    EXPECT_EQ(Get_Tile(Player->Tile)->Barrier, 6);
}

// The cache's files by their bytes, as the map tables lay them out: the
// header with the values of the moment (the music places, the player's
// column, row and tile, the overlay origin truncated), a map object with
// its eight item records, a creature's cache record; and the header's
// values back in the game once the cached map is entered again.
TEST_F(Level_Change, TheCachedFilesByTheirBytes) {
    auto m = New_Map("t9");
    m.Header.Music = {"m0.ogg", "m1.ogg"};
    m.Header.Neighbour = {"n9", "e9", "s9", "w9"};
    m.Header.Overlay = "ov9.png";
    m.Header.Ambience = "amb9.wav";
    m.Header.Outdoors = 1;
    m.Header.Color = 0x112233;
    m.Header.Overlay_Origin_X = 3;
    m.Header.Overlay_Origin_Y = 4;
    m.Header.Fog = 1;
    m.Cells[5050].Obj = 11;
    m.Cells[5050].Barrier = 1;
    TTInfo chest;
    chest.Tile = 5050;
    chest.Description = "Coffre brisé";
    chest.Description2 = "Vide.";
    chest.Condition = 80;
    chest.Resistance = 2.5;
    chest.Lock = 12;
    chest.Trap = 3;
    chest.Value = 40;
    chest.State = 2;
    chest.Discovered = 1;
    chest.Remove_if_Empty = 0;
    chest.Script = "quest 3 1";
    m.Objects.push_back(chest);
    m.Creatures.push_back({4, 60, 120, 3, "narrative 5", 0, 0, 0, 0, 0});
    Write_Map(m, true);
    ASSERT_TRUE(Load_Map("t9", 0));

    // What the game changed before the map was cached.
    *TTInfo::Get(5050)->Item[2] = Sword();
    TEntity& goblin = *Entity_List.front();
    goblin.Alignment = 2;
    goblin.Mobility = 0;
    goblin.Current_HP = 7;
    goblin.Frame = 3;
    goblin.HomeTile = 12161;
    Overlay_Origin_X = 17.75f;
    Overlay_Origin_Y = -9.5f;
    Player->X = 45;
    Player->Y = 110;
    Player->Tile = 11045;
    Save_Map_Cache();

    TRecord_Bytes header;
    header.Line("t9").Line("Carte t9").Line("m0.ogg").Line("m1.ogg");
    header.Line("n9").Line("e9").Line("s9").Line("w9").Line("ov9.png").Line("amb9.wav");
    header.Byte(45).Byte(110);                 // the player's column and row
    header.Int(1).Int(0x112233).Int(17).Int(-9).Int(1);
    header.Int(11045).Int(666).Int(666);       // the player's tile, two unused fields
    const TRecord_Bytes empty_item = [] {
        TRecord_Bytes b;
        b.Int(0).Line("").Double(0);
        for (int k = 0; k < 19; ++k) b.Int(0);
        return b.Line("").Line("").Int(0).Int(0);
    }();
    TRecord_Bytes sword;  // Sword(): category, name, weight, 19 numbers, script, spell, power, charges
    sword.Int(IC_WEAPON).Line("\xC9p\xE9" "e courte").Double(4.5);
    for (const int v : {23, 0, 19, 30, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) sword.Int(v);
    sword.Line("sound (x)").Line("Flammes").Int(0).Int(3);
    TRecord_Bytes object;
    object.Int(5050).Line("Coffre bris\xE9").Line("Vide.").Double(80).Double(2.5);
    object.Byte(12).Byte(3).Byte(40).Byte(2).Byte(1).Byte(0).Line("quest 3 1");
    for (int place = 0; place < 8; ++place) object.Append(place == 2 ? sword : empty_item);

    const std::vector<std::uint8_t> map = File_Bytes(Cache_Map_Path("t9", ".map"));
    const std::size_t cells_end = header.Bytes.size() + Map_Size * Map_Cell_Bytes;
    ASSERT_EQ(map.size(), cells_end + object.Bytes.size());
    EXPECT_EQ(std::vector<std::uint8_t>(map.begin(), map.begin() + static_cast<std::ptrdiff_t>(header.Bytes.size())),
              header.Bytes);
    EXPECT_EQ(std::vector<std::uint8_t>(map.begin() + static_cast<std::ptrdiff_t>(cells_end), map.end()),
              object.Bytes);

    TRecord_Bytes creature;  // ID, column, row, facing, script; alignment, mobility, hit points, frame, home
    creature.Byte(4).Byte(60).Byte(120).Byte(3).Line("narrative 5");
    creature.Byte(2).Byte(0).Int(7).Byte(3).Int(12161);
    EXPECT_EQ(File_Bytes(Cache_Map_Path("t9", ".ent")), creature.Bytes);

    // Entered again from the cache, the header's values are the game's.
    Map_Name.clear();
    Map_North = Map_East = Map_South = Map_West = Map_Overlay = "";
    Sys->AtmosSound.clear();
    Sys->Map_Outdoors = Sys->Map_Color = Sys->Map_Fog = 0;
    Overlay_Origin_X = Overlay_Origin_Y = 0;
    ASSERT_TRUE(Load_Map("t9", 0));
    EXPECT_EQ(Map_Name, "Carte t9");
    EXPECT_EQ((std::array<std::string, 4>{Map_North, Map_East, Map_South, Map_West}),
              (std::array<std::string, 4>{"n9", "e9", "s9", "w9"}));
    EXPECT_EQ(Map_Overlay, "ov9.png");
    EXPECT_EQ(Sys->AtmosSound, "amb9.wav");
    EXPECT_EQ(Sys->Map_Outdoors, 1);
    EXPECT_EQ(Sys->Map_Color, 0x112233);
    EXPECT_EQ(Overlay_Origin_X, 17.0f);
    EXPECT_EQ(Overlay_Origin_Y, -9.0f);
    EXPECT_EQ(Sys->Map_Fog, 1);
    EXPECT_EQ(Player->Tile, 11045);
    EXPECT_EQ(Sys->Music_Track_Name, (std::array<std::string, 2>{"m0.ogg", "m1.ogg"}));
}

struct Entry_Case {
    const char* what;
    int entry;
    int from_column, from_row;  // where the player stood on the map he left
    bool cached;                // the map comes from the cache
    int stored_tile;            // header field 18 of the cached map
    int column, row;            // where he stands
};

void PrintTo(const Entry_Case& c, std::ostream* out) { *out << c.what; }

class Entry_Points : public GameFolders, public ::testing::WithParamInterface<Entry_Case> {};

TEST_P(Entry_Points, PlaceThePlayer) {
    const Entry_Case& c = GetParam();
    auto m = New_Map("e1");
    m.Header.Player_Tile = c.stored_tile;
    m.Header.Overlay_Origin_X = 100;
    m.Header.Overlay_Origin_Y = 40;
    Write_Map(m, !c.cached);
    Player->X = c.from_column;
    Player->Y = c.from_row;
    Entry_Point = c.entry;

    ASSERT_TRUE(Load_Map("e1", 0));
    EXPECT_EQ(Player->X, c.column);
    EXPECT_EQ(Player->Y, c.row);
    EXPECT_EQ(Player->Tile, c.row * 100 + c.column);
    EXPECT_EQ(View_X, c.column - 8);
    EXPECT_EQ(View_Y, c.row - 18);
    EXPECT_EQ(Entry_Point, 0);
    EXPECT_EQ(Get_Tile(Player->Tile)->Barrier, 4);  // his cell, before any step
    const int odd = View_Y % 2 != 0 ? -13 : 0;
    EXPECT_EQ(Overlay_X, static_cast<float>(odd - (View_X * 52) / 2 + 100));
    EXPECT_EQ(Overlay_Y, static_cast<float>(-(View_Y * 26) / 4 + 40));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Entry_Points,
    ::testing::Values(Entry_Case{"north, even row", Entry_North, 40, 2, false, 666, 40, 194},
                      Entry_Case{"north, odd row", Entry_North, 40, 3, false, 666, 40, 195},
                      Entry_Case{"east", Entry_East, 98, 77, false, 666, 2, 77},
                      Entry_Case{"south, odd row", Entry_South, 33, 197, false, 666, 33, 5},
                      Entry_Case{"south, even row", Entry_South, 33, 196, false, 666, 33, 6},
                      Entry_Case{"west", Entry_West, 1, 81, false, 666, 98, 81},
                      Entry_Case{"stored, pristine map", 0, 10, 10, false, 12345, 40, 100},
                      Entry_Case{"stored, cached map", 0, 10, 10, true, 12345, 45, 123},
                      Entry_Case{"stored, cached map without a tile", 0, 10, 10, true, 666, 40, 100},
                      Entry_Case{"a tile", 5057, 10, 10, false, 666, 57, 50},
                      Entry_Case{"a tile off the map", 20000, 10, 10, false, 666, 40, 100}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(Level_Change, WoundedCreaturesHealHalfTheirLossOnlyWhenThePlayerComesBack) {
    // Cached creatures of a kind with 30 hit points: one at 10, one dead,
    // one cached in its dying action.
    auto m = New_Map("h1");
    m.Creatures.push_back({11, 60, 120, 3, "", 0, 1, 10, 0, 12060});
    m.Creatures.push_back({11, 62, 120, 3, "", 0, 1, 0, 0, 12062});
    m.Creatures.push_back({11, 64, 120, 3, "", 0, 1, -4, 0, 12064});
    Write_Map(New_Map("other"), true);

    for (const auto& [save_first, hp] : {std::pair{0, 10}, std::pair{1, 20}}) {
        SCOPED_TRACE(save_first);
        ASSERT_TRUE(Load_Map("other", 0));
        Write_Map(m, false);
        Sys->TGTicks = 500;
        ASSERT_TRUE(Load_Map("h1", save_first));
        ASSERT_EQ(Entity_List.size(), 3u);
        const TEntityPtr wounded = Entity_List.front();
        const TEntityPtr dead = *std::next(Entity_List.begin());
        const TEntityPtr dying = Entity_List.back();
        EXPECT_EQ(wounded->Current_HP, hp);
        EXPECT_EQ(dead->Current_HP, 0);
        EXPECT_EQ(dead->Action, ACTION_NONE);
        // Never healed back to life: its dying action is over by the next
        // frame, which carries its death out.
        EXPECT_EQ(dying->Current_HP, -4);
        EXPECT_EQ(dying->Action, ACTION_DYING);
        EXPECT_GT(Sys->TGTicks + 1 - dying->Event_Point, 23);
    }
}

// What the cache keeps of a creature that is dying or dead: one still in its
// dying action comes back to finish it, even at exactly 0 hit points; one
// whose death is behind it (a body, or one cached while its own death
// script took the player away) comes back a body.
TEST_F(Level_Change, ACreatureCachedWhileDyingComesBackToFinishItsDeath) {
    const struct {
        int action, hp;
        int cached_hp, back_action;
    } cases[] = {
        {ACTION_DYING, 0, -1, ACTION_DYING},
        {ACTION_DYING, -6, -6, ACTION_DYING},
        {ACTION_NONE, 0, 0, ACTION_NONE},
        {ACTION_NONE, -3, 0, ACTION_NONE},
        {ACTION_IDLE, 12, 12, ACTION_IDLE},
    };
    auto m = New_Map("k1");
    for (int column = 60; column < 65; ++column) m.Creatures.push_back({11, column, 120, 3, "", 0, 1, 30, 0, 0});
    Write_Map(m, true);
    ASSERT_TRUE(Load_Map("k1", 0));
    ASSERT_EQ(Entity_List.size(), std::size(cases));
    auto it = Entity_List.begin();
    for (const auto& c : cases) {
        (*it)->Action = c.action;
        (*it)->Current_HP = c.hp;
        ++it;
    }
    Save_Map_Cache();

    plat::MemoryStream ent(File_Bytes(Cache_Map_Path("k1", ".ent")));
    TMap_Data cached;
    Read_Creature_File(ent, false, cached);
    ASSERT_EQ(cached.Creatures.size(), std::size(cases));
    ASSERT_TRUE(Load_Map("k1", 0));
    ASSERT_EQ(Entity_List.size(), std::size(cases));
    it = Entity_List.begin();
    for (std::size_t k = 0; k < std::size(cases); ++k, ++it) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cached.Creatures[k].Current_HP, cases[k].cached_hp);
        EXPECT_EQ((*it)->Action, cases[k].back_action);
    }
}

// Cached hit points far out of any creature's range are damage: the record
// is dropped (and reported) rather than healed or hurt into an overflow.
TEST_F(Level_Change, CachedHitPointsOutOfRangeDropTheCreature) {
    const struct {
        int hp;
        bool kept;
    } cases[] = {{std::numeric_limits<int>::min(), false}, {-100000, false}, {-99999, true},
                 {99999, true},  {100000, false}, {std::numeric_limits<int>::max(), false}};
    Write_Map(New_Map("other"), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        auto m = New_Map("h2");
        m.Creatures.push_back({11, 60, 120, 3, "", 0, 1, c.hp, 0, 12060});
        m.Creatures.push_back({11, 62, 120, 3, "", 0, 1, 10, 0, 12062});
        ASSERT_TRUE(Load_Map("other", 0));
        Write_Map(m, false);
        Message_List.clear();
        ASSERT_TRUE(Load_Map("h2", 1));  // coming back: the wounded heal
        ASSERT_EQ(Entity_List.size(), c.kept ? 2u : 1u);
        EXPECT_EQ(Entity_List.back()->Current_HP, 20);
        EXPECT_EQ(Logged("creature 1: hit points " + std::to_string(c.hp) + " are out of range"), !c.kept);
    }
}

// A creature on the border is left out entirely: no creature mark on its
// cell, no sprite sheet loaded for it.
TEST_F(Level_Change, CreaturesOnTheBorderAreLeftOut) {
    auto m = New_Map("b1");
    for (const auto& [column, row] : {std::pair{0, 50}, std::pair{99, 50}, std::pair{50, 0}, std::pair{50, 199}})
        m.Creatures.push_back({4, column, row, 1, "", 0, 0, 0, 0, 0});
    Write_Map(m, true);
    ASSERT_TRUE(Load_Map("b1", 0));
    EXPECT_TRUE(Entity_List.empty());
    for (int tile : {5000, 5099, 50, 19950}) EXPECT_EQ(Bit_Test(Get_Tile(tile)->Flag, 4), 0) << tile;
    for (std::size_t gfx = 1; gfx < Entity_Image.size(); ++gfx) EXPECT_EQ(Entity_Image[gfx], nullptr) << gfx;

    // The cells next to the border are the map's own.
    m.Creatures = {{4, 1, 1, 1, "", 0, 0, 0, 0, 0}, {4, 98, 198, 1, "", 0, 0, 0, 0, 0}};
    Write_Map(m, true);
    ASSERT_TRUE(Load_Map("b1", 0));
    std::vector<int> listed;
    for (const auto& e : Entity_List) listed.push_back(e->Tile);
    EXPECT_EQ(listed, (std::vector<int>{101, 19898}));
    EXPECT_EQ(Bit_Test(Get_Tile(101)->Flag, 4), 1);
}

// A kind of creature on both maps keeps its sprite sheet over the change;
// a map without it lets the sheet go.
TEST_F(Level_Change, ASpriteSheetStaysOnlyForAKindOnTheNewMap) {
    auto goblins = New_Map("g1");
    goblins.Creatures.push_back({4, 60, 120, 3, "", 0, 0, 0, 0, 0});
    Write_Map(goblins, true);
    goblins.Header.Id = "g2";
    Write_Map(goblins, true);
    Write_Map(New_Map("empty"), true);

    ASSERT_TRUE(Load_Map("g1", 0));
    const std::weak_ptr<plat::Image> sheet = Entity_Image[4];
    ASSERT_FALSE(sheet.expired());
    ASSERT_TRUE(Load_Map("g2", 0));
    EXPECT_EQ(Entity_Image[4], sheet.lock());
    ASSERT_TRUE(Load_Map("empty", 0));
    EXPECT_EQ(Entity_Image[4], nullptr);
    EXPECT_TRUE(sheet.expired());
}

TEST_F(Level_Change, LeavingAMapForItselfCachesItBeforeReadingItBack) {
    Write_Map(Sample_Map(), true);
    ASSERT_TRUE(Load_Map("t1", 0));
    Map_Tile[1234]->Base = 99;
    TTInfo::Get(5050)->State = 2;
    Entry_Point = 4040;
    ASSERT_TRUE(Load_Map("t1", 1));
    EXPECT_EQ(Get_Tile(1234)->Base, 99);
    EXPECT_EQ(TTInfo::Get(5050)->State, 2);
    EXPECT_EQ(Player->Tile, 4040);
}

// A fight's music ends with the map it was fought on; the map music it
// paused comes back on the next map, fading in, whether that map goes on
// with the same track or starts its own.
TEST_F(Level_Change, TheMapMusicComesBackAfterAFightLeftBehind) {
    plat::Use_Silent_Audio(true);
    ASSERT_TRUE(plat::Create_Folder("music"));
    for (const char* f : {"music/a.wav", "music/b.wav", "music/battle_loop.wav"})
        Put_File(f, [] {
            const std::string wav = Test_Wav(60'000);
            return std::vector<std::uint8_t>(wav.begin(), wav.end());
        }());
    Sys->Set_Option_Defaults();  // music at 30 %, combat music on
    Sys->Combat_Music = plat::Load_Sound("music/battle_loop.wav", true);
    const struct {
        const char* what;
        const char* next_track;
    } cases[] = {{"the next map goes on with the track", "a.wav"}, {"the next map has its own", "b.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto fought = New_Map("fought");
        fought.Header.Music = {"a.wav", ""};
        Write_Map(fought, true);
        auto next = New_Map("next");
        next.Header.Music = {c.next_track, ""};
        Write_Map(next, true);
        ASSERT_TRUE(Load_Map("fought", 0));
        Start_Combat_Music();
        ASSERT_TRUE(Sys->Combat_Channel.Playing());
        ASSERT_TRUE(Sys->Music_Channel.Paused());

        Entry_Point = 4040;
        ASSERT_TRUE(Load_Map("next", 1));
        EXPECT_FALSE(Sys->Combat_Channel);
        EXPECT_EQ(Sys->CurrentTrack, c.next_track);
        EXPECT_TRUE(Sys->Music_Channel.Playing());
        for (int pass = 0; pass < 20; ++pass) Update_Music_Fades();
        EXPECT_GT(Sys->Music_Channel.Volume(), 0.27f);

        Sys->Stop_Sound();
        plat::Delete_Path(Cache_Dir() + "fought.map");
    }
    plat::Close_Audio();
    plat::Use_Silent_Audio(false);
}

TEST_F(Level_Change, AMapThatCannotBeEnteredChangesNothing) {
    Write_Map(Sample_Map(), true);
    ASSERT_TRUE(Load_Map("t1", 0));
    const int tile = Player->Tile;

    // A map whose cells end early.
    auto damaged = New_Map("cut");
    Write_Map(damaged, true);
    auto bytes = File_Bytes("data/cut.map");
    bytes.resize(bytes.size() / 2);
    Put_File("data/cut.map", bytes);
    // A map whose header places the player off the map.
    auto off = New_Map("off");
    off.Header.Row = 230;
    Write_Map(off, true);

    for (const char* id : {"nowhere", "../t1", "", "cut", "off"}) {
        SCOPED_TRACE(id);
        Entry_Point = Entry_North;
        EXPECT_FALSE(Load_Map(id, 1));
        EXPECT_EQ(Entry_Point, 0);
        EXPECT_EQ(Map_File, "t1");
        EXPECT_EQ(Player->Tile, tile);
        EXPECT_EQ(TInfo_List.size(), 1u);
        EXPECT_TRUE(Logged("Critical error... '" + std::string(id) + ".map'"));
    }
    EXPECT_TRUE(Logged("'nowhere.map' was not found!"));
}

TEST_F(Level_Change, DamagedRecordsAreDroppedAndReported) {
    auto m = Sample_Map();
    TTInfo far;
    far.Tile = 25000;  // off the map
    m.Objects.insert(m.Objects.begin(), far);
    m.Creatures.push_back({4, 60, 122, 1, "", 0, 1, 5, 0, 99999});  // home off the map
    Write_Map(m, false);
    // The last creature record is cut in the middle.
    auto ent = File_Bytes(Cache_Map_Path("t1", ".ent"));
    m.Creatures.push_back({4, 61, 130, 1, "long script text", 0, 1, 5, 0, 13061});
    Write_Map(m, false);
    auto longer = File_Bytes(Cache_Map_Path("t1", ".ent"));
    longer.resize(ent.size() + 6);
    Put_File(Cache_Map_Path("t1", ".ent"), longer);

    ASSERT_TRUE(Load_Map("t1", 0));
    EXPECT_EQ(TInfo_List.size(), 1u);
    ASSERT_EQ(Entity_List.size(), 2u);
    EXPECT_EQ(Entity_List.back()->HomeTile, 12260);
    EXPECT_TRUE(Logged("Damaged map 't1'"));
    EXPECT_TRUE(Logged("tile 25000 is off the map"));
    EXPECT_TRUE(Logged("cut short"));
}

// The condition is a percentage stored as a real and read back truncated:
// held within 0 to 100; a real that is no number marks a damaged record.
TEST(MapFile, ObjectRealsMustBeNumbers) {
    const struct {
        double condition;
        double resistance;
        int read;  // the condition read back, -1 when the object is dropped
    } cases[] = {
        {80.9, 0.5, 80},   {0, 0, 0},        {100, 1, 100},     {-7.5, 1, 0},
        {150, 1, 100},     {1e300, 1, 100},  {-1e300, 1, 0},    {std::nan(""), 1, -1},
        {INFINITY, 1, -1}, {50, std::nan(""), -1}, {50, -INFINITY, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.condition << " / " << c.resistance);
        plat::BufferStream map;
        Write_Map_Header(map, GameFolders::New_Map("m").Header);
        for (int i = 0; i < Map_Size; ++i) Write_Map_Cell(map, TTile{});
        map.WriteInt(5050);
        map.WriteLine("Coffre");
        map.WriteLine("");
        map.WriteDouble(c.condition);
        map.WriteDouble(c.resistance);
        for (int i = 0; i < 6; ++i) map.WriteByte(0);
        map.WriteLine("");
        for (int i = 0; i < 8; ++i) map.WriteLine("");
        plat::MemoryStream in(map.Bytes());
        const TMap_Data data = Read_Map_File(in, true);
        if (c.read < 0) {
            EXPECT_TRUE(data.Objects.empty());
            EXPECT_FALSE(data.Problems.empty());
        } else {
            ASSERT_EQ(data.Objects.size(), 1u);
            EXPECT_EQ(data.Objects.front()->Condition, c.read);
            EXPECT_EQ(data.Objects.front()->Resistance, c.resistance);
        }
    }
}

// Header names that become part of a path must be plain file names: others
// are dropped and reported, and nothing is loaded through them.
TEST_F(Level_Change, HeaderNamesThatAreNoFileNamesAreDropped) {
    const struct {
        const char* what;
        std::function<void(TMap_Header&)> set;
        std::function<std::string()> kept;
    } cases[] = {
        {"overlay", [](TMap_Header& h) { h.Overlay = "../gfx/ATMOS_Fog.png"; }, [] { return Map_Overlay; }},
        {"music", [](TMap_Header& h) { h.Music[1] = "../music/x.ogg"; }, [] { return Sys->Music_Track_Name[1]; }},
        {"ambience", [](TMap_Header& h) { h.Ambience = "a/b.wav"; }, [] { return Sys->AtmosSound; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Message_List.clear();
        auto m = New_Map("h1");
        c.set(m.Header);
        Write_Map(m, true);
        ASSERT_TRUE(Load_Map("h1", 0));
        EXPECT_EQ(c.kept(), "");
        EXPECT_TRUE(Logged(std::string(c.what) + " '"));
        EXPECT_TRUE(Logged("is not a file name"));
        EXPECT_FALSE(Overlay_Image);
    }
}

// The map's three cached files go together: when one cannot be written,
// none replaces its old copy (new creatures never meet old objects).
TEST_F(Level_Change, ACacheWriteThatFailsChangesNoCachedFile) {
    Write_Map(Sample_Map(), true);
    ASSERT_TRUE(Load_Map("t1", 0));
    Save_Map_Cache();
    std::vector<std::vector<std::uint8_t>> before;
    for (const char* ext : {".opq", ".ent", ".map"}) before.push_back(File_Bytes(Cache_Map_Path("t1", ext)));

    Entity_List.front()->Current_HP = 3;
    Automap_Pixmap->Write_Pixel(10, 10, 0xFF123456);
    ASSERT_TRUE(plat::Create_Folder(Cache_Map_Path("t1", ".map.part")));  // the map file cannot be made
    EXPECT_THROW(Save_Map_Cache(), plat::StreamError);

    std::size_t k = 0;
    for (const char* ext : {".opq", ".ent", ".map"}) EXPECT_EQ(File_Bytes(Cache_Map_Path("t1", ext)), before[k++]) << ext;
    for (const std::string& name : plat::List_Folder(Cache_Dir())) EXPECT_FALSE(name.ends_with(".part")) << name;
}

TEST_F(Level_Change, AnAutomapOfTheWrongSizeIsRebuilt) {
    Write_Map(New_Map("a1"), false);
    const std::vector<std::uint32_t> small(10 * 10, 0xFF112233u);
    // A small picture, and a header alone asking for a gigabyte (refused
    // from the header: nothing is decoded).
    for (const auto& png : {plat::Encode_Png(10, 10, small, 5), Png_Header_Only(16384, 16384)}) {
        Put_File(Cache_Map_Path("a1", ".opq"), png);
        ASSERT_TRUE(Load_Map("a1", 0));
        ASSERT_TRUE(Automap_Pixmap);
        EXPECT_EQ(Automap_Pixmap->Width(), Automap_Width);
        EXPECT_EQ(Automap_Pixmap->Height(), Automap_Height);
    }

    // A good one comes back as it was saved.
    Automap_Pixmap->Write_Pixel(7, 9, 0xFF0A0B0Cu);
    Save_Map_Cache();
    Automap_Pixmap.reset();
    ASSERT_TRUE(Load_Map("a1", 0));
    EXPECT_EQ(Automap_Pixmap->Read_Pixel(7, 9), 0xFF0A0B0Cu);
}

TEST_F(Level_Change, AutomapMarksWhatThePlayerSeesByCartography) {
    auto m = New_Map("c1");
    m.Cells[10044].Base = 130;    // water, seen from (40, 100)
    m.Cells[10044].Barrier = 5;
    m.Cells[10046].Tile_Code = 1;  // a container's ground
    Write_Map(m, true);
    ASSERT_TRUE(Load_Map("c1", 0));
    Automap_Pixmap->Write_Pixel(88, 100, 0);
    Automap_Pixmap->Write_Pixel(92, 100, 0);
    Player->NET_SKILL[7] = 5;
    Update_Automap();
    // x = 2 x column (+1 on odd rows), row 100 is even.
    EXPECT_EQ(Automap_Pixmap->Read_Pixel(88, 100), plat::Argb(65, 122, 194));
    EXPECT_EQ(Automap_Pixmap->Read_Pixel(89, 100), plat::Argb(65, 122, 194));
    EXPECT_EQ(Automap_Pixmap->Read_Pixel(92, 100), plat::Argb(200, 0, 255));
    EXPECT_EQ(Automap_Pixmap->Read_Pixel(80, 100), plat::Argb(65, 169, 60));  // grass
}

}  // namespace
