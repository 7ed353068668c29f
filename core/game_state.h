#pragma once
// TSystem: the one game-state object, held in `Sys`. It carries what
// outlives a frame and belongs to no creature or map cell: keys latched this
// frame, screen settings from the configuration file, the map view's render
// window, the nine player options, window flags, clocks and phases, quest,
// narrative and meeting records, and the sound engine's state.
//
// What a load, a new game and the end of a game do with each field (read
// from the save, set afresh, or kept as the program's) is listed in
// core/saved_games.h: a field added here takes its place in that list.
//
// Arrays are used from element 1 (element 0 left empty) unless said
// otherwise. Sound operations live in core/sound_engine.cpp,
// Update_Map_Color with the day cycle.
#include <array>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/sound.h"

// The map's local sound loops: a cell whose Tile_Code is 30 to 38 plays
// loop 1 to 9, held in places 1 to 9 of LocalSound and LocalSound_Channel
// (their other places stay empty).
inline constexpr int First_Local_Loop_Code = 30;
inline constexpr int Local_Loop_Count = 9;

class TSystem {
public:
    TSystem();
    ~TSystem();
    TSystem(const TSystem&) = delete;
    TSystem& operator=(const TSystem&) = delete;

    int DEVHELP = 0;       // developer mode
    int KeyPress = 0;      // character typed this frame, 0 none
    int CntlKey = 0;       // control key held: 9 Tab, 162 left Control, 112..114 F1..F3, 0 none
    int ForceAttack = 0;   // left Shift held
    int Renderer = 0;      // 1 default accelerated driver, 2 OpenGL (configuration file)
    int BitDepth = 0;      // 16 or 32 full screen, 0 in a window
    int RefreshHz = 0;     // refresh rate in hertz
    int Screen = 0;        // 1 full screen, 2 window
    int LastLoop = 0;      // millisecond clock at the last paced present
    float ScreenFade = 0;  // opacity of the black veil over the map view
    std::string AtmosSound;
    std::array<plat::SoundPtr, 2> Music_Track{};
    std::array<std::string, 2> Music_Track_Name{};
    plat::Channel Music_Channel;
    int Track_Now_Playing = 0;
    std::string CurrentTrack;
    plat::SoundPtr Game_Atmosphere;
    plat::Channel Atmosphere_Channel;
    std::array<plat::SoundPtr, 20> LocalSound{};
    std::array<plat::Channel, 20> LocalSound_Channel{};
    int Drama_Cue = 0;
    plat::SoundPtr Combat_Music;
    plat::Channel Combat_Channel;
    float Combat_Music_Vol = 0;
    float Resume_Sound_Vol = 0;
    int LastEntTick = 0;
    int SkipTurn = 0;
    int Level_Notify = 0;
    int AtMainMenu = 0;
    int ConstWalk = 0;
    int NearbyEnt = 0;
    int RendXmin = 0, RendXmax = 0, RendYmin = 0, RendYmax = 0;
    int Offset_Tick = 0;
    int Map_Outdoors = 0;
    int Map_Color = 0;        // daylight colour 0xRRGGBB
    int Map_Coloration = 0;   // current ambient colour 0xRRGGBB
    int Map_Fog = 0;
    int TipCount = 0;
    int RendXOffset = 0;
    std::array<int, 10> GameOption{};
    std::array<std::string, 10> OptionText{};
    int Game_Prepared = 0;
    int WINDOW_TRADE = 0;
    int WINDOW_OPTIONS = 0;
    int WINDOW_CHARED = 0;
    int SelectQuickSpell = 0;
    float FogFade = 0;
    int QuickTravel = 0;
    int QTMenu = 0;
    int TGTicks = 0;
    int TGTurns = 0;
    int Cycle = 0;
    int TGDays = 0;
    int TotalSecs = 0;
    int MilliStart = 0;
    int STAGE = 0;
    int RoundCount = 0;
    float DayPhase = 0;
    std::array<int, 256> Narrative_Exp{};
    std::array<int, 101> Quest{};
    std::array<int, 50> NPCHistory{};

    // Makes the game-state object, stores it in `Sys`, reads the
    // configuration file and opens the screen. Returns 0; a screen that
    // cannot be opened ends the program (message box, code 1).
    static int Initialize();
    // Ends the frame: paced present, TGTicks + 1. Returns 0.
    int Xflip();

    // Sound engine (core/sound_engine.cpp).
    void Play_TitleMusic();
    void TriggerLocalSound(int n);
    void MUSIC_INIT(const std::string& a, const std::string& b);
    void SoundEngine_Update();
    void Load_Atmosphere();
    void Adjust_Atmosphere_Volume();
    void Adjust_Music_Volume();
    void Stop_Sound();
    void Pause_Sound();
    void Resume_Sound();
    // Day cycle (core/day_cycle.cpp).
    void Update_Map_Color();

    // The labels and defaults of the nine options.
    void Set_Option_Defaults();
    // Zeroes the narrative (1 to 255), quest (1 to 100) and meeting (1 to 49)
    // records: a new game, the end of one, the developer's map reset.
    void Clear_Story_Records();
};
