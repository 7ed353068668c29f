// The spell book window: its input (Do_Functions) and drawing (Draw_Window).
#include "interface/spell_selector.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "rules/globals.h"
#include "rules/spells.h"

namespace {

// Nine list rows of 15 pixels are visible. Level icons are 46 pixels wide, and the level hit test
// divides by the same width.
constexpr int Rows = 9;
constexpr int Row_Height = 15;
constexpr int Level_Width = 46;
// The least time between two rows scrolled by a held arrow.
constexpr int Scroll_Pause_Ms = 50;
// The scroll track's height in pixels, drawn from y 67 of the window.
constexpr int Track_Height = 104;
// The tablet's size when its picture is missing.
constexpr int Default_Wide = 279;
constexpr int Default_High = 299;

// Both bounds are excluded: Inside(dx, 13, 256) accepts 14 to 255.
bool Inside(int v, int low, int high) { return v > low && v < high; }

// The quick slot a digit key held at the click chooses: "2".."9" slots 1..8,
// "0" slot 9, the last of them held winning; slot 0 by default ("1").
int Held_Quick_Slot() {
    // This relies on the digit keys following D0 in plat::Key. Holding 3 and 7 gives slot 6, since
    // 7 is checked later; a held 0 overrides any other digit with slot 9.
    int slot = 0;
    for (int k = 2; k <= 9; ++k)
        if (plat::Key_Down(static_cast<plat::Key>(static_cast<int>(plat::Key::D0) + k))) slot = k - 1;
    if (plat::Key_Down(plat::Key::D0)) slot = 9;
    return slot;
}

// Needs a filled Spell_Table place; every index passed here comes from Known_Spell, which only
// takes filled places.
const TSpell& Table_Spell(int n) { return *Spell_Table[static_cast<std::size_t>(n)]; }

// "Voyage" from the book: set or recall the anchor of that level.
void Cast_Travel(int level) {
    TEntity& player = *Player;
    // level is the chosen casting level 1 to 6 and indexes the anchor arrays directly.
    const auto n = static_cast<std::size_t>(level);
    std::string spell = "Portail OK";
    if (!player.Portal_MapFile[n].empty()) {
        const int answer = Message_Box(
            "Vous lancez ^Voyage. L'emplacement que vous avez sélectionné est déjà ancré dans '" + player.Portal_MapName[n] + "'. Souhaitez-vous ouvrir un portail ou définir un point d'ancrage ? ||Vous pouvez annuler ce sort en appuyant sur *ESC.  ", "Set Anchor",
            "Voyager ?");
        // Answer 0 abandons the cast and 2 switches to recalling; any other answer keeps the
        // default spell name.
        if (answer == 0) return;
        if (answer == 2) spell = "Appel portail";
    }
    // Only when a right click could cast: the player idle in his own phase
    // and free to move.
    if (!Can_Start_Cast()) {
        plat::Play(Notice_Sound);
        return;
    }
    Start_Travel_Cast(spell, level);
}

// The bottom row: clear the quick slot, or ready the chosen spell.
void Bottom_Button(TSpell_Selector& book, int dx) {
    TEntity& player = *Player;
    // SelectQuickSpell is clamped into the slot range before it indexes Readied_Spell.
    const auto quick = static_cast<std::size_t>(std::clamp(Sys->SelectQuickSpell, 0, Entity_Quick_Slots - 1));
    // This branch needs no spell and no level chosen, a click on the right half of the bottom row,
    // and a readied spell in the current quick slot. It then clears that slot; once anything is
    // chosen, the same click readies instead.
    if (book.Selected_Spell == 0 && book.Selected_Level == 0 && dx > book.WIDE / 2 &&
        !player.Readied_Spell[quick].empty()) {
        Add_Message(player.Readied_Spell[quick] + " n'a pas été préparé.", LOG_GREEN);
        player.Readied_Spell[quick].clear();
        player.Readied_Spell_Level[quick] = 0;
        return;
    }
    // Either choice missing, with nothing to clear, ends in a hint and the notice sound.
    if (book.Selected_Spell == 0 || book.Selected_Level == 0) {
        Add_Message("Sélectionnez à la fois un sort et un niveau de lancement avant de pouvoir le préparer.    ", LOG_YELLOW);
        plat::Play(Notice_Sound);
        return;
    }
    const TSpell& spell = Table_Spell(book.Selected_Spell);
    const int level = book.Selected_Level;
    std::string refusal;
    // Player_Skill_Allows fills refusal with the reason shown in the log.
    if (!Player_Skill_Allows(spell, level, &refusal)) {
        Add_Message(refusal, LOG_YELLOW);
        plat::Play(Notice_Sound);
        return;
    }
    // The book closes before either outcome; Do_Functions holds its own reference, so this object
    // outlives the reset.
    TSpell_Selector::Close();
    // Voyage is cast at once rather than readied into a slot.
    if (spell.Name == "Voyage") {
        Cast_Travel(level);
        return;
    }
    // With no digit held the spell goes into slot 0, reported as [1].
    const auto slot = static_cast<std::size_t>(Held_Quick_Slot());
    player.Readied_Spell[slot] = spell.Name;
    player.Readied_Spell_Level[slot] = level;
    Add_Message(spell.Name + " Niveau " + std::to_string(level) + " est préparé dans l'emplacement [" +
                    std::to_string(slot + 1) + "]. Clic-droit, lancer. ",
                LOG_WHITE);
}

// Text with its dark shadow one pixel right and down.
void Shadowed_Text(const std::string& text, float x, float y) {
    plat::Set_Color(5, 5, 5);
    plat::Draw_Text(text, x + 1, y + 1);
    plat::Set_Color(255, 255, 255);
    plat::Draw_Text(text, x, y);
}

}  // namespace

