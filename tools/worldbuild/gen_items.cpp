// Item family: the item icons, items_mastersheet.png, 42 x 42 cells, 20 per
// row (12 rows), drawn around the cell's centre (their handle). An item's
// Icon is its frame.
//
// What each frame shows comes from the icon table, content/items/icons.csv
// (read at build time, see items/icon_table.h): the kind of object picks
// the family painter by its words (items/kinds.h) and the colour words
// give its colours (items/look.h). A frame the table does not list stays
// empty. The frames that matter to the rest of the game: 197 to 199 the
// gold piles (small, medium, large), 110 the torch, torso frames 64 and 78
// to 89 and leg frames 56 and 77 choose the armour drawn on the player.
#include <cstdio>
#include <map>
#include "catalog.h"
#include "items/kinds.h"
#include "items/painters.h"

namespace world {

namespace {

using items::Family;

items::Painter painter_of(Family f) {
    switch (f) {
        case Family::Blade: return items::paint_blade;
        case Family::Hafted: return items::paint_hafted;
        case Family::Bow: return items::paint_bow;
        case Family::Arrows: return items::paint_arrows;
        case Family::Spear: return items::paint_spear;
        case Family::Thrown: return items::paint_thrown;
        case Family::Shield: return items::paint_shield;
        case Family::Helmet: return items::paint_helmet;
        case Family::Cloak: return items::paint_cloak;
        case Family::Torso: return items::paint_torso;
        case Family::Legs: return items::paint_legs;
        case Family::Belt: return items::paint_belt;
        case Family::Gloves: return items::paint_gloves;
        case Family::Boots: return items::paint_boots;
        case Family::Ring: return items::paint_ring;
        case Family::Amulet: return items::paint_amulet;
        case Family::Scroll: return items::paint_scroll;
        case Family::Book: return items::paint_book;
        case Family::Note: return items::paint_note;
        case Family::Wand: return items::paint_wand;
        case Family::Vessel: return items::paint_vessel;
        case Family::Reagent: return items::paint_reagent;
        case Family::Gem: return items::paint_gem;
        case Family::Key: return items::paint_key;
        case Family::Lockpick: return items::paint_lockpick;
        case Family::Torch: return items::paint_torch;
        case Family::Food: return items::paint_food;
        case Family::Gold: return items::paint_gold;
        case Family::Bones: return items::paint_bones;
        case Family::Tool: return items::paint_tool;
        case Family::Odd: return items::paint_odd;
    }
    return items::paint_odd;
}

struct Planned {
    items::Icon icon;
    items::Painter paint;
};

}  // namespace

void add_item_images(std::vector<ImageSpec>& out, const std::vector<items::IconRow>& icons) {
    std::map<int, Planned> plan;
    for (const auto& row : icons) {
        auto family = items::family_of(row.kind);
        if (!family)
            std::fprintf(stderr, "qv_worldbuild: icon %d: no painter knows \"%s\", drawn as an odd object\n", row.frame,
                         row.kind.c_str());
        plan.emplace(row.frame, Planned{{row.frame, items::kind_words(row.kind), items::Look(row.colour)},
                                        painter_of(family.value_or(Family::Odd))});
    }
    out.push_back(sheet("items_mastersheet.png", kItemIconSize, kItemIconSize, kItemIconFrames, 20,
                        [plan = std::move(plan)](art::Canvas& c, int frame) {
                            auto it = plan.find(frame);
                            if (it == plan.end()) return;  // unused: transparent
                            art::Rng r("items_mastersheet.png", frame);
                            it->second.paint(c, it->second.icon, r);
                            items::outline(c);
                        }));
}

}  // namespace world
