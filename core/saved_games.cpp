// Saving and loading through the slot folders, and Reset_Session.
#include "core/saved_games.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/level.h"
#include "core/level_change.h"
#include "interface/message_box.h"
#include "interface/open_windows.h"
#include "interface/gear_overlays.h"
#include "core/rounds.h"
#include "core/message_log.h"
#include "core/render_window.h"
#include "core/cache_files.h"
#include "core/savename.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "rules/character_record.h"
#include "rules/globals.h"

namespace {

// Folder paths without the closing "/", for renames.
std::string Slot_Path(int slot, const char* suffix = "") {
    std::string path = Slot_Dir(slot);
    path.pop_back();
    return path + suffix;
}
std::string Cache_Path(const char* suffix = "") { return Save_Dir + "tmp" + suffix; }

bool Exists(const std::string& path) { return plat::File_Type(path) != plat::FileType::None; }

std::string Hours_Played() { return Format_Decimal(static_cast<double>(Sys->TotalSecs) / 3600.0); }

// Adds the play time since MilliStart to TotalSecs, whole seconds; the sum
// stops at the largest count a saved game holds.
void Fold_Play_Time() {
    const int now = static_cast<int>(plat::Millisecs());
    const std::int64_t elapsed = (static_cast<std::int64_t>(now) - Sys->MilliStart) / 1000;
    const std::int64_t total = static_cast<std::int64_t>(Sys->TotalSecs) + std::max<std::int64_t>(elapsed, 0);
    Sys->TotalSecs = static_cast<int>(std::clamp<std::int64_t>(total, 0, Clock_Count_Max));
    Sys->MilliStart = now;
}

void Report_Save_Failure() {
    Message_Box(
        "Désolé. Une erreur s'est produite lors de la sauvegarde de la partie. Veuillez essayer dans un "
        "autre emplacement.",
        "Damn it!", "XXX");
    Add_Message("ERROR WHEN ATTEMPTING TO SAVE GAME!!", 2);
}

// The two records and the current map into the cache.
void Write_Cache(const std::string& name) {
    const TSave_Record record = Save_Record_Of(*Sys, Map_File, name, Save_Date_Text(), Save_Time_Text());
    Write_File_Whole(Cache_Dir() + "savename", [&record](plat::Stream& out) { Write_Save_Record(out, record); });
    Write_File_Whole(Cache_Dir() + "char", [](plat::Stream& out) { Write_Character_Record(out, *Player); });
    Save_Map_Cache();
}

// Puts the folder staged beside target in its place; the old folder goes.
bool Swap_In(const std::string& staged, const std::string& target, const std::string& old) {
    plat::Delete_Path(old);
    const bool had_target = Exists(target);
    if (had_target && !Rename_Step(target, old)) return false;
    if (!Rename_Step(staged, target)) {
        if (had_target) Rename_Step(old, target);
        return false;
    }
    // Both renames reach the disk together; a power cut before leaves one
    // of the states Recover_Slot puts right.
    plat::Sync_Path(Save_Dir);
    plat::Delete_Path(old);
    return true;
}

// A player with the custom portrait 7 is told when "mypic.png" is missing
// or not 60 x 60 (the portrait shown then is the default one).
void Check_Portrait() {
    if (plat::File_Type("mypic.png") != plat::FileType::File) {
        Message_Box(
            "Le portrait attribué à ce personnage est introuvable. Le jeu utilisera à la place un portrait par "
            "défaut.          ",
            "OK", "XXX");
        return;
    }
    const plat::PixmapPtr picture = plat::Load_Pixmap("mypic.png");
    if (!picture || picture->Width() != 60 || picture->Height() != 60)
        Message_Box(
            "Le portrait de ce personnage n'est pas à la bonne taille (60x60 pixels). Le jeu utilisera à la "
            "place un portrait par défaut. ",
            "OK", "XXX");
}

void Finish_Save_Screen() {
    Sys->WINDOW_OPTIONS = 0;
    plat::Flush_Keys();
    plat::Flush_Mouse();
}

}  // namespace

