#pragma once
// The merchants' stock between visits: the ten merchants by key, what each
// buys, restocking from his stock table, and his stock file in the cache
// folder ("tmp/" + key + ".mer": the day of the last restock, the number of
// item records, his gold, then the records of his slots 1 to 69 in order).
// The trade window reads the file when it opens and writes it when it
// closes.
#include <memory>
#include <string>

#include "core/merchant_keys.h"

class TItem;
class TMerchant;

inline constexpr int Merchant_Stock_Slots = 69;  // slots 1 to 69 are sold into and saved
inline constexpr int Restock_Days = 3;           // a stock older than this many days is renewed

// Merchant_Index (core/merchant_keys.h) gives a key's merchant, 0 for any
// other text, which opens and writes nothing.
// The name shown in the log: the key with its first letter in upper case.
std::string Merchant_Name(const std::string& key);
// The merchant's gold when restocked.
int Merchant_Start_Gold(int index);
// Whether the merchant buys the item: its Group is one of his, or it is his
// extra item.
bool Merchant_Buys(int index, const TItem& item);

// Fills the merchant's slots from 1 by his stock table (at most 69 slots;
// a name the item sheet lacks is skipped), every item identified, and sets
// his gold to his start gold.
void Restock_Merchant(TMerchant& merchant, int index);

// The stock file's path for a key (Cache_Dir() + key + ".mer").
std::string Merchant_Stock_Path(const std::string& key);
// Reads a stock file into the merchant's slots 1..count and his gold, and
// its day. False, with the merchant unchanged, when the file cannot be
// opened, is short, has a count outside 0..69 or a bad item record.
bool Read_Merchant_Stock(const std::string& path, TMerchant& merchant, int& day);
// Writes the stock file whole (the old file stays as it was on failure).
// False, after a log line, when it could not be written.
bool Write_Merchant_Stock(const std::string& path, const TMerchant& merchant, int day);

// The stock the trade screen leaves with, written as the merchant's stock
// file. A stock that cannot be written is kept in memory for the game in
// progress (the next visit finds it there, and the next close or save tries
// the file again); a written one replaces whatever was kept. False when the
// file could not be written.
bool Store_Merchant_Stock(const std::string& key, const std::shared_ptr<TMerchant>& merchant, int day);
// The kept stock of a key and its day, or nullptr when none is kept.
std::shared_ptr<const TMerchant> Kept_Merchant_Stock(const std::string& key, int& day);
// Write_Kept_Merchant_Stocks and Forget_Kept_Merchant_Stocks, for the save
// and the load, are declared in interface/open_windows.h.
