// The sample world as the start-up reads it: the images of the start-up
// table lie in the staging folder with room for all their cells, the
// endings' pictures fit where they are drawn, the player's body and gear
// layers show on every frame, the
// manifest of the world builder describes exactly the files it wrote, the
// mouse map picks the very ground diamond that covers each pixel, and the
// start-up sounds are 16-bit PCM WAV files in the program's folder, and the
// sound engine finds and decodes every file it asks for by a fixed name.
#include <gtest/gtest.h>
#include <png.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/sound_engine.h"
#include "interface/gear_overlays.h"
#include "platform/audio.h"

#ifdef QV_WORLD_DIR

namespace fs = std::filesystem;

namespace {

const fs::path kGfx = fs::path(QV_WORLD_DIR) / "gfx";

std::string read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

uint32_t be32(const std::string& s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}
uint32_t le32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | (uint32_t(uint8_t(s[at + 1])) << 8) | (uint32_t(uint8_t(s[at + 2])) << 16) |
           (uint32_t(uint8_t(s[at + 3])) << 24);
}
uint16_t le16(const std::string& s, size_t at) { return uint16_t(uint8_t(s[at]) | (uint8_t(s[at + 1]) << 8)); }

struct Size {
    int w = 0, h = 0;
};

// Width and height from the PNG header (signature, then the IHDR chunk).
bool png_size(const fs::path& p, Size* out) {
    std::string s = read_file(p);
    static const char kSig[] = "\x89PNG\r\n\x1a\n";
    if (s.size() < 24 || s.compare(0, 8, std::string(kSig, 8)) != 0 || s.compare(12, 4, "IHDR") != 0) return false;
    out->w = static_cast<int>(be32(s, 16));
    out->h = static_cast<int>(be32(s, 20));
    return true;
}

// The whole picture as RGBA bytes.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // Black is the game's mask colour: such a pixel is not drawn.
    bool opaque(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return p[0] || p[1] || p[2];
    }
    uint8_t red(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4]; }
};

bool load_png(const fs::path& p, Picture* out) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, p.string().c_str())) return false;
    img.format = PNG_FORMAT_RGBA;
    out->w = static_cast<int>(img.width);
    out->h = static_cast<int>(img.height);
    out->rgba.resize(PNG_IMAGE_SIZE(img));
    bool ok = png_image_finish_read(&img, nullptr, out->rgba.data(), 0, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

struct StartupImage {
    const char* name;
    int cell_w, cell_h, frames;  // 0 x 0 for a single picture of any size
};

// The images the start-up loads (and the launcher's), with the cells the
// game cuts from each.
const StartupImage kStartupImages[] = {
    {"iso_tileset_base.png", 52, 26, 148},       {"iso_tileset_obj_a.png", 52, 52, 96},
    {"iso_tileset_obj_b.png", 52, 78, 60},       {"iso_tileset_obj_c.png", 52, 78, 60},
    {"iso_tileset_base_decals.png", 52, 26, 192}, {"iso_tileset_obj_decals.png", 52, 78, 60},
    {"iso_trees.png", 52, 130, 5},               {"grid.png", 0, 0, 1},
    {"Water_Phase.png", 52, 26, 20},             {"Fire_Phase.png", 52, 52, 10},
    {"Torch_Flame3.png", 18, 30, 10},            {"player.png", 52, 52, 216},
    {"items_mastersheet.png", 42, 42, 240},      {"magitemglow.png", 0, 0, 1},
    {"sunmoon.png", 0, 0, 1},                    {"combcorn.png", 0, 0, 1},
    {"phasedial.png", 0, 0, 1},                  {"QT1.png", 0, 0, 1},
    {"QT2.png", 200, 22, 8},                     {"QT3.png", 200, 22, 8},
    {"pixelpoint.png", 1, 1, 1},                 {"fx_element.png", 0, 0, 1},
    {"fx_element_smoke.png", 0, 0, 1},           {"fx_gib.png", 0, 0, 1},
    {"fx_blast.png", 0, 0, 1},                   {"fx_divine.png", 0, 0, 1},
    {"gfx_red_star.png", 0, 0, 1},               {"gfx_green_star.png", 0, 0, 1},
    {"gfx_blue_star.png", 0, 0, 1},              {"menu_firefly.png", 0, 0, 1},
    {"bubble.png", 0, 0, 1},                     {"fx_entangle.png", 0, 0, 1},
    {"fx_woodgib.png", 0, 0, 1},                 {"fx_snowflake.png", 0, 0, 1},
    {"gfx_white_star.png", 0, 0, 1},             {"gfx_item_flare.png", 0, 0, 1},
    {"Menu_Bar.png", 40, 33, 20},                {"LevelUp.png", 0, 0, 1},
    {"SOL1.png", 0, 0, 1},                       {"SOL2.png", 0, 0, 1},
    {"CompassTiles.png", 20, 20, 8},             {"iso_mousemap.png", 52, 26, 1},
    {"bar_colors.png", 88, 11, 10},              {"TinyNums.png", 5, 7, 10},
    {"Player_Marker.png", 0, 0, 1},              {"reticle.png", 52, 25, 5},
    {"OL_Cloak.png", 52, 52, 216},               {"linux_launch.png", 0, 0, 1},
    {"arrow0000.png", 0, 0, 1},                  {"arrow0001.png", 0, 0, 1},
    {"arrow0002.png", 0, 0, 1},                  {"arrow0003.png", 0, 0, 1},
    {"arrow0004.png", 0, 0, 1},                  {"arrow0005.png", 0, 0, 1},
    {"arrow0006.png", 0, 0, 1},                  {"arrow0007.png", 0, 0, 1},
    {"arrow9.png", 0, 0, 1},                     {"arrow10.png", 0, 0, 1},
    {"arrow11.png", 0, 0, 1},                    {"arrow12.png", 0, 0, 1},
    {"arrow13.png", 0, 0, 1},                    {"Pointer_Reticle.png", 0, 0, 1},
};

const char* const kStartupSounds[] = {
    "sound/Heart.wav",        "sound/Step_Hard1.wav",  "sound/Step_Hard2.wav",      "sound/Step_Soft1.wav",
    "sound/Step_Soft2.wav",   "sound/Step_Dun1.wav",   "sound/Step_Dun2.wav",       "sound/Step_armor1.wav",
    "sound/Step_armor2.wav",  "sound/MouseClick.wav",  "sound/SFX_Notice.wav",      "sound/SFX_Mouse_Hover.wav",
    "sound/launch.wav",       "music/battle_loop.wav",
};

}  // namespace

