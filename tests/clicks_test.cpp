// The main loop's clicks on the map and on the item slots: attack, talk,
// use, bash, throw away the held item; pick up, split, put down, merge,
// swap; the right button's spell, use and taking; the middle button; the
// held left button on the log's scroll buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat_fixture.h"
#include "game_screen_fixture.h"
#include "core/game_state_access.h"
#include "core/grid.h"
#include "core/tables.h"
#include "game/clicks.h"
#include "interface/gear_overlays.h"
#include "interface/globals.h"
#include "interface/mixer_window.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "rules/spells.h"

namespace {

using plat::InputFrame;
using plat::Key;

// Each test calls Do_Map_And_Slot_Clicks directly, one pass at a time, after setting the pointer's
// button states, focus and hovered target by hand. No real mouse input is read unless a test
// queues an input script for a prompt or slider the click opens.
class Clicks : public Combat {
protected:
    void SetUp() override {
        Combat::SetUp();
        Fill_Start_Tables();  // the worn slots' categories
        // Flushing keys and mouse first keeps input buffered by an earlier test from answering a
        // prompt that a click here opens.
        plat::Flush_Keys();
        plat::Flush_Mouse();
        // Focus starts on the map so Left_On_Map acts there. Slot tests switch it to
        // FOCUS_BACKPACK or to the worn slot's own number.
        Pointer->Focus = FOCUS_MAP;
    }
    void TearDown() override {
        // Drops the mixer window that the reagent and reactant right-clicks open. Also removes the
        // throwing end hook that Answer installs, so it cannot fire once this test is over.
        Open_Mixer.reset();
        plat::Set_Input_Script_End_Hook({});
        plat::Clear_Input_Script();
        plat::Flush_Keys();
        plat::Flush_Mouse();
        Combat::TearDown();
    }

    // One pass's clicks with a button in a state (0 up, 1 pressed, 2 held).
    void Click(int hovered_slot, int m1, int m2 = 0, int m3 = 0) {
        // The three states stay set after the call, so the next Click overwrites all of them. The
        // map tests pass 0 as the hovered slot.
        Pointer->M1 = m1;
        Pointer->M2 = m2;
        Pointer->M3 = m3;
        Do_Map_And_Slot_Clicks(hovered_slot);
    }
    // A single fresh left press with no slot under the pointer.
    void Left_On_Map() { Click(0, 1); }

    // Answers for the modal screens the click opens, one typed key each.
    static void Answer(const std::u8string& keys) {
        // Each key becomes an empty frame followed by a frame that types it, with one more empty
        // frame at the end. For example, u8"o" gives {}, {text "o"}, {}.
        std::vector<InputFrame> frames;
        for (char8_t k : keys) {
            frames.push_back({});
            frames.push_back({.text = std::u8string(1, k)});
        }
        frames.push_back({});
        plat::Set_Input_Script(std::move(frames));
        // If a modal screen reads past the scripted frames, the hook throws. A case whose answer
        // does not close the prompt then fails instead of waiting for input.
        plat::Set_Input_Script_End_Hook([] { throw std::runtime_error("a modal screen is still open"); });
    }

    // Only quantities above 1 are marked combinable, so a single item made here never stacks. The
    // cases use rarity 3 or 5 for items the player cannot identify and 9 for unique ones.
    static TItemPtr Item(const std::string& name, int category, int quantity = 1, int rarity = 1) {
        auto item = std::make_shared<TItem>();
        item->Description = name;
        item->Item_Category = category;
        item->Quantity = quantity;
        item->Combinable = quantity > 1 ? 1 : 0;
        item->Rarity = rarity;
        return item;
    }
    // Stores the pointer itself, so tests can later compare slot and hand by identity, as in
    // Inventory[slot] == held.
    static void Put(int slot, TItemPtr item) { Inventory[static_cast<std::size_t>(slot)] = std::move(item); }

