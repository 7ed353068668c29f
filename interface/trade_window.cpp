/*
 * Runs the trade screen's modal loop and carries out its sell, buy and appraisal actions.
 * Trade_Window resolves the merchant from its key and fills Current_Merchant from kept or stored
 * stock, restocking when that stock is too old. Each frame, Draw_Trade_Frame asks Trade_Hit_At
 * what lies under the pointer. A right click then goes to Trade_Inform, and a left click to
 * Trade_Sell, Trade_Buy, the leave button or the equipment toggle. These actions all work on
 * Current_Merchant, Inventory and Player, and Current_Merchant exists only between its creation
 * and its reset inside Trade_Window. On closing, the stock is stored with its stock day and the
 * shared pointers and images are released.
 */
#include "interface/trade_window.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/game_screen.h"
#include "interface/gear_overlays.h"
#include "interface/globals.h"
#include "interface/item_info.h"
#include "interface/merchant.h"
#include "interface/merchant_stock.h"
#include "interface/message_box.h"
#include "interface/modal_exit.h"
#include "interface/open_windows.h"
#include "interface/paperdoll_window.h"
#include "interface/pointer.h"
#include "interface/quantity_slider.h"
#include "interface/slot_layout.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "rules/globals.h"
#include "rules/quests.h"
#include "rules/script.h"
#include "rules/spells.h"

namespace {

// Index into Player->NET_SKILL of the skill passed to the Worth and Cost price calls.
constexpr int Mercantile = 12;
constexpr int Grid_Cell = 42;
constexpr int Grid_Columns = 7;
constexpr int Grid_Width = 293;
constexpr int Grid_Height = 419;
// Pointer focus values from this one up are used directly as the player's slot number.
constexpr int Belt_Focus = 85;
// Merchant index and quest numbers for the special sales handled in Trade_Sell.
constexpr int Mithril_Merchant = 4;
constexpr int Mithril_Quest = 4;
constexpr int Mithril_Reward = 375;
constexpr int Sextant_Quest = 11;
constexpr int Restoration_Quest = 18;
constexpr float Equipment_X = 35;
constexpr float Equipment_Y = 40;
// Index into Pointer->GFX of the arrow image drawn on top of each trade frame.
constexpr int Plain_Arrow = 9;

// A null pointer and an item with an empty description both count as an empty slot.
bool Holds(const std::shared_ptr<TItem>& item) { return item && !item->Description.empty(); }
std::shared_ptr<TItem>& Shop(int n) { return Current_Merchant->item[static_cast<std::size_t>(n)]; }
std::shared_ptr<TItem>& Own(int n) { return Inventory[static_cast<std::size_t>(n)]; }
void Say(const std::string& name, const std::string& line) { Add_Message(name + line, LOG_WHITE); }
void Refuse(const std::string& name, const std::string& line) {
    Say(name, line);
    plat::Play(Notice_Sound);
}
// Returns the first empty merchant slot from 1 up, or 0 when every slot is taken. Because slots
// start at 1, callers can treat 0 as "full".
int Free_Shop_Slot() {
    for (int n = 1; n <= Merchant_Stock_Slots; ++n)
        if (!Holds(Shop(n))) return n;
    return 0;
}
// The same first-empty scan over the player's slots, bounded by the same slot count.
int Free_Backpack_Slot() {
    for (int n = 1; n <= Merchant_Stock_Slots; ++n)
        if (!Holds(Own(n))) return n;
    return 0;
}
int Mercantile_Skill() { return Player->NET_SKILL[Mercantile]; }

}  // namespace

