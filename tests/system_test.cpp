/*
 * Tests plat's system helpers: the Documents folder as read from the XDG user-dirs file, the
 * program's own folder, the date and time text, UTF-8 output to the standard streams and to a
 * message box with no display, and End_Program, which calls a set hook and then throws
 * ProgramEnded, or exits the process when no hook is set. Tests that move $HOME or the current
 * folder do so through TempFolder, which restores both when it goes.
 */
#include <gtest/gtest.h>


#include "platform/system.h"
#include "temp_folder.h"

using namespace plat;

TEST(System, DocumentsFolder) {
    TempFolder home;
    home.Set_Home();
    unsetenv("XDG_CONFIG_HOME");
    const std::string h = home.Path();

    // With no user-dirs file, the folder falls back to $HOME/Documents.
    EXPECT_EQ(Documents_Folder(), h + "/Documents");

    struct Case {
        const char* file;
        std::string want;
    };
    // "$HOME/" becomes the home path, a trailing slash is dropped and escaped quotes are
    // unescaped; a relative path, "$HOMEY", an unclosed quote or a commented-out line each fall
    // back to the default.
    const Case cases[] = {
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", h + "/Dokumente"},
        {"XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", "/srv/docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", h + "/My \"Docs\""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", h},
        {"XDG_DOCUMENTS_DIR=\"relative/docs\"\n", h + "/Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOMEY/x\"\n", h + "/Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/unclosed\n", h + "/Documents"},
        {"#XDG_DOCUMENTS_DIR=\"$HOME/Off\"\n", h + "/Documents"},
    };
    for (const Case& c : cases) {
        // Every case rewrites the same file, so no case sees an earlier one's lines.
        home.Write(".config/user-dirs.dirs", c.file);
        EXPECT_EQ(Documents_Folder(), c.want) << c.file;
    }

    // XDG_CONFIG_HOME moves the file.
    home.Write("cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Elsewhere\"\n");
    setenv("XDG_CONFIG_HOME", (h + "/cfg").c_str(), 1);
    EXPECT_EQ(Documents_Folder(), h + "/Elsewhere");
    // Unset again so that later tests read the file under $HOME/.config.
    unsetenv("XDG_CONFIG_HOME");
}

TEST(System, ProgramFolderHoldsTheRunningProgram) {
    std::string folder = Program_Folder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_EQ(Program_File(), folder + "/quorvane_tests");
    TempFolder elsewhere;
    elsewhere.Enter();
    // Going back from the temporary folder shows that Enter_Program_Folder changes the current
    // folder itself, wherever the test stands.
    Enter_Program_Folder();
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder));
}

namespace {

// Whether text has the shape of pattern, where '9' stands for any digit.
bool Shaped(const std::string& text, std::string_view pattern) {
    // '9' matches any digit and every other pattern character matches only itself; for example
    // "07:3a:00" fails at 'a' against "99:99:99".
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == '9' ? !digit : text[i] != pattern[i]) return false;
    }
    return true;
}

}  // namespace

TEST(System, DateAndTimeText) {
    // Only the shape is checked, since the values change with the clock.
    EXPECT_TRUE(Shaped(Current_Date(), "99/99/9999")) << Current_Date();
    EXPECT_TRUE(Shaped(Current_Time(), "99:99:99")) << Current_Time();
}

TEST(System, PrintConvertsToUtf8) {
    testing::internal::CaptureStdout();
    // Print adds a newline and turns the single-byte text into UTF-8, where the accented letter
    // takes two bytes.
    Print("Réveil");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "R\xC3\xA9veil\n");
    testing::internal::CaptureStderr();
    Print_Error("ERROR 101: couldn't initialize cache directory.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR 101: couldn't initialize cache directory.\n");
}

TEST(System, MessageBoxWithoutDisplayWritesToStandardError) {
    testing::internal::CaptureStderr();
    // Without a display, the title and the message are joined by ": " and written to standard
    // error as UTF-8.
    Message_Box("Quorvane", "Désolé.", true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quorvane: D\xC3\xA9sol\xC3\xA9.\n");
}

TEST(System, EndProgramCallsTheHookThenThrows) {
    int seen = -1;
    Set_End_Hook([&](int code) { seen = code; });
    try {
        // The hook sees the code first, then the thrown ProgramEnded carries the same code.
        End_Program(3);
        FAIL() << "End_Program returned";
    } catch (const ProgramEnded& e) {
        EXPECT_EQ(e.code, 3);
    }
    EXPECT_EQ(seen, 3);

    // A hook may throw its own value instead.
    Set_End_Hook([](int code) { throw code * 10; });
    // The hook's own exception escapes, so End_Program's own throw is never reached.
    EXPECT_THROW(End_Program(), int);
    // Cleared so that later tests get the behaviour without a hook.
    Set_End_Hook(nullptr);
}

TEST(System, EndProgramWithoutHookExits) {
    // Run in a child process, since without a hook End_Program exits with the given code instead
    // of throwing.
    EXPECT_EXIT(End_Program(4), testing::ExitedWithCode(4), "");
}