TEST(WorldContent, StartupImagesHoldTheirCells) {
    for (const auto& img : kStartupImages) {
        SCOPED_TRACE(img.name);
        Size s;
        ASSERT_TRUE(png_size(kGfx / img.name, &s)) << "missing or not a PNG";
        ASSERT_GT(s.w, 0);
        ASSERT_GT(s.h, 0);
        if (img.cell_w == 0) continue;
        EXPECT_EQ(s.w % img.cell_w, 0) << "width " << s.w;
        EXPECT_EQ(s.h % img.cell_h, 0) << "height " << s.h;
        EXPECT_GE((s.w / img.cell_w) * (s.h / img.cell_h), img.frames) << s.w << " x " << s.h;
    }
    // Read pixel by pixel with these exact bounds.
    Size m;
    ASSERT_TRUE(png_size(kGfx / "iso_mousemap.png", &m));
    EXPECT_EQ(m.w, 52);
    EXPECT_EQ(m.h, 26);
}

TEST(WorldContent, ManifestMatchesTheFiles) {
    std::istringstream manifest(read_file(fs::path(QV_WORLD_DIR) / "manifest.txt"));
    std::set<std::string> listed;
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream row(line);
        std::string kind, name;
        row >> kind >> name;
        SCOPED_TRACE(line);
        if (kind == "image") {
            int w = 0, h = 0, cw = 0, ch = 0, frames = 0;
            ASSERT_TRUE(row >> w >> h >> cw >> ch >> frames);
            Size s;
            ASSERT_TRUE(png_size(kGfx / name, &s));
            EXPECT_EQ(s.w, w);
            EXPECT_EQ(s.h, h);
            EXPECT_GE((w / cw) * (h / ch), frames);
            listed.insert(name);
        } else {
            ASSERT_EQ(kind, "sound");
            EXPECT_TRUE(fs::is_regular_file(fs::path(QV_GAME_DIR) / name));
        }
    }
    // Whatever is staged gets packed: nothing there may be left unlisted.
    std::set<std::string> staged;
    for (const auto& e : fs::directory_iterator(kGfx)) staged.insert(e.path().filename().string());
    EXPECT_EQ(staged, listed);
    for (const auto& img : kStartupImages) EXPECT_TRUE(listed.count(img.name)) << img.name;
    // Read on first need by the head-up display.
    EXPECT_TRUE(listed.count("Warning_Paralyzed.png"));
}

