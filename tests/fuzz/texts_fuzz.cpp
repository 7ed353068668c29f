// The narrative and book texts: the first byte is the entry asked for, the
// rest the text file. The entry found is shown as the game shows it (the
// log, or the paged window) on the fixture map.
#include <string>
#include <string_view>

#include "fuzz_saved_game.h"
#include "fuzz_target.h"
#include "interface/text_entry.h"

namespace {

void Setup() {
    Fuzz_Copy_World_Files();
    Fuzz_Enter_Fixture_Map();
}

}  // namespace

QV_FUZZ_TARGET(texts, Setup) {
    if (size == 0) return 0;
    const int n = data[0];
    const std::string text =
        Find_Text_Entry(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), n);
    Fuzz_Guard([&text, n] { Show_Entry_Text(text, n, Book_Source, Text_Automatic); });
    return 0;
}
