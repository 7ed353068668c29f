// Dialogue records: what the tree compiler writes, the game reads back
// exactly; a cut or corrupt record is an error, never an over-read; the
// compiler refuses broken trees.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/dialogue.h"
#include "dialogue/dialogue_source.h"
#include "dialogue/tre_format.h"
#include "platform/stream.h"

namespace {

// Copies the bytes into a BufferStream and seeks it back to 0, so LoadBranch reads from the first
// byte.
plat::BufferStream Stream_Of(const std::string& bytes) {
    plat::BufferStream s(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    s.Seek(0);
    return s;
}

// Compares every field a record carries. The two unused numbers and the two unused lines of the
// layout have no field, so they are never compared.
void Expect_Same(const TBranch& b, const dialogue::Record& r) {
    EXPECT_EQ(b.BRANCH_ID, r.branch);
    EXPECT_EQ(b.NODE_ID, r.node);
    EXPECT_EQ(b.Child_Node, r.child);
    EXPECT_EQ(b.Response, r.response);
    EXPECT_EQ(b.Statement, r.statement);
    EXPECT_EQ(b.QuestNum_Req, r.quest_required);
    EXPECT_EQ(b.QuestLev_Req, r.quest_required_state);
    EXPECT_EQ(b.QuestNum_Deny, r.quest_denied);
    EXPECT_EQ(b.QuestLev_Deny, r.quest_denied_state);
    EXPECT_EQ(b.Item_Req, r.item_required);
    EXPECT_EQ(b.Script, r.script);
}

// The values cover several cases at once: accented text that the layout writes as single CP1252
// bytes; a statement holding LF, CRLF and an empty line; a negative child; and an item name whose
// outer spaces must survive.
dialogue::Record Sample() {
    dialogue::Record r;
    r.branch = 12;
    r.node = 10;
    r.child = -3;
    r.response = "Où est la chapelle, $ ?";
    r.statement = "Première ligne\nseconde ligne\r\n\ntroisième après une ligne vide";
    r.quest_required = 24;
    r.quest_required_state = 1;
    r.quest_denied = 63;
    r.quest_denied_state = 9;
    r.item_required = " Médaillon  ";
    r.script = "remove_item (Creuset en verre) ; quest 24 9";
    return r;
}

}  // namespace

// A default TBranch must equal a default Record, with every number 0 and every text empty.
TEST(DialogueRecord, NewBranchIsBlank) {
    const TBranch b;
    Expect_Same(b, dialogue::Record{});
}

// The sample record spelled out byte by byte, so that the layout is pinned
// apart from the writer and the reader that share it.
TEST(DialogueRecord, LayoutIsPinnedByAHandBuiltRecord) {
    using namespace std::string_literals;
    // Numbers are 4-byte little-endian, and each text is preceded by its byte length. The item and
    // script are instead lines ended by CRLF.
    const std::string record =
        "\x0c\x00\x00\x00"s                       // BRANCH_ID 12
        "\x0a\x00\x00\x00"s                       // NODE_ID 10
        "\x17\x00\x00\x00"s "O\xf9 est la chapelle, $ ?"  // Response: 23 bytes, CP1252
        "\x3d\x00\x00\x00"s                       // Statement: 61 bytes, line breaks inside
        "Premi\xe8re ligne\nseconde ligne\r\n\ntroisi\xe8me apr\xe8s une ligne vide"
        "\x18\x00\x00\x00"s                       // QuestNum_Req 24
        "\x01\x00\x00\x00"s                       // QuestLev_Req 1
        "\x3f\x00\x00\x00"s                       // QuestNum_Deny 63
        "\x09\x00\x00\x00"s                       // QuestLev_Deny 9
        "\x00\x00\x00\x00\x00\x00\x00\x00"s       // two numbers not used
        "\xfd\xff\xff\xff"s                       // Child_Node -3
        " M\xe9" "daillon  \r\n"                   // Item_Req
        "remove_item (Creuset en verre) ; quest 24 9\r\n"  // Script
        "\r\n\r\n";                               // two lines not used
    std::string written;
    dialogue::write_record(written, Sample());
    EXPECT_EQ(written, record);

    // The reader takes the same bytes, and skips whatever the unused fields hold.
    constexpr std::size_t Unused_Numbers_At = 4 + 4 + 4 + 23 + 4 + 61 + 16;
    std::string with_unused = record;
    // Puts 7 and 8 where the writer puts zeros.
    with_unused.replace(Unused_Numbers_At, 8, "\x07\x00\x00\x00\x08\x00\x00\x00"s);
    // Replaces the two empty trailing lines with two non-empty ones.
    with_unused.replace(with_unused.size() - 4, 4, "ab\r\ncd\r\n");
    for (const std::string& bytes : {record, with_unused}) {
        plat::BufferStream s = Stream_Of(bytes);
        TBranch b;
        b.LoadBranch(s);
        Expect_Same(b, Sample());
        // The reader must consume the trailing lines too and stop exactly at the record's end.
        EXPECT_TRUE(s.Eof());
    }
}

TEST(DialogueRecord, ReadsBackWhatTheCompilerWrites) {
    // The empty record puts a 0 length before each text.
    dialogue::Record empty;  // every text empty, every number 0
    dialogue::Record last;
    // The last record mixes extreme numbers with a statement too long for its length to fit in one
    // byte.
    last.branch = std::numeric_limits<std::int32_t>::max();
    last.node = -1;
    last.statement = std::string(300, 'x');
    const std::vector<dialogue::Record> records = {Sample(), empty, last};
    std::string bytes;
    for (const auto& r : records) dialogue::write_record(bytes, r);

    // All three records come from one stream. Each load must stop exactly where the next record
    // starts, or the following comparisons fail.
    plat::BufferStream s = Stream_Of(bytes);
    for (const auto& r : records) {
        TBranch b;
        b.LoadBranch(s);
        Expect_Same(b, r);
    }
    EXPECT_TRUE(s.Eof());
}

// A record cut anywhere, even inside its last line, is refused and leaves
// the branch as it was.
TEST(DialogueRecord, CutRecordIsAnError) {
    std::string whole;
    dialogue::write_record(whole, Sample());
    // Every proper prefix, from no bytes up to one byte short of the whole record.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        plat::BufferStream s = Stream_Of(whole.substr(0, cut));
        TBranch b;
        // The test requires that a failed load leaves Script and BRANCH_ID as they were, not
        // partly filled.
        b.Script = "avant";
        EXPECT_THROW(b.LoadBranch(s), plat::StreamError);
        EXPECT_EQ(b.Script, "avant");
        EXPECT_EQ(b.BRANCH_ID, 0);
    }
}