// The missiles' pictures, loaded per shot: each shows something.
TEST(WorldContent, MissilePicturesExist) {
    for (const char* name : {"proj_slime.png", "proj_arrow.png", "proj_mag1.png", "proj_mag2.png", "proj_frost.png",
                             "proj_demon.png", "proj_dart.png", "proj_spear.png", "proj_poison.png",
                             "proj_fireball.png"}) {
        SCOPED_TRACE(name);
        Picture p;
        ASSERT_TRUE(load_png(kGfx / name, &p)) << "missing or not a PNG";
        int shown = 0;
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) shown += p.opaque(x, y) ? 1 : 0;
        EXPECT_GT(shown, 0);
    }
}

// The disarming and lock-picking screens: the trap's four frames and the
// tumblers' fifteen in one row each, and the frame whose opening they fill.
TEST(WorldContent, LockScreenPicturesHoldTheirCells) {
    struct Sheet {
        const char* name;
        int w, h;
    };
    for (const Sheet& s : {Sheet{"Trap.png", 250 * 4, 99}, Sheet{"Tumbler_Anim.png", 50 * 15, 100},
                           Sheet{"Tumbler_Frame.png", 290, 140}}) {
        SCOPED_TRACE(s.name);
        Picture p;
        ASSERT_TRUE(load_png(kGfx / s.name, &p)) << "missing or not a PNG";
        EXPECT_EQ(p.w, s.w);
        EXPECT_EQ(p.h, s.h);
    }
    Picture frame;
    ASSERT_TRUE(load_png(kGfx / "Tumbler_Frame.png", &frame));
    EXPECT_FALSE(frame.opaque(145, 70));  // the scenes show through its opening
    EXPECT_TRUE(frame.opaque(5, 5));
}

