// The saved item record, as the last item slot of a saved game's character
// record (what follows the items, the last spell flags, is read only when
// the input leaves bytes for it).
#include <vector>

#include "core/inventory.h"
#include "core/item.h"
#include "fuzz_saved_game.h"
#include "fuzz_target.h"
#include "platform/stream.h"

namespace {

// The saved "char" up to the record of the last item slot.
std::vector<std::uint8_t> char_head;

void Setup() {
    Fuzz_Prepare_Saved_Game();
    // The game just saved: its last slot's record and the four spell flags
    // after it close the file.
    plat::BufferStream last;
    Inventory[Inventory_Size - 1]->Save_Item(last);
    const std::vector<std::uint8_t> saved = Fuzz_Slot_File("char");
    char_head.assign(saved.begin(), saved.end() - static_cast<std::ptrdiff_t>(last.Bytes().size() + 16));
}

}  // namespace

QV_FUZZ_TARGET(item_record, Setup) {
    std::vector<std::uint8_t> file = char_head;
    file.insert(file.end(), data, data + size);
    Fuzz_Load_Slot_With("char", file);
    return 0;
}
