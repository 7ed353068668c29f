// The player's progress and condition: levels and titles, experience and
// its one level-up notice, healing, mana, the heartbeat, gold, the
// colour of the carried light and the torch lit and put out.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "core/game_state_access.h"
#include "core/helpers.h"
#include "interface/gear_overlays.h"
#include "interface/open_windows.h"
#include "interface/screen_fx.h"
#include "rules/experience.h"
#include "rules_fixture.h"

namespace {

using Progress = Rules;

TEST_F(Progress, LevelsBeginAtTheirThresholdsAndNameTheirTitle) {
    struct Case {
        int xp;
        int level;
        std::string title;
    };
    const Case cases[] = {
        {-20, 1, "Laïc  "},       {0, 1, "Laïc  "},          {999, 1, "Laïc  "},
        {1000, 2, "Novice   "},      {3499, 3, "Néophyte"},       {3500, 4, "Initié  "},
        {179999, 20, "Archimage "},   {180000, 21, "Archimage suprême "},    {2000000000, 21, "Archimage suprême "},
    };
    for (const Case& c : cases) {
        player->Current_XP = c.xp;
        EXPECT_EQ(player->Level(), c.level) << c.xp;
        EXPECT_EQ(player->Level_Title, c.title) << c.xp;
    }
}

TEST_F(Progress, ExperienceLevelsGiveZeroForLevelOneAndOutsideTheTable) {
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 1000}, {12, 50000}, {21, 180000}, {22, 0}};
    for (const auto& [n, xp] : cases) EXPECT_EQ(player->Experience_Levels(n), xp) << n;
}

TEST_F(Progress, ClassTitleByFaithAndClass) {
    struct Case {
        std::string faith, class_name, title;
    };
    const Case cases[] = {
        {"Athéiste", "Soldat", "Soudard"},  // atheist soldier
        {"Druide", "Paria", "Ombrageux "},  // druid outcast, trailing blank kept
        {"Vertueux", "Magicien", "Mage"},
        {"Nefarious", "Archer", "Lutteur "},
        {"Agnostic", "Prêtre", "Théurge  "},
        {"Shaman", "Soldat", "Soudard"},  // any other faith reads as the atheist row
        {"Druide", "Barde", ""},           // no class of the five: no title, not another class's
        {"Agnostic", "", ""},
        {"", "Soldat", ""},
    };
    for (const Case& c : cases) {
        player->Axiom = c.faith;
        player->Class = c.class_name;
        EXPECT_EQ(player->Class_Title(), c.title) << c.faith << " / " << c.class_name;
    }
    player->Axiom = "Nefarious";
    player->Class = "Archer";
    Set_Quest_State(60, 16);
    EXPECT_EQ(player->Class_Title(), "Ravageur");
    Set_Quest_State(60, 9);
    EXPECT_EQ(player->Class_Title(), "Lutteur ");
}

TEST_F(Progress, ExperienceAnnouncesALevelUpOnceOverTwoThresholds) {
    player->Current_Level = 1;
    player->Current_XP = 900;
    player->Gain_Experience(50);
    EXPECT_EQ(Sys->Level_Notify, 0);
    EXPECT_TRUE(Sounds().empty());

    player->Gain_Experience(1500);  // past 1000 and 2000 at once
    player->Gain_Experience(2000);  // past 3500
    EXPECT_EQ(player->Current_XP, 4450);
    EXPECT_EQ(Sys->Level_Notify, 1);
    EXPECT_FLOAT_EQ(HUD_Flash[HUD_FLASH_LEVEL_UP], 1.0f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Level"});
    const std::vector<std::string> want = {
        Line(4, "+" + std::string("50") + " d'expérience      "),
        Line(4, "+" + std::string("1500") + " d'expérience      "),
        Line(5, "NIVEAU SUPÉRIEUR ! Cliquez sur l'icône de niveau clignotante. "),
        Line(4, "+" + std::string("2000") + " d'expérience      "),
    };
    EXPECT_EQ(Log(), want);
}

TEST_F(Progress, HealingCapsAtTheMaximumAndRetunesTheHeartbeat) {
    player->MAX_HP = 20;
    player->Current_HP = 15;
    player->Heal(50, 0);
    EXPECT_EQ(player->Current_HP, 20);
    EXPECT_EQ(Log(), std::vector<std::string>{Line(4, "+" + std::string("5") + " de vie (" + "20" + "/" +
                                                          "20" + ")")});
    EXPECT_EQ(Particles_By_Tile(), (std::map<int, int>{{kPlayerTile, 21}}));  // blue sparks and a star

    // At full health nothing happens, not even to the heartbeat.
    Message_List.clear();
    Heartbeat_Channel.Resume();
    player->Heal(5, 0);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Heartbeat_Channel.Playing());

    // A silent heal says nothing but stops the heartbeat once above the threshold.
    player->Current_HP = 3;
    player->Heal(10, 1);
    EXPECT_EQ(player->Current_HP, 13);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(Heartbeat_Channel.Paused());
}