TEST(DialogueRecord, TextLengthMustFitTheBytesLeft) {
    std::string good;
    dialogue::write_record(good, Sample());
    // The response length field follows the two ids, at offset 8.
    const std::size_t response_length_at = 8;  // after BRANCH_ID and NODE_ID
    const std::size_t response_length = Sample().response.size();
    // For the sample, 8 + 4 + 23 = 35.
    const std::size_t statement_length_at = response_length_at + 4 + response_length;
    // Overwrites the 4 bytes at the given offset with n in little-endian order.
    auto with_length = [&](std::size_t at, std::int32_t n) {
        std::string bytes = good;
        for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * k)) & 0xFF);
        return bytes;
    };
    // The bytes after the response length field. The sample record is 191 bytes, so rest is 179,
    // and rest + 1 claims one byte more than exists.
    const std::int32_t rest = static_cast<std::int32_t>(good.size() - response_length_at - 4);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"negative response length", with_length(response_length_at, -1)},
        {"response longer than the file", with_length(response_length_at, rest + 1)},
        {"huge response length", with_length(response_length_at, std::numeric_limits<std::int32_t>::max())},
        {"negative statement length", with_length(statement_length_at, std::numeric_limits<std::int32_t>::min())},
        {"statement running into the numbers", with_length(statement_length_at, static_cast<std::int32_t>(good.size()))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plat::BufferStream s = Stream_Of(c.bytes);
        TBranch b;
        EXPECT_THROW(b.LoadBranch(s), plat::StreamError);
        // A refused record must not leave a response behind either.
        EXPECT_TRUE(b.Response.empty());
    }
    // A response that takes exactly every byte left is read, then the
    // record runs out.
    plat::BufferStream s = Stream_Of(with_length(response_length_at, rest));
    TBranch b;
    EXPECT_THROW(b.LoadBranch(s), plat::StreamError);
}

// A quest number beyond the game's quests would index past the quest states
// when the conversation tests it; 0 or below means no condition.
TEST(DialogueRecord, QuestNumbersMustNameAQuest) {
    // Quest numbers up to 100 are accepted and 101 is refused. Values of 0 and below, such as -1,
    // are taken as no condition.
    const struct {
        int required;
        int denied;
        bool accepted;
    } cases[] = {
        {100, 0, true},
        {0, 100, true},
        {-1, 1, true},
        {101, 0, false},
        {0, 101, false},
        {std::numeric_limits<std::int32_t>::max(), 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.required << " / " << c.denied);
        dialogue::Record r = Sample();
        r.quest_required = c.required;
        r.quest_denied = c.denied;
        std::string bytes;
        dialogue::write_record(bytes, r);
        plat::BufferStream s = Stream_Of(bytes);
        TBranch b;
        // An accepted record must read back exactly as it was written.
        if (c.accepted) {
            b.LoadBranch(s);
            Expect_Same(b, r);
        } else {
            EXPECT_THROW(b.LoadBranch(s), plat::StreamError);
            EXPECT_TRUE(b.Response.empty());
        }
    }
}

