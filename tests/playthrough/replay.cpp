// Reading playthrough files and replaying them against the game.
#include "replay.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Thrown by the input-script end hook once the last scripted frame is used up; Replay and
// Replay_Shared catch it to unwind out of Main_Program.
struct Replay_Done {};

// Places an error at its source, as in "a.play:12: bad seed".
std::runtime_error Error_At(const std::string& file, int line, const std::string& what) {
    return std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

// Accepts only text that std::stoi uses up whole: "12" gives 12, while "12x", "" and out-of-range
// numbers give nullopt. Leading blanks are skipped by stoi, so " 12" still gives 12.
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
    // The windows are listed in a fixed order.
    std::string names;
    const std::pair<const char*, bool> windows[] = {
        {"backpack", Open_Inventory != nullptr}, {"equipment", Open_Paperdoll != nullptr},
        {"sheet", Open_Stats != nullptr},        {"container", Open_Container != nullptr},
        {"alchemy", Open_Mixer != nullptr},      {"spellbook", Open_Spell_Selector != nullptr},
        {"journal", Journal_Open != 0},
    };
    // Names are joined by single blanks, as in "backpack journal".
    for (const auto& [name, open] : windows)
        if (open) names += (names.empty() ? "" : " ") + std::string(name);
    // "none" is returned when nothing is open, so "window none" holds then and a failure message
    // always names something.
    return names.empty() ? "none" : names;
}

// Looks at the pointer first and then at every slot, matching the whole description exactly: no
// trimming and no quantity.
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
    // Refused when two integers cannot be read, when n is outside 1..last, or when there is no
    // Sys. For example, "9 1" against Quest[9] == 0 gives "quest 9 is at 0".
    if (!(args >> n >> want) || n < 1 || n > last || !Sys) return "bad " + kind + " checkpoint";
    const int now = entry(static_cast<std::size_t>(n));
    return now == want ? "" : kind + " " + std::to_string(n) + is + std::to_string(now);
}

// "N Q NAME": Inventory slot N (0 the pointer) holds Q of the item NAME.
std::string Check_Slot(const std::string& arg) {
    // The name starts after the one blank behind Q: its own blanks count.
    const std::size_t first = arg.find(' ');
    // The second blank is searched for only when a first one exists. Without a first blank both
    // stay npos, so the quantity is parsed from "" and the checkpoint is refused.
    const std::size_t second = first == std::string::npos ? first : arg.find(' ', first + 1);
    const auto slot = Int_Of(arg.substr(0, first));
    const auto quantity = Int_Of(second == std::string::npos ? "" : arg.substr(first + 1, second - first - 1));
    // The slot must be from 0 to Inventory.size() - 1.
    if (!slot || !quantity || *slot < 0 || *slot >= static_cast<int>(Inventory.size())) return "bad slot checkpoint";
    // Reached only when a second blank exists, since otherwise the quantity check above has
    // already returned. For "0 2  Mandragore  ", first is 1 and second is 3, so the name is "
    // Mandragore  ".
    const std::string name = arg.substr(second + 1);
    // Slot 0 reads Held_Item, not Inventory[0].
    const TItemPtr& item = *slot == 0 ? Held_Item : Inventory[static_cast<std::size_t>(*slot)];
    // An empty slot, or an item with no description, answers "empty" before any name is compared.
    if (!item || item->Description.empty()) return "empty";
    const int held = std::max(item->Quantity, 1);  // an item that does not stack is one
    // A wrong name or count reports what the slot actually holds, with the description converted
    // to UTF-8 for the message.
    if (item->Description != name || held != *quantity)
        return "holds " + std::to_string(held) + " " + plat::Cp1252_To_Utf8(item->Description);
    return "";
}

