/*
 * Map objects live in TInfo_List and are found by a linear scan on Tile. Clone builds a detached
 * copy whose eight items are new objects rather than shared with the source.
 */
#include "core/tinfo.h"

#include "core/globals.h"
#include "core/item.h"

TTInfo::TTInfo() {
    // Every slot gets its own empty item, so Clone can write into copy->Item[i] without a null
    // check.
    for (auto& item : Item) item = std::make_shared<TItem>();
}

std::shared_ptr<TTInfo> TTInfo::Get(int tile) {
    for (const auto& info : TInfo_List) {
        if (info && info->Tile == tile) return info;
    }
    return nullptr;
}

std::shared_ptr<TTInfo> TTInfo::Clone(int tile) {
    const std::shared_ptr<TTInfo> source = Get(tile);
    if (!source) return nullptr;
    auto copy = std::make_shared<TTInfo>();
    copy->Tile = source->Tile;
    copy->Description = source->Description;
    copy->Description2 = source->Description2;
    copy->Condition = source->Condition;
    copy->Resistance = source->Resistance;
    copy->Lock = source->Lock;
    copy->Trap = source->Trap;
    copy->Value = source->Value;
    copy->State = source->State;
    copy->Discovered = source->Discovered;
    copy->Remove_if_Empty = source->Remove_if_Empty;
    copy->Script = source->Script;
    // Only Description is taken from each source item; a null source slot leaves the copy's fresh
    // empty item in place.
    for (std::size_t i = 0; i < copy->Item.size(); ++i) {
        if (source->Item[i]) copy->Item[i]->Description = source->Item[i]->Description;
    }
    return copy;
}
