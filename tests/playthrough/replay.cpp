// Reading playthrough files and replaying them against the game.
#include "replay.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "../program_road.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/message_log.h"
#include "game/startup.h"
#include "interface/globals.h"
#include "interface/story_endings.h"
#include "platform/input_file.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/text.h"
#include "rules/effects.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace playthrough {
namespace {

struct Replay_Done {};

std::runtime_error Error_At(const std::string& file, int line, const std::string& what) {
    return std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

std::optional<int> Int_Of(const std::string& text) {
    try {
        std::size_t used = 0;
        const int n = std::stoi(text, &used);
        if (used == text.size()) return n;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The open windows by the names checkpoints use.
std::string Open_Window_Names() {
    std::string names;
    const std::pair<const char*, bool> windows[] = {
        {"backpack", Open_Inventory != nullptr}, {"equipment", Open_Paperdoll != nullptr},
        {"sheet", Open_Stats != nullptr},        {"container", Open_Container != nullptr},
        {"alchemy", Open_Mixer != nullptr},      {"spellbook", Open_Spell_Selector != nullptr},
        {"journal", Journal_Open != 0},
    };
    for (const auto& [name, open] : windows)
        if (open) names += (names.empty() ? "" : " ") + std::string(name);
    return names.empty() ? "none" : names;
}

bool Holds_Item(const std::string& name) {
    if (Held_Item && Held_Item->Description == name) return true;
    for (const auto& slot : Inventory)
        if (slot && slot->Description == name) return true;
    return false;
}

// "N V": entry N (1 to last) of a table of the game state holds V; `is`
// joins the entry to the value it holds instead ("quest 3 is at 1").
std::string Check_Entry(const std::string& arg, const std::string& kind, int last,
                        const std::function<int(std::size_t)>& entry, const char* is) {
    std::istringstream args(arg);
    int n = 0, want = 0;
    if (!(args >> n >> want) || n < 1 || n > last || !Sys) return "bad " + kind + " checkpoint";
    const int now = entry(static_cast<std::size_t>(n));
    return now == want ? "" : kind + " " + std::to_string(n) + is + std::to_string(now);
}

// "N Q NAME": Inventory slot N (0 the pointer) holds Q of the item NAME.
std::string Check_Slot(const std::string& arg) {
    // The name starts after the one blank behind Q: its own blanks count.
    const std::size_t first = arg.find(' ');
    const std::size_t second = first == std::string::npos ? first : arg.find(' ', first + 1);
    const auto slot = Int_Of(arg.substr(0, first));
    const auto quantity = Int_Of(second == std::string::npos ? "" : arg.substr(first + 1, second - first - 1));
    if (!slot || !quantity || *slot < 0 || *slot >= static_cast<int>(Inventory.size())) return "bad slot checkpoint";
    const std::string name = arg.substr(second + 1);
    const TItemPtr& item = *slot == 0 ? Held_Item : Inventory[static_cast<std::size_t>(*slot)];
    if (!item || item->Description.empty()) return "empty";
    const int held = std::max(item->Quantity, 1);  // an item that does not stack is one
    if (item->Description != name || held != *quantity)
        return "holds " + std::to_string(held) + " " + plat::Cp1252_To_Utf8(item->Description);
    return "";
}

// "FIELD VALUE" against the player: name, origin, faith, class (text to the
// end of the line), level, gold, hp (hit points now), poison (the poison
// left in the blood), attribute.N, skill.N (numbers).
std::string Check_Player(const std::string& arg) {
    if (!Player) return "no player";
    const std::size_t blank = arg.find(' ');
    const std::string field = arg.substr(0, blank);
    const std::string want = blank == std::string::npos ? "" : arg.substr(blank + 1);
    const TEntity& p = *Player;
    auto text = [&](const std::string& now) {
        return now == want ? "" : field + " is \"" + plat::Cp1252_To_Utf8(now) + "\"";
    };
    auto number = [&](int now) { return std::to_string(now) == want ? "" : field + " is " + std::to_string(now); };
    auto numbered = [&](const std::string& prefix, const auto& values) -> std::optional<int> {
        if (!field.starts_with(prefix)) return std::nullopt;
        const auto n = Int_Of(field.substr(prefix.size()));
        if (!n || *n < 1 || *n >= static_cast<int>(values.size())) return std::nullopt;
        return values[static_cast<std::size_t>(*n)];
    };
    if (field == "name") return text(p.Name);
    if (field == "origin") return text(p.Origin);
    if (field == "faith") return text(p.Axiom);
    if (field == "class") return text(p.Class);
    if (field == "level") return number(p.Current_Level);
    if (field == "gold") return number(p.Gold);
    if (field == "hp") return number(p.Current_HP);
    if (field == "poison") return number(p.Effect[EFFECT_POISON]);
    if (const auto v = numbered("attribute.", p.ATTRIBUTE)) return number(*v);
    if (const auto v = numbered("skill.", p.SKILL)) return number(*v);
    return "bad player checkpoint";
}

// What the program shows, by the road player's own reading of the screen.
const char* Screen_Name() {
    const std::string_view ending = Ending_Shown();
    if (ending == "dark") return "ending-dark";
    if (ending == "good") return "ending-good";
    if (ending == "massacre") return "ending-massacre";
    if (TRoad_Player::In_Launcher()) return "launcher";
    if (TRoad_Player::In_Editor()) return "editor";
    if (TRoad_Player::In_Menu()) return "menu";
    if (TRoad_Player::In_Intro()) return "intro";
    return TRoad_Player::In_Death_Screen() ? "death" : "game";
}

void Trace(int frame) {
    std::ostringstream line;
    line << "frame " << frame << " screen " << Screen_Name() << " map " << Map_File;
    if (Player)
        line << " tile " << Player->Tile << " action " << Player->Action << " hp " << Player->Current_HP
             << " mp " << Player->Current_MP << " xp " << Player->Current_XP << " poison " << Player->Effect[EFFECT_POISON];
    line << " windows " << Open_Window_Names();
    if (!Message_List.empty()) line << " log \"" << plat::Cp1252_To_Utf8(Message_List.front().TextLine) << "\"";
    if (Player && std::getenv("QV_PLAYTHROUGH_TRACE_CREATURES"))
        for (const auto& e : Entity_List)
            if (e && std::abs(e->X - Player->X) < 12 && std::abs(e->Y - Player->Y) < 24)
                line << "\n    " << plat::Cp1252_To_Utf8(e->Name) << " " << e->X << "," << e->Y << " hp " << e->Current_HP << " act " << e->Action;
    std::cerr << line.str() << '\n';
}

}  // namespace

namespace {

// Reads `path` onto the end of `p`; `including` holds the files being read
// around it, so that a file that includes itself is refused.
void Read_Into(Playthrough& p, const std::filesystem::path& path, std::vector<std::filesystem::path>& including) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::error_code ec;
    const std::filesystem::path same = std::filesystem::weakly_canonical(path, ec);
    including.push_back(ec ? path : same);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        const std::string body = text.substr(first);
        if (body.starts_with("include ")) {
            const std::string name = body.substr(8);
            const std::filesystem::path inner = path.parent_path() / name;
            std::error_code ec2;
            const std::filesystem::path inner_same = std::filesystem::weakly_canonical(inner, ec2);
            if (std::find(including.begin(), including.end(), ec2 ? inner : inner_same) != including.end())
                throw Error_At(path.string(), line, "\"" + name + "\" includes itself");
            if (!std::filesystem::is_regular_file(inner))
                throw Error_At(path.string(), line, "cannot read \"" + name + "\"");
            Read_Into(p, inner, including);
        } else if (body.starts_with("seed ")) {
            const auto seed = Int_Of(body.substr(5));
            if (!seed || *seed < 0) throw Error_At(path.string(), line, "bad seed");
            p.seed = static_cast<std::uint32_t>(*seed);
        } else if (body.starts_with("check ")) {
            Checkpoint c;
            c.frame = static_cast<int>(p.frames.size());
            c.file = path.lexically_normal().string();
            c.line = line;
            const std::size_t kind_end = body.find(' ', 6);
            c.kind = body.substr(6, kind_end == std::string::npos ? std::string::npos : kind_end - 6);
            if (kind_end != std::string::npos) c.arg = plat::Utf8_To_Cp1252(body.substr(kind_end + 1));
            static const char* const kKinds[] = {"map",   "tile",   "log",    "quest",  "window",
                                                 "item",  "lacks",  "slot",   "screen", "player", "option"};
            if (std::find(std::begin(kKinds), std::end(kKinds), c.kind) == std::end(kKinds))
                throw Error_At(path.string(), line, "unknown checkpoint \"" + c.kind + "\"");
            p.checks.push_back(std::move(c));
        } else {
            long count = 1;
            std::string frame_text = body;
            if (body[0] == '*') {
                const std::size_t blank = body.find(' ');
                const auto n = Int_Of(body.substr(1, blank == std::string::npos ? std::string::npos : blank - 1));
                if (!n || *n < 1) throw Error_At(path.string(), line, "bad repeat count");
                count = *n;
                frame_text = blank == std::string::npos ? "-" : body.substr(blank + 1);
            }
            std::string error;
            const auto frame = plat::Parse_Input_Frame(frame_text, &error);
            if (!frame) throw Error_At(path.string(), line, error);
            p.frames.insert(p.frames.end(), static_cast<std::size_t>(count), *frame);
        }
    }
    including.pop_back();
}

}  // namespace

Playthrough Read_Playthrough(const std::string& path) {
    Playthrough p;
    p.file = path;
    std::vector<std::filesystem::path> including;
    Read_Into(p, path, including);
    return p;
}

std::string Check(const Checkpoint& c) {
    if (c.kind == "map") return Map_File == c.arg ? "" : "on map \"" + Map_File + "\"";
    if (c.kind == "tile") {
        if (!Player) return "no player";
        return std::to_string(Player->Tile) == c.arg ? "" : "on tile " + std::to_string(Player->Tile);
    }
    if (c.kind == "log") {
        for (const TTextLine& l : Message_List)
            if (l.TextLine.find(c.arg) != std::string::npos) return "";
        return Message_List.empty() ? "the log is empty"
                                    : "the log's last line is \"" + plat::Cp1252_To_Utf8(Message_List.front().TextLine) + "\"";
    }
    if (c.kind == "quest")
        return Check_Entry(c.arg, c.kind, 100, [](std::size_t n) { return Sys->Quest[n]; }, " is at ");
    if (c.kind == "window") {
        const std::string open = " " + Open_Window_Names() + " ";
        return open.find(" " + c.arg + " ") != std::string::npos ? "" : "open: " + Open_Window_Names();
    }
    if (c.kind == "item") return Holds_Item(c.arg) ? "" : "not held";
    if (c.kind == "lacks") return Holds_Item(c.arg) ? "held" : "";
    if (c.kind == "slot") return Check_Slot(c.arg);
    if (c.kind == "screen") return c.arg == Screen_Name() ? "" : std::string("on the ") + Screen_Name();
    if (c.kind == "player") return Check_Player(c.arg);
    if (c.kind == "option")
        return Check_Entry(c.arg, c.kind, 9, [](std::size_t n) { return Sys->GameOption[n]; }, " is ");
    return "unknown checkpoint";
}

Replay_Result Replay(const Playthrough& p,
                     const std::function<void(const Checkpoint&, const std::string&)>& at_checkpoint) {
    Replay_Result result;
    const char* trace_env = std::getenv("QV_PLAYTHROUGH_TRACE");
    const int trace_every = trace_env ? std::max(1, std::atoi(trace_env)) : 0;
    const int total = static_cast<int>(p.frames.size());
    std::size_t next_check = 0;

    plat::Fix_Start_Seed(p.seed.value_or(1));
    plat::Visual_Random().Seed(2);
    plat::Set_End_Hook([](int) {});
    plat::Set_Input_Script(p.frames);
    plat::Set_Input_Script_End_Hook([] { throw Replay_Done{}; });
    int last_traced = -1;
    plat::Set_Flip_Hook([&] {
        const int played = total - static_cast<int>(plat::Input_Script_Left());
        result.frames_played = played;
        if (trace_every && played / trace_every != last_traced) {
            last_traced = played / trace_every;
            Trace(played);
        }
        while (next_check < p.checks.size() && p.checks[next_check].frame <= played) {
            const Checkpoint& c = p.checks[next_check++];
            Outcome o{c, Check(c)};
            if (at_checkpoint) at_checkpoint(c, o.failure);
            result.outcomes.push_back(std::move(o));
        }
    });
    try {
        Main_Program();
    } catch (const Replay_Done&) {
    } catch (const plat::ProgramEnded& e) {
        result.ended_code = e.code;
    }
    result.frames_played = total - static_cast<int>(plat::Input_Script_Left());
    // Checkpoints after the last presented frame are checked as the game stands.
    while (next_check < p.checks.size()) {
        const Checkpoint& c = p.checks[next_check++];
        Outcome o{c, Check(c)};
        if (at_checkpoint) at_checkpoint(c, o.failure);
        result.outcomes.push_back(std::move(o));
    }
    plat::Set_Flip_Hook({});
    plat::Set_Input_Script_End_Hook({});
    plat::Clear_Input_Script();
    plat::Set_End_Hook({});
    plat::Fix_Start_Seed(std::nullopt);
    return result;
}

}  // namespace playthrough
