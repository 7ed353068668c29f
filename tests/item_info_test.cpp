// The item information panel as data (its size, place and lines) and as
// drawn, and the potions' descriptions in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "interface/item_info.h"
#include "interface/pointer.h"
#include "window_fixture.h"

namespace {

class ItemInfo : public WindowScreen {
protected:
    // The texts of the panel's lines, label and value together.
    static std::vector<std::string> Texts(const TItem_Info& info) {
        std::vector<std::string> texts;
        for (const TItem_Info_Line& line : info.Lines) texts.push_back(line.Label + line.Value);
        return texts;
    }
    static void Point(int x, int y, int focus = FOCUS_BACKPACK) {
        Pointer->X = x;
        Pointer->Y = y;
        Pointer->Focus = focus;
    }
};

TEST_F(ItemInfo, AnUnknownRingShowsItsWeightOnly) {
    auto ring = Item(IC_RING, "Anneau de mana", 90, 3);
    ring->Weight = 0.1;
    ring->Value = 200;
    ring->Max_Mana_Mod = 10;
    Point(100, 100);
    const TItem_Info info = Item_Info_Layout(*ring, 1);
    EXPECT_FALSE(info.Identified);
    EXPECT_EQ(ring->Rarity, 3);
    EXPECT_EQ(info.Name, "Inconnu");
    EXPECT_EQ(info.H, 76);
    EXPECT_EQ(info.W, 169);
    EXPECT_EQ(Texts(info), (std::vector<std::string>{"Catégorie ?", "Poids 0.1 lbs", "Valeur ?"}));
    EXPECT_EQ(info.Left, 106);
    EXPECT_EQ(info.Top, 106);
}

TEST_F(ItemInfo, DeveloperModeNamesTheUnknownItem) {
    auto ring = Item(IC_RING, "Anneau de mana", 90, 3);
    Sys->DEVHELP = 1;
    EXPECT_EQ(Item_Info_Layout(*ring, 0).Name, "Anneau de mana");
    EXPECT_FALSE(Item_Info_Layout(*ring, 0).Identified);
}

TEST_F(ItemInfo, PanelFlipsNearTheScreensRightAndBottomEdges) {
    auto ring = Item(IC_RING, "Anneau", 90, 3);
    struct Case {
        int x, y, left, top;
    };
    // W 169, H 76: left of the pointer from x 631, above it from y 518.
    for (const Case& c : {Case{630, 517, 636, 523}, Case{631, 518, 631 - 169 + 6, 518 - 78}, Case{790, 590, 627, 512}}) {
        Point(c.x, c.y);
        const TItem_Info info = Item_Info_Layout(*ring, 0);
        EXPECT_EQ(info.Left, c.left) << c.x;
        EXPECT_EQ(info.Top, c.top) << c.y;
    }
}

TEST_F(ItemInfo, AWideTitleWidensThePanel) {
    auto ring = Item(IC_RING, "Anneau", 90, 3);
    Sys->DEVHELP = 1;  // the name shows though unknown
    ring->Description = "Anneau d'un nom bien plus long que la largeur";
    plat::Set_Font(Font_Title);
    const int title = plat::Text_Width(ring->Description);
    ASSERT_GT(title, 155);
    EXPECT_EQ(Item_Info_Layout(*ring, 0).W, title + 14);
}

TEST_F(ItemInfo, DrawnPanelAndNothingWhileAnItemIsHeld) {
    auto ring = Item(IC_RING, "Anneau", 90, 3);
    Point(100, 100);
    plat::Cls();
    Draw_Item_Info(ring, 0);
    // The panel's dark blue ground (15, 15, 70) at 0.9 over black.
    const plat::Rgb ground = Rgb_At(106 + 5, 106 + 70);
    EXPECT_NEAR(ground.r, 13.5, 1);
    EXPECT_NEAR(ground.b, 63, 1);
    EXPECT_TRUE(Has_Colour(106, 106 + 25, 169, 15, {140, 140, 255}));  // the category label
    plat::Cls();
    Held_Item = Item(IC_GEM, "Rubis");
    Draw_Item_Info(ring, 0);
    EXPECT_EQ(Rgb_At(106 + 5, 106 + 70).b, 0);
    Held_Item.reset();
    Draw_Item_Info(nullptr, 0);
    Draw_Item_Info(std::make_shared<TItem>(), 0);
}

TEST_F(ItemInfo, PotionDescriptionsMatchTheWholeName) {
    struct Case {
        std::string name;
        int style;
        std::string text;
    };
    const Case cases[] = {
        {"Potion de hâte I ", LOG_GREEN, "Permet de se déplacer plus rapidement, donne droit à une action supplémentaire. La durée est de 30 rounds.   "},
        {"Potion de hâte I", LOG_RED, "Il s'agit d'une potion très rare, voire unique. Ses effets sont inconnus."},
        {"Potion de Soin I", LOG_GREEN, "Soin des blessures physiques. Restaure +15 points de vie. "},
        {"Peau Dure III", LOG_GREEN, "Rend la peau de l'utilisateur épaisse et coriace augmentant ainsi son indice d'armure de +4 et réduisant les effets des dégâts physiques. Dure 100 rounds."},
        {"", LOG_RED, "Il s'agit d'une potion très rare, voire unique. Ses effets sont inconnus."},
    };
    for (const Case& c : cases) {
        Message_List.clear();
        Describe_Potion(c.name);
        // Newest first: the description, then the name's line.
        std::string text;
        int style = 0;
        std::string title;
        for (auto it = Message_List.rbegin(); it != Message_List.rend(); ++it) {
            if (title.empty()) {
                title = it->TextLine;
                EXPECT_EQ(it->style, LOG_WHITE);
                continue;
            }
            text += it->TextLine;
            style = it->style;
        }
        EXPECT_EQ(title, ".: " + c.name + " :.");
        EXPECT_EQ(style, c.style) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

}  // namespace
