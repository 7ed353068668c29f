// Every modal screen hands the game back clean. A modal screen runs its own
// loop over the game and returns into the main-loop pass that opened it;
// whatever ends it (Escape, its own key, its button, a click on a row or a
// response, a key typed) acts once, in the screen. Played here through the
// real main loop on the hamlet's map, each screen opened and ended the way a
// player does, the ending key or button then kept held (a held key's
// auto-repeats arriving): for the rest of the pass the screen returned in
// and the two passes after it, no window opens or closes, the options menu
// stays shut, no click acts on the map (no other screen starts, no attack,
// use or walk begins, though Ysolde or a hostile rat stands under the
// pointer where many of them end), no typed character is read (nor does a
// digit typed into the quantity slider pick a quick spell), no key still
// held reads as down, and a button still held never reads as a new press.
//
// The loops that take the game from the player for a while (quick travel,
// the fades, the container's take-all) are played the same way, with keys
// and clicks pressed while they run. The state keys (left Shift, left
// Control, Tab) are the exception: held through a screen, each goes on
// reading as held after it.
//
// Two ways out lead on to another screen as the game means them to: the
// save and load screens left with Escape return into the options menu,
// which the main loop shows again (the held Escape does not close it), and
// the chest whose script shows the opening narrative opens once it is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/creature_sheet.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/resources.h"
#include "core/save_slots.h"
#include "core/saved_games.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/container_window.h"
#include "interface/inventory_window.h"
#include "interface/mixer_window.h"
#include "rules/script_support.h"
#include "world_play_fixture.h"

namespace {

using plat::InputFrame;
using plat::Key;

// The windows that stay over the game, and the flags of the screens that
// say they are up.
struct Windows {
    bool backpack = false, sheet = false, equipment = false, spell_book = false, alchemy = false,
         container = false;
    int trade = 0, journal = 0, camping = 0, editor = 0;
    bool operator==(const Windows&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Windows& w) {
    return out << "backpack " << w.backpack << ", sheet " << w.sheet << ", equipment " << w.equipment
               << ", spell book " << w.spell_book << ", alchemy " << w.alchemy << ", container " << w.container
               << ", trade " << w.trade << ", journal " << w.journal << ", camping " << w.camping << ", editor "
               << w.editor;
}

// What a presented frame shows of the game.
struct Seen {
    int pass = 0;           // the main-loop pass presenting it, from 0
    std::size_t taken = 0;  // input frames taken when it was presented
    Windows windows;
    int options = 0;
    int m1 = 0, m2 = 0;
    int typed = 0;         // Sys->KeyPress
    int function_key = 0;  // Sys->CntlKey: a function key or modifier read as held
    int force_attack = 0;  // Sys->ForceAttack: left Shift read as held
    int quick_spell = 0;
    int action = 0, tile = 0;
    const TEntity* target = nullptr;  // the player's attack target
    const TItem* held_item = nullptr;
};

Seen Now(int pass = 0, std::size_t taken = 0) {
    Seen s;
    s.pass = pass;
    s.taken = taken;
    s.windows = {.backpack = Open_Inventory != nullptr,
                 .sheet = Open_Stats != nullptr,
                 .equipment = Open_Paperdoll != nullptr,
                 .spell_book = Open_Spell_Selector != nullptr,
                 .alchemy = Open_Mixer != nullptr,
                 .container = Open_Container != nullptr,
                 .trade = Sys->WINDOW_TRADE,
                 .journal = Journal_Open,
                 .camping = Camping,
                 .editor = Sys->WINDOW_CHARED};
    s.options = Sys->WINDOW_OPTIONS;
    s.m1 = Pointer->M1;
    s.m2 = Pointer->M2;
    s.typed = Sys->KeyPress;
    s.function_key = Sys->CntlKey;
    s.force_attack = Sys->ForceAttack;
    s.quick_spell = Sys->SelectQuickSpell;
    s.action = Player->Action;
    s.tile = Player->Tile;
    s.target = Player->Attk_Entity.get();
    s.held_item = Held_Item.get();
    return s;
}

// The input frames taken at each frame presented, pass by pass, as
// "pass 0: 1 2 3 | pass 1: 4 | ...".
std::string Frames_Presented(const std::vector<Seen>& seen) {
    std::string out;
    int pass = -1;
    for (const Seen& s : seen) {
        if (s.pass != pass) {
            out += (pass < 0 ? "pass " : " | pass ") + std::to_string(s.pass) + ":";
            pass = s.pass;
        }
        out += " " + std::to_string(s.taken);
    }
    return out;
}

// The pointer that notes its buttons at each update, with the pass.
class TNoted_Pointer : public TPointer {
public:
    int Pass = -1;
    std::vector<std::pair<int, std::pair<int, int>>> Buttons;  // pass, (M1, M2)
    void UpdatePointer() override {
        TPointer::UpdatePointer();
        Buttons.push_back({Pass, {M1, M2}});
    }
};

struct Input_Ran_Out {};

// One way out of one screen.
struct Modal_Row {
    const char* name;
    // Places the player and what stands under the pointer.
    std::function<void()> set_up;
    // The main loop's input, one frame a pass; the screen opens in the pass
    // that reads the last one.
    std::vector<InputFrame> open;
    // The screen's own input, one frame taken at each frame presented from
    // its first on; the last one ends it.
    std::vector<InputFrame> in_screen;
    // What stays down after the ending (keys with their auto-repeats, the
    // button).
    InputFrame held;
    // Frames the screen still takes after the one that ended it (its last
    // frame presented, a load's plaque); none for the lock screens, which
    // play on to their own clock whatever is pressed.
    std::optional<int> trailing = 0;
    // Main-loop passes from the opening to the pass the last screen
    // returns in (the save screen left with Escape returns into the options
    // menu, which the main loop shows again in the next pass).
    int passes = 1;
    // The windows the screen's own way out leaves changed.
    std::function<void(Windows&)> leaves = [](Windows&) {};
    // The tile it sets the player down on (0: he stays where he was).
    int arrives = 0;
    // A state key (left Shift, left Control, Tab) held through the screen and
    // after it: it goes on reading as held.
    Key state_key = Key::None;
    // What the screen did.
    std::function<void()> did = [] {};
};

class Modal_Return : public World_Play, public ::testing::WithParamInterface<Modal_Row> {
protected:
    void SetUp() override {
        World_Play::SetUp();
        Entry_Point = Square;
        ASSERT_TRUE(Load_Map("35", 0));
        auto pointer = std::make_unique<TNoted_Pointer>();
        pointer_ = pointer.get();
        Pointer = std::move(pointer);
        // The options menu opens at once when asked for.
        Sys->LastEntTick = -1000;
        // The objects' pictures, as the start-up loads them: the frame drawn
        // picks the object under the pointer by its picture.
        GFX_Tileset_Obj_A = plat::Load_Anim_Image(GFX_Path + "iso_tileset_obj_a.png", 52, 52, 0, 96);
        GFX_Tileset_Obj_B = plat::Load_Anim_Image(GFX_Path + "iso_tileset_obj_b.png", 52, 78, 0, 60);
        GFX_Tileset_Obj_C = plat::Load_Anim_Image(GFX_Path + "iso_tileset_obj_c.png", 52, 78, 0, 60);
        GFX_Tileset_Obj_Decals = plat::Load_Anim_Image(GFX_Path + "iso_tileset_obj_decals.png", 52, 78, 0, 60);
    }
    void TearDown() override {
        GFX_Tileset_Obj_A.reset();
        GFX_Tileset_Obj_B.reset();
        GFX_Tileset_Obj_C.reset();
        GFX_Tileset_Obj_Decals.reset();
        Open_Mixer.reset();
        Open_Container.reset();
        Open_Inventory.reset();
        Open_Paperdoll.reset();
        Target_Info.reset();
        Held_Item.reset();
        World_Play::TearDown();
    }

