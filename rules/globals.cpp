#include "rules/globals.h"

#include <vector>

#include "core/tinfo.h"

TEntityPtr Player;
std::list<TEntityPtr> Entity_List;
std::shared_ptr<TTInfo> Target_Info;
std::array<int, 2> Shake_Tile{};

void For_Each_Entity(const std::function<void(const TEntityPtr&)>& fn) {
    const std::vector<TEntityPtr> snapshot(Entity_List.begin(), Entity_List.end());
    for (const TEntityPtr& actor : snapshot) fn(actor);
}