// Later tests overwrite earlier ones, so the order sets the priority: the player's grid first,
// then the merchant's grid, then the two buttons. Every test is strict, so pixels on a border hit
// nothing. All of them also sit inside the bag grid's vertical band. For example, a point 100
// pixels right of and 50 below Trade_Bag_X and Trade_Bag_Y gives column 2 and row 1, which is slot
// 2 + 7 + 1 = 10 on side 1.
TTrade_Hit Trade_Hit_At(int x, int y, int focus) {
    TTrade_Hit hit;
    if (focus >= Belt_Focus) return {focus, 1};
    if (Trade_Bag_Y < y && y < Trade_Bag_Y + Grid_Height) {
        if (!Open_Paperdoll) {
            if (Trade_Bag_X < x && x < Trade_Bag_X + Grid_Width)
                hit = {(x - Trade_Bag_X) / Grid_Cell + Grid_Columns * ((y - Trade_Bag_Y) / Grid_Cell) + 1, 1};
        } else {
            // With the equipment window open, its slot boxes take the place of the player's grid,
            // and belt boxes are skipped. If boxes overlap, the last matching one wins.
            for (const TSlot_Box& box : Slot_Layout) {
                if (Slot_Box_Is_Belt(box)) continue;
                const int bx = static_cast<int>(Open_Paperdoll->x) + box.X, by = static_cast<int>(Open_Paperdoll->y) + box.Y;
                if (bx < x && x < bx + Slot_Box_Size && by < y && y < by + Slot_Box_Size) hit = {box.Slot, 1};
            }
        }
        if (Trade_Shop_X < x && x < Trade_Shop_X + Grid_Width)
            hit = {(x - Trade_Shop_X) / Grid_Cell + Grid_Columns * ((y - Trade_Shop_Y) / Grid_Cell) + 1, 2};
        if (342 < x && x < 453) {
            if (342 < y && y < 365) hit = {0, 4};
            if (420 < y && y < 443) hit = {0, 3};
        }
    }
    return hit;
}

// On the player's side, an item the player cannot identify (Ability_ID gives 0) is offered for
// appraisal. An identified item only gets a remark on whether this merchant buys it. On the
// merchant's side, scrolls show their spell and potions are described. Other items, and other
// sides, do nothing.
void Trade_Inform(int index, const std::string& name, int slot, int side) {
    if (side == 1 && slot >= 1 && slot < Inventory_Size && Holds(Own(slot))) {
        TItem& item = *Own(slot);
        if (Player->Ability_ID(item.Rarity) == 0) {
            // The fee is half the item's Value, rounded down: a Value of 75 costs 37 gold.
            const int fee = static_cast<int>(item.Value * 0.5);
            const int answer = Message_Box(name + ": " + "Tu ne sais pas ce que c'est ? Je vais te dire à quoi sert ce ^" +
                                               std::to_string(fee) + " ^or.   ",
                                           "OK", "Non merci");
            // Anything but the first button, "OK", leaves the item unidentified and costs nothing.
            if (answer != 1) {
                Say(name, ": Hé, tu n'as vraiment pas besoin de savoir ce que c'est ? Je te ferai quand même une offre.   ");
            } else if (Player->Gold < fee) {
                Refuse(name, ": Désolé, tu n'as pas assez d'or.   ");
            } else {
                const std::string description = item.Description;
                item.Rarity = 1;
                // Identifies every carried item with the same description as well, so matching
                // items need only one fee.
                for (int n = 1; n <= Merchant_Stock_Slots; ++n)
                    if (Own(n) && Own(n)->Description == description) Own(n)->Rarity = 1;
                Player->Gold -= fee;
                Current_Merchant->Gold += fee;
                Add_Message("-" + std::to_string(fee) + " Pièces d'or.", LOG_GREEN);
                Say(name, ": Merci !   ");
            }
        } else if (Merchant_Buys(index, item)) {
            Say(name, ": Un bel objet  " + item.Description + ". Vous voulez le vendre ?");
        } else {
            Say(name, ": Bel objet, je n'achète généralement pas ce genre de choses. ");
        }
        return;
    }
    if (side == 2 && slot >= 1 && slot <= 70 && Holds(Shop(slot))) {
        const TItem& item = *Shop(slot);
        if (item.Item_Category == IC_SCROLL) {
            // The spell name is the description after its first 10 characters. A description of 10
            // characters or fewer gives an empty name.
            const std::string spell = item.Description.size() > 10 ? item.Description.substr(10) : std::string();
            Add_Message(".: " + spell + " :.", LOG_WHITE);
            const std::string about = TSpell::Fetch_Spell(spell, 1)->description;
            if (!about.empty()) Add_Message(about, LOG_GREEN);
        } else if (item.Item_Category == IC_POTION)
            Describe_Potion(item.Description);
    }
}

