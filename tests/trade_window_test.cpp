// The trade screen: which keys open it, the visits that restock and those
// that find the stock kept, and the selling, appraising and buying rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "interface/merchant.h"
#include "interface/merchant_stock.h"
#include "interface/open_windows.h"
#include "interface/quantity_slider.h"
#include "interface/trade_window.h"
#include "platform/input_script.h"
#include "rules/globals.h"
#include "rules/spells.h"
#include "temp_folder.h"
#include "window_fixture.h"

namespace {

using plat::InputFrame;
using plat::Key;

// Fixture for the trade screen. It points Save_Dir into a fresh temporary folder, creates the
// cache folder there, fills the master item table and gives the player 1000 gold. TearDown puts
// each of these globals back, so no test sees another test's merchant, items or scripted input.
class TradeScreen : public WindowScreen {
protected:
    void SetUp() override {
        WindowScreen::SetUp();
        // Text is measured by its byte length, so the layout of log lines here depends on no font.
        Set_Log_Text_Measure([](std::string_view t) { return static_cast<int>(t.size()); });
        // The trailing slash is kept because Save_Dir is used as a prefix. The cache folder must
        // exist before a visit writes a stock file into it.
        Save_Dir = folder_.Path() + "/";
        std::filesystem::create_directories(Cache_Dir());
        // The table first gets Master_Item_Places empty pointers, so every index looked up exists.
        // Slots 0 and 1 hold blank items, and slot 2 holds the potion of value 20 that the restock
        // test expects as the stock's item 1.
        Master_Item.assign(Master_Item_Places, nullptr);
        Master_Item[0] = std::make_shared<TItem>();
        Master_Item[1] = std::make_shared<TItem>();
        Master_Item[2] = Item(IC_POTION, "Potion de Soin I", 1, 1);
        Master_Item[2]->Value = 20;
        Master_Item_Count = 2;
        // 1000 gold is the baseline the buying test checks against after a refused purchase.
        Player->Gold = 1000;
    }
    void TearDown() override {
        plat::Clear_Input_Script();
        Current_Merchant.reset();
        Master_Item.clear();
        Master_Item_Count = 0;
        Save_Dir.clear();
        WindowScreen::TearDown();
    }
    // Scans every line in the log for an exact match, trailing spaces included.
    static bool Logged(const std::string& text) {
        for (const TTextLine& line : Message_List)
            if (line.TextLine == text) return true;
        return false;
    }
    // One visit: the screen opens and Esc, held, leaves it.
    static void Visit(const std::string& key) {
        // An empty frame comes first, so the screen runs once before the Escape frame closes it.
        plat::Set_Input_Script({InputFrame{}, InputFrame{.keys = {Key::Escape}}});
        Trade_Window(key);
    }
    TempFolder folder_;
};

TEST_F(TradeScreen, OnlyAMerchantsKeyOpensAndWritesAnything) {
    // Path pieces, a capitalised name and the empty key are all rejected: the window stays closed,
    // nothing is logged and the cache folder stays empty.
    for (const char* key : {"../x", "Ysolde", "", "ysolde/../gauvin"}) {
        Trade_Window(key);
        EXPECT_EQ(Sys->WINDOW_TRADE, 0) << key;
        EXPECT_TRUE(Message_List.empty()) << key;
    }
    EXPECT_TRUE(std::filesystem::is_empty(Cache_Dir()));
}

TEST_F(TradeScreen, VisitsRestockOnTheFirstAndAfterThreeDays) {
    const std::string restocked = "Ysolde: J'ai reçu de nouveaux articles. J'ai sûrement quelque chose qui vous intéressera.  ";
    const std::string kept =
        "Ysolde: Je ne pense pas avoir reçu de nouveautés depuis votre dernière visite, mais jetez-y un oeil.";
    // For each visit: the game day, the greeting expected and the day the stock file must record
    // afterwards.
    const struct {
        int day;
        const std::string& line;
        int day_written;
    } visits[] = {{0, restocked, 0}, {3, kept, 0}, {4, restocked, 4}, {7, kept, 4}};
    for (const auto& v : visits) {
        SCOPED_TRACE(v.day);
        // Cleared per visit, so Logged sees only this visit's lines.
        Message_List.clear();
        Sys->TGDays = v.day;
        Visit("ysolde");
        EXPECT_EQ(Sys->WINDOW_TRADE, 0);
        // Leaving the screen drops the current merchant as well as closing the window.
        EXPECT_EQ(Current_Merchant, nullptr);
        EXPECT_TRUE(Logged(v.line));
        EXPECT_TRUE(Logged("Ysolde: Merci de votre confiance !  "));
        TMerchant stock;
        // Starts at -1, so a read that left the day untouched could not pass as day 0.
        int day = -1;
        ASSERT_TRUE(Read_Merchant_Stock(Merchant_Stock_Path("ysolde"), stock, day));
        EXPECT_EQ(day, v.day_written);
        // Whether restocked or kept, the stock file holds the potion at item 1.
        ASSERT_NE(stock.item[1], nullptr);
        EXPECT_EQ(stock.item[1]->Description, "Potion de Soin I");
    }
}

// Rules are called directly, without the screen, on a merchant created here with 800 gold.
class TradeRules : public TradeScreen {
protected:
    void SetUp() override {
        TradeScreen::SetUp();
        Current_Merchant = std::make_shared<TMerchant>();
        Current_Merchant->Gold = 800;
    }
    // Rarity 1 is the default. The tests use 5 for an item the player has not identified and
    // expect 1 once it is.
    static TItemPtr Ware(int category, const std::string& name, int value, int rarity = 1) {
        auto item = Item(category, name, 1, rarity);
        item->Value = value;
        return item;
    }
};

// Each refusal is tested with every later one also true: only the first is
// said.
TEST_F(TradeRules, SellingRefusalsComeInOrderAndOnlyTheFirstIsSaid) {
    const std::string n = "Ysolde";
    const struct {
        const char* line;
        int value;
        int category;
        int merchant_gold;
        bool full;
    } cases[] = {
        {": Hmm, cet objet semble important. Je pense que tu devrais le garder.   ", 0, IC_WEAPON, 0, true},
        {": Je suis désolé, je n'achète pas ce type de marchandises. Je suis sûr que vous trouverez un commerçant qui "
         "l'achètera.  ",
         50, IC_WEAPON, 0, true},
        {": J'aimerais continuer nos affaires, mais je n'ai pas assez d'or. Revenez la semaine prochaine.", 50,
         IC_POTION, 0, true},
        {": Je suis désolé, je suis débordé de marchandises et je ne peux plus acheter. Revenez la semaine prochaine. "
         "J'en aurai vendu une partie.     ",
         50, IC_POTION, 800, true},
    };
    // Cases run from the first refusal to the last. The filler stock is full in every case, the
    // merchant has no gold in the first three, and the item is a weapon in the first two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Message_List.clear();
        // Slots 1 to 70 all hold filler, leaving the merchant no free slot.
        for (int k = 1; k <= 70; ++k) Current_Merchant->item[static_cast<std::size_t>(k)] = c.full ? Ware(IC_MISC, "Bric", 1) : nullptr;
        Current_Merchant->Gold = c.merchant_gold;
        Inventory[5] = Ware(c.category, "Objet", c.value);
        Trade_Sell(1, n, 5);
        // Exactly one line: the refusal tested, none of the later ones.
        ASSERT_EQ(Message_List.size(), 1u);
        EXPECT_EQ(Message_List.front().TextLine, n + c.line);
        // A refused sale leaves the item in its slot.
        EXPECT_EQ(Inventory[5]->Description, "Objet");
    }
}

