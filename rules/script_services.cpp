// The keywords of the game's paid services (a cleric's healing and curse
// lifting, a room at the inn, a trainer's lessons) and of learning (a
// scroll's spell, a skill book).
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/rounds.h"
#include "core/sound_engine.h"
#include "core/tile.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/open_windows.h"
#include "interface/pointer.h"
#include "interface/screen_fx.h"
#include "platform/audio.h"
#include "rules/globals.h"
#include "rules/script_keywords.h"
#include "rules/script_run.h"
#include "rules/script_support.h"
#include "rules/spells.h"

namespace {

constexpr int kPoisonEffect = 3;
constexpr int kLearnBurst = 2;
constexpr int kDehexPrice = 1000;
constexpr int kTopTaughtLevel = 4;  // a trainer teaches up to level 5

// The extra price of each ailment 1 to 6 (the curse, 7, costs nothing).
constexpr std::array<int, 7> kAilmentPrice{0, 50, 150, 250, 350, 450, 550};

// The skill each skill book teaches, by its mark (a quest number).
struct Book_Skill {
    int Mark;
    int Skill;
};
// Searched row by row by Skill_Of_Book; a mark not listed here gives skill 0.
constexpr std::array<Book_Skill, 15> kBookSkills{{{30, 21}, {31, 1}, {32, 20}, {33, 15}, {34, 4}, {35, 14}, {36, 19}, {37, 23}, {38, 3}, {39, 7}, {40, 12}, {41, 9}, {42, 16}, {43, 2}, {44, 5}}};

// Ailments are bits of FLAG_AILMENT, numbered as Bit_Test takes them.
bool Has_Ailment(const TEntity& who, int n) { return Bit_Test(who.FLAG_AILMENT, n) != 0; }

int Cleric_Price(const TEntity& who) {
    // Worked in long long so large stats cannot overflow: with HP 80 of 100, MP 40 of 50, poison
    // 10 and ailment 2 the price is 20*5 + 10*4 + 6*10 + 150 = 350.
    long long price = static_cast<long long>(who.MAX_HP - who.Current_HP) * 5 +
                      static_cast<long long>(who.MAX_MP - who.Current_MP) * 4;
    if (who.Effect[kPoisonEffect] > 0) price += 6LL * who.Effect[kPoisonEffect];
    // Only ailments 1 to 6 add to the price; bit 7 is never counted.
    for (int n = 1; n <= 6; ++n)
        if (Has_Ailment(who, n)) price += kAilmentPrice[static_cast<std::size_t>(n)];
    // A sum past the int range is capped at the int maximum.
    return static_cast<int>(std::min<long long>(price, std::numeric_limits<int>::max()));
}

// A refusal in the log with the refusal sound, and the script stops.
void Refuse(TScript_Run& run, const std::string& text) {
    Add_Message(text, LOG_YELLOW);
    plat::Play(Notice_Sound);
    // Stopping the run means no keyword after the refusing one runs.
    run.Stop();
}

int Skill_Of_Book(int mark) {
    for (const Book_Skill& row : kBookSkills)
        if (row.Mark == mark) return row.Skill;
    return 0;
}

}  // namespace

void Kw_Cleric_Heal(TScript_Run& run) {
    if (!Player) return;
    TEntity& p = *Player;
    // The price is worked out before asking, so the figure shown is the one charged.
    const int price = Cleric_Price(p);
    // Any answer but 1 leaves with nothing charged.
    if (Message_Box("Les services de restauration pour tous vos maux nécessiteront un don de " + std::to_string(price) + " Pièces d'or.", "Ok", "Inutile") != 1) return;
    if (p.Gold < price) {
        Message_Box("Je suis désolé, mais vous n'avez pas assez d'or. Tous les mécènes qui sollicitent de l'aide doivent faire un don en signe de pénitence. Vous pourriez peut-être vendre de l'équipement et faire un don. ", "Ok", "XXX");
        return;
    }
    p.GoldTransaction(-price);
    // These two Axiom values get a refusal message and a stopped script instead of the healing
    // below.
    if (p.Axiom == "Athéiste" || p.Axiom == "Nefarious") {
        Add_Message(p.Axiom == "Athéiste" ? "Les incroyants sont immunisés contre la guérison. Vous devrez acheter des élixirs et des potions pour vous soigner.         " : "Les personnes malveillantes sont immunisées contre les actes altruistes de guérison d'autrui. Vous devrez chercher de l'aide ailleurs.        ", LOG_YELLOW);
        Play_Sound("SFX_Negative");
        run.Stop();
        return;
    }
    p.Heal(500, 0);
    p.Restore(500);
    // Poison is set to 0 outright, then each of ailments 1 to 6 the player has is named in the log
    // and cleared.
    p.Effect[kPoisonEffect] = 0;
    for (int n = 1; n <= 6; ++n) {
        if (!Has_Ailment(p, n)) continue;
        Add_Message(Disease_Name[static_cast<std::size_t>(n)] + " is no longer infecting your body.", LOG_WHITE);
        Bit_Clear(p.FLAG_AILMENT, n);
    }
    Play_Sound("SFX_Bless");
    // Stats are recomputed last, after every ailment bit has been cleared.
    p.Update_Stats();
}