    // The tile around the player whose distance from him is the greatest
    // below `limit` (below) or the smallest from `limit` on (not below).
    // (The grid has no tile at exactly 200 or 201 pixels: 198 and 203 are
    // the talk range's neighbours.)
    static int Tile_Near_Distance(int limit, bool below) {
        // best stays 0 when no tile qualifies, which the caller asserts against. best_distance
        // starts at -1 or 2^30, so the first matching tile always replaces it. The scan covers 41
        // rows by 13 columns around the player, with tiles numbered row * 100 + column.
        int best = 0, best_distance = below ? -1 : 1 << 30;
        for (int row = kRow - 20; row <= kRow + 20; ++row)
            for (int column = kColumn - 6; column <= kColumn + 6; ++column) {
                const int d = Tile_Distance(kPlayerTile, row * 100 + column);
                if (below ? (d < limit && d > best_distance) : (d >= limit && d < best_distance)) {
                    best = row * 100 + column;
                    best_distance = d;
                }
            }
        return best;
    }
};

// Ysolde (person 84) is placed per case with the player's range at 200. Each case checks whether
// she is attacked, the single log line and its style, and how many times the refusal sound played.
TEST_F(Clicks, ALeftClickAttacksTheHostileAndTalksToTheFriendly) {
    struct Case {
        const char* what;
        int alignment;
        bool near;  // within talking range (else just beyond it)
        bool wall;
        bool attacks;
        std::string line;
        int style;
        bool notice;  // the refusal sound (talking from behind a wall is refused silently)
    };
    const Case cases[] = {
        {"hostile", 0, true, false, true, "", 0, false},
        {"turned hostile", 2, true, false, true, "", 0, false},
        // Person 84 has no dialogue tree: the conversation answers in the log.
        {"friendly just within 200", 1, true, false, false, "Ce personnage est plongé dans ses pensées et vous ignore.  ", LOG_WHITE, false},
        {"friendly from 201 on", 1, false, false, false, "Tu es trop loin pour parler.  ", LOG_YELLOW, true},
        {"friendly behind a wall", 1, true, true, false, "Vous ne pouvez pas parler d'ici. Rapprochez-vous.", LOG_YELLOW, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears entities, log, notice count, barriers and the player's action so that no case
        // sees the previous one's creature or wall.
        Entity_List.clear();
        Message_List.clear();
        notices_ = 0;
        for (auto& cell : Map_Tile) cell->Barrier = 0;
        player_->Action = ACTION_IDLE;
        // Friendly open-ground cases take the farthest tile under 201 (near, 198) or the closest
        // at 201 or more (far, 203). Hostile and wall cases use the tile two steps along, and the
        // wall case puts a barrier on the tile between.
        const int tile = c.wall || c.alignment != 1 ? kPlayerTile + 2 : Tile_Near_Distance(201, c.near);
        ASSERT_NE(tile, 0);
        auto who = Creature(tile, 84, "Ysolde");
        who->Alignment = c.alignment;
        player_->Range = 200;
        if (c.wall) Cell(kPlayerTile + 1).Barrier = 1;
        Hover_Entity = who;
        Left_On_Map();
        EXPECT_EQ(player_->Attk_Entity == who, c.attacks);
        EXPECT_EQ(Log(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        if (!c.line.empty()) {
            EXPECT_EQ(Log_Style(c.line), c.style);
        }
        EXPECT_EQ(notices_, c.notice ? 1 : 0);
        // Cleared so the next case's identity check starts with no target.
        player_->Attk_Entity.reset();
    }
}

// The sign at kPlayerTile - 1 is a readable object. Without Shift, hovering its tile uses it: its
// text is logged after ">>> " and it becomes Target_Info.
TEST_F(Clicks, AnObjectIsUsedAndShiftAttacksAnyoneOrBashes) {
    auto friend_ = Creature(kPlayerTile + 1, 55, "Ysolde");
    friend_->Alignment = 1;
    auto sign = std::make_shared<TTInfo>();
    sign->Tile = kPlayerTile - 1;
    sign->Description = "Au gué";
    TInfo_List.push_back(sign);
    Hover_Tile = kPlayerTile - 1;
    Left_On_Map();
    EXPECT_TRUE(Logged(">>> Au gué"));  // the object is used: read
    EXPECT_EQ(Target_Info, sign);

    // Left Shift: the friend is attacked; with nobody under the pointer the
    // object is bashed (and not read).
    Message_List.clear();
    Sys->ForceAttack = 1;
    Hover_Tile = 0;
    Hover_Entity = friend_;
    Left_On_Map();
    EXPECT_EQ(player_->Attk_Entity, friend_);
    EXPECT_EQ(player_->Action, ACTION_MELEE);
    // Back to idle before the next click, since a press does nothing while the player is busy (see
    // LeftAndRightPressesWaitForAnIdlePlayer).
    player_->Action = ACTION_IDLE;
    Hover_Entity.reset();
    Hover_Tile = kPlayerTile - 1;
    // With Shift held and no entity hovered, the object is bashed rather than read, so Bash_Mode
    // becomes 1 and no text is logged.
    Left_On_Map();
    EXPECT_EQ(player_->Bash_Mode, 1);
    EXPECT_FALSE(Logged(">>> Au gué"));
}

// The player is walking with constant walk on. A left press on the rat, a left press on slot 85
// and a right press on slot 85 should all do nothing except turn constant walk off. HP 1 would
// reveal a drunk potion.
TEST_F(Clicks, LeftAndRightPressesWaitForAnIdlePlayer) {
    auto rat = Creature(kPlayerTile + 1);
    Hover_Entity = rat;
    Put(85, Item("Potion de Soin I", IC_POTION, 3));
    Inventory[85]->Script = "heal 15 0";
    Sys->ConstWalk = 1;
    player_->Action = ACTION_WALK;
    player_->Current_HP = 1;
    Left_On_Map();
    Click(85, 1);
    Click(85, 0, 1);
    EXPECT_FALSE(player_->Attk_Entity);
    EXPECT_FALSE(Held_Item);
    EXPECT_EQ(player_->Current_HP, 1);  // the potion is not drunk
    EXPECT_EQ(Sys->ConstWalk, 0);  // the press stops walking all the same
}

// Each case holds an item, queues one key and left-clicks the map, which asks about throwing the
// item away. Ordinary items answer o or n; rarity 9 items answer k (keep) or d (drop). Quest items
// stay in hand with a white message even when the answer is to drop.
TEST_F(Clicks, ThrowingAwayTheHeldItem) {
    struct Case {
        const char* what;
        TItemPtr item;
        int quest_24;
        std::u8string keys;
        bool kept;
        int quest_24_after;
        std::string line;
        int style;
    };
    const Case cases[] = {
        {"Oui", Item("Pomme", IC_FOOD), 0, u8"o", false, 0, "", 0},
        {"No", Item("Pomme", IC_FOOD), 0, u8"n", true, 0, "", 0},
        {"a quest item", Item("Objet insolite", IC_QUEST, 1, 6), 0, u8"o", true, 0,
         "Avant de jeter cet objet sur le sol, vous êtes soudainement poussé à le garder. Vous devriez le remettre "
         "dans votre inventaire ou trouver un coffre vide pour le ranger.  ", LOG_WHITE},
        {"unique, KEEP", Item("Coeur de Varn", IC_GEM, 1, 9), 0, u8"k", true, 0, "", 0},
        {"unique, DROP", Item("Coeur de Varn", IC_GEM, 1, 9), 0, u8"d", false, 0, "", 0},
        {"unique quest item, DROP", Item("Sceau royal", IC_QUEST, 1, 9), 1, u8"d", true, 1,
         "Avant de jeter cet objet sur le sol, vous êtes soudainement poussé à le garder. Vous devriez le remettre "
         "dans votre inventaire ou trouver un coffre vide pour le ranger.  ", LOG_WHITE},
        {"the crucible with quest 24 under way", Item("Creuset en verre", IC_MISC, 1, 9), 1, u8"d", false, -1,
         "La quête dans votre journal de quêtes a été supprimée car elle ne peut plus être terminée. Vous pouvez "
         "toujours terminer le jeu.",
         LOG_YELLOW},
        {"the crucible with quest 24 done", Item("Creuset en verre", IC_MISC, 1, 9), 9, u8"d", false, 9, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message_List.clear();
        // Quest 24 is set in every case because the crucible cases depend on it. Dropping the
        // crucible at state 1 expects -1 and a yellow line; at state 9 it expects no change and no
        // line.
        Set_Quest_State(24, c.quest_24);
        Held_Item = c.item;
        Answer(c.keys);
        Left_On_Map();
        EXPECT_EQ(Held_Item == c.item, c.kept);
        EXPECT_EQ(Get_Quest_State(24), c.quest_24_after);
        EXPECT_EQ(Log(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        if (!c.line.empty()) {
            EXPECT_EQ(Log_Style(c.line), c.style);
        }
        // Removes frames the prompt did not read, so they cannot answer the next case's prompt.
        plat::Clear_Input_Script();
    }
}

// Shift on a stack above 1 opens a quantity slider; on a stack of 1 it picks the item up at once.
// Dragging the slider to x 400 takes 3 of 7 and to x 700 takes all 7. The S key (Sortir) leaves
// the stack and the hand untouched.
TEST_F(Clicks, PickingUpAndSplitting) {
    struct Case {
        const char* what;
        int slot;
        int quantity;
        bool shift;
        std::vector<InputFrame> answer;  // the slider's frames
        int held;                        // held quantity, 0 none
        int left;                        // left in the slot, -1 emptied
    };
    auto drag_to = [](int x) {
        // Moves to the slider handle at (285, 298), presses there, drags to x, releases, then
        // presses O to confirm. The final empty frame lets the slider close.
        return std::vector<InputFrame>{{.x = 285, .y = 298}, {.x = 285, .y = 298, .left = true},
                                       {.x = x, .y = 298, .left = true}, {.x = x, .y = 298},
                                       {.keys = {Key::O}}, {}};
    };
    const Case cases[] = {
        {"a stack picked up whole", 10, 7, false, {}, 7, -1},
        {"Shift on a stack of 1", 10, 1, true, {}, 1, -1},
        {"Shift splits: 3 of 7", 10, 7, true, drag_to(400), 3, 4},
        {"Shift splits: all 7", 10, 7, true, drag_to(700), 7, -1},
        {"Shift, then Sortir", 10, 7, true, {{.keys = {Key::S}}, {}}, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sound cache and player_->stats are reset so that each case sees only its own pickup
        // sound and its own change of stats from 0 to 1.
        Sound_Cache.clear();
        Held_Item.reset();
        player_->stats = 0;
        Put(c.slot, Item("Flèch", IC_QUIVER, c.quantity));
        Sys->ForceAttack = c.shift ? 1 : 0;
        if (!c.answer.empty()) plat::Set_Input_Script(c.answer);
        Pointer->Focus = FOCUS_BACKPACK;
        Click(c.slot, 1);
        EXPECT_EQ(Held_Item ? Held_Item->Quantity : 0, c.held);
        if (c.left < 0) {
            EXPECT_TRUE(Slot_Is_Empty(c.slot));
        } else {
            EXPECT_EQ(Slot_Item(c.slot).Quantity, c.left);
        }
        EXPECT_EQ(Sounded("SFX_Pickup"), c.held > 0);
        EXPECT_EQ(player_->stats, c.held > 0 ? 1 : 0);
        // After a split, the hand holds a separate object with the same description. Changing one
        // quantity therefore cannot change the other.
        if (c.held > 0 && c.left >= 0) {
            EXPECT_NE(Held_Item, Inventory[static_cast<std::size_t>(c.slot)]);
            EXPECT_EQ(Held_Item->Description, "Flèch");
        }
        plat::Clear_Input_Script();
        plat::Flush_Keys();
    }
}

// The bow (Skill_Req 20) makes Update_Gear_Overlays report Gear_Weapon_Kind as a bow. Taking it
// with a left click should reset that kind to 0 without the test calling the update again.
TEST_F(Clicks, TakingFromAWornSlotChangesThePlayersLook) {
    auto bow = Item("Arc court en if", IC_WEAPON);
    bow->Skill_Req = 20;
    Put(SLOT_WEAPON, bow);
    Update_Gear_Overlays();
    ASSERT_EQ(Gear_Weapon_Kind, Gear_Weapon_Bow);
    Pointer->Focus = SLOT_WEAPON;
    Click(SLOT_WEAPON, 1);
    EXPECT_EQ(Held_Item, bow);
    EXPECT_EQ(Gear_Weapon_Kind, 0);
}

// Each refusal that applies is logged in yellow with one refusal sound. For example, a shield
// dropped on the off hand while a bow and a torch are held gives two lines and two sounds. A
// refused item stays in hand; otherwise it lands in the slot.
TEST_F(Clicks, PutDownRefusalsAddUp) {
    struct Case {
        const char* what;
        int slot;
        TItemPtr held;
        std::function<void()> set;
        std::vector<std::string> lines;
        bool refused;
    };
    // Each refusal with a message plays the refusal sound; a category that
    // does not fit is refused silently.
    auto shield = [] {
        auto s = Item("Bouclier Bois", IC_SHIELD);
        return s;
    };
    auto bow = [] {
        auto b = Item("Arc court en if", IC_WEAPON);
        b->Skill_Req = 20;
        return b;
    };
    const std::string two_handed =
        "Impossible d'utilisez une arme à deux mains et un bouclier en même temps.            ";
    const std::string torch = "Avec une torche, il est impossible d'utiliser un bouclier en même temps. ";
    const std::string holding_shield =
        "Vous tenez un bouclier, vous ne pouvez pas utiliser d'arme à deux mains en même temps. ";
    const std::string unknown = "Impossible d'utiliser un objet inconnu. ";
    const Case cases[] = {
        {"a helmet on the weapon hand: silent", SLOT_WEAPON, Item("Casque en fer", IC_HELM), [] {}, {}, true},
        {"a shield with a bow and a torch", SLOT_OFF_HAND, shield(), [&] {
             Put(SLOT_WEAPON, bow());
             Player->Light = 1 << LIGHT_TORCH;
         }, {two_handed, torch}, true},
        {"a helmet on the off hand with a bow", SLOT_OFF_HAND, Item("Casque en fer", IC_HELM),
         [&] { Put(SLOT_WEAPON, bow()); }, {two_handed}, true},
        {"a bow while holding a shield", SLOT_WEAPON, bow(), [&] { Put(SLOT_OFF_HAND, shield()); },
         {holding_shield}, true},
        {"an unknown item worn", SLOT_OFF_HAND, Item("Bouclier Bois", IC_SHIELD, 1, 3), [] {}, {unknown}, true},
        {"an unknown item in the backpack", 5, Item("Bouclier Bois", IC_SHIELD, 1, 3), [] {}, {}, false},
        {"a shield in its place", SLOT_OFF_HAND, shield(), [] {}, {}, false},
        {"anything on the belt", 88, Item("Casque en fer", IC_HELM), [] {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Message_List.clear();
        notices_ = 0;
        // Each slot gets a fresh empty item, so gear from an earlier case, such as the bow, cannot
        // cause a refusal here.
        for (auto& slot : Inventory) slot = std::make_shared<TItem>();
        Player->Light = 0;
        c.set();
        Held_Item = c.held;
        Pointer->Focus = c.slot;
        Click(c.slot, 1);
        EXPECT_EQ(Log(), c.lines);
        for (const std::string& line : c.lines) EXPECT_EQ(Log_Style(line), LOG_YELLOW);
        EXPECT_EQ(notices_, static_cast<int>(c.lines.size()));
        // Identity checks: the held pointer must be in exactly one place, either still in hand or
        // in the slot.
        EXPECT_EQ(Held_Item == c.held, c.refused);
        EXPECT_EQ(Inventory[static_cast<std::size_t>(c.slot)] == c.held, !c.refused);
    }
}

// Slot 12 is in the backpack. Merging 5 arrows at rarity 3 with 4 held at rarity 1 gives 9 at
// rarity 1. Two non-combinable items with the same name leave both in place. Different items trade
// places between slot and hand.
TEST_F(Clicks, PutDownMergesSwapsOrLeavesAlone) {
    struct Case {
        const char* what;
        TItemPtr in_slot;
        TItemPtr held;
        std::string slot_after;
        int quantity_after;
        int rarity_after;
        std::string held_after;  // "" the hand is empty
    };
    auto unstackable = [](const char* name) { return Item(name, IC_MISC, 1, 2); };
    const Case cases[] = {
        {"into an empty slot", std::make_shared<TItem>(), Item("Flèch", IC_QUIVER, 5, 2), "Flèch", 5, 2, ""},
        {"stacks merge, keeping the lower rarity", Item("Flèch", IC_QUIVER, 5, 3), Item("Flèch", IC_QUIVER, 4, 1),
         "Flèch", 9, 1, ""},
        {"two of a kind that do not stack stay", unstackable("Crâne"), unstackable("Crâne"), "Crâne", 1, 2,
         "Crâne"},
        {"different items swap", Item("Pomme", IC_FOOD, 2), Item("Flèch", IC_QUIVER, 5), "Flèch", 5, 1, "Pomme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(12, c.in_slot);
        Held_Item = c.held;
        Pointer->Focus = FOCUS_BACKPACK;
        Click(12, 1);
        EXPECT_EQ(Slot_Item(12).Description, c.slot_after);
        EXPECT_EQ(Slot_Item(12).Quantity, c.quantity_after);
        EXPECT_EQ(Slot_Item(12).Rarity, c.rarity_after);
        EXPECT_EQ(Held_Item ? Held_Item->Description : "", c.held_after);
    }
}

// A right press on slot 86 acts by the item's category. A known potion is drunk even with Lore
// readied. A reagent opens the mixer and puts one in hand (4 becomes 3). A single reactant, a
// piece of gear or a food stack goes to the hand whole. An empty vial gives one of 5, and an empty
// slot does nothing.
TEST_F(Clicks, TheRightButtonCastsUsesMixesOrTakes) {
    struct Case {
        const char* what;
        TItemPtr item;
        std::string spell;
        int held;  // quantity on the pointer, 0 none
        int left;  // in the slot, -1 emptied
        bool equipment_window = false;
        bool mixer = false;
        bool healed = false;  // the potion's script ran
    };
    auto potion = Item("Potion de Soin I", IC_POTION, 3);
    potion->Script = "heal 15 0";
    const Case cases[] = {
        {"a potion is drunk", potion, "", 0, 3, false, false, true},
        {"a known item is drunk, not identified", potion, "Lore", 0, 3, false, false, true},
        {"a reagent opens the mixer and one goes to the hand", Item("Belladone", IC_REAGENT, 4), "", 1, 3, false,
         true},
        {"the last reactant goes whole", Item("Soufre", IC_REACTANT, 1), "", 1, -1, false, true},
        {"an empty vial gives one", Item("Fiole vide ", IC_MISC, 5), "", 1, 4},
        {"a piece of gear shows the equipment window", Item("Casque en fer", IC_HELM), "", 1, -1, true},
        {"a stack of food goes whole", Item("Pomme", IC_FOOD, 6), "", 6, -1},
        {"an empty slot", std::make_shared<TItem>(), "", 0, -1},
    };
    // Loaded once before the loop so the readied "Lore" names a spell in every case.
    Read_Spell_Table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hand, the equipment window and the mixer are cleared per case because each case
        // checks all three.
        Held_Item.reset();
        Open_Paperdoll.reset();
        Open_Mixer.reset();
        Put(86, c.item);
        Player->Readied_Spell[0] = c.spell;
        Player->Readied_Spell_Level[0] = 2;
        Sys->SelectQuickSpell = 0;
        Player->Current_HP = 1;
        Pointer->Focus = 86;
        Click(86, 0, 1);
        EXPECT_EQ(Player->Current_HP > 1, c.healed);
        EXPECT_EQ(Held_Item ? Held_Item->Quantity : 0, c.held);
        EXPECT_EQ(Open_Paperdoll != nullptr, c.equipment_window);
        EXPECT_EQ(Open_Mixer != nullptr, c.mixer);
        if (c.left < 0) {
            EXPECT_TRUE(Slot_Is_Empty(86));
        } else {
            EXPECT_EQ(Slot_Item(86).Quantity, c.left);
        }
    }
}

// With arrows in hand, the same right press does nothing at all: no spell becomes active, mana and
// HP are unchanged, and both hand and slot keep what they held.
TEST_F(Clicks, TheRightButtonDoesNothingWithAnItemInHand) {
    auto potion = Item("Potion de Soin I", IC_POTION, 3);
    potion->Script = "heal 15 0";
    Put(86, potion);
    const auto arrows = Item("Flèch", IC_QUIVER, 2);
    Held_Item = arrows;
    Read_Spell_Table();
    Player->Readied_Spell[0] = "Lore";
    Player->Readied_Spell_Level[0] = 2;
    Sys->SelectQuickSpell = 0;
    Player->Current_HP = 1;
    const int mana = Player->Current_MP;
    Pointer->Focus = 86;
    Click(86, 0, 1);
    EXPECT_FALSE(Active_Spell);
    EXPECT_EQ(Player->Current_MP, mana);
    EXPECT_EQ(Player->Current_HP, 1);
    EXPECT_EQ(Held_Item, arrows);
    EXPECT_EQ(Slot_Item(86).Quantity, 3);
}

TEST_F(Clicks, TheMiddleButtonWalksOnTheMapAndSplitsOnASlot) {
    // On the map the middle button toggles constant walk: the first press turns it on and the
    // second turns it off.
    Click(0, 0, 0, 1);
    EXPECT_EQ(Sys->ConstWalk, 1);
    Click(0, 0, 0, 1);
    EXPECT_EQ(Sys->ConstWalk, 0);

    Pointer->Focus = FOCUS_BACKPACK;
    Put(3, Item("Pomme", IC_FOOD, 1));
    // On a slot it opens the slider only for a stack above 1. Dragging to x 700 and confirming
    // with O takes all 6 and empties the slot.
    Click(3, 0, 0, 1);  // a single one: nothing
    EXPECT_FALSE(Held_Item);
    Put(3, Item("Pomme", IC_FOOD, 6));
    plat::Set_Input_Script({{.x = 285, .y = 298}, {.x = 285, .y = 298, .left = true}, {.x = 700, .y = 298, .left = true},
                            {.x = 700, .y = 298}, {.keys = {Key::O}}, {}});
    Click(3, 0, 0, 1);
    ASSERT_TRUE(Held_Item);
    EXPECT_EQ(Held_Item->Quantity, 6);
    EXPECT_TRUE(Slot_Is_Empty(3));
}

// A held left button (state 2) on the log's arrows moves Log_Scroll_Target each pass. After five
// passes it is expected to stop at 420 going up from 418 and at 0 going down from 2.
TEST_F(Clicks, HoldingTheLeftButtonScrollsTheLog) {
    Log_Scroll_Target = 418;
    Pointer->Focus = FOCUS_LOG_UP;
    for (int i = 0; i < 5; ++i) Click(0, 2);
    EXPECT_EQ(Log_Scroll_Target, 420);
    Log_Scroll_Target = 2;
    Pointer->Focus = FOCUS_LOG_DOWN;
    for (int i = 0; i < 5; ++i) Click(0, 2);
    EXPECT_EQ(Log_Scroll_Target, 0);
}

// On the drawn game screen: what the click acts on is picked again while
// the question's frames are drawn.
class Clicks_On_Screen : public GameScreen {};

// The pointer is off the map when the button is pressed, and the prompt's frames move it onto the
// rat. After k keeps the gem, the click should pick its target again from the pointer and attack
// the rat in melee.
TEST_F(Clicks_On_Screen, AfterKeepingTheItemTheClickAttacksTheCreatureUnderThePointer) {
    auto rat = Add_Creature(kPlayerTile + 1);
    Player->Range = 60;
    const plat::ScreenPoint at = Centre_Of(kPlayerTile + 1);
    const int x = at.x, y = at.y - 13;  // on the rat's body
    auto gem = std::make_shared<TItem>();
    gem->Description = "Coeur de Varn";
    gem->Item_Category = IC_GEM;
    gem->Rarity = 9;
    Held_Item = gem;
    Point_At(-100, -100);  // nothing was under the pointer when it was pressed
    Pointer->Focus = FOCUS_MAP;
    Pointer->M1 = 1;
    // Three frames at the rat's body: one before the key, one typing k (keep), and one after it.
    plat::Set_Input_Script({{.x = x, .y = y}, {.x = x, .y = y, .text = u8"k"}, {.x = x, .y = y}});
    Do_Map_And_Slot_Clicks(0);
    EXPECT_EQ(Held_Item, gem);
    EXPECT_EQ(Player->Attk_Entity, rat);
    EXPECT_EQ(Player->Action, ACTION_MELEE);
    // Clears the script, the hand and the target so that this test's globals do not reach later
    // tests.
    plat::Clear_Input_Script();
    Held_Item.reset();
    Player->Attk_Entity.reset();
}

TEST_F(Clicks, TheRightPressOfTheSamePassSeesWhatTheLeftPressBegan) {
    // Left and right pressed in one pass over the map, Shift held: the left
    // press bashes the object under the pointer (the player is busy at
    // once) or, with none, does nothing; the right press then casts the
    // readied spell only while the player is still idle.
    Read_Spell_Table();
    // An object with no description at kPlayerTile - 1, for the Shift-held left press to bash.
    auto crate = std::make_shared<TTInfo>();
    crate->Tile = kPlayerTile - 1;
    TInfo_List.push_back(crate);
    struct Case {
        const char* what;
        int hover_tile;
        int action;
        bool cast;
    };
    for (const Case& c : {Case{"a bash begun", kPlayerTile - 1, ACTION_MELEE, false},
                          Case{"nothing begun", 0, ACTION_IDLE, true}}) {
        SCOPED_TRACE(c.what);
        Message_List.clear();
        Active_Spell.reset();
        player_->Action = ACTION_IDLE;
        player_->Bash_Mode = 0;
        player_->Readied_Spell[0] = "Lore";
        player_->Readied_Spell_Level[0] = 1;
        Sys->SelectQuickSpell = 0;
        Sys->ForceAttack = 1;
        Hover_Tile = c.hover_tile;
        // Left and right are both pressed in the same pass.
        Click(0, 1, 1);
        EXPECT_EQ(player_->Action, c.action);
        EXPECT_EQ(player_->Bash_Mode, c.action == ACTION_MELEE ? 1 : 0);
        // The spell is tried only by an idle player (here his skill refuses it).
        EXPECT_EQ(!Log().empty(), c.cast);
    }
    // Clears any spell left active, so later tests start without one.
    Active_Spell.reset();
}

}  // namespace
