// Conversations: which branch and responses a node shows (filters,
// redirections, the last record, "$"), how the texts wrap into lines and
// boxes, and a whole conversation clicked through frame by frame, with its
// refusals, its meeting record and its pictures.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/dialogue.h"
#include "core/game_state_access.h"
#include "core/resources.h"
#include "interface/conversation.h"
#include "interface/open_windows.h"
#include "platform/image.h"
#include "platform/input_script.h"
#include "platform/sound.h"
#include "script_fixture.h"
#include "temp_folder.h"
#include "test_wav.h"

namespace {

using Lines = std::vector<std::string>;
using plat::InputFrame;

// Builds a branch with only its ids, child node and texts set; quest and item filters keep
// whatever TBranch gives them by default, and the cases that need a filter set it afterwards.
TBranch Branch(int id, int node, int child, std::string statement, std::string response = "",
               std::string script = "") {
    TBranch b;
    b.BRANCH_ID = id;
    b.NODE_ID = node;
    b.Child_Node = child;
    b.Statement = std::move(statement);
    b.Response = std::move(response);
    b.Script = std::move(script);
    return b;
}

// The fixture tree: starts 0 and 1, the menu node 10 with its filtered
// responses, a redirection to branch 5 (whose menu is node 20), a node
// with no response (FIN), and a branch written twice.
std::vector<TBranch> Fixture_Tree() {
    std::vector<TBranch> tree;
    // Branches with node -1 are starts: the tests open at branch 0 on a first meeting and at
    // branch 1 once the person has been met (see the second talk of the clicked-through test).
    tree.push_back(Branch(0, -1, 10, "Bonjour $, et bienvenue."));
    tree.push_back(Branch(1, -1, 30, "Encore toi, $ ?"));
    // A child equal to its own node sends the talk back to the same menu once the script has run.
    tree.push_back(Branch(11, 10, 10, "Voilà de l'or.", "De l'or, $ ?", "add_gold 7"));
    TBranch quest_62 = Branch(12, 10, 10, "Bien.", "La quête 62");
    quest_62.QuestNum_Req = 62;
    quest_62.QuestLev_Req = 1;
    tree.push_back(quest_62);
    TBranch not_63 = Branch(13, 10, 10, "Bien.", "Pas la quête 63 finie");
    not_63.QuestNum_Deny = 63;
    not_63.QuestLev_Deny = 9;
    tree.push_back(not_63);
    TBranch medallion = Branch(14, 10, 10, "Bien.", "Le médaillon");
    // The blanks are part of the requirement: the filter test shows "Médaillon" without them fails
    // to match.
    medallion.Item_Req = " Médaillon  ";
    tree.push_back(medallion);
    // A negative child is a jump to a branch: -5 leads to branch 5, whose child 20 makes branch 21
    // the only response.
    tree.push_back(Branch(15, 10, -5, "", "Ailleurs"));
    tree.push_back(Branch(5, -1, 20, "La branche cinq."));
    // Child 0 ends in a node with no responses, where only FIN closes the talk.
    tree.push_back(Branch(21, 20, 0, "Plus rien à dire.", "Et alors ?", "add_gold 100"));
    // An empty statement with child 0: choosing it runs the script and the conversation ends.
    tree.push_back(Branch(19, 10, 0, "", "Au revoir", "add_gold 1"));
    tree.push_back(Branch(31, 30, 0, "", "Partir", "add_gold 1000"));
    // Two records share id 7; the redirect test expects the later one, "Seconde version", to be
    // used.
    tree.push_back(Branch(7, -1, 0, "Première version"));
    tree.push_back(Branch(7, -1, 0, "Seconde version"));
    return tree;
}

// Keeps the order in which the node lists its responses, which is the order of their boxes on
// screen.
std::vector<int> Ids(const TConversation_Node& node) {
    std::vector<int> ids;
    for (const TBranch* b : node.Responses) ids.push_back(b->BRANCH_ID);
    return ids;
}

class Conversation : public ScriptWorld {
protected:
    // The person is added to Entity_List, so a script such as remove_npc 66 can find it there; ID
    // 66 also picks the meeting record slot NPCHistory[16].
    void SetUp() override {
        ScriptWorld::SetUp();
        Use_World_Art();
        person_ = std::make_shared<TEntity>();
        person_->ID = 66;
        person_->Name = "Agnès";
        person_->Tile = 9850;
        person_->Action = ACTION_IDLE;
        person_->Portrait = 15;
        Entity_List.push_back(person_);
    }
    void TearDown() override {
        person_.reset();
        ScriptWorld::TearDown();
    }