// Appraising with "o" costs half the value: 100 gives 50 gold from the player to the merchant
// (1000 to 950, 800 to 850). It also identifies the matching ring in slot 9 as well as the one in
// slot 5.
TEST_F(TradeRules, AppraisalCostsHalfTheValueAndTheUnknownItemSellsForAThird) {
    // A ring of value 100 the player cannot identify.
    Inventory[5] = Ware(IC_RING, "Anneau", 100, 5);
    Inventory[9] = Ware(IC_RING, "Anneau", 100, 5);
    plat::Set_Input_Script({InputFrame{.text = u8"o"}});
    Trade_Inform(1, "Ysolde", 5, 1);
    EXPECT_EQ(Player->Gold, 950);
    EXPECT_EQ(Current_Merchant->Gold, 850);
    EXPECT_EQ(Inventory[5]->Rarity, 1);
    EXPECT_EQ(Inventory[9]->Rarity, 1);
    EXPECT_TRUE(Logged("-50 Pièces d'or."));

    // A second unidentified ring, of another name, is sold without appraisal. The player gets 15
    // gold for value 100, the slot empties and the merchant's copy is identified.
    Inventory[6] = Ware(IC_RING, "Bague", 100, 5);
    const int gold = Player->Gold;
    plat::Set_Input_Script({InputFrame{.text = u8"o"}});
    Trade_Sell(1, "Ysolde", 6);
    EXPECT_EQ(Player->Gold - gold, 15);
    EXPECT_TRUE(Slot_Is_Empty(6));
    bool sold = false;
    for (const auto& item : Current_Merchant->item) sold = sold || (item && item->Description == "Bague" && item->Rarity == 1);
    EXPECT_TRUE(sold);
}

