/*
 * Runs the alchemy mixer window: a single instance held in Open_Mixer, with three slots
 * (container, reagent, reactant), a drag handle, a close box and a mix button. Create opens it.
 * Each frame, Do_Functions moves it or hands a click to Do_Click, and Draw_Window draws it. Mix
 * applies the outcome of Mix_Outcome to the slots. Close, and any mix that ends the window, gives
 * the remaining items back through Give_Back (backpack, spare cell, hand, or the ground). Several
 * steps keep a local copy of Open_Mixer because closing resets it while the window's own method is
 * still running.
 */
#include "interface/mixer_window.h"

#include <memory>
#include <string>

#include "core/globals.h"
#include "core/helpers.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/globals.h"
#include "interface/item_info.h"
#include "interface/message_box.h"
#include "interface/pointer.h"
#include "interface/screen_fx.h"
#include "interface/tile_effects.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "rules/alchemy.h"
#include "rules/globals.h"
#include "rules/script_support.h"

namespace {

// Index into Player->NET_SKILL passed to Mix_Outcome.
constexpr int Alchemy_Skill = 1;
// Damage type passed to Player->Trauma when a mix blows up.
constexpr int Fire = 1;
constexpr int Last_Backpack_Cell = 69;
constexpr int Spare_Backpack_Cell = 70;
constexpr int Burst_Potion = 10;
constexpr int Burst_Imbue = 11;
constexpr int Lamp_Charges = 500;

// A region of the window, each side strict.
struct TArea {
    int Left, Top, Right, Bottom;
    bool Holds(int px, int py) const { return Left < px && px < Right && Top < py && py < Bottom; }
};
// Indexed by slot number. Entry 0 is an empty area that holds no point, so it never lights up.
constexpr std::array<TArea, 4> Slot_Areas{{{0, 0, 0, 0}, {58, 33, 102, 75}, {31, 86, 73, 128}, {86, 86, 128, 128}}};
constexpr std::array<int, 4> Icon_X{0, 80, 52, 108};
constexpr std::array<int, 4> Icon_Y{0, 55, 108, 108};
constexpr TArea Mix_Button{14, 158, 144, 185};
// The drag handle: window-relative px and py from 1 to 23.
constexpr TArea Handle{0, 0, 24, 24};
constexpr int Close_Left = 136;
constexpr int Close_Bottom = 24;

// A null pointer and an item with an empty Description both count as an empty place.
bool Holds(const std::shared_ptr<TItem>& item) { return item && !item->Description.empty(); }

// Where an item given back goes: the first free backpack cell, else the
// spare cell while it is empty, else an empty pointer, each with its line.
// With none of them free it is not lost: it falls in a bag beside the
// player, as a script's dropped item does.
void Give_Back(std::shared_ptr<TItem> item) {
    // The name is copied first because the item itself is moved away before the log line is
    // written.
    const std::string name = item->Description;
    const auto back = [&name](std::shared_ptr<TItem>& place, std::shared_ptr<TItem>& what) {
        place = std::move(what);
        Add_Message(name + " retourne dans le sac. ", LOG_BLUE);
    };
    for (int cell = 1; cell <= Last_Backpack_Cell; ++cell) {
        if (!Holds(Inventory[static_cast<std::size_t>(cell)])) {
            back(Inventory[static_cast<std::size_t>(cell)], item);
            return;
        }
    }
    if (!Holds(Inventory[Spare_Backpack_Cell])) {
        back(Inventory[Spare_Backpack_Cell], item);
        return;
    }
    // The hand takes the item only when it holds no pointer at all, not merely an empty item.
    if (!Held_Item) {
        back(Held_Item, item);
        return;
    }
    Add_Message(name + " tombe au sol. ", LOG_BLUE);
    // Tile 0 is used when there is no Player.
    Drop_Item_Near(Player ? Player->Tile : 0, std::move(item));
}

void Refuse(const std::string& line) {
    Add_Message(line, LOG_YELLOW);
    plat::Play(Notice_Sound);
}

}  // namespace

void TMixer::Create() {
    // Only one window exists at a time; a second Create is ignored.
    if (Open_Mixer) return;
    auto w = std::make_shared<TMixer>();
    w->Mixer_Window = plat::Load_Image(GFX_Path + "Mixer.png");
    // Width and height are the image's last pixel coordinates, or 0 when the image fails to load.
    // The close box and the frame use them.
    w->width = w->Mixer_Window ? w->Mixer_Window->Width() - 1 : 0;
    w->height = w->Mixer_Window ? w->Mixer_Window->Height() - 1 : 0;
    Open_Mixer = std::move(w);
    Play_Sound("SFX_Magic");
}