TEST_F(Progress, RestoringManaCapsAtTheMaximum) {
    player->MAX_MP = 12;
    player->Current_MP = 2;
    player->Restore(4);
    player->Restore(40);
    EXPECT_EQ(player->Current_MP, 12);
    player->Restore(1);  // full: nothing
    const std::vector<std::string> want = {
        Line(4, "+" + std::string("4") + " Points Mana (" + "6" + "/" + "12" + ")"),
        Line(4, "+" + std::string("6") + " Points Mana (" + "12" + "/" + "12" + ")"),
    };
    EXPECT_EQ(Log(), want);
}

TEST_F(Progress, HeartbeatQuickensAndGrowsLouderAsHitPointsFall) {
    struct Case {
        int max_hp, hp;
        bool heard;
        float volume, rate;
    };
    const Case cases[] = {
        {20, 1, true, 0.85f, 2.5f},     // threshold 10, g 10
        {20, 10, true, 0.31f, 1.24f},   // g 1
        {20, 11, false, 0, 0},
        {40, 15, true, 0.29f, 1.1933333f},  // threshold 15
        {40, 16, false, 0, 0},
        {1, 1, true, 0.85f, 2.5f},      // threshold at least 1
        {1, -3, true, 1.0f, 8.1f},      // far below: the volume stops at 1
        {0, 0, true, 1.0f, 3.9f},       // no maximum: threshold 1, g 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.max_hp << " hp " << c.hp);
        Heartbeat_Channel.Resume();
        player->MAX_HP = c.max_hp;
        player->Current_HP = c.hp;
        player->AdjHeartBeat();
        EXPECT_EQ(Heartbeat_Channel.Playing(), c.heard);
        if (!c.heard) continue;
        EXPECT_FLOAT_EQ(Heartbeat_Channel.Volume(), c.volume);
        EXPECT_FLOAT_EQ(Heartbeat_Channel.Rate(), c.rate);
    }
}