    // Frames: the pointer rests at (x, y), then clicks there, then lets go.
    static void Click(std::vector<InputFrame>& frames, int x, int y, int rest = 2) {
        // With the default rest of 2, each click takes four frames: two resting, one with the
        // button down and one released.
        for (int i = 0; i < rest; ++i) frames.push_back({.x = x, .y = y});
        frames.push_back({.x = x, .y = y, .left = true});
        frames.push_back({.x = x, .y = y});
    }
    // Runs the conversation over the frames; false when it was still open
    // once they ran out.
    bool Talk(std::vector<InputFrame> frames, const std::vector<TBranch>& tree) {
        plat::Set_Input_Script(std::move(frames));
        // When the scripted frames run out, the hook throws and the exception unwinds out of
        // Hold_Conversation, which is how an unfinished talk is told apart from one that ended.
        plat::Set_Input_Script_End_Hook([] { throw StillOpen{}; });
        try {
            Hold_Conversation(person_, tree);
        } catch (const StillOpen&) {
            return false;
        }
        return true;
    }

    std::shared_ptr<TEntity> person_;
};

TEST_F(Conversation, ResponsesPassTheirFilters) {
    const std::vector<TBranch> tree = Fixture_Tree();
    const struct {
        const char* name;
        int quest62, quest63;
        const char* item;  // in slot 80, "" none
        std::vector<int> responses;
    } cases[] = {
        {"nothing met", 0, 0, "", {11, 13, 15, 19}},
        {"quest 62 at 1 shows its response", 1, 0, "", {11, 12, 13, 15, 19}},
        {"quest 63 done hides its response", 0, 9, "", {11, 15, 19}},
        {"the item with its blanks, worn", 0, 9, " Médaillon  ", {11, 14, 15, 19}},
        {"the item without its blanks is another", 0, 9, "Médaillon", {11, 15, 19}},
        {"only the first five pass", 1, 0, " Médaillon  ", {11, 12, 13, 14, 15}},
    };
    // Quest states and slot 80 are set anew on each pass, so no case inherits the previous one's
    // state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Quest_State(62, c.quest62);
        Set_Quest_State(63, c.quest63);
        Put(80, c.item);
        // Branch 0 is node 10's parent, so its responses are the six branches 11–15 and 19 once
        // they pass their filters; in the last case all six pass and only the first five are kept,
        // dropping 19.
        const TConversation_Node node = Conversation_Node(tree, 0, "Aymeric");
        EXPECT_EQ(Ids(node), c.responses);
        EXPECT_EQ(node.Statement, "Bonjour Aymeric, et bienvenue.");
    }
}

TEST_F(Conversation, NodesRedirectAndTheLastRecordCounts) {
    const std::vector<TBranch> tree = Fixture_Tree();
    // Branch 15's child is -5, so the node becomes branch 5: its statement and node 20's
    // responses.
    const TConversation_Node redirected = Conversation_Node(tree, 15, "A");
    EXPECT_EQ(redirected.Node, 5);
    EXPECT_EQ(redirected.Statement, "La branche cinq.");
    EXPECT_EQ(Ids(redirected), std::vector<int>{21});
    EXPECT_EQ(Conversation_Node(tree, 7, "A").Statement, "Seconde version");
    EXPECT_TRUE(Conversation_Node(tree, 99, "A").Statement.empty()) << "no such branch: nothing to say";
    const TConversation_Node node = Conversation_Node(tree, 0, "$$");
    // The name "$$" goes in without being scanned again, so "De l'or, $ ?" becomes "De l'or, $$ ?"
    // and not an endless replacement.
    EXPECT_EQ(node.Response_Texts.front(), "De l'or, $$ ?") << "each $ replaced once";
}