    void Play(const Modal_Row& row);

public:
    // The village square, Ysolde the herbalist (4473) a few steps north.
    static constexpr int Square = 4771;
    static constexpr int Ysolde_Tile = 4473;

    static void Stand_At(int tile) {
        Move_Player_To(tile);
        Player->Action = ACTION_IDLE;
        Pass({});
    }
    // Two passes with the pointer there: the frame drawn picks what lies
    // under it.
    static void Hover(int x, int y) {
        Pass({.x = x, .y = y});
        Pass({.x = x, .y = y});
    }
    static void Object_Under(int x, int y, int tile) {
        Hover(x, y);
        EXPECT_EQ(Hover_Tile, tile) << "the object of tile " << tile << " lies under (" << x << ", " << y << ")";
    }
    // A giant rat (hostile) placed where the pointer at (x, y) picks it.
    static TEntityPtr Hostile_Under(int x, int y) {
        Hover(x, y);
        const int under = Pointer->Tile;
        for (const int tile : {under, under + 100, under + 200, under + 99, under + 101, under + 300, under + 400}) {
            const TTile* cell = Get_Tile(tile);
            if (!cell || cell->Barrier != 0 || cell->Obj != 0 || tile == Player->Tile || Creature_On(tile)) continue;
            TEntityPtr rat = Spawn_Entity(1, tile);
            if (!rat) break;
            Entity_List.push_back(rat);
            Hover(x, y);
            if (Hover_Entity == rat) return rat;
            Remove_Creatures_If([&rat](const TEntity& e) { return &e == rat.get(); });
        }
        ADD_FAILURE() << "no rat can stand under (" << x << ", " << y << ")";
        return nullptr;
    }
    static void Ysolde_Under(int x, int y) {
        Hover(x, y);
        ASSERT_TRUE(Hover_Entity);
        EXPECT_EQ(Hover_Entity->Tile, Ysolde_Tile) << "Ysolde stands under (" << x << ", " << y << ")";
    }
    static TItemPtr Item(int category, const std::string& name, int quantity = 1) {
        auto item = std::make_shared<TItem>();
        item->Item_Category = category;
        item->Description = name;
        item->Quantity = quantity;
        item->Rarity = 1;
        return item;
    }
    static bool Slot_Named(int slot, const std::string& name) {
        const TSlot_Entries entries = Read_Slot_Entries();
        const TSlot_Entry& e = entries[static_cast<std::size_t>(slot)];
        return e.Used && e.Name == name;
    }
    static std::shared_ptr<TTInfo> Object_On(int tile) { return TTInfo::Get(tile); }

private:
    TNoted_Pointer* pointer_ = nullptr;
};

void PrintTo(const Modal_Row& row, std::ostream* out) { *out << row.name; }

void Modal_Return::Play(const Modal_Row& row) {
    row.set_up();
    if (HasFatalFailure()) return;
    for (std::size_t k = 0; k + 1 < row.open.size(); ++k) Pass(row.open[k]);
    const Seen before = Now();
    Windows expected = before.windows;
    row.leaves(expected);

    // The pass that opens the screen reads the last opening frame; the
    // screen's loop takes its frames, then the held ones: as many as the
    // rest of the passes present, then the input runs out.
    plat::Set_Input_Script({row.open.back()});
    plat::Poll_Input();
    std::vector<InputFrame> frames = row.in_screen;
    const std::size_t ending = frames.size();
    frames.resize(ending + (row.trailing ? static_cast<std::size_t>(*row.trailing) + 3 : 600), row.held);
    const std::size_t total = frames.size();
    plat::Set_Input_Script(std::move(frames));
    plat::Set_Input_Script_End_Hook([] { throw Input_Ran_Out{}; });
    std::vector<Seen> seen;
    int pass = 0;
    plat::Set_Flip_Hook([&] { seen.push_back(Now(pass, total - plat::Input_Script_Left())); });

    int returned = -1;  // the pass the screen returned in
    try {
        for (; pass < row.passes + 4 && (returned < 0 || pass <= returned + 2); ++pass) {
            pointer_->Pass = pass;
            Main_Loop_Pass();
            if (returned < 0 && total - plat::Input_Script_Left() > ending) returned = pass;
        }
    } catch (const Input_Ran_Out&) {
        const bool ended = total - plat::Input_Script_Left() > ending;
        ADD_FAILURE() << "the input ran out in pass " << pass
                      << (ended ? ": after the ending, a screen stayed open or another opened"
                                : ": the screen never took its ending")
                      << "; frames presented " << Frames_Presented(seen);
    }
    plat::Set_Flip_Hook({});
    plat::Set_Input_Script_End_Hook({});
    ASSERT_EQ(returned, row.passes - 1) << "the pass the screen returned in; frames presented "
                                        << Frames_Presented(seen);

    const auto in_pass = [&seen](int p) {
        std::vector<Seen> frames;
        for (const Seen& s : seen)
            if (s.pass == p) frames.push_back(s);
        return frames;
    };
    const std::vector<Seen> returning = in_pass(returned);
    ASSERT_FALSE(returning.empty());
    if (!row.in_screen.empty()) {
        ASSERT_GE(returning.size(), 2u) << "the screen presented no frame of its own";
    }
    if (row.trailing) {
        EXPECT_EQ(returning.back().taken, ending + static_cast<std::size_t>(*row.trailing) + 1)
            << "frames taken, after the ending, before the main loop presented its own: another screen took some; "
            << "frames presented " << Frames_Presented(seen);
    }
    std::vector<std::pair<const char*, Seen>> after = {{"the rest of the pass it returned in", returning.back()}};
    for (int p = returned + 1; p <= returned + 2; ++p) {
        const std::vector<Seen> frames = in_pass(p);
        EXPECT_EQ(frames.size(), 1u) << "frames presented by the pass " << p - returned
                                     << " after: another screen opened; frames presented " << Frames_Presented(seen);
        if (!frames.empty()) after.push_back({p == returned + 1 ? "the next pass" : "the pass after", frames.front()});
    }
    const bool control_key = row.state_key == Key::Tab || row.state_key == Key::LControl;
    const int held_control = control_key ? Key_Code(row.state_key) : 0;
    const int held_shift = row.state_key == Key::LShift ? 1 : 0;
    for (const auto& [when, s] : after) {
        SCOPED_TRACE(when);
        EXPECT_EQ(s.windows, expected) << "a window opened or closed";
        EXPECT_EQ(s.options, 0) << "the options menu was asked for";
        EXPECT_NE(s.m1, 1) << "the left button read as a new press";
        EXPECT_NE(s.m2, 1) << "the right button read as a new press";
        EXPECT_EQ(s.action, ACTION_IDLE) << "the player began an action";
        EXPECT_EQ(s.tile, row.arrives != 0 ? row.arrives : before.tile) << "the player walked";
        EXPECT_EQ(s.target, before.target) << "the player took a target";
        EXPECT_EQ(s.quick_spell, before.quick_spell) << "a typed digit chose a quick spell";
        EXPECT_EQ(s.held_item, before.held_item) << "an item was taken onto the pointer or put down";
        if (s.pass != returned) {
            EXPECT_EQ(s.typed, 0) << "a typed character was read";
            if (held_control != 0)
                EXPECT_EQ(s.function_key, held_control) << "the state key held through it read as up";
            else
                EXPECT_EQ(s.function_key, 0) << "a key still held read as down";
            EXPECT_EQ(s.force_attack, held_shift) << (held_shift != 0 ? "left Shift held through it read as up"
                                                                      : "left Shift read as held");
        }
    }
    for (const auto& [p, buttons] : pointer_->Buttons) {
        if (p <= returned) continue;
        EXPECT_NE(buttons.first, 1) << "the left button read as a new press in pass " << p - returned << " after";
        EXPECT_NE(buttons.second, 1) << "the right button read as a new press in pass " << p - returned << " after";
    }
    row.did();
}

TEST_P(Modal_Return, TheInputThatEndsItActsOnce) { Play(GetParam()); }

// ---- The rows -------------------------------------------------------------------

// Points of the options menu and the slot screens (the menu's window is
// 300 x 310 about the screen's centre, its buttons at y 201 + 40 b; the slot
// rows at y 190 + 18 slot).
constexpr int Menu_X = 410;
constexpr int Save_Y = 281, Load_Y = 321, Close_Y = 401;
constexpr int Slot_1_Y = 208, Slot_3_Y = 244;
// From the square Ysolde stands under the first slot row at x 360; from
// another tile, under the save button.
constexpr int Slot_1_X = 360;
constexpr int Under_Save_Button = 4170;

// A point over the object north-west of the player's tile.
constexpr int Nearby_Object_X = 264, Nearby_Object_Y = 222;
// The ferryman's chest (its slider lock's pin is asked for), and the
// slider's OK button.
constexpr int Ferrymans_Chest = 3472, Beside_The_Ferrymans_Chest = 3572;
constexpr int Ferrymans_Chest_X = Nearby_Object_X, Ferrymans_Chest_Y = Nearby_Object_Y;
constexpr int OK_X = 336, OK_Y = 370;
// The first belt slot.
constexpr int Belt_X = 608, Belt_Y = 503;
// The message box's second button (the tips' OK, the camp's "Sortir").
constexpr int Second_Button_X = 464, Button_Y = 370;
// Where the player may pitch his tent, no one in sight, and a chest beside it
// ("Coffre de provisions").
constexpr int Camp_Site = 17649, Chest_By_The_Camp_Site = 17548;

InputFrame At(int x, int y, bool left = false) { return {.x = x, .y = y, .left = left}; }
InputFrame Holding(Key key) { return {.keys = {key}, .repeats = {key}}; }
InputFrame Pressing(Key key) { return {.keys = {key}}; }
InputFrame Typing(const char8_t* text) { return {.text = text}; }
const InputFrame Left_Held = {.left = true};
InputFrame Escape_And_Left_Held() { return {.left = true, .keys = {Key::Escape}, .repeats = {Key::Escape}}; }

// The slider asked for the pin (its line said so) and no pin was tried.
void Ferrymans_Chest_Still_Shut() {
    EXPECT_TRUE(Modal_Return::Logged("verrou à glissière"));
    EXPECT_EQ(Modal_Return::Object_On(Ferrymans_Chest)->Lock, 99) << "the chest stays shut";
    EXPECT_FALSE(Modal_Return::Logged("Mauvaise goupille"));
}

// Five potions on the first belt slot, the backpack open.
void Split_A_Stack() {
    Modal_Return::Stand_At(Modal_Return::Square);
    Inventory[85] = Modal_Return::Item(IC_POTION, "Potion de Soin I", 5);
    TInventory::Create();
}

// The notice board of the square (its own script shows "book 1"), seen from
// beside the ferryman's chest; its script replaced.
constexpr int Notice_Board = 3774, Board_X = 396, Board_Y = 250;
void Board_With_Script(const char* script) {
    Modal_Return::Stand_At(Beside_The_Ferrymans_Chest);
    Modal_Return::Object_Under(Board_X, Board_Y, Notice_Board);
    Modal_Return::Object_On(Notice_Board)->Script = script;
}
// The trade window's close button.
constexpr int Trade_Close_X = 397, Trade_Close_Y = 431;
// A point just north-east of the player.
constexpr int Near_X = 330, Near_Y = 230;
// The first and second responses of a conversation whose person says one or
// two short lines.
constexpr int First_Response_Y = 315, Second_Response_Y = 345;
// The start chest (its script gives the first quest and shows the opening
// narrative), and the paged window's OK button.
constexpr int Start_Chest = 17332, Beside_The_Start_Chest = 17433;
constexpr int Page_OK_X = 400, Page_OK_Y = 430;
// The head-up display's level-up and options buttons, and the editor's done
// button.
constexpr int Level_Up_X = 686, Options_Button_X = 766, Hud_Bottom_Y = 52;
constexpr int Editor_Done_X = 660, Editor_Done_Y = 380;
// A locked door (lock 12) west of the player.
constexpr int Locked_Door = 2968, Beside_The_Locked_Door = 2969, Door_X = 232, Door_Y = 230;
// While a lock screen plays: a click, Escape and a letter; then both held.
InputFrame Pressing_While_It_Plays() {
    return {.x = 300, .y = 200, .left = true, .keys = {Key::Escape}, .text = u8"i"};
}

// The developer chord, then Backquote.
std::vector<InputFrame> Open_Console() {
    return {{.keys = {Key::LControl, Key::LShift, Key::D}}, {}, Pressing(Key::Backquote)};
}
// The console reads one character a frame: the text typed so, then the
// ending.
std::vector<InputFrame> Typed_One_A_Frame(const std::u8string& text, const InputFrame& ending) {
    std::vector<InputFrame> frames{{}};
    for (const char8_t c : text) frames.push_back({.text = std::u8string(1, c)});
    frames.push_back(ending);
    return frames;
}
int Gold_Before = 0;

// Escape asks for the options menu; the next pass shows it.
std::vector<InputFrame> Open_Options(int x, int y) { return {Pressing(Key::Escape), At(x, y)}; }

// The frames of a loop that takes the game from the player for `count`
// frames, its first ones the opening click still held: meanwhile he presses
// Escape and types a digit, and from `pressing_from` on holds the left
// button (over the point the frames give), Escape with it in the last.
std::vector<InputFrame> Pressing_Meanwhile(std::size_t count, std::size_t pressing_from, int x, int y) {
    std::vector<InputFrame> frames(count);
    frames[0] = {.x = x, .y = y, .left = true};
    frames[1] = {.x = x, .y = y};
    frames[2] = Pressing(Key::Escape);
    frames[4] = {.keys = {Key::D3}, .text = u8"3"};
    for (std::size_t k = pressing_from; k < count; ++k) frames[k] = {.x = x, .y = y, .left = true};
    frames.back() = {.x = x, .y = y, .left = true, .keys = {Key::Escape}};
    return frames;
}

// The side panel's quick-travel list, and its first row: the hamlet (4071),
// on this map.
constexpr int Panel_X = 600, Panel_Y = 80, First_Destination_Y = 110, Hamlet_Destination = 4071;
constexpr std::size_t Travel_Frames = 15;
// A fade of the map view to black or back: 0.02 a frame.
constexpr std::size_t Fade_Out_Frames = 51, Fade_In_Frames = 51;
// Margot the inn-keeper (5262) seen from the inn's floor (5065); the
// first response ("Je voudrais une chambre pour la nuit.") and the last;
// the bed she rents (5265).
constexpr int Margot = 5262, Inn_Floor = 5065, Margot_X = 130, Margot_Y = 272, Inn_Bed = 5265;
constexpr int Last_Inn_Response_Y = 375;
// The container window's take-all button (the window at 342, 61), and the
// frames of its taking, one a place.
constexpr int Take_All_X = 342 + 205, Take_All_Y = 61 + 28;

// Margot's room rented from her conversation: the room asked for and
// "Je la prends" (the question's first button); through the night's two
// fades (the fade in ending a step past black, one frame more) the player
// presses Escape, types a digit, then presses the left button over her last
// response and holds it as the conversation comes back; he lets it go and
// clicks that response to leave.
std::vector<InputFrame> Renting_Margots_Room() {
    std::vector<InputFrame> frames = {At(Margot_X, Margot_Y, true), At(400, First_Response_Y),
                                      At(400, First_Response_Y, true), At(OK_X, OK_Y), At(OK_X, OK_Y, true),
                                      At(OK_X, OK_Y), {}};  // the question's last frame
    const std::size_t night = Fade_Out_Frames + Fade_In_Frames + 1;
    std::vector<InputFrame> fades = Pressing_Meanwhile(night, night - 20, 400, Last_Inn_Response_Y);
    fades[0] = fades[1] = {};
    fades.back() = At(400, Last_Inn_Response_Y, true);
    frames.insert(frames.end(), fades.begin(), fades.end());
    for (int k = 0; k < 10; ++k) frames.push_back(At(400, Last_Inn_Response_Y, true));  // still held
    frames.push_back(At(400, Last_Inn_Response_Y));
    frames.push_back(At(400, Last_Inn_Response_Y));
    frames.push_back(At(400, Last_Inn_Response_Y, true));
    return frames;
}

// The row played with a state key pressed as the screen comes up and held
// to its end and after, the system repeating it there (a repeated Tab would
// type).
Modal_Row Holding_Through(Key state, const char* name, const Modal_Row& base) {
    Modal_Row row = base;
    row.name = name;
    row.state_key = state;
    for (InputFrame& frame : row.in_screen) frame.keys.push_back(state);
    row.held.keys.push_back(state);
    row.held.repeats.push_back(state);
    return row;
}

const Modal_Row Rows[] = {
    // ---- The save and load screens, from the options menu --------------
    {.name = "SaveScreen_QuickSaveRowClickedOverYsolde",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Modal_Return::Ysolde_Under(Slot_1_X, Slot_1_Y);
     },
     .open = Open_Options(Menu_X, Save_Y),
     .in_screen = {At(Menu_X, Save_Y), At(Menu_X, Save_Y, true), At(Slot_1_X, Slot_1_Y),
                   At(Slot_1_X, Slot_1_Y, true)},
     .held = Left_Held,
     .did = [] { EXPECT_TRUE(Modal_Return::Slot_Named(1, "QuickSave")); }},
    {.name = "SaveScreen_NamedRowTypedAndEnter",
     .set_up = [] { Modal_Return::Stand_At(Modal_Return::Square); },
     .open = Open_Options(Menu_X, Save_Y),
     .in_screen = {At(Menu_X, Save_Y), At(Menu_X, Save_Y, true), At(400, Slot_3_Y), At(400, Slot_3_Y, true),
                   {.left = false, .text = u8"Bran"}, {}, {}, {}, Pressing(Key::Enter)},
     .held = Holding(Key::Enter),
     .did = [] { EXPECT_TRUE(Modal_Return::Slot_Named(3, "Bran")); }},
    // The save screen left with Escape returns into the options menu, which
    // the main loop shows again: the held Escape does not close it; a new
    // press does.
    {.name = "SaveScreen_Escape",
     .set_up = [] { Modal_Return::Stand_At(Modal_Return::Square); },
     .open = Open_Options(Menu_X, Save_Y),
     .in_screen = {At(Menu_X, Save_Y), At(Menu_X, Save_Y, true), {}, Pressing(Key::Escape), Holding(Key::Escape),
                   Holding(Key::Escape), Holding(Key::Escape), {}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape),
     .trailing = 1,
     .passes = 2,
     .did = [] {
         for (const TSlot_Entry& slot : Read_Slot_Entries()) EXPECT_FALSE(slot.Used) << "nothing was saved";
     }},
    {.name = "LoadScreen_Escape",
     .set_up = [] { Modal_Return::Stand_At(Modal_Return::Square); },
     .open = Open_Options(Menu_X, Load_Y),
     .in_screen = {At(Menu_X, Load_Y), At(Menu_X, Load_Y, true), {}, Pressing(Key::Escape), Holding(Key::Escape),
                   Holding(Key::Escape), Holding(Key::Escape), {}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape),
     .trailing = 1,
     .passes = 2},
    {.name = "SaveRefused_AlchemyWindowHoldsAnItem",
     .set_up = [] {
         Modal_Return::Stand_At(Under_Save_Button);
         TMixer::Create();
         Open_Mixer->x = 10;  // moved aside, over the map's left edge
         Open_Mixer->y = 10;
         Open_Mixer->Mixer_Slot[TMixer::Reagent_Slot] = Modal_Return::Item(IC_REAGENT, "Belladone");
         Modal_Return::Ysolde_Under(Menu_X, Save_Y);
     },
     // Escape would close the alchemy window: the head-up display's button.
     .open = {At(Options_Button_X, Hud_Bottom_Y), At(Options_Button_X, Hud_Bottom_Y, true), At(Menu_X, Save_Y)},
     .in_screen = {At(Menu_X, Save_Y), At(Menu_X, Save_Y, true)},
     .held = Left_Held,
     .did = [] {
         EXPECT_TRUE(Modal_Return::Logged("Le mélangeur n'est pas sauvegardé"));
         EXPECT_FALSE(Read_Slot_Entries()[1].Used);
     }},
    {.name = "LoadScreen_SlotClickedOverYsolde",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         ASSERT_TRUE(Save_Game_To_Slot(1, "QuickSave"));
         Modal_Return::Ysolde_Under(Slot_1_X, Slot_1_Y);
     },
     .open = Open_Options(Menu_X, Load_Y),
     .in_screen = {At(Menu_X, Load_Y), At(Menu_X, Load_Y, true), At(Slot_1_X, Slot_1_Y),
                   At(Slot_1_X, Slot_1_Y, true)},
     .held = Left_Held,
     .trailing = 3,  // the list's frame, the loading plaque, the hand-over's drain
     .did = [] { EXPECT_TRUE(Modal_Return::Logged("a été chargé correctement")); }},

