// The player's use of map objects (Use_Map_Object): reading, traps, locks,
// pins, lock picks, wall torches, containers and doors, with the modal
// screens answered frame by frame and the clock moving 16 ms a frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat_fixture.h"
#include "core/game_state_access.h"
#include "core/helpers.h"
#include "core/level.h"
#include "core/resources.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "game/object_use.h"
#include "interface/container_window.h"
#include "temp_folder.h"
#include "platform/draw.h"
#include "platform/input_script.h"
#include "platform/png_codec.h"
#include "platform/screen.h"
#include "rules/combat.h"

namespace {

using plat::InputFrame;

// The player with the disarming and lock-picking chances a test gives him.
class Skilled : public Combat_Spy {
public:
    // Each chance is returned as it is and the argument is ignored, so a test decides disarming
    // and picking by setting a field.
    int disarm = 0, pick = 0;
    int Ability_Disarm(int) override { return disarm; }
    int Ability_PickLock(int) override { return pick; }
};

class ObjectUse : public Combat {
protected:
    static constexpr int kEast = kPlayerTile + 1;  // 52 pixels: within reach
    static constexpr int kFar = kPlayerTile + 3;   // 156 pixels: to be read only

    // Replaces the fixture's player with a Skilled one on kPlayerTile that has the same name, and
    // points the global Player at it. skilled_ does not own it; player_ keeps it alive. The flip
    // hook moves the clock 16 ms each frame, so timed screens run out.
    void SetUp() override {
        Combat::SetUp();
        auto skilled = std::make_shared<Skilled>();
        skilled->Name = player_->Name;
        skilled->Alignment = 1;
        Place(*skilled, kPlayerTile);
        skilled->Action = ACTION_IDLE;
        // With 500 HP, traps and blasts hurt without killing; the blast case in SliderLockPins
        // expects 500 - 56.
        skilled->Current_HP = skilled->MAX_HP = 500;
        skilled->RoundsPerTurn = 10;
        player_ = skilled;
        skilled_ = skilled.get();
        Player = player_;
        plat::Set_Flip_Hook([this] { clock_->Advance(16); });
    }
    // The input hooks and script are cleared and the container window is dropped before Combat's
    // own teardown runs.
    void TearDown() override {
        plat::Set_Input_Script_End_Hook({});
        plat::Clear_Input_Script();
        Open_Container.reset();
        Combat::TearDown();
    }