// With quest 4 at state 1, selling the padded "Mithril" to Roland takes the item and pays 375 gold
// (1000 to 1375). The merchant's 800 gold stays untouched, so the payment does not come from the
// merchant.
TEST_F(TradeRules, TheMithrilBroughtBackPaysTheRewardNotItsPrice) {
    Set_Quest_State(4, 1);
    Inventory[5] = Ware(IC_MISC, "   Mithril    ", 900);
    Trade_Sell(4, "Roland", 5);
    EXPECT_EQ(Player->Gold, 1375);
    EXPECT_TRUE(Slot_Is_Empty(5));
    EXPECT_EQ(Current_Merchant->Gold, 800);
}

TEST_F(TradeRules, BuyingWithAFullBackpackIsDeclinedAndATorchNeedsNoRoom) {
    // Filling slots 1 to 69 leaves the backpack no room.
    for (int k = 1; k <= 69; ++k) Inventory[static_cast<std::size_t>(k)] = Ware(IC_MISC, "Caillou", 1);
    Current_Merchant->item[1] = Ware(IC_POTION, "Potion de Soin I", 20);
    plat::Set_Input_Script({InputFrame{.text = u8"o"}});
    Trade_Buy("Ysolde", 1);
    EXPECT_TRUE(Logged("Votre sac est plein !  "));
    // The front of the log is its newest line, so the merchant's answer comes after the full-bag
    // message.
    EXPECT_EQ(Message_List.front().TextLine, "Ysolde: Trouvez autre chose qui vous conviendrait mieux.     ");
    EXPECT_NE(Current_Merchant->item[1], nullptr);
    EXPECT_EQ(Player->Gold, 1000);

    // A torch goes into the torch count, not a slot, so the full backpack does not stop it. The
    // stock slot empties and the torch HUD flash starts at 1.
    Current_Merchant->item[2] = Ware(IC_TORCH, "Torch", 5);
    const int torches = Player->Torches;
    plat::Set_Input_Script({InputFrame{.text = u8"o"}});
    Trade_Buy("Ysolde", 2);
    EXPECT_EQ(Player->Torches, torches + 1);
    EXPECT_EQ(Current_Merchant->item[2], nullptr);
    EXPECT_LT(Player->Gold, 1000);
    EXPECT_FLOAT_EQ(HUD_Flash[HUD_FLASH_TORCH], 1.0f);
}