void Recover_Slot(int slot) {
    const std::string target = Slot_Path(slot);
    const std::string old = Slot_Path(slot, ".old");
    if (!Exists(target) && Exists(old) && Rename_Step(old, target)) plat::Sync_Path(Save_Dir);
    if (Exists(target)) plat::Delete_Path(old);
    plat::Delete_Path(Slot_Path(slot, ".new"));
}

bool Save_Game_To_Slot(int slot, const std::string& name) {
    if (!Sys || !Player || slot < 1 || slot > Save_Slot_Count) return false;
    Fold_Play_Time();
    Recover_Slot(slot);
    // Merchant stocks the trade screen could not write go into the cache
    // before it is copied.
    Write_Kept_Merchant_Stocks();

    const std::string staged = Slot_Path(slot, ".new");
    if (!plat::Delete_Path(staged)) {
        Add_Message("ERROR SAVING GAME! The system encountered an error. Try saving again. Error DELDIR.", 1);
        Finish_Save_Screen();
        return false;
    }
    if (!plat::Create_Folder(staged)) {
        Add_Message("ERROR SAVING GAME! The system encountered an error. Try saving again. Error CREDIR", 1);
        Finish_Save_Screen();
        return false;
    }

    bool saved = false;
    try {
        Write_Cache(name);
        // The copy reaches the disk before it takes the slot's place.
        saved = Copy_Folder_Files(Cache_Dir(), staged) && Sync_Folder_Files(staged) &&
                Swap_In(staged, Slot_Path(slot), Slot_Path(slot, ".old"));
    } catch (const plat::StreamError&) {
        saved = false;
    }
    if (saved) {
        Add_Message("Jeu [" + name + "] a été sauvegardé. La partie avec ce personnage a duré " +
                                Hours_Played() + " heures",
                            4);
    } else {
        plat::Delete_Path(staged);
        Report_Save_Failure();
    }
    Finish_Save_Screen();
    return saved;
}

namespace {

// Everything a slot holds, read back whole from the staging folder.
struct TStaged_Game {
    TSave_Record Record;
    TMap_Data Map;
    std::shared_ptr<TEntity> Player = std::make_shared<TEntity>();
    TRecord_Items Items;
};

// Reads the staged slot; throws plat::StreamError or Map_File_Error with
// what is wrong. What the map can do without (its creature file, records
// dropped from it) is only noted in Map.Problems: the rest loads.
TStaged_Game Read_Staged_Game(const std::string& folder) {
    TStaged_Game game;
    {
        std::vector<std::uint8_t> bytes;
        if (!plat::Load_Bytes(folder + "savename", bytes)) throw plat::StreamError("no \"savename\"");
        plat::MemoryStream in(std::move(bytes));
        game.Record = Read_Save_Record(in);
    }
    const std::string& id = game.Record.Map_File;
    if (!plat::Is_Safe_Name(id)) throw plat::StreamError("its map id '" + id + "' is not a file name");
    game.Map = Read_Map_Source(Cached_Map_Source(folder, id));
    {
        plat::StreamPtr in = plat::Read_Stream(folder + "char");
        if (!in) throw plat::StreamError("its character: no \"char\"");
        try {
            Read_Character_Record(*in, *game.Player, game.Items);
        } catch (const plat::StreamError& e) {
            throw plat::StreamError(std::string("its character: ") + e.what());
        }
    }
    return game;
}

// Says why the slot was not loaded (the log, and *refusal when given).
struct TLoad_Refusal {
    int Slot;
    std::string* Refusal;
    bool operator()(const std::string& why) const {
        plat::Delete_Path(Cache_Path(".load"));
        const std::string text = "ERROR LOADING GAME! Slot " + std::to_string(Slot) + ": " + why + ".";
        Add_Message(text, LOG_RED);
        if (Refusal) *Refusal = text;
        return false;
    }
};

}  // namespace

