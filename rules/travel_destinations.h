#pragma once
// The eight quick-travel destinations: where each leads and what it is
// called. The travel list and the travel line use its name; the keyword
// that unlocks it (activate_qt) announces it by its local name, followed by
// its own number of blanks.
inline constexpr int Travel_Destinations = 8;

struct TTravel_Destination {
    const char* Map;         // map id
    int Tile;                // the arrival tile
    const char* Name;        // in the travel list and the travel line
    const char* Local_Name;  // in the announcement when it is unlocked
    int Blanks;              // after the announcement
};

// Destination k (1 to 8); any other k gives an empty destination (map "").
const TTravel_Destination& Travel_Destination(int k);
