// The spell table and the start of a cast: what a right click with a
// readied spell starts or refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/inventory.h"
#include "core/item.h"
#include "spell_fixture.h"

namespace {

using Spells_Start = Spell_World;

// The table's size and the five fields per row are checked for a few sample spells. Index 0 is an
// unused empty entry, so spell n sits at index n. Names compare exactly, trailing blanks included,
// as "Oeil vif  " shows.
TEST_F(Spells_Start, TheTableHoldsItsSpellsInOrderWithTheirBlanks) {
    ASSERT_EQ(Spell_Count, 39);
    EXPECT_TRUE(Spell_Table[0]->Name.empty());
    struct Row {
        int n;
        const char* name;
        int realm, difficulty, range;
    };
    const Row rows[] = {
        {1, "Bénir", 1, 1, 0},      {2, "Oeil vif  ", 1, 1, 0}, {20, "Canal", 1, 5, 1},
        {29, "Onde Sonore", 2, 1, 4}, {37, "Voyage", 2, 5, 0},  {39, "Supernova", 2, 5, 3},
    };
    for (const Row& r : rows) {
        const TSpell& s = *Spell_Table[static_cast<std::size_t>(r.n)];
        EXPECT_EQ(s.Name, r.name);
        EXPECT_EQ(s.Realm, r.realm) << r.name;
        EXPECT_EQ(s.Difficulty, r.difficulty) << r.name;
        EXPECT_EQ(s.Range, r.range) << r.name;
    }
    EXPECT_NE(Spell_Table[11]->description.find("l''encombrement"), std::string::npos);
    EXPECT_NE(Spell_Table[15]->description.find("niveax"), std::string::npos);
    EXPECT_EQ(Spell_Table[2]->description.substr(Spell_Table[2]->description.size() - 13), "niveau.      ");
}

TEST_F(Spells_Start, SkillAndManaFollowTheDifficulty) {
    struct Case {
        int difficulty, level, skill, mana;
    };
    // Every row fits mana = 2 × difficulty × level: difficulty 5 at level 6 gives 2·5·6 = 60. The
    // skill needed is pinned by example: that same spell needs 31, and difficulty 1 at level 1
    // needs only 1.
    const Case cases[] = {{1, 1, 1, 2}, {1, 6, 11, 12}, {3, 4, 14, 24}, {5, 6, 31, 60}, {5, 1, 11, 10}, {2, 3, 5, 12}};
    for (const Case& c : cases) {
        TSpell s;
        s.Difficulty = c.difficulty;
        EXPECT_EQ(s.Skill_Req(c.level), c.skill) << c.difficulty << " " << c.level;
        EXPECT_EQ(s.Mana_Cost(c.level), c.mana) << c.difficulty << " " << c.level;
    }
}

TEST_F(Spells_Start, FetchFindsTheExactNameOnly) {
    // The lookup is by exact name. The returned copy carries the table row's fields plus the level
    // asked for, and starts with no target entity.
    const auto copy = TSpell::Fetch_Spell("Oeil vif  ", 4);
    EXPECT_EQ(copy->Realm, 1);
    EXPECT_EQ(copy->Level, 4);
    EXPECT_EQ(copy->description, Spell_Table[2]->description);
    EXPECT_EQ(copy->XEntity, nullptr);
    // Without its two trailing blanks the name matches no row. The lookup still returns a spell,
    // keeping the name and level given but with Realm 0, which the later checks treat as
    // "unknown".
    const auto unknown = TSpell::Fetch_Spell("Oeil vif", 2);
    EXPECT_EQ(unknown->Realm, 0);
    EXPECT_EQ(unknown->Name, "Oeil vif");
    EXPECT_EQ(unknown->Level, 2);
}

TEST_F(Spells_Start, EveryTableSpellButVoyageHasAnEffectAndEveryEffectASpell) {
    const std::vector<std::string> names = Spell_Effect_Names();
    for (int n = 1; n <= Spell_Count; ++n) {
        const std::string& name = Spell_Table[static_cast<std::size_t>(n)]->Name;
        // Each table spell must appear exactly once among the effect names. A duplicate counts as
        // a failure just like an absence.
        const bool dispatched = std::count(names.begin(), names.end(), name) == 1;
        EXPECT_EQ(dispatched, name != "Voyage") << name;
    }
    for (const std::string& name : names) {
        // These two effect names have no table row. Every other effect name must fetch a spell
        // with a nonzero Realm.
        const bool anchor = name == "Portail OK" || name == "Appel portail";
        EXPECT_TRUE(anchor || TSpell::Fetch_Spell(name, 1)->Realm != 0) << name;
    }
}

// What one right click left behind.
struct Outcome {
    bool casting;        // the casting action started
    bool copy_left;      // Active_Spell still set
    std::string line;    // the newest log line ("" none)
};

TEST_F(Spells_Start, ARightClickStartsTheCastOrRefusesIt) {
    // kTile is the player's own tile, so offsets from it place creatures relative to the caster.
    constexpr int Near = kTile + 1;        // east neighbour
    constexpr int Diagonal = kTile - 100;  // north-east neighbour of an even row... (one row up)
    constexpr int Two_Away = kTile + 2;
    struct Case {
        const char* what;
        const char* spell;
        int level;
        int slot;
        std::function<void(TEntity&)> prepare;
        Outcome expected;
    };
    // Builds a prepare step that adds a creature with the given alignment and puts it under the
    // pointer. Alignment 1 is what the cases below treat as friendly.
    const auto creature_at = [](int tile, int alignment) {
        return [=](TEntity&) {
            auto c = Add_Creature(tile);
            c->Alignment = alignment;
            Hover_Entity = c;
        };
    };
    // Puts a category-1 item of the given rarity and weight into an inventory slot, replacing
    // whatever was there.
    const auto put_item = [](int slot, int rarity, double weight = 0) {
        auto item = std::make_shared<TItem>();
        item->Description = "Objet";
        item->Item_Category = 1;
        item->Rarity = rarity;
        item->Weight = weight;
        Inventory[static_cast<std::size_t>(slot)] = item;
    };
    const Case cases[] = {
        {"a virtuous player blesses at level 1 without the skill", "Bénir", 1, 0,
         [](TEntity& p) {
             // With the "Vertueux" axiom, level 1 blessing needs no Divination (NET_SKILL[2] = 0).
             // At level 2 the refusal names 3 as required, so 2 is one short.
             p.Axiom = "Vertueux";
             p.NET_SKILL[2] = 0;
         },
         {true, true, ""}},
        {"but not at level 2", "Bénir", 2, 0,
         [](TEntity& p) {
             p.Axiom = "Vertueux";
             p.NET_SKILL[2] = 2;
         },
         {false, false, "1:Une Divination de [3] requis pour lancer Bénir Niveau 2."}},
        {"too little elemental skill", "Supernova", 6, 0, [](TEntity& p) { p.NET_SKILL[3] = 30; },
         {false, false, "1:Un Élémentaire de [31] requis pour lancer Supernova Niveau 6."}},
        {"a friendly creature without Shift, even for an area spell", "Chaleur", 1, 0, creature_at(Two_Away, 1),
         {false, true, "1:Maintenez Maj-gauche enfoncée pour lancer un sort sur une cible amie. "}},
        {"a friendly creature with Shift", "Chaleur", 1, 0,
         [&](TEntity& p) {
             // ForceAttack set to 1 plays the part of holding left Shift, which lets a spell land
             // on a friendly target.
             creature_at(Two_Away, 1)(p);
             Sys->ForceAttack = 1;
         },
         {true, true, ""}},
        {"a touch two tiles away", "Canal", 1, 0, creature_at(Two_Away, 0),
         {false, false, "1:Vous devez vous tenir dans un carré adjacent à l'objet cible pour lancer ce sort. "}},
        {"a touch on a diagonal neighbour", "Canal", 1, 0, creature_at(Diagonal, 0), {true, true, ""}},
        {"a touch on a neighbour", "Canal", 1, 0, creature_at(Near, 0), {true, true, ""}},
        {"an area spell at nothing", "Supernova", 1, 0, [](TEntity&) {}, {true, true, ""}},
        {"a sight spell at nothing", "Flammes", 1, 0, [](TEntity&) {},
         {false, false, "1:Il faut cibler un ennemi ou un objet pour lancer un sort."}},
        {"a hidden creature", "Flammes", 1, 0,
         [&](TEntity& p) {
             // The creature stands four tiles east, and a barrier two tiles east lies between it
             // and the caster, so the sight spell refuses it as hidden.
             creature_at(kTile + 4, 0)(p);
             Cell(kTile + 2).Barrier = 1;
         },
         {false, false, "1:Cette cible est masquée."}},
        {"an object under the pointer", "Flammes", 1, 0,
         [](TEntity&) {
             Add_Object(kTile + 3);
             // An object counts as a target only when the pointer's tile is the object's tile.
             Hover_Tile = kTile + 3;
         },
         {true, true, ""}},
        {"not enough mana", "Supernova", 6, 0, [](TEntity& p) { p.Current_MP = 59; },
         {false, true, "1:Impossible de lancer le sort ! Sa puissance dépasse vos points de mana.   "}},
        {"exactly enough mana", "Supernova", 6, 0, [](TEntity& p) { p.NET_SKILL[3] = 31;
                                                                        // Supernova at level 6 needs skill 31 and 60 mana,
                                                                        // so both values here sit exactly on the limit. One
                                                                        // mana fewer refuses, yet leaves Active_Spell set.
                                                                        p.Current_MP = 60; },
         {true, true, ""}},
        {"lore on the map", "Lore", 1, 0, [](TEntity&) {},
         {false, false, "1:Ce sort doit être lancé sur un objet du sac. "}},
        {"lore on an item the player's own lore knows", "Lore", 1, 12, [&](TEntity&) { put_item(12, 1); },
         {false, false, ""}},
        {"lore on an item beyond his lore", "Lore", 3, 12,
         [&](TEntity& p) {
             // Rarity 5 with no lore skill (NET_SKILL[10] = 0) is beyond the player's own lore, so
             // the Lore spell is worth casting. At rarity 1 it is refused silently instead.
             put_item(12, 5);
             p.NET_SKILL[10] = 0;
             Pointer->Focus = FOCUS_BACKPACK;
         },
         {true, true, ""}},
        {"any other spell on an identified item uses it", "Bénir", 1, 12, [&](TEntity&) { put_item(12, 1); },
         {false, false, ""}},
        {"heavy hands while a creature is near", "Bénir", 1, 0,
         [&](TEntity&) {
             // The three hand slots weigh 6 + 4 + 1 = 11 in all. With a creature nearby this
             // refuses the cast with no log line; with nobody near, the same load casts.
             put_item(SLOT_WEAPON, 1, 6);
             put_item(SLOT_OFF_HAND, 1, 4);
             put_item(SLOT_HANDS, 1, 1);
             Sys->NearbyEnt = 1;
         },
         {false, false, ""}},
        {"heavy hands with nobody near", "Bénir", 1, 0,
         [&](TEntity&) {
             put_item(SLOT_WEAPON, 1, 6);
             put_item(SLOT_OFF_HAND, 1, 4);
             put_item(SLOT_HANDS, 1, 1);
         },
         {true, true, ""}},
        {"the pointer off the map", "Bénir", 1, 0, [](TEntity&) { Pointer->Focus = FOCUS_SHEET; },
         {false, false, ""}},
        {"an unknown name from an old character", "Boule", 1, 0, [](TEntity&) {}, {false, false, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is rebuilt for each case, so no inventory, creature or pointer state carries
        // from one case into the next.
        SetUp_Again();
        c.prepare(*player_);
        // The hand-weight refusal asks in a message box: Escape closes it.
        plat::Set_Input_Script({{}, {.keys = {plat::Key::Escape}}});
        TSpell::New_Spell(c.spell, c.level, c.slot);
        EXPECT_EQ(player_->Action == ACTION_CAST, c.expected.casting);
        EXPECT_EQ(Active_Spell != nullptr, c.expected.copy_left);
        EXPECT_EQ(Last_Line(), c.expected.line);
        if (c.expected.casting) {
            // A started cast stamps its event point with the current tick.
            EXPECT_EQ(player_->Event_Point, Sys->TGTicks);
        }
    }
}

TEST_F(Spells_Start, TheCasterFacesThePointerThenTheTarget) {
    // With no target, the caster turns to the pointer's angle. An area spell at nothing then keeps
    // XTile 0.
    Pointer->Angle = 6;
    TSpell::New_Spell("Supernova", 1, 0);
    EXPECT_EQ(player_->Facing, 6);
    EXPECT_EQ(Active_Spell->XTile, 0);

    SetUp_Again();
    Pointer->Angle = 6;
    Hover_Entity = Add_Creature(kTile + 3);
    TSpell::New_Spell("Flammes", 1, 0);
    // A hovered creature overrides the pointer angle. The caster faces the creature (3 here), and
    // its tile becomes XTile.
    EXPECT_EQ(player_->Facing, 3);
    EXPECT_EQ(Active_Spell->XEntity, Hover_Entity);
    EXPECT_EQ(Active_Spell->XTile, kTile + 3);

    SetUp_Again();
    TSpell::New_Spell("Bénir", 1, 0);
    // A self spell with nothing hovered aims at the caster's own tile.
    EXPECT_EQ(Active_Spell->XTile, kTile);
}

TEST_F(Spells_Start, BothACreatureAndAnObjectAreTakenTheObjectsTileAimed) {
    Hover_Entity = Add_Creature(kTile + 3);
    auto chest = Add_Object(kTile + 4);
    Hover_Tile = kTile + 4;
    // With both a creature and an object hovered, the spell keeps both. XTile follows the object's
    // tile, not the creature's.
    TSpell::New_Spell("Flammes", 1, 0);
    ASSERT_TRUE(Active_Spell);
    EXPECT_EQ(Active_Spell->XEntity, Hover_Entity);
    EXPECT_EQ(Active_Spell->XObj, chest);
    EXPECT_EQ(Active_Spell->XTile, kTile + 4);
}

TEST_F(Spells_Start, TheLastRefusalThatAppliesIsTheOneTold) {
    struct Case {
        const char* what;
        const char* spell;
        std::function<void(TEntity&)> prepare;
        std::string line;
    };
    // A 20-weight weapon with a creature nearby triggers the hand-weight refusal, which asks in a
    // message box.
    const auto heavy = [](TEntity&) {
        auto item = std::make_shared<TItem>();
        item->Description = "Masse";
        item->Weight = 20;
        Inventory[SLOT_WEAPON] = item;
        Sys->NearbyEnt = 1;
    };
    const Case cases[] = {
        {"skill over hidden", "Flammes",
         [](TEntity& p) {
             Hover_Entity = Add_Creature(kTile + 4);
             Cell(kTile + 2).Barrier = 1;
             p.NET_SKILL[3] = 0;
         },
         "1:Un Élémentaire de [1] requis pour lancer Flammes Niveau 1."},
        {"hand weight over skill", "Bénir",
         [&](TEntity& p) {
             heavy(p);
             p.NET_SKILL[2] = 0;
         },
         ""},
        {"item over hand weight", "Lore", heavy, "1:Ce sort doit être lancé sur un objet du sac. "},
        {"no target over hand weight", "Flammes", heavy, "1:Il faut cibler un ennemi ou un objet pour lancer un sort."},
        {"silent over no target", "Flammes", [](TEntity&) { Pointer->Focus = FOCUS_SHEET; }, ""},
        {"lore is never silent", "Lore", [](TEntity&) { Pointer->Focus = FOCUS_SHEET; },
         "1:Ce sort doit être lancé sur un objet du sac. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp_Again();
        c.prepare(*player_);
        int boxes = 0;
        plat::Set_Input_Script({{}, {.keys = {plat::Key::Escape}}});
        const std::size_t left = plat::Input_Script_Left();
        TSpell::New_Spell(c.spell, 1, 0);
        // If the box was shown, it used up the scripted Escape frame, so fewer frames remain than
        // before the call.
        boxes = plat::Input_Script_Left() < left ? 1 : 0;
        EXPECT_EQ(Last_Line(), c.line);
        // The rfind with position 0 is a prefix test. Only the "hand weight over skill" case,
        // whose refusal is the one told, may open the box.
        EXPECT_EQ(boxes, std::string(c.what).rfind("hand weight over", 0) == 0 ? 1 : 0);
        EXPECT_EQ(Active_Spell, nullptr);
        EXPECT_NE(player_->Action, ACTION_CAST);
    }
}

TEST_F(Spells_Start, IdleNeighboursMayDisruptTheCastWithoutRefusingIt) {
    // Three idle creatures next to the player: pressure 6; Divination 10 and
    // concentration 12 resist 12, so a draw below 4 disrupts.
    struct Case {
        int draw;
        int failure;
    };
    for (const Case c : {Case{1, 1}, Case{3, 1}, Case{4, 0}, Case{20, 0}}) {
        SetUp_Again();
        // The three creatures stand on the player's area tiles 1, 3 and 5.
        for (int d : {1, 3, 5}) Add_Creature(player_->AreaTile[static_cast<std::size_t>(d)]);
        player_->NET_SKILL[2] = 10;
        player_->NET_ATT[ATT_CON] = 12;
        // Exactly one draw is planned, and the check after the cast proves it was consumed. Draws
        // 1 and 3 disrupt; 4 and 20 do not, matching the boundary below 4.
        Plan({{1, 20, c.draw}});
        TSpell::New_Spell("Bénir", 1, 0);
        EXPECT_EQ(plat::Rules_Random().Planned_Left(), 0u);
        ASSERT_TRUE(Active_Spell);
        EXPECT_EQ(Active_Spell->Failure, c.failure) << c.draw;
        EXPECT_EQ(player_->Action, ACTION_CAST);
    }
    // A busy neighbour presses nothing, and nothing is drawn.
    SetUp_Again();
    Add_Creature(player_->AreaTile[3])->Action = ACTION_WALK;
    Plan({{0, 0, 0}});
    TSpell::New_Spell("Bénir", 1, 0);
    // The planned draw is still there afterwards, so a busy neighbour causes no roll at all.
    EXPECT_EQ(plat::Rules_Random().Planned_Left(), 1u);
}

TEST_F(Spells_Start, ABusyPlayerStartsNothing) {
    // A player already walking keeps that action, and no spell copy is made.
    player_->Action = ACTION_WALK;
    TSpell::New_Spell("Bénir", 1, 0);
    EXPECT_EQ(Active_Spell, nullptr);
    EXPECT_EQ(player_->Action, ACTION_WALK);
}

TEST_F(Spells_Start, LoreAimsItsSparkleAtTheBeltSlotsCentre) {
    auto item = std::make_shared<TItem>();
    item->Description = "Anneau";
    item->Rarity = 5;
    Inventory[90] = item;
    // The pointer's focus is the slot number itself (90), so Lore targets that belt slot. The
    // sparkle is expected at that slot's corner plus 21 on each axis.
    Pointer->Focus = 90;
    TSpell::New_Spell("Lore", 5, 90);
    ASSERT_TRUE(Active_Spell);
    EXPECT_EQ(Active_Spell->XItem, 90);
    EXPECT_EQ(Active_Spell->ItemX, 639 + 21);
    EXPECT_EQ(Active_Spell->ItemY, 537 + 21);
}

}  // namespace
