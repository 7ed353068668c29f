// PENDING: operations whose rules belong to other topics. Each body here is a
// placeholder that does nothing and returns 0 (or an empty text); the topic
// named on its line replaces it with the real operation and deletes the line.
#include <string>

#include "rules/entity.h"

int TEntity::Move_From_Fire() { return 0; }                // movement and senses
int TEntity::Clear_To_Walk(int) { return 0; }              // movement and senses
int TEntity::Catch_Disease(int) { return 0; }              // effects and ailments
int TEntity::Find_Target() { return 0; }                   // movement and senses
int TEntity::Face(int) { return 0; }                       // movement and senses
int TEntity::UpdateZones() { return 0; }                   // movement and senses
int TEntity::AreaCheck() { return 0; }                     // movement and senses
int TEntity::Adjust_Light() { return 0; }                  // experience, health and light
int TEntity::TorchOn() { return 0; }                       // experience, health and light
int TEntity::TorchOff() { return 0; }                      // experience, health and light
int TEntity::Ability_Disarm(int) { return 0; }             // movement and senses
int TEntity::Ability_ID(int) { return 0; }                 // movement and senses
int TEntity::Ability_PickLock(int) { return 0; }           // movement and senses
int TEntity::Ability_Spot() { return 0; }                  // movement and senses
int TEntity::Apply_Effect(int, int) { return 0; }          // effects and ailments
int TEntity::Remove_Effect(int) { return 0; }              // effects and ailments
int TEntity::Attack_INIT(const TEntityPtr&) { return 0; }  // starting attacks
int TEntity::Bash_INIT() { return 0; }                     // starting attacks
int TEntity::GoldTransaction(int) { return 0; }            // experience, health and light
std::string TEntity::Class_Title() { return {}; }          // experience, health and light
int TEntity::Level() { return 0; }                         // experience, health and light
int TEntity::Experience_Levels(int) { return 0; }          // experience, health and light
int TEntity::Gain_Experience(int) { return 0; }            // experience, health and light
int TEntity::Heal(int, int) { return 0; }                  // experience, health and light
int TEntity::AdjHeartBeat() { return 0; }                  // experience, health and light
int TEntity::Restore(int) { return 0; }                    // experience, health and light
int TEntity::Trauma(int, int, int) { return 0; }           // damage, death and drops
int TEntity::Death() { return 0; }                         // damage, death and drops
int TEntity::Crushed() { return 0; }                       // damage, death and drops
int TEntity::FindPath(int) { return 0; }                   // movement and senses
int TEntity::MoveRandom() { return 0; }                    // movement and senses
int TEntity::MoveAway(int) { return 0; }                   // movement and senses
int TEntity::MoveTowards(int) { return 0; }                // movement and senses
int TEntity::Check_HideInShadow() { return 0; }            // movement and senses
int TEntity::Cure_Poison(int) { return 0; }                // effects and ailments
int TEntity::Remove_Curse() { return 0; }                  // effects and ailments
int TEntity::Cure_Disease(int) { return 0; }               // effects and ailments

