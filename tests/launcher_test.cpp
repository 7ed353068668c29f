// The launcher: what it shows for the file it reads, how the pointer's
// height picks a choice, what it writes, and closing its window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "game/launcher.h"
#include "harness.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/png_codec.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "temp_folder.h"

namespace {

using plat::InputFrame;

constexpr int kWidth = 330;
constexpr int kHeight = 430;

// A launcher picture with no black (the mask colour) and no two equal rows
// or columns nearby, so a misplaced background shows.
std::vector<std::uint32_t> Background_Pixels() {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(kWidth) * kHeight);
    // Red runs 30 to 119 with the column and green 30 to 119 with the row, and blue stays 80, so
    // no pixel is black. Columns or rows less than 90 apart always differ; for example, x 0 and x
    // 90 both give red 30.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) px[static_cast<std::size_t>(y) * kWidth + x] = plat::Argb(30 + x % 90, 30 + y % 90, 80);
    return px;
}

// Serves "pak::linux_launch.png" in place of the pack manager.
class LaunchPictureFactory : public plat::StreamFactory {
public:
    explicit LaunchPictureFactory(std::vector<std::uint8_t> png) : png_(std::move(png)) {}
    plat::StreamPtr CreateStream(std::string_view, std::string_view protocol, std::string_view path, bool,
                                 bool writeable) override {
        // Only a read of "linux_launch.png" over the "pak" protocol gets a stream. Any other name,
        // protocol or a writeable request gets nullptr.
        if (protocol != "pak" || path != "linux_launch.png" || writeable) return nullptr;
        return std::make_unique<plat::MemoryStream>(png_);
    }

private:
    std::vector<std::uint8_t> png_;
};

// The end hook throws this tag when the script runs out. A launcher that is still polling then
// stops the test instead of waiting for input forever.
struct ScriptUsedUp {};

// Only the height picks a band. The x of 160 sits near the labels' centre of 165.
InputFrame At(int y, bool left = false) { return {.x = 160, .y = y, .left = left}; }
// A press in one frame, the release in the next.
std::vector<InputFrame> Clicks(std::initializer_list<int> heights) {
    // For example, Clicks({220, 383}) gives four frames: a press at 220, its release, a press at
    // 383 and its release.
    std::vector<InputFrame> frames;
    for (int y : heights) {
        frames.push_back(At(y, true));
        frames.push_back(At(y));
    }
    return frames;
}

// The same text is used to write the input file and to compare the output byte for byte. The
// launcher must therefore write these comment lines, the CRLF endings and the order Renderer,
// BitDepth, Screen, RefreshHz exactly.
std::string Cfg_Text(const ScreenConfig& c) {
    return "; Renderer - [1] DirectX, [2] OpenGL\r\n" + std::to_string(c.Renderer) +
           "\r\n; Color Depth - [16] 16-bit, [32] 32-bit\r\n" + std::to_string(c.BitDepth) +
           "\r\n; Screen Mode - [1] Full-screen, [2] Windowed\r\n" + std::to_string(c.Screen) +
           "\r\n; Screen Refresh Rate (Hz) -- 60Hz is recommended for best performace!\r\n" +
           std::to_string(c.RefreshHz) + "\r\n";
}

class LauncherTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Clear_Close_Request drops any close left pending by an earlier test, so the first frame
        // here is not read as a close.
        plat::Use_Silent_Audio();
        plat::Flush_Mouse();
        plat::Clear_Close_Request();
        const auto px = Background_Pixels();
        plat::Register_Stream_Factory(std::make_unique<LaunchPictureFactory>(plat::Encode_Png(kWidth, kHeight, px, 1)));
        // Each test sets its own script. Running past its end throws ScriptUsedUp.
        plat::Set_Input_Script_End_Hook([] { throw ScriptUsedUp{}; });
        // The trailing slash is needed because file names are appended to folder_ directly, as
        // Cfg_Path does.
        folder_ = dir_.Path() + "/";
    }
    void TearDown() override {
        // Each hook and factory set in SetUp is undone here, so later tests do not inherit them.
        plat::Clear_Input_Script();
        plat::Set_Input_Script_End_Hook(nullptr);
        plat::Clear_Stream_Factories();
        plat::Set_End_Hook({});
        ScreenFixture::TearDown();
    }

    std::string Cfg_Path() const { return folder_ + "quorvane.cfg"; }
    std::optional<std::string> Cfg_File() const {
        std::vector<std::uint8_t> bytes;
        // nullopt means the file could not be read. This lets the tests tell "never written" apart
        // from written text.
        if (!plat::Load_Bytes(Cfg_Path(), bytes)) return std::nullopt;
        return std::string(bytes.begin(), bytes.end());
    }

    // The launcher's frame as it should look: the picture at (0, 0), the
    // three labels centred on x 165, the hovered one green.
    static std::vector<std::uint32_t> Expected_Frame(const std::array<const char*, 3>& labels, int hovered) {
        static const std::array<int, 3> label_y = {219, 278, 335};
        // The reference is drawn on the live screen with the same platform calls and then grabbed.
        // Any earlier grab of the launcher's frame is overwritten.
        plat::Set_Cls_Color(0, 0, 0);
        plat::Cls();
        plat::Set_Blend(plat::Blend::Alpha);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(plat::Load_Image("pak::linux_launch.png"), 0, 0);
        plat::Set_Font(plat::Load_Font("incbin::incbin/f1.ttf", 16, true));
        for (int i = 0; i < 3; ++i) {
            // hovered counts bands from 1, and 0 lights none.
            if (hovered == i + 1) plat::Set_Color(100, 255, 100);
            else plat::Set_Color(255, 255, 255);
            // The division is integer division: a label 57 pixels wide is drawn at x 165 - 28 =
            // 137.
            plat::Draw_Text(labels[i], 165 - plat::Text_Width(labels[i]) / 2, label_y[i]);
        }
        return Screen_Pixels();
    }
    static std::vector<std::uint32_t> Screen_Pixels() {
        auto grab = plat::Grab_Pixmap(0, 0, kWidth, kHeight);
        // If the grab fails, the result is empty, and the size check in the test then fails.
        return grab ? std::vector<std::uint32_t>(grab->Pixels().begin(), grab->Pixels().end())
                    : std::vector<std::uint32_t>{};
    }

    TempFolder dir_;
    std::string folder_;
};