// Sells the item in one of the player's slots. The refusals are checked in order: no value, a kind
// the merchant doesn't buy, the merchant's gold, then a free merchant slot. Each refusal is said
// with the notice sound. Stacks (Quantity above 0) can be sold in part; single items move whole to
// the merchant, marked identified.
void Trade_Sell(int index, const std::string& name, int slot) {
    if (slot < 1 || slot >= Inventory_Size || !Holds(Own(slot))) return;
    const std::shared_ptr<TItem> item = Own(slot);
    // The price never drops below 1 gold, however low Worth comes out.
    int price = std::max(1, item->Worth(static_cast<float>(Mercantile_Skill())));
    // Mithril sold to merchant 4 while quest 4 is at state 1 completes that quest. It pays 375
    // gold without touching the merchant's gold. In any other quest state, the state becomes 2 and
    // an ordinary sale follows.
    if (index == Mithril_Merchant && item->Description == "   Mithril    ") {
        if (Get_Quest_State(Mithril_Quest) == 1) {
            Quest_Complete(Mithril_Quest);
            Add_Message(item->Description + " retiré de l'inventaire.", LOG_BLUE);
            Own(slot) = std::make_shared<TItem>();
            Player->GoldTransaction(Mithril_Reward);
            Say(name, ": Merci de me l'avoir récupéré !       ");
            return;
        }
        Set_Quest_State(Mithril_Quest, 2);
    }
    if (item->Value == 0) return Refuse(name, ": Hmm, cet objet semble important. Je pense que tu devrais le garder.   ");
    if (!Merchant_Buys(index, *item)) return Refuse(name, ": Je suis désolé, je n'achète pas ce type de marchandises. Je suis sûr que vous trouverez un commerçant qui l'achètera.  ");
    if (Current_Merchant->Gold < price) return Refuse(name, ": J'aimerais continuer nos affaires, mais je n'ai pas assez d'or. Revenez la semaine prochaine.");
    const int free_slot = Free_Shop_Slot();
    if (free_slot == 0) return Refuse(name, ": Je suis désolé, je suis débordé de marchandises et je ne peux plus acheter. Revenez la semaine prochaine. J'en aurai vendu une partie.     ");

    const auto declined = [&] { Say(name, ": Hmm, vous ne trouverez pas de meilleure offre ailleurs."); };
    if (Player->Ability_ID(item->Rarity) == 0) {
        // An item the player cannot identify fetches 30% of the price, rounded down: 10 gold
        // becomes 3.
        price = static_cast<int>(price * 0.3);
        if (Message_Box(name + ": Cet article n'a pas de valeur, mais je vous en donnerai ^" + std::to_string(price) +
                            " ^gold for it.",
                        "OK", "Non merci") != 1)
            return declined();
    } else {
        Say(name, ": Bien sûr, je vais te faire une offre...");
        if (Message_Box(name + " vous offre ^" + std::to_string(price) + " ^or pour votre " + item->Description +
                            ". Est-ce un prix acceptable ? ",
                        "Oui", "No") != 1)
            return declined();
    }
    if (item->Quantity > 0) {
        // A stack of exactly 1 skips the quantity question. A result of 0 means the player backed
        // out, and the function returns without a word.
        const int q = item->Quantity == 1 ? 1 : Ask_Quantity(item, price, 1);
        if (q == 0) return;
        price *= q;
        // Gold is checked again because the price now covers all q items.
        if (Current_Merchant->Gold < price) return Refuse(name, ": Désolé. Je ne peux pas me permettre de payer ça.     ");
        Add_Message(std::to_string(q) + " " + item->Description +
                        (q > 1 ? "s retiré de l'inventaire." : " retiré de l'inventaire."),
                    LOG_BLUE);
        auto sold = std::make_shared<TItem>();
        sold->Clone(*item);
        sold->Quantity = q;
        Shop(free_slot) = std::move(sold);
        item->Quantity -= q;
        // A used-up stack's slot is given a fresh empty item rather than left null.
        if (item->Quantity <= 0) Own(slot) = std::make_shared<TItem>();
    } else {
        // Selling the sextant completes quest 11 if it is at state 1; otherwise the state becomes
        // 9. The sale goes ahead either way.
        if (item->Description == "Sextant Antique") {
            if (Get_Quest_State(Sextant_Quest) == 1) Quest_Complete(Sextant_Quest);
            else Set_Quest_State(Sextant_Quest, 9);
        }
        Add_Message(item->Description + " retiré de l'inventaire.", LOG_BLUE);
        item->Rarity = 1;
        Shop(free_slot) = item;
        Own(slot) = std::make_shared<TItem>();
    }
    // Shop(free_slot) now holds whatever was sold, either the moved item or the split part, and
    // its sound plays.
    Play_Item_Sound(*Shop(free_slot));
    Current_Merchant->Gold -= price;
    Player->GoldTransaction(price);
    Say(name, ": Ce fut un plaisir pour moi !     ");
    // item still points to the sold object, since the local shared_ptr outlives the slot being
    // cleared, so the description check here still works.
    if (Get_Quest_State(Restoration_Quest) == 1 && item->Description == "Potion de Restauration Absolue")
        Run_Script("kill_quest 18", 0, 0, 0);
}

