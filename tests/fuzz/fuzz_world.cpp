// The fuzz targets' world: made once, taken down by Fuzz_End.
#include "fuzz_world.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/cache_files.h"
#include "core/creature_sheet.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/item_sheet.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/pak_manager.h"
#include "core/pak_protocol.h"
#include "core/resources.h"
#include "core/tables.h"
#include "fuzz_target.h"
#include "../world_reset.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/screen.h"
#include "platform/stream.h"
#include "platform/system.h"
#include "rules/globals.h"

std::vector<Fuzz_Target>& Fuzz_Targets() {
    static std::vector<Fuzz_Target> targets;
    return targets;
}

namespace {

struct World {
    std::string root;
    std::filesystem::path old_cwd;
    std::optional<std::string> old_home;
    std::shared_ptr<plat::VirtualClock> clock;
};
std::optional<World> world;
bool pack_registered = false;
// The creatures' sprite sheets are the world's, not the input: each is
// decoded once per run rather than at every level change of every input.
std::optional<TKept_Sprite_Sheets> kept_sheets;

// The world's graphics pack, registered once per process (a stream
// protocol cannot be taken back).
void Register_World_Pack() {
    if (pack_registered) return;
    pack_registered = true;
    plat::Register_Embedded_Files();
    auto packs = std::make_shared<TPakFileManager>();
    packs->LoadPakFile(std::string(QV_GAME_DIR) + "/gfx.pak");
    RegisterPakProtocol(packs, "pak");
}

// Where the world's folder goes (see the header).
std::filesystem::path Temporary_Root() {
    const char* tmpdir = std::getenv("TMPDIR");
    if (!(tmpdir && *tmpdir) && access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// A flag's relative path made absolute from folder (the one libFuzzer was
// started in); other arguments are left as they are.
std::string Absolute_Flag(const std::string& arg, const std::filesystem::path& folder) {
    for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
        const std::string prefix = flag;
        if (!arg.starts_with(prefix)) continue;
        const std::string value = arg.substr(prefix.size());
        if (value.empty() || value.starts_with('/')) return arg;
        return prefix + (folder / value).string();
    }
    return arg;
}

}  // namespace

void Fuzz_Begin() {
    if (world) return;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);

    World w;
    std::string pattern = (Temporary_Root() / "qv_fuzz_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    w.root = pattern;
    w.old_cwd = std::filesystem::current_path();
    if (const char* home = std::getenv("HOME")) w.old_home = home;
    std::filesystem::current_path(w.root);
    setenv("HOME", w.root.c_str(), 1);
    plat::Create_Folder("data");
    Save_Dir = w.root + "/saves/";
    plat::Create_Folder(Save_Dir);
    plat::Create_Folder(Save_Dir + "tmp");
    for (int n = 1; n <= Save_Slot_Count; ++n) plat::Create_Folder(Slot_Dir(n));

    w.clock = std::make_shared<plat::VirtualClock>();
    plat::Use_Clock(w.clock);
    plat::Use_Silent_Audio(true);
    if (!plat::Open_Screen(plat::ScreenMode{})) std::abort();
    world = std::move(w);

    Register_World_Pack();
    GFX_Path = "pak::";
    Fill_Start_Tables();
    Read_Master_Item_Sheet();
    Sys = std::make_unique<TSystem>();
    Sys->Set_Option_Defaults();
    Pointer = std::make_unique<TPointer>();
    Set_Log_Text_Measure([](std::string_view t) { return static_cast<int>(t.size()) * 6; });
    Fuzz_Fresh_Player();
    kept_sheets.emplace();

    // Where the game would end or wait for an answer, it throws instead.
    plat::Set_End_Hook([](int) {});
    plat::Flush_Keys();
    plat::Flush_Mouse();
    plat::Set_Input_Script({});
    plat::Set_Input_Script_End_Hook([] { throw Fuzz_Modal_Wait{}; });

    // A fuzzer ends through exit(): the screen is closed and the temporary
    // folder deleted then. Registered last, so that it runs before the
    // function-local statics made above (the clock in use, the input
    // script) are destroyed: releasing the clock into a destroyed holder
    // would free it twice.
    static const bool ends_cleanly = std::atexit([] { Fuzz_End(); }) == 0;
    (void)ends_cleanly;
}

void Fuzz_End() {
    if (!world) return;
    plat::Set_Input_Script_End_Hook({});
    plat::Clear_Input_Script();
    plat::Set_End_Hook({});
    Held_Item.reset();
    Pointer.reset();
    kept_sheets.reset();
    Reset_World_Globals();
    plat::Close_Screen();
    plat::Use_Clock(nullptr);

    std::error_code ec;
    std::filesystem::current_path(world->old_cwd, ec);
    if (world->old_home) setenv("HOME", world->old_home->c_str(), 1);
    std::filesystem::remove_all(world->root, ec);
    world.reset();
}

void Fuzz_Initialize(int* argc, char*** argv, void (*setup)()) {
    Fuzz_Begin();
    setup();
    const std::filesystem::path started_in = world->old_cwd;
    std::filesystem::current_path(started_in);
    // The arguments as libFuzzer will read them, kept for the whole run.
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    for (int n = 0; n < *argc; ++n) args.push_back(Absolute_Flag((*argv)[n], started_in));
    for (std::string& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    *argv = pointers.data();
}

int Fuzz_Run_In_World(Fuzz_Body run, const std::uint8_t* data, std::size_t size) {
    std::filesystem::current_path(world->root);
    const int result = run(data, size);
    std::filesystem::current_path(world->old_cwd);
    return result;
}

void Fuzz_Write(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Fuzz_Guard(const std::function<void()>& body) {
    try {
        body();
    } catch (const plat::ProgramEnded&) {
    } catch (const Fuzz_Modal_Wait&) {
    }
    plat::Set_Input_Script({});
}

void Fuzz_Fresh_Player() {
    for (auto& slot : Inventory) slot = std::make_shared<TItem>();
    if (Player) Player->Attk_Entity.reset();
    Player = std::make_shared<TEntity>();
    Player->Name = "Fuzz";
    Player->X = 50;
    Player->Y = 100;
    Player->Tile = 10050;
    Player->GROSS_HP = Player->MAX_HP = Player->Current_HP = 40;
    Player->MAX_MP = Player->Current_MP = 20;
}
