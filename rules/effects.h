#pragma once
// Timed effects and ailments. An actor's Effect[n] holds the turns effect n
// has left (0: not running; negative: kept by a worn item, never counted
// down) and Effect_Level[n] its strength. Effects 1 to 26 have display names
// (Effect_Name, core/globals.h); 27 to 34 are only stored with the
// character. The operations that begin and end them and catch and cure
// ailments are TEntity's (rules/entity.h), defined in effects.cpp and
// ailments.cpp.
//
// Ailments are the bits 1 to 7 of FLAG_AILMENT: the diseases 1 to 6 and the
// curse; they last until cured.

// Effect numbers.
inline constexpr int EFFECT_STUNNED = 1;
inline constexpr int EFFECT_MISSILE_SHIELD = 2;
inline constexpr int EFFECT_POISON = 3;            // the counter is the amount of poison
inline constexpr int EFFECT_ENCHANTED_WEAPON = 4;
inline constexpr int EFFECT_HELD = 5;
inline constexpr int EFFECT_NIGHT_VISION = 6;      // light bit 3
inline constexpr int EFFECT_MAGIC_FLAME = 7;       // light bit 2
inline constexpr int EFFECT_BLESSED = 8;
inline constexpr int EFFECT_HASTE = 9;             // two rounds a turn
inline constexpr int EFFECT_STRENGTH = 10;
inline constexpr int EFFECT_INVISIBLE = 11;
inline constexpr int EFFECT_HARD_SKIN = 12;        // ends stoneskin
inline constexpr int EFFECT_AGILITY = 13;
inline constexpr int EFFECT_CHARMED = 14;
inline constexpr int EFFECT_MAP_SENSE = 15;
inline constexpr int EFFECT_STONESKIN = 16;        // ends hard skin
inline constexpr int EFFECT_PRECISION = 17;
inline constexpr int EFFECT_PARALYSED = 18;
inline constexpr int EFFECT_FEAR = 19;
inline constexpr int EFFECT_FLAMING_WEAPON = 20;
inline constexpr int EFFECT_ELEMENT_WARD = 21;
inline constexpr int EFFECT_CAMOUFLAGE = 22;
inline constexpr int EFFECT_HEAT_SIGHT = 23;
inline constexpr int EFFECT_OFF_BALANCE = 24;
inline constexpr int EFFECT_MANA_ECONOMY = 25;
inline constexpr int EFFECT_GREATER_PROTECTION = 26;

// Ailment bits of FLAG_AILMENT.
inline constexpr int Disease_Count = 6;  // bits 1 to 6
inline constexpr int AILMENT_CURSE = 7;