TEST(DialogueSource, CompilesBranchesAsWritten) {
    // The source mixes CRLF and LF line ends, a comment line, an empty say line and indented keys.
    const std::string source =
        "# a comment\r\n"
        "branch 0 -> 10\r\n"
        "say: Bonjour, $.\r\n"
        "say:\r\n"
        "say:   Deuxième ligne.  \r\n"
        "\r\n"
        "branch 1 -> 10\n"
        "say: Encore toi ?\n"
        "branch 11 in 10 -> 10\n"
        "  reply: Une larve ?\n"
        "  need-quest: 66 2\n"
        "  deny-quest: 15 9\n"
        "  need-item: \"   Larve   \"\n"
        "  script: cond_special 15 ; add_gold 150\n"
        "  say: Merci.\n"
        "branch 12 in 10 -> -1\n"
        "  reply: Revenir au début.\n"
        "branch 19 in 10\n"
        "  reply: Au revoir.\n";
    const dialogue::Compiled c = dialogue::compile(source);
    ASSERT_TRUE(c.errors.empty()) << c.errors.front();
    // The records follow the source order: branches 0, 1, 11, 12 and 19.
    ASSERT_EQ(c.records.size(), 5u);
    // Successive say lines are joined with LF, and an empty say adds an empty line. The text is
    // trimmed at both ends; the quoted need-item keeps its spaces.
    EXPECT_EQ(c.records[0].statement, "Bonjour, $.\n\nDeuxième ligne.");
    EXPECT_EQ(c.records[0].node, -1);  // never offered
    EXPECT_EQ(c.records[0].child, 10);
    const dialogue::Record& r = c.records[2];
    EXPECT_EQ(r.branch, 11);
    EXPECT_EQ(r.node, 10);
    EXPECT_EQ(r.child, 10);
    EXPECT_EQ(r.response, "Une larve ?");
    EXPECT_EQ(r.statement, "Merci.");
    EXPECT_EQ(r.quest_required, 66);
    EXPECT_EQ(r.quest_required_state, 2);
    EXPECT_EQ(r.quest_denied, 15);
    EXPECT_EQ(r.quest_denied_state, 9);
    EXPECT_EQ(r.item_required, "   Larve   ");
    EXPECT_EQ(r.script, "cond_special 15 ; add_gold 150");
    // With "-> -1" the child stays -1.
    EXPECT_EQ(c.records[3].child, -1);
    // With no arrow the child is 0.
    EXPECT_EQ(c.records[4].child, 0);
    EXPECT_TRUE(c.records[4].statement.empty());  // ends the conversation
}

TEST(DialogueSource, RefusesBrokenTrees) {
    const std::string start = "branch 0 -> 10\nsay: Salut.\nbranch 1 -> 10\nsay: Re.\n";
    const struct {
        std::string source;
        std::string error;  // a part of the first error
    } cases[] = {
        {"say: orphelin\n" + start, "line 1: 'say:' before the first branch"},
        {start + "branch 11 in 10\nreply: a\nmood: gai\n", "line 7: unknown key 'mood'"},
        {start + "branch 11 in 10\nreply: a\nreply: b\n", "line 7: 'reply:' given twice in branch 11"},
        {start + "branch x in 10\nreply: a\n", "line 5: a branch needs a number"},
        {start + "branch 11 dans 10\nreply: a\n", "line 5: unexpected 'dans'"},
        {start + "branch 11 in 10\nreply: a\nneed-quest: 101 1\n", "line 7: 'need-quest:' takes a quest number"},
        {start + "branch 11 in 10\nreply: a\nneed-quest: 5\n", "line 7: 'need-quest:' takes a quest number"},
        {start + "bonjour\n", "line 5: expected 'branch ...' or 'key: value'"},
        {start + "branch 1\nsay: encore\n", "branch 1 is given twice"},
        {"branch 0 -> 10\nsay: Salut.\n", "branch 1 must exist and say something"},
        {"branch 0 -> 10\nbranch 1 -> 10\nsay: Re.\n", "branch 0 must exist and say something"},
        {start + "branch 11 in 10 -> -7\nreply: a\n", "branch 11 redirects to branch 7, which does not exist"},
        {start + "branch 11 in 10 -> -1\nreply: a\nsay: jamais vu\n", "branch 11 says something but redirects"},
        {start + "branch 11 in 10\nsay: sans réplique\n", "branch 11 is offered in node 10 but has no reply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const dialogue::Compiled out = dialogue::compile(c.source);
        ASSERT_FALSE(out.errors.empty());
        // Only the first error is checked, and only for the given part of its text.
        EXPECT_NE(out.errors.front().find(c.error), std::string::npos) << out.errors.front();
    }
    // Ten responses in a node are fine, eleven are not.
    std::string ten = start, eleven;
    for (int k = 1; k <= 10; ++k) ten += "branch " + std::to_string(10 + k) + " in 10\nreply: r\n";
    eleven = ten + "branch 21 in 10\nreply: r\n";
    EXPECT_TRUE(dialogue::compile(ten).errors.empty());
    const auto too_many = dialogue::compile(eleven).errors;
    // The eleventh response yields that one error and no others.
    ASSERT_EQ(too_many.size(), 1u);
    EXPECT_EQ(too_many.front(), "node 10 offers more than 10 responses");
}