TEST_F(Conversation, TextsWrapAtThreeHundredThirtyPixels) {
    const auto ten = [](std::string_view s) { return static_cast<int>(s.size()) * 10; };
    // At 10 pixels a character, the 33 characters make exactly 330, so the blank stays on the
    // first line and "b" moves to the next.
    const std::string fits(32, 'a');  // 32 letters and a blank: 330 pixels
    TConversation_Node node;
    node.Statement = fits + " b\n\ncc";
    node.Response_Texts = {"un", fits + " " + fits};
    const TConversation_Layout layout = Layout_Conversation(node, ten);
    EXPECT_EQ(layout.Lines, (Lines{"", fits + " ", "b", "", "cc", "", "un", "", fits + " ", fits}));
    // Index 6 is "un", after the blank first line, the three statement lines, the empty line from
    // "\n\n" and one separating blank.
    EXPECT_EQ(layout.First_Response_Line, 6);
    // The heights are counted in lines of 15 pixels: box 1 spans 300–330 and box 2 spans 330–375.
    EXPECT_EQ(layout.Response_Lines, (std::vector<int>{2, 3}));
    EXPECT_EQ(Response_Top(layout), 300);
    const struct {
        int y, box;
    } boxes[] = {{300, 0}, {301, 1}, {329, 1}, {330, 0}, {331, 2}, {374, 2}, {375, 0}};
    // Rows that fall exactly on a border (300, 330, 375) belong to no box and give 0, as does
    // anything above or below.
    for (const auto& b : boxes) EXPECT_EQ(Response_At(layout, b.y), b.box) << b.y;

    node.Statement.clear();
    for (int i = 0; i < 20; ++i) node.Statement += std::string(19, 'x') + " ";  // a word a line
    // Each 200-pixel word fills a line on its own, and a statement this long pushes the boxes past
    // the 300 they start at for short text: (22−1)×15+68 = 383.
    EXPECT_EQ(Response_Top(Layout_Conversation(node, ten)), (22 - 1) * 15 + 68);
}

TEST_F(Conversation, ClickedThroughResponsesScriptsAndARedirection) {
    const std::vector<TBranch> tree = Fixture_Tree();
    // Node 0: responses 11, 13, 15, 19, each two lines high from y 300.
    std::vector<InputFrame> frames;
    Click(frames, 400, 310);        // "De l'or" (11): +7, back to the menu
    Click(frames, 400, 370);        // "Ailleurs" (15): redirected to branch 5
    Click(frames, 400, 310);        // "Et alors ?" (21): +100, a node without response
    Click(frames, 400, 310);        // the text area: nothing
    Click(frames, 400, 435);        // FIN
    ASSERT_TRUE(Talk(frames, tree));
    // 7 from branch 11 plus 100 from branch 21; branch 19's gold is never taken.
    EXPECT_EQ(player_->Gold, 107);
    // The meeting is recorded at the person's ID minus 50.
    EXPECT_EQ(Sys->NPCHistory[66 - 50], 1);
    // Every frame was consumed, so the talk ended on the FIN click and not before it.
    EXPECT_EQ(plat::Input_Script_Left(), 0u);

    // Met already: the talk starts at branch 1, whose only response leaves.
    frames.clear();
    Click(frames, 400, 310);
    ASSERT_TRUE(Talk(frames, tree));
    // Branch 31 is the only response of node 30, and its box starts at 300, so y 310 hits it: 107
    // + 1000.
    EXPECT_EQ(player_->Gold, 1107);
}

TEST_F(Conversation, WithoutAResponseOnlyFinEnds) {
    const std::vector<TBranch> tree = {Branch(0, -1, 0, "Rien."), Branch(1, -1, 0, "Rien.")};
    std::vector<InputFrame> frames;
    Click(frames, 400, 310);
    // A click at x 250 misses FIN, so the talk is still open when the frames run out.
    Click(frames, 250, 435);
    EXPECT_FALSE(Talk(frames, tree));
    frames.clear();
    // At (350, 440) the click falls on FIN.
    Click(frames, 350, 440);
    EXPECT_TRUE(Talk(frames, tree));
}