bool Load_Game_From_Slot(int slot, std::string* refusal) {
    if (!Sys || slot < 1 || slot > Save_Slot_Count) return false;
    Recover_Slot(slot);
    const TLoad_Refusal refuse{slot, refusal};

    // Stage the slot and read it back whole before anything changes.
    const std::string staged = Cache_Path(".load");
    plat::Delete_Path(staged);
    if (!plat::Create_Folder(staged)) return refuse("no room to read it");
    if (plat::File_Type(Slot_Path(slot, "/savename")) != plat::FileType::File)
        return refuse("it holds no saved game");
    if (!Copy_Folder_Files(Slot_Dir(slot), staged)) return refuse("it cannot be copied");

    std::optional<TStaged_Game> game;
    try {
        game = Read_Staged_Game(staged + "/");
    } catch (const std::runtime_error& e) {
        return refuse(e.what());
    }

    if (!Swap_In(staged, Cache_Path(), Cache_Path(".old"))) return refuse("the cache folder cannot be replaced");

    // From here nothing can fail: the slot becomes the game in progress.
    // The character is finished against the loaded records, as its own
    // game had them (the quests its pack watches, the experience they give).
    ++Game_Serial;
    // Nothing of the game left behind comes along: not what its windows
    // hold, not what its pointer holds, not its phase or its view. The
    // loaded game starts its turn afresh, in its own graphic detail.
    Close_Windows_Of_A_Game_Left();
    Forget_Kept_Merchant_Stocks();
    Apply_Save_Record(game->Record, *Sys);
    Begin_Game_Afresh();
    Map_File = game->Record.Map_File;
    if (Player) Player->Attk_Entity.reset();
    Inventory = std::move(game->Items);
    Player = std::move(game->Player);
    Finish_Loaded_Character(*Player);
    Entry_Point = 0;
    const std::vector<std::string> problems =
        Enter_Map(Map_File, std::move(game->Map), Cache_Map_Path(Map_File, ".opq"), 0);
    // A track both games play went on at the volume the game left gave it.
    Sys->Adjust_Music_Volume();
    Player->AdjHeartBeat();
    Message_List.clear();
    Player->Action = ACTION_IDLE;
    Sys->MilliStart = static_cast<int>(plat::Millisecs());
    Advance_Turn(1);
    if (Player->Portrait == 7) Check_Portrait();
    Add_Message("", 1);
    Add_Message("Jeu [" + game->Record.Name + "] a été chargé correctement - Durée du jeu avec ce personnage : " +
                            Hours_Played() + " heures",
                        4);
    Add_Message("", 1);
    // What had to be dropped from the map, after the log was emptied.
    Report_Map_Problems(Map_File, problems);
    Update_Gear_Overlays();
    return true;
}

void Reset_Session() {
    ++Game_Serial;
    Close_Windows_As_The_Game_Ends();
    Forget_Kept_Merchant_Stocks();
    Forget_Map();
    Player.reset();
    Held_Item.reset();
    Message_List.clear();
    if (Sys) {
        Begin_Game_Afresh();
        Sys->Clear_Story_Records();
        Sys->TotalSecs = 0;
        Sys->MilliStart = 0;
        Sys->QuickTravel = 0;
    }
    Map_Name.clear();
    Map_File.clear();
    if (Pointer) Pointer->ClearMouse();
    plat::Flush_Keys();
    Reset_Cache_Dir();
}

void Begin_Game_Afresh() {
    TSystem& sys = *Sys;
    sys.STAGE = 1;
    sys.RoundCount = 0;
    Apply_Render_Window(sys);
    sys.RendXOffset = 0;
    sys.Offset_Tick = 140;
    sys.ScreenFade = 0;
    sys.FogFade = 0;
    sys.ConstWalk = 0;
    sys.WINDOW_OPTIONS = 0;
    sys.WINDOW_TRADE = 0;
    sys.WINDOW_CHARED = 0;
    sys.QTMenu = 0;
    sys.Level_Notify = 0;
    sys.SelectQuickSpell = 0;
    sys.KeyPress = 0;
    sys.Drama_Cue = 0;
    sys.NearbyEnt = 0;
    sys.LastEntTick = 0;
    sys.SkipTurn = 0;
    Held_Item.reset();
    Active_Spell.reset();
    Shake_Tile = {0, 0};
    HUD_Flash.fill(0);
    ScreenFX_List.clear();
}