// Buys the item in one of the merchant's slots at Cost for the player's skill. The price, and for
// stacks the quantity, are offered first, and the player's gold is checked only after the offer is
// accepted.
void Trade_Buy(const std::string& name, int slot) {
    if (slot < 1 || slot > 70 || !Holds(Shop(slot))) return;
    const std::shared_ptr<TItem> item = Shop(slot);
    Say(name, ": Je vais vous faire une super offre.");
    int price = item->Cost(static_cast<float>(Mercantile_Skill()));
    const auto declined = [&] { Say(name, ": Trouvez autre chose qui vous conviendrait mieux.     "); };
    int q = 1;
    if (item->Quantity > 0) {
        q = item->Quantity == 1 ? 1 : Ask_Quantity(item, price, 2);
        // Backing out of the quantity question counts as declining the offer.
        if (q == 0) return declined();
        price *= q;
    }
    const std::string offer =
        q == 1 ? name + ", Je vends l'objet " + item->Description + " ^" + std::to_string(price) + " ^or. Ëtes-vous intéressé pour l'acheter ?  "
               : name + ": Ce sera ^" + std::to_string(price) + " ^or pour ces " + std::to_string(q) + " " +
                     item->Description + "s. Êtes-vous intéressé pour les acheter ?";
    if (Message_Box(offer, "Oui", "No") != 1) return declined();
    if (Player->Gold < price) return Refuse(name, ": Hé, tu n'as pas assez d'or pour acheter cet objet !   ");
    // A single torch goes to the torch count, never into the backpack, so a full backpack does not refuse it.
    const bool torch = item->Quantity <= 0 && item->Description == "Torch";
    const int free_slot = torch ? 0 : Free_Backpack_Slot();
    if (!torch && free_slot == 0) {
        Add_Message("Votre sac est plein !  ", LOG_YELLOW);
        plat::Play(Notice_Sound);
        return declined();
    }
    Play_Item_Sound(*item);
    Player->GoldTransaction(-price);
    Current_Merchant->Gold += price;
    Say(name, ": Merci !   ");
    if (item->Quantity <= 0) {
        if (torch) {
            ++Player->Torches;
            HUD_Flash[HUD_FLASH_TORCH] = 1.0f;
        } else {
            Own(free_slot) = item;
        }
        Add_Message(item->Description + " dans votre sac.", LOG_BLUE);
        Shop(slot).reset();
        return;
    }
    // Buying the whole stack moves the merchant's own object. Buying part clones it: taking 2 from
    // a stack of 5 gives the player a 2-item copy and leaves 3 with the merchant.
    if (q >= item->Quantity) {
        Own(free_slot) = item;
        Shop(slot).reset();
    } else {
        auto part = std::make_shared<TItem>();
        part->Clone(*item);
        part->Quantity = q;
        Own(free_slot) = std::move(part);
        item->Quantity -= q;
    }
    Add_Message(std::to_string(q) + " " + item->Description + (q > 1 ? "s rangé dans le sac. " : " dans votre sac."),
                LOG_BLUE);
}

// Draws the game screen first, then the item panel for the hovered slot, and the pointer last, so
// the pointer sits above everything.
TTrade_Hit Draw_Trade_Frame() {
    Draw_Game_Screen();
    Sys->SoundEngine_Update();
    const TTrade_Hit hit = Trade_Hit_At(Pointer->X, Pointer->Y, Pointer->Focus);
    if (hit.Side == 1 && hit.Slot >= 1 && hit.Slot < Inventory_Size) Draw_Item_Info(Own(hit.Slot), 0);
    if (hit.Side == 2 && hit.Slot >= 1 && hit.Slot <= 70 && Holds(Shop(hit.Slot))) Draw_Item_Info(Shop(hit.Slot), 1);
    plat::Draw_Image(Pointer->GFX[Plain_Arrow], static_cast<float>(Pointer->X), static_cast<float>(Pointer->Y));
    return hit;
}

