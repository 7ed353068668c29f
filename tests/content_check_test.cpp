// The content check: every picture, sound, music track and map that the
// game can load by name lies in the built program folder, found the way the
// game finds it (the folder's packs and files by lower-cased name), with the
// cells and frames the code cuts from it. The names come from two places
// that must agree: the tables below, and the game's own code, read for the
// names it loads (string literals of pictures, sounds and music, and the
// names handed to the sound calls). The maps' headers name music, ambience
// and overlays that exist too.
//
// The other halves of the check live beside this one: the item sheet's rows
// (item_content_test), the creature sheet, sprite sheets and dialogue trees
// (creature_content_test), every script's keywords and names
// (script_content_test), and the maps' edges and exits (world_maps_test).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/pak_manager.h"
#include "platform/text.h"
#include "rules/travel_destinations.h"
#include "world_files.h"

#ifdef QV_WORLD_DIR

namespace fs = std::filesystem;

namespace {

// A picture and what the game cuts from it. A sheet (frames above 1) holds
// at least `frames` cells of cell_w x cell_h; a single picture with a size
// is exactly that size; cell 0 x 0 is a single picture of any size.
struct Picture_Need {
    const char* name;
    int cell_w, cell_h, frames;
};

const Picture_Need kPictures[] = {
    // The world's drawing, loaded at start-up.
    {"iso_tileset_base.png", 52, 26, 148}, {"iso_tileset_base_decals.png", 52, 26, 192},
    {"iso_tileset_obj_a.png", 52, 52, 96}, {"iso_tileset_obj_b.png", 52, 78, 60},
    {"iso_tileset_obj_c.png", 52, 78, 60}, {"iso_tileset_obj_decals.png", 52, 78, 60},
    {"iso_trees.png", 52, 130, 5}, {"grid.png", 0, 0, 1}, {"Water_Phase.png", 52, 26, 20},
    {"Fire_Phase.png", 52, 52, 10}, {"Torch_Flame3.png", 18, 30, 10}, {"reticle.png", 52, 25, 5},
    {"pixelpoint.png", 1, 1, 1}, {"iso_mousemap.png", 52, 26, 1}, {"ATMOS_Fog.png", 0, 0, 1},
    {"loading_plaque.png", 0, 0, 1}, {"Automap_Window.png", 0, 0, 1},
    // The player's body and gear layers.
    {"player.png", 52, 52, 216}, {"OL_Cloak.png", 52, 52, 216}, {"ol_helm.png", 52, 52, 216},
    {"ol_coif.png", 52, 52, 216}, {"ol_wizhat.png", 52, 52, 216}, {"OL_Boots.png", 52, 52, 216},
    {"OL_CLegs.png", 52, 52, 216}, {"OL_PLegs.png", 52, 52, 216}, {"OL_LJerk.png", 52, 52, 216},
    {"OL_LHauberk.png", 52, 52, 216}, {"OL_CJerk.png", 52, 52, 216}, {"OL_TPlate.png", 52, 52, 216},
    {"ol_bow.png", 52, 52, 144}, {"ol_dagger.png", 52, 52, 160}, {"ol_sword.png", 78, 78, 160},
    {"ol_bludge.png", 78, 78, 160}, {"ol_mace.png", 78, 78, 160}, {"ol_staff.png", 78, 78, 160},
    {"ol_spear.png", 78, 78, 160}, {"ol_cleave.png", 78, 78, 160}, {"ol_torch.png", 52, 52, 160},
    {"ol_lantern.png", 52, 52, 160}, {"ol_lantern_off.png", 52, 52, 160}, {"ol_shield.png", 52, 52, 160},
    {"ol_shield2.png", 52, 52, 160},
    // People's portraits in conversation.
    {"NPC_Ports.png", 60, 60, 40},
    // Missiles.
    {"proj_slime.png", 0, 0, 1}, {"proj_arrow.png", 0, 0, 1}, {"proj_mag1.png", 0, 0, 1},
    {"proj_mag2.png", 0, 0, 1}, {"proj_frost.png", 0, 0, 1}, {"proj_demon.png", 0, 0, 1},
    {"proj_dart.png", 0, 0, 1}, {"proj_spear.png", 0, 0, 1}, {"proj_poison.png", 0, 0, 1},
    {"proj_fireball.png", 0, 0, 1},
    // Effect sprites.
    {"fx_element.png", 0, 0, 1}, {"fx_element_smoke.png", 0, 0, 1}, {"fx_gib.png", 0, 0, 1},
    {"fx_blast.png", 0, 0, 1}, {"fx_divine.png", 0, 0, 1}, {"gfx_red_star.png", 0, 0, 1},
    {"gfx_green_star.png", 0, 0, 1}, {"gfx_blue_star.png", 0, 0, 1}, {"menu_firefly.png", 0, 0, 1},
    {"bubble.png", 0, 0, 1}, {"fx_entangle.png", 0, 0, 1}, {"fx_woodgib.png", 0, 0, 1},
    {"fx_snowflake.png", 0, 0, 1}, {"gfx_white_star.png", 0, 0, 1}, {"gfx_item_flare.png", 0, 0, 1},
    // Head-up display and panels.
    {"SOL1.png", 0, 0, 1}, {"SOL2.png", 0, 0, 1}, {"Menu_Bar.png", 40, 33, 20}, {"LevelUp.png", 0, 0, 1},
    {"bar_colors.png", 88, 11, 10}, {"TinyNums.png", 5, 7, 10}, {"CompassTiles.png", 20, 20, 8},
    {"sunmoon.png", 0, 0, 1}, {"phasedial.png", 0, 0, 1}, {"items_mastersheet.png", 42, 42, 240},
    {"combcorn.png", 0, 0, 1}, {"magitemglow.png", 0, 0, 1}, {"Player_Marker.png", 0, 0, 1},
    {"QT1.png", 0, 0, 1}, {"QT2.png", 200, 22, 8}, {"QT3.png", 200, 22, 8},
    {"Warning_Paralyzed.png", 0, 0, 1}, {"keyboard_shortcuts.png", 0, 0, 1},
    // Pointers.
    {"arrow0000.png", 0, 0, 1}, {"arrow0001.png", 0, 0, 1}, {"arrow0002.png", 0, 0, 1},
    {"arrow0003.png", 0, 0, 1}, {"arrow0004.png", 0, 0, 1}, {"arrow0005.png", 0, 0, 1},
    {"arrow0006.png", 0, 0, 1}, {"arrow0007.png", 0, 0, 1}, {"arrow9.png", 0, 0, 1},
    {"arrow10.png", 0, 0, 1}, {"arrow11.png", 0, 0, 1}, {"arrow12.png", 0, 0, 1},
    {"arrow13.png", 0, 0, 1}, {"Pointer_Reticle.png", 0, 0, 1},
    // Windows and modal screens.
    {"linux_launch.png", 0, 0, 1}, {"saveload.png", 500, 220, 2}, {"cursor.png", 0, 0, 1},
    {"msg_window.png", 0, 0, 1}, {"Buttons.png", 118, 30, 2}, {"slider_knob.png", 0, 0, 1},
    {"Stats_Window.png", 0, 0, 1}, {"Stats_Scroll_Buttons.png", 0, 0, 1}, {"Inventory_Window.png", 0, 0, 1},
    {"PD_Male.png", 0, 0, 1}, {"Warning_Frame.png", 0, 0, 1}, {"Trade_Menu.png", 0, 0, 1},
    {"container_chest.png", 0, 0, 1}, {"container_rock.png", 0, 0, 1}, {"Mixer.png", 0, 0, 1},
    {"Spell_Tablet.png", 0, 0, 1}, {"Spell_Levels.png", 46, 46, 6}, {"Big_Text_Window.png", 0, 0, 1},
    {"response_marker.png", 0, 0, 1}, {"Port_Frame.png", 0, 0, 1}, {"Note_Sheet.png", 0, 0, 1},
    {"JournalHeader.png", 0, 0, 1}, {"Option_Menu.png", 0, 0, 1}, {"OptionsText.png", 178, 44, 10},
    {"Trap.png", 250, 99, 4}, {"Tumbler_Anim.png", 50, 100, 15}, {"Tumbler_Frame.png", 0, 0, 1},
    {"hourglass.png", 60, 60, 10},
    // Character editor and the player's portraits.
    {"ChEd.png", 0, 0, 1}, {"ChEd_Top.png", 0, 0, 1}, {"gembar.png", 90, 21, 2}, {"GLW_Dice.png", 0, 0, 1},
    {"ChEd_Skill_Plq.png", 0, 0, 1}, {"ChEd_Help.png", 800, 600, 1}, {"0.png", 60, 60, 1},
    {"1.png", 60, 60, 1}, {"2.png", 60, 60, 1}, {"3.png", 60, 60, 1}, {"4.png", 60, 60, 1},
    {"5.png", 60, 60, 1}, {"6.png", 60, 60, 1},
    // Intro, main menu, new-game opening, death screen and endings.
    {"MirefangLogo.png", 0, 0, 1}, {"mirefangdiamonds.png", 0, 0, 1}, {"MirefangGames.png", 0, 0, 1},
    {"Presents.png", 0, 0, 1}, {"twilightbackdrop2.png", 0, 0, 1}, {"Quorvane.png", 0, 0, 1},
    {"Star.png", 0, 0, 1}, {"Intro_Midground.png", 0, 0, 1}, {"Intro_Foreground.png", 0, 0, 1},
    {"mainmenu.png", 360, 36, 10}, {"menu_backdrop.png", 0, 0, 1}, {"menu_foreground.png", 0, 0, 1},
    {"credits.png", 0, 0, 1}, {"figure.png", 0, 0, 1}, {"DeathText1.png", 0, 0, 1},
    {"DeathText2.png", 0, 0, 1}, {"DeathText3.png", 0, 0, 1}, {"DeathText4.png", 0, 0, 1},
    {"DeathText5.png", 0, 0, 1}, {"end1.png", 800, 600, 1}, {"end2.png", 800, 600, 1},
    {"endtown.png", 1024, 600, 1}, {"endtower.png", 438, 520, 1},
    {"endtext1.png", 0, 0, 1}, {"thankyou_text.png", 0, 0, 1}, {"endsky.png", 0, 0, 1},
    {"endtext_good1.png", 0, 0, 1}, {"endtext_good2.png", 0, 0, 1},
};

// Every sound and music file the game reads by path or plays by name
// (a name n is "sound/" + n + ".wav"), one spelling each: the folder's
// files are found ignoring letter case.
const char* const kSoundFiles[] = {
    // Loaded by path.
    "sound/Heart.wav", "sound/MouseClick.wav", "sound/SFX_Notice.wav", "sound/SFX_Mouse_Hover.wav",
    "sound/Step_Hard1.wav", "sound/Step_Hard2.wav", "sound/Step_Soft1.wav", "sound/Step_Soft2.wav",
    "sound/Step_Dun1.wav", "sound/Step_Dun2.wav", "sound/Step_armor1.wav", "sound/Step_armor2.wav",
    "sound/launch.wav", "sound/Woosh.wav", "sound/ATMOS_Night.wav", "sound/dramatic_cue.wav",
    "sound/local_tavern.wav", "sound/local_temple.wav", "sound/local_gap_rumble.wav", "sound/local_river.wav",
    "sound/local_magick.wav", "sound/local_blacksmith.wav", "sound/local_swamp.wav", "sound/local_town.wav",
    "sound/local_waterfall.wav", "sound/trap_click.wav", "sound/sfx_tumbler_jiggle.wav", "sound/thunder2.wav",
    "sound/sfx_die_roll.wav", "sound/ched_stat.wav", "sound/ched_skill.wav", "sound/sfx_scribble1.wav",
    "sound/sfx_scribble2.wav", "sound/click2.wav",
    // Combat.
    "sound/combat_miss.wav", "sound/combat_sword_miss1.wav", "sound/combat_sword_miss2.wav",
    "sound/combat_range_miss.wav", "sound/combat_hit1.wav", "sound/combat_hit2.wav", "sound/combat_hit3.wav",
    "sound/combat_hit5.wav", "sound/combat_hit6.wav", "sound/combat_arrow_hit.wav", "sound/SFX_Fleshboil.wav",
    "sound/energy.wav", "sound/enk.wav", "sound/SFX_Blast1.wav", "sound/SFX_Freeze.wav", "sound/sfx_bite.wav",
    "sound/sfx_polthit.wav", "sound/sfx_power.wav", "sound/SFX_Deflect.wav", "sound/SFX_Fire_Rush.wav",
    "sound/SFX_Bash.wav", "sound/SFX_Break.wav", "sound/SFX_Pullbow.wav", "sound/SFX_Glass.wav",
    "sound/SFX_Hurt1.wav", "sound/SFX_Hurt2.wav", "sound/SFX_Hurt3.wav", "sound/transmog.wav",
    "sound/mo12_die.wav", "sound/Step_Water1.wav", "sound/Step_Water2.wav",
    // Missiles.
    "sound/proj_arrow.wav", "sound/proj_firedart.wav", "sound/proj_fireball.wav",
    // Spells and effects.
    "sound/CAST_DIV.wav", "sound/SFX_CAST_ELEM.wav", "sound/SFX_SpellFail.wav", "sound/SFX_Chimes.wav",
    "sound/SFX_Positive.wav", "sound/SFX_Negative.wav", "sound/SFX_TorchOn.wav", "sound/SFX_TorchOff.wav",
    "sound/SFX_Bless.wav", "sound/SFX_Haste.wav", "sound/SFX_Compress.wav", "sound/SFX_Entangle.wav",
    "sound/SFX_Ping.wav", "sound/sfx_slip.wav", "sound/SFX_Disease.wav", "sound/Maudit.wav",
    "sound/SFX_Bubble.wav", "sound/dehex.wav", "sound/SFX_Level.wav", "sound/SFX_Level2.wav",
    "sound/SFX_Poison.wav", "sound/SonicBlast.wav", "sound/Spell_Lore.wav", "sound/SFX_Portal.wav",
    "sound/SFX_Coins.wav",
    // Map objects and traps.
    "sound/SFX_Door_Open.wav", "sound/SFX_Door_Close.wav", "sound/SFX_Lock_Open.wav", "sound/SFX_Window.wav",
    "sound/SFX_Chest_Open.wav", "sound/SFX_Chest_Close.wav", "sound/SFX_Bash_Break.wav", "sound/SFX_Port_Up.wav",
    "sound/SFX_Port_Down.wav", "sound/SFX_Lever.wav", "sound/SFX_Disarm.wav", "sound/SFX_Disarm_Success.wav",
    "sound/SFX_Disarm_Fail.wav", "sound/SFX_Trap_Dart.wav", "sound/wet_trap.wav", "sound/Fire_Burst.wav",
    "sound/SFX_Container_Latch.wav", "sound/SFX_Container_Open.wav", "sound/SFX_Tumbler_Fall.wav",
    "sound/SFX_Lockpick.wav",
    // Items.
    "sound/SFX_Weapon_EQP_POL.wav", "sound/SFX_Weapon_EQP_SWD.wav", "sound/SFX_EQP_ARMM.wav",
    "sound/SFX_EQP_ARML.wav", "sound/SFX_Amulet.wav", "sound/SFX_EQP_Ring.wav", "sound/SFX_Stats_Close.wav",
    "sound/SFX_Beaker.wav", "sound/SFX_Pot.wav", "sound/SFX_Gem.wav", "sound/SFX_Key.wav", "sound/SFX_Stash.wav",
    "sound/SFX_Pickup.wav",
    // Windows and texts.
    "sound/SFX_OpenWin.wav", "sound/SFX_CloseWin.wav", "sound/SFX_Stats_Open.wav", "sound/SFX_Key_Punch.wav",
    "sound/SFX_Narration.wav", "sound/SFX_Magic.wav", "sound/SFX_Potion.wav", "sound/sfx_magic_activate.wav",
    "sound/sfx_loot.wav",
    // Quests, travel, story.
    "sound/Quest.wav", "sound/Quest_fin.wav", "sound/sfx_qt.wav", "sound/ghost_laugh.wav", "sound/gob_curse.wav",
    // Music.
    "music/title.ogg", "music/battle_loop.wav", "music/death.ogg", "music/forge_thy_destiny.ogg",
    "music/insanity.ogg", "music/quorvane_theme.ogg",
};

// The maps the game loads by an id of its own: the new game's first map and
// the quick-travel destinations.
std::set<std::string> Maps_Loaded_By_Id() {
    std::set<std::string> ids{"35"};
    for (int k = 1; k <= Travel_Destinations; ++k) ids.insert(Travel_Destination(k).Map);
    return ids;
}

std::string Lower(std::string_view s) { return plat::Lower_Ascii(s); }

// The program's folder as the game maps it: packs and loose files by
// lower-cased name.
const TPakFileManager& Game_Folder() {
    static const TPakFileManagerPtr folder = TPakFileManager::Create(QV_GAME_DIR, ".pak");
    return *folder;
}

uint32_t Be32(const std::vector<std::uint8_t>& s, std::size_t at) {
    return (uint32_t(s[at]) << 24) | (uint32_t(s[at + 1]) << 16) | (uint32_t(s[at + 2]) << 8) | uint32_t(s[at + 3]);
}

// Width and height from a PNG's header; false when it is not a PNG.
bool Png_Size(const std::vector<std::uint8_t>& s, int* w, int* h) {
    static const std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (s.size() < 24 || !std::equal(kSig, kSig + 8, s.begin()) || std::string(s.begin() + 12, s.begin() + 16) != "IHDR")
        return false;
    *w = static_cast<int>(Be32(s, 16));
    *h = static_cast<int>(Be32(s, 20));
    return true;
}

// ---------------------------------------------------------------------------
// The game's code, read for the names it loads.

// The string literals of one source file, comments left out, each with
// where it starts.
struct Literal {
    std::string text;
    std::size_t at;
};

std::vector<Literal> Literals_Of(const std::string& src) {
    std::vector<Literal> out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            const std::size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? src.size() : end + 1;
        } else if (c == '\'') {
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
        } else if (c == '"') {
            Literal l{"", i};
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] == '\\' && i + 1 < src.size()) ++i;
                l.text += src[i];
            }
            out.push_back(std::move(l));
        }
    }
    return out;
}

