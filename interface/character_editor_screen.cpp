// The character editor's frame: its regions, its picture, the clicks and
// keys of a frame, and the way in and out of a call.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "core/sound_engine.h"
#include "interface/character_editor.h"
#include "interface/character_editor_text.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/message_box.h"
#include "interface/modal_exit.h"
#include "interface/pointer.h"
#include "interface/screen_fx.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "platform/stream.h"
#include "rules/entity.h"
#include "rules/globals.h"

namespace {

// The panel's top left corner on screen. Hit tests use panel coordinates (the pointer less these),
// while drawing uses screen coordinates.
constexpr int Panel_X = 80;
constexpr int Panel_Y = 60;
// Both lists show 10 rows, 14 pixels apart, from screen y 266.
constexpr int List_Rows = 10;
constexpr int Row_Step = 14;
// With 24 skills and 10 rows, first row 15 shows skills 15 to 24, so Skill_Name_Long is never read
// past 24.
constexpr int Last_First_Row = 15;  // the full list shows rows 15 to 24 at most
// A held scroll arrow moves a list by at most one row every 80 ms.
constexpr int Scroll_Every_Ms = 80;
constexpr int Blink_Ms = 300;
// Counted in bytes as typed.
constexpr int Name_Length = 13;
// Portraits 0 to 6 come from GFX_Path. Portrait 7 is loaded from the current folder, which
// Game_Entry set to the program's folder.
constexpr int Portraits = 7;  // 0.png to 6.png; 7 is "mypic.png"
constexpr int Custom_Portrait = 7;
constexpr int Key_Backspace = 8;
constexpr int Key_Escape = 27;
// Exit's values follow the way out. Asked comes from the exit button, Confirm once the checks pass
// (or from Esc in mode 2), Commit after a "Oui" answer, and Preset from F1 to F5. Do_Keys takes a
// preset only below Commit.
constexpr int Exit_Editing = 0, Exit_Asked = 1, Exit_Confirm = 2, Exit_Commit = 3, Exit_Preset = 4;

// Both sides are strict: Inside(v, 76, 94) is true for 77 to 93.
bool Inside(int v, int from, int to) { return from < v && v < to; }

// The rows of the three columns (panel y), shared by the origins, faiths and classes.
constexpr int Column_Row_Top[6] = {0, 76, 93, 109, 126, 143};
// Under the strict tests the rows take py 77-93, 94-109, 110-126, 127-143 and 144-160, with no
// integer shared and none left out.
constexpr int Column_Row_Bottom[6] = {0, 94, 110, 127, 144, 161};
constexpr int Column_Left[3] = {22, 121, 222};
constexpr int Column_Right[3] = {106, 206, 306};
// Where a column entry's marks and click effect go (screen).
constexpr int Mark_X[3] = {101, 201, 301};
// The marks and click effects use screen coordinates, unlike the hit tables.
constexpr int Mark_Y[6] = {0, 137, 154, 171, 188, 205};
constexpr int Effect_X[3] = {147, 246, 345};
constexpr int Effect_Y[6] = {0, 145, 162, 179, 196, 213};

// X0 to X1 and Y0 to Y1 are exclusive bounds, tested with Inside.
struct TRegion {
    int Code, X0, X1, Y0, Y1;
};
// The regions of codes 16 to 33, in the order in which they are tested.
constexpr TRegion Later_Regions[] = {
    {16, 501, 570, 78, 103},  {17, 501, 570, 102, 127}, {18, 501, 570, 126, 150}, {19, 501, 570, 149, 174},
    {20, 501, 570, 174, 198}, {21, 501, 570, 197, 223}, {22, 501, 570, 222, 247}, {23, 501, 570, 246, 271},
    {31, 576, 626, 88, 124},  {24, 526, 640, 1, 47},    {25, 409, 608, 53, 74},   {26, 398, 507, 292, 316},
    {27, 20, 104, 52, 75},    {28, 120, 204, 52, 75},   {29, 220, 304, 52, 75},   {30, 356, 527, 1, 47},
    {32, 319, 400, 52, 130},  {33, 56, 373, 178, 205},
};

// The code is column × 5 + row. Example: a point in the faith column (column 1) on row 3 gives 8.
int Column_Code(int px, int py) {
    int code = 0;
    for (int column = 0; column < 3; ++column) {
        if (!Inside(px, Column_Left[column], Column_Right[column])) continue;
        for (int row = 1; row <= 5; ++row)
            if (Inside(py, Column_Row_Top[row], Column_Row_Bottom[row])) code = column * 5 + row;
    }
    return code;
}

// Status line colours, used by Editor_Status.
constexpr plat::Rgb Red_Refusal{255, 80, 80};
constexpr plat::Rgb Green_Go{85, 230, 85};
constexpr plat::Rgb Amber_Warning{220, 160, 0};
constexpr plat::Rgb Blue_Improve{85, 110, 240};

// ---- One call's pictures, fonts and sounds ---------------------------------------

struct TEditor_Assets {
    // Each call of Character_Editor makes one TEditor_Assets, so these files load once per call.
    plat::ImagePtr Panel = Image("ChEd.png");
    plat::ImagePtr Top = Image("ChEd_Top.png");
    plat::ImagePtr Cursor = Image("cursor.png");
    // Frame 0 marks the chosen entry of a column and frame 1 the hovered one (see
    // Draw_Column_Marks).
    plat::ImagePtr Gembar = plat::Load_Anim_Image(GFX_Path + "gembar.png", 90, 21, 0, 2);
    plat::ImagePtr Dice_Glow = Image("GLW_Dice.png");
    plat::ImagePtr Plaque = Image("ChEd_Skill_Plq.png");
    plat::ImagePtr Help = Image("ChEd_Help.png");
    plat::ImagePtr Portrait;
    plat::FontPtr Font16 = plat::Load_Font("incbin::incbin/f1.ttf", 16, false);
    plat::FontPtr Font13 = plat::Load_Font("incbin::incbin/f1.ttf", 13, false);
    plat::FontPtr Font22 = plat::Load_Font("incbin::incbin/celtic.ttf", 22, false);