// Kept stock takes precedence over the stock file, which is read only when nothing is kept. Either
// one is used only while its day plus Restock_Days is still at least Sys->TGDays; otherwise the
// merchant is restocked.
void Trade_Window(const std::string& key) {
    const int index = Merchant_Index(key);
    if (index == 0 || !Sys || !Player || !Pointer) return;  // not a merchant's key: nothing opens or is written
    const std::string name = Merchant_Name(key);
    const std::string path = Merchant_Stock_Path(key);
    plat::Flush_Keys();
    // What was typed or clicked in it stays behind when it closes.
    const TModal_Exit clean_exit;
    plat::Play(Click_Sound);
    // While this flag is set, the head-up display draws the trade panels. The loop below runs
    // until an action clears it.
    Sys->WINDOW_TRADE = 1;
    // A fresh merchant every visit, filled below from stored stock or by Restock_Merchant.
    Current_Merchant = std::make_shared<TMerchant>();

    int kept_day = 0;
    bool stocked = false;
    if (const auto kept = Kept_Merchant_Stock(key, kept_day)) {
        if (kept_day + Restock_Days >= Sys->TGDays) {
            *Current_Merchant = *kept;
            stocked = true;
        }
    } else {
        TMerchant read;
        int day = 0;
        if (Read_Merchant_Stock(path, read, day)) {
            kept_day = day;
            if (day + Restock_Days >= Sys->TGDays) {
                *Current_Merchant = read;
                stocked = true;
            }
        }
    }
    if (stocked) {
        Say(name, ": Je ne pense pas avoir reçu de nouveautés depuis votre dernière visite, mais jetez-y un oeil.");
    } else {
        Say(name, ": J'ai reçu de nouveaux articles. J'ai sûrement quelque chose qui vous intéressera.  ");
        Restock_Merchant(*Current_Merchant, index);
    }
    // The images are loaded only if missing and are released when the screen closes.
    if (!GFX_Trade_Bag) GFX_Trade_Bag = plat::Load_Image(GFX_Path + "Inventory_Window.png");
    if (!GFX_Trade_Menu) GFX_Trade_Menu = plat::Load_Image(GFX_Path + "Trade_Menu.png");

    while (Sys->WINDOW_TRADE != 0) {
        plat::Cls();
        Pointer->UpdatePointer();
        const TTrade_Hit hit = Draw_Trade_Frame();
        if (plat::Key_Down(plat::Key::Escape)) Sys->WINDOW_TRADE = 0;
        // Right and left clicks in the same frame are both handled, the information first.
        if (Pointer->M2 == 1) Trade_Inform(index, name, hit.Slot, hit.Side);
        if (Pointer->M1 == 1) {
            if (hit.Side == 1) Trade_Sell(index, name, hit.Slot);
            if (hit.Side == 2) Trade_Buy(name, hit.Slot);
            if (hit.Side == 3) Sys->WINDOW_TRADE = 0;
            if (hit.Side == 4) {
                if (Open_Paperdoll) TPaperdoll::Close(); else TPaperdoll::Create(Equipment_X, Equipment_Y);
            }
            // Stats are recomputed after every left click, since selling, buying or opening the
            // equipment window can change what the player holds.
            plat::Flush_Keys();
            Player->Update_Stats();
        }
        Sys->Xflip();
    }

    Play_Sound("SFX_CloseWin");
    Say(name, ": Merci de votre confiance !  ");
    // The stored day moves to today only once the old stock day has expired. Otherwise it keeps
    // the old day, so visits don't push back a restock. With a kept day of 10 and Restock_Days of
    // 7, closing on day 12 stores 10, while closing on day 20 stores 20.
    const int day = Sys->TGDays > kept_day + Restock_Days ? Sys->TGDays : kept_day;
    Store_Merchant_Stock(key, Current_Merchant, day);
    GFX_Trade_Menu.reset();
    GFX_Trade_Bag.reset();
    Current_Merchant.reset();
    // Closes the equipment window if it is still open, whether or not it was opened from this
    // screen.
    if (Open_Paperdoll) TPaperdoll::Close();
    Player->Update_Stats();
    Update_Gear_Overlays();
}
