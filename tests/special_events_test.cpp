// The numbered story events over small maps: what each reads, what it
// changes and what it gives back to the calling script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state_access.h"
#include "core/item_names.h"
#include "core/resources.h"
#include "creature_fixture.h"
#include "interface/open_windows.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "rules/special_events.h"
#include "temp_folder.h"

namespace {

class SpecialEvents : public Creatures {
protected:
    void SetUp() override {
        Creatures::SetUp();
#ifdef QV_WORLD_DIR
        // When QV_WORLD_DIR is defined at build time, graphics load from that world's gfx folder;
        // TearDown puts GFX_Path back to "pak::" for later tests.
        GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
        // Each presented game frame adds one to frames_, so a case can check how many frames its
        // event showed (zero, six or thirty below).
        Use_Game_Frame_Presenter([this] { ++frames_; });
    }
    void TearDown() override {
        // The presenter is removed before the base teardown, because the lambda captures this
        // fixture and no later frame may reach it.
        Use_Game_Frame_Presenter(nullptr);
        GFX_Path = "pak::";
        Creatures::TearDown();
    }

    // Puts an object on the tile and gives every item slot a fresh TItem, naming slots from the
    // first in the order given; slots past the names stay blank and names past the slots are
    // dropped, so {"", ogre} leaves slot 0 blank and names slot 1.
    static std::shared_ptr<TTInfo> Chest(int tile, std::vector<std::string> names) {
        auto info = Object(tile, 1);
        for (std::size_t i = 0; i < info->Item.size(); ++i) {
            info->Item[i] = std::make_shared<TItem>();
            if (i < names.size()) info->Item[i]->Description = names[i];
        }
        return info;
    }
    // Writes descriptions into the inventory from slot 1 upward and never touches slot 0; the
    // slots must already hold items, which the case loop ensures by refilling them first.
    static void Carry(std::vector<std::string_view> names) {
        int slot = 1;
        for (std::string_view name : names) Inventory[static_cast<std::size_t>(slot++)]->Description = std::string(name);
    }
    // Counts each non-null slot whose description matches exactly, so a duplicate item is counted
    // twice.
    static int Carried(std::string_view name) {
        int n = 0;
        for (const auto& item : Inventory) n += item && item->Description == name;
        return n;
    }
    // Counts entities by ID across the whole Entity_List, whatever their tile.
    static int Of_Kind(int id) {
        int n = 0;
        for (const TEntityPtr& e : Entity_List) n += e->ID == id;
        return n;
    }
    // Returns "" when there are no messages, so the rfind checks fail cleanly instead of reading
    // an empty list.
    static std::string Last_Line() { return Message_List.empty() ? "" : Message_List.front().TextLine; }