void Kw_Cleric_Dehex(TScript_Run&) {
    if (!Player) return;
    if (Message_Box("Supprimer les malédictions et les sortilèges : 1 000 pièces d'or.     ", "Ok", "Inutile") != 1) return;
    // The gold is checked against the fixed price of 1000 before the curse is removed and the gold
    // taken.
    if (Player->Gold < kDehexPrice) {
        Message_Box("Je suis désolé, mais vous n'avez pas assez d'or.           ", "Ok", "XXX");
        return;
    }
    Player->Remove_Curse();
    Player->GoldTransaction(-kDehexPrice);
}

void Kw_Rent_Room(TScript_Run& run) {
    const int price = run.Number();
    const int bed = run.Number();
    // Both numbers are read first; a negative price or a bed off the map makes the keyword do
    // nothing.
    if (!Player || !Sys || price < 0 || !Tile_On_Map(bed)) return;
    TEntity& p = *Player;
    if (Message_Box("Une chambre coûte " + std::to_string(price) + " or par nuit. Es-tu intéressé ?", "Je la prends", "Non merci") != 1) return;
    if (p.Gold < price) return Refuse(run, "Hé, tu n'as pas assez d'or pour en louer une !  ");
    // Compares HP with the poison amount: with 30 HP and poison 40 the room is refused before any
    // gold is taken.
    if (p.Current_HP < p.Effect[kPoisonEffect]) return Refuse(run, "Vous êtes empoisonné et risquez de ne pas survivre à la nuit. Vous devez éliminer les toxines avant de dormir. ");
    Add_Message("Merci. Passez une bonne nuit.", LOG_WHITE);
    // Payment comes only after both refusals have been ruled out.
    p.GoldTransaction(-price);
    p.TorchOff();
    // The screen fades out before the move and the night, and fades back in after the atmosphere
    // is reloaded.
    Fade_Screen(1.0f, false);
    Move_Player_To(bed);
    p.Current_HP = p.MAX_HP;
    p.Current_MP = p.MAX_MP;
    p.AdjHeartBeat();
    p.UpdateZones();
    // Counts the turns up to the next multiple of 1440, normalised for a negative TGTurns: at 1000
    // it gives 440, at -100 it gives 100, and at exactly 2880 a full 1440 rather than 0.
    const int turns = 1440 - ((Sys->TGTurns % 1440) + 1440) % 1440;
    for (int i = 0; i < turns; ++i) Advance_Turn(1);
    Sys->Load_Atmosphere();
    Fade_Screen(0.0f, false);
}

void Kw_Teach_Skill(TScript_Run& run) {
    const std::string teacher = run.Text();
    const int skill = run.Number();
    // Skill_In_Range keeps the index within 1 to 24 before SKILL is read.
    if (!Player || !Skill_In_Range(skill)) return;
    TEntity& p = *Player;
    const int level = p.SKILL[static_cast<std::size_t>(skill)];
    // A skill above level 4 is refused and the script stops.
    if (level > kTopTaughtLevel) {
        Message_Box(teacher + ": Tu es déjà plus doué que moi. Je ne peux plus t'entraîner.       ", "Ok", "XXX");
        run.Stop();
        return;
    }
    // The price rises with the level: at level 2 the lesson to level 3 costs 300 gold.
    const int price = (level + 1) * 100;
    const std::string& name = Skill_Name[static_cast<std::size_t>(skill)];
    const std::string offer = teacher + ": pour gagner le niveau " + std::to_string(level + 1) + " " + name + " ça te coûtera " +
                              std::to_string(price) + " or. Es-tu prêt à l'entraînement ?   ";
    if (Message_Box(offer, "Oui", "No") != 1) return;
    if (p.Gold < price) {
        Add_Message(teacher + ": Vous n'avez pas assez d'or pour payer cette formation.     ", LOG_YELLOW);
        run.Stop();
        return;
    }
    // The gold is taken and the level raised by exactly one only after the answer and the gold
    // check.
    p.GoldTransaction(-price);
    ++p.SKILL[static_cast<std::size_t>(skill)];
    Play_Sound("SFX_positive");
    p.Update_Stats();
    Add_Message("Vous avez gagné un niveau en " + name, LOG_GREEN);
    Add_Message(teacher + ": Bien, Vous serez expert en peu de temps.", LOG_WHITE);
    Spawn_Effect("Douche", p.Tile, 2);
}

