/*
 * Keeps the character editor's rules on the player's own fields, apart from any drawing. The
 * constructor takes W, S0 and the origin bonus already in place from the player. During creation
 * Roll_Step draws attributes until the roll ends, and the Choose_ methods only record a choice;
 * Settle, which the screen runs once a frame, turns those choices into the class's free skill
 * point and the origin's bonus. The point methods move points between the pools and W or SKILL,
 * counting them in C. Failed_Leaving_Check decides whether the player may leave, and Commit writes
 * W back and sets or raises hit points and mana.
 */
#include "interface/character_editor.h"

#include "interface/character_editor_text.h"
#include "platform/random.h"
#include "rules/entity.h"

namespace {

// A draw comes once the time since Roll_Start exceeds D, and D grows by 4/3 after each draw. After
// 24 draws D is about 996.7 and after the 25th about 1329, so a roll makes 25 draws over about one
// second.
constexpr int Roll_Draws_Until = 1000;  // the roll ends once its delay passes this (ms)
// Learning gives a skill the value 1 for 3 points, and each later point costs 1. C caps a skill at
// 5 points in one call, the learning point included: one learning and four raises.
constexpr int Learn_Price = 3;
constexpr int Most_Points_A_Call = 5;
// Every draw sets both pools to these values rather than adding to them.
constexpr int Start_Attribute_Points = 15;
constexpr int Start_Skill_Points = 20;

const std::array<int, 9> No_Bonus{};

// Classes 4 and 5 draw level-up mana from wisdom and classes 1 to 3 from intelligence; any other
// class name gains none before the class adjustment in Commit.
bool Gains_Wisdom_Mana(const std::string& c) { return c == Classes[5].Name || c == Classes[4].Name; }
bool Gains_Intelligence_Mana(const std::string& c) {
    return c == Classes[1].Name || c == Classes[2].Name || c == Classes[3].Name;
}

}  // namespace

// Origins are the world's own places; the bonus goes to strength, dexterity,
// endurance, speed, intelligence, wisdom, perception, concentration (1 to 8).
const std::array<TOrigin, 6> Origins = {{
    {"", {}},
    {"Hautes-Terres", {0, 0, 0, 2, 0, 0, 0, 0, 1}},
    {"Val-Brumeux", {0, 1, 0, 0, 2, 0, 0, 0, 0}},
    {"Sylvebrune", {0, 0, 0, 0, 0, 0, 1, 2, 0}},
    {"Port-Ombre", {0, 0, 1, 0, 0, 0, 0, 0, 2}},
    {"Clerval", {0, 0, 0, 0, 0, 1, 2, 0, 0}},
}};

const std::array<const char*, 6> Faiths = {"", "Athéiste", "Druide", "Vertueux", "Nefarious", "Agnostic"};

const std::array<TClass_Choice, 6> Classes = {{
    {"", 0, ""},
    {"Soldat", 23, "data/fighter"},  // sword
    {"Paria", 14, "data/rogue"},  // lock picking
    {"Magicien", 3, "data/magick"},  // elemental magic
    {"Prêtre", 2, "data/healer"},  // divine magic
    {"Archer", 20, "data/ranger"},  // bows
}};

// An empty name or a name outside the table gives No_Bonus, which is all zeros.
const std::array<int, 9>& Origin_Bonus(const std::string& name) {
    for (const TOrigin& origin : Origins)
        if (!name.empty() && name == origin.Name) return origin.Bonus;
    return No_Bonus;
}

// O0 starts as the player's current origin, so that bonus counts as already inside ATTRIBUTE and
// Settle only moves it when the origin changes. Only mode 1 starts rolling.
TEditor_Rules::TEditor_Rules(TEntity& player, int mode, std::int64_t roll_start)
    : Who(player), Mode(mode), O0(player.Origin), Rolling(mode == 1), Roll_Start(roll_start) {
    // Example: Level() 5 with Current_Level 3 gives L 2 and 6 more points in each pool. In mode 1
    // L stays 0 and the pools keep their values.
    if (mode == 2) Levels_Gained = player.Level() - player.Current_Level;
    for (int k = 1; k <= 8; ++k) W[k] = player.ATTRIBUTE[k];
    for (int s = 1; s <= 24; ++s) S0[s] = player.SKILL[s];
    player.Available_Attribute_Points += 3 * Levels_Gained;
    player.Available_Skill_Points += 3 * Levels_Gained;
}

