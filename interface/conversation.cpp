/*
 * Holds a conversation with a person. Converse turns away people who cannot talk, loads the
 * person's tree, and falls back to a single log line when there is none. Hold_Conversation then
 * loops node by node: Conversation_Node picks the branch and its filtered responses,
 * Layout_Conversation wraps them into lines, and Node_Frame draws frames until one reports a
 * choice. Drawing and hit-testing both go through Response_Top and Response_At, so the box shown
 * and the box clicked agree. The chosen response's script runs and its BRANCH_ID becomes the next
 * node, while Drama pauses the music around a cue and brings it back.
 */
#include "interface/conversation.h"

#include <algorithm>
#include <memory>
#include <limits>
#include <optional>

#include "core/game_state.h"
#include "core/game_state_access.h"
#include "core/globals.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/modal_button.h"
#include "interface/modal_exit.h"
#include "interface/open_windows.h"
#include "interface/player_portrait.h"
#include "interface/pointer.h"
#include "interface/text_layout.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/stream.h"
#include "rules/globals.h"
#include "rules/script.h"

namespace {

constexpr int kCharmedEffect = 14;
constexpr int kFirstPerson = 50;
constexpr int kLastPerson = 99;
constexpr int kLineStep = 15;
constexpr int kStartSlide = 70;

// Each '$' becomes the whole name; text without '$' comes back unchanged.
std::string With_Name(std::string_view text, const std::string& name) {
    std::string out;
    for (const char c : text) {
        if (c == '$')
            out += name;
        else
            out += c;
    }
    return out;
}

// The whole tree is scanned and the last match is kept, so the later of two records with one
// BRANCH_ID wins; nullptr when none matches.
const TBranch* Last_Branch(const std::vector<TBranch>& tree, int id) {
    const TBranch* found = nullptr;
    for (const TBranch& b : tree)
        if (b.BRANCH_ID == id) found = &b;
    return found;
}

// A quest need requires the exact state, and a denial blocks only on the exact state; a quest
// number of 0 or below turns either check off. The item need is met by any backpack slot from 1 up
// whose description matches; slot 0 is never searched.
bool Offered(const TBranch& b) {
    if (b.QuestNum_Req > 0 && Get_Quest_State(b.QuestNum_Req) != b.QuestLev_Req) return false;
    if (b.QuestNum_Deny > 0 && Get_Quest_State(b.QuestNum_Deny) == b.QuestLev_Deny) return false;
    if (b.Item_Req.empty()) return true;
    for (int slot = 1; slot < Inventory_Size; ++slot) {
        const std::shared_ptr<TItem>& item = Inventory[static_cast<std::size_t>(slot)];
        if (item && item->Description == b.Item_Req) return true;
    }
    return false;
}

// The line a person who may not talk now gives, in its style; nothing when
// he may.
bool Refuses(const TEntity& person) {
    if (person.Action == ACTION_STUNNED) {
        Add_Message("Cette personne est inconsciente, à cause de ce que vous avez fait.", LOG_YELLOW);
    } else if (person.Action == ACTION_NONE) {
        Add_Message("La personne morte ne peut pas parler.", LOG_YELLOW);
    } else if (person.Attk_Entity) {
        Add_Message("Personne trop occupée pour vous parler.", LOG_YELLOW);
    } else if (person.Effect[kCharmedEffect] >= 1) {
        Add_Message("La cible est ensorcelée.         ", LOG_GREEN);
    } else {
        return false;
    }
    return true;
}

// The line of a person without a dialogue tree.
void Answer_Without_Tree(const TEntity& person) {
    // Person 60 says one of three lines, picked evenly from the rules random stream and prefixed
    // with his name; everyone else gets a fixed line.
    if (person.ID == 60) {
        static const char* const kLines[] = {": Paye la taxe, citoyen ! ", ": Bonjour.  ", ": Pas de problèmes ici.   "};
        Add_Message(person.Name + kLines[plat::Rules_Random().Int(1, 3) - 1], LOG_WHITE);
    } else if (person.ID == 84) {
        Add_Message("Ce personnage est plongé dans ses pensées et vous ignore.  ", LOG_WHITE);
    } else {
        Add_Message("Cette personne vous ignore. Elle est peut-être trop occupée.    ", LOG_BLUE);
    }
}

// The person's tree, every record up to the end of the file (a damaged
// record ends it); nothing when the person has no tree.
std::optional<std::vector<TBranch>> Load_Tree(int id) {
    // Only a missing file gives nullopt; a file that opens always yields a tree, possibly empty.
    const plat::StreamPtr file = plat::Read_Stream("incbin::incbin/" + std::to_string(id) + ".tre");
    if (!file) return std::nullopt;
    return Read_Dialogue_Tree(*file);
}

// The meeting record of a person: the start node (1 once met) and the
// record marked.
int Start_Node(const TEntity& person) {
    // IDs outside 50 to 99, or a missing Sys, always start at node 0 and record nothing. Otherwise
    // NPCHistory[ID - 50] is read and then set to 1, so person 63 starts at node 0 on the first
    // talk and at node 1 on every later one.
    if (!Sys || person.ID < kFirstPerson || person.ID > kLastPerson) return 0;
    int& met = Sys->NPCHistory[static_cast<std::size_t>(person.ID - kFirstPerson)];
    const int node = met == 1 ? 1 : 0;
    met = 1;
    return node;
}

// Images load when the struct is built, once per conversation; Hold_Conversation sets the player
// portrait afterwards.
struct Pictures {
    plat::ImagePtr Window = plat::Load_Image(GFX_Path + "Big_Text_Window.png");
    plat::ImagePtr Marker = plat::Load_Image(GFX_Path + "response_marker.png");
    plat::ImagePtr Frame = plat::Load_Image(GFX_Path + "Port_Frame.png");
    plat::ImagePtr Portraits = plat::Load_Anim_Image(GFX_Path + "NPC_Ports.png", 60, 60, 0, 40);
    plat::ImagePtr Buttons = Load_Button_Sheet();
    plat::ImagePtr Player_Portrait;
};

// The dramatic cue: it pauses the music and the ambience, which come back
// once it has played out or the conversation ends, whichever is first.
class Drama {
public:
    // Starts the cue when one is asked for (Sys->Drama_Cue).
    void Start_If_Asked() {
        // Needs Sys.
        if (Sys->Drama_Cue == 0) return;
        Sys->Pause_Sound();
        paused_ = true;
        first_frame_ = true;
        channel_ = plat::Play(plat::Load_Sound("sound/dramatic_cue.wav", false));
    }
    // After each frame: the request is spent after the first one, and the
    // music comes back once the cue is over.
    void After_Frame() {
        // Start_If_Asked runs at every node, so clearing the request here keeps the cue from
        // starting again at the next node.
        if (first_frame_) {
            Sys->Drama_Cue = 0;
            first_frame_ = false;
        }
        if (paused_ && !channel_.Playing()) Resume();
    }
    void Resume() {
        // Does nothing when nothing is paused, so it can be called at the end whether or not the
        // cue has finished.
        if (!paused_) return;
        Sys->Resume_Sound();
        paused_ = false;
    }

private:
    plat::Channel channel_;
    bool paused_ = false;
    bool first_frame_ = false;
};

void Draw_Portrait(const plat::ImagePtr& portrait, int frame, const plat::ImagePtr& border, int x, int y) {
    // The portrait is drawn 9 pixels in from the border's corner, under the border. Without a
    // border image the shadow frame is skipped, and the blend is left as Mask either way.
    plat::Set_Blend(plat::Blend::Mask);
    plat::Draw_Image(portrait, static_cast<float>(x + 9), static_cast<float>(y + 9), frame);
    plat::Draw_Image(border, static_cast<float>(x), static_cast<float>(y));
    if (!border) return;
    plat::Set_Blend(plat::Blend::Alpha);
    Draw_Shadow_Frame(x, y, border->Width() - 1, border->Height() - 1);
    plat::Set_Blend(plat::Blend::Mask);
}

// One frame of a node; the response chosen in it (1 to 5), 0 for "FIN",
// -1 while the conversation goes on.
int Node_Frame(const TEntity& person, const TConversation_Layout& layout, const Pictures& pictures, int& slide) {
    // Each frame has a 1 in 600 chance of playing the person's idle sound at his tile.
    if (!person.SND_IDLE.empty() && plat::Visual_Random().Int(1, 600) == 1) Play_Sound_At(person.SND_IDLE, person.Tile);
    Pointer->UpdatePointer();
    Draw_Game_Screen();
    Sys->SoundEngine_Update();

    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    Draw_Portrait(pictures.Portraits, person.Portrait, pictures.Frame, slide + 143, 75);
    Draw_Portrait(pictures.Player_Portrait, 0, pictures.Frame, slide + 143, 315);
    plat::Draw_Image(pictures.Window, 212, 50);
    // The portraits slide in from 70 pixels to the right, keeping 90 percent each frame,
    // truncated: 70, 63, 56, 50, 45, and so on down to 0. slide is owned by Hold_Conversation, so
    // only the first node slides.
    if (slide > 0) slide = static_cast<int>(static_cast<float>(slide) * 0.9f);

    plat::Set_Font(Font);
    const int first_response = layout.First_Response_Line;
    plat::Set_Color(25, 15, 0);
    for (int line = 1; line < first_response && line < static_cast<int>(layout.Lines.size()); ++line)
        plat::Draw_Text(layout.Lines[static_cast<std::size_t>(line)], 230, static_cast<float>(60 + kLineStep * line));

    const int top = Response_Top(layout);
    const int responses = static_cast<int>(layout.Response_Lines.size());
    const int hovered = Response_At(layout, Pointer->Y);
    int y = top;
    // Boxes stack down from Response_Top, each 15 pixels per line, which is the same walk
    // Response_At makes, so the highlighted box is the one a click chooses.
    for (int k = 1; k <= responses; ++k) {
        const int height = kLineStep * layout.Response_Lines[static_cast<std::size_t>(k - 1)];
        if (k == hovered) {
            plat::Set_Color(255, 255, 255);
            plat::Set_Blend(plat::Blend::Light);
            plat::Set_Alpha(0.7f);
            plat::Draw_Rect(222, static_cast<float>(y), 354, static_cast<float>(height));
            plat::Set_Blend(plat::Blend::Mask);
            plat::Set_Alpha(1);
        }
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(pictures.Marker, 222, static_cast<float>(y + 8));
        y += height;
    }
    plat::Set_Color(0, 0, 50);
    // Response text starts 8 pixels below the box tops, one row per layout line.
    for (int line = first_response; line < static_cast<int>(layout.Lines.size()); ++line)
        plat::Draw_Text(layout.Lines[static_cast<std::size_t>(line)], 232,
                        static_cast<float>(top + kLineStep * (line - first_response) + 8));

    // Three lines mark the top of the responses: faint ones one pixel above and below, and a solid
    // one on the top row.
    plat::Set_Color(5, 5, 5);
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(0.3f);
    plat::Draw_Line(222, static_cast<float>(top - 1), 575, static_cast<float>(top - 1));
    plat::Draw_Line(222, static_cast<float>(top + 1), 575, static_cast<float>(top + 1));
    plat::Set_Alpha(1);
    plat::Draw_Line(222, static_cast<float>(top), 575, static_cast<float>(top));
    plat::Set_Blend(plat::Blend::Mask);

    int chosen = -1;
    // Response_At returns 0 when there are no responses, so then only the FIN button can end the
    // frame, and a click there gives 0.
    if (Pointer->M1 == 1 && hovered > 0) chosen = hovered;
    if (responses == 0) {
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(pictures.Buttons, 341, 420, 0);
        plat::Set_Color(5, 5, 5);
        const std::string fin = "FIN";
        plat::Draw_Text(fin, static_cast<float>(399 - plat::Text_Width(fin) / 2), 427);
        if (Pointer->M1 == 1 && Pointer->X > 341 && Pointer->X < 529 && Pointer->Y > 423 && Pointer->Y < 453) {
            Play_Sound("SFX_Key_Punch");
            chosen = 0;
        }
    }

    plat::Set_Color(255, 255, 255);
    plat::Draw_Image(Pointer->GFX[9], static_cast<float>(Pointer->X), static_cast<float>(Pointer->Y));
    // The keys read here are discarded.
    plat::Get_Char();
    Sys->Xflip();
    return chosen;
}

}  // namespace