void Kw_Learn(TScript_Run& run) {
    // The item slot comes from the run, so the keyword only acts for a run bound to a slot inside
    // the inventory.
    if (!Player || run.Slot < 0 || run.Slot >= Inventory_Size) return;
    const std::shared_ptr<TItem>& scroll = Inventory[static_cast<std::size_t>(run.Slot)];
    // The spell name is the Description after its first 10 characters; an empty slot or a
    // Description of 10 characters or fewer gives an empty name.
    const std::string spell = scroll && scroll->Description.size() > 10 ? scroll->Description.substr(10) : "";
    // The scroll's spell in the table, by its exact name.
    int index = 0;
    // Index 0 means not found, so the scan starts at 1; it is bounded by both Spell_Count and
    // Spell_Table_Places to stay inside the table.
    for (int i = 1; i <= Spell_Count && i < Spell_Table_Places; ++i)
        if (Spell_Table[static_cast<std::size_t>(i)] && Spell_Table[static_cast<std::size_t>(i)]->Name == spell) {
            index = i;
            break;
        }
    // A name matching no spell stops the script with no message.
    if (index == 0) {
        run.Stop();
        return;
    }
    const TSpell& facts = *Spell_Table[static_cast<std::size_t>(index)];
    // The skill required is the spell's Skill_Req at level 1.
    const int skill_needed = facts.Skill_Req(1);
    TEntity& p = *Player;
    if (p.Spell[static_cast<std::size_t>(index)] == 1) {
        Add_Message("Vous connaissez déjà ce sort.            ", LOG_YELLOW);
        run.Stop();
        return;
    }
    const bool divine = facts.Realm == 1;
    bool failed = false;
    // Divine spells (Realm 1) check NET_SKILL[2], all others NET_SKILL[3].
    if (p.NET_SKILL[divine ? 2 : 3] < skill_needed) {
        Add_Message((divine ? "Cette incantation dépasse votre compétence. Votre Divination minimum doit être de niveau " : "Cette incantation dépasse votre compétence. Votre Élémentaire doit être au moins de niveau ") + std::to_string(skill_needed) + " pour que vous compreniez ce sort.",
                    LOG_YELLOW);
        failed = true;
    }
    // Difficulty 1, 3 and 5 need 10, 15 and 20; any other difficulty needs 0, which every
    // attribute of 0 or more meets.
    const int needed = facts.Difficulty == 1 ? 10 : facts.Difficulty == 3 ? 15 : facts.Difficulty == 5 ? 20 : 0;
    // Wisdom is checked for divine scrolls, intelligence for the rest; this check and the skill
    // check both run before failing, so both messages can show.
    if (divine && p.NET_ATT[ATT_WIS] < needed) {
        Add_Message("Les symboles de ce parchemin sont trop complexes les comprendre. Vous devez avoir au moins " + std::to_string(needed) + " pour comprendre ce parchemin de Divination.     ", LOG_RED);
        failed = true;
    } else if (!divine && p.NET_ATT[ATT_INT] < needed) {
        Add_Message("Les symboles du parchemin sont trop complexes à lire. Il vous faut une intelligence d'au moins " + std::to_string(needed) + " pour lire ce parchemin Élémentaire.      ", LOG_RED);
        failed = true;
    }
    if (failed) {
        plat::Play(Notice_Sound);
        run.Stop();
        return;
    }
    // The spell is marked known only when both checks pass, so a failed attempt leaves it
    // unlearned.
    p.Spell[static_cast<std::size_t>(index)] = 1;
    Play_Sound("SFX_Chimes");
    if (Pointer) TScreenFX::Create(kLearnBurst, Pointer->X, Pointer->Y, 0);
    Add_Message("Vous avez appris le sort '" + spell + "'", LOG_WHITE);
    HUD_Flash[HUD_FLASH_SPELL_BOOK] = 1.0f;
}

void Kw_Learn_Book(TScript_Run& run) {
    const int mark = run.Number();
    const int skill = Skill_Of_Book(mark);
    // A mark with no listed skill does nothing and leaves the script running.
    if (!Player || skill == 0) return;
    // The mark doubles as a quest number: a state above 0 means this book was read before, so the
    // script stops.
    if (Get_Quest_State(mark) > 0) {
        run.Stop();
        return;
    }
    TEntity& p = *Player;
    const std::string& name = Skill_Name[static_cast<std::size_t>(skill)];
    Play_Sound("sfx_positive");
    int& level = p.SKILL[static_cast<std::size_t>(skill)];
    // A skill at level 0 is gained at level 1; a skill already held goes up by 2.
    if (level == 0) {
        level = 1;
        Add_Message("Tu as gagné la compétence " + name + ".", LOG_WHITE);
    } else {
        level += 2;
        Add_Message("Tu as gagné deux niveaux en " + name + ".", LOG_WHITE);
    }
    // Setting the quest state to 1 makes the next reading of the same book stop at the check
    // above.
    Set_Quest_State(mark, 1);
    Spawn_Effect("Douche", p.Tile, 2);
}