    static plat::ImagePtr Image(const char* name) { return plat::Load_Image(GFX_Path + name); }
    // The custom portrait is read from the current folder, not from GFX_Path; Make_New_Character
    // checks its size before it is offered.
    void Load_Portrait(int n) {
        Portrait = n == Custom_Portrait ? plat::Load_Image("mypic.png")
                                        : plat::Load_Image(GFX_Path + std::to_string(n) + ".png");
    }
};

// The sound file is loaded again on every call.
void Play_Sound_File(const char* path) { plat::Play(plat::Load_Sound(path, false)); }

// The width is halved with integer division, so text 35 pixels wide starts 17 pixels left of cx.
void Draw_Centred(const std::string& text, float cx, float y) {
    plat::Draw_Text(text, cx - static_cast<float>(plat::Text_Width(text) / 2), y);
}

// ---- The frame --------------------------------------------------------------------

class TEditor_Screen {
public:
    TEditor_Screen(TEditor_Rules& rules, TEditor_Assets& assets, bool custom_portrait)
        : rules_(rules), assets_(assets), custom_portrait_(custom_portrait) {}

    // Character_Editor passes in the channel of the thunder it started. Frame plays another only
    // when this one is not playing.
    plat::Channel Thunder;
    std::string Header;
    int Exit = Exit_Editing;
    std::string Preset;
    // Set by Esc with "Oui" in mode 1. Character_Editor then returns at once, without Finish.
    bool Cancelled = false;  // Esc with "Oui" in mode 1

    void Frame();

private:
    bool Creating() const { return rules_.Mode == 1; }
    TEntity& Who() const { return rules_.Who; }

    void Rebuild_Known_List();
    void Find_Hover();
    void Draw_Level_Up_Backdrop();
    void Draw_Help_Overlay();
    void Draw_Lists();
    void Draw_Column_Marks(bool hovered_only);
    void Draw_Values();
    void Draw_Help_Text();
    void Do_Left_Click();
    void Do_Held_Scroll();
    void Do_Right_Click();
    void Do_Keys();
    void Do_Leaving();
    void Do_Typing();
    void Point_Sound(TPoint_Result result);
    void Learned_Effect(int skill);

