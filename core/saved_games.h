#pragma once
// Saving the game in progress into one of the ten slot folders, loading it
// back, forgetting it, and starting a new one. The save and load screens
// choose the slot and the name and then call these.
//
// A save never loses the slot's old game: the cache is copied into a new
// folder beside the slot ("slot3.new"), and only when every file is there
// does it take the slot's place ("slot3" becomes "slot3.old", the new
// folder becomes "slot3", the old one is deleted). The new folder's files
// and then the renames are flushed to the disk as they are made, so a power
// cut, like a kill, leaves the old game or the new one. A load never loses the
// game in progress: the slot is copied into "tmp.load", its "savename",
// "char" and current map are read back whole, and only then does it take
// the cache's place and the game's state change. A slot whose "savename",
// "char" or current map's ".map" header and cells cannot be read is
// refused; a current map without its creature file has no creatures, and
// map objects or creatures that had to be dropped are reported in the log
// while the rest loads.
#include <string>

// Saves into slot 1 to 10 under the name. Folds the play time into
// Sys->TotalSecs first. True when the slot holds the new game; on false the
// slot holds its old game (or nothing, if it held none), the game goes on,
// and the log (and a message box, when the copy fails) says so.
bool Save_Game_To_Slot(int slot, const std::string& name);

// Loads the game of slot 1 to 10. True when it is now the game in progress
// (Game_Serial moves on); on false the game in progress (if any) is as it
// was, the log says why and so does *refusal, when given. The caller must
// not run the main loop after a false with no game running. On true the
// windows of the game left are closed and nothing they or its pointer held
// comes along: the loaded game starts with an empty pointer.
bool Load_Game_From_Slot(int slot, std::string* refusal = nullptr);

// Puts back a slot left half-replaced by an interrupted save (its folder
// gone, "slotN.old" still there), and deletes leftovers of interrupted
// saves. Save_Game_To_Slot and Load_Game_From_Slot call it first; the slot
// screens call it before reading a slot.
void Recover_Slot(int slot);

// Forgets the game in progress (windows and the options menu, player, the
// map as Forget_Map does, records, log, clocks, map id), moves Game_Serial
// on and empties the cache. Called when a game ends and when the options
// menu returns to the main menu. Begin_Game_Afresh is part of it.
void Reset_Session();

// ---- What a load does with the game's state ---------------------------------
// Every field of the game-state object (TSystem, core/game_state.h) and
// every session global a load touches is of one of three kinds. A field
// added to the state takes its place here, and in Begin_Game_Afresh when it
// is of the second kind.
//
// 1. Read from the save: "savename", "char" and the current map.
//    - Sys: TotalSecs, TGTurns, TGDays, Map_Coloration, GameOption 1 to 9,
//      Narrative_Exp, Quest, NPCHistory, QuickTravel (a save written before
//      it kept it keeps the running value). Cycle and DayPhase follow
//      TGTurns (the turn a load lets pass).
//    - Sys, from the map's header as any change of map takes them:
//      Map_Outdoors, Map_Color, Map_Fog, AtmosSound and the map's sounds
//      (Music_Track, Music_Track_Name, Music_Channel, Track_Now_Playing,
//      CurrentTrack, Game_Atmosphere, Atmosphere_Channel, LocalSound,
//      LocalSound_Channel); a track both games play goes on playing, and
//      the music then takes the loaded option 5 (Adjust_Music_Volume).
//    - Map_File, Player, Inventory, the map's cells, objects and creatures,
//      its name, neighbours, overlay and automap, the view's origin.
//    - What follows the player read back: the gear overlays, the heartbeat.
// 2. Set afresh: nothing of the game left comes along.
//    - Begin_Game_Afresh: the phase and its rounds (STAGE 1, RoundCount 0),
//      the map view's render window by the loaded option 2, its slide
//      (RendXOffset 0, Offset_Tick 140: the backpack closed), the fades
//      (ScreenFade, FogFade 0), walking (ConstWalk 0), the open windows'
//      and menus' flags (WINDOW_OPTIONS, WINDOW_TRADE, WINDOW_CHARED,
//      QTMenu 0), the level-up notice (Level_Notify 0; entering the map
//      raises it when one is due), the selected quick spell (0), the key
//      typed this frame (KeyPress 0), the next conversation's cue
//      (Drama_Cue 0), the last world turn's news (NearbyEnt 0), the frame
//      ticks of the last creature's action and of the last wait
//      (LastEntTick, SkipTurn 0), the item on the pointer, the cast under
//      way (Active_Spell), the object shaking under a blow (Shake_Tile),
//      the head-up display's glows (HUD_Flash) and the screen particles in
//      flight (ScreenFX_List).
//    - The load itself: MilliStart (the clock now), the windows closed
//      (Close_Windows_Of_A_Game_Left), kept merchant stocks forgotten, the
//      log emptied, Entry_Point 0, the player's action idle, Game_Serial on.
//    - Entering the map: the combat music ended (Combat_Channel), what the
//      map held (Forget_Map: Target_Info, Hover_Entity, tile effects,
//      missiles, burning ground), the view's scroll (Scroll_X, Scroll_Y).
// 3. Kept on purpose: they belong to the program, not to the game.
//    - The screen and its pacing: Renderer, BitDepth, RefreshHz, Screen,
//      LastLoop; the frame tick TGTicks (a load keeps counting; a new game
//      starts it at 0).
//    - The keyboard, sampled again every frame by the pointer: CntlKey,
//      ForceAttack. The developer's switch, DEVHELP.
//    - Where the program is: AtMainMenu and Game_Prepared (the main menu's
//      own), TipCount (the tips go on where the player left them), the
//      option labels OptionText.
//    - The sound engine's own: the combat loop Combat_Music, its fade
//      Combat_Music_Vol, the map music's fade-in Resume_Sound_Vol.
//    - The view's animation counters and fog drift, the log's scroll (every
//      line added brings it back), the pointer (its callers drop what was
//      pressed: Hand_Over_To_The_Game).
//
// A new game (New_Game_Setup) and the end of a game (Reset_Session, the road
// of a death and of the options menu's quit to the main menu) set the
// second kind afresh through the same Begin_Game_Afresh.
//
// What is worked out from the game's clock, options and player comes from
// the game begun. A load puts the saved clock, colouring and options in
// place before it enters the map, then applies option 5 to a track both
// games play. A new game enters its first map before it sets its clock
// (and the hour it gives, Cycle and DayPhase), so it takes that map's
// ambience loop, its cells' shade and the player's hidden state again from
// its own morning (New_Game_Setup). The rest follows the state by itself:
// the colouring follows the clock at every turn, the local loops take
// option 6 and the footsteps option 7 each time they sound.

// Sets afresh the state of the second kind above that Begin_Game_Afresh
// names. Needs Sys.
void Begin_Game_Afresh();