// The player's body, cloak and every gear layer the game may load: each
// sheet holds the cells the game cuts from it, and no frame is left empty
// (a layer that shows nothing on some frame would flicker out of sight).
TEST(WorldContent, EndingPicturesFitTheirPlaces) {
    // Backgrounds fill the screen; the town and the tower hold their
    // handles (512, 0) and (219, 65) at their middles; the sky slides left a
    // tenth of a pixel a frame for the good ending's 150 s at 60 frames.
    struct Case {
        const char* name;
        int min_w, min_h, max_w, max_h;
    };
    const Case cases[] = {
        {"end1.png", 800, 600, 800, 600},         {"end2.png", 800, 600, 800, 600},
        {"endsky.png", 800 + 900, 600, 4096, 600}, {"endtown.png", 1000, 1, 1100, 600},
        {"endtower.png", 438, 66, 800, 600},       {"endtext1.png", 1, 1, 700, 4096},
        {"endtext_good1.png", 1, 1, 700, 515},    {"endtext_good2.png", 1, 1, 700, 600},
        {"thankyou_text.png", 1, 1, 800, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Size s;
        ASSERT_TRUE(png_size(kGfx / c.name, &s)) << "missing or not a PNG";
        EXPECT_GE(s.w, c.min_w);
        EXPECT_GE(s.h, c.min_h);
        EXPECT_LE(s.w, c.max_w);
        EXPECT_LE(s.h, c.max_h);
    }
}

TEST(WorldContent, PlayerLayersShowOnEveryFrame) {
    std::vector<TGear_Image> sheets = {{"player.png", 52, 52, 216, 0, 26}, {"OL_Cloak.png", 52, 52, 216, 0, 26}};
    for (Gear_Layer layer : {Gear_Layer::Head, Gear_Layer::Torso, Gear_Layer::Legs, Gear_Layer::Boots,
                             Gear_Layer::Weapon, Gear_Layer::Offhand})
        for (const TGear_Image& image : Gear_Images(layer)) sheets.push_back(image);
    for (const TGear_Image& image : sheets) {
        SCOPED_TRACE(image.File);
        Picture p;
        ASSERT_TRUE(load_png(kGfx / image.File, &p)) << "missing or not a PNG";
        ASSERT_EQ(p.w % image.Cell_W, 0);
        ASSERT_EQ(p.h % image.Cell_H, 0);
        const int per_row = p.w / image.Cell_W;
        ASSERT_GE(per_row * (p.h / image.Cell_H), image.Frames);
        for (int frame = 0; frame < image.Frames; ++frame) {
            const int x0 = (frame % per_row) * image.Cell_W, y0 = (frame / per_row) * image.Cell_H;
            bool seen = false;
            for (int y = y0; y < y0 + image.Cell_H && !seen; ++y)
                for (int x = x0; x < x0 + image.Cell_W && !seen; ++x) seen = p.opaque(x, y);
            EXPECT_TRUE(seen) << "frame " << frame;
        }
    }
}

// A pointer is drawn with its hot spot on the pointer's position: the tip
// of each pointer must lie there, or the player clicks beside what he aims at.
TEST(WorldContent, PointerTipsLieOnTheirHotSpots) {
    struct Hot {
        const char* name;
        int x, y;
    };
    const Hot kHot[] = {{"arrow0000.png", 25, 3}, {"arrow0001.png", 37, 5}, {"arrow0002.png", 43, 12},
                        {"arrow0003.png", 37, 18}, {"arrow0004.png", 25, 22}, {"arrow0005.png", 13, 18},
                        {"arrow0006.png", 9, 12},  {"arrow0007.png", 12, 6},  {"arrow9.png", 3, 1},
                        {"arrow10.png", 0, 19},    {"arrow11.png", 10, 12},   {"arrow12.png", 0, 0},
                        {"arrow13.png", 0, 0}};
    for (const Hot& h : kHot) {
        Picture p;
        ASSERT_TRUE(load_png(kGfx / h.name, &p)) << h.name;
        ASSERT_LT(h.x, p.w) << h.name;
        ASSERT_LT(h.y, p.h) << h.name;
        EXPECT_TRUE(p.opaque(h.x, h.y)) << h.name;
    }
}

// Every ground frame must fill its diamond exactly: laid on the staggered
// grid, the five diamonds that reach into a cell's box cover each pixel
// once, and the mouse map names the one that does.
TEST(WorldContent, MouseMapPicksTheDiamondThatCoversThePixel) {
    Picture mouse, base;
    ASSERT_TRUE(load_png(kGfx / "iso_mousemap.png", &mouse));
    ASSERT_TRUE(load_png(kGfx / "iso_tileset_base.png", &base));
    ASSERT_EQ(mouse.w, 52);
    ASSERT_EQ(mouse.h, 26);
    // Red value -> where that diamond's box lies relative to the cell's box.
    const std::map<int, std::pair<int, int>> kNeighbour = {
        {50, {-26, -13}}, {100, {26, -13}}, {150, {26, 13}}, {200, {-26, 13}}};
    const std::pair<int, int> kOffsets[] = {{0, 0}, {-26, -13}, {26, -13}, {26, 13}, {-26, 13}};
    const int per_row = base.w / 52;
    for (int frame = 0; frame < 148; ++frame) {
        const int fx = (frame % per_row) * 52, fy = (frame / per_row) * 26;
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 52; ++x) {
                int covering = 0;
                std::pair<int, int> owner;
                for (auto [dx, dy] : kOffsets) {
                    int u = x - dx, v = y - dy;
                    if (u < 0 || v < 0 || u >= 52 || v >= 26 || !base.opaque(fx + u, fy + v)) continue;
                    ++covering;
                    owner = {dx, dy};
                }
                ASSERT_EQ(covering, 1) << "frame " << frame << " pixel " << x << "," << y;
                auto it = kNeighbour.find(mouse.red(x, y));
                std::pair<int, int> picked = it == kNeighbour.end() ? std::pair<int, int>{0, 0} : it->second;
                ASSERT_EQ(picked, owner) << "frame " << frame << " pixel " << x << "," << y;
            }
    }
}

TEST(WorldContent, PickingPointIsNotMasked) {
    Picture p;
    ASSERT_TRUE(load_png(kGfx / "pixelpoint.png", &p));
    ASSERT_EQ(p.w, 1);
    ASSERT_EQ(p.h, 1);
    EXPECT_TRUE(p.opaque(0, 0));
}