    TEditor_Rules& rules_;
    TEditor_Assets& assets_;
    bool custom_portrait_;
    // The full list's first row shown, 1 to Last_First_Row.
    int first_full_ = 1;
    int first_known_ = 1;
    // The indexes of the skills above 0, in ascending order, rebuilt twice a frame.
    std::vector<int> known_;
    int hover_ = 0;
    // A row of -1 and a skill of 0 mean the pointer is over none.
    int full_skill_ = 0, full_row_ = -1;
    int known_skill_ = 0, known_row_ = -1;
    bool help_on_ = false;
    // Raised or lowered by 0.05 a frame, so the help image fades in or out over 20 frames.
    float help_alpha_ = 0;
    bool cursor_on_ = false;
    std::int64_t cursor_time_ = 0;
    std::int64_t last_scroll_ = 0;
    // These belong to the level-up backdrop only: the black veil's alpha and the header's upward
    // offset.
    float veil_ = 0;
    float slide_ = 50;
    // A message that Point_Sound leaves here is shown after the frame's panel, values and help
    // text are drawn.
    std::string pending_;
};

void TEditor_Screen::Rebuild_Known_List() {
    known_.clear();
    for (int s = 1; s <= 24; ++s)
        if (Who().SKILL[s] > 0) known_.push_back(s);
    // The list can shrink after a take-back or a Reset, so the first row is clamped again.
    first_known_ = Clamp_First_Known(first_known_, static_cast<int>(known_.size()));
}

void TEditor_Screen::Find_Hover() {
    // The first call each frame uses the pointer's position from before UpdatePointer; the second,
    // after it, serves the clicks.
    const int px = Pointer->X - Panel_X, py = Pointer->Y - Panel_Y;
    hover_ = Editor_Hover_Code(px, py);
    full_row_ = Full_List_Row(px, py);
    full_skill_ = full_row_ >= 0 ? first_full_ + full_row_ : 0;
    known_row_ = Known_List_Row(px, py);
    known_skill_ = Known_Skill_On_Row(known_, first_known_, known_row_);
    // Clearing the row keeps a row past the list's end from being highlighted.
    if (known_skill_ == 0) known_row_ = -1;
}

// The veil rises 0.025 a frame and stops once it reaches about 0.9, after some 36 frames. The
// header's offset shrinks by 5% a frame from 50 and stops below 1 after 77 frames, so the header
// slides down into place. A blue copy one pixel lower and to the right serves as its shadow.
void TEditor_Screen::Draw_Level_Up_Backdrop() {
    Draw_Game_Screen();
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Color(0, 0, 0);
    plat::Set_Alpha(veil_);
    plat::Draw_Rect(0, 0, 800, 600);
    if (veil_ < 0.9f) veil_ += 0.025f;
    plat::Set_Alpha(1);
    plat::Set_Font(assets_.Font22);
    plat::Set_Color(0, 0, 255);
    Draw_Centred(Header, 400, 30 - slide_);
    plat::Set_Color(245, 245, 245);
    Draw_Centred(Header, 399, 29 - slide_);
    if (slide_ > 1) slide_ *= 0.95f;
}

void TEditor_Screen::Draw_Help_Overlay() {
    // Only mode 1 raises help_alpha_. In mode 2 the image keeps alpha 0, and the help is two lines
    // of text instead.
    if (help_on_ && Creating()) help_alpha_ = std::min(1.0f, help_alpha_ + 0.05f);
    if (help_on_ && !Creating()) {
        plat::Set_Font(assets_.Font13);
        plat::Draw_Text(editor_text::Level_Help_1, 65, 5);
        plat::Draw_Text(editor_text::Level_Help_2, 40, 25);
    }
    if (!help_on_) help_alpha_ = std::max(0.0f, help_alpha_ - 0.05f);
    plat::Set_Alpha(help_alpha_);
    plat::Draw_Image(assets_.Help, 0, 0);
    plat::Set_Alpha(1);
}

// With hovered_only, frame 1 goes on the hovered column entry unless that entry is already chosen;
// otherwise frame 0 goes on every chosen entry. In mode 2 the hovered pass is drawn at alpha 0.
void TEditor_Screen::Draw_Column_Marks(bool hovered_only) {
    if (hovered_only) {
        // The entry under the pointer, unless it is the column's choice.
        if (hover_ < 1 || hover_ > 15) return;
        const int column = (hover_ - 1) / 5, row = (hover_ - 1) % 5 + 1;
        const std::string* field[3] = {&Who().Origin, &Who().Axiom, &Who().Class};
        const char* entry = column == 0   ? Origins[static_cast<std::size_t>(row)].Name
                            : column == 1 ? Faiths[static_cast<std::size_t>(row)]
                                          : Classes[static_cast<std::size_t>(row)].Name;
        if (*field[column] != entry)
            plat::Draw_Image(assets_.Gembar, static_cast<float>(Mark_X[column]), static_cast<float>(Mark_Y[row]), 1);
        return;
    }
    for (int row = 1; row <= 5; ++row) {
        if (!Who().Origin.empty() && Who().Origin == Origins[static_cast<std::size_t>(row)].Name)
            plat::Draw_Image(assets_.Gembar, static_cast<float>(Mark_X[0]), static_cast<float>(Mark_Y[row]), 0);
        if (!Who().Axiom.empty() && Who().Axiom == Faiths[static_cast<std::size_t>(row)])
            plat::Draw_Image(assets_.Gembar, static_cast<float>(Mark_X[1]), static_cast<float>(Mark_Y[row]), 0);
        if (!Who().Class.empty() && Who().Class == Classes[static_cast<std::size_t>(row)].Name)
            plat::Draw_Image(assets_.Gembar, static_cast<float>(Mark_X[2]), static_cast<float>(Mark_Y[row]), 0);
    }
}

// Each text is drawn twice, first in black one pixel to the right, as a shadow. The known list
// stops at its first empty row.
void TEditor_Screen::Draw_Lists() {
    plat::Set_Alpha(1);
    plat::Set_Font(Font);
    for (int r = 0; r < List_Rows; ++r) {
        const float y = static_cast<float>(266 + Row_Step * r);
        const std::string& name = Skill_Name_Long[static_cast<std::size_t>(first_full_ + r)];
        plat::Set_Color(0, 0, 0);
        plat::Draw_Text(name, 320, y);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Text(name, 319, y);
    }
    for (int r = 0; r < List_Rows; ++r) {
        const int s = Known_Skill_On_Row(known_, first_known_, r);
        if (s == 0) break;
        const float y = static_cast<float>(266 + Row_Step * r);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Image(assets_.Plaque, 107, y);
        const std::string value = std::to_string(Who().SKILL[s]);
        plat::Set_Color(0, 0, 0);
        Draw_Centred(value, 117, y);
        plat::Set_Color(255, 255, 255);
        Draw_Centred(value, 116, y);
        plat::Set_Color(0, 0, 0);
        plat::Draw_Text(Skill_Name_Long[static_cast<std::size_t>(s)], 131, y);
        plat::Set_Color(255, 255, 255);
        plat::Draw_Text(Skill_Name_Long[static_cast<std::size_t>(s)], 130, y);
    }
}

// Values come from W, not ATTRIBUTE, so bought points show before Commit. Attribute k is drawn at
// y 116 + 24k: 140 for the first and 308 for the eighth.
void TEditor_Screen::Draw_Values() {
    plat::Set_Font(assets_.Font16);
    const std::string title = Who().Class_Title();
    plat::Set_Color(5, 5, 5);
    Draw_Centred(title, 526, 84);
    plat::Set_Color(255, 255, 255);
    Draw_Centred(title, 525, 83);
    plat::Draw_Text(Who().Name, 170, 78);
    if (Creating()) {
        const auto now = plat::Millisecs();
        // Mode 1 only: the name's cursor toggles every 300 ms and sits at the end of the name,
        // measured in the font in force.
        if (now - cursor_time_ >= Blink_Ms) {
            cursor_on_ = !cursor_on_;
            cursor_time_ = now;
        }
        if (cursor_on_) plat::Draw_Image(assets_.Cursor, static_cast<float>(170 + plat::Text_Width(Who().Name)), 42);
    }
    plat::Set_Color(100, 255, 100);
    Draw_Centred(std::to_string(Who().Available_Skill_Points), 537, 380);
    Draw_Centred(std::to_string(Who().Available_Attribute_Points), 670, 114);
    for (int k = 1; k <= 8; ++k) Draw_Centred(std::to_string(rules_.W[k]), 566, static_cast<float>(116 + 24 * k));
}

void TEditor_Screen::Draw_Help_Text() {
    const char* text = Editor_Help_For(hover_, full_skill_, known_skill_);
    if (*text == '\0') return;
    // Font13 is set before the layout because the width lambda measures with the font in force,
    // which must be the font the runs are drawn in.
    plat::Set_Font(assets_.Font13);
    for (const TText_Run& run : Layout_Help_Text(text, [](std::string_view s) { return plat::Text_Width(s); })) {
        plat::Set_Color(run.Color.r, run.Color.g, run.Color.b);
        plat::Draw_Text(run.Text, static_cast<float>(run.X), static_cast<float>(421 + 16 * run.Line));
    }
}

// Raised, Lowered and Returned fall to the default and play the hover sound. Class_Locked leaves
// its text in pending_ for the end of the frame.
void TEditor_Screen::Point_Sound(TPoint_Result result) {
    switch (result) {
        case TPoint_Result::Refused: plat::Play(Notice_Sound); break;
        case TPoint_Result::Nothing: break;
        case TPoint_Result::Learned: Play_Sound_File("sound/ched_skill.wav"); break;
        case TPoint_Result::Class_Locked:
            pending_ = editor_text::Class_Skill_Kept;
            plat::Play(Notice_Sound);
            break;
        default: plat::Play(Hover_Sound); break;
    }
}

// The sparkle where a learned skill takes its place in the known list.
void TEditor_Screen::Learned_Effect(int skill) {
    // place is the 1-based position the new skill takes in known_, which has not been rebuilt yet.
    // Example: known_ {2, 14, 23} and skill 20 give place 3, drawn at y 272 + 14 × 2 = 300 when
    // first_known_ is 1. A skill after all others takes size + 1, capped at 10.
    int place = List_Rows;
    for (int p = 1; p <= List_Rows; ++p) {
        if (p > static_cast<int>(known_.size()) || known_[static_cast<std::size_t>(p - 1)] > skill) {
            place = p;
            break;
        }
    }
    TScreenFX::Create(6, 116, 272 + Row_Step * (place - first_known_), 0);
}

void TEditor_Screen::Do_Left_Click() {
    // Acts only on M1 state 1; Do_Held_Scroll uses state 2. The column choices and the dice act in
    // mode 1 only. The two lists share no x, so at most one of full_skill_ and known_skill_ is
    // set.
    if (Pointer->M1 != 1) return;
    const int px = Pointer->X - Panel_X, py = Pointer->Y - Panel_Y;
    if (Creating() && hover_ >= 1 && hover_ <= 15) {
        const int column = (hover_ - 1) / 5, row = (hover_ - 1) % 5 + 1;
        if (column == 0) rules_.Choose_Origin(row);
        if (column == 1) rules_.Choose_Faith(row);
        if (column == 2) rules_.Choose_Class(row);
        Play_Sound_File("sound/ched_stat.wav");
        TScreenFX::Create(5, Effect_X[column], Effect_Y[row], 0);
    }
    if (Creating() && hover_ == 31) rules_.Reset(plat::Millisecs());
    if (full_skill_ != 0) {
        const TPoint_Result result = rules_.Click_Skill(full_skill_);
        if (result == TPoint_Result::Learned) Learned_Effect(full_skill_);
        Point_Sound(result);
    }
    if (known_skill_ != 0) Point_Sound(rules_.Click_Skill(known_skill_));
    // Example: px 430 gives column (430 + 80 - 510) / 17 = 0, which lowers; px 447 gives 1, which
    // raises. py 78 gives row 0 (attribute 1) and py 268 gives row 190 / 24 = 7 (attribute 8).
    const TAttribute_Control control = Attribute_Control_At(px, py);
    if (control.Attribute != 0)
        Point_Sound(control.Raise ? rules_.Raise_Attribute(control.Attribute)
                                  : rules_.Lower_Attribute(control.Attribute));
    if (Inside(px, 549, 610) && Inside(py, 300, 339)) Exit = Exit_Asked;
    // This button is tested in screen coordinates. The portrait cycles through 0 to 7 when
    // mypic.png was accepted and 0 to 6 otherwise, so 6 wraps to 0 without it.
    if (Creating() && Inside(Pointer->X, 410, 475) && Inside(Pointer->Y, 195, 218)) {
        TEntity& who = Who();
        who.Portrait = (who.Portrait + 1) % (custom_portrait_ ? Portraits + 1 : Portraits);
        assets_.Load_Portrait(who.Portrait);
        plat::Play(Click_Sound);
    }
}

void TEditor_Screen::Do_Held_Scroll() {
    // The arrows take py 206 to 220 (up) and 330 to 343 (down). px 217 to 231 moves the full list
    // and px 192 to 208 the known list, whose last first row is count - 9, as in
    // Clamp_First_Known.
    if (Pointer->M1 != 2) return;
    const auto now = plat::Millisecs();
    if (now - last_scroll_ < Scroll_Every_Ms) return;
    const int px = Pointer->X - Panel_X, py = Pointer->Y - Panel_Y;
    const bool up = Inside(py, 205, 221), down = Inside(py, 329, 344);
    if (!up && !down) return;
    const int count = static_cast<int>(known_.size());
    if (Inside(px, 216, 232)) {
        if (up && first_full_ > 1) --first_full_;
        if (down && first_full_ < Last_First_Row) ++first_full_;
        last_scroll_ = now;
    } else if (Inside(px, 191, 209)) {
        if (up && first_known_ > 1) --first_known_;
        if (down && first_known_ < count - (List_Rows - 1)) ++first_known_;
        last_scroll_ = now;
    }
}

void TEditor_Screen::Do_Right_Click() {
    if (Pointer->M2 != 1) return;
    // A known-list row is taken first, then a full-list row.
    const int skill = known_skill_ != 0 ? known_skill_ : full_skill_;
    if (skill != 0) Point_Sound(rules_.Take_Back_Skill(skill));
}

void TEditor_Screen::Do_Keys() {
    if (Creating() && Exit < Exit_Commit) {
        // Entry 0 only pads the array so that index n is key Fn. All five keys are read, so the
        // highest one held wins.
        constexpr plat::Key preset_keys[6] = {plat::Key::F1, plat::Key::F1, plat::Key::F2,
                                              plat::Key::F3, plat::Key::F4, plat::Key::F5};
        for (int n = 1; n <= 5; ++n) {
            if (!plat::Key_Down(preset_keys[n])) continue;
            Preset = Classes[static_cast<std::size_t>(n)].Preset;
            Exit = Exit_Preset;
        }
    }
    // F12 toggles the help in both modes.
    if (plat::Key_Down(plat::Key::F12)) {
        help_on_ = !help_on_;
        plat::Flush_Keys();
    }
}

// The checks run in order. Checks 1 to 5 refuse with a message and return to editing. Check 6 asks
// a question, and its second button "Sauver" resumes at check 7, which asks the same kind of
// question. Passing every check leads on to the confirm question.
void TEditor_Screen::Do_Leaving() {
    if (Exit == Exit_Asked) {
        int check = rules_.Failed_Leaving_Check(1);
        static const char* const failures[6] = {"",
                                                editor_text::Check_Over_Spent,
                                                editor_text::Check_No_Origin,
                                                editor_text::Check_No_Faith,
                                                editor_text::Check_No_Class,
                                                editor_text::Check_No_Name};
        if (check >= 1 && check <= 5) {
            Message_Box(failures[check], "Ok", "XXX");
            Exit = Exit_Editing;
            return;
        }
        if (check == 6) {
            if (Message_Box(editor_text::Check_Skills_Left, "Back", "Sauver") != 2) {
                Exit = Exit_Editing;
                return;
            }
            check = rules_.Failed_Leaving_Check(7);
        }
        if (check == 7 && Message_Box(editor_text::Check_Attributes_Left, "Back", "Sauver") != 2) {
            Exit = Exit_Editing;
            return;
        }
        Exit = Exit_Confirm;
    }
    // Mode 2 reaches Confirm from Esc without the checks; Do_Typing runs after this method, so the
    // question comes on the next frame. "Oui" (button 1) commits.
    if (Exit == Exit_Confirm)
        Exit = Message_Box(editor_text::Leave_Question, "Oui", "No") == 1 ? Exit_Commit : Exit_Editing;
}

void TEditor_Screen::Do_Typing() {
    // Reads every character queued for this frame and stops after a cancel. In mode 2 only Esc
    // counts.
    for (int typed = plat::Get_Text_Char(); typed != 0 && !Cancelled; typed = plat::Get_Text_Char()) {
        if (typed == Key_Escape) {
            if (!Creating()) {
                Exit = Exit_Confirm;
            } else if (Message_Box(editor_text::Cancel_Question, "Oui", "No") == 1) {
                Cancelled = true;
            }
            continue;
        }
        if (!Creating()) continue;
        std::string& name = Who().Name;
        if (typed == Key_Backspace) {
            if (!name.empty()) {
                name.pop_back();
                Play_Sound("SFX_Pickup");
            }
        } else if (typed >= 32 && typed <= 122) {
            if (static_cast<int>(name.size()) < Name_Length) {
                name += static_cast<char>(typed);
                Play_Sound_File(plat::Rules_Random().Int(1, 2) == 1 ? "sound/sfx_scribble1.wav"
                                                                    : "sound/sfx_scribble2.wav");
            } else {
                plat::Play(Notice_Sound);
            }
        }
    }
}

void TEditor_Screen::Frame() {
    // The frame runs in this order: the roll; the lists and hover from the previous pointer
    // position; the picture, with Settle just before the values; then the pointer update and
    // clicks, the help text, the status line, keys, leaving and typing; then the flip. A choice
    // clicked in one frame is settled in the next, before its values are drawn.
    const auto now = plat::Millisecs();
    // Thunder plays again only on a frame whose clock reading is exactly 1 past a multiple of
    // 60000 ms.
    if (Creating() && now % 60000 == 1 && !Thunder.Playing())
        Thunder = plat::Play(plat::Load_Sound("sound/thunder2.wav", false));
    plat::Cls();
    plat::Set_Scale(1, 1);
    plat::Set_Rotation(0);
    plat::Set_Blend(plat::Blend::Alpha);
    if (Creating() && rules_.Rolling) {
        if (rules_.Roll_Starting()) {
            Play_Sound_File("sound/sfx_die_roll.wav");
            plat::Delay(10);
        }
        rules_.Roll_Step(plat::Millisecs(), plat::Rules_Random());
    }
    Rebuild_Known_List();
    Find_Hover();
    if (!Creating()) Draw_Level_Up_Backdrop();

    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    plat::Draw_Image(assets_.Panel, Panel_X, Panel_Y);
    plat::Draw_Image(assets_.Portrait, 414, 128);
    Draw_Help_Overlay();

    plat::Set_Color(0, 60, 220);
    if (full_row_ >= 0) plat::Draw_Rect(314, static_cast<float>(266 + Row_Step * full_row_), 148, Row_Step);
    if (known_row_ >= 0) plat::Draw_Rect(129, static_cast<float>(266 + Row_Step * known_row_), 144, Row_Step);
    // The wheel scrolls the full list only while the pointer is over one of its rows.
    if (full_row_ >= 0) {
        if (Pointer->Wheel == 1 && first_full_ > 1) --first_full_;
        if (Pointer->Wheel == -1 && first_full_ < Last_First_Row) ++first_full_;
    }

    plat::Set_Color(255, 255, 255);
    // In mode 2 the hovered marks are drawn at alpha 0 and do not show.
    plat::Set_Alpha(Creating() ? 1.0f : 0.0f);
    Draw_Column_Marks(true);
    Draw_Lists();
    plat::Set_Color(255, 255, 255);
    Draw_Column_Marks(false);
    if (Creating() && hover_ == 31) plat::Draw_Image(assets_.Dice_Glow, 654, 146);
    rules_.Settle();
    Draw_Values();

    // The pointer is updated here, so the clicks below act on the new position and hover.
    Pointer->UpdatePointer();
    Find_Hover();
    Do_Left_Click();
    Do_Held_Scroll();
    Do_Right_Click();
    // Rebuilt after the clicks so the help text and the next frame see any skill just learned or
    // taken back.
    Rebuild_Known_List();
    Draw_Help_Text();

    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    plat::Draw_Image(assets_.Top, 106, 136);
    if (!pending_.empty()) {
        Message_Box(pending_, "Ok", "Sortir");
        pending_.clear();
    }
    if (!Creating()) {
        // The traits that cannot change are shaded; the black stays the
        // colour in force.
        plat::Set_Color(0, 0, 0);
        plat::Set_Alpha(0.5f);
        plat::Draw_Rect(82, 106, 400, 123);
        plat::Draw_Rect(82, 62, 636, 43);
        plat::Set_Alpha(1);
    }
    const TEditor_Status status = Editor_Status(rules_, hover_, full_skill_, known_skill_);
    if (status.Has_Color) plat::Set_Color(status.Color.r, status.Color.g, status.Color.b);
    plat::Set_Font(assets_.Font16);
    Draw_Centred(status.Text, 400, 570);

    Do_Keys();
    Do_Leaving();
    Do_Typing();
    // A cancel returns before the pointer is drawn and the screen is flipped.
    if (Cancelled) return;

    plat::Set_Color(255, 255, 255);
    // Pointer image 11 is used over codes 16 and up, image 9 elsewhere.
    plat::Draw_Image(Pointer->GFX[hover_ >= 16 ? 11 : 9], static_cast<float>(Pointer->X),
                     static_cast<float>(Pointer->Y));
    Sys->Xflip();
}

// ---- The way in and out -----------------------------------------------------------

// Makes the new character of mode 1: the plain clothes, friendly, able to
// move; a valid "mypic.png" gives portrait 7. True when it did.
bool Make_New_Character(TEditor_Assets& assets) {
    // Player is replaced first, and the slots are emptied before the two clothes are forged. A
    // name that Forge_Item does not return leaves its slot with an empty TItem.
    Player = std::make_shared<TEntity>();
    assets.Load_Portrait(0);
    bool custom = false;
    if (plat::File_Type("mypic.png") == plat::FileType::File) {
        const plat::PixmapPtr picture = plat::Load_Pixmap("mypic.png");
        // Only a 60 × 60 picture becomes portrait 7; any other size is refused with a message, and
        // portrait 0 stays.
        if (picture && picture->Width() == 60 && picture->Height() == 60) {
            Player->Portrait = Custom_Portrait;
            assets.Load_Portrait(Custom_Portrait);
            custom = true;
        } else {
            Message_Box(editor_text::Mypic_Refused, "OK", "XXX");
        }
    }
    Player->Alignment = 1;
    Player->Mobility = 1;
    for (auto& slot : Inventory) slot = std::make_shared<TItem>();
    if (TItemPtr shirt = TItem::Forge_Item("Chemise en tissu", 0)) Inventory[SLOT_TORSO] = shirt;
    if (TItemPtr trousers = TItem::Forge_Item("Pantalon déchiré", 0)) Inventory[SLOT_LEGS] = trousers;
    return custom;
}

// The preset character of the file into Player; a file that is missing or
// damaged is named in a message box and Player stays as it is.
bool Take_Preset(const std::string& path) {
    // The preset loads into a new entity, so Player changes only when the load succeeds.
    auto preset = std::make_shared<TEntity>();
    try {
        preset->Load(path);
    } catch (const plat::StreamError&) {
        Message_Box("Le personnage prédéfini ^" + path + " est introuvable ou endommagé.   ", "OK", "XXX");
        return false;
    }
    Player = std::move(preset);
    Sys->Narrative_Exp[2] = 0;
    return true;
}

void Pause_Game_Sounds() {
    if (Heartbeat_Channel.Playing()) Heartbeat_Channel.Pause();
    if (Sys->Combat_Channel) Sys->Combat_Channel.Pause();
    Sys->Pause_Sound();
}

// Current_Level takes Level() so that the next level-up call counts L from here. Mode 1 starts the
// game's clock; mode 2 resumes the combat channel if there is one, else the other sounds.
void Finish(int mode, plat::Channel& music) {
    TSystem& sys = *Sys;
    TEntity& who = *Player;
    who.Update_Stats();
    who.Current_HP = who.MAX_HP;
    who.Current_MP = who.MAX_MP;
    who.Current_Level = who.Level();
    sys.Adjust_Atmosphere_Volume();
    music.Stop();
    if (mode == 1) {
        plat::Play(plat::Load_Sound("sound/thunder2.wav", false));
        sys.Game_Prepared = 1;
        sys.TotalSecs = 0;
        sys.MilliStart = static_cast<int>(plat::Millisecs());
    } else if (!sys.Combat_Channel) {
        sys.Resume_Sound();
    } else {
        sys.Combat_Channel.Resume();
    }
    sys.Level_Notify = 0;
    sys.WINDOW_CHARED = 0;
}

}  // namespace

