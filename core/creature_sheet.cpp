// Reading the creature sheet: finding a kind's row and filling a creature
// from it.
#include "core/creature_sheet.h"

#include <memory>

#include "core/sheet_fields.h"
#include "platform/stream.h"

namespace {

int Attack_Method(std::string_view keyword) {
    if (keyword == "ACTION_MELEE") return ACTION_MELEE;
    // The sheet keyword "ACTION_RANGED" maps to ACTION_THROW.
    if (keyword == "ACTION_RANGED") return ACTION_THROW;
    if (keyword == "ACTION_BOW") return ACTION_BOW;
    if (keyword == "ACTION_CAST") return ACTION_CAST;
    return ACTION_NONE;
}

std::string Sound_Name(std::string_view field) {
    // Only a field that is exactly "*" means no sound; an empty field stays empty.
    return field == "*" ? std::string() : std::string(field);
}

}  // namespace

std::optional<std::vector<std::string>> Find_Creature_Row(plat::Stream& sheet, int id) {
    // Compared as exact text, so a field of "07" or " 7" does not match id 7.
    const std::string key = std::to_string(id);
    int line_number = 0;
    while (!sheet.Eof()) {
        // Counts lines from the stream's starting position, which need not be the file's first
        // line.
        ++line_number;
        std::vector<std::string> fields = Split_Sheet_Fields(sheet.ReadLine());
        // Checked before the key is matched, so an overlong line anywhere before the wanted row
        // throws.
        if (static_cast<int>(fields.size()) > Creature_Sheet_Fields)
            throw Creature_Sheet_Error("entities.csv, line " + std::to_string(line_number) +
                                       ": " + std::to_string(fields.size()) +
                                       " fields, at most " +
                                       std::to_string(Creature_Sheet_Fields) + " allowed");
        // Lines with fewer than two fields, such as blank lines, are skipped. The header matches
        // only if its second field equals the key.
        if (fields.size() >= 2 && fields[1] == key) return fields;
    }
    return std::nullopt;
}

TEntityPtr Entity_From_Row(const std::vector<std::string>& f) {
    // Columns are numbered from 1; missing ones read as empty.
    auto field = [&f](int n) -> std::string_view {
        // Columns beyond the row's end give an empty view instead of reading past the vector.
        return n <= static_cast<int>(f.size()) ? std::string_view(f[n - 1]) : std::string_view();
    };
    auto number = [&field](int n) { return Sheet_Int(field(n)); };

    auto e = std::make_shared<TEntity>();
    e->Name = std::string(field(1));
    e->ID = number(2);
    e->Species = number(3);
    e->Directions = number(4);
    e->FrameCount = number(5);
    e->XoFF = number(6);
    e->YoFF = number(7);
    e->Portrait = number(8);
    e->GFX = number(9);
    e->Alignment = number(10);
    e->Mobility = number(11);
    e->MAX_HP = number(12);
    e->NET_AR = number(13);
    e->NET_ToHit = number(14);
    e->Base_Damage = number(15);
    e->Award_XP = number(16);
    // MoveSpeed is the only column read as a real number, then narrowed to float.
    e->MoveSpeed = static_cast<float>(Sheet_Real(field(17)));
    e->AnimRate = number(18);
    e->Ability = number(19);
    e->NET_ELM_RESIST = number(20);
    e->NET_TOX_RESIST = number(21);
    e->NET_MAG_RESIST = number(22);
    e->NET_DIS_RESIST = number(23);
    e->AttackMethod = Attack_Method(field(24));
    e->Range = number(25);
    e->OpenDoors = number(26);
    e->IsFlying = number(27);
    e->SND_IDLE = Sound_Name(field(28));
    e->SND_WALK = Sound_Name(field(29));
    e->SND_ATTACK = Sound_Name(field(30));
    e->SND_HURT = Sound_Name(field(31));
    e->SND_WEAPON = Sound_Name(field(32));
    // SND_HITMISS is read as a number, unlike the other sound columns, which are names.
    e->SND_HITMISS = number(33);
    e->SND_DIE = Sound_Name(field(34));
    return e;
}
