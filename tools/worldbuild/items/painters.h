// One painter per family of item icons (see kinds.h). Each paints one
// 42 x 42 cell around its centre (21, 21), the icon's handle, from the
// icon's kind words and colours; gen_items.cpp picks the painter and puts
// the dark rim around the result. The files: weapons.cpp (blades, hafted),
// ranged.cpp (bows, arrows, spears, thrown), armour.cpp (shields, helmets,
// cloaks), body.cpp (torso, legs), worn.cpp (belts, gloves, boots),
// jewellery.cpp (rings, amulets, gems), writings.cpp (scrolls, books,
// notes, wands), vessels.cpp, reagents.cpp, trinkets.cpp (keys, lockpicks,
// torches, gold), oddments.cpp (food, bones, tools, odd objects).
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "items/look.h"
#include "items/style.h"

namespace items {

struct Icon {
    int frame = 0;
    std::vector<std::string> kind;  // the kind's lower-case words
    Look look;

    // Whether the kind has this word ("thin" in "thin dagger").
    bool is(std::string_view word) const {
        for (const auto& w : kind)
            if (w == word) return true;
        return false;
    }
};

using Painter = void (*)(Canvas& c, const Icon& icon, art::Rng& r);

void paint_blade(Canvas& c, const Icon& icon, art::Rng& r);
void paint_hafted(Canvas& c, const Icon& icon, art::Rng& r);
void paint_bow(Canvas& c, const Icon& icon, art::Rng& r);
void paint_arrows(Canvas& c, const Icon& icon, art::Rng& r);
void paint_spear(Canvas& c, const Icon& icon, art::Rng& r);
void paint_thrown(Canvas& c, const Icon& icon, art::Rng& r);
void paint_shield(Canvas& c, const Icon& icon, art::Rng& r);
void paint_helmet(Canvas& c, const Icon& icon, art::Rng& r);
void paint_cloak(Canvas& c, const Icon& icon, art::Rng& r);
void paint_torso(Canvas& c, const Icon& icon, art::Rng& r);
void paint_legs(Canvas& c, const Icon& icon, art::Rng& r);
void paint_belt(Canvas& c, const Icon& icon, art::Rng& r);
void paint_gloves(Canvas& c, const Icon& icon, art::Rng& r);
void paint_boots(Canvas& c, const Icon& icon, art::Rng& r);
void paint_ring(Canvas& c, const Icon& icon, art::Rng& r);
void paint_amulet(Canvas& c, const Icon& icon, art::Rng& r);
void paint_gem(Canvas& c, const Icon& icon, art::Rng& r);
void paint_scroll(Canvas& c, const Icon& icon, art::Rng& r);
void paint_book(Canvas& c, const Icon& icon, art::Rng& r);
void paint_note(Canvas& c, const Icon& icon, art::Rng& r);
void paint_wand(Canvas& c, const Icon& icon, art::Rng& r);
void paint_vessel(Canvas& c, const Icon& icon, art::Rng& r);
void paint_reagent(Canvas& c, const Icon& icon, art::Rng& r);
void paint_key(Canvas& c, const Icon& icon, art::Rng& r);
void paint_lockpick(Canvas& c, const Icon& icon, art::Rng& r);
void paint_torch(Canvas& c, const Icon& icon, art::Rng& r);
void paint_gold(Canvas& c, const Icon& icon, art::Rng& r);
void paint_food(Canvas& c, const Icon& icon, art::Rng& r);
void paint_bones(Canvas& c, const Icon& icon, art::Rng& r);
void paint_tool(Canvas& c, const Icon& icon, art::Rng& r);
void paint_odd(Canvas& c, const Icon& icon, art::Rng& r);

}  // namespace items
