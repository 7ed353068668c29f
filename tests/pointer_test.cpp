// The pointer: held keys into the game-state object, the three buttons'
// states over frames (a left press made with left Control held acting as
// the right button until it is let go), the wheel, the focus codes at the
// borders of the screen's regions and open windows, the direction from the
// player, the tile under the pointer with its diamond's corner, clearing
// the mouse and the images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/mouse_map.h"
#include "core/resources.h"
#include "interface/container_window.h"
#include "interface/globals.h"
#include "interface/inventory_window.h"
#include "interface/mixer_window.h"
#include "interface/paperdoll_window.h"
#include "interface/pointer.h"
#include "interface/spell_selector.h"
#include "interface/stats_window.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/pixmap.h"
#include "temp_folder.h"

namespace {

using plat::InputFrame;
using plat::Key;

// Tests the mouse pointer by feeding it scripted input frames: each frame is polled through the
// platform layer, then TPointer::UpdatePointer runs, and the test reads Pointer's or Sys's fields
// afterwards. The pure helpers Pointer_Focus_At, Pointer_Direction and Pixel_To_Tile are checked
// directly against tables of screen points, most of them on the borders of a region. Which windows
// are open is held in globals such as Open_Inventory, and the focus tests fill those globals by
// hand. The fixture builds a fresh Sys and Pointer with the view at (40, 80) before each test.
// Afterwards it clears the script, the objects, every open window and GFX_Path, so no state passes
// from one test to the next.
class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Held keys and buttons live in the platform layer, not in the objects built below, so
        // they are flushed first.
        plat::Flush_Keys();
        plat::Flush_Mouse();
        Sys = std::make_unique<TSystem>();
        Pointer = std::make_unique<TPointer>();
        // The tile test's expected tiles are worked out from this view.
        View_X = 40;
        View_Y = 80;
    }
    void TearDown() override {
        // Clearing the script first keeps frames a test left unused from being polled in the next
        // test.
        plat::Clear_Input_Script();
        Pointer.reset();
        Sys.reset();
        Open_Inventory.reset();
        Open_Paperdoll.reset();
        Open_Stats.reset();
        Open_Container.reset();
        Open_Spell_Selector.reset();
        Open_Mixer.reset();
        // CreateLoadsTheImagesWithTheirHotSpots points GFX_Path at a temporary folder, so the
        // default is put back here.
        GFX_Path = "pak::";
    }

    // One scripted frame polled and one update per entry; the states of
    // `read` after each update.
    template <typename Read>
    static auto Run(std::vector<InputFrame> frames, Read read) {
        // The element type is whatever `read` returns: a pair, a vector of three button states, or
        // an int.
        std::vector<decltype(read())> seen;
        // The count is taken before `frames` is moved into the script.
        const std::size_t n = frames.size();
        plat::Set_Input_Script(std::move(frames));
        // Exactly one poll per frame, so every update sees the next scripted frame and the script
        // is used up at the end.
        for (std::size_t i = 0; i < n; ++i) {
            plat::Poll_Input();
            Pointer->UpdatePointer();
            seen.push_back(read());
        }
        return seen;
    }
};

// CntlKey takes the code of a held key and ForceAttack only left Shift. Right Shift and right
// Control leave both at 0. With Tab and left Control held together, CntlKey reads left Control's
// 162.
TEST_F(PointerTest, HeldKeysSetTheControlKeyAndForceAttack) {
    struct Case {
        std::vector<Key> keys;
        int cntl;
        int force;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{Key::Tab}, 9, 0},
        {{Key::LControl}, 162, 0},
        {{Key::Tab, Key::LControl}, 162, 0},
        {{Key::LShift}, 0, 1},
        {{Key::RShift}, 0, 0},
        {{Key::F1}, 112, 0},
        {{Key::F2, Key::LShift}, 113, 1},
        {{Key::F3, Key::F2, Key::F1, Key::LControl, Key::Tab}, 114, 0},
        {{Key::RControl}, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case is a single frame, so seen.back() is the state after that frame.
        const auto seen = Run({{.keys = c.keys}}, [] { return std::pair{Sys->CntlKey, Sys->ForceAttack}; });
        EXPECT_EQ(seen.back().first, c.cntl) << c.keys.size() << " keys";
        EXPECT_EQ(seen.back().second, c.force) << c.keys.size() << " keys";
    }
}