// The spans of the argument lists of every call of one of the sound calls:
// from the opening to the matching closing parenthesis.
std::vector<std::pair<std::size_t, std::size_t>> Sound_Call_Spans(const std::string& src) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    const auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const std::string_view call : {"Play_Sound(", "Play_Sound_At(", "Preload_Sound("}) {
        for (std::size_t at = src.find(call); at != std::string::npos; at = src.find(call, at + 1)) {
            if (at > 0 && word_char(src[at - 1])) continue;
            const std::size_t open = at + call.size() - 1;
            int depth = 0;
            bool quoted = false;
            for (std::size_t i = open; i < src.size(); ++i) {
                if (quoted) {
                    if (src[i] == '\\') ++i;
                    else if (src[i] == '"') quoted = false;
                } else if (src[i] == '"') {
                    quoted = true;
                } else if (src[i] == '(') {
                    ++depth;
                } else if (src[i] == ')' && --depth == 0) {
                    spans.emplace_back(open, i);
                    break;
                }
            }
        }
    }
    return spans;
}

// The calls that cut a picture into cells with numbers of their own:
// Load_Anim_Image(GFX_Path + "name", w, h, 0, frames).
struct Cut {
    std::string name;
    int w, h, frames;
};

std::vector<Cut> Literal_Cuts(const std::string& src) {
    static const std::string kCall = "Load_Anim_Image(GFX_Path + \"";
    std::vector<Cut> cuts;
    for (std::size_t at = src.find(kCall); at != std::string::npos; at = src.find(kCall, at + 1)) {
        const std::size_t name_start = at + kCall.size();
        const std::size_t name_end = src.find('"', name_start);
        const std::size_t close = src.find(')', name_end);
        if (name_end == std::string::npos || close == std::string::npos) break;
        std::istringstream args(src.substr(name_end + 1, close - name_end - 1));
        Cut c{src.substr(name_start, name_end - name_start), 0, 0, 0};
        char comma = 0;
        int first = -1;
        if (args >> comma >> c.w >> comma >> c.h >> comma >> first >> comma >> c.frames && first == 0)
            cuts.push_back(c);
    }
    return cuts;
}