// "FIELD VALUE" against the player: name, origin, faith, class (text to the
// end of the line), level, gold, hp (hit points now), poison (the poison
// left in the blood), attribute.N, skill.N (numbers).
std::string Check_Player(const std::string& arg) {
    if (!Player) return "no player";
    // The field runs up to the first blank, and the wanted value is everything after it taken as
    // written, so text values may contain blanks. With no blank, the wanted value is "".
    const std::size_t blank = arg.find(' ');
    const std::string field = arg.substr(0, blank);
    const std::string want = blank == std::string::npos ? "" : arg.substr(blank + 1);
    const TEntity& p = *Player;
    // Compares the raw game strings; the argument was already turned into CP1252 when the file was
    // read, and only the failure message is converted back.
    auto text = [&](const std::string& now) {
        return now == want ? "" : field + " is \"" + plat::Cp1252_To_Utf8(now) + "\"";
    };
    // Compares decimal text, so "020" or "+20" never matches 20.
    auto number = [&](int now) { return std::to_string(now) == want ? "" : field + " is " + std::to_string(now); };
    // Accepts an index from 1 to size() - 1 after the prefix; index 0, a non-number or another
    // prefix gives nullopt, so "attribute.0 1" falls through to "bad player checkpoint".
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
    // Endings are tested first, so an ending takes precedence over any other screen; then the
    // launcher, editor, menu and intro, in that order, and anything else is the death screen or
    // the game.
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

// Writes one line to stderr with the screen, map, player figures when there is a player, open
// windows and the front line of Message_List.
void Trace(int frame) {
    std::ostringstream line;
    line << "frame " << frame << " screen " << Screen_Name() << " map " << Map_File;
    if (Player)
        line << " tile " << Player->Tile << " action " << Player->Action << " hp " << Player->Current_HP
             << " mp " << Player->Current_MP << " xp " << Player->Current_XP << " poison " << Player->Effect[EFFECT_POISON];
    line << " windows " << Open_Window_Names();
    if (!Message_List.empty()) line << " log \"" << plat::Cp1252_To_Utf8(Message_List.front().TextLine) << "\"";
    // Creature lines are added only when QV_PLAYTHROUGH_TRACE_CREATURES is set, and only for
    // entities within 11 columns and 23 rows of the player.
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
    // Opened in binary mode, so CRLF lines keep their '\r', which the loop strips.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::error_code ec;
    // Uses the canonical path so that the same file reached through different relative paths is
    // still recognised; on error the path is used as given.
    const std::filesystem::path same = std::filesystem::weakly_canonical(path, ec);
    // Pushed here and popped at the end, so including holds only the current chain: a file may be
    // included twice one after the other, but not inside itself. For example, a.play including
    // b.part, which includes a.play, fails at b.part's line.
    including.push_back(ec ? path : same);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const std::size_t first = text.find_first_not_of(" \t");
        // Blank lines and lines whose first non-blank character is '#' are skipped, but they still
        // count toward line numbers.
        if (first == std::string::npos || text[first] == '#') continue;
        const std::string body = text.substr(first);
        if (body.starts_with("include ")) {
            const std::string name = body.substr(8);
            // The included name is taken relative to the folder of the file that includes it.
            const std::filesystem::path inner = path.parent_path() / name;
            std::error_code ec2;
            const std::filesystem::path inner_same = std::filesystem::weakly_canonical(inner, ec2);
            if (std::find(including.begin(), including.end(), ec2 ? inner : inner_same) != including.end())
                throw Error_At(path.string(), line, "\"" + name + "\" includes itself");
            if (!std::filesystem::is_regular_file(inner))
                throw Error_At(path.string(), line, "cannot read \"" + name + "\"");
            // The included file's frames and checks are appended in place, so its checkpoints take
            // their frame numbers from the frames read before it.
            Read_Into(p, inner, including);
        } else if (body.starts_with("seed ")) {
            const auto seed = Int_Of(body.substr(5));
            if (!seed || *seed < 0) throw Error_At(path.string(), line, "bad seed");
            // The seed must be a non-negative int; when there are several seed lines, the last one
            // wins.
            p.seed = static_cast<std::uint32_t>(*seed);
        } else if (body.starts_with("check ")) {
            Checkpoint c;
            // A checkpoint belongs to the count of frames read so far: a check written after 5
            // frames has frame 5 and becomes due once 5 frames are played.
            c.frame = static_cast<int>(p.frames.size());
            c.file = path.lexically_normal().string();
            c.line = line;
            const std::size_t kind_end = body.find(' ', 6);
            c.kind = body.substr(6, kind_end == std::string::npos ? std::string::npos : kind_end - 6);
            // The argument is converted from UTF-8 to CP1252 so that it compares directly with the
            // game's strings.
            if (kind_end != std::string::npos) c.arg = plat::Utf8_To_Cp1252(body.substr(kind_end + 1));
            // These kinds match the ones Check handles, so a new kind needs an entry both here and
            // in Check.
            static const char* const kKinds[] = {"map",   "tile",   "log",    "quest",  "window",
                                                 "item",  "lacks",  "slot",   "screen", "player", "option"};
            if (std::find(std::begin(kKinds), std::end(kKinds), c.kind) == std::end(kKinds))
                throw Error_At(path.string(), line, "unknown checkpoint \"" + c.kind + "\"");
            p.checks.push_back(std::move(c));
        } else {
            long count = 1;
            std::string frame_text = body;
            // "*N FRAME" repeats FRAME N times, and "*N" alone repeats the frame text "-". For
            // example, "*30 -" adds 30 copies.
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

// Returns "" when the checkpoint holds against the current game state; otherwise it returns text
// saying what stands instead.
std::string Check(const Checkpoint& c) {
    if (c.kind == "map") return Map_File == c.arg ? "" : "on map \"" + Map_File + "\"";
    if (c.kind == "tile") {
        if (!Player) return "no player";
        return std::to_string(Player->Tile) == c.arg ? "" : "on tile " + std::to_string(Player->Tile);
    }
    // Holds when any log line contains the argument. A failure quotes the front line of
    // Message_List.
    if (c.kind == "log") {
        for (const TTextLine& l : Message_List)
            if (l.TextLine.find(c.arg) != std::string::npos) return "";
        return Message_List.empty() ? "the log is empty"
                                    : "the log's last line is \"" + plat::Cp1252_To_Utf8(Message_List.front().TextLine) + "\"";
    }
    if (c.kind == "quest")
        return Check_Entry(c.arg, c.kind, 100, [](std::size_t n) { return Sys->Quest[n]; }, " is at ");
    if (c.kind == "window") {
        // Padding with blanks on both sides makes the argument match only a whole window name.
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
    // Reached only by direct calls, since Read_Into refuses any other kind.
    return "unknown checkpoint";
}

namespace {

// The checkpoints of one playthrough, checked in order as its frames are
// played.
class Checking {
public:
    // Keeps a reference to p, so the Playthrough must outlive this object. The callback sees each
    // checkpoint and its failure before the outcome is stored.
    Checking(const Playthrough& p, const std::function<void(const Checkpoint&, const std::string&)>& at_checkpoint)
        : p_(p), at_checkpoint_(at_checkpoint) {}

    // Checks every checkpoint due once `played` frames are played, up to
    // (not including) the checkpoint numbered `limit`.
    void Due(int played, std::size_t limit = std::numeric_limits<std::size_t>::max()) {
        while (next < std::min(limit, p_.checks.size()) && p_.checks[next].frame <= played) Check_Next();
    }
    // Checks the checkpoints left as the game stands.
    void Rest() {
        while (next < p_.checks.size()) Check_Next();
    }

    std::vector<Outcome> outcomes;
    // Public so that a branch can begin after the checkpoints already checked on the shared road.
    std::size_t next = 0;  // the next checkpoint to check

private:
    // Runs Check on the game state as it is at the moment of the call.
    void Check_Next() {
        const Checkpoint& c = p_.checks[next++];
        Outcome o{c, Check(c)};
        if (at_checkpoint_) at_checkpoint_(c, o.failure);
        outcomes.push_back(std::move(o));
    }

    const Playthrough& p_;
    std::function<void(const Checkpoint&, const std::string&)> at_checkpoint_;
};

// Every N frames a line of the game's state (QV_PLAYTHROUGH_TRACE=N).
class Tracing {
public:
    // When the variable is unset, tracing is off. atoi gives 0 for text that is not a number, and
    // max makes that 1, so such a value traces every frame.
    Tracing() {
        const char* every = std::getenv("QV_PLAYTHROUGH_TRACE");
        every_ = every ? std::max(1, std::atoi(every)) : 0;
    }
    void At(int played) {
        // Traces at most once per block of every_ frames: with every_ at 10, the first flip whose
        // count falls in 10..19 traces once. last_ starts at -1, so the first flip always traces.
        if (!every_ || played / every_ == last_) return;
        last_ = played / every_;
        Trace(played);
    }

private:
    int every_ = 0;
    int last_ = -1;
};

// The replay's hooks, installed for one replay and taken down after it.
void Install_Replay(const Playthrough& p, const std::function<void()>& each_flip) {
    // Without a seed line, start seed 1 is used; Replay_Shared compares seeds with the same
    // default.
    plat::Fix_Start_Seed(p.seed.value_or(1));
    plat::Visual_Random().Seed(2);
    plat::Set_End_Hook([](int) {});
    plat::Set_Input_Script(p.frames);
    // When the script runs out, Replay_Done unwinds out of Main_Program.
    plat::Set_Input_Script_End_Hook([] { throw Replay_Done{}; });
    plat::Set_Flip_Hook(each_flip);
}

// Undoes each hook that Install_Replay set, so that a later replay in the same process starts
// clean.
void Remove_Replay() {
    plat::Set_Flip_Hook({});
    plat::Set_Input_Script_End_Hook({});
    plat::Clear_Input_Script();
    plat::Set_End_Hook({});
    plat::Fix_Start_Seed(std::nullopt);
}

}  // namespace

Replay_Result Replay(const Playthrough& p,
                     const std::function<void(const Checkpoint&, const std::string&)>& at_checkpoint) {
    Replay_Result result;
    const int total = static_cast<int>(p.frames.size());
    Checking checking(p, at_checkpoint);
    Tracing tracing;
    Install_Replay(p, [&] {
        // Frames consumed so far: with 500 frames and 120 left, this is 380.
        const int played = total - static_cast<int>(plat::Input_Script_Left());
        result.frames_played = played;
        tracing.At(played);
        // Checkpoints due at or before this count are checked on each presented frame.
        checking.Due(played);
    });
    try {
        Main_Program();
    } catch (const Replay_Done&) {
    } catch (const plat::ProgramEnded& e) {
        result.ended_code = e.code;
    }
    // Recomputed here because frames may be consumed after the last flip hook ran.
    result.frames_played = total - static_cast<int>(plat::Input_Script_Left());
    // Checkpoints after the last presented frame are checked as the game stands.
    checking.Rest();
    result.outcomes = std::move(checking.outcomes);
    Remove_Replay();
    return result;
}

namespace {

// Compares every input field, including elapsed_ms, so two frames that differ only in timing do
// not share a road.
bool Same_Frame(const plat::InputFrame& a, const plat::InputFrame& b) {
    return a.x == b.x && a.y == b.y && a.left == b.left && a.right == b.right && a.middle == b.middle &&
           a.wheel == b.wheel && a.keys == b.keys && a.repeats == b.repeats && a.text == b.text &&
           a.close == b.close && a.elapsed_ms == b.elapsed_ms;
}

bool Same_Check(const Checkpoint& a, const Checkpoint& b) {
    // The file and line are compared too, so only checkpoints written on the same line, such as
    // one in an included .part file, can be shared.
    return a.frame == b.frame && a.file == b.file && a.line == b.line && a.kind == b.kind && a.arg == b.arg;
}

// How far back from the end of the shared frames the road may part: the
// first frame presented in that stretch is where the children start.
constexpr int Branch_Stretch = 100;

// Branched is thrown in the parent once all children are forked; Branch_Missed is thrown when the
// shared frames run out without a point where the road may part.
struct Branched {};      // the parent after its forks: the shared road ends there
struct Branch_Missed {};  // no frame presented in the stretch where they may part

// What a child sends back: its frames, its end, its outcomes (by their
// checkpoint's number).
std::string Encode(const Replay_Result& r, std::size_t first_check) {
    // The format is decimal numbers, each ending in a newline, and texts, each given as its length
    // followed by its bytes, so a text may hold newlines. The order is frames, broken, the ended
    // flag, the code, the count, then each outcome's checkpoint index and failure text.
    std::string out;
    auto number = [&out](long long n) { out += std::to_string(n) + '\n'; };
    number(r.frames_played);
    number(static_cast<long long>(r.broken.size()));
    out += r.broken;
    number(r.ended_code ? 1 : 0);
    number(r.ended_code.value_or(0));
    number(static_cast<long long>(r.outcomes.size()));
    for (std::size_t i = 0; i < r.outcomes.size(); ++i) {
        // Each index is counted from first_check, in the child playthrough's own checkpoint
        // numbering.
        number(static_cast<long long>(first_check + i));
        number(static_cast<long long>(r.outcomes[i].failure.size()));
        out += r.outcomes[i].failure;
    }
    return out;
}

// The child's outcomes behind the shared ones; false when the bytes are cut
// short (the child died on the way).
bool Decode(const std::string& bytes, const Playthrough& p, Replay_Result& r) {
    // Reads the layout Encode writes and appends the decoded outcomes behind those already in r.
    std::istringstream in(bytes);
    auto number = [&in](long long& n) {
        std::string line;
        if (!std::getline(in, line)) return false;
        try {
            n = std::stoll(line);
        } catch (const std::exception&) {
            return false;
        }
        return true;
    };
    auto text = [&in, &number](std::string& s) {
        long long size = 0;
        if (!number(size) || size < 0) return false;
        s.assign(static_cast<std::size_t>(size), '\0');
        // Reads exactly size bytes; a size of 0 skips the read, and a short read fails.
        return size == 0 || static_cast<bool>(in.read(s.data(), size));
    };
    long long frames = 0, ended = 0, code = 0, count = 0;
    if (!number(frames) || !text(r.broken) || !number(ended) || !number(code) || !number(count)) return false;
    r.frames_played = static_cast<int>(frames);
    if (ended) r.ended_code = static_cast<int>(code);
    for (long long i = 0; i < count; ++i) {
        long long index = 0;
        std::string failure;
        // An index outside p.checks makes the result not whole.
        if (!number(index) || index < 0 || index >= static_cast<long long>(p.checks.size()) || !text(failure)) return false;
        r.outcomes.push_back({p.checks[static_cast<std::size_t>(index)], std::move(failure)});
    }
    return true;
}

// Retries after EINTR and stops at any other error or at a write of zero bytes, leaving the rest
// unsent; the parent then decodes cut-short bytes.
void Write_All(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Reads until end of file, which comes once every write end of the pipe is closed, or until an
// error.
std::string Read_All(int fd) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Empty for a normal exit with code 0.
std::string Exit_Text(int status) {
    if (WIFSIGNALED(status)) return "its process was killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "its process ended with code " + std::to_string(WEXITSTATUS(status)) + " (its report is in the output)";
    return "";
}

struct Child {
    pid_t pid = -1;
    int from = -1;  // the read end of its pipe
};

}  // namespace

// Runs the shared frames once in this process; at a frame where the road may part, it forks one
// child per playthrough, each child replaying its own rest, and the parent collects each child's
// encoded result through a pipe.
Shared_Replay_Result Replay_Shared(const std::vector<Playthrough>& ps) {
    Shared_Replay_Result shared;
    shared.results.resize(ps.size());
    // With no playthroughs, the result has no entries.
    if (ps.empty()) return shared;
    const Playthrough& first = ps.front();

    // The seed, the frames and the checkpoints they all share.
    for (const Playthrough& p : ps)
        if (p.seed.value_or(1) != first.seed.value_or(1)) {
            // One process plays the shared road with one seed, so differing seeds break every
            // result with the same text.
            for (Replay_Result& r : shared.results) r.broken = "playthroughs replayed together start from one seed";
            return shared;
        }
    // common becomes the longest frame prefix shared by every playthrough: if frames 0..799 match
    // and frame 800 differs, it is 800.
    std::size_t common = first.frames.size();
    for (const Playthrough& p : ps) {
        std::size_t i = 0;
        while (i < std::min(common, p.frames.size()) && Same_Frame(p.frames[i], first.frames[i])) ++i;
        common = i;
    }
    const int last = static_cast<int>(common);
    // A checkpoint is shared only if it falls at or before last and is the same at the same index
    // in every playthrough. Counting stops at the first one that is not, so later checkpoints go
    // to each branch.
    auto shared_check = [&](std::size_t n) {
        if (first.checks[n].frame > last) return false;
        for (const Playthrough& p : ps)
            if (n >= p.checks.size() || !Same_Check(p.checks[n], first.checks[n])) return false;
        return true;
    };
    std::size_t common_checks = 0;
    while (common_checks < first.checks.size() && shared_check(common_checks)) ++common_checks;

    // A road may part where the next frame of none of them moves the clock:
    // a newly installed script starts its timing afresh.
    auto may_part = [&](int played) {
        // With last at 800, the road may part only after 700 to 800 frames are played. A
        // playthrough whose frames already ended at that count does not hold the parting back.
        if (played < std::max(0, last - Branch_Stretch) || played > last) return false;
        for (const Playthrough& p : ps)
            if (played < static_cast<int>(p.frames.size()) && p.frames[static_cast<std::size_t>(played)].elapsed_ms >= 0)
                return false;
        return true;
    };

    // The shared checks use the first playthrough's list, which is valid because the shared prefix
    // is identical across all of them.
    Checking shared_checking(first, {});
    Tracing tracing;
    std::vector<Child> children;
    // In a child: which playthrough it goes on with, from which frame.
    std::optional<std::size_t> branch;
    int branch_from = 0;
    std::optional<Checking> branch_checking;
    std::string branch_dir;
    int to_parent = -1;
    int played = 0;

    auto part = [&] {
        // Buffered output is flushed before forking, so that it is not written again by every
        // child.
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        const pid_t parent = ::getpid();
        for (std::size_t k = 0; k < ps.size(); ++k) {
            int fds[2];
            if (::pipe(fds) != 0) throw std::runtime_error("no pipe for a playthrough's branch");
            const pid_t pid = ::fork();
            if (pid < 0) throw std::runtime_error("no process for a playthrough's branch");
            if (pid == 0) {
                // The child: dies with the parent (a test's time out), goes on
                // with playthrough k in a saved-games folder of its own.
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                // If the parent died before prctl took effect, the child exits at once.
                if (::getppid() != parent) std::_Exit(1);
                ::close(fds[0]);
                // Read ends inherited from earlier forks are closed, and the list is cleared, so
                // the child never waits on its siblings.
                for (const Child& c : children) ::close(c.from);
                children.clear();
                to_parent = fds[1];
                branch = k;
                branch_from = played;
                if (!Save_Dir.empty()) {
                    // Save_Dir ends in a separator that is dropped before the suffix is added:
                    // "/h/saves/" becomes "/h/saves (branch 1)/". Copy errors are kept in ec and
                    // not raised.
                    branch_dir = Save_Dir.substr(0, Save_Dir.size() - 1) + " (branch " + std::to_string(k + 1) + ")/";
                    std::error_code ec;
                    std::filesystem::copy(Save_Dir, branch_dir, std::filesystem::copy_options::recursive, ec);
                    Save_Dir = branch_dir;
                }
                branch_checking.emplace(ps[k], std::function<void(const Checkpoint&, const std::string&)>{});
                // The branch starts after the checkpoints already checked on the shared road and
                // at once checks its own that are due by now.
                branch_checking->next = shared_checking.next;
                branch_checking->Due(played);
                // The child's script is the rest of its playthrough from the frame count reached
                // so far.
                plat::Set_Input_Script({ps[k].frames.begin() + played, ps[k].frames.end()});
                // Returning from the flip hook lets the child's game go on from the same state.
                return;
            }
            ::close(fds[1]);
            children.push_back({pid, fds[0]});
        }
        throw Branched{};
    };

    Install_Replay(first, [&] {
        if (branch) {
            // The count is the branch start plus the frames consumed from the new script: starting
            // at 750 with 1000 frames and 100 left, that is 900.
            played = branch_from + static_cast<int>(ps[*branch].frames.size() - static_cast<std::size_t>(branch_from) -
                                                    plat::Input_Script_Left());
            tracing.At(played);
            branch_checking->Due(played);
            return;
        }
        played = static_cast<int>(first.frames.size() - plat::Input_Script_Left());
        tracing.At(played);
        // Limited to the shared checkpoints; the remaining ones belong to the branches.
        shared_checking.Due(played, common_checks);
        if (may_part(played)) {
            shared.branch_frame = played;
            part();
        } else if (played > last) {
            // Passing last without parting leaves no place for the branches to start.
            throw Branch_Missed{};
        }
    });

    std::optional<int> ended_code;
    std::string broken;
    try {
        Main_Program();
    } catch (const Replay_Done&) {
    } catch (const plat::ProgramEnded& e) {
        ended_code = e.code;
    } catch (const Branched&) {
    } catch (const Branch_Missed&) {
        broken = "no frame was presented between frames " + std::to_string(std::max(0, last - Branch_Stretch)) + " and " +
                 std::to_string(last) + " where the playthroughs part";
    } catch (const std::exception& e) {
        // Told with the results: in a child it must not reach the test.
        broken = e.what();
    }

    // Only children reach this point with a branch set; the parent skips it.
    if (branch) {
        // The child's end: its outcomes to the parent, and an ordinary exit,
        // so that the leak check runs on what its own road left.
        Replay_Result r;
        r.broken = broken;
        r.ended_code = ended_code;
        r.frames_played = branch_from + static_cast<int>(ps[*branch].frames.size() - static_cast<std::size_t>(branch_from) -
                                                         plat::Input_Script_Left());
        branch_checking->Rest();
        r.outcomes = std::move(branch_checking->outcomes);
        // Indices in the child's result start at the first checkpoint not shared.
        Write_All(to_parent, Encode(r, shared_checking.next));
        ::close(to_parent);
        Remove_Replay();
        std::error_code ec;
        if (!branch_dir.empty()) std::filesystem::remove_all(branch_dir, ec);
        // std::exit ends the child here, so it never returns into the test.
        std::exit(0);
    }

    shared.shared = shared_checking.next;
    for (std::size_t k = 0; k < ps.size(); ++k) {
        Replay_Result& r = shared.results[k];
        // Every result starts with the shared outcomes; a child's outcomes are decoded behind
        // them.
        r.outcomes = shared_checking.outcomes;
        r.broken = broken;
        if (k < children.size()) {
            // The pipe is read before waitpid, so a child blocked on writing a large result into a
            // full pipe can still finish.
            const std::string bytes = Read_All(children[k].from);
            ::close(children[k].from);
            int status = 0;
            while (::waitpid(children[k].pid, &status, 0) < 0 && errno == EINTR) {
            }
            const bool whole = Decode(bytes, ps[k], r);
            if (!whole) r.frames_played = shared.branch_frame;  // as far as it is known to have come
            const std::string exit = Exit_Text(status);
            if (!exit.empty()) r.broken += (r.broken.empty() ? "" : "; ") + exit;
            if (!whole && r.broken.empty()) r.broken = "its process sent back no whole result";
        } else {
            // The shared road ended before they parted: the rest of each is
            // checked as the game stands.
            r.ended_code = ended_code;
            // Every result takes the same ended code and frame count, and its own remaining
            // checkpoints are checked against the final state.
            r.frames_played = static_cast<int>(first.frames.size() - plat::Input_Script_Left());
            Checking rest(ps[k], {});
            rest.next = shared_checking.next;
            rest.Rest();
            r.outcomes.insert(r.outcomes.end(), rest.outcomes.begin(), rest.outcomes.end());
        }
    }
    Remove_Replay();
    return shared;
}

}  // namespace playthrough