int Editor_Hover_Code(int px, int py) {
    // The columns are tested first, then each region in table order, and the last match wins.
    int code = Column_Code(px, py);
    for (const TRegion& r : Later_Regions)
        if (Inside(px, r.X0, r.X1) && Inside(py, r.Y0, r.Y1)) code = r.Code;
    return code;
}

int Full_List_Row(int px, int py) {
    if (!Inside(px, 232, 383) || !Inside(py, 205, 345)) return -1;
    // The row is (screen y - 265) / 14. Example: py 206 gives 1 / 14 = 0 and py 344 gives 139 / 14
    // = 9, so rows 0 to 9 exactly.
    return (py + Panel_Y - 265) / Row_Step;
}

int Known_List_Row(int px, int py) {
    if (!Inside(px, 25, 192) || !Inside(py, 205, 345)) return -1;
    return (py + Panel_Y - 265) / Row_Step;
}

TAttribute_Control Attribute_Control_At(int px, int py) {
    if (!Inside(px, 429, 464) || !Inside(py, 77, 269)) return {};
    const int column = (px + Panel_X - 510) / 17;
    const int row = (py + Panel_Y - 138) / 24;
    if (row < 0 || row > 7 || column < 0 || column > 1) return {};
    return {row + 1, column == 1};
}

