// Damage_Object: wear on a map object until it breaks.
#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers.h"
#include "core/level.h"
#include "core/message_log.h"
#include "core/tile.h"
#include "core/tinfo.h"
#include "interface/globals.h"
#include "rules/entity.h"
#include "rules/globals.h"
#include "rules/hazards.h"
#include "rules/map_objects.h"

namespace {

constexpr int STATE_BROKEN = 3;
constexpr int CODE_KEG = 15;
constexpr int Most = 100;

// Objects of one map that belong to someone: damaging them is a crime.
constexpr const char* Owned_Map = "goblin_cit_l2";
constexpr int Owned_Tiles[] = {2066, 2671, 3674};

float Kind_Factor(int kind) {
    switch (kind) {
        case OBJECT_DAMAGE_WEAPON: return 0.5f;
        case OBJECT_DAMAGE_BLAST: return 2.0f;
        case OBJECT_DAMAGE_BARE: return 0.75f;
        default: return 1.0f;
    }
}

// The frame's factor; 0 for frames that take no damage.
float Frame_Factor(int obj) {
    if (obj == 3 || obj == 27 || obj == 28 || obj == 49 || obj == 50) return 1.5f;
    if (obj == 5) return 2.5f;
    if (obj >= 7 && obj <= 10) return 0.5f;
    if (obj >= 11 && obj <= 14) return 0.3f;
    if (obj >= 15 && obj <= 18) return 0.1f;
    if (obj >= 101 && obj <= 104) return 0.5f;
    if (obj >= 105 && obj <= 108) return 0.2f;
    return 0.0f;
}

// The action that breaks an object of a tile code; 0 breaks nothing.
int Breaking_Action(int tile_code) {
    switch (tile_code) {
        case 11:
        case 1: return MAP_BARREL_BROKEN;
        case 3: return MAP_BROKEN;
        case 5: return MAP_BASHED_AWAY;
        case CODE_KEG: return MAP_KEG_BLOWS_UP;
        default: return 0;
    }
}

}  // namespace

int Object_Damage(float amount, int kind, int obj) {
    if (obj == 39) return Most;  // an urn breaks at the first blow
    const float damaged = amount * Kind_Factor(kind);
    return static_cast<int>(damaged * Frame_Factor(obj));
}

int Damage_Object(const std::shared_ptr<TTInfo>& object, float amount, int kind) {
    if (!object || object->Condition <= 0 || object->State == STATE_BROKEN) return 0;
    TTile* cell = Get_Tile(object->Tile);
    if (!cell) return 0;
    if (Map_File == Owned_Map && Player &&
        std::find(std::begin(Owned_Tiles), std::end(Owned_Tiles), object->Tile) != std::end(Owned_Tiles))
        Player->CommitedCrime = Player->CommitedCrime == -1 ? 0 : 1;  // unless declared no crime

    const int d = std::min(Object_Damage(amount, kind, cell->Obj), Most);
    if (d <= 0) return 0;
    object->Condition -= d;
    Spawn_Effect("Flotte ", object->Tile, d);
    Spawn_Effect("Copeaux   ", object->Tile, 0);

    if (object->Condition < 1) {
        object->Condition = 0;
        const int action = Breaking_Action(cell->Tile_Code);
        if (action == MAP_BASHED_AWAY) object->State = STATE_BROKEN;
        if (action != 0) Map_Object_Action(action, object->Tile, object);
        return 0;
    }
    if (object->Trap > 0 && Rand(1, 4) == 1) {
        Trigger_Trap(object, nullptr);
        Add_Message("Les dommages de cet objet ont déclenché un piège !   ", LOG_RED);
    }
    // The trap may have broken it, or taken the map away.
    cell = Get_Tile(object->Tile);
    if (cell && cell->Tile_Code != CODE_KEG && object->Condition > 0)
        Add_Message("État de l'objet : " + std::to_string(object->Condition) + "%", LOG_GREEN);
    return 0;
}
