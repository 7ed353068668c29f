// PENDING: operations whose rules belong to other topics. Each body here is a
// placeholder that does nothing and returns 0 (or an empty text); the topic
// named on its line replaces it with the real operation and deletes the line.
#include <string>

#include "rules/entity.h"

int TEntity::Move_From_Fire() { return 0; }                // movement and senses
int TEntity::Clear_To_Walk(int) { return 0; }              // movement and senses
int TEntity::Find_Target() { return 0; }                   // movement and senses
int TEntity::AreaCheck() { return 0; }                     // movement and senses
int TEntity::Ability_Disarm(int) { return 0; }             // movement and senses
int TEntity::Ability_PickLock(int) { return 0; }           // movement and senses
int TEntity::Ability_Spot() { return 0; }                  // movement and senses
int TEntity::FindPath(int) { return 0; }                   // movement and senses
int TEntity::MoveRandom() { return 0; }                    // movement and senses
int TEntity::MoveAway(int) { return 0; }                   // movement and senses
int TEntity::MoveTowards(int) { return 0; }                // movement and senses
int TEntity::Check_HideInShadow() { return 0; }            // movement and senses