    // ---- The options menu ------------------------------------------------
    {.name = "OptionsMenu_Escape",
     .set_up = [] { Modal_Return::Stand_At(Modal_Return::Square); },
     .open = Open_Options(400, 300),
     .in_screen = {{}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape),
     .trailing = 1},
    {.name = "OptionsMenu_CloseButtonOverARat",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Modal_Return::Hostile_Under(Menu_X, Close_Y);
     },
     .open = Open_Options(Menu_X, Close_Y),
     .in_screen = {At(Menu_X, Close_Y), At(Menu_X, Close_Y, true)},
     .held = Left_Held,
     .trailing = 1},
    {.name = "OptionsMenu_HeadUpDisplaysOptionsButton",
     .set_up = [] { Modal_Return::Stand_At(Modal_Return::Square); },
     .open = Open_Options(Options_Button_X, Hud_Bottom_Y),
     .in_screen = {At(Options_Button_X, Hud_Bottom_Y), At(Options_Button_X, Hud_Bottom_Y, true)},
     .held = Left_Held,
     .trailing = 1},

    // ---- The quantity slider ----------------------------------------------
    // The ferryman's chest, shut by a slider lock: its pin asked for.
    {.name = "Slider_FerrymansChest_Escape",
     .set_up = [] {
         Modal_Return::Stand_At(Beside_The_Ferrymans_Chest);
         Modal_Return::Object_Under(Ferrymans_Chest_X, Ferrymans_Chest_Y, Ferrymans_Chest);
     },
     .open = {At(Ferrymans_Chest_X, Ferrymans_Chest_Y), At(Ferrymans_Chest_X, Ferrymans_Chest_Y, true)},
     .in_screen = {At(Ferrymans_Chest_X, Ferrymans_Chest_Y, true), {}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape),
     .did = Ferrymans_Chest_Still_Shut},
    // A digit typed into the slider (it takes none: the knob stays at 0),
    // then OK, which at 0 tries no pin.
    {.name = "Slider_FerrymansChest_DigitTypedThenOKButton",
     .set_up = [] {
         Modal_Return::Stand_At(Beside_The_Ferrymans_Chest);
         Modal_Return::Object_Under(Ferrymans_Chest_X, Ferrymans_Chest_Y, Ferrymans_Chest);
     },
     .open = {At(Ferrymans_Chest_X, Ferrymans_Chest_Y), At(Ferrymans_Chest_X, Ferrymans_Chest_Y, true)},
     .in_screen = {At(Ferrymans_Chest_X, Ferrymans_Chest_Y, true), At(OK_X, OK_Y), {.left = true, .text = u8"7"},
                   At(OK_X, OK_Y)},
     .held = {},
     .did = Ferrymans_Chest_Still_Shut},
    // A stack on the belt split by the middle button, the backpack open:
    // digits typed into the slider, then Escape.
    {.name = "Slider_StackSplit_DigitsTypedThenEscape",
     .set_up = Split_A_Stack,
     .open = {At(Belt_X, Belt_Y), {.x = Belt_X, .y = Belt_Y, .middle = true}},
     .in_screen = {{.middle = true}, {.text = u8"3"}, {.text = u8"5"}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape),
     .did = [] { EXPECT_EQ(Inventory[85]->Quantity, 5) << "nothing was taken"; }},
    {.name = "Slider_StackSplit_OKey",
     .set_up = Split_A_Stack,
     .open = {At(Belt_X, Belt_Y), {.x = Belt_X, .y = Belt_Y, .middle = true}},
     .in_screen = {{.middle = true}, {}, {.keys = {Key::O}, .text = u8"o"}},
     .held = Holding(Key::O),
     .did = [] { EXPECT_EQ(Inventory[85]->Quantity, 5) << "nothing was taken"; }},

    // ---- The message box: the camp's question ("Camp" or "Sortir") ----------
    {.name = "MessageBox_CampQuestion_Escape",
     .set_up = [] { Modal_Return::Stand_At(Camp_Site); },
     .open = {Typing(u8"c")},
     .in_screen = {{}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape),
     .did = [] { EXPECT_FALSE(Modal_Return::Logged("Tu décides de te reposer")) << "no rest"; }},
    {.name = "MessageBox_CampQuestion_ItsButton",
     .set_up = [] { Modal_Return::Stand_At(Camp_Site); },
     .open = {Typing(u8"c")},
     .in_screen = {At(Second_Button_X, Button_Y), At(Second_Button_X, Button_Y, true),
                   At(Second_Button_X, Button_Y)},  // it acts as the button is let go
     .held = {},
     .trailing = 1,
     .did = [] { EXPECT_FALSE(Modal_Return::Logged("Tu décides de te reposer")) << "no rest"; }},
    {.name = "MessageBox_CampQuestion_ItsHotKey",
     .set_up = [] { Modal_Return::Stand_At(Camp_Site); },
     .open = {Typing(u8"c")},
     .in_screen = {{}, {.keys = {Key::S}, .text = u8"s"}},
     .held = Holding(Key::S),
     .trailing = 1,
     .did = [] { EXPECT_FALSE(Modal_Return::Logged("Tu décides de te reposer")) << "no rest"; }},
    // The tips, shown by F1, closed with their OK button.
    {.name = "Tips_OKButton",
     .set_up = [] { Modal_Return::Stand_At(Modal_Return::Square); },
     .open = {Pressing(Key::F1)},
     .in_screen = {At(Second_Button_X, Button_Y), At(Second_Button_X, Button_Y, true),
                   At(Second_Button_X, Button_Y)},
     .held = {},
     .trailing = 1,
     .did = [] { EXPECT_EQ(Sys->TipCount, 1); }},

    // ---- Camp ---------------------------------------------------------------
    {.name = "Camp_Escape",
     .set_up = [] { Modal_Return::Stand_At(Camp_Site); },
     .open = {Typing(u8"c")},
     .in_screen = {{}, {.keys = {Key::C}, .text = u8"c"}, {}, {}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape),
     .did = [] { EXPECT_TRUE(Modal_Return::Logged("Votre repos a duré")); }},
    {.name = "Camp_ClickOverAChest",
     .set_up = [] {
         Modal_Return::Stand_At(Camp_Site);
         Modal_Return::Object_Under(Nearby_Object_X, Nearby_Object_Y, Chest_By_The_Camp_Site);
     },
     .open = {At(Nearby_Object_X, Nearby_Object_Y), Typing(u8"c")},
     .in_screen = {{}, {.keys = {Key::C}, .text = u8"c"}, {}, {}, Left_Held},
     .held = Left_Held,
     .did = [] { EXPECT_TRUE(Modal_Return::Logged("Votre repos a duré")); }},

    // ---- The quick save refused (F2 with an item on the pointer) -----------
    {.name = "QuickSaveKey_RefusedWhileAnItemIsHeld",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Held_Item = Modal_Return::Item(IC_POTION, "Potion de Soin I");
     },
     .open = {Pressing(Key::F2)},
     .in_screen = {},
     .held = {.keys = {Key::F2}},
     .did = [] {
         EXPECT_EQ(Modal_Return::Log_Count("Cet objet sera perdu à jamais"), 1) << "the refusal is said once";
         EXPECT_FALSE(Read_Slot_Entries()[1].Used);
     }},

    // ---- The conversation -------------------------------------------------
    // Ysolde, clicked on, spoken to; her last response ("Au revoir")
    // clicked with a rat under it.
    {.name = "Conversation_LastResponseOverARat",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Modal_Return::Hostile_Under(400, Second_Response_Y);
         Modal_Return::Ysolde_Under(Slot_1_X, Slot_1_Y);
     },
     .open = {At(Slot_1_X, Slot_1_Y), At(Slot_1_X, Slot_1_Y, true)},
     .in_screen = {At(Slot_1_X, Slot_1_Y, true), At(400, Second_Response_Y), At(400, Second_Response_Y, true)},
     .held = Left_Held,
     .trailing = 1,
     .did = [] { EXPECT_FALSE(Modal_Return::Logged("Merci de votre confiance")) << "the trade was not chosen"; }},

    // The player holds Escape (the conversation takes no notice of it) as he
    // clicks her last response.
    {.name = "Conversation_EscapeHeldAsTheLastResponseIsClicked",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Modal_Return::Ysolde_Under(Slot_1_X, Slot_1_Y);
     },
     .open = {At(Slot_1_X, Slot_1_Y), At(Slot_1_X, Slot_1_Y, true)},
     .in_screen = {At(Slot_1_X, Slot_1_Y, true), {.x = 400, .y = Second_Response_Y, .keys = {Key::Escape}},
                   Escape_And_Left_Held()},
     .held = Escape_And_Left_Held(),
     .trailing = 1},

    // The trade as a player opens it, from her conversation: left with
    // Escape after typing in it, back in the conversation, which then ends
    // on her last response.
    {.name = "Trade_FromTheConversationThenItsLastResponse",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Modal_Return::Ysolde_Under(Slot_1_X, Slot_1_Y);
     },
     .open = {At(Slot_1_X, Slot_1_Y), At(Slot_1_X, Slot_1_Y, true)},
     .in_screen = {At(Slot_1_X, Slot_1_Y, true), At(400, First_Response_Y), At(400, First_Response_Y, true), {},
                   Typing(u8"i3"), {}, Pressing(Key::Escape), {}, At(400, Second_Response_Y),
                   At(400, Second_Response_Y, true)},
     .held = Left_Held,
     .trailing = 1,
     .did = [] { EXPECT_TRUE(Modal_Return::Logged("Merci de votre confiance")); }},

    // ---- The journal ("j") ------------------------------------------------
    {.name = "Journal_Escape",
     .set_up = [] { Modal_Return::Stand_At(Modal_Return::Square); },
     .open = {Typing(u8"j")},
     .in_screen = {{}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape)},
    {.name = "Journal_ClickOverARat",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Modal_Return::Hostile_Under(Near_X, Near_Y);
     },
     .open = {At(Near_X, Near_Y), Typing(u8"j")},
     .in_screen = {At(Near_X, Near_Y), At(Near_X, Near_Y, true)},
     .held = Left_Held,
     .trailing = 1},

    // ---- The trade window, opened by the notice board (its script set here)
    {.name = "Trade_EscapeAfterTyping",
     .set_up = [] { Board_With_Script("init_trade (ysolde)"); },
     .open = {At(Board_X, Board_Y), At(Board_X, Board_Y, true)},
     .in_screen = {At(Board_X, Board_Y, true), Typing(u8"i3"), {}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape),
     .trailing = 1,
     .did = [] { EXPECT_TRUE(Modal_Return::Logged("Merci de votre confiance")); }},
    {.name = "Trade_CloseButtonAfterTyping",
     .set_up = [] {
         Board_With_Script("init_trade (ysolde)");
         Modal_Return::Hostile_Under(Trade_Close_X, Trade_Close_Y);
     },
     .open = {At(Board_X, Board_Y), At(Board_X, Board_Y, true)},
     .in_screen = {At(Board_X, Board_Y, true), Typing(u8"i3"), At(Trade_Close_X, Trade_Close_Y),
                   {.x = Trade_Close_X, .y = Trade_Close_Y, .left = true, .text = u8"m"}},
     .held = Left_Held,
     .trailing = 1,
     .did = [] { EXPECT_TRUE(Modal_Return::Logged("Merci de votre confiance")); }},

    // ---- The script's picture, shown by the notice board (its script set here)
    {.name = "ScriptImage_ClickOverARat",
     .set_up = [] {
         Board_With_Script("display (vision.png)");
         Modal_Return::Hostile_Under(Near_X, Near_Y);
     },
     .open = {At(Board_X, Board_Y), At(Board_X, Board_Y, true)},
     .in_screen = {At(Board_X, Board_Y, true), At(Near_X, Near_Y), At(Near_X, Near_Y, true)},
     .held = Left_Held,
     .trailing = 1},
    {.name = "ScriptImage_RightClickOverARat",
     .set_up = [] {
         Board_With_Script("display (vision.png)");
         Modal_Return::Hostile_Under(Near_X, Near_Y);
     },
     .open = {At(Board_X, Board_Y), At(Board_X, Board_Y, true)},
     .in_screen = {At(Board_X, Board_Y, true), At(Near_X, Near_Y), {.x = Near_X, .y = Near_Y, .right = true}},
     .held = {.right = true},
     .trailing = 1},
    {.name = "ScriptImage_Escape",
     .set_up = [] { Board_With_Script("display (vision.png)"); },
     .open = {At(Board_X, Board_Y), At(Board_X, Board_Y, true)},
     .in_screen = {At(Board_X, Board_Y, true), {}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape),
     .trailing = 1},

    // ---- Text entries: a narrative and a book ----------------------------
    // The start chest's script shows the opening narrative; once it is
    // closed the chest opens as any chest does.
    {.name = "Narrative_OKButton",
     .set_up = [] {
         Modal_Return::Stand_At(Beside_The_Start_Chest);
         Modal_Return::Object_Under(Nearby_Object_X, Nearby_Object_Y, Start_Chest);
     },
     .open = {At(Nearby_Object_X, Nearby_Object_Y), At(Nearby_Object_X, Nearby_Object_Y, true)},
     .in_screen = {At(Nearby_Object_X, Nearby_Object_Y, true), At(Page_OK_X, Page_OK_Y),
                   At(Page_OK_X, Page_OK_Y, true), At(Page_OK_X, Page_OK_Y)},
     .held = {},
     .trailing = 1,
     .leaves = [](Windows& w) { w.container = true; },
     .did = [] { EXPECT_EQ(Sys->Narrative_Exp[1], 1); }},
    // Escape held (the text takes no notice of it) as OK is clicked.
    {.name = "Narrative_EscapeHeldAsOKIsClicked",
     .set_up = [] {
         Modal_Return::Stand_At(Beside_The_Start_Chest);
         Modal_Return::Object_Under(Nearby_Object_X, Nearby_Object_Y, Start_Chest);
     },
     .open = {At(Nearby_Object_X, Nearby_Object_Y), At(Nearby_Object_X, Nearby_Object_Y, true)},
     .in_screen = {At(Nearby_Object_X, Nearby_Object_Y, true),
                   {.x = Page_OK_X, .y = Page_OK_Y, .keys = {Key::Escape}}, Escape_And_Left_Held(),
                   Holding(Key::Escape)},
     .held = Holding(Key::Escape),
     .trailing = 1,
     .leaves = [](Windows& w) { w.container = true; },
     .did = [] { EXPECT_EQ(Sys->Narrative_Exp[1], 1); }},
    // The notice board's book ("book 1"), its three pages read with Enter.
    {.name = "Book_Enter",
     .set_up = [] {
         Modal_Return::Stand_At(Beside_The_Ferrymans_Chest);
         Modal_Return::Object_Under(Board_X, Board_Y, Notice_Board);
     },
     .open = {At(Board_X, Board_Y), At(Board_X, Board_Y, true)},
     .in_screen = {At(Board_X, Board_Y, true), {}, Pressing(Key::Enter), {}, Pressing(Key::Enter), {},
                   Pressing(Key::Enter)},
     .held = Holding(Key::Enter),
     .trailing = 1},

    // ---- The level-up editor, from the head-up display's button ------------
    {.name = "LevelUpEditor_ItsButton",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Player->Current_XP = Player->Experience_Levels(2);
     },
     .open = {At(Level_Up_X, Hud_Bottom_Y), At(Level_Up_X, Hud_Bottom_Y, true)},
     .in_screen = {At(Level_Up_X, Hud_Bottom_Y, true), At(Editor_Done_X, Editor_Done_Y),
                   At(Editor_Done_X, Editor_Done_Y, true), {}, {.keys = {Key::S}, .text = u8"s"}, {}, {},
                   {.keys = {Key::S}, .text = u8"s"}, {}, {}, {.keys = {Key::O}, .text = u8"o"}},
     .held = Holding(Key::O),
     .trailing = 2,  // the question's last frame, then the editor's
     .did = [] { EXPECT_EQ(Player->Current_Level, 2); }},

    // ---- The lock screens: clicks and keys made while they play ------------
    {.name = "PickLock_ClicksAndKeysWhileItPlays",
     .set_up = [] {
         Modal_Return::Stand_At(Beside_The_Locked_Door);
         Modal_Return::Object_Under(Door_X, Door_Y, Locked_Door);
         Inventory[50] = Modal_Return::Item(IC_LOCKPICK, "Crochet");
         Player->SKILL[14] = 20;  // lock picking
         Player->Update_Stats();
     },
     .open = {At(Door_X, Door_Y), At(Door_X, Door_Y, true)},
     // "Oui" to the offer to pick the lock, then the screen.
     .in_screen = {At(Door_X, Door_Y, true), {.text = u8"o"}, {}, At(300, 200, true), Pressing_While_It_Plays()},
     .held = Escape_And_Left_Held(),
     .trailing = std::nullopt,
     .did = [] {
         EXPECT_TRUE(Modal_Return::Logged("Ouvert") || Modal_Return::Logged("Vous n'avez pas réussi"));
     }},
    {.name = "Disarm_ClicksAndKeysWhileItPlays",
     .set_up = [] {
         Modal_Return::Stand_At(Camp_Site);
         Modal_Return::Object_Under(Nearby_Object_X, Nearby_Object_Y, Chest_By_The_Camp_Site);
         const std::shared_ptr<TTInfo> chest = Modal_Return::Object_On(Chest_By_The_Camp_Site);
         chest->Trap = 1;
         chest->Discovered = 1;
         Player->SKILL[15] = 30;  // sure to disarm it
         Player->Update_Stats();
     },
     .open = {At(Nearby_Object_X, Nearby_Object_Y), At(Nearby_Object_X, Nearby_Object_Y, true)},
     // "Oui" to the question whether to disarm it, then the screen.
     .in_screen = {At(Nearby_Object_X, Nearby_Object_Y, true), {.text = u8"o"}, {}, At(300, 200, true),
                   Pressing_While_It_Plays()},
     .held = Escape_And_Left_Held(),
     .trailing = std::nullopt,
     .leaves = [](Windows& w) { w.container = true; },
     .did = [] { EXPECT_TRUE(Modal_Return::Logged("Neutralisé")); }},

    // ---- The keyboard help (F3) ------------------------------------------
    {.name = "KeyboardHelp_Escape",
     .set_up = [] { Modal_Return::Stand_At(Modal_Return::Square); },
     .open = {Pressing(Key::F3)},
     .in_screen = {{}, Pressing(Key::Escape)},
     .held = Holding(Key::Escape)},
    {.name = "KeyboardHelp_ClickOverYsolde",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Modal_Return::Ysolde_Under(Slot_1_X, Slot_1_Y);
     },
     .open = {{.x = Slot_1_X, .y = Slot_1_Y, .keys = {Key::F3}}},
     .in_screen = {At(Slot_1_X, Slot_1_Y), At(Slot_1_X, Slot_1_Y, true)},
     .held = Left_Held,
     .trailing = 1},

    // ---- The developer console (the developer chord, then Backquote) -------
    {.name = "DeveloperConsole_Enter",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Gold_Before = Player->Gold;
     },
     .open = Open_Console(),
     .in_screen = Typed_One_A_Frame(u8"add_gold 5", Pressing(Key::Enter)),
     .held = Holding(Key::Enter),
     .did = [] { EXPECT_EQ(Player->Gold, Gold_Before + 5) << "the line typed ran"; }},
    {.name = "DeveloperConsole_Escape",
     .set_up = [] {
         Modal_Return::Stand_At(Modal_Return::Square);
         Gold_Before = Player->Gold;
     },
     .open = Open_Console(),
     .in_screen = Typed_One_A_Frame(u8"add_gold 5", Pressing(Key::Escape)),
     .held = Holding(Key::Escape),
     .did = [] { EXPECT_EQ(Player->Gold, Gold_Before) << "nothing ran"; }},

    // ---- Loops that take the game from the player ---------------------------
    // Quick travel from the camp site to the hamlet, from the side panel's
    // list.
    {.name = "QuickTravel_PressesDuringTheJourney",
     .set_up = [] {
         Modal_Return::Stand_At(Camp_Site);
         Bit_Set(Sys->QuickTravel, 1);
     },
     .open = {At(Panel_X, Panel_Y), At(Panel_X, Panel_Y, true), At(Panel_X, First_Destination_Y),
              At(Panel_X, First_Destination_Y, true)},
     .in_screen = Pressing_Meanwhile(Travel_Frames, Travel_Frames - 5, Panel_X, First_Destination_Y),
     .held = Escape_And_Left_Held(),
     .arrives = Hamlet_Destination,
     .did = [] { EXPECT_TRUE(Modal_Return::Logged("Voyage rapide vers")); }},
    // The notice board's script fades the view out and in.
    {.name = "ScriptFades_PressesDuringThem",
     .set_up = [] {
         Board_With_Script("screen_fade_out ; screen_fade_in");
         Modal_Return::Hostile_Under(Near_X, Near_Y);
     },
     .open = {At(Board_X, Board_Y), At(Board_X, Board_Y, true)},
     .in_screen = Pressing_Meanwhile(Fade_Out_Frames + Fade_In_Frames, 60, Near_X, Near_Y),
     .held = Escape_And_Left_Held(),
     .did = [] { EXPECT_EQ(Sys->ScreenFade, 0.0f); }},
    {.name = "InnsRest_PressesDuringTheNight",
     .set_up = [] {
         Modal_Return::Stand_At(Inn_Floor);
         Player->Gold = 100;
         Modal_Return::Hover(Margot_X, Margot_Y);
         ASSERT_TRUE(Hover_Entity);
         EXPECT_EQ(Hover_Entity->Tile, Margot) << "Margot stands under (" << Margot_X << ", " << Margot_Y << ")";
     },
     .open = {At(Margot_X, Margot_Y), At(Margot_X, Margot_Y, true)},
     .in_screen = Renting_Margots_Room(),
     .held = Left_Held,
     .trailing = 1,
     .arrives = Inn_Bed,
     .did = [] {
         EXPECT_TRUE(Modal_Return::Logged("Merci. Passez une bonne nuit."));
         EXPECT_EQ(Player->Gold, 80);
     }},
    // The take-all button of the chest by the camp site.
    {.name = "ContainerTakeAll_PressesAsItTakes",
     .set_up = [] {
         Modal_Return::Stand_At(Camp_Site);
         Modal_Return::Hostile_Under(Take_All_X, Take_All_Y);
         Modal_Return::Object_Under(Nearby_Object_X, Nearby_Object_Y, Chest_By_The_Camp_Site);
     },
     .open = {At(Nearby_Object_X, Nearby_Object_Y), At(Nearby_Object_X, Nearby_Object_Y, true),
              At(Take_All_X, Take_All_Y), At(Take_All_X, Take_All_Y, true)},
     .in_screen = Pressing_Meanwhile(TContainer::Slots, TContainer::Slots - 3, Take_All_X, Take_All_Y),
     .held = Escape_And_Left_Held(),
     .leaves = [](Windows& w) { w.container = false; },
     .did = [] {
         EXPECT_EQ(Modal_Return::Object_On(Chest_By_The_Camp_Site)->Item[0]->Item_Category, 0)
             << "the chest was emptied";
     }},
};