TEST(WorldContent, StartupSoundsArePcmWav) {
    for (const char* path : kStartupSounds) {
        SCOPED_TRACE(path);
        std::string s = read_file(fs::path(QV_GAME_DIR) / path);
        ASSERT_GE(s.size(), 44u) << "missing or too short";
        ASSERT_EQ(s.substr(0, 4), "RIFF");
        ASSERT_EQ(s.substr(8, 4), "WAVE");
        EXPECT_EQ(le32(s, 4), s.size() - 8);
        bool fmt_seen = false, data_seen = false;
        for (size_t at = 12; at + 8 <= s.size();) {
            std::string id = s.substr(at, 4);
            uint32_t len = le32(s, at + 4);
            ASSERT_LE(at + 8 + len, s.size()) << "chunk " << id << " runs past the end";
            if (id == "fmt ") {
                fmt_seen = true;
                EXPECT_EQ(le16(s, at + 8), 1) << "not PCM";
                EXPECT_EQ(le16(s, at + 22), 16) << "not 16-bit";
            } else if (id == "data") {
                data_seen = true;
                EXPECT_GT(len, 0u);
            }
            at += 8 + len + (len & 1);
        }
        EXPECT_TRUE(fmt_seen);
        EXPECT_TRUE(data_seen);
    }
}

// What the sound engine loads by fixed names (and the sample maps' music
// and ambience), read the way the game reads it from its own folder.
TEST(WorldContent, SoundEngineFilesLoad) {
    const fs::path old_cwd = fs::current_path();
    fs::current_path(QV_GAME_DIR);
    plat::Use_Silent_Audio(true);
    Sound_Cache.clear();  // sounds cached by earlier tests, loaded with no audio open
    Sys = std::make_unique<TSystem>();
    Sys->Set_Option_Defaults();
    TSystem& s = *Sys;
    EXPECT_TRUE(s.Combat_Music);

    s.Play_TitleMusic();
    EXPECT_TRUE(s.Music_Track[0]) << "music/title.ogg";
    s.MUSIC_INIT("wayfarer.ogg", "stillwater.ogg");
    EXPECT_TRUE(s.Music_Track[0]) << s.Music_Track_Name[0];
    EXPECT_TRUE(s.Music_Track[1]) << s.Music_Track_Name[1];
    s.Map_Outdoors = 1;
    s.AtmosSound = "atmos_forest.wav";
    for (int turns : {100, 800}) {  // day, then the night loop
        s.TGTurns = turns;
        s.Load_Atmosphere();
        EXPECT_TRUE(s.Game_Atmosphere) << "ambience at turn " << turns;
    }
    // The local loops of tile codes 30 to 38, as the map loader reads them.
    for (const char* loop : {"sound/local_tavern.wav", "sound/local_temple.wav", "sound/local_gap_rumble.wav",
                             "sound/local_river.wav", "sound/local_magick.wav", "sound/local_blacksmith.wav",
                             "sound/local_swamp.wav", "sound/local_town.wav", "sound/local_waterfall.wav"})
        EXPECT_TRUE(plat::Load_Sound(loop, false)) << loop;
    // The item sounds, in every spelling asked for.
    for (const char* name : {"SFX_Weapon_EQP_POL", "SFX_EQP_ARMM", "SFX_Weapon_EQP_SWD", "SFX_Stash", "SFX_Beaker",
                             "sfx_beaker", "SFX_EQP_ARML", "SFX_Amulet", "SFX_EQP_Ring", "SFX_STATS_CLOSE",
                             "SFX_Stats_Close", "SFX_Pot", "SFX_Lockpick", "SFX_Gem", "SFX_Key"})
        Preload_Sound(name);
    // The actions' sounds: the timelines, the step's arrival, the splash.
    for (const char* name : {"combat_miss", "SFX_Pullbow", "SFX_Glass", "CAST_DIV", "SFX_CAST_ELEM", "SFX_spellfail",
                             "SFX_Disarm_Fail", "Step_Water1", "Step_Water2"})
        Preload_Sound(name);
    // The sounds of progress, condition, effects and ailments, as the rules name them.
    for (const char* name : {"SFX_Level", "SFX_Coins", "SFX_TorchOn", "SFX_TorchOff", "SFX_Deflect", "SFX_Positive",
                             "SFX_Negative", "SFX_Bless", "SFX_Haste", "SFX_Compress", "sfx_entangle", "SFX_Ping",
                             "sfx_slip", "SFX_Disease", "Maudit", "SFX_Bubble", "dehex", "SFX_Chimes"})
        Preload_Sound(name);
    // The windows' sounds, the chest's lid and the alembic.
    for (const char* name : {"SFX_OpenWin", "SFX_CloseWin", "SFX_Stats_Open", "SFX_Window", "sfx_magic_activate"})
        Preload_Sound(name);
    // The spells' sounds, in every spelling the spells play them.
    for (const char* name : {"SFX_Magic", "SFX_Level2", "SonicBlast", "Spell_Lore", "SFX_Poison", "SFX_Portal",
                             "Fire_Burst", "SFX_Lock_Open", "SFX_SpellFail", "SFX_Spellfail", "SFX_negative",
                             "sfx_negative", "SFX_positive", "SFX_Entangle", "SFX_Freeze", "SFX_Fleshboil",
                             "SFX_Fire_Rush", "SFX_Notice"})
        Preload_Sound(name);
    // Combat: blows, misses, damage, deaths, missiles, taking an item, in
    // every spelling asked for.
    for (const char* name :
         {"combat_sword_miss1", "combat_sword_miss2", "combat_range_miss", "combat_hit1", "combat_hit2",
          "combat_hit3", "combat_hit5", "combat_hit6", "combat_arrow_hit", "SFX_Fleshboil", "sfx_fleshboil",
          "energy", "enk", "sfx_blast1", "sfx_freeze", "SFX_Freeze", "sfx_bite", "sfx_polthit", "sfx_power",
          "SFX_Fire_Rush", "SFX_Bash", "SFX_Break", "SFX_Hurt1", "SFX_Hurt2", "transmog", "mo12_die", "proj_arrow",
          "proj_firedart", "proj_fireball", "SFX_Pickup"})
        Preload_Sound(name);
    // Map objects and traps, in the spellings the rules use.
    for (const char* name :
         {"SFX_Door_Open", "SFX_Door_Close", "SFX_Chest_Open", "SFX_Chest_Close", "SFX_Port_Up", "SFX_Port_Down",
          "SFX_Lock_Open", "SFX_Container_Latch", "SFX_Container_Open", "SFX_Bash_Break", "SFX_Disarm",
          "SFX_Disarm_Success", "SFX_Trap_Dart", "SFX_Poison", "wet_trap", "Fire_Burst", "fire_burst",
          "SFX_Tumbler_Fall", "sfx_tumbler_fall", "trap_click", "sfx_tumbler_jiggle", "sfx_negative", "SFX_Lockpick"})
        Preload_Sound(name);
    // The story events' sounds, as the events name them, and the endings' music.
    for (const char* name : {"ghost_laugh", "trap_click", "sfx_torchoff", "sfx_torchon", "sfx_power", "sfx_positive",
                             "SFX_Positive", "gob_curse", "sfx_compress", "sfx_narration"})
        Preload_Sound(name);
    for (const char* music : {"music/insanity.ogg", "music/quorvane_theme.ogg"})
        EXPECT_TRUE(plat::Load_Sound(music, false)) << music;
    for (const auto& e : Sound_Cache) EXPECT_TRUE(e->wav) << e->file;

    s.Stop_Sound();
    Sys.reset();
    Sound_Cache.clear();
    plat::Close_Audio();
    fs::current_path(old_cwd);
}