// D is 1.0 only until the first draw of a roll; Reset sets it back.
bool TEditor_Rules::Roll_Starting() const { return Rolling && D == 1.0; }

void TEditor_Rules::Roll_Step(std::int64_t now, plat::Random& random) {
    // The time since the roll's start is compared with the current D, not with the time of the
    // last draw. Each call draws at most once, so a frame that comes late is followed by another
    // draw on the next frame.
    if (!Rolling || !(static_cast<double>(now) - D > static_cast<double>(Roll_Start))) return;
    // Each draw keeps the bonus of the origin already chosen, so the origin's
    // bookkeeping stays true whenever the player picked it.
    const std::array<int, 9>& bonus = Origin_Bonus(O0);
    for (int k = 1; k <= 8; ++k) {
        // Int(1, 8) + 6 gives 7 to 14 before the bonus. W takes the same value, so no point counts
        // as spent.
        Who.ATTRIBUTE[k] = random.Int(1, 8) + 6 + bonus[k];
        W[k] = Who.ATTRIBUTE[k];
    }
    Who.Available_Attribute_Points = Start_Attribute_Points;
    Who.Available_Skill_Points = Start_Skill_Points;
    C.fill(0);
    D += D / 3;
    if (D > Roll_Draws_Until) Rolling = false;
}

// Skill and attribute points come back through the next draw, which resets both pools. O0 keeps
// the old origin, so that draw still adds its bonus, and the next Settle takes it off again.
void TEditor_Rules::Reset(std::int64_t now) {
    Who.Origin.clear();
    Who.Axiom.clear();
    Who.Class.clear();
    K = 0;
    K0 = 0;
    for (int s = 1; s <= 24; ++s) Who.SKILL[s] = 0;
    Rolling = true;
    D = 1.0;
    Roll_Start = now;
}

// These only record the choice; the bonus and the free skill point follow at the next Settle.
void TEditor_Rules::Choose_Origin(int n) { Who.Origin = Origins[static_cast<std::size_t>(n)].Name; }
void TEditor_Rules::Choose_Faith(int n) { Who.Axiom = Faiths[static_cast<std::size_t>(n)]; }
void TEditor_Rules::Choose_Class(int n) {
    Who.Class = Classes[static_cast<std::size_t>(n)].Name;
    K = Classes[static_cast<std::size_t>(n)].Skill;
}

void TEditor_Rules::Settle() {
    // Example: class 1 is chosen after its skill 23 was learned for 3 points (value 1). The pool
    // gains 2 and the skill becomes 2, as if the free point came first and one point was then
    // bought for 1. Leaving the class reverses this: a value of 2 pays 2 back and drops to 1, and
    // a skill held only by the free point drops to 0.
    if (K != K0) {
        int& pool = Who.Available_Skill_Points;
        if (K0 != 0 && Who.SKILL[K0] > 1) pool -= 2;
        if (K != 0 && Who.SKILL[K] > 0) pool += 2;
        if (K0 != 0) Who.SKILL[K0] -= 1;
        if (K != 0) Who.SKILL[K] += 1;
        K0 = K;
    }
    // The bonus difference goes into both ATTRIBUTE and W. This keeps the points already spent (W
    // - ATTRIBUTE) the same and keeps ATTRIBUTE as the floor.
    if (Who.Origin != O0) {
        const std::array<int, 9>& old_bonus = Origin_Bonus(O0);
        const std::array<int, 9>& new_bonus = Origin_Bonus(Who.Origin);
        for (int k = 1; k <= 8; ++k) {
            Who.ATTRIBUTE[k] += new_bonus[k] - old_bonus[k];
            W[k] += new_bonus[k] - old_bonus[k];
        }
        O0 = Who.Origin;
    }
}

// W has no ceiling other than the pool.
TPoint_Result TEditor_Rules::Raise_Attribute(int k) {
    if (Rolling || Who.Available_Attribute_Points < 1) return TPoint_Result::Refused;
    ++W[k];
    --Who.Available_Attribute_Points;
    return TPoint_Result::Raised;
}

