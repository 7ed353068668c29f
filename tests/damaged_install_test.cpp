// A damaged installation: one file of the program's folder missing or cut
// short, the game started from Main_Program and taken down the road into a
// new game, then through two level changes. Either the program ends at
// once with a message that names what is wrong, or the game plays on
// without what is missing (a sound, a piece of music, a picture) and says
// what it could not use in the log. Never a crash, a hang or a report of
// the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/pak_file.h"
#include "game/startup.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "program_fixture.h"
#include "program_road.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "tools/pakwrite/pak_writer.h"

namespace {

namespace fs = std::filesystem;

enum class Harm { Missing, Truncated };
// Ends: the program ends; PlaysOn: the game goes on; NoGame: no new game can
// begin, the screen says why and stays (the level change's failure, for a
// map, is what the menu's box tells).
enum class Outcome { Ends, PlaysOn, NoGame };

// The file is a path below the program's folder; "gfx.pak>name" is an
// entry of the graphics pack; "loose>name" is a loose file put beside the
// pack in place of that entry (a loose file wins over the pack's), cut short.
struct Damage {
    const char* file;
    Harm harm;
    Outcome outcome;
    // What is said about it: on the standard outputs when the program ends,
    // in the message log when it plays on ("" for nothing said).
    const char* message;
};

constexpr int kGameFrames = 360;       // frames of play once in the game
constexpr int kFrameCap = 4000;        // more than that is a hang
constexpr int kMenuFrames = 1200;      // long enough for a new game to be refused twice
constexpr int kFirstLevelChange = 120;  // game frames before the moors are entered
constexpr int kSecondLevelChange = 240;  // and the crypt

void Write_Bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each case runs in a process of its own (the program's globals start
// fresh), in a fresh copy of the world.
class DamagedInstall : public ProgramFixture, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(plat::Create_Folder(home_ / "Documents"));
        Copy_World_Pack();
        for (const char* folder : {"sound", "music"})
            fs::copy(std::string(QV_GAME_DIR) + "/" + folder, program_ / folder, fs::copy_options::recursive);
    }

    // The bytes of the pack's entry, or of a file of the folder.
    static std::vector<std::uint8_t> Pack_Entry(const std::string& name) {
        const auto pak = TPakFile::Create("gfx.pak");
        for (const auto& item : pak->Items)
            if (item->Name == name) return item->Data;
        ADD_FAILURE() << name << " is no entry of the world's pack";
        return {};
    }
    // The graphics pack rewritten without the entry, or with it cut in half.
    static void Harm_Pack_Entry(const std::string& name, Harm harm) {
        const auto pak = TPakFile::Create("gfx.pak");
        std::vector<pakwrite::Source> entries;
        bool found = false;
        for (const auto& item : pak->Items) {
            if (item->Name != name) {
                entries.push_back({item->Name, item->VarType, item->Data});
                continue;
            }
            found = true;
            if (harm == Harm::Truncated)
                entries.push_back({item->Name, item->VarType,
                                   {item->Data.begin(), item->Data.begin() + item->Data.size() / 2}});
        }
        ASSERT_TRUE(found) << name << " is no entry of the world's pack";
        Write_Bytes("gfx.pak", pakwrite::Encode_Pak(entries, TPakFile::VERSION_TABLE));
    }

    void Apply(const Damage& d) {
        const std::string file = d.file;
        if (file.starts_with("gfx.pak>")) return Harm_Pack_Entry(file.substr(8), d.harm);
        if (file.starts_with("loose>")) {
            const std::string name = file.substr(6);
            std::vector<std::uint8_t> bytes = Pack_Entry(name);
            bytes.resize(d.harm == Harm::Truncated ? bytes.size() / 2 : 0);
            Write_Bytes(name, bytes);
            return;
        }
        ASSERT_EQ(plat::File_Type(file), plat::FileType::File) << file << " is not in the world";
        if (d.harm == Harm::Missing) {
            ASSERT_TRUE(fs::remove(file));
        } else {
            const auto size = fs::file_size(file);
            fs::resize_file(file, size / 2);
        }
    }

    struct Run {
        std::optional<int> ended;  // the exit code when the program ended
        int game_frames = 0;
        int flips = 0;
        std::string said;          // both standard outputs
    };

    // The road into a new game, then play: a click now and then around the
    // player, a key, and two level changes.
    Run Start_And_Play(int frame_cap) {
        Run run;
        TRoad_Player road;
        road.In_Game_Input = [](int frame) {
            plat::InputFrame f;
            f.x = 400 + (frame * 37) % 240 - 120;
            f.y = 260 + (frame * 53) % 160 - 80;
            f.left = frame % 12 == 0;
            if (frame % 45 == 0) f.keys.push_back(plat::Key::Space);
            return f;
        };
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        try {
            road.Install([&] {
                run.flips = road.Flips;
                // The game's own frames: past the set-up and its opening,
                // whose end passes the first turn.
                if (TRoad_Player::In_Game() && Sys->TGTurns > 0) {
                    ++run.game_frames;
                    Entry_Point = 0;
                    if (run.game_frames == kFirstLevelChange) Load_Map("36", 1);
                    if (run.game_frames == kSecondLevelChange) Load_Map("35_cave", 1);
                }
                if (run.game_frames >= kGameFrames || road.Flips >= frame_cap) throw FramesDone{};
            });
            Main_Program();
        } catch (const FramesDone&) {
        } catch (const plat::ProgramEnded& e) {
            run.ended = e.code;
        }
        plat::Set_Flip_Hook({});
        run.said = testing::internal::GetCapturedStdout();
        run.said += testing::internal::GetCapturedStderr();
        return run;
    }