TEST_F(Progress, GoldComesAndGoesWithItsLineAndGlow) {
    struct Case {
        int held, amount, left;
        std::string line;  // empty: no line, no sound
    };
    const Case cases[] = {
        {10, 25, 35, std::string("25") + " pièces d'or ont été" + " mise(s) " + "Aldo" + " dans le sac "},
        {10, -1, 9, std::string("1") + " pièce d'or a été" + " retirée(s) " + "Aldo" + " dans le sac "},
        {10, 1, 11, std::string("1") + " pièce d'or a été" + " mise(s) " + "Aldo" + " dans le sac "},
        {10, -30, 0, std::string("10") + " pièces d'or ont été" + " retirée(s) " + "Aldo" + " dans le sac "},  // no more than is held
        {0, -5, 0, ""},
        {10, 0, 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Message_List.clear();
        Sound_Cache.clear();
        HUD_Flash = {};
        player->Gold = c.held;
        player->GoldTransaction(c.amount);
        EXPECT_EQ(player->Gold, c.left);
        EXPECT_FLOAT_EQ(HUD_Flash[HUD_FLASH_BACKPACK], 1.0f);
        if (c.line.empty()) {
            EXPECT_TRUE(Log().empty());
            EXPECT_TRUE(Sounds().empty());
        } else {
            EXPECT_EQ(Log(), std::vector<std::string>{Line(3, c.line)});
            EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_Coins"});
        }
    }
}

TEST_F(Progress, CarriedLightTakesEachLitSourceAndTheLastOnesFalloff) {
    struct Case {
        int bits;
        int r, g, b;
        float falloff;
    };
    const Case cases[] = {
        {0, 8, 10, 20, 0.75f},
        {1 << LIGHT_TORCH, 160, 150, 125, 0.8f},
        {1 << LIGHT_MAGIC_FLAME, 240, 120, 60, 0.92f},
        {1 << LIGHT_NIGHT_VISION, 15, 95, 90, 0.62f},
        {(1 << LIGHT_TORCH) | (1 << LIGHT_LAMP), 230, 220, 210, 0.76f},
        {(1 << LIGHT_TORCH) | (1 << LIGHT_MAGIC_FLAME), 240, 150, 125, 0.92f},
        {(1 << LIGHT_MAGIC_FLAME) | (1 << LIGHT_NIGHT_VISION), 240, 120, 90, 0.62f},
    };
    for (const Case& c : cases) {
        player->Light = c.bits;
        player->Adjust_Light();
        EXPECT_EQ(player->LightR, c.r) << c.bits;
        EXPECT_EQ(player->LightG, c.g) << c.bits;
        EXPECT_EQ(player->LightB, c.b) << c.bits;
        EXPECT_FLOAT_EQ(player->Light_Falloff, c.falloff) << c.bits;
    }
}

// The torch lit and put out: its sound, the light, the sparks over the torch
// count (lighting only), the torch in the sprite's hand and one frame shown
// at once with all of it; then the shadows hide the player again or not.
TEST_F(Progress, TheTorchLitAndPutOutShowsAtOnce) {
    struct Shown {
        int light, off_hand;
        std::size_t sparks;
    };
    std::vector<Shown> shown;
    struct Restore {  // however the test ends
        ~Restore() {
            Use_Game_Frame_Presenter(nullptr);
            ScreenFX_List.clear();
            Gear_Offhand_Kind = 0;
        }
    } restore;
    Use_Game_Frame_Presenter([&] { shown.push_back({player->Light, Gear_Offhand_Kind, ScreenFX_List.size()}); });
    ScreenFX_List.clear();
    Gear_Offhand_Kind = 0;
    player->Light = 1 << LIGHT_NIGHT_VISION;  // another source, left as it is
    player->SKILL[9] = player->NET_SKILL[9] = 5;  // a hider standing in the dark
    player->Lum = 0;
    player->FLAG_HIDDEN = 1;
    const int lit = (1 << LIGHT_NIGHT_VISION) | (1 << LIGHT_TORCH);

    player->TorchOn();
    EXPECT_EQ(player->Light, lit);
    EXPECT_EQ(player->LightR, 160);
    EXPECT_EQ(player->LightG, 150);
    EXPECT_EQ(player->LightB, 125);
    EXPECT_FLOAT_EQ(player->Light_Falloff, 0.62f);  // night vision comes later and keeps its falloff
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_TorchOn"});
    ASSERT_EQ(ScreenFX_List.size(), 1u);  // one spark of burst kind 8, over the torch count
    const TScreenFX& spark = ScreenFX_List.front();
    EXPECT_FLOAT_EQ(spark.X, 598.0f);
    EXPECT_FLOAT_EQ(spark.Y, 8.0f);
    EXPECT_EQ(spark.Bitmap, 6);
    EXPECT_EQ(std::make_tuple(spark.cR, spark.cG, spark.cB), std::make_tuple(255, 255, 100));
    EXPECT_EQ(Gear_Offhand_Kind, Gear_Offhand_Torch);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].light, lit);
    EXPECT_EQ(shown[0].off_hand, Gear_Offhand_Torch);
    EXPECT_EQ(shown[0].sparks, 1u);
    EXPECT_EQ(player->FLAG_HIDDEN, 0);  // a lit torch hides no one

    Sound_Cache.clear();
    ScreenFX_List.clear();
    player->TorchOff();
    EXPECT_EQ(player->Light, 1 << LIGHT_NIGHT_VISION);
    EXPECT_EQ(player->LightR, 15);
    EXPECT_EQ(player->LightG, 95);
    EXPECT_EQ(player->LightB, 90);
    EXPECT_FLOAT_EQ(player->Light_Falloff, 0.62f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_TorchOff"});
    EXPECT_TRUE(ScreenFX_List.empty());
    EXPECT_EQ(Gear_Offhand_Kind, 0);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].light, 1 << LIGHT_NIGHT_VISION);
    EXPECT_EQ(shown[1].off_hand, 0);
    EXPECT_EQ(player->FLAG_HIDDEN, 1);  // dark again
}

}  // namespace