void TMixer::Close() {
    if (!Open_Mixer) return;
    // Keep the window alive while its items go back.
    const std::shared_ptr<TMixer> self = Open_Mixer;
    for (int slot = Container_Slot; slot <= Reactant_Slot; ++slot) {
        std::shared_ptr<TItem>& place = self->Mixer_Slot[static_cast<std::size_t>(slot)];
        if (!Holds(place)) continue;
        Give_Back(std::move(place));
        place.reset();
    }
    plat::Play(Click_Sound);
    Open_Mixer.reset();
}

bool TMixer::Holds_Items() const {
    for (int slot = Container_Slot; slot <= Reactant_Slot; ++slot)
        if (Holds(Mixer_Slot[static_cast<std::size_t>(slot)])) return true;
    return false;
}

// Drops every slot's item, slot 0 included, without giving any back.
void TMixer::Forget_Items() {
    for (auto& place : Mixer_Slot) place.reset();
}

void TMixer::Draw_Window() {
    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    plat::Draw_Image(Mixer_Window, static_cast<float>(x), static_cast<float>(y));
    Draw_Shadow_Frame(x, y, width, height);
    for (int slot = Container_Slot; slot <= Reactant_Slot; ++slot) {
        const auto& item = Mixer_Slot[static_cast<std::size_t>(slot)];
        if (Holds(item)) item->DrawIcon(x + Icon_X[static_cast<std::size_t>(slot)], y + Icon_Y[static_cast<std::size_t>(slot)]);
    }
    // Shows the hovered slot's item info; HL_Mixer_Item is set in Do_Functions.
    if (HL_Mixer_Item > 0) Draw_Item_Info(Mixer_Slot[static_cast<std::size_t>(HL_Mixer_Item)], 0);
}

void TMixer::Do_Functions() {
    // Closing destroys the window: hold it until the step ends.
    const std::shared_ptr<TMixer> self = Open_Mixer;
    if (!Pointer) return;
    // Pointer position relative to the window's top-left, the frame that every TArea uses.
    const int px = Pointer->X - x, py = Pointer->Y - y;
    if (Bite == 1) {
        // While dragging, the window's corner follows the pointer 12 pixels up and left, keeping
        // the pointer over the middle of the 24-pixel handle. Releasing the button ends the drag.
        x = Pointer->X - 12;
        y = Pointer->Y - 12;
        if (Pointer->M1 == 0) Bite = 0;
        return;
    }
    HL_Mixer_Item = 0;
    // The areas do not overlap, so at most one slot matches.
    for (int slot = Container_Slot; slot <= Reactant_Slot; ++slot)
        if (Slot_Areas[static_cast<std::size_t>(slot)].Holds(px, py)) HL_Mixer_Item = slot;
    // Only an M1 of 1 counts as a click here; any other value, including a held button, leaves the
    // hover alone.
    if (Pointer->M1 != 1) return;
    Do_Click(px, py);
    // A click that closed the window (its close box, a mix that blew up or
    // fizzled) is used up with it: held on, it reads as nothing on the map.
    if (!Open_Mixer) Pointer->ClearMouse();
}

void TMixer::Do_Click(int px, int py) {
    if (Handle.Holds(px, py)) {
        Bite = 1;
        return;
    }
    // The close box: px from 137 to width - 1 and py from 1 to 23.
    if (Close_Left < px && px < width && 0 < py && py < Close_Bottom) {
        Close();
        return;
    }
    if (HL_Mixer_Item > 0) {
        std::shared_ptr<TItem>& place = Mixer_Slot[static_cast<std::size_t>(HL_Mixer_Item)];
        if (Held_Item) {
            // A stack is refused whole, so each slot holds exactly one item.
            if (Held_Item->Quantity > 1) {
                Refuse("Un seul objet toléré dans chaque emplacement du mélangeur. Clic-droit sur la pile d'objets du sac pour n'en prendre qu'un seul.  ");
            } else if (!Holds(place) && HL_Mixer_Item == Reagent_Slot && Held_Item->Item_Category != IC_REAGENT) {
                Refuse("Uniquement des réactifs à cet endroit. ");
            } else if (!Holds(place) && HL_Mixer_Item == Reactant_Slot && Held_Item->Item_Category != IC_REACTANT) {
                Refuse("Uniquement des réactifs à cet endroit.  ");
            } else {
                Play_Item_Sound(*Held_Item);
                // Exchanges the hand and the slot. The slot's former item, if any, goes to the
                // hand; an empty one leaves the hand clear.
                std::swap(place, Held_Item);
                if (!Holds(Held_Item)) Held_Item.reset();
            }
            // The click is consumed so it does not also act on the map or drop the item again.
            Pointer->ClearMouse();
        } else if (Holds(place)) {
            Held_Item = std::move(place);
            place.reset();
            Play_Sound("SFX_Pickup");
        }
        return;
    }
    if (Mix_Button.Holds(px, py)) {
        // Indexed by slot number, with 0 unused, matching the loop below.
        const char* missing[] = {
            nullptr,
            "Vous devez placer un objet (fiole vide) dans l'emplacement du Récipient avant de  &mélanger les composants.  ",
            "Vous devez placer un ^réactif avant de tenter de mélanger les composants.          ",
            "Vous devez placer un ^réactif dans l'emplacement avant de mélanger les composants.   ",
        };
        bool all = true;
        for (int slot = Container_Slot; slot <= Reactant_Slot; ++slot) {
            if (Holds(Mixer_Slot[static_cast<std::size_t>(slot)])) continue;
            // Every empty slot gets its own box in slot order. For example, an empty container and
            // reactant show two boxes and nothing mixes.
            Message_Box(missing[slot], "Ok", "XXX");
            all = false;
        }
        if (all) Mix();
    }
}