// The pictures and sounds of the title screens, the character editor, the
// save and load screens, the options menu and the death screen, with the
// cells each is cut into and the sizes the screens place them by.
TEST(WorldContent, TitleScreensPicturesAndSounds) {
    const struct {
        const char* name;
        int cell_w, cell_h, frames;  // 0 x 0: a single picture of any size
        int exact_w = 0, exact_h = 0;
    } images[] = {
        {"saveload.png", 500, 220, 2},      {"cursor.png", 0, 0, 1},           {"Option_Menu.png", 0, 0, 1},
        {"OptionsText.png", 178, 44, 10},   {"ChEd.png", 0, 0, 1, 640, 480},   {"ChEd_Top.png", 0, 0, 1},
        {"gembar.png", 90, 21, 2},          {"GLW_Dice.png", 0, 0, 1},         {"ChEd_Skill_Plq.png", 0, 0, 1},
        {"ChEd_Help.png", 0, 0, 1, 800, 600}, {"MirefangLogo.png", 0, 0, 1},   {"mirefangdiamonds.png", 0, 0, 1},
        {"MirefangGames.png", 0, 0, 1},     {"Presents.png", 0, 0, 1},         {"twilightbackdrop2.png", 0, 0, 1},
        {"quorvane.png", 0, 0, 1},          {"Star.png", 0, 0, 1},             {"Intro_Midground.png", 0, 0, 1},
        {"Intro_Foreground.png", 0, 0, 1},  {"mainmenu.png", 360, 36, 10},     {"menu_backdrop.png", 0, 0, 1, 800, 600},
        {"menu_foreground.png", 0, 0, 1},   {"credits.png", 0, 0, 1},          {"DeathText1.png", 0, 0, 1},
        {"DeathText2.png", 0, 0, 1},        {"DeathText3.png", 0, 0, 1},       {"DeathText4.png", 0, 0, 1},
        {"DeathText5.png", 0, 0, 1},        {"0.png", 0, 0, 1, 60, 60},        {"1.png", 0, 0, 1, 60, 60},
        {"2.png", 0, 0, 1, 60, 60},         {"3.png", 0, 0, 1, 60, 60},        {"4.png", 0, 0, 1, 60, 60},
        {"5.png", 0, 0, 1, 60, 60},         {"6.png", 0, 0, 1, 60, 60},
    };
    for (const auto& img : images) {
        SCOPED_TRACE(img.name);
        Size s;
        ASSERT_TRUE(png_size(kGfx / img.name, &s)) << "missing or not a PNG";
        if (img.exact_w != 0) {
            EXPECT_EQ(s.w, img.exact_w);
            EXPECT_EQ(s.h, img.exact_h);
        }
        if (img.cell_w == 0) continue;
        EXPECT_EQ(s.w % img.cell_w, 0) << "width " << s.w;
        EXPECT_EQ(s.h % img.cell_h, 0) << "height " << s.h;
        EXPECT_GE((s.w / img.cell_w) * (s.h / img.cell_h), img.frames) << s.w << " x " << s.h;
    }
    // The studio's name keeps its black (the game draws it unmasked).
    Picture name;
    ASSERT_TRUE(load_png(kGfx / "MirefangGames.png", &name));
    EXPECT_EQ(name.rgba[3], 255);
    EXPECT_FALSE(name.opaque(0, 0));
    // The text cursor is drawn 36 to 38 pixels above its text: its bar lies low.
    Picture cursor;
    ASSERT_TRUE(load_png(kGfx / "cursor.png", &cursor));
    for (int y = 0; y < 36; ++y) EXPECT_FALSE(cursor.opaque(0, y)) << y;
    EXPECT_TRUE(cursor.opaque(0, 40));

    // The editor's help picture covers the whole screen; its notes keep out
    // of every place where the editor draws over it, so both stay readable.
    Picture help;
    ASSERT_TRUE(load_png(kGfx / "ChEd_Help.png", &help));
    const struct {
        const char* name;
        int x0, y0, x1, y1;  // screen pixels, both ends included
    } kept_clear[] = {
        {"the description box (13-pixel lines from x 110, y 421)", 100, 414, 700, 536},
        {"the status line (centred on x 400, y 570)", 130, 566, 670, 594},
        {"the known-skill list", 105, 262, 285, 410},
        {"the full skill list", 310, 262, 465, 410},
        {"the name and its cursor", 166, 74, 396, 100},
        {"the title", 420, 66, 630, 104},
        {"the attribute pool", 650, 112, 690, 134},
        {"the attribute values", 546, 138, 586, 326},
        {"the skill pool", 510, 372, 564, 398},
        {"the column marks and their gold rules", 101, 136, 396, 226},
        {"the portrait", 414, 128, 474, 188},
    };
    for (const auto& area : kept_clear) {
        int covered = 0;
        for (int y = area.y0; y <= area.y1; ++y)
            for (int x = area.x0; x <= area.x1; ++x)
                if (help.opaque(x, y) && help.rgba[(static_cast<size_t>(y) * help.w + x) * 4 + 3] != 0) ++covered;
        EXPECT_EQ(covered, 0) << area.name;
    }

    const fs::path old_cwd = fs::current_path();
    fs::current_path(QV_GAME_DIR);
    for (const char* sound : {"sound/thunder2.wav", "sound/sfx_die_roll.wav", "sound/ched_stat.wav",
                              "sound/ched_skill.wav", "sound/sfx_scribble1.wav", "sound/sfx_scribble2.wav",
                              "sound/SFX_Scribble1.wav", "sound/SFX_Hurt3.wav", "sound/atmos_night.wav",
                              "music/death.ogg", "music/forge_thy_destiny.ogg"})
        EXPECT_TRUE(plat::Load_Sound(sound, false)) << sound;
    fs::current_path(old_cwd);
}

#endif  // QV_WORLD_DIR
