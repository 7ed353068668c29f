// Long random play: a seeded monkey drives the real game headless from the
// start-up on, with keys, clicks, drags, the wheel and pointer moves biased
// toward the map around the player and the head-up display, clicks on
// what the pointer finds there (creatures, windows, buttons), the quick
// save key among the others, and now and then a quick load or a map
// change; every few hundred frames
// it checks what must always hold of the world. A failure names its seed
// and frame, which replay it exactly:
//
//   QV_SOAK_SEED=7 QV_SOAK_FRAMES=1000000 build/test/tests/quorvane_tests --gtest_filter='Soak.*'
//
// `make test` runs 20,000 frames (four to five minutes under the sanitizers
// on one core); `make soak` the million frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/saved_games.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "game/startup.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "program_fixture.h"
#include "program_road.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

long Env_Number(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

constexpr int kCheckEvery = 250;
constexpr int kPlayerBarrier = 4;  // the barrier of the cell the player has stepped onto
const std::vector<std::string> kMaps = {"35", "36", "35_cave"};

// The monkey's input, one frame at a time.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    // `on_something`: the pointer rests on what answers a click (a
    // creature, a window, a button of the head-up display); the monkey
    // then often clicks right there.
    plat::InputFrame Next(bool on_something) {
        plat::InputFrame f;
        if (on_something && drag_left_ == 0 && Between(0, 9) < 4) {
            f.x = x_;
            f.y = y_;
            f.left = Between(0, 3) != 0;
            f.right = !f.left;
            return f;
        }
        if (drag_left_ > 0) {
            // A drag: the left button held while the pointer moves a little.
            --drag_left_;
            x_ = Clamp(x_ + Between(-12, 12), 0, 799);
            y_ = Clamp(y_ + Between(-12, 12), 0, 599);
            f.x = x_;
            f.y = y_;
            f.left = true;
            return f;
        }
        const int roll = Between(0, 99);
        if (roll < 35) {
            Aim();
        } else if (roll < 60) {
            Aim();
            // A click: pressed in this frame, released in the next.
            const int button = Between(0, 9);
            f.left = button < 6;
            f.right = button >= 6 && button < 9;
            f.middle = button == 9;
            if (Between(0, 4) == 0) f.keys.push_back(plat::Key::LShift);
        } else if (roll < 65) {
            Aim();
            f.left = true;
            drag_left_ = Between(2, 10);
        } else if (roll < 68) {
            f.wheel = Between(0, 1) ? 1 : -1;
        } else if (roll < 88) {
            f.keys.push_back(kKeys[static_cast<std::size_t>(Between(0, static_cast<int>(kKeys.size()) - 1))]);
        } else if (roll < 90) {
            f.text = std::u8string(1, static_cast<char8_t>(Between('a', 'z')));
        }
        // else: an empty frame, the game runs on.
        f.x = x_;
        f.y = y_;
        return f;
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    // Where the pointer goes: mostly the map around the player (the
    // creatures near him, the objects he may use), then the head-up display
    // along the bottom, then anywhere (windows, the side panel).
    void Aim() {
        const int where = Between(0, 99);
        if (where < 45) {
            x_ = Clamp(400 + Between(-170, 170), 0, 799);
            y_ = Clamp(260 + Between(-130, 130), 0, 599);
        } else if (where < 70) {
            x_ = Between(0, 799);
            y_ = Between(470, 599);
        } else {
            x_ = Between(0, 799);
            y_ = Between(0, 599);
        }
    }
    static int Clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

    // The keys of play (never the developer's Control chords).
    static inline const std::vector<plat::Key> kKeys = {
        plat::Key::Space, plat::Key::Space, plat::Key::Escape, plat::Key::Enter, plat::Key::Tab,
        plat::Key::I,     plat::Key::E,     plat::Key::S,      plat::Key::M,     plat::Key::T,
        plat::Key::W,     plat::Key::J,     plat::Key::L,      plat::Key::C,     plat::Key::D1,
        plat::Key::D2,    plat::Key::D3,    plat::Key::D0,     plat::Key::F1,    plat::Key::F2,
        plat::Key::F3,    plat::Key::Left,  plat::Key::Up,     plat::Key::Right, plat::Key::Down,
        plat::Key::PageUp, plat::Key::PageDown, plat::Key::Backspace};

    std::mt19937 random_;
    int x_ = 400, y_ = 300;
    int drag_left_ = 0;
};

class Soak : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(plat::Create_Folder(home_ / "Documents"));
        Copy_World_Pack();
    }

    // What must hold of the world between two frames; "" when it does.
    std::string Broken_Invariant() const {
        std::ostringstream why;
        if (!Player) return "no player";
        const TEntity& p = *Player;
        if (p.X < 0 || p.X >= 100 || p.Y < 0 || p.Y >= 200 || p.Tile != p.Y * 100 + p.X)
            why << "the player's tile " << p.Tile << " (" << p.X << ", " << p.Y << ") is off the map; ";
        else if (!Get_Tile(p.Tile))
            why << "the player's tile " << p.Tile << " has no cell; ";
        // Only the player's cell reads the player's barrier: one left behind
        // would be a wall nobody sees.
        for (int tile = 0; tile < static_cast<int>(Map_Tile.size()); ++tile)
            if (tile != p.Tile && Map_Tile[static_cast<std::size_t>(tile)] &&
                Map_Tile[static_cast<std::size_t>(tile)]->Barrier == kPlayerBarrier)
                why << "tile " << tile << " keeps the player's barrier; ";
        if (p.Current_HP > p.MAX_HP) why << "the player's hit points " << p.Current_HP << " > " << p.MAX_HP << "; ";
        if (p.Current_MP < 0 || p.Current_MP > p.MAX_MP)
            why << "the player's mana " << p.Current_MP << " outside 0.." << p.MAX_MP << "; ";

        std::map<int, int> standing;
        for (const TEntityPtr& e : Entity_List) {
            if (!e) {
                why << "Entity_List holds an empty reference; ";
                continue;
            }
            if (e->Current_HP > e->MAX_HP)
                why << e->Name << " has " << e->Current_HP << " hit points > " << e->MAX_HP << "; ";
            if (e->Current_HP <= 0) continue;
            const TTile* cell = Get_Tile(e->Tile);
            if (!cell) {
                why << e->Name << " stands off the map at " << e->Tile << "; ";
                continue;
            }
            if (!Bit_Test(cell->Flag, 4)) why << e->Name << "'s tile " << e->Tile << " lacks its creature bit; ";
            if (++standing[e->Tile] == 2) why << "two creatures share tile " << e->Tile << "; ";
            if (e->Tile == p.Tile) why << e->Name << " stands on the player's tile; ";
        }

        // No item in two places (an empty place is no item).
        std::set<const TItem*> seen;
        const auto place = [&](const TItemPtr& item, const std::string& where) {
            if (!item || item->Description.empty()) return;
            if (!seen.insert(item.get()).second)
                why << "the item '" << item->Description << "' is in two places (one: " << where << "); ";
        };
        for (std::size_t s = 0; s < Inventory.size(); ++s) place(Inventory[s], "slot " + std::to_string(s));
        place(Held_Item, "the pointer");
        for (const auto& o : TInfo_List)
            for (const TItemPtr& item : o->Item) place(item, "object at " + std::to_string(o->Tile));

        // The cache holds the maps left since the last load.
        for (const std::string& id : cached_)
            for (const char* ext : {".map", ".ent"})
                if (plat::File_Type(Cache_Map_Path(id, ext)) != plat::FileType::File)
                    why << "the cache lacks " << id << ext << "; ";
        return why.str();
    }

    // Whether the pointer rests on a creature or on a window or button.
    static bool On_Something() {
        return Hover_Entity != nullptr || (Pointer && Pointer->Focus > FOCUS_MAP);
    }

    // Now and then, between frames: a quick load or a map change.
    void Shake(Monkey& monkey) {
        if (!Player || !Sys || Sys->WINDOW_OPTIONS != 0) return;
        const int roll = monkey.Between(0, 99);
        if (roll < 40 && plat::File_Type(Slot_Dir(Quick_Save_Slot) + "savename") == plat::FileType::File) {
            if (Load_Game_From_Slot(Quick_Save_Slot)) {
                ++loads_;
                Cached_After_Load();
            }
        } else if (roll >= 40) {
            const std::string left = Map_File;
            Entry_Point = 0;
            if (Load_Map(kMaps[static_cast<std::size_t>(monkey.Between(0, 2))], 1) && !left.empty())
                cached_.insert(left);
        }
    }
    void Cached_After_Load() {
        cached_.clear();
        for (const std::string& name : plat::List_Folder(Cache_Dir()))
            if (name.ends_with(".map")) cached_.insert(name.substr(0, name.size() - 4));
        plat::Create_Folder(Cache_Mark());
    }
    // A mark left in the cache folder: a folder, which a save never copies
    // and a load or a new game deletes with the rest.
    static std::string Cache_Mark() { return Cache_Dir() + "soak-mark"; }
    static bool Cache_Was_Made_Anew() {
        return plat::File_Type(Cache_Mark()) != plat::FileType::Folder;
    }

    // Plays `frames` frames with the seed; a failure names both.
    void Play(unsigned seed, long frames) {
        plat::Rules_Random().Seed(seed);
        Monkey monkey(seed);
        // The road into a game (launcher, intro, menu, preset) whenever the
        // program is outside one: at the start, and after a death or a quit
        // to the menu; the monkey plays once a game is on.
        TRoad_Player road;
        plat::Set_Input_Script({road.Next()});
        long frame = 0;
        int serial = Game_Serial;
        std::string broken;
        const auto each_frame = [&](int flips) {
            frame = flips;
            const bool in_game = TRoad_Player::In_Game();
            plat::Set_Input_Script({in_game ? monkey.Next(On_Something()) : road.Next()});
            if (!in_game) return;
            // Another game (a new one after a death, one loaded from the
            // menu): its cache holds what it holds now.
            if (Game_Serial != serial) {
                serial = Game_Serial;
                Cached_After_Load();
            }
            if (flips % 1500 == 0) Shake(monkey);
            if (flips % kCheckEvery == 0) {
                // The monkey itself may load a game or start a new one
                // through the menus: the cache was then made anew, and what
                // it holds now is where the check starts.
                if (Cache_Was_Made_Anew()) Cached_After_Load();
                broken = Broken_Invariant();
                if (!broken.empty()) throw FramesDone{};
            }
        };
        int ran = 0;
        try {
            ran = Run_Frames(static_cast<int>(frames), [] { Main_Program(); }, each_frame);
        } catch (const plat::ProgramEnded& e) {
            ADD_FAILURE() << "the program ended (code " << e.code << ") at frame " << frame << " of seed " << seed;
            return;
        }
        std::printf("soak: seed %u, %d frames, %d turns, %d maps entered, %d loads\n", seed, ran,
                    Sys ? Sys->TGTurns : 0, Maps_Entered, loads_);
        ASSERT_EQ(broken, "") << "at frame " << frame << " of seed " << seed;
        EXPECT_EQ(ran, frames) << "the game stopped at frame " << frame << " of seed " << seed;
    }

    std::set<std::string> cached_;
    int loads_ = 0;
};

TEST_F(Soak, RandomPlayKeepsTheWorldWhole) {
    Play(static_cast<unsigned>(Env_Number("QV_SOAK_SEED", 2024)), Env_Number("QV_SOAK_FRAMES", 20000));
}

}  // namespace