TEST_F(LauncherTest, OpensItsOwnWindowTheSizeOfThePicture) {
    plat::Set_Input_Script(Clicks({383}));
    Launch_Menu(folder_);
    ASSERT_TRUE(plat::Screen_Is_Open());
    EXPECT_EQ(plat::Screen_Width(), kWidth);
    EXPECT_EQ(plat::Screen_Height(), kHeight);
    EXPECT_STREQ(SDL_GetWindowTitle(plat::Screen_Window()), "Launch Menu");
    EXPECT_EQ(SDL_GetWindowFlags(plat::Screen_Window()) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST_F(LauncherTest, ShowsTheLabelsOfTheValuesAndLightsTheHoveredBand) {
    const char* directx = "DirectX";
    const char* opengl = "OpenGL";
    const char* d16 = "16-bit (Couleurs Milliers)";
    const char* d32 = "32-bit (Couleurs Millions)";
    const char* full = "Plein écran 800 x 600";
    const char* window = "Fenêtré";
    struct Case {
        const char* what;
        std::optional<ScreenConfig> file;
        int y;
        std::array<const char*, 3> labels;
        int hovered;
    };
    // The band edges follow from these heights. The renderer band covers 208 to 246, so 247 lights
    // nothing. 303 is still in the depth band, and 304 is past it. A stored 3 or 0 shows the
    // second label, as a value of 2 would.
    const Case cases[] = {
        {"first start, pointer above the bands", std::nullopt, 100, {directx, d32, full}, 0},
        {"the second values", ScreenConfig{2, 16, 2, 60}, 100, {opengl, d16, window}, 0},
        {"a renderer of 3 shows the second label", ScreenConfig{3, 32, 1, 60}, 100, {opengl, d32, full}, 0},
        {"values of 0 show the second labels", ScreenConfig{0, 0, 0, 0}, 100, {opengl, d32, window}, 0},
        {"renderer band, top", std::nullopt, 208, {directx, d32, full}, 1},
        {"renderer band, bottom", std::nullopt, 246, {directx, d32, full}, 1},
        {"between the first two bands", std::nullopt, 247, {directx, d32, full}, 0},
        {"depth band", std::nullopt, 303, {directx, d32, full}, 2},
        {"between the last two bands", std::nullopt, 304, {directx, d32, full}, 0},
        {"screen band", std::nullopt, 322, {directx, d32, full}, 3},
        {"launch zone has no label", std::nullopt, 383, {directx, d32, full}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the file keeps one case's config from leaking into the next.
        std::filesystem::remove(Cfg_Path());
        if (c.file) dir_.Write("quorvane.cfg", Cfg_Text(*c.file));
        // Four frames are scripted but only two are run. The end hook therefore never fires before
        // the frame is grabbed.
        plat::Set_Input_Script(std::vector<InputFrame>(4, At(c.y)));
        // Frame 2 is drawn with the pointer where frame 1's poll put it.
        EXPECT_EQ(Run_Frames(2, [&] { Launch_Menu(folder_); }), 2);
        // The frame is grabbed before Expected_Frame redraws the screen.
        const auto shown = Screen_Pixels();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(kWidth) * kHeight);
        // Comparing with == reports a plain true/false rather than dumping 141900 pixels on a
        // mismatch.
        EXPECT_TRUE(shown == Expected_Frame(c.labels, c.hovered));
    }
}

TEST_F(LauncherTest, WritesTheChoicesWhenLaunched) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::vector<InputFrame> script;
        ScreenConfig written;
    };
    // Traces: the inner heights 208 and 246 both hit the renderer, giving 1→2→1. Then 267 sets
    // depth 32→16, and 361 sets screen 1→2, which gives {1, 16, 2, 60}. The short file reads
    // renderer 2 and the missing values as 0. The click at 280 turns depth 0 into 16.
    std::vector<Case> cases = {
        {"first start writes the defaults", std::nullopt, Clicks({383}), {1, 32, 1, 60}},
        {"the refresh rate is kept", Cfg_Text({2, 16, 2, 75}), Clicks({383}), {2, 16, 2, 75}},
        {"a renderer of 3 is written back", Cfg_Text({3, 32, 1, 60}), Clicks({383}), {3, 32, 1, 60}},
        {"one click on a renderer of 3 gives 1", Cfg_Text({3, 32, 1, 60}), Clicks({220, 383}), {1, 32, 1, 60}},
        {"each choice switched", std::nullopt, Clicks({220, 280, 340, 383}), {2, 16, 2, 60}},
        {"and switched back", Cfg_Text({2, 16, 2, 60}), Clicks({220, 280, 340, 383}), {1, 32, 1, 60}},
        {"the band's inner heights", std::nullopt, Clicks({208, 246, 267, 361, 383}), {1, 16, 2, 60}},
        {"a short file: missing values 0, kept unless clicked", std::string("; r\r\n2\r\n"),
         Clicks({280, 383}), {2, 16, 0, 0}},
    };
    // The bands are open at both ends, and the launch zone starts below 382:
    // a click there does nothing, and the click on the renderer that follows
    // counts.
    for (int y : {207, 247, 266, 304, 321, 362, 382})
        cases.push_back({"a click between the zones", std::nullopt, Clicks({y, 220, 383}), {2, 32, 1, 60}});
    // However long the button is held, a press acts once.
    std::vector<InputFrame> held(6, At(220, true));
    // The button is never released between 220 and 383. Moving onto the launch zone while still
    // held therefore does not launch, and only the later click at 383 does.
    held.push_back(At(383, true));  // still the same press
    held.push_back(At(383));
    for (const auto& f : Clicks({383})) held.push_back(f);
    cases.push_back({"a held button switches once", std::nullopt, held, {2, 32, 1, 60}});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(Cfg_Path());
        if (c.file) dir_.Write("quorvane.cfg", *c.file);
        plat::Set_Input_Script(c.script);
        ASSERT_NO_THROW(Launch_Menu(folder_));
        // A leftover frame would mean the launch came on an earlier click than the last one.
        EXPECT_EQ(plat::Input_Script_Left(), 0u) << "launched before the end of the script";
        EXPECT_EQ(Cfg_File(), Cfg_Text(c.written));
    }
}

