/*
 * Holds the quick-travel table and looks destinations up by number. Any number outside 1 to
 * Travel_Destinations falls back to the empty entry in slot 0, so every call returns a valid
 * reference.
 */
#include "rules/travel_destinations.h"

#include <array>

namespace {

constexpr std::array<TTravel_Destination, Travel_Destinations + 1> Destinations{{
    {"", 0, "", "", 0},
    {"35", 4071, "Brindaille", "Brindaille", 5},
    {"14", 12242, "Marché de Brumeval", "Marché de Brumeval", 5},
    {"35", 2706, "Tour East", "Tour Est", 6},
    {"34", 2096, "Col West", "Col Ouest", 4},
    {"32", 14779, "Abbaye de Sombreval", "Abbaye de Sombreval", 5},
    {"22", 13484, "Port-Gris", "Port-Gris", 5},
    {"43", 2014, "Mines de Grisroc", "Mines de Grisroc", 5},
    {"44", 13722, "Ruines du Vieux Fort", "Ruines du Fort", 13},
}};

}  // namespace

const TTravel_Destination& Travel_Destination(int k) {
    // So 0, 9 or -5 all read slot 0.
    return Destinations[static_cast<std::size_t>(k >= 1 && k <= Travel_Destinations ? k : 0)];
}