void TSpell_Selector::Create() {
    auto book = std::make_shared<TSpell_Selector>();
    book->Spell_Tablet = plat::Load_Image(GFX_Path + "Spell_Tablet.png");
    book->Spell_Levels = plat::Load_Anim_Image(GFX_Path + "Spell_Levels.png", Level_Width, Level_Width, 0, 6);
    // WIDE and HIGH are one less than the picture's size. A 280 by 300 picture gives 279 and 299
    // and a corner at x 400 - 139 = 261, y 300 - 149 = 151.
    book->WIDE = book->Spell_Tablet ? book->Spell_Tablet->Width() - 1 : Default_Wide;
    book->HIGH = book->Spell_Tablet ? book->Spell_Tablet->Height() - 1 : Default_High;
    book->x = 400 - book->WIDE / 2;
    book->y = 300 - book->HIGH / 2;
    // The opening grows from the window's centre by half the size divided by Frames each step, in
    // whole pixels.
    book->Start_Opening(static_cast<float>(book->x + book->WIDE / 2), static_cast<float>(book->y + book->HIGH / 2),
                        static_cast<float>(book->WIDE / 2 / Frames), static_cast<float>(book->HIGH / 2 / Frames));
    Open_Spell_Selector = book;
    Add_Message("Clic-gauche pour choisir un sort et son niveau. Clic-droit pour obtenir sa description.  ", LOG_GREEN);
    Add_Message("Touche numérique (0-9) enfoncée et cliquez sur 'OK' pour configurer sa récupération plus rapidement. ", LOG_GREEN);
    Play_Sound("SFX_Magic");
}

void TSpell_Selector::Close() {
    plat::Play(Click_Sound);
    Open_Spell_Selector.reset();
    Pointer->ClearMouse();
}