// Example: 12 known skills allow a first row of 1 to 3 (row 3 shows 3 to 12); 4 skills allow only
// 1.
int Clamp_First_Known(int first, int count) { return std::clamp(first, 1, std::max(1, count - (List_Rows - 1))); }

int Known_Skill_On_Row(const std::vector<int>& known, int first, int row) {
    // A row of -1 from Known_List_Row gives 0.
    const int place = first + row;  // from 1
    if (row < 0 || place < 1 || place > static_cast<int>(known.size())) return 0;
    return known[static_cast<std::size_t>(place - 1)];
}

TEditor_Status Editor_Status(const TEditor_Rules& rules, int hover, int full_skill, int known_skill) {
    // Each later test overrides the earlier ones. With a skill hovered and an empty pool, "no
    // points" always wins. Preset texts are indexed by hover - 10, so 1 to 5. A skill costs the
    // learning price of 3, so a smaller pool warns.
    TEditor_Status status{editor_text::Status_Help, false, {}};
    auto set = [&status](std::string text, plat::Rgb color) { status = {std::move(text), true, color}; };
    const bool creating = rules.Mode == 1;
    const TEntity& who = rules.Who;
    const int pool = who.Available_Skill_Points;
    if (hover == 31 && !creating) set(editor_text::Status_Established, Red_Refusal);
    if (hover >= 11 && hover <= 15 && creating)
        set(editor_text::Status_Preset[static_cast<std::size_t>(hover - 10)], Green_Go);
    if (hover >= 1 && hover <= 15 && !creating) set(editor_text::Status_Traits_Fixed, Red_Refusal);
    if (full_skill != 0 && who.SKILL[full_skill] == 0)
        set(pool < 3 ? editor_text::Status_Too_Few_Points : editor_text::Status_Buy,
            pool < 3 ? Amber_Warning : Green_Go);
    const int skill = known_skill != 0 ? known_skill : full_skill;
    if (skill != 0 && who.SKILL[skill] > 0) {
        if (rules.C[skill] == 5)
            set(editor_text::Status_Five_A_Level, Amber_Warning);
        else
            set(editor_text::Status_Improve + std::to_string(who.SKILL[skill] + 1) + editor_text::Status_Improve_Price,
                Blue_Improve);
    }
    if (skill != 0 && pool == 0) set(editor_text::Status_No_Points, Amber_Warning);
    return status;
}