// Every source file of the game's four layers above the platform.
std::map<std::string, std::string> Game_Sources() {
    std::map<std::string, std::string> files;
    for (const char* layer : {"core", "rules", "interface", "game"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(QV_SOURCE_DIR) / layer)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream f(e.path(), std::ios::binary);
            std::ostringstream s;
            s << f.rdbuf();
            files[fs::relative(e.path(), QV_SOURCE_DIR).string()] = s.str();
        }
    return files;
}

bool Ends_With(const std::string& s, std::string_view tail) {
    return s.size() > tail.size() && Lower(s.substr(s.size() - tail.size())) == tail;
}

// The pictures the code names: literals that end in ".png" (the "pak::"
// prefix dropped). The player's own portrait is read by plain path and may
// be missing.
std::map<std::string, std::string> Pictures_The_Code_Names() {
    std::map<std::string, std::string> found;  // name -> where
    for (const auto& [file, src] : Game_Sources())
        for (const Literal& l : Literals_Of(src)) {
            if (!Ends_With(l.text, ".png")) continue;
            std::string name = l.text.starts_with("pak::") ? l.text.substr(5) : l.text;
            if (name == "mypic.png" || name.find(' ') != std::string::npos) continue;
            found.emplace(name, file);
        }
    return found;
}

