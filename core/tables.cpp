// Fills the start-up tables from core/start_tables.inc.
#include "core/tables.h"

#include "core/globals.h"

namespace {
#include "core/start_tables.inc"
}  // namespace

// Effect_Name is filled from 0 through Effect_Count inclusive, so kEffectNames needs Effect_Count
// + 1 rows. The skill and slot loops run to each destination's own size and read the source at the
// same index.
void Fill_Start_Tables() {
    for (int n = 0; n <= Effect_Count; ++n) Effect_Name[n] = kEffectNames[n];

    for (int n = 0; n < static_cast<int>(Skill_Name.size()); ++n) Skill_Name[n] = kSkillNames[n].name;
    for (int n = 0; n < static_cast<int>(Skill_Name_Long.size()); ++n)
        Skill_Name_Long[n] = kSkillNames[n].long_name;

    // Clearing first leaves numbers that no kQuests row names with an empty text and 0 experience;
    // a number repeated in kQuests keeps its last row.
    Quest_Text.fill({});
    Quest_XP.fill(0);
    for (const QuestRow& q : kQuests) {
        Quest_Text[q.number] = q.text;
        Quest_XP[q.number] = q.experience;
    }

    Disease_Name.fill({});
    Disease_Text.fill({});
    // Index 0 stays empty; kDiseases is read from 1 up to Disease_Name's size.
    for (int n = 1; n < static_cast<int>(Disease_Name.size()); ++n) {
        Disease_Name[n] = kDiseases[n].name;
        Disease_Text[n] = kDiseases[n].text;
    }

    for (int k = 0; k < static_cast<int>(Slot_Category.size()); ++k)
        Slot_Category[k] = kSlotCategories[k];
}