    // Registers an object in the global TInfo_List with state 1 (by default) and condition 100,
    // and sets the tile's code. Cases clear TInfo_List between runs so old objects don't answer.
    static std::shared_ptr<TTInfo> Object(int tile, int code, int state = 1) {
        auto o = std::make_shared<TTInfo>();
        o->Tile = tile;
        o->State = state;
        o->Condition = 100;
        Cell(tile).Tile_Code = code;
        TInfo_List.push_back(o);
        return o;
    }
    // The hovered tile is what Use_Map_Object acts on.
    static void Use(int tile) {
        Hover_Tile = tile;
        Use_Map_Object();
    }
    // The answers of the modal screens the use opens, one typed key each.
    static void Answer(const std::u8string& keys) {
        // Each key gets an empty frame before its text frame, and one empty frame closes the
        // script. For example, u8"o" gives three frames: {}, {.text = "o"}, {}.
        std::vector<InputFrame> frames;
        for (char8_t k : keys) {
            frames.push_back({});
            frames.push_back({.text = std::u8string(1, k)});
        }
        frames.push_back({});
        plat::Set_Input_Script(std::move(frames));
    }
    // The pin slider dragged to a pin of 0..200 and confirmed with O.
    static void Choose_Pin(int x) {
        // Presses on the knob at x 285, drags it to x, lets go, then presses O. SliderLockPins
        // gives the readings: 400 reads 100 and 500 reads 186.
        plat::Set_Input_Script({{.x = 285, .y = 298},
                                {.x = 285, .y = 298, .left = true},
                                {.x = x, .y = 298, .left = true},
                                {.x = x, .y = 298},
                                {.keys = {plat::Key::O}},
                                {}});
    }
    // Puts a new stack in the inventory slot, replacing whatever was there.
    static TItemPtr Lock_Pick(int slot, int quantity = 1) {
        auto pick = std::make_shared<TItem>();
        pick->Item_Category = IC_LOCKPICK;
        pick->Description = "Crochet";
        pick->Quantity = quantity;
        Inventory[static_cast<std::size_t>(slot)] = pick;
        return pick;
    }
    // The lock on the east tile picked by a sure hand: one pick, the
    // attempt confirmed, the first tumbler's roll planned to hold.
    void Pick_East_Lock_Surely() {
        // NET_SKILL[14] must be nonzero. The trap test shows the picks refused while it is left at
        // 0.
        Lock_Pick(20);
        skilled_->pick = 100;
        skilled_->NET_SKILL[14] = 1;
        Answer(u8"o");
        Plan({{1, 100, 1}});
        Use(kEast);
    }
    // Matches part of a line, for messages checked without their full text.
    static bool Has_Line(const std::string& part) {
        for (const std::string& line : Log())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    Skilled* skilled_ = nullptr;
};

// Codes 9 and 10 are read from three tiles away, while codes 4 and 15 are only read, even within
// reach. Four tiles away is too far to read.
TEST_F(ObjectUse, ReadingAndReach) {
    struct Case {
        const char* what;
        int tile;
        int code;
        const char* description2;
        const char* script;
        std::vector<std::string> lines;
        bool scripted = false;  // the object's script ran
    };
    const Case cases[] = {
        {"a worn-out sign from afar", kFar, 9, "", "", {">>> Panneau", "Le temps a effacé ce qui était écrit ici.  "}},
        {"a book runs its script", kFar, 10, "", "quest 7 9",
         {">>> Panneau", "Vos actions ont ajouté de l'expérience !"}, true},
        {"a sign with a second line", kFar, 9, "Au nord : le village", "", {">>> Panneau", "Au nord : le village"}},
        {"a chest from afar is only read", kFar, 4, "", "", {">>> Panneau"}},
        {"a powder keg at hand is only read", kEast, 15, "", "", {">>> Panneau"}},
        {"too far", kPlayerTile + 4, 9, "", "",
         {"Vous êtes trop loin pour lire ce qui est écrit. Rapprochez-vous...  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no objects, no messages and quest 7 at 0. At the end the tile code
        // is cleared so the next case's tile stands alone.
        TInfo_List.clear();
        Message_List.clear();
        Set_Quest_State(7, 0);
        auto o = Object(c.tile, c.code);
        o->Description = "Panneau";
        o->Description2 = c.description2;
        o->Script = c.script;
        Use(c.tile);
        EXPECT_EQ(Log(), c.lines);
        EXPECT_EQ(Target_Info, o);
        // Reading never costs a round and never opens a container.
        EXPECT_EQ(Sys->RoundCount, 0);
        EXPECT_FALSE(Open_Container);
        // Only the book's script, "quest 7 9", moves quest 7 to 9.
        EXPECT_EQ(Get_Quest_State(7) == 9, c.scripted);
        Cell(c.tile).Tile_Code = 0;
    }
    // Out of sight behind a wall.
    Message_List.clear();
    Object(kFar, 9)->Description = "Panneau";
    // Puts barriers on the tiles two columns east of kPlayerTile, from three rows above to three
    // below (t steps by 100 per row), so kFar is hidden while still in reading range.
    for (int t = kPlayerTile - 300; t <= kPlayerTile + 300; t += 100) Cell(t + 2).Barrier = 1;
    Use(kFar);
    EXPECT_EQ(Log(), std::vector<std::string>{"Hors d'ateinte."});
}

// The trap is asked about first. Declining ends the use, and so does a failed disarm, which leaves
// the lock unmentioned. The lock is only described on the next use.
TEST_F(ObjectUse, TheTrapQuestionComesBeforeTheLockAndOneRoundEndsTheUse) {
    auto chest = Object(kEast, 4);
    chest->Trap = 1;
    chest->Discovered = 1;
    chest->Lock = 18;
    Lock_Pick(40);
    skilled_->disarm = 30;
    // Declined: nothing more, no round.
    Answer(u8"n");
    Use(kEast);
    EXPECT_EQ(chest->Trap, 1);
    EXPECT_EQ(Sys->RoundCount, 0);
    // Tried and failed: the trap goes off, the closed lock ends the use; one round.
    Answer(u8"o");
    // A roll of 30 against a disarm chance of 30 fails; DisarmingPaysByTheChance shows that
    // success needs a roll below the chance.
    Plan({{1, 100, 30}});
    Use(kEast);
    EXPECT_TRUE(Logged("ECHEC !"));
    EXPECT_TRUE(Logged("Le piège s'est déclenché ! [Fléchette]"));
    EXPECT_FALSE(Has_Line("[VERROUILLÉ]"));
    EXPECT_EQ(chest->Trap, 0);
    EXPECT_EQ(Sys->RoundCount, 1);
    EXPECT_FALSE(Open_Container);
    // The next use describes the lock; without the skill the pick is no use.
    Message_List.clear();
    // NET_SKILL[14] is still 0 here, so the pick in slot 40 can't be used, and the attempt still
    // costs a round (2 in all).
    Use(kEast);
    EXPECT_TRUE(Logged("[VERROUILLÉ] Cette serrure en fer semble de bonne qualité.   "));
    EXPECT_TRUE(Has_Line("Vous avez des crochets, mais vous ne savez pas vous en servir."));
    EXPECT_EQ(Sys->RoundCount, 2);
}

TEST_F(ObjectUse, DisarmingPaysByTheChance) {
    struct Case {
        int chance;
        int roll;
        bool disarmed;
        int experience;
    };
    // The roll must be below the chance: 39 < 40 disarms and earns 20 experience, 10 < 50 disarms
    // with no experience, and 40 < 40 fails. Either way the trap is gone and the chest opens.
    for (const Case& c : {Case{40, 39, true, 20}, Case{50, 10, true, 0}, Case{40, 40, false, 0}}) {
        SCOPED_TRACE(c.chance);
        TInfo_List.clear();
        Message_List.clear();
        Open_Container.reset();
        skilled_->experience = 0;
        skilled_->disarm = c.chance;
        auto chest = Object(kEast, 4);
        chest->Trap = 2;
        chest->Discovered = 1;
        Sys->RoundCount = 0;
        Answer(u8"o");
        Plan({{1, 100, c.roll}});
        const auto start = clock_->Millisecs();
        Use(kEast);
        EXPECT_EQ(Logged("Neutralisé !!!"), c.disarmed);
        EXPECT_EQ(Logged("Le piège s'est déclenché ! [Nuage toxique]     "), !c.disarmed);
        EXPECT_EQ(skilled_->experience, c.experience);
        EXPECT_EQ(chest->Trap, 0);
        EXPECT_TRUE(Open_Container);  // the chest opens either way
        EXPECT_EQ(Sys->RoundCount, 1);
        // 1.5 s of clicks, then the trap shown disarmed (1.2 s) or failed (0.3 s).
        EXPECT_GE(clock_->Millisecs() - start, c.disarmed ? 2700 : 1800);
    }
}

// While the outcome holds (1.2 s disarmed, 0.3 s failed) the frame image
// stays beside the trap, without the shadow it casts during the clicks.
TEST_F(ObjectUse, TheTumblerFrameStaysBesideTheHeldTrapWithoutItsShadow) {
    // Writes a trap strip and a frame image as PNGs into a temporary folder and points GFX_Path at
    // it. The old path is put back at the end.
    TempFolder folder;
    const auto put = [&folder](const std::string& name, int w, int h, const std::vector<std::uint32_t>& px) {
        const std::vector<std::uint8_t> png = plat::Encode_Png(w, h, px, 1);
        folder.Write(name, std::string(png.begin(), png.end()));
    };
    // The trap's four frames side by side, each in a colour of its own.
    constexpr std::uint32_t kTrapColour[4] = {0xFF0000C8u, 0xFF00C8C8u, 0xFFC800C8u, 0xFF00C800u};
    // The strip is 1000 x 99, with four frames each 250 wide; column x has colour x / 250. For
    // example, x 600 shows frame 2.
    std::vector<std::uint32_t> trap(250 * 4 * 99);
    for (int y = 0; y < 99; ++y)
        for (int x = 0; x < 1000; ++x) trap[static_cast<std::size_t>(y * 1000 + x)] = kTrapColour[x / 250];
    put("Trap.png", 1000, 99, trap);
    // The frame: a red bar down its left side, the rest masked.
    std::vector<std::uint32_t> frame(300 * 140, 0xFF000000u);
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 10; ++x) frame[static_cast<std::size_t>(y * 300 + x)] = 0xFFC80000u;
    put("Tumbler_Frame.png", 300, 140, frame);
    const std::string saved_path = GFX_Path;
    GFX_Path = folder.Path() + "/";
    // A grey background at 100 lets the hook tell a shadow apart: a red value below 100 at (31,
    // 100) can only come from the shadow.
    plat::Set_Cls_Color(100, 100, 100);

    for (const bool disarmed : {true, false}) {
        SCOPED_TRACE(disarmed ? "disarmed" : "failed");
        TInfo_List.clear();
        skilled_->disarm = 50;
        auto chest = Object(kEast, 4);
        chest->Trap = 2;
        chest->Discovered = 1;
        // Per trap frame shown: the frames drawn, those with the red bar, those with its shadow.
        int shown[4] = {}, with_bar[4] = {}, shadowed[4] = {};
        // After each drawn frame, the pixel at (100, 100) shows which trap frame is on screen. The
        // red bar of the frame image reads 200 (0xC8) at (36, 100). This hook also moves the
        // clock, because it replaces the one set in SetUp.
        plat::Set_Flip_Hook([&] {
            const plat::Rgb trap_px = Rgb_At(100, 100);
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t c = kTrapColour[k];
                if (trap_px.r != static_cast<int>((c >> 16) & 0xFF) || trap_px.g != static_cast<int>((c >> 8) & 0xFF) ||
                    trap_px.b != static_cast<int>(c & 0xFF))
                    continue;
                ++shown[k];
                if (Rgb_At(36, 100).r == 200) ++with_bar[k];
                if (Rgb_At(31, 100).r < 100) ++shadowed[k];
            }
            clock_->Advance(16);
        });
        Answer(u8"o");
        // Against a chance of 50, a roll of 10 disarms and 90 fails.
        Plan({{1, 100, disarmed ? 10 : 90}});
        Use(kEast);
        // Put back before the arrays go out of scope, since the old hook refers to them.
        plat::Set_Flip_Hook([this] { clock_->Advance(16); });
        // Frames 0 and 1 show during the clicks; the outcome then holds frame 3 if disarmed, or
        // frame 2 if failed.
        const int held = disarmed ? 3 : 2;
        EXPECT_GT(shown[0], 0);
        EXPECT_EQ(with_bar[0] + with_bar[1], shown[0] + shown[1]) << "the clicks show the frame";
        EXPECT_EQ(shadowed[0] + shadowed[1], shown[0] + shown[1]) << "with its shadow";
        EXPECT_GT(shown[held], 0);
        EXPECT_EQ(with_bar[held], shown[held]) << "the held trap keeps its frame";
        EXPECT_EQ(shadowed[held], 0) << "without the shadow";
    }
    GFX_Path = saved_path;
}

TEST_F(ObjectUse, SliderLockPins) {
    struct Case {
        int x;           // where the knob is dragged
        int tile;
        bool opens;      // the right pin
        bool blows_up;
        int lock_after;
        int state_after;
    };
    // The knob at 400 reads 100, at 500 186. The blast at 3472 breaks the
    // chest open (2 x 100 x 1.5).
    for (const Case& c : {Case{400, kEast, true, false, 0, 2}, Case{500, kEast, false, false, 99, 1},
                          Case{500, 3472, false, true, 0, 3}}) {
        SCOPED_TRACE(std::to_string(c.x) + " at " + std::to_string(c.tile));
        TInfo_List.clear();
        Message_List.clear();
        Open_Container.reset();
        Sys->RoundCount = 0;
        // The player stands west of the chest, so it is within reach.
        Place(*player_, c.tile - 1);
        player_->Current_HP = 500;
        auto chest = Object(c.tile, 3, 1);
        // Obj 27 is the closed chest; ChestsRemainsAndContainersOpenTheWindow shows it becoming 28
        // when opened.
        Cell(c.tile).Obj = 27;
        chest->Lock = 99;
        chest->Value = 100;
        Choose_Pin(c.x);
        Use(c.tile);
        EXPECT_EQ(Log_Style("[VERROUILLÉ] C'est un verrou à glissière incrochetable. Déplacez le curseur sur la "
                            "goupille appropriée.    "),
                  LOG_YELLOW);
        EXPECT_EQ(chest->Lock, c.lock_after);
        EXPECT_EQ(Logged("Ouvert ! "), c.opens);
        EXPECT_EQ(Logged("Mauvaise goupille de verrouillage !!! "), !c.opens);
        // The container opens exactly when the lock ends at 0: after the right pin, or after the
        // blast breaks the chest (state 3).
        EXPECT_EQ(bool(Open_Container), c.lock_after == 0);
        EXPECT_EQ(chest->State, c.state_after);
        EXPECT_EQ(Sys->RoundCount, 1);
        EXPECT_EQ(player_->Current_HP, c.blows_up ? 500 - 56 : 500);  // a straight neighbour of the blast
    }
}

// With a pick chance of 40, a roll of 40 opens the lock and 41 fails, so the roll may equal the
// chance. The failing cases plan two more draws, a 1..4 and a 1..10. The pair 1 and 8 breaks the
// pick; the pair 2 and 7 does not.
TEST_F(ObjectUse, PickingALock) {
    struct Case {
        const char* what;
        std::vector<TDraw> rolls;
        bool opens;
        bool breaks;
    };
    const Case cases[] = {
        {"success", {{1, 100, 40}}, true, false},
        {"failure", {{1, 100, 41}, {1, 4, 2}, {1, 10, 7}}, false, false},
        {"failure, the pick breaks", {{1, 100, 90}, {1, 4, 1}, {1, 10, 8}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TInfo_List.clear();
        Message_List.clear();
        Open_Container.reset();
        skilled_->experience = 0;
        skilled_->pick = 40;
        skilled_->NET_SKILL[14] = 2;
        skilled_->NET_SKILL[13] = 1;
        skilled_->CommitedCrime = 0;
        Sys->RoundCount = 0;
        // Two stacks: 3 picks in slot 12 and a single pick in slot 40.
        Lock_Pick(12, 3);
        Lock_Pick(40, 1);
        auto door = Object(kEast, 5, 1);
        Cell(kEast).Obj = 30;
        Cell(kEast).Barrier = 1;
        door->Lock = 33;
        Answer(u8"o");
        Plan(c.rolls);
        Use(kEast);
        EXPECT_TRUE(Logged("[VERROUILLÉ] Une serrure à goupilles acier très complexe et rare. "));
        EXPECT_EQ(door->Lock, c.opens ? 0 : 33);
        EXPECT_EQ(Logged("Ouvert ! "), c.opens);
        EXPECT_EQ(Logged("Vous n'avez pas réussi à crocheter la serrure. Réessayez.   "), !c.opens);
        EXPECT_EQ(skilled_->experience, c.opens ? 20 : 0);
        EXPECT_EQ(door->State, c.opens ? 2 : 1);  // opened in the same use
        EXPECT_EQ(Logged("Le crochet est cassé!"), c.breaks);
        EXPECT_EQ(Slot_Is_Empty(40), c.breaks);  // the last pick of the highest slot
        EXPECT_EQ(Slot_Item(12).Quantity, 3);
        // Every attempt, whether it opens the lock or not, counts as a crime, sets the noise range
        // to 37 and costs one round.
        EXPECT_EQ(skilled_->CommitedCrime, 1);
        EXPECT_EQ(skilled_->NoiseRange, 37);
        EXPECT_EQ(Sys->RoundCount, 1);
    }
}

// The sure pick never opens the lock: the undiscovered trap fires first, the lock stays at 5, and
// no round passes.
TEST_F(ObjectUse, AHiddenTrapGoesOffAsTheFourthTumblerIsReached) {
    auto chest = Object(kEast, 4);
    chest->Lock = 5;
    chest->Trap = 1;
    Pick_East_Lock_Surely();
    EXPECT_TRUE(Logged("Le piège s'est déclenché ! [Fléchette]"));
    EXPECT_EQ(chest->Trap, 0);
    EXPECT_EQ(chest->Lock, 5);
    EXPECT_FALSE(Logged("Ouvert ! "));
    EXPECT_EQ(Sys->RoundCount, 0);
}

// With no lock and the trap undiscovered, the trap fires and the chest still opens in one round.
TEST_F(ObjectUse, AnUndiscoveredTrapAndTheChestEndOneRound) {
    auto chest = Object(kEast, 4);
    chest->Trap = 1;
    Use(kEast);
    EXPECT_TRUE(Logged("Le piège s'est déclenché ! [Fléchette]"));
    EXPECT_TRUE(Open_Container);
    EXPECT_EQ(Sys->RoundCount, 1);
}

// Decals 18 and 16 on the east tile are the lit and empty sconce: a torch is taken from 18
// (leaving 16) or set into 16 (making 18). On the west tile, a torch is taken from 17, leaving 15.
// The wall faces away at 17 on the east tile and at 16 on the west. Setting a torch sets
// torch_off.
TEST_F(ObjectUse, WallTorchesFromTheirOpenSide) {
    struct Case {
        int tile;
        int decal;
        int torches;
        int decal_after;
        int torches_after;
    };
    const int west = kPlayerTile - 1;
    const Case cases[] = {
        {kEast, 18, 0, 16, 1},  // taken
        {kEast, 17, 0, 17, 0},  // its wall faces away
        {kEast, 16, 1, 18, 0},  // set
        {kEast, 16, 0, 16, 0},  // no torch to set
        {west, 17, 0, 15, 1},
        {west, 16, 1, 16, 1},   // faces away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tile) + " " + std::to_string(c.decal));
        TInfo_List.clear();
        Message_List.clear();
        Cell(c.tile).Obj_Decal = c.decal;
        Object(c.tile, 13);
        skilled_->Torches = c.torches;
        skilled_->torch_off = 0;
        Use(c.tile);
        EXPECT_EQ(Cell(c.tile).Obj_Decal, c.decal_after);
        EXPECT_EQ(skilled_->Torches, c.torches_after);
        EXPECT_EQ(Logged("Torche rangée dans le sac"), c.torches_after > c.torches);
        EXPECT_EQ(skilled_->torch_off, c.torches_after < c.torches ? 1 : 0);
        EXPECT_EQ(Sys->RoundCount, 0);
    }
}

// Opening sets state 2 and clears the barrier, and closing puts both back. Flag bit 4 in the
// doorway refuses the close, while bits 1 and 2 don't. A refusal costs no round.
TEST_F(ObjectUse, DoorsOpenAndCloseUnlessSomethingStandsInThem) {
    auto door = Object(kEast, 5, 1);
    Cell(kEast).Obj = 30;
    Cell(kEast).Barrier = 1;
    Use(kEast);
    EXPECT_EQ(door->State, 2);
    EXPECT_EQ(Cell(kEast).Barrier, 0);
    EXPECT_EQ(Sys->RoundCount, 1);
    // A creature in the doorway: refused, no round.
    Cell(kEast).Flag = 1 << 4;
    Use(kEast);
    EXPECT_EQ(door->State, 2);
    EXPECT_TRUE(Logged("Vous ne pouvez pas fermer la porte, l'entrée est bloquée."));
    EXPECT_EQ(Sys->RoundCount, 1);
    // A tile effect or a shown trap does not block it.
    Cell(kEast).Flag = (1 << 1) | (1 << 2);
    Use(kEast);
    EXPECT_EQ(door->State, 1);
    EXPECT_EQ(Cell(kEast).Barrier, 1);
    EXPECT_EQ(Sys->RoundCount, 2);
    // Standing in it.
    auto own = Object(kPlayerTile, 5, 2);
    Use(kPlayerTile);
    EXPECT_EQ(own->State, 2);
    EXPECT_TRUE(Logged("Vous êtes devant la porte, il est impossible de la fermer."));
    EXPECT_EQ(Sys->RoundCount, 2);
}

// Closing the chest's window with a second use sets the state back to 1.
TEST_F(ObjectUse, ChestsRemainsAndContainersOpenTheWindow) {
    // An owned chest opens and closes with its window.
    auto chest = Object(kEast, 3, 1);
    Cell(kEast).Obj = 27;
    Use(kEast);
    EXPECT_EQ(chest->State, 2);
    EXPECT_EQ(Cell(kEast).Obj, 28);
    ASSERT_TRUE(Open_Container);
    Use(kEast);
    EXPECT_EQ(chest->State, 1);
    EXPECT_FALSE(Open_Container);
    // Remains may carry a disease, except on their own decals.
    TInfo_List.clear();
    auto remains = Object(kEast, 2);
    // The single draw of 1 from 1..15 gives disease 0. On Base_Decal 62 the second use adds none.
    Plan({{1, 15, 1}});
    Use(kEast);
    EXPECT_EQ(skilled_->diseases, std::vector<int>{0});
    EXPECT_TRUE(Open_Container);
    Cell(kEast).Base_Decal = 62;
    Use(kEast);
    EXPECT_EQ(skilled_->diseases.size(), 1u);
    // A busy player does not get the window.
    Open_Container.reset();
    TInfo_List.clear();
    Object(kEast, 4);
    // A player in melee gets only the window sound, with no window.
    skilled_->Action = ACTION_MELEE;
    Use(kEast);
    EXPECT_FALSE(Open_Container);
    EXPECT_TRUE(Sounded("SFX_Window"));
}

// With DEVHELP set, a lock of 60 opens at once, with the message shown in red.
TEST_F(ObjectUse, ADeveloperOpensEveryLock) {
    auto chest = Object(kEast, 4);
    chest->Lock = 60;
    Sys->DEVHELP = 1;
    Use(kEast);
    EXPECT_EQ(chest->Lock, 0);
    EXPECT_EQ(Log_Style("Developer Mode LOCKED OBJECT UNLOCKED!"), LOG_RED);
    EXPECT_TRUE(Open_Container);
}

TEST_F(ObjectUse, AnObjectsNoCrimeSparesEachDeedThatWouldBeACrime) {
    // Each deed runs the object's own script first; its no_crime leaves the
    // flag at 0 where the deed would have set it to 1.
    struct Deed {
        const char* what;
        std::function<void(const std::string& script)> run;
    };
    const Deed deeds[] = {
        {"picking a lock",
         [this](const std::string& script) {
             auto chest = Object(kEast, 4);
             chest->Lock = 5;
             chest->Script = script;
             Pick_East_Lock_Surely();
             EXPECT_EQ(chest->Lock, 0);
         }},
        {"damaging an owned object",
         [](const std::string& script) {
             // Map_File is set for this deed only and cleared after it, so the other deeds run on
             // no named map.
             Map_File = "goblin_cit_l2";
             auto owned = Object(2066, 0);
             Cell(2066).Obj = 20;  // an object whose script runs before the blow
             owned->Script = script;
             Target_Info = owned;
             Bash_Object();
             Map_File.clear();
         }},
        {"hitting an owned chest",
         [](const std::string& script) {
             auto chest = Object(kEast, 3);
             Cell(kEast).Obj = 20;  // a chest: its script runs before the blow
             chest->Script = script;
             Target_Info = chest;
             Bash_Object();
         }},
        {"taking from an owned chest",
         [](const std::string& script) {
             auto chest = Object(kEast, 3, 3);
             chest->Script = script;
             chest->Item[0]->Item_Category = IC_GEM;
             chest->Item[0]->Description = "Rubis";
             Target_Info = chest;
             // Opens the window on the chest, then clicks 21 pixels into the first slot with the
             // pointer's focus on the container, which takes the ruby out.
             TContainer::Create(1);
             Pointer->Focus = FOCUS_CONTAINER;
             Pointer->X = Open_Container->SLOTx + 21;
             Pointer->Y = Open_Container->SLOTy + 21;
             Pointer->M1 = 1;
             Open_Container->Do_Functions();
             EXPECT_EQ(chest->Item[0]->Description, "");
         }},
    };
    for (const Deed& deed : deeds) {
        // Each deed runs twice: with no script it sets CommitedCrime to 1, and with "no_crime" it
        // leaves it at 0.
        for (const std::string script : {"", "no_crime"}) {
            SCOPED_TRACE(std::string(deed.what) + " [" + script + "]");
            TInfo_List.clear();
            Open_Container.reset();
            Target_Info.reset();
            skilled_->CommitedCrime = 0;
            skilled_->Action = ACTION_IDLE;  // a bare-fisted blow leaves him flinching
            deed.run(script);
            EXPECT_EQ(skilled_->CommitedCrime, script.empty() ? 1 : 0);
        }
    }
}

// A tile code with no registered object logs nothing and costs no round.
TEST_F(ObjectUse, NoObjectNothingHappens) {
    Cell(kEast).Tile_Code = 4;
    Use(kEast);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Sys->RoundCount, 0);
}

}  // namespace
