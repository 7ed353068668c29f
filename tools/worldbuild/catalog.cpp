/*
 * Turns image rows into finished sheets and gathers every family's rows into one image table and
 * one sound table.
 */
#include "catalog.h"

namespace world {

art::Canvas render(const ImageSpec& spec) {
    art::Canvas out(spec.width(), spec.height());
    // Each frame is painted on a fresh canvas of the cell's size, so painters work in cell
    // coordinates. It is then placed row-major; with per_row 8, frame 10 lands at column 2, row 1.
    for (int f = 0; f < spec.frames; ++f) {
        art::Canvas cell(spec.cell_w, spec.cell_h);
        spec.paint(cell, f);
        out.blit(cell, (f % spec.per_row) * spec.cell_w, (f / spec.per_row) * spec.cell_h);
    }
    return out;
}

std::vector<ImageSpec> all_images(const std::vector<items::IconRow>& icons) {
    std::vector<ImageSpec> out;
    // The order of these calls fixes the order of the rows in the returned table.
    add_ground_images(out);
    add_object_images(out);
    add_figure_images(out);
    add_gear_armour_images(out);
    add_gear_hand_images(out);
    add_effect_images(out);
    add_interface_images(out);
    add_item_images(out, icons);
    add_launcher_images(out);
    add_creature_images(out);
    add_level_images(out);
    add_ending_images(out);
    add_pointer_images(out);
    add_title_images(out);
    add_slot_window_images(out);
    add_editor_images(out);
    add_window_images(out);
    add_portrait_images(out);
    add_text_screen_images(out);
    add_projectile_images(out);
    add_lock_screen_images(out);
    return out;
}

std::vector<SoundSpec> all_sounds() {
    // Sound rows likewise follow the order of these calls.
    std::vector<SoundSpec> out;
    add_sounds(out);
    add_effect_sounds(out);
    add_ambience(out);
    add_music(out);
    add_creature_sounds(out);
    add_title_sounds(out);
    add_story_sounds(out);
    add_combat_sounds(out);
    add_object_sounds(out);
    return out;
}

}  // namespace world