    static std::string Log() {
        std::string all;
        for (const TTextLine& l : Message_List) all += l.TextLine + "\n";
        return all;
    }
    static bool Logged(const std::string& text) {
        return std::any_of(Message_List.begin(), Message_List.end(),
                           [&](const TTextLine& l) { return l.TextLine.find(text) != std::string::npos; });
    }
};

const Damage kCases[] = {
    // The graphics pack itself.
    {"gfx.pak", Harm::Missing, Outcome::Ends, "ERROR: gfx.pak missing."},
    {"gfx.pak", Harm::Truncated, Outcome::Ends, "TPakFile::Truncated pak file ('gfx.pak')"},
    // Pictures, in the pack and loose beside it.
    {"gfx.pak>bar_colors.png", Harm::Missing, Outcome::Ends, "no bars"},
    {"loose>bar_colors.png", Harm::Truncated, Outcome::Ends, "no bars"},
    {"gfx.pak>player.png", Harm::Missing, Outcome::PlaysOn, ""},
    {"loose>player.png", Harm::Truncated, Outcome::PlaysOn, ""},
    {"gfx.pak>iso_tileset_base.png", Harm::Truncated, Outcome::PlaysOn, ""},
    {"gfx.pak>iso_mousemap.png", Harm::Missing, Outcome::PlaysOn, ""},
    {"gfx.pak>items_mastersheet.png", Harm::Missing, Outcome::PlaysOn, ""},
    {"gfx.pak>mainmenu.png", Harm::Missing, Outcome::PlaysOn, ""},
    {"loose>Intro_Foreground.png", Harm::Truncated, Outcome::PlaysOn, ""},
    {"loose>ChEd.png", Harm::Truncated, Outcome::PlaysOn, ""},
    {"gfx.pak>MO1.png", Harm::Missing, Outcome::Ends, "Chargement '1'"},
    // Sounds and music.
    {"sound/Heart.wav", Harm::Missing, Outcome::PlaysOn, ""},
    {"sound/MouseClick.wav", Harm::Truncated, Outcome::PlaysOn, ""},
    {"sound/SFX_Chimes.wav", Harm::Truncated, Outcome::PlaysOn, ""},
    {"music/title.ogg", Harm::Missing, Outcome::PlaysOn, ""},
    {"music/wayfarer.ogg", Harm::Truncated, Outcome::PlaysOn, ""},
    // The editor's preset characters (the editor names the file in a
    // message box and stays open).
    {"data/fighter", Harm::Missing, Outcome::NoGame, ""},
    {"data/fighter", Harm::Truncated, Outcome::NoGame, ""},
    // Maps: the first one, and those of the level changes.
    {"data/35.map", Harm::Missing, Outcome::NoGame, "Critical error... '35.map' was not found!"},
    {"data/35.map", Harm::Truncated, Outcome::NoGame, "Critical error... '35.map' is damaged"},
    {"data/35.ent", Harm::Missing, Outcome::PlaysOn, ""},
    {"data/35.ent", Harm::Truncated, Outcome::PlaysOn, "Damaged map '35': creature"},
    {"data/36.map", Harm::Missing, Outcome::PlaysOn, "Critical error... '36.map' was not found!"},
    {"data/36.map", Harm::Truncated, Outcome::PlaysOn, "'36.map' is damaged"},
    {"data/35_cave.ent", Harm::Truncated, Outcome::PlaysOn, "Damaged map '35_cave': creature"},
};

TEST_P(DamagedInstall, EndsWithAMessageOrPlaysOnWithoutTheFile) {
    const Damage& d = GetParam();
    Apply(d);
    if (HasFatalFailure()) return;
    const Run run = Start_And_Play(d.outcome == Outcome::NoGame ? kMenuFrames : kFrameCap);
    if (d.outcome == Outcome::Ends) {
        EXPECT_TRUE(run.ended.has_value()) << "played " << run.game_frames << " frames";
        EXPECT_NE(run.said.find(d.message), std::string::npos) << "said: " << run.said;
    } else if (d.outcome == Outcome::NoGame) {
        EXPECT_FALSE(run.ended.has_value()) << "ended; said: " << run.said;
        EXPECT_EQ(run.game_frames, 0);
        if (*d.message) {
            EXPECT_EQ(Map_Load_Failure.find(d.message), 0u) << "the menu's box tells: " << Map_Load_Failure;
        }
    } else {
        EXPECT_FALSE(run.ended.has_value()) << "ended; said: " << run.said;
        EXPECT_EQ(run.game_frames, kGameFrames) << "stuck after " << run.flips << " frames";
        if (*d.message) {
            EXPECT_TRUE(Logged(d.message)) << "not in the log: " << d.message << "\nthe log:\n" << Log();
        }
    }
}

std::string Case_Name(const testing::TestParamInfo<Damage>& info) {
    std::string name = info.param.file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + (info.param.harm == Harm::Missing ? "_missing" : "_truncated");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedInstall, testing::ValuesIn(kCases), Case_Name);

}  // namespace