TEST_F(Conversation, AnEmptyAnswerRunsItsScriptAndEnds) {
    const std::vector<TBranch> tree = {Branch(0, -1, 10, "Salut."), Branch(11, 10, 0, "", "Adieu", "add_gold 3")};
    std::vector<InputFrame> frames;
    Click(frames, 400, 310);
    ASSERT_TRUE(Talk(frames, tree));
    EXPECT_EQ(player_->Gold, 3);
    // No frames are given, yet the talk ends, so nothing is read before it closes.
    EXPECT_TRUE(Talk({}, {Branch(0, -1, 0, "\nSalut."), Branch(1, -1, 0, "\nSalut.")}))
        << "a statement that begins with a line break says nothing";
}

TEST_F(Conversation, AScriptMayTakeTheSpeakerAway) {
    const std::vector<TBranch> tree = {Branch(0, -1, 10, "Je pars."),
                                       Branch(11, 10, 10, "Adieu.", "Va", "remove_npc 66"),
                                       Branch(12, 10, 0, "", "Fin", "add_gold 2")};
    std::vector<InputFrame> frames;
    Click(frames, 400, 310);
    // Back at node 10, branch 12 is the second box (330–360), so y 340 picks "Fin" after the
    // speaker is gone.
    Click(frames, 400, 340);
    plat::Set_Input_Script(std::move(frames));
    person_.reset();  // the list holds the only reference
    Hold_Conversation(Entity_List.front(), tree);
    EXPECT_TRUE(Entity_List.empty());
    EXPECT_EQ(player_->Gold, 2) << "the conversation went on after its speaker left";
}

