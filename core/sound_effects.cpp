// Sound effects: the cache of effects loaded by name, playing them plain or
// placed at a tile, the sounds of items, and the sounds the start-up loads.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "core/globals.h"
#include "core/item.h"
#include "core/item_names.h"
#include "core/sound_engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "rules/globals.h"

namespace {

// The cached sound of an effect, loaded (not looping) on its first use. A
// file that cannot be loaded keeps its empty entry and is not tried again;
// a refused name never reaches the cache. Entries are found by their exact
// name, but files resolve ignoring letter case, so a new spelling of a
// cached name shares the sound already decoded from that file.
plat::SoundPtr Cached_Sound(const std::string& name) {
    for (const auto& element : Sound_Cache)
        if (element->file == name) return element->wav;
    if (!plat::Is_Safe_Name(name)) return nullptr;
    auto element = std::make_shared<TSoundElement>();
    element->file = name;
    const std::string key = plat::Lower_Ascii(name);
    const auto same_file = std::find_if(Sound_Cache.begin(), Sound_Cache.end(),
                                        [&key](const auto& e) { return plat::Lower_Ascii(e->file) == key; });
    element->wav = same_file != Sound_Cache.end() ? (*same_file)->wav
                                                  : plat::Load_Sound("sound/" + name + ".wav", false);
    Sound_Cache.push_back(element);
    return element->wav;
}

bool Is_One_Of(const std::string& name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

}  // namespace

plat::Channel Play_Sound(const std::string& name) {
    return plat::Play(Cached_Sound(name));
}

void Preload_Sound(const std::string& name) {
    Cached_Sound(name);
}

plat::Channel Play_Sound_At(const std::string& name, int tile) {
    if (name.empty() || !Player) return {};
    const long long column = Tile_Column(tile);
    const long long row = Tile_Row(tile);
    // Rows count for 0.4 of a column: the grid's rows are half-rows.
    const double dx = static_cast<double>(std::llabs(Player->X - column));
    const double dy = std::trunc(static_cast<double>(std::llabs(Player->Y - row)) * static_cast<double>(0.4f));
    const double distance = std::sqrt(dx * dx + dy * dy);
    const float volume = static_cast<float>(1.0 - distance / 8.0);
    if (volume <= 0.0f) return {};
    const float rate = 0.85f + static_cast<float>(plat::Visual_Random().Real(0.0, 0.3));
    const float pan = static_cast<float>(column - Player->X) * 0.14f;

    plat::Channel channel = plat::Cue(Cached_Sound(name));
    if (!channel) return {};
    channel.Set_Rate(rate);
    channel.Set_Volume(volume);
    channel.Set_Pan(pan);
    channel.Resume();
    return channel;
}

void Play_Item_Sound(const TItem& item) {
    namespace N = Item_Name;
    const std::string& name = item.Description;
    const bool demon_oil = Is_One_Of(name, {N::Demon_Oil_1, N::Demon_Oil_2, N::Demon_Oil_3});

    switch (item.Item_Category) {
        case IC_WEAPON:
            switch (item.Skill_Req) {
                case 20: Play_Sound("SFX_Weapon_EQP_POL"); break;
                case 21: Play_Sound("SFX_EQP_ARMM"); break;
                case 23: Play_Sound("SFX_Weapon_EQP_SWD"); break;
                case 24:  // thrown weapons: by name, most of them silent
                    if (Is_One_Of(name, {N::Rock, N::Diamond_Dart, N::Dart, N::Steel_Dart}))
                        Play_Sound("SFX_Stash");
                    else if (demon_oil)
                        Play_Sound("SFX_Beaker");
                    else if (Is_One_Of(name, {N::Harpoon, N::Spear, N::Steel_Spear}))
                        Play_Sound("SFX_Weapon_EQP_POL");
                    break;
                default: Play_Sound("SFX_Stash"); break;
            }
            // Flasks of oil and fuel clink as well, whatever their skill.
            if (demon_oil) Play_Sound("SFX_Beaker");
            if (name == N::Incinerator_Fuel) Play_Sound("sfx_beaker");
            break;
        case IC_QUIVER: Play_Sound("SFX_Weapon_EQP_POL"); break;
        case IC_TORSO:
        case IC_LEGS:
            if (item.Skill_Req == 4) Play_Sound("SFX_EQP_ARML");
            else if (item.Skill_Req == 5) Play_Sound("SFX_EQP_ARMM");
            else Play_Sound("SFX_Stash");
            break;
        case IC_AMULET: Play_Sound("SFX_Amulet"); break;
        case IC_RING: Play_Sound("SFX_EQP_Ring"); break;
        case IC_SCROLL: Play_Sound("SFX_STATS_CLOSE"); break;
        case IC_POTION: Play_Sound("SFX_Beaker"); break;
        case IC_MISC:
            if (Is_One_Of(name, {N::Skull, N::Femur, N::Urn})) Play_Sound("SFX_Pot");
            else if (Is_One_Of(name, {N::Beer, N::Vintage_Wine, N::Empty_Flask})) Play_Sound("SFX_Beaker");
            else Play_Sound("SFX_Stash");
            break;
        case IC_LOCKPICK: Play_Sound("SFX_Lockpick"); break;
        case IC_GEM: Play_Sound("SFX_Gem"); break;
        case IC_NOTE: Play_Sound(item.Weight >= 1.0 ? "SFX_Stash" : "SFX_Stats_Close"); break;
        case IC_KEY: Play_Sound("SFX_Key"); break;
        default: Play_Sound("SFX_Stash"); break;
    }
}

void Load_Startup_Sounds() {
    Heartbeat_Sound = plat::Load_Sound("sound/Heart.wav", true);
    Heartbeat_Channel = plat::Cue(Heartbeat_Sound);

    static constexpr const char* kFootsteps[9] = {
        "sound/Step_Hard1.wav", "sound/Step_Hard2.wav", "sound/Step_Soft1.wav",
        "sound/Step_Soft2.wav", "sound/Step_Dun1.wav",  "sound/Step_Dun2.wav",
        nullptr,  // no sound: element 6 stays empty
        "sound/Step_armor1.wav", "sound/Step_armor2.wav",
    };
    for (std::size_t k = 0; k < Footstep_Sound.size(); ++k)
        Footstep_Sound[k] = kFootsteps[k] ? plat::Load_Sound(kFootsteps[k], false) : nullptr;

    Click_Sound = plat::Load_Sound("sound/MouseClick.wav", false);
    Notice_Sound = plat::Load_Sound("sound/SFX_Notice.wav", false);
    Hover_Sound = plat::Load_Sound("sound/SFX_Mouse_Hover.wav", false);
}
