#pragma once
// The keywords of the script interpreter, one function each, grouped by the
// file that defines them. Each reads its own arguments from the run and may
// stop it. script.cpp lists them all in its one table; nothing else calls
// them.
class TScript_Run;

// script_conditions.cpp: the tests that stop the script when they fail.
void Kw_Condition(TScript_Run& run);
void Kw_Cond_Detected(TScript_Run& run);
void Kw_Cond_Gold(TScript_Run& run);
void Kw_Cond_Health(TScript_Run& run);
void Kw_Cond_Item(TScript_Run& run);
void Kw_Cond_Mana(TScript_Run& run);
void Kw_Cond_Not_Quest(TScript_Run& run);
void Kw_Cond_Quest(TScript_Run& run);
void Kw_Cond_Special(TScript_Run& run);
void Kw_Cond_Spot(TScript_Run& run);
void Kw_Cond_State(TScript_Run& run);

// script_player.cpp: one-line keywords on the player, his health, effects
// and spells, the script's tile, messages and merchants.
void Kw_Add_Gold(TScript_Run& run);
void Kw_Remove_Gold(TScript_Run& run);
void Kw_Alert_Npcs(TScript_Run& run);
void Kw_Areacheck(TScript_Run& run);
void Kw_Updatezones(TScript_Run& run);
void Kw_Commit_Crime(TScript_Run& run);
void Kw_No_Crime(TScript_Run& run);
void Kw_Cure_Disease(TScript_Run& run);
void Kw_Cure_Poison(TScript_Run& run);
void Kw_Curse(TScript_Run& run);
void Kw_Disease(TScript_Run& run);
void Kw_Heal(TScript_Run& run);
void Kw_Restore(TScript_Run& run);
void Kw_Trauma(TScript_Run& run);
void Kw_Poison(TScript_Run& run);
void Kw_Effect(TScript_Run& run);
void Kw_Full_Restore(TScript_Run& run);
void Kw_Spell(TScript_Run& run);
void Kw_Delay(TScript_Run& run);
void Kw_Drama(TScript_Run& run);
void Kw_Message(TScript_Run& run);
void Kw_Gfx(TScript_Run& run);
void Kw_Convert_Tile(TScript_Run& run);
void Kw_Destroy_Obj(TScript_Run& run);
void Kw_Remove_Barrier(TScript_Run& run);
void Kw_Init_Trade(TScript_Run& run);
void Kw_Display(TScript_Run& run);
void Kw_Screen_Fade_In(TScript_Run& run);
void Kw_Screen_Fade_Out(TScript_Run& run);

// script_story.cpp: quests, story texts, quick travel, maps, creatures,
// sound and time.
void Kw_Quest(TScript_Run& run);
void Kw_Quest_Step(TScript_Run& run);
void Kw_Kill_Quest(TScript_Run& run);
void Kw_All_Quests(TScript_Run& run);
void Kw_Narrative(TScript_Run& run);
void Kw_Book(TScript_Run& run);
void Kw_Notebox(TScript_Run& run);
void Kw_Kill_Narrative(TScript_Run& run);
void Kw_Activate_Qt(TScript_Run& run);
void Kw_Map(TScript_Run& run);
void Kw_Map_Port(TScript_Run& run);
void Kw_Move_Player(TScript_Run& run);
void Kw_Port_To(TScript_Run& run);
void Kw_Drop_Ent(TScript_Run& run);
void Kw_Npc_Die(TScript_Run& run);
void Kw_Npc_Disp_Change(TScript_Run& run);
void Kw_Remove_Npc(TScript_Run& run);
void Kw_Trigger_Talk(TScript_Run& run);
void Kw_Sound(TScript_Run& run);
void Kw_Time(TScript_Run& run);

// script_objects.cpp: map objects and tiles.
void Kw_Toggle_Port(TScript_Run& run);
void Kw_Close_Port(TScript_Run& run);
void Kw_Close_Door(TScript_Run& run);
void Kw_Toggle_Switch(TScript_Run& run);
void Kw_Toggle_Obj(TScript_Run& run);
void Kw_Destroy_Script(TScript_Run& run);
void Kw_Det_Keg(TScript_Run& run);
void Kw_Trap(TScript_Run& run);
void Kw_Unlocked_With(TScript_Run& run);

// script_services.cpp: paid services and learning.
void Kw_Cleric_Heal(TScript_Run& run);
void Kw_Cleric_Dehex(TScript_Run& run);
void Kw_Rent_Room(TScript_Run& run);
void Kw_Teach_Skill(TScript_Run& run);
void Kw_Learn(TScript_Run& run);
void Kw_Learn_Book(TScript_Run& run);

// script_items.cpp: items given, dropped, taken and changed.
void Kw_Give_Item(TScript_Run& run);
void Kw_Drop_Item(TScript_Run& run);
void Kw_Drop_Loot(TScript_Run& run);
void Kw_Remove_Item(TScript_Run& run);
void Kw_Remove(TScript_Run& run);
void Kw_Convert(TScript_Run& run);
void Kw_Rename_Item(TScript_Run& run);
void Kw_Strip_Items(TScript_Run& run);
void Kw_To_Flask(TScript_Run& run);