const Modal_Row& Row_Named(const std::string& name) {
    for (const Modal_Row& row : Rows)
        if (name == row.name) return row;
    throw std::invalid_argument("no row " + name);
}

// The state keys held through a stack's split, a message box and the options
// menu, each ending on its own key: each still reads as held afterwards.
const char* const Split = "Slider_StackSplit_OKey";
const char* const Box = "MessageBox_CampQuestion_Escape";
const char* const Menu = "OptionsMenu_Escape";
const Modal_Row State_Key_Rows[] = {
    Holding_Through(Key::LShift, "LeftShift_HeldThroughAStackSplit", Row_Named(Split)),
    Holding_Through(Key::LControl, "LeftControl_HeldThroughAStackSplit", Row_Named(Split)),
    Holding_Through(Key::Tab, "Tab_HeldThroughAStackSplit", Row_Named(Split)),
    Holding_Through(Key::LShift, "LeftShift_HeldThroughAMessageBox", Row_Named(Box)),
    Holding_Through(Key::LControl, "LeftControl_HeldThroughAMessageBox", Row_Named(Box)),
    Holding_Through(Key::Tab, "Tab_HeldThroughAMessageBox", Row_Named(Box)),
    Holding_Through(Key::LShift, "LeftShift_HeldThroughTheOptionsMenu", Row_Named(Menu)),
    Holding_Through(Key::LControl, "LeftControl_HeldThroughTheOptionsMenu", Row_Named(Menu)),
    Holding_Through(Key::Tab, "Tab_HeldThroughTheOptionsMenu", Row_Named(Menu)),
};