TEST_F(LauncherTest, ClosingTheWindowEndsTheProgramWithoutWriting) {
    int ended = -1;
    // The hook records the exit code. Launch_Menu is still expected to leave by throwing
    // ProgramEnded.
    plat::Set_End_Hook([&](int code) { ended = code; });
    for (bool had_file : {false, true}) {
        SCOPED_TRACE(had_file ? "with a file" : "without a file");
        std::filesystem::remove(Cfg_Path());
        const std::string before = Cfg_Text({2, 16, 2, 75});
        if (had_file) dir_.Write("quorvane.cfg", before);
        auto script = Clicks({220});
        // The close comes after a click on the renderer, so an unwritten switch shows as an
        // unchanged file.
        script.push_back({.close = true});
        plat::Set_Input_Script(script);
        EXPECT_THROW(Launch_Menu(folder_), plat::ProgramEnded);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(Cfg_File(), had_file ? std::optional<std::string>(before) : std::nullopt);
        // The close request stays set otherwise, and the next pass would end on its first frame.
        plat::Clear_Close_Request();
    }
}

TEST_F(LauncherTest, LaunchesAsWrittenWhenTheFileCannotBeWritten) {
    plat::Set_Input_Script(Clicks({383}));
    // The folder does not exist, so writing fails. Launch_Menu must still return normally and must
    // not create the folder.
    ASSERT_NO_THROW(Launch_Menu(folder_ + "missing/"));
    EXPECT_FALSE(std::filesystem::exists(folder_ + "missing"));
}

TEST_F(LauncherTest, MissingPictureEndsTheProgram) {
    // With no factory, the launch picture cannot be loaded. The program must end with a non-zero
    // code before any file is written.
    plat::Clear_Stream_Factories();
    int ended = -1;
    plat::Set_End_Hook([&](int code) { ended = code; });
    plat::Set_Input_Script(Clicks({383}));
    EXPECT_THROW(Launch_Menu(folder_), plat::ProgramEnded);
    EXPECT_NE(ended, 0);
    EXPECT_FALSE(Cfg_File());
}

}  // namespace
