/*
 * Runs the modal message box: clears pending input, lays out the text once, then redraws the
 * background, box, text, buttons and pointer each frame until a button, hot key, Enter or Esc
 * answers. While the character editor is up, the screen around the box is grabbed once into
 * SavedPieces and drawn back each frame, since Draw_Game_Screen does not draw the editor. A final
 * background draw after the loop removes the box from the screen.
 */
#include "interface/message_box.h"

#include <array>
#include <cctype>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/modal_button.h"
#include "interface/modal_exit.h"
#include "interface/pointer.h"
#include "platform/input.h"
#include "platform/pixmap.h"

namespace {

// The text's left edge, 25 pixels inside the box at kBoxX.
constexpr int kLeft = 265;
constexpr int kTop = 212;
constexpr int kLineStep = 15;
constexpr int kRoom = 266;  // a line + word narrower than this takes the word
constexpr int kBoxX = 240;
constexpr int kBoxY = 190;

constexpr plat::Rgb kWhite{255, 255, 255};
constexpr plat::Rgb kGold{255, 200, 10};
constexpr plat::Rgb kGreen{60, 255, 100};
constexpr plat::Rgb kPaleBlue{200, 200, 255};

// The back buffer around the box, kept while the character editor is up
// (it is not drawn by Draw_Game_Screen).
struct Piece {
    int x, y, w, h;
};
// Four strips around the box rectangle (x 240..559, y 191..407) on the 800 by 600 screen. The box
// itself is redrawn each frame, so that rectangle is not grabbed.
constexpr std::array<Piece, 4> kEditorPieces{{
    {0, 0, 240, 600}, {240, 0, 320, 191}, {240, 408, 320, 192}, {560, 0, 240, 600}}};

struct SavedPieces {
    std::array<plat::ImagePtr, 4> images{};

    // A failed grab leaves that piece's image empty.
    void Grab() {
        for (std::size_t i = 0; i < kEditorPieces.size(); ++i) {
            const Piece& p = kEditorPieces[i];
            const plat::PixmapPtr grab = plat::Grab_Pixmap(p.x, p.y, p.w, p.h);
            images[i] = grab ? plat::Image_From_Pixmap(*grab) : nullptr;
        }
    }
    // Draws the pieces with Solid blending so they replace the pixels below, then restores the
    // caller's blend mode.
    void Put_Back() const {
        const plat::Blend blend = plat::Get_Blend();
        plat::Set_Blend(plat::Blend::Solid);
        for (std::size_t i = 0; i < kEditorPieces.size(); ++i)
            plat::Draw_Image(images[i], static_cast<float>(kEditorPieces[i].x),
                             static_cast<float>(kEditorPieces[i].y));
        plat::Set_Blend(blend);
    }
};

// What lies behind the box: the editor's picture while the character editor
// is up, black over the main menu (no game is running), else the game.
void Draw_Background(const SavedPieces& pieces) {
    if (Sys->WINDOW_CHARED != 0)
        pieces.Put_Back();
    else if (Sys->AtMainMenu != 0)
        plat::Cls();  // no game runs behind the menu: its last frame, or a dead game's map, would show through
    else
        Draw_Game_Screen();
}

// For example, "Oui" gives 'o'. An empty label gives '\0', which matches no key.
char Hot_Key(const std::string& label) {
    return label.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(label[0])));
}

}  // namespace

std::vector<TMessageRun> Layout_Message_Text(std::string_view text,
                                             const std::function<int(std::string_view)>& width) {
    // '^', '&' and '*' colour their word gold, green and pale blue. Lines wrap within kRoom pixels
    // from kLeft.
    const TWord_Layout layout{kLeft, kRoom, kWhite, {{'^', kGold}, {'&', kGreen}, {'*', kPaleBlue}}, true};
    return Layout_Words(text, layout, width);
}

int Message_Box(const std::string& text, const std::string& first, const std::string& second) {
    // Esc too: the key that answers the box is not left to the screen below
    // (an options menu would close on it, the game's next pass open one).
    const TModal_Exit clean_exit;
    // Input pending from the screen below is dropped, so it cannot answer the box on its first
    // frame.
    plat::Flush_Keys();
    Pointer->ClearMouse();
    const plat::ImagePtr window = plat::Load_Image(GFX_Path + "msg_window.png");
    const plat::ImagePtr sheet = Load_Button_Sheet();

    SavedPieces pieces;
    // Grabbed before anything is drawn, so the pieces hold the editor's own picture.
    if (Sys->WINDOW_CHARED == 1) pieces.Grab();

    std::vector<TModalButton> buttons;
    // "XXX" as the second label means a single button, centred at x 341.
    const bool alone = second == "XXX";
    if (alone) {
        buttons.push_back({341, 355, first});
    } else {
        buttons.push_back({277, 355, first});
        buttons.push_back({405, 355, second});
    }
    std::array<char, 2> hot{Hot_Key(first), alone ? '\0' : Hot_Key(second)};
    // Equal hot keys are ambiguous, so both are dropped. For example, "Sauver" and "Supprimer"
    // both give 's', and then only clicks (or Enter, for a single button) answer.
    if (hot[0] == hot[1]) hot = {'\0', '\0'};

    plat::Set_Font(Font);
    const std::vector<TMessageRun> runs =
        Layout_Message_Text(text, [](std::string_view s) { return plat::Text_Width(s); });

    int result = 0;
    // Loops until result is set; Esc leaves from inside the loop.
    while (result == 0) {
        Pointer->UpdatePointer();
        Draw_Background(pieces);

        plat::Set_Blend(plat::Blend::Mask);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(window, kBoxX, kBoxY);
        if (window) {
            plat::Set_Blend(plat::Blend::Alpha);
            // The frame is traced on the image's last pixel coordinates, which is why width and
            // height lose 1.
            Draw_Shadow_Frame(kBoxX, kBoxY, window->Width() - 1, window->Height() - 1);
            plat::Set_Blend(plat::Blend::Mask);
        }

        plat::Set_Font(Font);
        for (const TMessageRun& run : runs) {
            plat::Set_Color(run.Color.r, run.Color.g, run.Color.b);
            plat::Draw_Text(run.Text, static_cast<float>(run.X),
                            static_cast<float>(kTop + kLineStep * run.Line));
        }
        plat::Set_Color(255, 255, 255);

        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // The first button that reports a click wins; later ones cannot overwrite result.
            if (buttons[i].Follow(Pointer->M1, Pointer->X, Pointer->Y) && result == 0)
                result = static_cast<int>(i) + 1;
        }
        for (const TModalButton& button : buttons) button.Draw(sheet);

        const int typed = plat::Get_Char();
        // Esc returns 0 at once, even in a frame where a button has just answered, and skips the
        // final background redraw.
        if (typed == 27) return 0;
        if (result == 0 && typed != 0) {
            // Enter answers only a single-button box, and plays no key sound; with two buttons
            // only the hot keys count.
            if (typed == 13 && alone) {
                result = 1;
            } else {
                for (std::size_t i = 0; i < hot.size(); ++i) {
                    if (hot[i] != '\0' && typed == static_cast<unsigned char>(hot[i])) {
                        result = static_cast<int>(i) + 1;
                        Play_Sound("SFX_Key_Punch");
                        break;
                    }
                }
            }
        }

        // The pointer is drawn last so it stays above the box, then Xflip shows the frame.
        plat::Draw_Image(Pointer->GFX[9], static_cast<float>(Pointer->X), static_cast<float>(Pointer->Y));
        Sys->Xflip();
    }

    Draw_Background(pieces);
    return result;
}
