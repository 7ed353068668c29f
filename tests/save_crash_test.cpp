// A save interrupted at any instant (a kill, a power cut) or failing at any
// write (a full disk): the slot then loads as its old game or its new one,
// never neither, and the running game goes on.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/level_change.h"
#include "core/saved_games.h"
#include "core/savename.h"
#include "game_files_fixture.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/input_script.h"
#include "rules/character_record.h"

namespace {

constexpr int kSlot = 3;

class Save_Crash : public GameFolders {
protected:
    void SetUp() override {
        GameFolders::SetUp();
        auto m = New_Map("s1");
        TTInfo chest;
        chest.Tile = 5050;
        chest.Description = "Coffre";
        m.Objects.push_back(chest);
        Write_Map(m, true);
        Player->Name = "Bran";
        Player->GROSS_HP = 40;
        Player->Current_HP = 33;
        ASSERT_TRUE(Load_Map("s1", 0));
        ASSERT_TRUE(Save_Game_To_Slot(kSlot, "Ancienne"));
    }
    void TearDown() override {
        Set_Save_Step_Hook({});
        GameFolders::TearDown();
    }

    // The name of the game the slot holds when its files read whole (what
    // a load reads before it changes anything), else "".
    static std::string Whole_Game_Name() {
        Recover_Slot(kSlot);
        try {
            plat::MemoryStream in(File_Bytes(Slot_Dir(kSlot) + "savename"));
            const TSave_Record record = Read_Save_Record(in);
            Read_Map_Source(Cached_Map_Source(Slot_Dir(kSlot), record.Map_File));
            plat::MemoryStream character(File_Bytes(Slot_Dir(kSlot) + "char"));
            TEntity who;
            Read_Character_Record(character, who);
            return record.Name;
        } catch (const std::runtime_error&) {
            return "";
        }
    }

    // The name of the game the slot loads, "" when it loads none.
    static std::string Loaded_Name() {
        if (!Load_Game_From_Slot(kSlot)) return "";
        plat::MemoryStream in(File_Bytes(Slot_Dir(kSlot) + "savename"));
        return Read_Save_Record(in).Name;
    }

    // The steps a save of this game takes, in order.
    static std::vector<std::string> Save_Steps() {
        std::vector<std::string> steps;
        Set_Save_Step_Hook([&steps](const std::string& step) { steps.push_back(step); });
        EXPECT_TRUE(Save_Game_To_Slot(kSlot, "Ancienne"));
        Set_Save_Step_Hook({});
        return steps;
    }

    // Runs body in a child process and waits for it; true when it was killed.
    static bool Killed_In_Child(const std::function<void()>& body, const std::function<void(pid_t)>& parent = {}) {
        const pid_t child = fork();
        if (child == 0) {
            body();
            _exit(0);
        }
        if (parent) parent(child);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

TEST_F(Save_Crash, AKillBeforeAnyStepLeavesTheOldSaveOrTheNewOne) {
    const std::vector<std::string> steps = Save_Steps();
    ASSERT_FALSE(steps.empty());
    // The step that puts the new slot folder in place decides.
    const std::string swap = "rename " + Slot_Dir(kSlot).substr(0, Slot_Dir(kSlot).size() - 1);
    bool swapped = false;
    for (std::size_t k = 0; k <= steps.size(); ++k) {
        const std::string at = k < steps.size() ? steps[k] : "the end";
        SCOPED_TRACE("killed before " + at);
        const bool killed = Killed_In_Child([k] {
            std::size_t n = 0;
            Set_Save_Step_Hook([&n, k](const std::string&) {
                if (n++ == k) raise(SIGKILL);
            });
            Save_Game_To_Slot(kSlot, "Nouvelle");
        });
        EXPECT_EQ(killed, k < steps.size());
        const std::string loaded = Loaded_Name();
        EXPECT_EQ(loaded, swapped || k == steps.size() ? "Nouvelle" : "Ancienne");
        if (k < steps.size() && steps[k] == swap) swapped = true;
        // Back to the old game for the next kill.
        ASSERT_TRUE(Save_Game_To_Slot(kSlot, "Ancienne"));
    }
    EXPECT_TRUE(swapped) << "no step put the slot in place";
}

TEST_F(Save_Crash, AKillAtRandomMomentsLeavesAWholeSave) {
    std::mt19937 random(24);
    for (int round = 0; round < 200; ++round) {
        const int delay_us = std::uniform_int_distribution<int>(0, 20000)(random);
        SCOPED_TRACE("kill " + std::to_string(round) + " after " + std::to_string(delay_us) + " us");
        Killed_In_Child(
            [] {
                for (int n = 0;; ++n) Save_Game_To_Slot(kSlot, "Partie " + std::to_string(n));
            },
            [delay_us](pid_t child) {
                usleep(static_cast<useconds_t>(delay_us));
                kill(child, SIGKILL);
            });
        const std::string whole = Whole_Game_Name();
        EXPECT_TRUE(whole == "Ancienne" || whole.starts_with("Partie ")) << "'" << whole << "'";
        if (whole.empty()) break;
    }
}

TEST_F(Save_Crash, AWriteFailingAtAnyStepKeepsTheOldSaveAndTheGameGoesOn) {
    const std::vector<std::string> steps = Save_Steps();
    // Each failure tells the player in a message box, closed here with Esc.
    Pointer = std::make_unique<TPointer>();
    plat::Set_Input_Script_End_Hook([] { throw std::runtime_error("a message box was not closed"); });
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("no room left at " + steps[k]);
        // The step that puts the new slot in place is the save's last word:
        // failing there keeps the old game as every step before.
        Message_List.clear();
        plat::Set_Input_Script({{}, {.keys = {plat::Key::Escape}}});
        std::size_t n = 0;
        Set_Save_Step_Hook([&n, k](const std::string&) {
            if (n++ == k) throw plat::StreamError("No space left on device");
        });
        EXPECT_FALSE(Save_Game_To_Slot(kSlot, "Nouvelle"));
        Set_Save_Step_Hook({});
        EXPECT_TRUE(Logged("ERROR WHEN ATTEMPTING TO SAVE GAME!!"));
        // The game goes on on its map, and the cache holds no half file:
        // the map's cached files read whole.
        EXPECT_EQ(Map_File, "s1");
        EXPECT_TRUE(Get_Tile(5050));
        for (const std::string& name : plat::List_Folder(Cache_Dir())) EXPECT_FALSE(name.ends_with(".part")) << name;
        if (plat::File_Type(Cache_Map_Path("s1", ".map")) == plat::FileType::File) {
            EXPECT_NO_THROW(Read_Map_Source(Cached_Map_Source(Cache_Dir(), "s1")));
        }
        EXPECT_EQ(plat::File_Type(Save_Dir + "slot3.new"), plat::FileType::None);
        EXPECT_EQ(Loaded_Name(), "Ancienne");
    }
    plat::Set_Input_Script_End_Hook({});
    plat::Clear_Input_Script();
    Pointer.reset();
}

}  // namespace