// M1, M2 and M3 read 1 on the frame their button goes down, 2 while it stays down and 0 once it is
// up. The middle button in the second case goes down, up and down again, so it reads 1, 0, 1.
TEST_F(PointerTest, ButtonsArePressedOnceThenHeld) {
    auto m = [] { return std::vector<int>{Pointer->M1, Pointer->M2, Pointer->M3}; };
    struct Case {
        const char* what;
        std::vector<InputFrame> frames;
        std::vector<std::vector<int>> states;  // M1, M2, M3 after each frame
    };
    const std::vector<Case> cases = {
        {"left held three frames, then up",
         {{.left = true}, {.left = true}, {.left = true}, {}},
         {{1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {0, 0, 0}}},
        {"right and middle",
         {{.right = true, .middle = true}, {.right = true}, {.right = true, .middle = true}, {}},
         {{0, 1, 1}, {0, 2, 0}, {0, 2, 1}, {0, 0, 0}}},
        {"left with left Control is the right button",
         {{.left = true, .keys = {Key::LControl}},
          {.left = true, .keys = {Key::LControl}},
          {.left = true, .keys = {Key::LControl}},
          {.keys = {Key::LControl}}},
         {{0, 1, 0}, {0, 2, 0}, {0, 2, 0}, {0, 0, 0}}},
        {"Control held, left up: the right button is pressed once, then held",
         {{.right = true, .keys = {Key::LControl}}, {.right = true, .keys = {Key::LControl}},
          {.right = true, .keys = {Key::LControl}}, {.keys = {Key::LControl}}},
         {{0, 1, 0}, {0, 2, 0}, {0, 2, 0}, {0, 0, 0}}},
        {"Control let go while the left button is held: the press stays the right button's",
         {{.left = true, .keys = {Key::LControl}}, {.left = true}, {.left = true}, {}},
         {{0, 1, 0}, {0, 2, 0}, {0, 2, 0}, {0, 0, 0}}},
        {"Control pressed while the left button is held: the press stays the left button's",
         {{.left = true}, {.left = true, .keys = {Key::LControl}}, {.keys = {Key::LControl}},
          {.left = true, .keys = {Key::LControl}}},
         {{1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {0, 1, 0}}},
        {"Control and the left button in the same frame as the right button: one right press",
         {{.left = true, .right = true, .keys = {Key::LControl}}, {.left = true, .right = true}, {.left = true}, {}},
         {{0, 1, 0}, {0, 2, 0}, {0, 2, 0}, {0, 0, 0}}},
        {"the right button and a left press acting as it overlap: one press, held while either is down",
         {{.left = true, .keys = {Key::LControl}}, {.left = true, .right = true}, {.left = true}, {.right = true}},
         {{0, 1, 0}, {0, 2, 0}, {0, 2, 0}, {0, 2, 0}}},
    };
    for (const Case& c : cases) {
        // The counts are zeroed so each case starts as if no button had ever been down.
        Pointer->M1 = Pointer->M2 = Pointer->M3 = 0;
        EXPECT_EQ(Run(c.frames, m), c.states) << c.what;
        // Some cases end with a button or Control still held, so the script and both input states
        // are cleared before the next case.
        plat::Clear_Input_Script();
        plat::Flush_Mouse();
        plat::Flush_Keys();
    }
}

// Wheel takes only the sign of the frame's wheel step: -2 reads -1.
TEST_F(PointerTest, WheelStepsAndClearingTheMouse) {
    const auto wheel = Run({{.wheel = 1}, {}, {.wheel = -2}, {.wheel = 0}},
                           [] { return Pointer->Wheel; });
    EXPECT_EQ(wheel, (std::vector<int>{1, 0, -1, 0}));
    EXPECT_EQ(Pointer->LastWheel, Pointer->Z);

    // Both buttons are pressed in one frame so ClearMouse can be seen to zero M1 and M2 together.
    Run({{.left = true, .right = true}}, [] { return 0; });
    ASSERT_EQ(Pointer->M1, 1);
    Pointer->ClearMouse();
    EXPECT_EQ(Pointer->M1, 0);
    EXPECT_EQ(Pointer->M2, 0);
    EXPECT_FALSE(plat::Mouse_Down(plat::MouseButton::Left));
    // The still-held button reads up until it is pressed again.
    Pointer->UpdatePointer();
    EXPECT_EQ(Pointer->M1, 0);

    // A Control-click cleared while held is forgotten: the next press, made
    // without Control before the pointer is updated again, is a left press.
    Run({{}, {.left = true, .keys = {Key::LControl}}}, [] { return 0; });
    ASSERT_EQ(Pointer->M2, 1);
    Pointer->ClearMouse();
    // Two polls and a single update: the update sees only the second frame's plain left press.
    plat::Set_Input_Script({{}, {.left = true}});
    plat::Poll_Input();
    plat::Poll_Input();
    Pointer->UpdatePointer();
    EXPECT_EQ(Pointer->M1, 1);
    EXPECT_EQ(Pointer->M2, 0);
}

// For example, (569, 439) is focus 1 while (570, 300) and (300, 440) are 0, so that region ends
// just before x 570 and y 440.
TEST_F(PointerTest, FocusCodesAtTheRegionsBorders) {
    struct Case {
        int x, y;
        int focus;
    };
    const std::vector<Case> cases = {
        {569, 439, 1},  {570, 300, 0},  {300, 440, 0},  {0, 0, 1},
        {587, 10, 0},   {588, 35, 12},  {588, 36, 17},  {626, 10, 12}, {627, 10, 13},
        {746, 10, 15},  {747, 10, 16},  {785, 69, 21},  {786, 10, 0},  {700, 70, 0},
        {787, 100, 24}, {588, 77, 24},  {588, 76, 0},   {789, 276, 24}, {790, 200, 0}, {700, 277, 0},
        {15, 469, 2},   {15, 468, 0},   {16, 470, 0},   {15, 488, 2},  {15, 589, 3}, {15, 569, 0},
        {588, 483, 85}, {628, 523, 85}, {629, 500, 0},  {640, 500, 86}, {693, 500, 87}, {745, 500, 88},
        {588, 538, 89}, {785, 578, 92}, {600, 530, 0},  {600, 579, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Pointer_Focus_At(c.x, c.y), c.focus) << c.x << ", " << c.y;

    // Quick-travel rows while the list is shown.
    Sys->QTMenu = 1;
    const std::vector<Case> rows = {{600, 77, 24},  {600, 101, 24}, {600, 102, 25}, {600, 123, 25},
                                    {600, 124, 26}, {600, 233, 30}, {600, 255, 31}, {600, 256, 32},
                                    {600, 276, 32}, {600, 277, 0}};
    for (const Case& c : rows) EXPECT_EQ(Pointer_Focus_At(c.x, c.y), c.focus) << "list " << c.y;
}

// At a window's left and top edge the focus is still 1: (15, 31) reads 1 but (16, 31) reads 7. The
// container's right edge is x 250 + 219 = 469, which reads 1 while 468 reads 5.
TEST_F(PointerTest, OpenWindowsTakeTheirRectanglesLaterOnesWinning) {
    Open_Inventory = std::make_shared<TInventory>();
    Open_Inventory->WIDE = 313;
    Open_Inventory->HIGH = 439;
    Open_Inventory->x = 15;
    Open_Inventory->y = 30;
    Open_Container = std::make_shared<TContainer>();
    Open_Container->x = 250;
    Open_Container->y = 61;
    Open_Container->WIDE = 219;
    Open_Container->HIGH = 109;  // moved over the backpack
    struct Case {
        int x, y;
        int focus;
    };
    for (const Case& c : std::vector<Case>{{16, 31, 7},
                                           {15, 31, 1},
                                           {307, 300, 7},
                                           {308, 300, 1},  // the backpack's right 20 pixels
                                           {251, 62, 5},   // over both: the container
                                           {249, 62, 7},
                                           {468, 169, 5},
                                           {469, 169, 1},
                                           {300, 170, 7}})
        EXPECT_EQ(Pointer_Focus_At(c.x, c.y), c.focus) << c.x << ", " << c.y;

    // The equipment window, its worn slots relative to it, the belt wherever
    // it is; the character sheet and its skill scroll buttons; the spell
    // book and the alchemy window over everything.
    Open_Inventory.reset();
    Open_Container.reset();
    // WIDE, HIGH and the position are floats here, and x is 15.5. The worn-slot points in the
    // table are built as the window's position plus the slot's offset, plus one pixel.
    Open_Paperdoll = std::make_shared<TPaperdoll>();
    Open_Paperdoll->WIDE = 214.0f;
    Open_Paperdoll->HIGH = 399.0f;
    Open_Paperdoll->x = 15.5f;
    Open_Paperdoll->y = 20.0f;
    for (const Case& c : std::vector<Case>{{16, 21, 8},
                                           {15, 21, 1},
                                           {15 + 35 + 1, 20 + 31 + 1, 71},  // quiver at (50.5, 51)
                                           {50, 52, 8},
                                           {15 + 28 + 1, 20 + 168 + 20, 76},
                                           {15 + 18 + 41, 20 + 276 + 41, 84},
                                           {588, 483, 85}})
        EXPECT_EQ(Pointer_Focus_At(c.x, c.y), c.focus) << "equipment " << c.x << ", " << c.y;

    // The character sheet's size is in WIDTH and HEIGHT, not WIDE and HIGH. At x 540, one past 260
    // + 279, the focus is 1 again.
    Open_Stats = std::make_shared<TStats>();
    Open_Stats->x = 260;
    Open_Stats->y = 20;
    Open_Stats->WIDTH = 279.0f;
    Open_Stats->HEIGHT = 419.0f;
    for (const Case& c : std::vector<Case>{{261, 21, 11},
                                           {260 + 206, 20 + 296, 9},
                                           {260 + 214, 20 + 304, 9},
                                           {260 + 215, 20 + 300, 11},
                                           {260 + 210, 20 + 410, 10},
                                           {540, 100, 1}})
        EXPECT_EQ(Pointer_Focus_At(c.x, c.y), c.focus) << "sheet " << c.x << ", " << c.y;

    // The spell book and the alchemy window overlap. At (330, 200), inside both, the alchemy
    // window's 6 wins; at (300, 200), left of it, the focus is the spell book's 4.
    Open_Spell_Selector = std::make_shared<TSpell_Selector>();
    Open_Spell_Selector->x = 260;
    Open_Spell_Selector->y = 150;
    Open_Spell_Selector->WIDE = 279;
    Open_Spell_Selector->HIGH = 299;
    Open_Mixer = std::make_shared<TMixer>();
    Open_Mixer->width = 159;  // at its opening place, 320, 160
    Open_Mixer->height = 194;
    EXPECT_EQ(Pointer_Focus_At(300, 200), 4);
    EXPECT_EQ(Pointer_Focus_At(330, 200), 6);
    EXPECT_EQ(Pointer_Focus_At(470, 200), 6);
}

// The second pass opens a container and the third opens only the alchemy window. With either open,
// an update over the map at (700, 300) sets Hover_Tile to 0; with neither open it stays 1234.
TEST_F(PointerTest, ContainerAndAlchemyWindowsHoldTheMapsObjectsBack) {
    for (int which = 0; which < 3; ++which) {
        if (which == 1) Open_Container = std::make_shared<TContainer>();
        if (which == 2) {
            Open_Container.reset();
            Open_Mixer = std::make_shared<TMixer>();
        }
        // Hover_Tile is set again on every pass, so a 0 can only come from that pass's update.
        Hover_Tile = 1234;
        Run({{.x = 700, .y = 300}}, [] { return 0; });
        EXPECT_EQ(Hover_Tile, which == 0 ? 1234 : 0) << which;
    }
}

// Directions run 1 north, clockwise, to 8 north-west. The player's point itself reads 3. The split
// is not the same above and below: 100 pixels east, 19 below is still east but 23 above is too.
TEST_F(PointerTest, DirectionFromThePlayersSprite) {
    struct Case {
        int x, y;
        int direction;
    };
    // Angles from (286, 247): 0 west, 90 north, 180 east, 270 south.
    const std::vector<Case> cases = {
        {386, 247, 3}, {286, 147, 1}, {186, 247, 7}, {286, 347, 5}, {286, 247, 3},
        {386, 147, 2}, {386, 347, 4}, {186, 347, 6}, {186, 147, 8},
        {386, 266, 3},  // 10.8 degrees below east: still east
        {386, 267, 4},  // 11.3: south-east
        {386, 224, 3},  {386, 223, 2},  // 12.9 and 13.5 above
        {186, 268, 7},  {186, 269, 6},
        {186, 226, 7},  {186, 225, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(Pointer_Direction(c.x, c.y), c.direction) << c.x << ", " << c.y;

    // An update stores the same direction in Angle: straight above the player gives 1.
    Run({{.x = 286, .y = 100}}, [] { return 0; });
    EXPECT_EQ(Pointer->Angle, 1);
}

// A tile is row * 100 + column. PixX and PixY are the screen corner of the tile's diamond, and
// they move by 26 and 13, half a diamond, to each neighbour. The player's cell (286, 247) reads
// 260, 234: 10 * 26 and 18 * 13.
TEST_F(PointerTest, TileUnderThePointerAndItsDiamondsCorner) {
    struct Case {
        int x, y;
        int tile;
        int pix_x, pix_y;
    };
    // View (40, 80): screen cell (0, 0) holds column 43, row 80.
    const std::vector<Case> cases = {
        {26, 13, 80 * 100 + 43, 0, 0},     // the middle of a diamond
        {1, 1, 79 * 100 + 42, -26, -13},   // its upper-left corner: the row above
        {51, 1, 79 * 100 + 43, 26, -13},   // upper right
        {51, 25, 81 * 100 + 43, 26, 13},   // lower right
        {1, 25, 81 * 100 + 42, -26, 13},   // lower left
        {286, 247, 98 * 100 + 48, 260, 234},  // the player's cell
    };
    for (const Case& c : cases) {
        Run({{.x = c.x, .y = c.y}}, [] { return 0; });
        EXPECT_EQ(Pointer->Tile, c.tile) << c.x << ", " << c.y;
        EXPECT_EQ(Pointer->PixX, c.pix_x) << c.x << ", " << c.y;
        EXPECT_EQ(Pointer->PixY, c.pix_y) << c.x << ", " << c.y;
        // The update and the pure Pixel_To_Tile give the same tile for every point.
        EXPECT_EQ(Pointer->Tile, Pixel_To_Tile(c.x, c.y));
    }
    // Off the map's top: no tile.
    View_Y = -30;
    Run({{.x = 26, .y = 13}}, [] { return 0; });
    EXPECT_EQ(Pointer->Tile, Off_Map);
}

// All fourteen pictures are the same white 50 x 26 image, so the differing hot spots come from
// Create itself, not from the files.
TEST_F(PointerTest, CreateLoadsTheImagesWithTheirHotSpots) {
    TempFolder folder;
    const std::vector<std::string> names = {
        "arrow0000.png", "arrow0001.png", "arrow0002.png", "arrow0003.png", "arrow0004.png",
        "arrow0005.png", "arrow0006.png", "arrow0007.png", "arrow9.png", "arrow10.png",
        "arrow11.png", "arrow12.png", "arrow13.png", "Pointer_Reticle.png"};
    for (const auto& name : names) {
        plat::Pixmap picture(50, 26, std::vector<std::uint32_t>(50 * 26, 0xFFFFFFFFu));
        ASSERT_TRUE(plat::Save_Pixmap(picture, folder / name));
    }
    GFX_Path = folder.Path() + "/";
    // Pointer is reset so the ASSERT below can only pass if Create sets the global Pointer itself.
    Pointer.reset();
    TPointer::Create();
    ASSERT_TRUE(Pointer);
    struct Hot {
        int index;
        float x, y;
    };
    for (const Hot& h : std::vector<Hot>{{1, 25, 3}, {3, 43, 12}, {8, 12, 6}, {9, 3, 1}, {10, 0, 19},
                                         {11, 10, 12}, {12, 0, 0}, {13, 0, 0}, {14, 0, 0}}) {
        const auto& image = Pointer->GFX[static_cast<std::size_t>(h.index)];
        ASSERT_TRUE(image) << h.index;
        EXPECT_EQ(image->Handle_X(), h.x) << h.index;
        EXPECT_EQ(image->Handle_Y(), h.y) << h.index;
    }
    // The images fill GFX from index 1; index 0 stays empty.
    EXPECT_FALSE(Pointer->GFX[0]);
}

}  // namespace