void TSpell_Selector::Do_Functions() {
    const std::shared_ptr<TSpell_Selector> keep = Open_Spell_Selector;  // Close forgets the window
    TPointer& pointer = *Pointer;
    // While Bite is 1 the window follows the pointer, its corner 12 pixels up and left of it, and
    // nothing else runs; releasing the left button ends the drag.
    if (Bite == 1) {
        x = pointer.X - 12;
        y = pointer.Y - 12;
        if (pointer.M1 == 0) Bite = 0;
        return;
    }
    // No input is taken while an item is held or without a player.
    if (Held_Item || !Player) return;
    const TEntity& player = *Player;

    // Highlights reset and Known_Spell is rebuilt every frame. Known_Spell counts from 1, so with
    // three known spells its places 1 to 3 hold their table indexes.
    Highlighted_Spell = 0;
    Highlighted_Level = 0;
    Total_Known_Spells = 0;
    Selector_HL = 0;
    for (int n = 1; n < Spell_Table_Places && n < Entity_Spells; ++n)
        if (player.Spell[static_cast<std::size_t>(n)] == 1 && Spell_Table[static_cast<std::size_t>(n)])
            Known_Spell[static_cast<std::size_t>(++Total_Known_Spells)] = n;

    const bool over = pointer.Focus == FOCUS_SPELL_BOOK;
    const int dx = pointer.X - x;
    const int dy = pointer.Y - y;
    if (over) {
        if (Inside(dx, 13, 256) && Inside(dy, 51, 186)) {
            // dy 80 gives (80 - 51) / 15 = 1, the second visible row, showing Known_Spell[2 +
            // Spell_List_Handle]; a row past the last known spell highlights nothing.
            Selector_HL = (dy - 51) / Row_Height;
            if (Selector_HL + Spell_List_Handle < Total_Known_Spells)
                Highlighted_Spell = Known_Spell[static_cast<std::size_t>(Selector_HL + 1 + Spell_List_Handle)];
        }
        // dx 100 gives 100 / 46 + 1 = level 3; dx 14 to 274 covers levels 1 to 6.
        if (Inside(dx, 13, 275) && Inside(dy, 209, 273)) Highlighted_Level = dx / Level_Width + 1;
    }

    // Scrolling: the arrows held, at most a row every 50 ms; the wheel.
    const long long now = plat::Millisecs();
    // The last handle keeps the final rows full: 14 known spells give 5, showing spells 6 to 14.
    const int last_handle = std::max(Total_Known_Spells - Rows, 0);
    const bool on_arrows = Inside(dx, 260, 270);
    // A held arrow moves at most one row per Scroll_Pause_Ms, timed from the last move.
    if (pointer.M1 != 0 && over && on_arrows && now - LastScrollTime >= Scroll_Pause_Ms) {
        if (Inside(dy, 54, 66) && Spell_List_Handle > 0) {
            --Spell_List_Handle;
            LastScrollTime = now;
        }
        if (Inside(dy, 173, 186) && Total_Known_Spells > Rows && Spell_List_Handle < last_handle) {
            ++Spell_List_Handle;
            LastScrollTime = now;
        }
    }
    // The wheel turned down (negative) scrolls forward and turned up scrolls back, one row a
    // frame, kept within 0 and the last handle.
    if (over && pointer.Wheel < 0 && Total_Known_Spells > Rows) Spell_List_Handle = std::min(Spell_List_Handle + 1, last_handle);
    if (over && pointer.Wheel > 0) Spell_List_Handle = std::max(Spell_List_Handle - 1, 0);

    // One press may choose a spell, a level or both. After that, the top-left 24 by 24 corner
    // starts a drag, the top-right corner closes the book, and the bottom row acts through
    // Bottom_Button.
    if (pointer.M1 == 1 && over) {
        if (Highlighted_Spell != 0) Selected_Spell = Highlighted_Spell;
        if (Highlighted_Level != 0) Selected_Level = Highlighted_Level;
        if (Inside(dx, 0, 24) && Inside(dy, 0, 24)) Bite = 1;
        if (dx > 254 && dy < 24) {
            Close();
            return;
        }
        if (dy > 271) {
            Bottom_Button(*this, dx);
            return;
        }
    }
    // A right button on a highlighted spell logs its name and description, then clears the
    // pointer's buttons.
    if (pointer.M2 != 0 && Highlighted_Spell != 0) {
        const TSpell& spell = Table_Spell(Highlighted_Spell);
        Add_Message(".: " + spell.Name + " :.", LOG_WHITE);
        Add_Message(spell.description, LOG_BLUE);
        pointer.ClearMouse();
    }
}