// A player holding left Shift splits the stack on the belt, puts the part
// taken on the next belt place and Shift-clicks the stack again: the slider
// opens again (the first one's flush does not let go of the Shift he
// holds), rather than the whole stack being taken.
TEST_F(Modal_Return, LeftShiftHeldSplitsAStackTwiceInARow) {
    Split_A_Stack();
    Inventory[86] = std::make_shared<TItem>();  // the next belt place free
    constexpr int Knob_X = 290, Knob_Y = 298, Two_Of_Five_X = 400, Next_Belt_X = 660;
    std::vector<InputFrame> frames = {
        // Shift-click on the stack.
        At(Belt_X, Belt_Y), At(Belt_X, Belt_Y, true),
        // The slider: the click let go, the knob dragged to 2, OK.
        At(Belt_X, Belt_Y, true), At(Knob_X, Knob_Y), At(Knob_X, Knob_Y, true), At(Two_Of_Five_X, Knob_Y, true),
        At(Two_Of_Five_X, Knob_Y), At(OK_X, OK_Y), At(OK_X, OK_Y, true), At(OK_X, OK_Y),
        // The two potions put on the next belt place, then the stack
        // Shift-clicked again.
        At(Next_Belt_X, Belt_Y), At(Next_Belt_X, Belt_Y, true), At(Next_Belt_X, Belt_Y), At(Belt_X, Belt_Y),
        At(Belt_X, Belt_Y, true),
        // The slider again, left with its S key.
        At(Belt_X, Belt_Y, true), At(Belt_X, Belt_Y), {.keys = {Key::S}}, {}, {}, {}};
    for (InputFrame& frame : frames) frame.keys.push_back(Key::LShift);

    int pass = 0;
    std::vector<int> frames_in_pass(frames.size(), 0);
    plat::Set_Flip_Hook([&] { ++frames_in_pass[static_cast<std::size_t>(pass)]; });
    plat::Set_Input_Script({frames.front()});
    plat::Poll_Input();
    plat::Set_Input_Script({frames.begin() + 1, frames.end()});
    plat::Set_Input_Script_End_Hook([] { throw Input_Ran_Out{}; });
    try {
        for (; plat::Input_Script_Left() > 0; ++pass) Main_Loop_Pass();
    } catch (const Input_Ran_Out&) {
        ADD_FAILURE() << "a screen was still open when the input ran out";
    }
    plat::Set_Flip_Hook({});
    plat::Set_Input_Script_End_Hook({});

    EXPECT_EQ(std::count_if(frames_in_pass.begin(), frames_in_pass.end(), [](int n) { return n > 1; }), 2)
        << "passes in which the slider opened";
    ASSERT_TRUE(Inventory[85] && Inventory[86]);
    EXPECT_EQ(Inventory[85]->Quantity, 3);
    EXPECT_EQ(Inventory[86]->Quantity, 2) << "the part split off the first time";
    EXPECT_FALSE(Held_Item) << "the whole stack was taken";
}

std::string Row_Name(const ::testing::TestParamInfo<Modal_Row>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Screens, Modal_Return, ::testing::ValuesIn(Rows), Row_Name);
INSTANTIATE_TEST_SUITE_P(StateKeys, Modal_Return, ::testing::ValuesIn(State_Key_Rows), Row_Name);

}  // namespace