TPoint_Result TEditor_Rules::Lower_Attribute(int k) {
    // W never goes below ATTRIBUTE, which is the drawn value in mode 1 and the entry value in mode
    // 2, so only points bought in this call come back.
    if (Rolling || W[k] <= Who.ATTRIBUTE[k]) return TPoint_Result::Refused;
    --W[k];
    ++Who.Available_Attribute_Points;
    return TPoint_Result::Lowered;
}

TPoint_Result TEditor_Rules::Click_Skill(int s) {
    int& pool = Who.Available_Skill_Points;
    if (Rolling) return TPoint_Result::Refused;
    // The class's free point is not counted in C, so a class skill held by that point alone can
    // still take five raises.
    if (Who.SKILL[s] > 0) {
        if (pool < 1 || C[s] >= Most_Points_A_Call) return TPoint_Result::Refused;
        ++C[s];
        ++Who.SKILL[s];
        --pool;
        return TPoint_Result::Raised;
    }
    if (pool < Learn_Price) return TPoint_Result::Refused;
    pool -= Learn_Price;
    Who.SKILL[s] = 1;
    C[s] = 1;
    return TPoint_Result::Learned;
}

TPoint_Result TEditor_Rules::Take_Back_Skill(int s) {
    if (Rolling) return TPoint_Result::Refused;
    // S0 is the floor: in mode 2 a skill known on entry never goes below its entry value.
    if (Who.SKILL[s] <= S0[s]) return TPoint_Result::Nothing;
    // A value of 1 above S0 means the skill was learned in this call and returns its full price,
    // unless it is the class skill, whose 1 is the free point.
    if (Who.SKILL[s] == 1) {
        if (s == K) return TPoint_Result::Class_Locked;
        --C[s];
        Who.SKILL[s] = 0;
        Who.Available_Skill_Points += Learn_Price;
        return TPoint_Result::Returned;
    }
    --Who.SKILL[s];
    ++Who.Available_Skill_Points;
    --C[s];
    return TPoint_Result::Returned;
}

// Index 0 is unused. Check 1 catches a pool below zero, which the 2 points that Settle takes back
// can cause. Passing `first` = 7 resumes after check 6 has been answered.
int TEditor_Rules::Failed_Leaving_Check(int first) const {
    const bool failed[8] = {false,
                            Who.Available_Skill_Points < 0,
                            Who.Origin.empty(),
                            Who.Axiom.empty(),
                            Who.Class.empty(),
                            Who.Name.empty(),
                            Who.Available_Skill_Points > 0,
                            Who.Available_Attribute_Points > 0};
    for (int check = first; check <= 7; ++check)
        if (failed[check]) return check;
    return 0;
}

std::string TEditor_Rules::Commit() {
    for (int k = 1; k <= 8; ++k) Who.ATTRIBUTE[k] = W[k];
    const std::array<int, 9>& a = Who.ATTRIBUTE;
    if (Mode == 1) {
        // Example: endurance 12 and strength 10 give GROSS_HP 34.
        Who.GROSS_HP = 2 * a[ATT_END] + a[ATT_STR];
        Who.GROSS_MP = 2 * a[ATT_PER] + a[ATT_INT];
        return {};
    }
    const int L = Levels_Gained;
    // Integer division: endurance 12, strength 10 and L 2 give (2 + 1) × 2 = 6 hit points, and
    // class 1 then adds 1 for 7.
    int hp = (a[ATT_END] / 5 + a[ATT_STR] / 10) * L;
    int mp = 0;
    if (Gains_Intelligence_Mana(Who.Class)) mp = (a[ATT_PER] / 5 + a[ATT_INT] / 10) * L;
    // The wisdom line comes after the intelligence line, but no class is in both lists.
    if (Gains_Wisdom_Mana(Who.Class)) mp = (a[ATT_PER] / 5 + a[ATT_WIS] / 10) * L;
    // Once, whatever the levels: fighters lean to hit points, casters to mana.
    if (Who.Class == Classes[1].Name || Who.Class == Classes[2].Name || Who.Class == Classes[5].Name) {
        hp += 1;
        mp -= 1;
    } else if (Who.Class == Classes[3].Name || Who.Class == Classes[4].Name) {
        hp -= 1;
        mp += 1;
    }
    Who.GROSS_HP += hp;
    Who.GROSS_MP += mp;
    return Who.Name + editor_text::Gain_Hit_Points + std::to_string(hp) + editor_text::Gain_Mana + std::to_string(mp);
}
