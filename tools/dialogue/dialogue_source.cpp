/*
 * Compiles dialogue source text into branch records plus a list of error messages. compile hands
 * each line to a Parser, which starts a Record on every "branch" line and fills the newest record
 * from "key: value" lines. Once every line is read, check_tree checks the records as a set. Errors
 * are collected with their line numbers and never thrown, so one run reports every problem.
 */
#include "dialogue_source.h"

#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace dialogue {

namespace {

constexpr int kMaxResponses = 10;
// Only children of 0 or more ever enter check_tree's offered set, so a branch left at -1 is never
// checked for a reply.
constexpr int kNoNode = -1;  // a branch that is never offered as a response

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// A value as written after its key: blanks around it dropped, unless it is
// written between double quotes, which keep everything inside exactly.
std::string value_of(const std::string& raw) {
    std::string v = trim(raw);
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

std::optional<int> to_int(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    // Rejects trailing characters such as "12x" and anything beyond ±1,000,000, so the cast to int
    // cannot overflow.
    if (*end != '\0' || v < -1000000 || v > 1000000) return std::nullopt;
    return static_cast<int>(v);
}

std::vector<std::string> words_of(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

struct Parser {
    Compiled out;
    std::set<std::string> seen_keys;  // keys given in the current branch
    int line_number = 0;

    void error(const std::string& text) {
        out.errors.push_back("line " + std::to_string(line_number) + ": " + text);
    }

    // "branch <id> [in <node>] [-> <child>]"
    void start_branch(const std::vector<std::string>& w) {
        Record r;
        r.node = kNoNode;
        // After a bad number the branch still gets id 0 and is pushed, so the following fields
        // have a record to fill.
        std::optional<int> id = w.size() >= 2 ? to_int(w[1]) : std::nullopt;
        if (!id || *id < 0) {
            error("a branch needs a number of 0 or more: branch <number> [in <node>] [-> <child>]");
            id = 0;
        }
        r.branch = *id;
        bool have_in = false, have_child = false;
        // Reads the words after the id in pairs; "branch 5 in 3 -> -7" gives node 3 and child -7.
        // Each keyword is allowed once, "in" needs 0 or more, "->" takes any number, and the first
        // bad pair ends the loop.
        for (std::size_t k = 2; k < w.size(); k += 2) {
            // to_int never returns a value this far out, so INT_MIN can only mean a missing or
            // unreadable number.
            constexpr int kMissing = INT_MIN;
            const int n = k + 1 < w.size() ? to_int(w[k + 1]).value_or(kMissing) : kMissing;
            if (w[k] == "in" && !have_in && n >= 0) {
                r.node = n;
                have_in = true;
            } else if (w[k] == "->" && !have_child && n != kMissing) {
                r.child = n;
                have_child = true;
            } else {
                error("unexpected '" + w[k] + "' in the branch line");
                break;
            }
        }
        out.records.push_back(r);
        seen_keys.clear();
    }

    void field(const std::string& key, const std::string& raw) {
        if (out.records.empty()) {
            error("'" + key + ":' before the first branch");
            return;
        }
        Record& r = out.records.back();
        // "say" may repeat; every other key is allowed once per branch.
        if (key != "say" && !seen_keys.insert(key).second) {
            error("'" + key + ":' given twice in branch " + std::to_string(r.branch));
            return;
        }
        const std::string v = value_of(raw);
        if (key == "say") {
            // The first "say" sets the text and later ones add lines, so "Hi" then "there" gives
            // "Hi\nthere".
            if (seen_keys.insert(key).second)
                r.statement = v;
            else
                r.statement += "\n" + v;
        } else if (key == "reply") {
            r.response = v;
        } else if (key == "need-item") {
            r.item_required = v;
        } else if (key == "script") {
            r.script = v;
        } else if (key == "need-quest" || key == "deny-quest") {
            // Exactly two words are needed: a quest number from 1 to 100 and a state.
            const auto w = words_of(v);
            const std::optional<int> q = w.size() == 2 ? to_int(w[0]) : std::nullopt;
            const std::optional<int> s = w.size() == 2 ? to_int(w[1]) : std::nullopt;
            if (!q || !s || *q < 1 || *q > 100) {
                error("'" + key + ":' takes a quest number 1 to 100 and a state");
                return;
            }
            (key == "need-quest" ? r.quest_required : r.quest_denied) = *q;
            (key == "need-quest" ? r.quest_required_state : r.quest_denied_state) = *s;
        } else {
            error("unknown key '" + key + "'");
        }
    }

    void line(std::string text) {
        ++line_number;
        // Drops the CR of CRLF files so it does not end up in values.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const std::string t = trim(text);
        // Blank and '#' lines were already counted, so later error messages still carry the right
        // line numbers.
        if (t.empty() || t[0] == '#') return;
        const auto w = words_of(t);
        if (w[0] == "branch") return start_branch(w);
        // Only the first colon splits key from value, so a value may contain colons.
        const auto colon = t.find(':');
        if (colon == std::string::npos) return error("expected 'branch ...' or 'key: value'");
        field(trim(t.substr(0, colon)), t.substr(colon + 1));
    }

    void check_tree() {
        std::map<int, const Record*> by_id;
        for (const Record& r : out.records)
            if (!by_id.emplace(r.branch, &r).second)
                out.errors.push_back("branch " + std::to_string(r.branch) + " is given twice");
        for (int start : {0, 1}) {
            auto it = by_id.find(start);
            if (it == by_id.end() || it->second->statement.empty())
                out.errors.push_back("branch " + std::to_string(start) +
                                     " must exist and say something: the conversation starts there");
        }
        std::set<int> offered;  // nodes whose branches are shown as responses
        for (const Record& r : out.records) {
            // A negative child redirects to the branch numbered -child, so -7 requires branch 7 to
            // exist.
            if (r.child < 0 && !by_id.count(-r.child))
                out.errors.push_back("branch " + std::to_string(r.branch) + " redirects to branch " +
                                     std::to_string(-r.child) + ", which does not exist");
            if (r.child < 0 && !r.statement.empty())
                out.errors.push_back("branch " + std::to_string(r.branch) +
                                     " says something but redirects to branch " +
                                     std::to_string(-r.child) + ", so its words are never shown");
            // A branch that speaks and has child n puts node n on offer, and every branch with
            // node n must then have a reply.
            if (r.child >= 0 && !r.statement.empty()) offered.insert(r.child);
        }
        std::map<int, int> count;
        for (const Record& r : out.records) {
            if (!offered.count(r.node)) continue;
            if (r.response.empty())
                out.errors.push_back("branch " + std::to_string(r.branch) + " is offered in node " +
                                     std::to_string(r.node) + " but has no reply");
            // Comparing with exactly 11 reports an overfull node once, however many branches it
            // holds.
            if (++count[r.node] == kMaxResponses + 1)
                out.errors.push_back("node " + std::to_string(r.node) + " offers more than " +
                                     std::to_string(kMaxResponses) + " responses");
        }
    }
};

}  // namespace

Compiled compile(const std::string& source) {
    Parser p;
    std::istringstream in(source);
    for (std::string text; std::getline(in, text);) p.line(text);
    // check_tree runs only after every line is read, so branches may appear in any order in the
    // source.
    p.check_tree();
    return std::move(p.out);
}

}  // namespace dialogue
