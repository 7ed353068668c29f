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
        // Label and value are joined with nothing between them, so a space such as the one in
        // "Poids 0.1 lbs" must come from one of the two strings.
        for (const TItem_Info_Line& line : info.Lines) texts.push_back(line.Label + line.Value);
        return texts;
    }
    // Item_Info_Layout takes the pointer's position and focus from the global Pointer, so every
    // test sets all three before laying out.
    static void Point(int x, int y, int focus = FOCUS_BACKPACK) {
        Pointer->X = x;
        Pointer->Y = y;
        Pointer->Focus = focus;
    }
    // The player's lore: intelligence 30 knows items up to rarity 3, 0 up
    // to rarity 2.
    static void Intelligence(int value) { Player->NET_ATT[ATT_INT] = value; }
};

TEST_F(ItemInfo, AnUnknownRingShowsItsWeightOnly) {
    auto ring = Item(IC_RING, "Anneau de mana", 90, 3);
    ring->Weight = 0.1;
    ring->Value = 200;
    ring->Max_Mana_Mod = 10;
    Point(100, 100);
    // The panel sits 6 pixels right of and below the pointer (100 + 6 = 106). Three lines give
    // height 76, and the name is replaced by "Inconnu".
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

TEST_F(ItemInfo, LookingIdentifiesForGood) {
    auto ring = Item(IC_RING, "Anneau de mana", 90, 3);
    ring->Weight = 0.1;
    ring->Value = 200;
    ring->Max_Mana_Mod = 10;
    Point(100, 100, FOCUS_EQUIPMENT);
    Intelligence(30);
    // Laying out with enough lore writes into the item: its Rarity drops from 3 to 1. That is why
    // it stays identified after the intelligence falls to 0.
    TItem_Info info = Item_Info_Layout(*ring, 0);
    EXPECT_TRUE(info.Identified);
    EXPECT_EQ(ring->Rarity, 1);
    EXPECT_EQ(info.Name, "Anneau de mana");
    EXPECT_EQ(Texts(info), (std::vector<std::string>{"Catégorie Ring", "+10 Points Mana", "Poids 0.1 lbs", "Valeur 200"}));
    // Each line beyond the three base lines adds 14 to the height: four lines give 76 + 14 = 90.
    EXPECT_EQ(info.H, 76 + 14);
    // The lore lost again, the ring stays known.
    Intelligence(0);
    info = Item_Info_Layout(*ring, 0);
    EXPECT_TRUE(info.Identified);
    EXPECT_EQ(info.Name, "Anneau de mana");
    // A ring of rarity 3 is beyond that lore.
    auto other = Item(IC_RING, "Anneau d'esquive", 91, 3);
    EXPECT_FALSE(Item_Info_Layout(*other, 0).Identified);
    EXPECT_EQ(other->Rarity, 3);
}

struct PanelCase {
    const char* what;
    TItem item;
    int price_mode;
    int focus;
    bool trading;
    std::vector<std::string> lines;
    int height;
};

// Rarity 1 is within even intelligence 0's lore, so these items always lay out as identified.
TItem Known(int category, const char* name, int skill = 0) {
    TItem item;
    item.Item_Category = category;
    item.Description = name;
    item.Skill_Req = skill;
    item.Rarity = 1;
    item.Weight = 1;
    item.Value = 10;
    return item;
}

TEST_F(ItemInfo, LinesAndHeightOfKnownItems) {
    TItem wand = Known(IC_WAND, "Baguette");
    wand.Spell_Power = 3;
    wand.Charges = 5;
    wand.Script = "spell (Bénir)";
    TItem lamp = Known(IC_SHIELD, "Lampe");
    lamp.Charges = 500;
    TItem potion = Known(IC_POTION, "Potion de Soin I");
    potion.Script = "heal 15 0";
    TItem reagent = Known(IC_REAGENT, "Ambre");
    TItem scripted_reagent = reagent;
    scripted_reagent.Script = "sound (SFX_Pot)";
    TItem sword = Known(IC_WEAPON, "Épée", 23);
    sword.Base_Damage = 6;
    sword.ToHit_Mod = -2;
    sword.Damage_Mod = 3;
    sword.Skill_Effected = 23;
    sword.Skill_Mod = 1;
    sword.Attribute_Effected = 1;
    sword.Attribute_Mod = -1;
    TItem armour = Known(IC_TORSO, "Gilet", 4);
    armour.Base_AR = 2;
    armour.AR_Mod = 1;
    armour.Resistance = 2;
    armour.Effect = 7;
    armour.Max_HP_Mod = 5;
    // The expected texts take the skill's name from Skill_Name itself, so they follow the table
    // rather than a spelled-out word.
    const std::string sword_skill = Skill_Name[23];
    // Height is not always 76 plus 14 per extra line. The reagent with a script has four lines but
    // height 104. The sword and the armour each have eight lines, so 76 + 5 * 14 = 146. The price
    // line only appears with price mode 1 and trading, and it uses Cost(0).
    const PanelCase cases[] = {
        {"no skill word", Known(IC_SCROLL, "Parchemin"), 0, FOCUS_EQUIPMENT, false,
         {"Catégorie n/d", "Poids 1.0 lbs", "Valeur 10"}, 76},
        {"wand", wand, 0, FOCUS_EQUIPMENT, false, {"Catégorie n/d", "Charges 5", "Poids 1.0 lbs", "Valeur 10"}, 90},
        {"lamp", lamp, 0, FOCUS_EQUIPMENT, false,
         {"Catégorie n/d", "Tours restants 500", "Poids 1.0 lbs", "Valeur 10"}, 90},
        {"potion in the backpack", potion, 0, FOCUS_BACKPACK, false,
         {"Catégorie Potion", "Poids 1.0 lbs", "Valeur 10", "Clic-Droit BOIRE"}, 90},
        {"potion on the belt", potion, 0, 85, false,
         {"Catégorie Potion", "Poids 1.0 lbs", "Valeur 10", "Clic-Droit BOIRE"}, 90},
        {"potion worn elsewhere", potion, 0, FOCUS_EQUIPMENT, false, {"Catégorie Potion", "Poids 1.0 lbs", "Valeur 10"}, 76},
        {"potion while trading", potion, 0, FOCUS_BACKPACK, true, {"Catégorie Potion", "Poids 1.0 lbs", "Valeur 10"}, 76},
        {"reagent", reagent, 0, FOCUS_BACKPACK, false,
         {"Catégorie Réactif", "Poids 1.0 lbs", "Valeur 10", "Clic-Droit MIX"}, 90},
        {"reagent with a script", scripted_reagent, 0, FOCUS_BACKPACK, false,
         {"Catégorie Réactif", "Poids 1.0 lbs", "Valeur 10", "Clic-Droit MIX"}, 104},
        {"merchant's price", potion, 1, FOCUS_EQUIPMENT, true,
         {"Catégorie Potion", "Poids 1.0 lbs", "Valeur 10", "Prix de vente " + std::to_string(potion.Cost(0))}, 90},
        {"sword", sword, 0, FOCUS_EQUIPMENT, false,
         {"Catégorie " + sword_skill, sword_skill + " +1", "[Attribut] Force -1", "Base Dégâts 6", "-2 Parer",
          "+3 Dégât", "Poids 1.0 lbs", "Valeur 10"},
         76 + 5 * 14},
        {"armour", armour, 0, FOCUS_EQUIPMENT, false,
         {"Catégorie " + Skill_Name[4], "Indice d'armure 2", "+5 Attaque", "+1 Protection", "Anti Toxines +20%",
          "Lampe du fossoyeur", "Poids 1.0 lbs", "Valeur 10"},
         76 + 5 * 14},
    };
    for (const PanelCase& c : cases) {
        // Each case works on a copy, because layout can change the item it is given (as the ring's
        // rarity shows).
        TItem item = c.item;
        Point(100, 100, c.focus);
        Sys->WINDOW_TRADE = c.trading ? 1 : 0;
        const TItem_Info info = Item_Info_Layout(item, c.price_mode);
        EXPECT_EQ(Texts(info), c.lines) << c.what;
        EXPECT_EQ(info.H, c.height) << c.what;
    }
    // WINDOW_TRADE is global, so it is cleared here to keep later tests out of trade mode.
    Sys->WINDOW_TRADE = 0;
    // The wand's title carries its spell power.
    TItem titled = wand;
    EXPECT_EQ(Item_Info_Layout(titled, 0).Name, "Baguette [3]");
}

TEST_F(ItemInfo, DeveloperModeNamesTheUnknownItem) {
    auto ring = Item(IC_RING, "Anneau de mana", 90, 3);
    Sys->DEVHELP = 1;
    // Developer mode reveals the name without marking the item identified.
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
    // 169 - 14 = 155 is the title width the default panel holds. Past it, the width becomes the
    // title's width in Font_Title plus 14.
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
    // While Held_Item is set, nothing is drawn, so the ground stays black.
    EXPECT_EQ(Rgb_At(106 + 5, 106 + 70).b, 0);
    Held_Item.reset();
    // These two calls carry no expectation: a null pointer and an empty item only have to return.
    Draw_Item_Info(nullptr, 0);
    Draw_Item_Info(std::make_shared<TItem>(), 0);
}

TEST_F(ItemInfo, PotionDescriptionsMatchTheWholeName) {
    struct Case {
        std::string name;
        int style;
        std::string text;
    };
    // Names are matched whole. The name with a trailing space gets the green description, the same
    // name without it falls to the red "unknown" text, and so does the empty name.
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
        // Walking from rbegin yields the name's line first, as the expectation on the title shows.
        // The description lines are then joined in that order, and `style` keeps the last one's.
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