// A negative Child_Node is followed once: the node becomes its absolute value and that branch's
// own Child_Node is used, so -12 shows branch 12 with branch 12's child group. The minimum int has
// no positive counterpart and maps to the maximum int. Responses come in file order, at most five,
// and Offered filters out the rest.
TConversation_Node Conversation_Node(const std::vector<TBranch>& tree, int node, const std::string& player_name) {
    TConversation_Node out;
    const TBranch* branch = Last_Branch(tree, node);
    int child = branch ? branch->Child_Node : 0;
    if (child < 0) {
        node = child == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -child;
        branch = Last_Branch(tree, node);
        child = branch ? branch->Child_Node : 0;
    }
    out.Node = node;
    if (branch) out.Statement = With_Name(branch->Statement, player_name);
    for (const TBranch& b : tree) {
        if (static_cast<int>(out.Responses.size()) == Conversation_Responses) break;
        if (b.NODE_ID != child || !Offered(b)) continue;
        out.Responses.push_back(&b);
        out.Response_Texts.push_back(With_Name(b.Response, player_name));
    }
    return out;
}

TConversation_Layout Layout_Conversation(const TConversation_Node& node,
                                         const std::function<int(std::string_view)>& width) {
    constexpr TWrap_Rule kRule{331, 331, '\n', 0};
    TConversation_Layout layout;
    layout.Lines.resize(2);
    int next = Wrap_Words(node.Statement, 1, kRule, width, layout.Lines) + 2;
    layout.First_Response_Line = next;
    for (const std::string& text : node.Response_Texts) {
        const int start = next;
        next = Wrap_Words(text, start, kRule, width, layout.Lines) + 2;
        layout.Response_Lines.push_back(next - start);
    }
    return layout;
}

