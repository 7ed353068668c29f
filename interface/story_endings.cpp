// The story's endings: the dark one, the massacre and the good one.
#include "interface/story_endings.h"

#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/message_box.h"
#include "interface/open_windows.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/system.h"

namespace {

// Times in milliseconds since the good sequence began; only Good_Ending_Frame reads them, while
// the dark sequence uses its own 3000.
constexpr std::int64_t kTextTurn = 24000;     // the first text fades out
constexpr std::int64_t kSecondText = 27000;   // the second text replaces it
constexpr std::int64_t kSecondTextIn = 30000;
constexpr std::int64_t kDusk = 55000;         // the light falls, the credits rise
constexpr std::int64_t kThanks = 96000;
constexpr std::int64_t kGoodEnd = 150000;

const char* Shown = "";

// Marks an ending as on the screen for as long as it runs (it ends the
// program, or a test stops it by an exception).
class TShowing {
public:
    // The destructor puts back "" even when the sequence is left by an exception.
    explicit TShowing(const char* name) { Shown = name; }
    ~TShowing() { Shown = ""; }
    TShowing(const TShowing&) = delete;
    TShowing& operator=(const TShowing&) = delete;
};

plat::ImagePtr Load(const char* name) { return plat::Load_Image(GFX_Path + name); }

// A missing image measures 0 and Draw skips it, so a file that fails to load only drops its layer.
int Width(const plat::ImagePtr& image) { return image ? image->Width() : 0; }
int Height(const plat::ImagePtr& image) { return image ? image->Height() : 0; }

void Draw(const plat::ImagePtr& image, float x, float y) {
    if (image) plat::Draw_Image(image, x, y);
}

// Every sound stopped, the music started once, the screen cleared.
void Begin(const char* music) {
    // Without Sys there is neither music nor presenting, but the screen is still cleared and alpha
    // blending set.
    if (Sys) {
        Sys->Stop_Sound();
        Sys->Music_Track[0] = plat::Load_Sound(music, false);
        Sys->Music_Channel = plat::Play(Sys->Music_Track[0]);
    }
    plat::Set_Cls_Color(0, 0, 0);
    plat::Cls();
    plat::Set_Blend(plat::Blend::Alpha);
}

void Discard_Input() {
    // Drains typed characters so that a key pressed before the ending does not end it on the first
    // Present.
    while (plat::Get_Char() != 0) {
    }
    plat::Flush_Keys();
    plat::Flush_Mouse();
}

// Presents the frame; true when the player asks to end.
bool Present() {
    if (Sys) Sys->Xflip();
    return plat::Get_Char() != 0 || plat::Mouse_Down(plat::MouseButton::Left) || plat::Mouse_Down(plat::MouseButton::Right);
}

// Alpha and scale are reset before the last clear so the final frame is plainly black; the program
// then ends with code 0.
[[noreturn]] void Finish() {
    plat::Set_Alpha(1);
    plat::Set_Scale(1, 1);
    plat::Cls();
    if (Sys) Sys->Xflip();
    plat::End_Program(0);
}

[[noreturn]] void Dark_Sequence(bool show_time) {
    // show_time picks both the label and the on-screen timer; the massacre ending runs with true.
    const TShowing showing(show_time ? "massacre" : "dark");
    Begin("music/insanity.ogg");
    TDark_Ending_Images images{Load("end1.png"), Load("end2.png"), Load("endtext1.png"), Load("credits.png"), Load("thankyou_text.png")};
    TDark_Ending s;
    Discard_Input();
    const std::int64_t t0 = plat::Millisecs();
    for (;;) {
        // t is measured from after the input was discarded.
        Dark_Ending_Frame(s, plat::Millisecs() - t0, Height(images.Text), Height(images.Credits), &images, show_time);
        if (Present()) break;
    }
    Finish();
}

}  // namespace

void Dark_Ending_Frame(TDark_Ending& s, std::int64_t t, int text_height, int credits_height,
                       const TDark_Ending_Images* images, bool show_time) {
    if (images) {
        plat::Cls();
        plat::Set_Alpha(s.A);
        plat::Set_Color(255, 255, 255);
        Draw(images->Background, 0, 0);
        if (show_time) plat::Draw_Text(std::to_string(t), 0, 0);
        plat::Set_Alpha(s.B);
        const int grey = static_cast<int>(s.G);
        plat::Set_Color(grey, grey, grey);
        Draw(images->Second, 0, 0);
        plat::Set_Alpha(s.A);
        plat::Set_Color(255, 255, 255);
        Draw(images->Text, 100, s.Y);
        Draw(images->Credits, static_cast<float>(400 - Width(images->Credits) / 2),
             s.Y + static_cast<float>(text_height) + 200.5f);
        plat::Set_Alpha(s.C);
        Draw(images->Thanks, static_cast<float>(400 - Width(images->Thanks) / 2),
             static_cast<float>(300 - Height(images->Thanks) / 2));
    }
    // A reaches 1 after 200 frames; B only starts after 3 seconds and needs 1000 frames; Y falls a
    // quarter pixel a frame, so from 600 it needs 2400 frames to reach 0, after which G darkens
    // the second background.
    if (s.A < 1) s.A += 0.005f;
    if (t > 3000) {
        if (s.B < 1) s.B += 0.001f;
        s.Y -= 0.25f;
        // The thank-you fades in once the credits' bottom edge, Y + text_height + 200.5 +
        // credits_height, rises above about 240; with text 400 and credits 800 high, that is when
        // Y passes -1160, 7040 frames after the scroll starts.
        if (s.Y < static_cast<float>(40 - (text_height + credits_height))) s.C += 0.005f;
    }
    if (s.Y < 0) s.G -= 0.1f;
}