// The quantity slider of a stack, scripted: the knob dragged k pixels and
// OK clicked, or Esc held.
std::vector<InputFrame> Slide(int k) {
    // The knob is grabbed at (285, 298), dragged k pixels with the button held, and released. OK
    // at (336, 370) is then clicked and released, and a last empty frame follows.
    return {InputFrame{.x = 285, .y = 298}, InputFrame{.x = 285, .y = 298, .left = true},
            InputFrame{.x = 285 + k, .y = 298, .left = true}, InputFrame{.x = 285 + k, .y = 298},
            // OK
            InputFrame{.x = 336, .y = 370}, InputFrame{.x = 336, .y = 370, .left = true}, InputFrame{.x = 336, .y = 370},
            InputFrame{}};
}
// Escape over two frames, then two empty frames, leaves the slider.
std::vector<InputFrame> Slide_Cancelled() {
    return {InputFrame{.keys = {Key::Escape}}, InputFrame{.keys = {Key::Escape}}, InputFrame{}, InputFrame{}};
}
// "o" answers yes, followed by an empty frame.
std::vector<InputFrame> Answer_Yes() { return {InputFrame{.text = u8"o"}, InputFrame{}}; }
// Appends b to a copy of a, so scripts can be chained in the order their questions come.
std::vector<InputFrame> Then(std::vector<InputFrame> a, const std::vector<InputFrame>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// 81 pixels of 230 choose 7 of a stack of 20.
constexpr int kSevenOfTwenty = 81;

TEST_F(TradeRules, BuyingAndSellingPartOfAStackGoThroughTheSlider) {
    // Checked first, so a change in the slider's scale fails here instead of in every case below.
    ASSERT_EQ(Slider_Value(20, kSevenOfTwenty), 7);
    struct Case {
        const char* name;
        bool buying;
        std::vector<InputFrame> frames;
        int moved;  // how many change hands
    };
    // A purchase asks the slider first and the yes after; a sale asks yes first. Dragging 400
    // pixels goes past the track and is expected to give the whole stack. A purchase left at the
    // slider asks nothing more.
    const Case cases[] = {
        {"buy 7 of 20", true, Then(Slide(kSevenOfTwenty), Answer_Yes()), 7},
        {"buy all 20", true, Then(Slide(400), Answer_Yes()), 20},
        {"buy, slider left", true, Slide_Cancelled(), 0},
        {"sell 7 of 20", false, Then(Answer_Yes(), Slide(kSevenOfTwenty)), 7},
        {"sell all 20", false, Then(Answer_Yes(), Slide(400)), 20},
        {"sell, slider left", false, Then(Answer_Yes(), Slide_Cancelled()), 0},
    };
    // When the script runs out the hook throws, so a trade that asks a question the case did not
    // script fails EXPECT_NO_THROW.
    plat::Set_Input_Script_End_Hook([] { throw std::runtime_error("a question was not answered"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Message_List.clear();
        // Fresh sides for each case: an empty stock, and 69 blank items in the backpack that the
        // count below reads as zero.
        for (auto& item : Current_Merchant->item) item.reset();
        for (int k = 1; k <= 69; ++k) Inventory[static_cast<std::size_t>(k)] = std::make_shared<TItem>();
        // 5000 gold each, so the 10000 total checked below must be conserved whatever moves.
        Current_Merchant->Gold = 5000;
        Player->Gold = 5000;
        auto stack = Ware(IC_POTION, "Potion de Soin I", 20);
        stack->Combinable = 1;
        stack->Quantity = 20;
        (c.buying ? Current_Merchant->item[3] : Inventory[4]) = stack;
        plat::Set_Input_Script(c.frames);
        if (c.buying)
            EXPECT_NO_THROW(Trade_Buy("Ysolde", 3));
        else
            EXPECT_NO_THROW(Trade_Sell(1, "Ysolde", 4));

        // The two sides' counts, and the gold that moved the other way.
        const auto count = [](const TItemPtr& item) { return item && !item->Description.empty() ? item->Quantity : 0; };
        int player_has = 0, merchant_has = 0;
        for (int k = 1; k <= 69; ++k) player_has += count(Inventory[static_cast<std::size_t>(k)]);
        for (const auto& item : Current_Merchant->item) merchant_has += count(item);
        // The side that gains is the player when buying and the merchant when selling.
        const int gained = c.buying ? player_has : merchant_has;
        EXPECT_EQ(gained, c.moved);
        EXPECT_EQ(player_has + merchant_has, 20);
        EXPECT_EQ(Player->Gold + Current_Merchant->Gold, 10000);
        const int paid = c.buying ? 5000 - Player->Gold : 5000 - Current_Merchant->Gold;
        if (c.moved == 0) {
            EXPECT_EQ(paid, 0);
        } else {
            EXPECT_GT(paid, 0);
            // The price is a whole multiple of the count: 7 potions at p gold each cost 7p.
            EXPECT_EQ(paid % c.moved, 0) << "a price for each one";
        }
        // A part leaves the rest where it was; the whole stack leaves its slot.
        const TItemPtr& source = c.buying ? Current_Merchant->item[3] : Inventory[4];
        // After "buy 7 of 20" the merchant's slot 3 holds 13. After "buy all 20" it counts 0,
        // whether empty or gone.
        EXPECT_EQ(count(source), 20 - c.moved);
    }
    // Clears the hook so later tests are not hit by it.
    plat::Set_Input_Script_End_Hook({});
}

TEST_F(TradeRules, AMerchantsScrollTellsItsSpell) {
    // The spell table must be loaded for a scroll to find its spell.
    Read_Spell_Table();
    Current_Merchant->item[2] = Ware(IC_SCROLL, "Parchemin Hâte", 120);
    Trade_Inform(1, "Ysolde", 2, 2);
    // The name header is logged first and the description after. So the header is the back of the
    // log, and the green description is its front.
    ASSERT_EQ(Message_List.size(), 2u);
    EXPECT_EQ(Message_List.back().TextLine, ".: Hâte :.");
    EXPECT_EQ(Message_List.front().TextLine, TSpell::Fetch_Spell("Hâte", 1)->description);
    EXPECT_FALSE(Message_List.front().TextLine.empty());
    EXPECT_EQ(Message_List.front().style, LOG_GREEN);

    // A scroll of a spell the table does not hold tells only its name.
    Message_List.clear();
    Current_Merchant->item[2] = Ware(IC_SCROLL, "Parchemin Inconnu", 120);
    Trade_Inform(1, "Ysolde", 2, 2);
    ASSERT_EQ(Message_List.size(), 1u);
    EXPECT_EQ(Message_List.front().TextLine, ".: Inconnu :.");
}

}  // namespace