int Response_Top(const TConversation_Layout& layout) {
    return std::max((layout.First_Response_Line - 1) * kLineStep + 68, 300);
}

int Response_At(const TConversation_Layout& layout, int y) {
    // The edges are exclusive, so a row on the border between two boxes picks neither. With top
    // 300 and boxes of 2 and 3 lines, y 310 gives 1, y 340 gives 2, and y 330 gives 0.
    int top = Response_Top(layout);
    for (std::size_t k = 0; k < layout.Response_Lines.size(); ++k) {
        const int bottom = top + kLineStep * layout.Response_Lines[k];
        if (top < y && y < bottom) return static_cast<int>(k) + 1;
        top = bottom;
    }
    return 0;
}

void Converse(const TEntityPtr& who) {
    // A missing who, Sys or Pointer ends this silently. A refusal or a missing tree logs a line
    // instead of opening the window.
    if (!who || !Sys || !Pointer) return;
    if (Refuses(*who)) return;
    const std::optional<std::vector<TBranch>> tree = Load_Tree(who->ID);
    if (!tree) {
        Answer_Without_Tree(*who);
        return;
    }
    Hold_Conversation(who, *tree);
}

void Hold_Conversation(const TEntityPtr& who, const std::vector<TBranch>& tree) {
    // No key or click of the conversation acts in the game after it.
    const TModal_Exit clean_exit;
    // Held here: a response's script may take the person off the map.
    const TEntityPtr person = who;
    // The cue is asked for before the first node, so Start_If_Asked plays it at once.
    if (person->ID == 72 || person->ID == 88) Sys->Drama_Cue = 1;
    int node = Start_Node(*person);
    // Only people with eight facing directions turn to the player.
    if (person->Directions == 8 && Player) person->Face(Player->Tile);

    Pictures pictures;
    pictures.Player_Portrait = Load_Player_Portrait(Player ? Player->Portrait : 0);
    int slide = kStartSlide;
    Drama drama;
    const std::string name = Player ? Player->Name : std::string();
    // Measures in the current font, which is why Font is set before each layout.
    const auto width = [](std::string_view s) { return plat::Text_Width(s); };

    for (;;) {
        const TConversation_Node shown = Conversation_Node(tree, node, name);
        plat::Set_Font(Font);
        const TConversation_Layout layout = Layout_Conversation(shown, width);
        // A node whose statement wraps to nothing ends the conversation before any frame is drawn.
        if (layout.Lines[1].empty()) break;
        node = shown.Node;
        drama.Start_If_Asked();
        int chosen = -1;
        while (chosen < 0) {
            chosen = Node_Frame(*person, layout, pictures, slide);
            drama.After_Frame();
        }
        // The click that chose is cleared, so it is not seen again in the next node's frames.
        Pointer->ClearMouse();
        if (chosen == 0) break;
        // chosen runs from 1 to the number of responses, and Responses is indexed from 0; its
        // pointers point into tree, which the loop never changes.
        const TBranch& response = *shown.Responses[static_cast<std::size_t>(chosen - 1)];
        if (!response.Script.empty()) Run_Script(response.Script, person->Tile, 0, 1);
        node = response.BRANCH_ID;
    }
    // A cue still playing at the end has its music brought back here.
    drama.Resume();
}
