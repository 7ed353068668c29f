#include "interface/save_load_screens.h"

#include <optional>
#include <string>

#include "core/cache_files.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/save_slots.h"
#include "core/saved_games.h"
#include "core/sound_engine.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/mixer_window.h"
#include "interface/modal_exit.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

constexpr int Window_X = 150;
constexpr int Window_Y = 179;
constexpr int Window_W = 500;
constexpr int Window_H = 220;
constexpr int Load_Cell = 0;
constexpr int Save_Cell = 1;
constexpr int List_X = 310;
constexpr int Row_Step = 18;
constexpr int Date_Right = 620;
constexpr int Name_Room = 179;  // a name grows while at most this wide
constexpr int Key_Backspace = 8;
constexpr int Key_Enter = 13;
constexpr int Key_Escape = 27;

const char* const Empty_Slot_Name = " --- ";
const char* const Quick_Save_Name = "QuickSave";

struct TSlot_Screen {
    int Cell = Load_Cell;
    TSlot_Entries Entries = Read_Slot_Entries();
    plat::ImagePtr Window = plat::Load_Anim_Image(GFX_Path + "saveload.png", Window_W, Window_H, 0, 2);

    bool Saving() const { return Cell == Save_Cell; }
    const TSlot_Entry& Entry(int slot) const { return Entries[static_cast<std::size_t>(slot)]; }
    // What the list shows: the name, " --- " for an empty slot, and on the
    // save screen "QuickSave" for slot 1 even when empty.
    std::string Shown_Name(int slot) const {
        if (Saving() && slot == Quick_Save_Slot) return Quick_Save_Name;
        return Entry(slot).Used ? Entry(slot).Name : Empty_Slot_Name;
    }
};

int Row_Y(int slot) { return slot * Row_Step + 181; }

// The game screen behind the window, or black over the main menu.
void Draw_Background() {
    if (Sys->AtMainMenu == 1)
        plat::Cls();
    else
        Draw_Game_Screen();
}

void Draw_Window(const TSlot_Screen& screen) {
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(1);
    plat::Set_Scale(1, 1);
    plat::Set_Rotation(0);
    plat::Set_Color(255, 255, 255);
    plat::Draw_Image(screen.Window, Window_X, Window_Y, screen.Cell);
    Draw_Shadow_Frame(Window_X, Window_Y, Window_W - 1, Window_H - 1);
}

void Draw_Hover_Shading() {
    if (Slot_At(Pointer->X, Pointer->Y) == 0) return;
    plat::Set_Color(0, 0, 255);
    plat::Set_Alpha(0.3f);
    plat::Draw_Rect(305, static_cast<float>(Pointer->Y / Row_Step * Row_Step), 322, Row_Step);
    plat::Set_Alpha(1);
    plat::Set_Color(255, 255, 255);
}

// The list; the slot `skip` (its name being typed) is left out.
void Draw_Slots(const TSlot_Screen& screen, int skip = 0) {
    plat::Set_Font(Font);
    for (int slot = 1; slot <= Save_Slot_Count; ++slot) {
        if (slot == skip) continue;
        const float y = static_cast<float>(Row_Y(slot));
        const std::string name = screen.Shown_Name(slot);
        if (name == Empty_Slot_Name) {
            plat::Set_Color(255, 255, 255);
            plat::Draw_Text(name, List_X, y);
            continue;
        }
        plat::Set_Color(60, 200, 255);
        plat::Draw_Text(name, List_X, y);
        const TSlot_Entry& entry = screen.Entry(slot);
        if (entry.Used) {
            const std::string when = entry.Date + "  " + entry.Time;
            plat::Draw_Text(when, static_cast<float>(Date_Right - plat::Text_Width(when)), y);
        }
    }
    plat::Set_Color(255, 255, 255);
}

// The start of a frame of the slot list: the pointer updated, the picture
// drawn. The slot under the pointer, 0 for none.
int Slot_List_Frame(const TSlot_Screen& screen) {
    Pointer->UpdatePointer();
    Draw_Background();
    Draw_Window(screen);
    Draw_Hover_Shading();
    Draw_Slots(screen);
    return Slot_At(Pointer->X, Pointer->Y);
}

void Draw_Pointer() {
    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    plat::Draw_Image(Pointer->GFX[9], static_cast<float>(Pointer->X), static_cast<float>(Pointer->Y));
}

// The name typed for a slot: the name on Enter (maybe empty), nothing on
// Esc.
std::optional<std::string> Type_Save_Name(const TSlot_Screen& screen, int slot, std::string name) {
    const plat::ImagePtr cursor = plat::Load_Image(GFX_Path + "cursor.png");
    plat::Flush_Keys();
    for (;;) {
        Pointer->UpdatePointer();
        Draw_Background();
        Draw_Window(screen);
        Draw_Slots(screen, slot);
        plat::Set_Font(Font);
        const int typed = plat::Get_Text_Char();
        if (typed == Key_Enter) return name;
        if (typed == Key_Escape) return std::nullopt;
        if (typed == Key_Backspace && !name.empty()) {
            name.pop_back();
            Play_Sound("SFX_Pickup");
        } else if (typed >= 32 && typed <= 122) {
            if (plat::Text_Width(name) <= Name_Room) {
                name += static_cast<char>(typed);
                Play_Sound(plat::Visual_Random().Int(1, 2) == 1 ? "SFX_Scribble1" : "SFX_Scribble2");
            } else {
                plat::Play(Notice_Sound);
            }
        }
        const float y = static_cast<float>((slot - 1) * Row_Step);
        plat::Set_Color(255, 140, 100);
        plat::Draw_Text(name, List_X, y + 199);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(cursor, static_cast<float>(List_X + plat::Text_Width(name)), y + 161);
        Draw_Pointer();
        Sys->Xflip();
    }
}