void TMixer::Mix() {
    // Close, in the blast and fizzle cases, resets Open_Mixer; this copy keeps the window alive
    // until Mix returns.
    const std::shared_ptr<TMixer> self = Open_Mixer;
    TItem& container = *Mixer_Slot[Container_Slot];
    const TMix_Result r = Mix_Outcome(container, Mixer_Slot[Reagent_Slot]->Description,
                                      Mixer_Slot[Reactant_Slot]->Description, Player->NET_SKILL[Alchemy_Skill]);
    const auto use_ingredients = [this] {
        Mixer_Slot[Reagent_Slot].reset();
        Mixer_Slot[Reactant_Slot].reset();
    };
    const auto imbued = [&](const std::string& line) {
        container.Value += Imbue_Value(r.Outcome, r.Level);
        Play_Sound("sfx_positive");
        TScreenFX::Create(Burst_Imbue, x + 80, y + 53, 0);
        use_ingredients();
        Add_Message(line, LOG_WHITE);
    };
    switch (r.Outcome) {
        case TMix_Outcome::No_Recipe: {
            Spawn_Effect("Colored Smoke", Player->Tile, 5);
            Spawn_Effect("BOOM!", Player->Tile, 0);
            Play_Sound("SFX_Blast1");
            // A quest item survives the blast and goes back with the window.
            for (int slot = Container_Slot; slot <= Reactant_Slot; ++slot) {
                auto& place = Mixer_Slot[static_cast<std::size_t>(slot)];
                // Every slot holds an item here, since Mix runs only when all three do; quest
                // items stay so that Close gives them back.
                if (place->Item_Category != IC_QUEST) place.reset();
            }
            Add_Message("Faites attention aux mélanges !", LOG_RED);
            Close();
            // Hurt last: the log reads the warning (and a quest item's return) before the wound it explains.
            Player->Trauma(Rand(1, 10) + 10, Fire, 0);
            break;
        }
        case TMix_Outcome::Too_Low:
            Spawn_Effect("Colored Smoke", Player->Tile, 3);
            Play_Sound("SFX_Poison");
            Add_Message("<<Ça pétille>> Il faut un niveau en alchimie de " + std::to_string(r.Needed_Skill) +
                            " ou plus pour bien mélanger la potion. ",
                        LOG_YELLOW);
            // Nothing is used up: Close gives all three items back.
            Close();
            break;
        case TMix_Outcome::Made: {
            TItemPtr potion = TItem::Forge_Item(r.Product, 0);
            // A potion the item sheet lacks is not made, and nothing is used up.
            if (!potion) break;
            potion->Rarity = 1;
            // The product replaces the container item itself and waits in the container slot to be
            // picked up.
            Mixer_Slot[Container_Slot] = std::move(potion);
            use_ingredients();
            Play_Sound("SFX_Potion");
            TScreenFX::Create(Burst_Potion, x, y, 0);
            break;
        }
        case TMix_Outcome::Lamp:
            // Charges are set to 500, not added to the current count.
            container.Charges = Lamp_Charges;
            Play_Sound("SFX_Potion");
            Add_Message("Vous avez réussi à recharger votre lampe.   ", LOG_WHITE);
            use_ingredients();
            break;
        case TMix_Outcome::Damage:
            // For example, level 2 renames "Hache" to "Hache +2". The accuracy case below changes
            // no name.
            container.Damage_Mod = r.Level;
            container.Description += " +" + std::to_string(r.Level);
            imbued("Cette arme est imprégnée de dégâts supplémentaires.");
            break;
        case TMix_Outcome::Accuracy:
            container.ToHit_Mod = r.Level;
            imbued("Cette arme est améliorée pour mieux pénétrer les armures");
            break;
        case TMix_Outcome::Armour:
            container.AR_Mod = r.Level;
            container.Description += " +" + std::to_string(r.Level);
            imbued("TSon armure est dotée d'une protection supplémentaire.");
            break;
        // Nothing is used up and the window stays open.
        case TMix_Outcome::Already:
            Refuse("Cet objet est déjà imprégné de matière. Il n'y a plus rien d'autre à faire.  ");
            break;
    }
}