    // Reset to zero before every table case.
    int frames_ = 0;
};

// Each case sets the map up, runs its event and checks what followed.
struct Event_Case {
    const char* name;
    int event;
    std::function<void()> setup;
    // The value Special_Event must return; check then runs after that comparison.
    int result;
    std::function<void()> check;
};

TEST_F(SpecialEvents, EachEventReadsItsMapAndGivesItsResult) {
    namespace N = Item_Name;
    const std::string ogre(N::Ogre_Strength), heal(N::Healing_2);
    // The first three torches use decal 18 when lit and the last three use 17, and an unlit torch
    // is two lower; lit_torches(5) lights the first five and leaves 14577 at 15.
    const auto lit_torches = [](int n) {
        const int tiles[] = {14373, 13975, 14576, 14374, 13976, 14577};
        for (int i = 0; i < 6; ++i) Cell(tiles[i]).Obj_Decal = (i < 3 ? 18 : 17) - (i < n ? 0 : 2);
    };
    const Event_Case cases[] = {
        {"offering made", 1, [&] { Chest(6030, {"", ogre}); Chest(6432, {heal}); }, 1, [] {}},
        {"offering missing its potion", 1, [&] { Chest(6030, {ogre}); Chest(6432, {"Pomme"}); }, 0, [] {}},
        {"offering without its second chest", 1, [&] { Chest(6030, {ogre}); }, 0, [] {}},
        {"riddle solved", 3,
         [] {
             // Each riddle chest holds the one item the event reads; the next case drops chest
             // 6078, and the event then returns 0 and plays the trap sound instead.
             Chest(6376, {"Anneau"})->Item[0]->Item_Category = 12;
             Chest(6078, {"", "Masse"})->Item[1]->Skill_Req = 19;
             Chest(6179, {"Ash"});
             Chest(6481, {"Pomme"});
         },
         1, [] { EXPECT_TRUE(Sounded("ghost_laugh")); }},
        {"riddle with a chest missing", 3,
         [] {
             Chest(6376, {"Anneau"})->Item[0]->Item_Category = 12;
             Chest(6179, {"Ash"});
             Chest(6481, {"Pomme"});
         },
         0, [] { EXPECT_TRUE(Sounded("trap_click")); }},
        {"no key", 4, [] {}, 0, [] { EXPECT_TRUE(Message_List.empty()); }},
        {"one key", 4, [] { Carry({N::Red_Key}); }, 0, [] { EXPECT_EQ(Last_Line().rfind("Une clé s'adapte", 0), 0u); }},
        {"three keys", 4, [] { Carry({N::Red_Key, N::Green_Key, N::Blue_Key}); }, 0,
         [] { EXPECT_EQ(Last_Line().rfind("Des clés s'adaptent", 0), 0u); }},
        {"four keys", 4, [] { Carry({N::Red_Key, N::Green_Key, N::Blue_Key, N::Goblin_Key}); }, 1,
         [] {
             EXPECT_EQ(Carried(N::Red_Key) + Carried(N::Goblin_Key), 0);
             EXPECT_EQ(Get_Quest_State(55), 9);
         }},
        {"five keys: a copy counts", 4, [] { Carry({N::Red_Key, N::Green_Key, N::Blue_Key, N::Goblin_Key, N::Red_Key}); }, 0,
         [] {
             EXPECT_EQ(Carried(N::Red_Key), 2);
             EXPECT_TRUE(Message_List.empty());
         }},
        {"robbers paid with 75", 2,
         [] {
             // Exactly 75 gold pays the robbers: the gold drops to zero, the other entities go and
             // the creature flag leaves their tile, while 74 gold changes nothing and gets a
             // taunt.
             Player->Gold = 75;
             Creature(12340, 68);
             Creature(13044, 69);
             Creature(12440, 70);
         },
         0,
         [] {
             EXPECT_EQ(Player->Gold, 0);
             EXPECT_EQ(Entity_List.size(), 1u);
             EXPECT_EQ(Cell(12340).Flag & kCreature, 0);
         }},
        {"robbers and 74 gold", 2, [] { Player->Gold = 74; Creature(12340, 68); }, 0,
         [] {
             EXPECT_EQ(Player->Gold, 74);
             EXPECT_EQ(Entity_List.size(), 1u);
             EXPECT_EQ(Last_Line().rfind("Gaspard le Balafré : On dirait", 0), 0u);
         }},
        {"four larvae", 15, [] { Carry({N::Larva, N::Apple, N::Larva, N::Larva, N::Larva}); }, 1,
         [] {
             EXPECT_EQ(Carried(N::Larva), 0);
             EXPECT_EQ(Carried(N::Apple), 1);
             EXPECT_EQ(Last_Line(), "10 larves d'abeille retirées du sac.  ");
         }},
        {"five torches lit", 5, [&] { lit_torches(5); }, 0, [this] {
             EXPECT_EQ(Cell(14373).Obj_Decal, 18);
             EXPECT_EQ(frames_, 0);
         }},
        {"six torches lit", 5, [&] { lit_torches(6); }, 1, [this] {
             for (int tile : {14373, 13975, 14576}) EXPECT_EQ(Cell(tile).Obj_Decal, 16);
             for (int tile : {14374, 13976, 14577}) EXPECT_EQ(Cell(tile).Obj_Decal, 15);
             EXPECT_EQ(frames_, 6);
             EXPECT_EQ(Cell(13778).Light & 1, 1);
         }},
        {"pure water", 12, [] {}, 1, [] { EXPECT_EQ(Player->Available_Skill_Points, 2); }},
        {"the goblins' curse", 13, [] {}, 0, [this] {
             EXPECT_EQ(frames_, 30);
             EXPECT_EQ(Of_Kind(9), 3);
         }},
        {"the gem placed", 7,
         [] {
             // The portal object at 10154 has its script replaced and both kind-90 creatures are
             // removed with their tile flag.
             Object(10154, 1)->Script = "map_port (ailleurs)";
             Creature(9000, 90);
             Creature(9010, 90);
         },
         1,
         [] {
             EXPECT_EQ(Cell(9950).Obj, 151);
             EXPECT_EQ(TTInfo::Get(10154)->Script, "message(Ce portail est désormais inactif)");
             EXPECT_EQ(Of_Kind(90), 0);
             EXPECT_EQ(Cell(9000).Flag & kCreature, 0);
             ASSERT_EQ(Of_Kind(89), 1);
             EXPECT_EQ(Entity_List.back()->Tile, 10229);
             EXPECT_EQ(Entity_List.back()->Script, "quest 57 2 ; cond_special 9");
             EXPECT_EQ(Get_Quest_State(56), 9);
         }},
        {"the gem placed without the portal", 7, [] {}, 1, [] { EXPECT_EQ(Of_Kind(89), 1); }},
        {"the chancellor's guards", 9, [] {}, 0, [] {
             ASSERT_EQ(Of_Kind(23), 16);
             auto it = Entity_List.begin();
             // The guards must appear in Entity_List in exactly the order of Guard_Tiles.
             for (int tile : Guard_Tiles) EXPECT_EQ((*it++)->Tile, tile);
             EXPECT_EQ(Entity_List.front()->Script, "quest_step 60");
         }},
        {"the lighthouse lit", 14, [] { Object(10049, 1); }, 1, [] {
             EXPECT_EQ(Cell(10150).Obj, 121);
             EXPECT_EQ(Get_Quest_State(67), 2);
             EXPECT_EQ(TTInfo::Get(10049)->Script.rfind("message(Ce levier est verrouillé.", 0), 0u);
         }},
        {"the lighthouse's keepers", 16, [] {}, 0, [] {
             EXPECT_EQ(Of_Kind(9) + Of_Kind(10) + Of_Kind(19), 8);
             EXPECT_EQ(Get_Quest_State(67), 3);
         }},
        {"no such event", 18, [] {}, 0, [] { EXPECT_TRUE(Message_List.empty()); }},
        {"a number never used", 99, [] {}, 0, [] {}},
    };
    for (const Event_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One test body runs every case, so all shared state the events touch is rebuilt here:
        // entities, objects, messages, sounds, every map cell, every inventory slot, the three
        // quests checked, gold, skill points and the frame count.
        Entity_List.clear();
        TInfo_List.clear();
        Message_List.clear();
        Sound_Cache.clear();
        for (auto& cell : Map_Tile) cell = std::make_shared<TTile>();
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        for (int q : {55, 56, 67}) Set_Quest_State(q, 0);
        Player->Gold = 0;
        Player->Available_Skill_Points = 0;
        frames_ = 0;
        // The order is setup, then the event, then the check; setup relies on the clean map built
        // above.
        c.setup();
        EXPECT_EQ(Special_Event(c.event), c.result);
        c.check();
    }
}

// With all six torches lit, the presenter records which torches are out at each frame, so frame f
// must show the first f+1 tiles out in table order.
TEST_F(SpecialEvents, TheSixTorchesGoOutInTheirOrderAFrameEach) {
    const int tiles[] = {14373, 13975, 14576, 14374, 13976, 14577};
    for (int i = 0; i < 6; ++i) Cell(tiles[i]).Obj_Decal = i < 3 ? 18 : 17;
    // At each presented frame, which torches are out; and the sounds played.
    std::vector<std::vector<int>> out_at_frame;
    Use_Game_Frame_Presenter([&] {
        std::vector<int> out;
        for (int tile : tiles)
            if (Cell(tile).Obj_Decal == 16 || Cell(tile).Obj_Decal == 15) out.push_back(tile);
        out_at_frame.push_back(out);
    });
    // The two sounds, silent, under the names the event plays them by; the
    // player near enough to hear them.
    Place(*player_, 14175);
    for (const char* name : {"sfx_torchoff", "sfx_torchon"}) {
        auto element = std::make_shared<TSoundElement>();
        element->file = name;
        // Each cached sound is a hundred zero samples, so playing it is silent and short.
        element->wav = std::make_shared<plat::Sound>(std::vector<std::int16_t>(100, 0), 1, 1000, false);
        Sound_Cache.push_back(element);
    }
    std::vector<std::string> played;
    // Maps each started sound back to its cache name by comparing pointers, which gives the order
    // in which the event played them.
    plat::Set_Start_Hook([&](const plat::SoundPtr& sound) {
        for (const auto& e : Sound_Cache)
            if (e->wav == sound) played.push_back(e->file);
    });
    const std::int64_t before = plat::Millisecs();
    EXPECT_EQ(Special_Event(5), 1);
    // Cleared right after the event, because the hook captures the local played vector.
    plat::Set_Start_Hook({});
    ASSERT_EQ(out_at_frame.size(), 6u);
    for (std::size_t f = 0; f < 6; ++f)
        EXPECT_EQ(out_at_frame[f], std::vector<int>(tiles, tiles + f + 1)) << "frame " << f;
    const std::vector<std::string> expected{"sfx_torchoff", "sfx_torchoff", "sfx_torchoff", "sfx_torchon"};
    EXPECT_EQ(played, expected);
    EXPECT_GE(plat::Millisecs() - before, 70);  // seven pauses of 10 ms
}

TEST_F(SpecialEvents, ThreeEggsRaiseThePlayerToTheNextThresholdAndNeverLower) {
    struct Case {
        int xp;
        int gain;
    };
    // The experience needed for level 21; starting above it, the eggs must give nothing rather
    // than lower the player.
    const int top = Player->Experience_Levels(21);
    // Starting at 10 XP, the gain is whatever lifts the player to the level-2 threshold.
    for (const Case c : {Case{10, Player->Experience_Levels(2) - 10}, Case{top + 5, 0}}) {
        SCOPED_TRACE(c.xp);
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Carry({Item_Name::Big_Egg, Item_Name::Big_Egg, Item_Name::Big_Egg});
        Player->Current_XP = c.xp;
        // Zeroed so that after the event it holds only the gain the eggs gave.
        player_->experience = 0;
        EXPECT_EQ(Special_Event(10), 1);
        EXPECT_EQ(Carried(Item_Name::Big_Egg), 0);
        EXPECT_EQ(Cell(14048).Obj, 88);
        EXPECT_EQ(player_->experience, c.gain);
    }
}

TEST_F(SpecialEvents, TheBoatOnlyLooksForThePlainFileAndNeverSails) {
    // The temporary folder is entered so that the relative data/ash.map is created inside it.
    TempFolder root;
    root.Enter();
    std::filesystem::create_directories("data/ash.map");  // a folder is not the map
    EXPECT_EQ(Special_Event(17), 0);
    EXPECT_EQ(Last_Line().rfind("Le courant", 0), 0u);
    std::filesystem::remove("data/ash.map");
    { std::ofstream("data/ash.map") << "x"; }
    EXPECT_EQ(Special_Event(17), 0);
    EXPECT_EQ(Last_Line(), "Vous naviguez vers l'île aux Cendres  ");
    // Even when the map file is found, the player's tile stays where it was.
    EXPECT_EQ(Player->Tile, kPlayerTile);
}

TEST_F(SpecialEvents, EveryoneDiesOnceThroughAChainOfDeaths) {
    // Two abominations: the first one's death kills everyone, the second
    // one's death among them starts the same event again.
    const std::pair<int, int> kinds[] = {{17, 0}, {1, 3}, {17, 6}, {2, 9}};
    // Four creatures are placed near the player, two of them kind 17, and each has a death script
    // that advances quest 70 by one step.
    for (const auto& [kind, offset] : kinds) Creature(kPlayerTile + 300 + offset, kind)->Script = "quest_step 70";
    Set_Quest_State(70, 0);
    // Kept before Death runs, since the chain of deaths empties Entity_List.
    const TEntityPtr first = Entity_List.front();
    first->Death();
    EXPECT_EQ(Get_Quest_State(70), 4);  // four death scripts, each run once
    EXPECT_TRUE(Entity_List.empty());
}

}  // namespace