// The delete question for a used slot (slot 1, the quick save, only says
// how to save over it). Deleting leaves the slot's folder empty.
void Ask_Delete(TSlot_Screen& screen, int slot) {
    if (slot == Quick_Save_Slot) {
        Message_Box("Clic gauche pour enregistrer par-dessus cette sauvegarde rapide. ", "OK", "XXX");
        return;
    }
    const std::string name = screen.Entry(slot).Name;
    if (Message_Box("Êtes-vous sûr de vouloir supprimer la partie   '" + name + "'?", "Oui", "No") != 1) return;
    const std::string folder = Slot_Dir(slot);
    if (!plat::Delete_Path(folder) || !plat::Create_Folder(folder)) {
        Message_Box("Error encountered while deleting saved game.", "Ok", "XXX");
    }
    screen.Entries = Read_Slot_Entries();
}

// A save refused: the line and the refusal sound (the keys and clicks go
// on the way out of Save_Game, as from its screen).
void Refuse_Save(const std::string& line) {
    Add_Message(line, LOG_YELLOW);
    plat::Play(Notice_Sound);
}

void Refuse_Save_While_Holding() {
    Refuse_Save(
        "Cet objet sera perdu à jamais si vous ne le remettez pas dans votre inventaire avant de "
        "sauvegarder !         ");
}

// The alchemy window's slots are not part of a save. The options menu
// closes too, so that the window can be emptied.
void Refuse_Save_While_Mixing() {
    Refuse_Save(
        "Le mélangeur n'est pas sauvegardé : remettez ses objets dans votre inventaire avant de sauvegarder !  "
        "       ");
    Sys->WINDOW_OPTIONS = 0;
}

}  // namespace

int Slot_At(int x, int y) {
    if (x < 306 || x > 627 || y < 199 || y > 373) return 0;
    return y / Row_Step - 10;
}

void Save_Game(int quick) {
    // However the save ends (saved from a row, refused, or left with Esc),
    // its click or key does not act again: F2 held would save again, and a
    // click on the QuickSave row would also land on the map under the row
    // (the options menu that opened the screen forgets it too as it leaves).
    const TModal_Exit clean_exit;
    if (Held_Item) {
        Refuse_Save_While_Holding();
        return;
    }
    if (Open_Mixer && Open_Mixer->Holds_Items()) {
        Refuse_Save_While_Mixing();
        return;
    }
    if (quick == 1) {
        Save_Game_To_Slot(Quick_Save_Slot, Quick_Save_Name);
        return;
    }

    TSlot_Screen screen;
    screen.Cell = Save_Cell;
    Pointer->ClearMouse();
    for (;;) {
        const int slot = Slot_List_Frame(screen);
        if (Pointer->M1 == 1 && slot == Quick_Save_Slot) {
            Save_Game_To_Slot(Quick_Save_Slot, Quick_Save_Name);
            return;
        }
        if (Pointer->M1 == 1 && slot != 0) {
            const TSlot_Entry& entry = screen.Entry(slot);
            const bool named = entry.Used && entry.Name != Quick_Save_Name;
            const std::optional<std::string> name = Type_Save_Name(screen, slot, named ? entry.Name : "");
            plat::Flush_Keys();
            Pointer->ClearMouse();
            if (name && !name->empty()) {
                Save_Game_To_Slot(slot, *name);
                return;
            }
            continue;
        }
        if (Pointer->M2 == 1 && slot != 0 && screen.Shown_Name(slot) != Empty_Slot_Name) {
            Ask_Delete(screen, slot);
            Pointer->ClearMouse();
            continue;
        }

        Draw_Pointer();
        if (plat::Key_Down(plat::Key::Escape)) return;
        Sys->Xflip();
    }
}

int Load_Game() {
    const TModal_Exit clean_exit;
    TSlot_Screen screen;
    screen.Cell = Load_Cell;
    Pointer->ClearMouse();
    int chosen = 0;
    while (chosen == 0) {
        const int slot = Slot_List_Frame(screen);
        if (Pointer->M1 == 1 && slot != 0) {
            if (screen.Entry(slot).Used)
                chosen = slot;
            else
                plat::Play(Notice_Sound);
        }
        Draw_Pointer();
        Sys->Xflip();
        if (chosen == 0 && plat::Key_Down(plat::Key::Escape)) return 0;
    }

    const plat::ImagePtr plaque = plat::Load_Image(GFX_Path + "loading_plaque.png");
    if (plaque) plat::Draw_Image(plaque, static_cast<float>(400 - plaque->Width() / 2), 80);
    Sys->Xflip();
    std::string refusal;
    if (!Load_Game_From_Slot(chosen, &refusal)) {
        Message_Box("La partie de l'emplacement ^" + std::to_string(chosen) + " n'a pas pu être chargée. ||" + refusal,
                    "OK", "XXX");
        return 0;
    }
    return 1;
}
