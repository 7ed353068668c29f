#include "game/launcher.h"

#include <array>

#include "core/config_file.h"
#include "core/helpers_draw.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/system.h"

namespace {

// One of the three choices: its band of pointer heights (open at both
// ends), where its label goes and its two values with their labels.
struct Launch_Choice {
    int top;
    int bottom;
    int label_y;
    int first;   // the value of label 0; any other value shows label 1
    int second;  // the value a click on label 0 gives
    std::array<const char*, 2> labels;
};

constexpr std::array<Launch_Choice, 3> kChoices = {{
    {207, 247, 219, 1, 2, {"DirectX", "OpenGL"}},
    {266, 304, 278, 16, 32, {"16-bit (Couleurs Milliers)", "32-bit (Couleurs Millions)"}},
    {321, 362, 335, 1, 2, {"Plein écran 800 x 600", "Fenêtré"}},
}};
constexpr int kLaunchZone = 4;  // below the choices; the picture shows the button
constexpr int kLaunchTop = 382;
constexpr int kLabelCentreX = 165;

// 0 outside every zone, 1 to 3 the choices, 4 the launch zone.
int Zone_At(int y) {
    int zone = 0;
    for (std::size_t i = 0; i < kChoices.size(); ++i)
        if (y > kChoices[i].top && y < kChoices[i].bottom) zone = static_cast<int>(i) + 1;
    if (y > kLaunchTop) zone = kLaunchZone;
    return zone;
}

[[noreturn]] void Launcher_Failed(const char* what) {
    plat::Print_Error(std::string("Launch Menu: ") + what);
    plat::End_Program(1);
}

}  // namespace

void Launch_Menu(const std::string& folder) {
    const plat::ImagePtr background = plat::Load_Image("pak::linux_launch.png");
    const plat::FontPtr font = plat::Load_Font("incbin::incbin/f1.ttf", 16, true);
    if (!background) Launcher_Failed("cannot load linux_launch.png");

    plat::Set_Window_Title("Launch Menu");
    plat::ScreenMode mode;
    mode.width = background->Width();
    mode.height = background->Height();
    mode.fullscreen = false;
    if (!plat::Open_Screen(mode)) Launcher_Failed("cannot open a window");
    Set_Window_Icon();

    ScreenConfig config{1, 32, 1, 60};
    Read_Screen_Config(folder + Config_File_Name, config);
    std::array<int*, 3> values = {&config.Renderer, &config.BitDepth, &config.Screen};

    const plat::SoundPtr click = plat::Load_Sound("sound/MouseClick.wav", false);
    plat::Channel music = plat::Play(plat::Load_Sound("sound/launch.wav", false));

    std::array<int, 3> label{};
    for (std::size_t i = 0; i < kChoices.size(); ++i) label[i] = *values[i] == kChoices[i].first ? 0 : 1;
    plat::Set_Font(font);
    plat::Set_Blend(plat::Blend::Alpha);

    bool launch = false;
    while (!launch) {
        const int zone = Zone_At(plat::Mouse_Y());
        if (plat::Mouse_Down(plat::MouseButton::Left)) {
            plat::Flush_Mouse();  // one press acts once however long it is held
            if (zone >= 1 && zone <= 3) {
                plat::Play(click);
                const std::size_t i = static_cast<std::size_t>(zone - 1);
                label[i] = label[i] == 0 ? 1 : 0;
                *values[i] = label[i] == 1 ? kChoices[i].second : kChoices[i].first;
            } else if (zone == kLaunchZone) {
                plat::Play(click);
                launch = true;
            }
        }

        plat::Cls();
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(background, 0, 0);
        for (std::size_t i = 0; i < kChoices.size(); ++i) {
            if (zone == static_cast<int>(i) + 1) plat::Set_Color(100, 255, 100);
            else plat::Set_Color(255, 255, 255);
            const char* text = kChoices[i].labels[label[i]];
            plat::Draw_Text(text, kLabelCentreX - plat::Text_Width(text) / 2, kChoices[i].label_y);
        }

        plat::Flip();
        plat::Delay(5);
        if (plat::Close_Requested()) plat::End_Program(0);
    }

    Write_Screen_Config(folder + Config_File_Name, config);  // a failed write is not reported
    music.Stop();
}