void TSpell_Selector::Draw_Window() {
    // While the opening frame is drawn, nothing else is.
    if (Draw_Opening_Frame(Outline::Lines)) return;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    plat::Set_Font(Font);
    plat::Set_Color(255, 255, 255);
    plat::Set_Blend(plat::Blend::Mask);
    plat::Draw_Image(Spell_Tablet, fx, fy);
    plat::Set_Blend(plat::Blend::Alpha);
    Draw_Shadow_Frame(x, y, WIDE, HIGH);

    // The scroll bar.
    const float thumb = static_cast<float>(Track_Height) / static_cast<float>(std::max(Total_Known_Spells - 8, 1));
    plat::Set_Color(0, 0, 0);
    plat::Set_Alpha(0.5f);
    plat::Draw_Rect(fx + 262, fy + 67, 8, Track_Height);
    plat::Set_Color(255, 255, 255);
    plat::Draw_Rect(fx + 262, fy + 67 + static_cast<float>(Spell_List_Handle) * thumb, 8, thumb);
    plat::Set_Alpha(1);
    plat::Set_Blend(plat::Blend::Mask);

    // The hover bar is drawn before the rows so their text lies over it.
    if (Highlighted_Spell != 0) {
        plat::Set_Color(0, 60, 220);
        plat::Draw_Rect(fx + 14, fy + 52 + static_cast<float>(Row_Height * Selector_HL), 243, Row_Height);
    }
    const TEntity* player = Player.get();
    // Shows up to nine rows from Spell_List_Handle + 1, stopping at the last known spell.
    for (int k = 1; k <= Rows && k + Spell_List_Handle <= Total_Known_Spells; ++k) {
        const int s = Known_Spell[static_cast<std::size_t>(k + Spell_List_Handle)];
        const TSpell& spell = Table_Spell(s);
        const float t = fy + 52 + static_cast<float>(Row_Height * (k - 1));
        const bool selected = s == Selected_Spell;
        if (selected) {
            plat::Set_Color(150, 20, 0);
            plat::Draw_Rect(fx + 14, t, 243, Row_Height);
        }
        // "DI" sits one pixel right of where "EL" is drawn.
        Shadowed_Text(spell.Realm == REALM_DIVINE ? "DI" : "EL", fx + (spell.Realm == REALM_DIVINE ? 23 : 22), t);
        int cost_level = 1;
        // Only the selected row's cost follows a level: the hovered level, else the chosen one,
        // else 1. Every other row shows its level 1 cost.
        if (selected) cost_level = Highlighted_Level != 0 ? Highlighted_Level : Selected_Level != 0 ? Selected_Level : 1;
        const std::string cost = std::to_string(spell.Mana_Cost(cost_level));
        // The cost is centred on x 240 of the window.
        Shadowed_Text(cost, fx + 240 - static_cast<float>(plat::Text_Width(cost) / 2), t);
        std::string name = spell.Name;
        const int anchor = Highlighted_Level != 0 ? Highlighted_Level : Selected_Level;
        // On the selected Voyage row, the hovered or chosen level's anchor map name, or the
        // no-anchor note, follows the spell name.
        if (selected && player && anchor != 0 && spell.Name == "Voyage") {
            const auto n = static_cast<std::size_t>(anchor);
            name += player->Portal_MapFile[n].empty() ? std::string(" (Pas d'ancrage) ")
                                                      : " (" + player->Portal_MapName[n] + ")";
        }
        Shadowed_Text(name, fx + 54, t);
    }

    for (int i = 0; i < 6; ++i) {
        // The chosen level is tinted red, the hovered one white and the rest near black; the
        // chosen tint wins when a level is both.
        if (Selected_Level == i + 1)
            plat::Set_Color(170, 40, 0);
        else if (Highlighted_Level == i + 1)
            plat::Set_Color(255, 255, 255);
        else
            plat::Set_Color(10, 10, 10);
        // Icon i sits at 46 times i, matching the level hit test's division.
        plat::Draw_Image(Spell_Levels, fx + static_cast<float>(Level_Width * i), fy + 218, i);
    }
    plat::Set_Color(255, 255, 255);
}
