// A save interrupted at any instant (a kill, a power cut) or failing at any
// write (a full disk): the slot then loads as its old game or its new one,
// never neither, and the running game goes on.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/level.h"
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

// A small file system of its own (a tmpfs), mounted for one test and
// unmounted when the object goes, whatever happened in between. Mounting
// needs the right to: Mounted() is false elsewhere and Why() says why.
class Small_Disk {
public:
    Small_Disk(const std::string& at, const char* size) : at_(at) {
        const std::string options = std::string("size=") + size;
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0) mounted_ = true;
        else why_ = std::strerror(errno);
    }
    ~Small_Disk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    Small_Disk(const Small_Disk&) = delete;
    Small_Disk& operator=(const Small_Disk&) = delete;
    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }

    // Fills the disk with one file until no byte more fits, then gives
    // `room` bytes of it back.
    void Fill_Leaving(const std::string& filler, std::size_t room) const {
        {
            std::ofstream out(filler, std::ios::binary | std::ios::trunc);
            const std::string block(4096, 'x');
            while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            }
        }
        const auto size = std::filesystem::file_size(filler);
        std::filesystem::resize_file(filler, size > room ? size - room : 0);
    }

private:
    std::string at_;
    bool mounted_ = false;
    std::string why_;
};

// A save into a nearly full disk, as much room left as each case gives:
// either the new game is saved whole, or the save says it failed, the log
// tells the player, the slot keeps the old game and the running game goes
// on with a cache that reads whole. Where no disk can be mounted here (not
// root), the injected failure at every write above stands in.
TEST_F(Save_Crash, ANearlyFullDiskKeepsTheOldSaveAndTheGameGoesOn) {
    const std::string mount_point = root_ / "disk";
    ASSERT_TRUE(plat::Create_Folder(mount_point));
    const Small_Disk disk(mount_point, "1m");
    if (!disk.Mounted()) {
        std::printf("full disk: no tmpfs can be mounted here (%s); the injected write failure "
                    "(AWriteFailingAtAnyStepKeepsTheOldSaveAndTheGameGoesOn) stands in\n",
                    disk.Why().c_str());
        GTEST_SKIP() << "no tmpfs: " << disk.Why();
    }
    std::printf("full disk: a 1 MiB tmpfs at %s\n", mount_point.c_str());
    Save_Dir = mount_point + "/saves/";
    ASSERT_TRUE(plat::Create_Folder(Save_Dir));
    ASSERT_TRUE(plat::Create_Folder(Cache_Dir()));
    for (int n = 1; n <= Save_Slot_Count; ++n) ASSERT_TRUE(plat::Create_Folder(Slot_Dir(n)));
    ASSERT_TRUE(Load_Map("s1", 0));
    ASSERT_TRUE(Save_Game_To_Slot(kSlot, "Ancienne"));

    // Each failure tells the player in a message box, closed here with Esc.
    Pointer = std::make_unique<TPointer>();
    const std::string filler = mount_point + "/filler";
    int saved = 0, refused = 0;
    for (const std::size_t room : {0, 4096, 16384, 65536, 131072, 200000, 262144, 327680, 393216, 1 << 20}) {
        SCOPED_TRACE(std::to_string(room) + " bytes left");
        Message_List.clear();
        plat::Set_Input_Script({{}, {.keys = {plat::Key::Escape}}});
        disk.Fill_Leaving(filler, room);
        const bool ok = Save_Game_To_Slot(kSlot, "Nouvelle");
        plat::Clear_Input_Script();
        EXPECT_EQ(Logged("ERROR WHEN ATTEMPTING TO SAVE GAME!!"), !ok);
        ++(ok ? saved : refused);
        // The game goes on on its map, and its cache holds no half file.
        EXPECT_EQ(Map_File, "s1");
        EXPECT_TRUE(Get_Tile(5050));
        for (const std::string& name : plat::List_Folder(Cache_Dir())) EXPECT_FALSE(name.ends_with(".part")) << name;
        EXPECT_NO_THROW(Read_Map_Source(Cached_Map_Source(Cache_Dir(), "s1")));
        EXPECT_EQ(plat::File_Type(Save_Dir + "slot3.new"), plat::FileType::None);
        // With room again, the slot loads the game the save said it holds.
        std::filesystem::remove(filler);
        EXPECT_EQ(Loaded_Name(), ok ? "Nouvelle" : "Ancienne");
        ASSERT_TRUE(Save_Game_To_Slot(kSlot, "Ancienne"));
    }
    Pointer.reset();
    std::printf("full disk: %d saves made, %d refused\n", saved, refused);
    EXPECT_GT(refused, 0) << "the disk never ran out of room";
    EXPECT_GT(saved, 0) << "no room was ever enough";
}

}  // namespace
