#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rules/globals.h"

namespace {

TEST(Entity_List, WalkSurvivesRulesThatChangeTheList) {
    Entity_List.clear();
    std::vector<TEntityPtr> actors;
    for (int id = 1; id <= 4; ++id) {
        auto e = std::make_shared<TEntity>();
        e->ID = id;
        actors.push_back(e);
        Entity_List.push_back(e);
    }
    actors.clear();  // the list is the only owner now

    std::vector<int> visited;
    For_Each_Entity([&](const TEntityPtr& e) {
        visited.push_back(e->ID);
        if (e->ID == 1) {
            // Removes itself and the next actor, and adds a new one.
            Entity_List.remove_if([](const TEntityPtr& x) { return x->ID <= 2; });
            auto born = std::make_shared<TEntity>();
            born->ID = 9;
            Entity_List.push_back(born);
        }
        // The actor stays readable after its removal.
        EXPECT_GE(e->ID, 1);
        if (e->ID == 3) Entity_List.clear();
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(Entity_List.empty());
}

}  // namespace