const char* Editor_Help_For(int hover, int full_skill, int known_skill) {
    const char* text = "";
    // Skill s's text is at 33 + s, from 34 to 57. A known-list skill overrides a full-list skill,
    // which overrides the hover code.
    if (hover >= 1 && hover <= 33) text = Editor_Help_Text[static_cast<std::size_t>(hover)];
    if (full_skill != 0) text = Editor_Help_Text[static_cast<std::size_t>(33 + full_skill)];
    if (known_skill != 0) text = Editor_Help_Text[static_cast<std::size_t>(33 + known_skill)];
    return text;
}

std::vector<TText_Run> Layout_Help_Text(std::string_view text, const std::function<int(std::string_view)>& width) {
    // Built once: lines start at x 110 and stay narrower than 581. Five markup characters each
    // switch to their own colour, and text starts in white.
    static const TWord_Layout layout{110,
                                     581,
                                     {255, 255, 255},
                                     {{'#', {255, 100, 100}},
                                      {'^', {255, 200, 10}},
                                      {'&', {10, 255, 80}},
                                      {'*', {140, 180, 255}},
                                      {'$', {255, 180, 255}}},
                                     false};
    return Layout_Words(text, layout, width);
}

int Character_Editor(int mode) {
    // The click on its last button, or its Esc, is not read again by the
    // screen below (the game, for a new level).
    const TModal_Exit clean_exit;
    TSystem& sys = *Sys;
    Pause_Game_Sounds();
    sys.WINDOW_CHARED = 1;
    TEditor_Assets assets;
    plat::Channel music = plat::Play(plat::Load_Sound("music/forge_thy_destiny.ogg", true));

    bool custom_portrait = false;
    plat::Channel thunder;
    std::string header;
    if (mode == 1) {
        custom_portrait = Make_New_Character(assets);
        thunder = plat::Play(plat::Load_Sound("sound/thunder2.wav", false));
    } else {
        assets.Load_Portrait(Player->Portrait);
        const int level = Player->Level();
        header =
            editor_text::Level_Header + std::to_string(level) + editor_text::Level_Header_Dash + Player->Level_Title;
    }

    // The rules are made after Make_New_Character, which replaces Player, because they keep a
    // reference to *Player. A preset that replaces Player afterwards leaves the rules behind, and
    // Finish then works on the preset.
    TEditor_Rules rules(*Player, mode, plat::Millisecs());
    TEditor_Screen screen(rules, assets, custom_portrait);
    screen.Thunder = thunder;
    screen.Header = header;
    for (;;) {
        screen.Frame();
        // A cancel ends the call without Finish, so Game_Prepared keeps its value; only
        // WINDOW_CHARED and the music are undone here.
        if (screen.Cancelled) {
            sys.WINDOW_CHARED = 0;
            music.Stop();
            return 0;
        }
        // A failed preset load returns the screen to editing.
        if (screen.Exit == Exit_Preset) {
            if (Take_Preset(screen.Preset)) break;
            screen.Exit = Exit_Editing;
        }
        if (screen.Exit == Exit_Commit) {
            // In mode 1 Commit returns an empty line, so nothing is logged.
            const std::string gains = rules.Commit();
            if (!gains.empty()) Add_Message(gains, LOG_WHITE);
            break;
        }
    }
    Finish(mode, music);
    return 0;
}