// The sound and music files the code names: literals that end in ".wav" or
// ".ogg" (a bare name is an ambience in "sound/"), and the literal names
// handed to the sound calls.
std::map<std::string, std::string> Sounds_The_Code_Names() {
    std::map<std::string, std::string> found;  // path -> where
    for (const auto& [file, src] : Game_Sources()) {
        const auto calls = Sound_Call_Spans(src);
        for (const Literal& l : Literals_Of(src)) {
            if (Ends_With(l.text, ".wav") || Ends_With(l.text, ".ogg")) {
                const std::string lower = Lower(l.text);
                const bool in_folder = lower.starts_with("sound/") || lower.starts_with("music/");
                found.emplace(in_folder ? l.text : "sound/" + l.text, file);
                continue;
            }
            const bool in_call = std::any_of(calls.begin(), calls.end(),
                                             [&](const auto& span) { return l.at > span.first && l.at < span.second; });
            if (in_call && !l.text.empty()) found.emplace("sound/" + l.text + ".wav", file);
        }
    }
    return found;
}

std::set<std::string> Lower_Set(auto&& names) {
    std::set<std::string> out;
    for (const auto& n : names) out.insert(Lower(n));
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------

TEST(Content_Check, EveryPictureIsThereWithItsCells) {
    for (const Picture_Need& p : kPictures) {
        SCOPED_TRACE(p.name);
        const auto item = Game_Folder().GetItem(p.name);
        EXPECT_TRUE(item) << "missing";
        if (!item) continue;
        int w = 0, h = 0;
        ASSERT_TRUE(Png_Size(Game_Folder().GetBinary(p.name), &w, &h)) << "not a PNG";
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        if (p.cell_w == 0) continue;
        if (p.frames == 1) {
            EXPECT_EQ(w, p.cell_w);
            EXPECT_EQ(h, p.cell_h);
            continue;
        }
        ASSERT_EQ(w % p.cell_w, 0) << "width " << w;
        ASSERT_EQ(h % p.cell_h, 0) << "height " << h;
        EXPECT_GE((w / p.cell_w) * (h / p.cell_h), p.frames) << w << " x " << h;
    }
}

TEST(Content_Check, EverySoundAndMusicFileIsThere) {
    for (const char* path : kSoundFiles) {
        SCOPED_TRACE(path);
        const auto item = Game_Folder().GetItem(path);
        EXPECT_TRUE(item) << "missing";
        if (!item) continue;
        const std::vector<std::uint8_t>& bytes = Game_Folder().GetBinary(path);
        const std::string magic(bytes.begin(), bytes.begin() + std::min<std::size_t>(4, bytes.size()));
        EXPECT_EQ(magic, Ends_With(path, ".ogg") ? "OggS" : "RIFF");
    }
}

// The tables above keep up with the code: a picture or sound it names and
// the tables miss would go unchecked.
TEST(Content_Check, TheTablesHoldEveryNameTheCodeLoads) {
    std::vector<std::string> table_pictures;
    for (const Picture_Need& p : kPictures) table_pictures.push_back(p.name);
    const std::set<std::string> pictures = Lower_Set(table_pictures);
    const auto named_pictures = Pictures_The_Code_Names();
    EXPECT_GT(named_pictures.size(), 100u) << "the code reader finds no names";
    for (const auto& [name, where] : named_pictures)
        EXPECT_TRUE(pictures.count(Lower(name))) << where << " loads " << name << ", which kPictures does not list";

    const std::set<std::string> sounds = Lower_Set(kSoundFiles);
    const auto named_sounds = Sounds_The_Code_Names();
    EXPECT_GT(named_sounds.size(), 100u) << "the code reader finds no names";
    for (const auto& [path, where] : named_sounds) {
        // A map's ambience named by the rules belongs to the maps, not the engine.
        if (Lower(path) == "sound/atmos_desert.wav") continue;
        EXPECT_TRUE(sounds.count(Lower(path))) << where << " plays " << path << ", which kSoundFiles does not list";
    }
}

// Cells the code cuts with numbers of its own agree with the table.
TEST(Content_Check, TheCodeCutsTheCellsTheTableGives) {
    int seen = 0;
    for (const auto& [file, src] : Game_Sources())
        for (const Cut& cut : Literal_Cuts(src)) {
            SCOPED_TRACE(file + ": " + cut.name);
            const auto need = std::find_if(std::begin(kPictures), std::end(kPictures),
                                           [&](const Picture_Need& p) { return Lower(p.name) == Lower(cut.name); });
            ASSERT_NE(need, std::end(kPictures));
            ++seen;
            EXPECT_EQ(cut.w, need->cell_w);
            EXPECT_EQ(cut.h, need->cell_h);
            EXPECT_EQ(cut.frames, need->frames);
        }
    EXPECT_GT(seen, 0);
}

TEST(Content_Check, TheMapsTheGameLoadsByIdExist) {
    for (const std::string& id : Maps_Loaded_By_Id()) {
        const bool there = plat::File_Type(kData + id + ".map") == plat::FileType::File &&
                           plat::File_Type(kData + id + ".ent") == plat::FileType::File;
        EXPECT_TRUE(there) << "map " << id << " is missing";
    }
}

// What a map's header names is loaded when the map is entered (an empty
// music name is no track: the map plays one, or none).
TEST(Content_Check, MapHeadersNameMusicAmbienceAndOverlaysThatExist) {
    const auto maps = Read_World_Maps();
    EXPECT_FALSE(maps.empty());
    for (const auto& [id, m] : maps) {
        SCOPED_TRACE("map " + id);
        for (const std::string& track : m.Header.Music) {
            if (track.empty()) continue;
            EXPECT_TRUE(Game_Folder().GetItem("music/" + track)) << "music " << track;
        }
        if (!m.Header.Ambience.empty()) {
            EXPECT_TRUE(Game_Folder().GetItem("sound/" + m.Header.Ambience)) << "ambience " << m.Header.Ambience;
        }
        if (!m.Header.Overlay.empty() && m.Header.Overlay != " --- ") {
            EXPECT_TRUE(Game_Folder().GetItem(m.Header.Overlay)) << "overlay " << m.Header.Overlay;
        }
    }
}

#endif  // QV_WORLD_DIR