TEST_F(Conversation, PeopleWhoMayNotTalkSayWhy) {
    const std::string stunned = "Cette personne est inconsciente, à cause de ce que vous avez fait.", dead = "La personne morte ne peut pas parler.", busy = "Personne trop occupée pour vous parler.", charmed = "La cible est ensorcelée.         ";
    const std::string ignores = "Cette personne vous ignore. Elle est peut-être trop occupée.    ", thinking = "Ce personnage est plongé dans ses pensées et vous ignore.  ";
    const struct {
        const char* name;
        int id, action, charm;
        bool fighting;
        Lines log;
    } cases[] = {
        {"stunned", 66, ACTION_STUNNED, 0, true, {stunned}},
        {"dead", 66, ACTION_NONE, 1, false, {dead}},
        {"fighting", 66, ACTION_IDLE, 1, true, {busy}},
        {"charmed", 66, ACTION_IDLE, 1, false, {charmed}},
        {"no tree", 78, ACTION_IDLE, 0, false, {ignores}},
        {"no tree, in his thoughts", 84, ACTION_IDLE, 0, false, {thinking}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Message_List.clear();
        person_->ID = c.id;
        person_->Action = c.action;
        // Refusals are checked in the order stunned, dead, fighting, charmed: the dead case is
        // also charmed and the fighting case also charmed, yet each gets only the earlier message.
        person_->Effect[14] = c.charm;
        person_->Attk_Entity = c.fighting ? player_ : nullptr;
        Converse(person_);
        EXPECT_EQ(Log(), c.log);
    }
    person_->Attk_Entity.reset();
    person_->Name = "Garde";
    person_->ID = 60;
    person_->Effect[14] = 0;
    Message_List.clear();
    // Twelve draws have to show all three guard lines; the trailing blanks are part of each
    // expected text.
    for (int i = 0; i < 12; ++i) Converse(person_);
    const Lines guard = {"Garde" + std::string(": Paye la taxe, citoyen ! "), "Garde" + std::string(": Bonjour.  "),
                         "Garde" + std::string(": Pas de problèmes ici.   ")};
    const Lines log = Log();
    const std::set<std::string> said(log.begin(), log.end());
    EXPECT_EQ(said, std::set<std::string>(guard.begin(), guard.end())) << "one of three lines, drawn";
}

TEST_F(Conversation, PortraitsSlideInAndTheHoveredBoxLightsUp) {
    const plat::ImagePtr portraits = plat::Load_Anim_Image(GFX_Path + "NPC_Ports.png", 60, 60, 0, 40);
    const plat::ImagePtr window = plat::Load_Image(GFX_Path + "Big_Text_Window.png");
    ASSERT_TRUE(portraits && window);
    const std::vector<TBranch> tree = {Branch(0, -1, 10, "Salut."), Branch(11, 10, 0, "", "Adieu")};
    // For forty frames the pointer rests away from the boxes, long enough for the portrait to
    // slide in.
    std::vector<InputFrame> frames(40, InputFrame{.x = 100, .y = 100});
    std::vector<std::uint32_t> plain, hovered, face;
    Run_Frames(
        60, [&] { Talk(frames, tree); },
        [&](int frame) {
            if (frame == 39) {
                plain = {Pixel_At(450, 305), Pixel_At(300, 200)};
                face = {Pixel_At(152 + 30, 84 + 30)};
                // From frame 40 the pointer rests on the first response box, so frame 41 shows it
                // hovered.
                plat::Set_Input_Script({{.x = 450, .y = 305}, {.x = 450, .y = 305}});
            }
            if (frame == 41) hovered = {Pixel_At(450, 305)};
        });
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_EQ(hovered.size(), 1u);
    // The portrait's centre, frame 15 at (30, 30), forced opaque, is expected at screen (182,
    // 114); that puts the portrait's corner at (152, 84).
    const std::uint32_t expected_face = portraits->Frame_Pixels(15)[30 * 60 + 30] | 0xFF000000u;
    EXPECT_EQ(face[0], expected_face) << "the person's portrait has slid to its place";
    // The window's pixel (88, 150) lands at screen (300, 200), so the window is drawn at (212,
    // 50).
    EXPECT_EQ(plain[1], window->Frame_Pixels(0)[150 * window->Width() + 88] | 0xFF000000u) << "the window";
    EXPECT_GT(plat::Argb_Red(hovered[0]), plat::Argb_Red(plain[0])) << "the hovered box is lit";
}

TEST_F(Conversation, TheDramaticCuePausesTheMusicUntilItEnds) {
    TempFolder folder;
    folder.Enter();
    folder.Write("sound/dramatic_cue.wav", Test_Wav(500));
    const std::string loop = Test_Wav(100);
    const plat::SoundPtr music =
        plat::Decode_Wav({reinterpret_cast<const std::uint8_t*>(loop.data()), loop.size()}, true);
    person_->ID = 72;
    // ID 72 asks for the cue; both starts lead to node 10, so the second run, after the first has
    // set the meeting record, still answers with the box at y 310.
    const std::vector<TBranch> tree = {Branch(0, -1, 10, "Je t'attendais."), Branch(11, 10, 0, "", "Adieu"),
                                       Branch(1, -1, 10, "Encore toi.")};
    // With a rest of 150 the cue can play out before the click; with 2 the conversation ends while
    // it is still playing.
    for (const int rest : {150, 2}) {
        SCOPED_TRACE(rest);
        // Each run starts a fresh music channel and stops it at the end, so the next run sees the
        // pause begin anew.
        Sys->Music_Channel = plat::Play(music);
        int first_paused = 0, back_at = 0;
        std::vector<InputFrame> frames;
        Click(frames, 400, 310, rest);
        Run_Frames(
            1000, [&] { ASSERT_TRUE(Talk(frames, tree)); },
            [&](int frame) {
                if (first_paused == 0 && Sys->Music_Channel.Paused()) first_paused = frame;
                if (first_paused != 0 && back_at == 0 && Sys->Music_Channel.Playing()) back_at = frame;
                if (frame == 2) {
                    EXPECT_EQ(Sys->Drama_Cue, 0) << "the cue is asked for once";
                }
            });
        // The music is paused from the very first frame of the conversation.
        EXPECT_EQ(first_paused, 1);
        // Only the long rest leaves time to see the music return before the click.
        if (rest > 100) {
            EXPECT_GT(back_at, 10) << "the cue plays for a while";
            EXPECT_LT(back_at, rest) << "the music is back once the cue has played out";
        }
        EXPECT_TRUE(Sys->Music_Channel.Playing()) << "and at the latest when the conversation ends";
        Sys->Music_Channel.Stop();
    }
}

}  // namespace
