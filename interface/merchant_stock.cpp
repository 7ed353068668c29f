/*
 * Keeps each merchant's stock between visits: restocking from fixed per-merchant tables, deciding
 * what he buys, and reading and writing his stock file. Merchant indexes run 1 to Merchant_Count
 * and pick rows of Trades and Stock_Tables at index - 1; any other index gives no gold, no stock
 * and no purchases. Restock_Merchant fills a TMerchant. Read_Merchant_Stock and
 * Write_Merchant_Stock move it to and from the file. Store_Merchant_Stock writes it and, when the
 * write fails, keeps the merchant in Kept_Stocks. Kept_Merchant_Stock, Write_Kept_Merchant_Stocks
 * and Forget_Kept_Merchant_Stocks then serve the later visit, retry or reset.
 */
#include "interface/merchant_stock.h"

#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <vector>

#include "core/cache_files.h"
#include "core/item.h"
#include "core/message_log.h"
#include "interface/merchant.h"
#include "interface/open_windows.h"
#include "platform/stream.h"

namespace {

// Stocks that could not be written, by key, with their day.
struct TKept_Stock {
    // The same shared object the caller stored, not a copy, so later changes to that merchant also
    // show in the kept stock.
    std::shared_ptr<TMerchant> Merchant;
    int Day = 0;
};
// Entries are added only by a failed store. They are removed by a later successful store of the
// same key, a successful retry, or Forget_Kept_Merchant_Stocks.
std::map<std::string, TKept_Stock> Kept_Stocks;

// One merchant's trade terms: the gold he restocks with, the item groups he buys, and an optional
// single item name he also buys.
struct TMerchant_Trade {
    int Start_Gold;
    // An item is bought when its Group equals either entry; -1 fills the second place for a
    // merchant with one group.
    std::array<int, 2> Groups;  // -1: none
    const char* Extra;          // one more item bought by name, or nullptr
};
// Row i is merchant i + 1. For example, merchant 4 restocks with 1300 gold and buys groups 1 and 2
// plus the item whose Description matches its Extra name.
const std::array<TMerchant_Trade, Merchant_Count> Trades{{
    {800, {3, 4}, nullptr},
    {3500, {3, 4}, nullptr},
    {2600, {1, 2}, nullptr},
    {1300, {1, 2}, "   Mithril    "},
    {1800, {3, -1}, nullptr},
    {4500, {1, 2}, nullptr},
    {2000, {3, 4}, nullptr},
    {650, {4, -1}, nullptr},
    {5000, {3, 4}, nullptr},
    {2000, {3, -1}, nullptr},
}};

// A stock table row: an item name and a count, or Random_Row with a count
// and a group (that many random items of the group, one slot each).
constexpr const char* Random_Row = "RANDOM";
constexpr const char* World_Map = "Carte de Varn";
struct TStock_Row {
    const char* Name;
    int Count;
    int Group;
};
// Row i is merchant i + 1. Rows are placed in order from slot 1, so a row near the end of a long
// table can find no slot left once 69 are filled.
const std::array<std::vector<TStock_Row>, Merchant_Count> Stock_Tables{{
    // 1
    {{"  Résine  ", 3, 0}, {" Mandragore  ", 4, 0}, {"Acid", 3, 0}, {"Soufre", 5, 0}, {"Potion de Soin I", 6, 0}, {"Potion de Soin II", 3, 0}, {"Potion Mana I", 5, 0}, {"Potion Mana II", 3, 0}, {"Potion Oeil de Lynx", 3, 0}, {"Invisibilité I", 2, 0}, {"Potion Soin de Maladie légère", 2, 0}, {"Chapeau Mage", 1, 0}, {"Parchemin Bénir", 1, 0}, {"Parchemin Oeil vif  ", 1, 0}, {"Parchemin Soin Divin", 1, 0}, {"Parchemin Peau Dure", 1, 0}, {"Parchemin Lore", 1, 0}, {"Parchemin Flamme du Fossoyeur", 1, 0}, {"Parchemin Anti-Air", 1, 0}, {"Parchemin Onde Sonore", 1, 0}, {"Parchemin Carte", 1, 0}, {"Parchemin Éblouissement", 1, 0}, {Random_Row, 10, 3}, {Random_Row, 5, 3}},
    // 2
    {{"Crochet", 30, 0}, {"Torch", 6, 0}, {Random_Row, 7, 4}, {Random_Row, 5, 2}, {Random_Row, 5, 3}},
    // 3
    {{" Arc Long  ", 1, 0}, {"Démon Oil II", 2, 0}, {"Baguette en acajou", 1, 0}, {"Ceinture cloutée", 1, 0}, {"Sandales Scout", 1, 0}, {"Belle Cape", 1, 0}, {"Brassards", 1, 0}, {"Casque en fer", 1, 0}, {"Guêtres de mailles", 1, 0}, {"Rondache en acier", 1, 0}, {"Cotte en cuir cloutée", 1, 0}, {"Stylet", 1, 0}, {"Épée en acier", 1, 0}, {"Masse Clous", 1, 0}, {"Kama acier", 1, 0}, {"Flèch", 250, 0}, {"Flèche Rude", 100, 0}, {"Fléchette en acier", 50, 0}, {"Armure à bandes en cuir", 1, 0}, {"Bottes de plaque", 1, 0}, {Random_Row, 3, 1}, {Random_Row, 3, 2}, {Random_Row, 3, 1}, {Random_Row, 3, 2}},
    // 4
    {{"Ceinture", 1, 0}, {"Botte de cuir", 1, 0}, {"Cape légère", 1, 0}, {"Gants en cuir ", 1, 0}, {"Calotte en cuir", 1, 0}, {"Peau d'Ombre", 1, 0}, {"Bouclier Bois", 1, 0}, {"Gilets en cuir", 1, 0}, {"Gourdin", 1, 0}, {"Massue", 1, 0}, {"Épée courte", 1, 0}, {"Épée longue", 1, 0}, {"   Dague   ", 1, 0}, {"Arc court en if", 1, 0}, {"Hache en fer", 1, 0}, {"Flèch", 320, 0}, {"Fléchette", 20, 0}, {"Démon Oil I", 5, 0}, {"Armure à bandes en cuir", 1, 0}, {"Bottes de plaque", 1, 0}, {Random_Row, 7, 1}, {Random_Row, 7, 2}},
    // 5
    {{"Parchemin Visée Précise", 1, 0}, {"Parchemin Ouverture", 1, 0}, {"Parchemin Désarmer", 1, 0}, {"Acid", 3, 0}, {" Brome ", 4, 0}, {"Charbon ", 3, 0}, {"Soufre", 4, 0}, {" Mandragore  ", 3, 0}, {"Belladone", 3, 0}, {" Champignon ", 4, 0}, {"  Ambre  ", 4, 0}, {"Potion de Soin I", 5, 0}, {"Potion de Soin II", 5, 0}, {"Potion Mana I", 5, 0}, {"Potion Mana II", 5, 0}, {"Potion Soin de Maladie légère", 3, 0}, {"Sérum Détox", 5, 0}, {"Potion de hâte I ", 2, 0}, {"Fiole vide ", 7, 0}, {Random_Row, 8, 3}, {"Invisibilité II", 2, 0}},
    // 6
    {{"Flèch", 300, 0}, {"Flèche Rude", 200, 0}, {" Flèche Fly ", 150, 0}, {Random_Row, 5, 1}, {Random_Row, 5, 2}, {Random_Row, 10, 1}, {Random_Row, 10, 2}, {Random_Row, 5, 1}, {Random_Row, 5, 2}},
    // 7
    {{" Vin de table ", 1, 0}, {"Pain ", 2, 0}, {"  Poisson  ", 2, 0}, {"Torch", 5, 0}, {"Crochet", 25, 0}, {"Oil", 1, 0}, {"Fil de soie", 1, 0}, {"Lampe", 1, 0}, {Random_Row, 8, 3}, {Random_Row, 8, 4}},
    // 8
    {{"   Bière     ", 2, 0}, {" Vin de table ", 2, 0}, {"Flacon de Whisky ", 1, 0}, {"  Poisson  ", 2, 0}, {"Pomme", 3, 0}, {"Sérum Détox", 3, 0}, {"Potion de Soin I", 2, 0}, {"Potion Mana I", 1, 0}, {"Crochet", 20, 0}, {"Torch", 10, 0}, {World_Map, 1, 0}},
    // 9
    {{"Parchemin Pourriture", 1, 0}, {"Parchemin Force d'Ogre", 1, 0}, {"Parchemin Poison Spray", 1, 0}, {"Parchemin Hâte", 1, 0}, {"Parchemin Agilité", 1, 0}, {"Parchemin Cuirasse", 1, 0}, {"Parchemin Congélation", 1, 0}, {"Parchemin Arme enflammée", 1, 0}, {"Parchemin Anti-Élément", 1, 0}, {"Parchemin Arme Enchantée", 1, 0}, {"Parchemin Fireball", 1, 0}, {"Parchemin Carte", 1, 0}, {"Parchemin Air Comprimé", 1, 0}, {"Venin", 5, 0}, {"Mercure", 4, 0}, {"Ectoplasm", 1, 0}, {"Invisibilité II", 2, 0}, {"Potion de Soin II", 6, 0}, {"Potion Mana II", 7, 0}, {"Sérum Détox", 5, 0}, {"Potion Soin de Maladie grave", 3, 0}, {Random_Row, 5, 3}, {Random_Row, 10, 3}},
    // 10
    {{"Parchemin Chaleur", 1, 0}, {"Parchemin Voyage", 1, 0}, {"Parchemin Supernova", 1, 0}, {"Parchemin Invisibilité", 1, 0}, {"Parchemin Dehex", 1, 0}, {"Ectoplasm", 3, 0}, {"Invisibilité III", 2, 0}, {"Potion de Soin III", 4, 0}, {"Potion Mana III", 4, 0}, {"Sérum Détox", 5, 0}, {"Potion Soin de Maladie grave", 3, 0}, {Random_Row, 5, 3}, {Random_Row, 10, 3}},
}};

// Indexes the stock array with an int; callers keep n within 0..70.
std::shared_ptr<TItem>& Slot(TMerchant& merchant, int n) { return merchant.item[static_cast<std::size_t>(n)]; }

}  // namespace