bool Good_Ending_Frame(TGood_Ending& s, std::int64_t t, const TGood_Ending_Images* images) {
    const auto grey = [&s] { plat::Set_Color(s.L, s.L, s.L); };
    if (images) {
        plat::Cls();
        grey();
        plat::Set_Alpha(1);
        Draw(images->Sky, s.Sky_X, 0);
    }
    s.Sky_X -= 0.1f;

    if (images) {
        plat::Set_Scale(s.Tower_Scale, s.Tower_Scale);
        Draw(images->Tower, 400, s.Tower_Y);
    }
    s.Tower_Scale -= 0.0002f;
    s.Tower_Y -= 0.025f;
    // L brightens the sky, tower and town by 1 a frame up to 255 before dusk, then falls by 1 a
    // frame after it.
    if (t < kDusk && s.L < 255) ++s.L;

    if (images) {
        plat::Set_Scale(s.Town_Scale, s.Town_Scale);
        plat::Set_Alpha(s.Town_Alpha);
        grey();
        Draw(images->Town, 400, 0);

        plat::Set_Alpha(s.Text_Alpha);
        plat::Set_Scale(1, 1);
        plat::Set_Color(255, 255, 255);
        if (t < kSecondText) Draw(images->Text1, 100, 85);
        if (t > kSecondText) Draw(images->Text2, 100, static_cast<float>(300 - Height(images->Text2) / 2));
    }
    // Each fade at 0.0075 a frame takes about 134 frames: the first text fades in before 24 s and
    // out until 27 s, then the second text fades in until 30 s.
    if (t < kTextTurn) {
        if (s.Text_Alpha < 1) s.Text_Alpha += 0.0075f;
    } else if (t > kTextTurn && t < kSecondText) {
        if (s.Text_Alpha > 0) s.Text_Alpha -= 0.0075f;
    } else if (t > kSecondText && t < kSecondTextIn) {
        if (s.Text_Alpha < 1) s.Text_Alpha += 0.0075f;
    }

    if (images) {
        plat::Set_Color(255, 255, 255);
        plat::Set_Alpha(1);
        Draw(images->Credits, static_cast<float>(400 - Width(images->Credits) / 2), s.Credits_Top);
    }
    // After 24 s the town fades in and grows while the tower keeps shrinking and sinking.
    if (t > kTextTurn) {
        s.Town_Alpha += 0.003f;
        s.Town_Scale += 0.0002f;
    }
    if (t > kThanks) s.Thanks_Alpha += 0.007f;
    if (t > kDusk) {
        --s.L;
        s.Credits_Top -= 0.25f;
        s.Text_Alpha -= 0.004f;
    }

    if (images) {
        // The thank-you rises under the credits and stops in the middle.
        const float centred = static_cast<float>(300 - Height(images->Thanks) / 2);
        const float under = s.Credits_Top + static_cast<float>(Height(images->Credits));
        plat::Set_Alpha(s.Thanks_Alpha);
        // The thank-you follows the credits' bottom edge until it reaches screen centre: with a
        // 100-pixel image, centred is 250, so under 1000-pixel credits it stops when Credits_Top
        // reaches -750.
        Draw(images->Thanks, static_cast<float>(400 - Width(images->Thanks) / 2), under < centred ? under : centred);
    }
    // The frame at t just past 150 s is still drawn before this returns true.
    return t > kGoodEnd;
}

const char* Ending_Shown() { return Shown; }

void Dark_Ending() { Dark_Sequence(false); }

// The message box shows first, inside the "massacre" marker; the dark sequence then runs with the
// timer drawn.
void Massacre_Ending() {
    const TShowing showing("massacre");
    Play_Sound("SFX_Positive");
    Message_Box("Vous avez livré un terrible carnage et tué le chancelier et tous ses gardes. Chez &Mirefang &Games, nous pensions que cela était impossible ! Vous avez mérité le titre de ^Destroyer. Veuillez nous envoyer un e-mail pour nous confirmer ce message ! ", "Awesome", "XXX");
    Dark_Sequence(true);
}

void Good_Ending() {
    const TShowing showing("good");
    Begin("music/quorvane_theme.ogg");
    TGood_Ending_Images images{Load("endtown.png"), Load("endtower.png"), Load("endsky.png"), Load("endtext_good1.png"),
                               Load("endtext_good2.png"),      Load("credits.png"),       Load("thankyou_text.png")};
    // Set only for images that loaded; Good_Ending_Frame draws both at x 400.
    if (images.Town) images.Town->Set_Handle(512, 0);
    if (images.Tower) images.Tower->Set_Handle(219, 65);
    TGood_Ending s;
    Discard_Input();
    const std::int64_t t0 = plat::Millisecs();
    for (;;) {
        // over is read before Present so that the final frame is still presented before the loop
        // ends.
        const bool over = Good_Ending_Frame(s, plat::Millisecs() - t0, &images);
        if (Present() || over) break;
    }
    Finish();
}
