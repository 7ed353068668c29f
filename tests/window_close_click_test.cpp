// A click that closes the alchemy window is used up with it. Played through
// the real main loop on the village square: the window open over the map,
// the player's click on its close box or on its mix button (a mix in no
// recipe, or one beyond his skill, closes it) held for a few frames, as a
// click is, then let go. Once the window is gone the button held on must
// not read as held on the map: the player stays where he stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/item.h"
#include "interface/mixer_window.h"
#include "rules/script_support.h"
#include "world_play_fixture.h"

namespace {

using plat::InputFrame;

constexpr int Square = 4771;  // the village square
constexpr int Alchemy_Skill = 1;

TItemPtr Item(int category, const std::string& name) {
    auto item = std::make_shared<TItem>();
    item->Item_Category = category;
    item->Description = name;
    item->Quantity = 1;
    item->Rarity = 1;
    return item;
}

class Window_Close_Click : public World_Play {
protected:
    void SetUp() override {
        World_Play::SetUp();
        Entry_Point = Square;
        ASSERT_TRUE(Load_Map("35", 0));
        Move_Player_To(Square);
        Player->Action = ACTION_IDLE;
        Player->Current_HP = Player->MAX_HP = Player->GROSS_HP = 200;  // the blast hurts, never kills
        Pass({});
    }
    void TearDown() override {
        Open_Mixer.reset();
        Held_Item.reset();
        World_Play::TearDown();
    }
};

TEST_F(Window_Close_Click, TheAlchemyWindowsClosingClickDoesNotWalkThePlayer) {
    const struct {
        const char* what;
        const char* container;  // slot items; none: the slots stay empty
        const char* reagent;
        const char* reactant;
        int dx, dy;        // the press, from the window's corner
        const char* line;  // the log's line of the outcome; none: no line
    } cases[] = {
        {"its close box", nullptr, nullptr, nullptr, 147, 12, nullptr},
        {"a mix in no recipe", "Fiole vide", "  Résine  ", "Soufre", 80, 170, "Faites attention aux mélanges !"},
        {"a mix beyond the player's skill", "Fiole vide ", "Ectoplasm", "Soufre", 80, 170,
         "<<Ça pétille>> Il faut un niveau en alchimie de "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TMixer::Create();
        ASSERT_TRUE(Open_Mixer);
        if (c.container) {
            Open_Mixer->Mixer_Slot[TMixer::Container_Slot] = Item(IC_MISC, c.container);
            Open_Mixer->Mixer_Slot[TMixer::Reagent_Slot] = Item(IC_REAGENT, c.reagent);
            Open_Mixer->Mixer_Slot[TMixer::Reactant_Slot] = Item(IC_REACTANT, c.reactant);
        }
        const int tile = Player->Tile;
        const InputFrame over{.x = Open_Mixer->x + c.dx, .y = Open_Mixer->y + c.dy};
        InputFrame pressed = over;
        pressed.left = true;

        Pass(over);
        Player->NET_SKILL[Alchemy_Skill] = 0;
        // One frame a pass: pressed for four, then let go, and a few more
        // for a step begun to end.
        std::vector<InputFrame> frames(4, pressed);
        frames.resize(12, over);
        plat::Set_Input_Script(frames);
        plat::Poll_Input();
        int walking = 0;  // passes that end with the player walking
        for (std::size_t pass = 0; pass + 1 < frames.size(); ++pass) {
            Main_Loop_Pass();
            if (Player->Action == ACTION_WALK) ++walking;
        }
        plat::Clear_Input_Script();
        EXPECT_FALSE(Open_Mixer);
        if (c.line) {
            EXPECT_EQ(Log_Count(c.line), 1);
        }
        EXPECT_EQ(walking, 0);
        EXPECT_EQ(Player->Tile, tile);
        Player->Action = ACTION_IDLE;
        Message_List.clear();
    }
}

}  // namespace