// For example, "abc" gives "Abc". The cast through unsigned char keeps toupper defined for bytes
// above 127. An empty key comes back empty.
std::string Merchant_Name(const std::string& key) {
    std::string name = key;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// An index outside 1..Merchant_Count gives 0. For example, index 2 gives 3500.
int Merchant_Start_Gold(int index) {
    return index >= 1 && index <= Merchant_Count ? Trades[static_cast<std::size_t>(index - 1)].Start_Gold : 0;
}

// For example, merchant 5 ({3, -1}) buys only items of group 3. The Extra name is compared with
// the item's Description exactly as written in Trades, spaces included.
bool Merchant_Buys(int index, const TItem& item) {
    if (index < 1 || index > Merchant_Count) return false;
    const TMerchant_Trade& t = Trades[static_cast<std::size_t>(index - 1)];
    const int group = item.Group();
    return group == t.Groups[0] || group == t.Groups[1] || (t.Extra && item.Description == t.Extra);
}

// Slots 0 and 70 are cleared too, and the gold is set before the range test. An invalid index
// therefore leaves an empty merchant with 0 gold.
void Restock_Merchant(TMerchant& merchant, int index) {
    for (auto& slot : merchant.item) slot.reset();
    merchant.Gold = Merchant_Start_Gold(index);
    if (index < 1 || index > Merchant_Count) return;
    int next = 1;
    // Gives the next slot to an item and marks it Rarity 1. A null item, or any item after slot
    // 69, is dropped and takes no slot.
    const auto place = [&](std::shared_ptr<TItem> item) {
        if (!item || next > Merchant_Stock_Slots) return;
        item->Rarity = 1;
        Slot(merchant, next++) = std::move(item);
    };
    for (const TStock_Row& row : Stock_Tables[static_cast<std::size_t>(index - 1)]) {
        // Compares the text, not the pointer, so any row whose name reads "RANDOM" is a random
        // row.
        if (std::string(row.Name) == Random_Row) {
            // Each forge takes one slot; a forge that returns null is skipped without using one.
            for (int n = 0; n < row.Count && next <= Merchant_Stock_Slots; ++n) place(TItem::Forge_Item("", row.Group));
            continue;
        }
        // This first forge checks that the name exists and whether its item stacks.
        std::shared_ptr<TItem> item = TItem::Forge_Item(row.Name, 0);
        if (!item) continue;  // not in the item sheet
        // For example, a row of 30 "Crochet" fills one slot holding Quantity 30 if that item is
        // Combinable, otherwise 30 slots of one each.
        if (row.Count == 1) {
            place(std::move(item));
        } else if (item->Combinable != 0) {
            item->Quantity = row.Count;
            place(std::move(item));
        } else {
            // A non-stacking item is forged afresh for each copy; the probe item above is
            // discarded.
            for (int n = 0; n < row.Count && next <= Merchant_Stock_Slots; ++n) place(TItem::Forge_Item(row.Name, 0));
        }
    }
}

std::string Merchant_Stock_Path(const std::string& key) { return Cache_Dir() + key + ".mer"; }

bool Read_Merchant_Stock(const std::string& path, TMerchant& merchant, int& day) {
    const plat::StreamPtr in = plat::Read_Stream(path);
    if (!in) return false;
    // Everything is read into this local array first, so a failure at any point leaves the
    // merchant untouched.
    std::array<std::shared_ptr<TItem>, Merchant_Stock_Slots + 1> items{};
    int file_day = 0, gold = 0;
    try {
        // The field order (day, count, gold, then count item records) matches the order
        // Write_Merchant_Stock uses.
        file_day = in->ReadInt();
        const int count = in->ReadInt();
        gold = in->ReadInt();
        // The count is checked only after gold is read, so a file too short for the gold also
        // fails here, by the stream error.
        if (count < 0 || count > Merchant_Stock_Slots) return false;
        for (int n = 1; n <= count; ++n) {
            auto item = std::make_shared<TItem>();
            item->Load_Item(*in);
            items[static_cast<std::size_t>(n)] = std::move(item);
        }
    } catch (const plat::StreamError&) {
        return false;
    }
    // Clears all 71 slots, including 0 and 70, which a file never fills.
    for (auto& slot : merchant.item) slot.reset();
    for (std::size_t n = 1; n < items.size(); ++n) merchant.item[n] = std::move(items[n]);
    merchant.Gold = gold;
    day = file_day;
    return true;
}

bool Write_Merchant_Stock(const std::string& path, const TMerchant& merchant, int day) {
    std::vector<const TItem*> stock;
    // Only slots 1..69 holding an item with a description are written. Gaps close up on reading:
    // items in slots 2 and 5 are written with count 2 and read back into slots 1 and 2.
    for (int n = 1; n <= Merchant_Stock_Slots; ++n) {
        const auto& item = merchant.item[static_cast<std::size_t>(n)];
        if (item && !item->Description.empty()) stock.push_back(item.get());
    }
    try {
        // Write_File_Whole builds the whole file through this callback, so the old file is
        // replaced only by a complete one.
        Write_File_Whole(path, [&](plat::Stream& out) {
            out.WriteInt(day);
            out.WriteInt(static_cast<std::int32_t>(stock.size()));
            out.WriteInt(merchant.Gold);
            for (const TItem* item : stock) item->Save_Item(out);
        });
    } catch (const plat::StreamError& e) {
        Add_Message(std::string("Le stock du marchand n'a pas pu être écrit : ") + e.what(), LOG_RED);
        return false;
    }
    return true;
}

bool Store_Merchant_Stock(const std::string& key, const std::shared_ptr<TMerchant>& merchant, int day) {
    // A successful write drops any older kept stock for the key, so a later visit cannot read
    // stale data from memory.
    if (Write_Merchant_Stock(Merchant_Stock_Path(key), *merchant, day)) {
        Kept_Stocks.erase(key);
        return true;
    }
    // Replaces whatever was already kept under the key, day included.
    Kept_Stocks[key] = {merchant, day};
    return false;
}

// When nothing is kept, day is left as the caller set it.
std::shared_ptr<const TMerchant> Kept_Merchant_Stock(const std::string& key, int& day) {
    const auto kept = Kept_Stocks.find(key);
    if (kept == Kept_Stocks.end()) return nullptr;
    day = kept->second.Day;
    return kept->second.Merchant;
}

void Write_Kept_Merchant_Stocks() {
    // Iterates with the iterator that erase returns, so removing the current entry is safe. Stocks
    // that fail again stay kept for the next try.
    for (auto kept = Kept_Stocks.begin(); kept != Kept_Stocks.end();) {
        if (Write_Merchant_Stock(Merchant_Stock_Path(kept->first), *kept->second.Merchant, kept->second.Day))
            kept = Kept_Stocks.erase(kept);
        else
            ++kept;
    }
}

// Drops every kept stock without writing any of them.
void Forget_Kept_Merchant_Stocks() { Kept_Stocks.clear(); }
