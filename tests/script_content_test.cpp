// Every script of the sample world (items, map objects, creatures' death
// scripts, dialogue responses, narrative and book texts) uses keywords the
// interpreter knows, gives each its arguments, and names only things that
// exist: items, sounds, pictures, effects, maps, merchants, creatures,
// quests, narrative and book entries. And the texts the world relies on
// have the shape it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/creature_sheet.h"
#include "core/dialogue.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/item_sheet.h"
#include "core/map_file.h"
#include "core/resources.h"
#include "core/tables.h"
#include "core/tinfo.h"
#include "interface/text_entry.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/stream.h"
#include "rules/script.h"
#include "world_files.h"

namespace {

// Prefix for the sound files that Valid looks for.
const std::string kGame = std::string(QV_GAME_DIR) + "/";

// What each keyword's arguments name.
enum class Arg {
    // Any non-empty token passes; its value is not checked.
    Number,
    // Always accepted, so free words such as message texts never fail.
    Text,
    Quest,        // 1 to 100
    Tile,         // 0 to 19999
    Item,         // a record of the item sheet
    Sound,        // a file sound/<name>.wav
    Image,        // a picture of the world
    Effect,       // an effect name
    Spell,        // a spell name
    Map,          // a map of data/
    Merchant,     // one of the ten keys
    Narrative,    // an entry of narrative.txt
    Book,         // an entry of books.txt
    Creature,     // a row of the creature sheet
    Skill,        // 1 to 24
    Skill_Book,   // 30 to 44
    Destination,  // 1 to 8
};

// Maps each keyword to the kinds of the arguments that follow it, in order; Check reads exactly
// that many tokens after the keyword, and none for an empty list. Adding or removing a keyword
// here also changes the size pinned by TheSchemaNamesEveryKeyword.
const std::map<std::string, std::vector<Arg>> kSchema = {
    {"activate_qt", {Arg::Destination}}, {"add_gold", {Arg::Number}}, {"alert_npcs", {}}, {"all_quests", {}},
    {"areacheck", {}}, {"book", {Arg::Book}}, {"cleric_dehex", {}}, {"cleric_heal", {}},
    {"close_door", {Arg::Tile}}, {"close_port", {Arg::Tile}}, {"commit_crime", {}},
    {"condition", {Arg::Text, Arg::Text, Arg::Text}}, {"cond_detected", {}}, {"cond_gold", {Arg::Number}},
    {"cond_health", {}}, {"cond_item", {Arg::Item}}, {"cond_mana", {}},
    {"cond_not_quest", {Arg::Quest, Arg::Number}}, {"cond_quest", {Arg::Quest, Arg::Number}},
    {"cond_special", {Arg::Number}}, {"cond_spot", {}}, {"cond_state", {Arg::Tile, Arg::Number}},
    {"convert", {Arg::Item}}, {"convert_tile", {Arg::Number}}, {"cure_disease", {Arg::Number}},
    {"cure_poison", {Arg::Number}}, {"curse", {}}, {"delay", {Arg::Number}}, {"destroy_obj", {Arg::Tile}},
    {"destroy_script", {}}, {"det_keg", {Arg::Tile}}, {"disease", {Arg::Number}}, {"display", {Arg::Image}},
    {"drama", {}}, {"drop_ent", {Arg::Creature, Arg::Tile}}, {"drop_item", {Arg::Item}}, {"drop_loot", {}},
    {"effect", {Arg::Effect, Arg::Number}}, {"full_restore", {}}, {"gfx", {Arg::Text, Arg::Tile, Arg::Number}},
    {"give_item", {Arg::Item}}, {"heal", {Arg::Number, Arg::Number}}, {"init_trade", {Arg::Merchant}},
    {"kill_narrative", {Arg::Narrative}}, {"kill_quest", {Arg::Quest}}, {"learn", {}},
    {"learn_book", {Arg::Skill_Book}}, {"map", {Arg::Map}}, {"map_port", {Arg::Map}}, {"message", {Arg::Text}},
    {"move_player", {Arg::Tile}}, {"narrative", {Arg::Narrative}}, {"no_crime", {}}, {"notebox", {Arg::Book}},
    {"npc_die", {Arg::Creature}}, {"npc_disp_change", {Arg::Creature, Arg::Number}}, {"poison", {Arg::Number}},
    {"port_to", {Arg::Tile}}, {"quest", {Arg::Quest, Arg::Number}}, {"quest_step", {Arg::Quest}}, {"remove", {}},
    {"remove_barrier", {Arg::Tile}}, {"remove_gold", {Arg::Number}}, {"remove_item", {Arg::Item}},
    {"remove_npc", {Arg::Creature}}, {"rename_item", {Arg::Item, Arg::Text}}, {"rent_room", {Arg::Number, Arg::Tile}},
    {"restore", {Arg::Number}}, {"screen_fade_in", {}}, {"screen_fade_out", {}}, {"sound", {Arg::Sound}},
    {"spell", {Arg::Spell, Arg::Number}}, {"strip_items", {}}, {"teach_skill", {Arg::Text, Arg::Skill}},
    {"time", {}}, {"to_flask", {}}, {"toggle_obj", {Arg::Tile}}, {"toggle_port", {Arg::Tile}},
    {"toggle_switch", {}}, {"trap", {Arg::Number}}, {"trauma", {Arg::Number}}, {"trigger_talk", {Arg::Creature}},
    {"unlocked_with", {Arg::Item}}, {"updatezones", {}},
};

// The only accepted arguments of init_trade.
const std::set<std::string> kMerchants = {"ysolde", "gauvin", "thibaut", "roland", "clarisse",
                                          "aubin",  "perrine", "jehan",  "eudes",  "mahaut"};

// Copies the embedded file's bytes into a string unchanged.
std::string Embedded_Text(const char* name) {
    const auto bytes = plat::Embedded_File(name);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Every number line of a text file.
std::vector<int> Entry_Numbers(const std::string& file) {
    std::vector<int> numbers;
    std::size_t start = 0;
    for (int line = 0; start < file.size(); ++line) {
        std::size_t end = file.find('\n', start);
        if (end == std::string::npos) end = file.size();
        if (line % 2 == 0) numbers.push_back(std::stoi(file.substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

// SetUp collects the descriptions of item sheet records 2 to Master_Item_Count for Item arguments.
// It also collects the picture names listed in the world manifest. Without QV_WORLD_DIR the
// picture set stays empty, so every Image argument is reported. Problems gather in problems_, and
// each test reports them as failures at its end.
class Script_Content : public ::testing::Test {
protected:
    void SetUp() override {
        Read_Master_Item_Sheet();
        Fill_Start_Tables();
        for (int n = 2; n <= Master_Item_Count; ++n) items_.insert(Master_Item[static_cast<std::size_t>(n)]->Description);
#ifdef QV_WORLD_DIR
        std::string manifest;
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(plat::Load_Bytes(std::string(QV_WORLD_DIR) + "/manifest.txt", bytes));
        manifest.assign(bytes.begin(), bytes.end());
        std::size_t at = 0;
        // Each "image " in the manifest is followed by a name that runs to the next space, so
        // every listed name needs a space after it.
        while ((at = manifest.find("image ", at)) != std::string::npos) {
            at += 6;
            images_.insert(manifest.substr(at, manifest.find(' ', at) - at));
        }
#endif
    }
    // Clears the global item sheet so later tests do not find this one loaded.
    void TearDown() override {
        Master_Item.clear();
        Master_Item_Count = 0;
    }

    // The problems of one script, each naming where it stands.
    void Check(const std::string& where, const std::string& script) {
        const std::vector<std::string> tokens = Script_Tokens(script);
        for (std::size_t i = 0; i < tokens.size();) {
            const std::string& key = tokens[i++];
            const auto row = kSchema.find(key);
            if (row == kSchema.end() || !Is_Script_Keyword(key)) {
                problems_.push_back(where + ": unknown keyword \"" + key + "\" in \"" + script + "\"");
                // Only the keyword itself is skipped, so its arguments are read as keywords next,
                // and one unknown keyword can produce several reports.
                continue;
            }
            for (const Arg kind : row->second) {
                if (i >= tokens.size()) {
                    problems_.push_back(where + ": \"" + key + "\" lacks an argument in \"" + script + "\"");
                    // Missing arguments are reported once per keyword, and the walk ends since no
                    // tokens remain.
                    break;
                }
                const std::string& arg = tokens[i++];
                // A bad argument is still consumed, so the next keyword stays aligned.
                if (!Valid(kind, arg)) problems_.push_back(where + ": \"" + key + " " + arg + "\" names nothing");
            }
        }
    }

    // The token is parsed once with Script_Number, and only the numeric kinds use that value; name
    // kinds compare the raw token.
    bool Valid(Arg kind, const std::string& arg) const {
        const int n = Script_Number(arg);
        switch (kind) {
            case Arg::Number: return !arg.empty();
            case Arg::Text: return true;
            case Arg::Quest: return n >= 1 && n <= 100;
            case Arg::Tile: return n >= 0 && n < 20000;
            case Arg::Item: return items_.count(arg) != 0;
            // The sound must exist as a file at <game dir>/sound/<arg>.wav.
            case Arg::Sound: return plat::File_Type(kGame + "sound/" + arg + ".wav") == plat::FileType::File;
            case Arg::Image: return images_.count(arg) != 0;
            case Arg::Effect:
                for (int k = 1; k <= Effect_Count; ++k)
                    if (Effect_Name[static_cast<std::size_t>(k)] == arg) return true;
                return false;
            case Arg::Spell: return !arg.empty();
            // Maps must exist as <kData><arg>.map.
            case Arg::Map: return plat::File_Type(kData + arg + ".map") == plat::FileType::File;
            case Arg::Merchant: return kMerchants.count(arg) != 0;
            // Narrative and book numbers are valid when their entry yields non-empty text.
            case Arg::Narrative: return !Text_Entry(Narrative_Source, n).empty();
            case Arg::Book: return !Text_Entry(Book_Source, n).empty();
            // The creature sheet is opened again for every argument, and a sheet that cannot be
            // read makes every Creature argument fail.
            case Arg::Creature: {
                plat::StreamPtr sheet = plat::Read_Stream(Creature_Sheet_Url);
                return sheet && Find_Creature_Row(*sheet, n).has_value();
            }
            case Arg::Skill: return n >= 1 && n <= 24;
            case Arg::Skill_Book: return n >= 30 && n <= 44;
            case Arg::Destination: return n >= 1 && n <= 8;
        }
        // Reached only for a value outside the enumerators.
        return false;
    }

    std::set<std::string> items_;
    std::set<std::string> images_;
    std::vector<std::string> problems_;
};

// The check runs from schema to interpreter only. The count pins the schema's size, so any keyword
// added to the schema or removed from it must be matched here.
TEST_F(Script_Content, TheSchemaNamesEveryKeyword) {
    for (const auto& [key, args] : kSchema) EXPECT_TRUE(Is_Script_Keyword(key)) << key;
    EXPECT_EQ(kSchema.size(), 84u);
}

// Items without a script are skipped, and each problem names the item by its description.
TEST_F(Script_Content, ItemScripts) {
    for (int n = 2; n <= Master_Item_Count; ++n) {
        const TItem& item = *Master_Item[static_cast<std::size_t>(n)];
        if (!item.Script.empty()) Check("item \"" + item.Description + "\"", item.Script);
    }
    for (const std::string& p : problems_) ADD_FAILURE() << p;
}

// The world must have at least one map. Object scripts are labelled by tile and creature scripts
// by record ID.
TEST_F(Script_Content, MapObjectAndCreatureScripts) {
    const auto maps = Read_World_Maps();
    EXPECT_FALSE(maps.empty());
    for (const auto& [id, m] : maps) {
        for (const auto& o : m.Objects)
            if (!o->Script.empty()) Check("map " + id + " object " + std::to_string(o->Tile), o->Script);
        for (const TCreature_Record& c : m.Creatures)
            if (!c.Script.empty()) Check("map " + id + " creature " + std::to_string(c.ID), c.Script);
    }
    for (const std::string& p : problems_) ADD_FAILURE() << p;
}

// Dialogue trees are embedded files numbered 50 to 99, and absent numbers are skipped, though 43
// must exist. Each file is read branch by branch until it ends. A branch's required item must also
// be an item sheet description.
TEST_F(Script_Content, DialogueResponses) {
    int trees = 0;
    for (int id = 50; id <= 99; ++id) {
        plat::StreamPtr file = plat::Read_Stream("incbin::incbin/" + std::to_string(id) + ".tre");
        if (!file) continue;
        ++trees;
        while (!file->Eof()) {
            TBranch b;
            ASSERT_NO_THROW(b.LoadBranch(*file)) << id;
            if (!b.Script.empty()) Check("tree " + std::to_string(id) + " branch " + std::to_string(b.BRANCH_ID), b.Script);
            if (!b.Item_Req.empty() && !items_.count(b.Item_Req))
                problems_.push_back("tree " + std::to_string(id) + " needs the unknown item " + b.Item_Req);
        }
    }
    EXPECT_EQ(trees, 43);
    for (const std::string& p : problems_) ADD_FAILURE() << p;
}

// For every numbered entry of both embedded texts, the text must be non-empty and its script part
// must check. Scripts sit between pipes, as in "|quest 7 1|", so an odd pipe count means a script
// never closed.
TEST_F(Script_Content, NarrativeAndBookTexts) {
    for (const auto& [file, source] : {std::pair{"incbin/narrative.txt", Narrative_Source}, {"incbin/books.txt", Book_Source}}) {
        for (const int n : Entry_Numbers(Embedded_Text(file))) {
            const std::string text = Text_Entry(source, n);
            EXPECT_FALSE(text.empty()) << file << " " << n;
            const TText_Parts parts = Split_Text_Entry(text, "Nom");
            if (!parts.Script.empty()) Check(std::string(file) + " " + std::to_string(n), parts.Script);
            EXPECT_EQ(std::count(text.begin(), text.end(), '|') % 2, 0) << file << " " << n << ": a script left open";
        }
    }
    for (const std::string& p : problems_) ADD_FAILURE() << p;
}

// The 600-character bounds follow the assertion messages: longer display text opens the reading
// window, shorter goes to the log. The rfind at position 0 checks that book 2 begins with its
// quest script. Book marks 30 to 44 must have entries, and their quest texts must stay empty.
TEST_F(Script_Content, TheTextsTheWorldReliesOnHaveTheirShape) {
    EXPECT_GT(Split_Text_Entry(Text_Entry(Narrative_Source, 1), "Nom").Display.size(), 600u)
        << "the opening opens the reading window";
    EXPECT_LE(Split_Text_Entry(Text_Entry(Narrative_Source, 4), "Nom").Display.size(), 600u)
        << "the crypt's warning goes to the log";
    EXPECT_EQ(Text_Entry(Book_Source, 2).rfind("|quest 7 1|", 0), 0u);
    for (const int n : {2, 3, 51, 52, 76, 77}) EXPECT_FALSE(Text_Entry(Narrative_Source, n).empty()) << n;
    for (int n = 30; n <= 47; ++n) EXPECT_FALSE(Text_Entry(Book_Source, n).empty()) << n;
    for (int n = 30; n <= 44; ++n) EXPECT_TRUE(Quest_Text[static_cast<std::size_t>(n)].empty()) << "book mark " << n;

    // Line breaking depends on the real font's widths, so the font is loaded before Book_Lines
    // measures each line with Text_Width.
    Load_Startup_Fonts();
    plat::Set_Font(Font);
    const std::vector<std::string> lines =
        Book_Lines(Split_Text_Entry(Text_Entry(Book_Source, 1), "Nom").Display,
                   [](std::string_view s) { return plat::Text_Width(s); });
    EXPECT_EQ(lines.size() - 1, 43u) << "the notice board reads over three pages";
    const std::vector<std::string> opening =
        Book_Lines(Split_Text_Entry(Text_Entry(Narrative_Source, 1), "Aymeric").Display,
                   [](std::string_view s) { return plat::Text_Width(s); });
    EXPECT_LE(opening.size() - 1, 21u) << "the opening fits one page";
}

}  // namespace
