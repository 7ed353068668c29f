/*
 * Lays out and draws the tooltip of an item under the pointer, and writes a potion's description
 * to the message log. Item_Info_Layout decides everything first: whether the item is identified,
 * its title, the box's width from the widest text and its height from a count of extra rows, its
 * corner beside the pointer, and each line's texts, colours and centre. Draw_Item_Info then only
 * paints that layout. The rows that size the box and the lines that fill it are built by separate
 * code, so a new line needs its own row counted as well. Describe_Potion looks the name up in a
 * fixed table of potion texts.
 */
#include "interface/item_info.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/game_state.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "interface/globals.h"
#include "interface/pointer.h"
#include "rules/globals.h"

namespace {

// Label and line colours. Every value written after a label is drawn in White.
constexpr plat::Rgb White{255, 255, 255};
constexpr plat::Rgb Label_Blue{140, 140, 255};
constexpr plat::Rgb Charge_Green{110, 255, 110};
constexpr plat::Rgb Bonus_Gold{255, 220, 100};
constexpr plat::Rgb Malus_Red{255, 100, 100};
constexpr plat::Rgb Pool_Gold{255, 200, 100};
constexpr plat::Rgb Resist_Magenta{255, 0, 255};
constexpr plat::Rgb Effect_Cyan{0, 255, 255};
constexpr plat::Rgb Price_Orange{255, 180, 0};
constexpr plat::Rgb Verb_Green{100, 255, 100};

// The box is never narrower than Least_Width plus Margin. For example, a 180-pixel title and a
// 100-pixel category line give W = 194.
constexpr int Least_Width = 155;
constexpr int Margin = 14;
// Base_Height holds the title and the three lines every item gets (category, weight, value); each
// counted extra row adds Line_Room. Drawn lines step 15 pixels apart.
constexpr int Base_Height = 76;
constexpr int Line_Room = 14;
// The NET_SKILL index whose value is passed to Cost for the sale price.
constexpr int Mercantile_Skill = 12;
constexpr int Weight_Shift = -10;

// ---- Texts --------------------------------------------------------------------

constexpr std::string_view Unknown_Name = "Inconnu";
// The brackets go around Spell_Power after a wand's name.
constexpr std::string_view Wand_Open = " [", Wand_Close = "]";
constexpr std::string_view Unknown_Word = "?";
// Used when the category has no word of its own and Skill_Req lies outside 1 to Item_Skill_Max.
constexpr std::string_view No_Skill_Word = "n/d";

// The category word of the categories that have their own.
constexpr std::array<std::pair<int, std::string_view>, 13> Category_Words{{
    {IC_QUIVER, "Flèch"},   {IC_AMULET, "Amulet"},   {IC_RING, "Ring"},      {IC_POTION, "Potion"},
    {IC_REAGENT, "Réactif"},  {IC_REACTANT, "Chimie"}, {IC_MISC, "Indéterminée"},      {IC_LOCKPICK, "Outil"},
    {IC_GEM, "Gem"},      {IC_FOOD, "Comestible"},    {IC_GOLD, "-Or-"},     {IC_QUEST, "Spécial"},
    {IC_KEY, "Clé"},
}};
// Index 0 is empty, so Attribute_Effected indexes the table directly.
constexpr std::array<std::string_view, 9> Attribute_Names{
    "", "Force", "Dexterité", "Endurance", "Speed", "Intelligence", "Savoir", "Perception", "Concentration"};
// Index 0 is empty; Resistance values from the table's size upward give an empty line.
constexpr std::array<std::string_view, 5> Resistance_Texts{"", "Anti Sorts +20%", "Anti Toxines +20%", "Anti Magie +20%", "Anti Maladies +20%"};
// Only these two effect numbers have a text; any other positive Effect adds an empty cyan line.
constexpr int Effect_Grave_Lamp = 7, Effect_Poison = 3;
constexpr std::string_view Grave_Lamp_Text = "Lampe du fossoyeur", Poison_Text = "Poison  ";

constexpr std::string_view Category_Label = "Catégorie ";
constexpr std::string_view Charges_Text = "Charges ";
constexpr std::string_view Lamp_Name = "Lampe";
constexpr std::string_view Lamp_Turns = "Tours restants ";
// Minus_After holds no sign because to_string supplies the "-". For example, "Force" and −2 give
// "Force -2", and +3 gives "Force +3".
constexpr std::string_view Plus_After = " +", Minus_After = " ";
constexpr std::string_view Attribute_Label = "[Attribut] ";
constexpr std::string_view Damage_Label = "Base Dégâts ";
constexpr std::string_view Armour_Label = "Indice d'armure ";
constexpr std::string_view Plus = "+";
constexpr std::string_view Hit_Points_Text = " Attaque";
constexpr std::string_view Mana_Text = " Points Mana";
constexpr std::string_view To_Hit_Text = " Parer";
constexpr std::string_view Damage_Text = " Dégât";
constexpr std::string_view Protection_Text = " Protection";
constexpr std::string_view Weight_Label = "Poids ", Weight_Unit = " lbs";
constexpr std::string_view Value_Label = "Valeur ", Value_Unknown = "?";
constexpr std::string_view Price_Label = "Prix de vente ";
constexpr std::string_view Hint_Label = "Clic-Droit ";
constexpr std::string_view Verb_Read = "LIRE", Verb_Mix = "MIX", Verb_Eat = " MANGER", Verb_Drink = "BOIRE",
                           Verb_Use = "USE";
constexpr std::string_view Rarity_Label = "Rareté";

// Framing for the potion's name in the log.
constexpr std::string_view Potion_Open = ".: ", Potion_Close = " :.";
constexpr std::string_view Rare_Potion = "Il s'agit d'une potion très rare, voire unique. Ses effets sont inconnus.";
// Matched against the whole name, so a trailing space in a name here is part of what must match.
constexpr std::array<std::pair<std::string_view, std::string_view>, 25> Potion_Texts{{
    {"Potion Oeil de Lynx", "Confère une vision féline permettant de voir dans l'obscurité la plus totale, dure 200 tours.     "},
    {"Peau Dure I", "Rend la peau du buveur épaisse et coriace, augmentant ainsi son indice d'armure de +2 et réduisant les effets des dégâts physiques. L'effet dure 100 rounds. "},
    {"Potion de hâte I ", "Permet de se déplacer plus rapidement, donne droit à une action supplémentaire. La durée est de 30 rounds.   "},
    {"Potion de Soin I", "Soin des blessures physiques. Restaure +15 points de vie. "},
    {"Potion Mana I", "Restaure +15 points de mana.        "},
    {"Potion Soin de Maladie légère", "Ce sérum guérit les maladies comme fièvre, jointures rouillées et mycoses oculaires.   "},
    {"Potion Soin de Maladie grave", "Ce sérum guérit les maladies graves telles que la variole, la fièvre et la gangrène."},
    {"Potion de grande Protection", "Confère une protection accrue contre les éléments, la magie, les maladies et les toxines. Elle dure 120 rounds.     "},
    {"Potion de Soin II", "Soin des blessures physiques. Restaure +40 points de vie. "},
    {"Sérum Détox", "Ce sérum élimine la plupart des poisons et toxines présents dans le sang. "},
    {"Potion de Force d'Ogre ", "Cette potion confère +15 points de Force pendant 120 tours.          "},
    {"Potion Mana II", "Restaure +40 points de mana.        "},
    {"Potion de Vision", "Cette potion confère une vue et une concentration inébranlables, ce qui lui donne un bonus de +8 enattaque. Dure 100 rounds.    "},
    {"Potion de Mana fortifié", "Cette potion permet à son utilisateur de ne dépenser que la moitié de mana normalement nécessaire pour lancer un sort. Ne dure que 10 tours.     "},
    {"Peau Dure II", "Rend la peau de l'utilisateur épaisse et coriace, augmentant ainsi son indice d'armure de +4 et réduisant les effets des dégâts physiques. Dure 100 tours."},
    {"Potion d'agilité", "Cette potion confère +15 points de Dextérité. L'effet dure 120 rounds.              "},
    {"Potion de hâte II", "Permet de se déplacer plus rapidement, ce qui donne droit à une action supplémentaire pendant 40 tours.      "},
    {"Invisibilité I", "Rend le buveur complètement invisible. La durée est de 10 rounds.             "},
    {"Potion de Soin III", "Soin des blessures physiques, restaure +100 points de vie. "},
    {"Potion Cuirasse", "Cette potion rend la peau de celui qui la boit dure comme de la pierre, augmentant son armure de +8 et réduisant les effets des dégâts physiques. La durée est de 160 rounds."},
    {"Potion de hâte III", "Permet de se déplacer plus rapidement, donne droit à une action supplémentaire. La durée est de 50 rounds.   "},
    {"Invisibilité II", "Rend le buveur complètement invisible. La durée est de 20 tours.              "},
    {"Invisibilité III", "Rend le buveur complètement invisible. La durée est de 30 tours.              "},
    {"Potion Mana III", "Restaure +100 points de mana.        "},
    {"Peau Dure III", "Rend la peau de l'utilisateur épaisse et coriace augmentant ainsi son indice d'armure de +4 et réduisant les effets des dégâts physiques. Dure 100 rounds."},
}};

// Copies a view into a string so it can be joined with +.
std::string Str(std::string_view s) { return std::string(s); }

// Both mixing categories count as reagents, for the hint and its verb.
bool Is_Reagent(const TItem& item) {
    return item.Item_Category == IC_REAGENT || item.Item_Category == IC_REACTANT;
}

// The table's word wins first, then the skill named by Skill_Req. For example, a category outside
// the table with Skill_Req 0 gives "n/d".
std::string Category_Word(const TItem& item) {
    for (const auto& [category, word] : Category_Words)
        if (category == item.Item_Category) return Str(word);
    if (item.Skill_Req >= 1 && item.Skill_Req <= Item_Skill_Max)
        return Skill_Name[static_cast<std::size_t>(item.Skill_Req)];
    return Str(No_Skill_Word);
}

// Every category not listed here falls back to "USE".
std::string_view Hint_Verb(int category) {
    switch (category) {
        case IC_SCROLL:
        case IC_NOTE: return Verb_Read;
        case IC_REAGENT:
        case IC_REACTANT: return Verb_Mix;
        case IC_FOOD: return Verb_Eat;
        case IC_POTION: return Verb_Drink;
        default: return Verb_Use;
    }
}

// "+n" + text in gold, or "-n" + text in red.
std::pair<std::string, plat::Rgb> Signed(int n, std::string_view text) {
    if (n > 0) return {Str(Plus) + std::to_string(n) + Str(text), Bonus_Gold};
    return {std::to_string(n) + Str(text), Malus_Red};
}

// A bonus to a named skill or attribute: name " +n" in gold, name " n" in
// red below 0; nothing at 0.
std::pair<std::string, plat::Rgb> Named_Bonus(const std::string& name, int n) {
    if (n > 0) return {name + Str(Plus_After) + std::to_string(n), Bonus_Gold};
    if (n < 0) return {name + Str(Minus_After) + std::to_string(n), Malus_Red};
    return {"", White};
}

// Collects the tooltip lines, each centred on the same x unless it is added with its own centre
// through Add.
class TLines {
public:
    explicit TLines(int centre) : centre_(centre) {}
    // A label in its colour and a value in white, centred together.
    void Labelled(std::string label, std::string value, plat::Rgb label_colour = Label_Blue) {
        // Label and value are measured as one text, so the pair is centred as a whole.
        std::string measured = label + value;
        lines_.push_back({std::move(label), label_colour, std::move(value), White, std::move(measured), centre_});
    }
    // One text in one colour.
    void Text(std::pair<std::string, plat::Rgb> line) {
        lines_.push_back({line.first, line.second, "", White, line.first, centre_});
    }
    void Add(TItem_Info_Line line) { lines_.push_back(std::move(line)); }
    // Hands over the collected lines by move; it is called once, at the end of the layout.
    std::vector<TItem_Info_Line> Take() { return std::move(lines_); }

private:
    int centre_;
    std::vector<TItem_Info_Line> lines_;
};

}  // namespace

// The item is not const because an identified item has its Rarity set to 1 here.
TItem_Info Item_Info_Layout(TItem& item, int price_mode) {
    TItem_Info info;
    // With no Player, the item counts as unidentified.
    info.Identified = Player && Player->Ability_ID(item.Rarity) == 1;
    if (info.Identified) item.Rarity = 1;
    const bool known = info.Identified;
    const bool wand = item.Item_Category == IC_WAND;
    const bool developer = Sys && Sys->DEVHELP == 1;

    info.Name = item.Description;
    if (wand) info.Name += Str(Wand_Open) + std::to_string(item.Spell_Power) + Str(Wand_Close);
    // With DEVHELP at 1 the real name shows even when unidentified; otherwise any wand suffix is
    // replaced along with the name.
    if (!known && !developer) info.Name = Str(Unknown_Name);
    const std::string word = known ? Category_Word(item) : Str(Unknown_Word);

    // The title is measured in Font_Title because it is drawn in that font. Font is left set for
    // the category text and for the caller.
    plat::Set_Font(Font_Title);
    const int title_width = plat::Text_Width(info.Name);
    plat::Set_Font(Font);
    info.W = std::max({Least_Width, plat::Text_Width(Str(Category_Label) + word), title_width}) + Margin;

    const int focus = Pointer ? Pointer->Focus : 0;
    const bool trading = Sys && Sys->WINDOW_TRADE != 0;
    const bool has_script = !item.Script.empty();
    // The right-click hint shows only for an identified item with a script or a reagent, while the
    // pointer's focus is the backpack or a slot from SLOT_BELT_FIRST up, and never during a trade.
    const bool hint = known && (focus == FOCUS_BACKPACK || focus >= SLOT_BELT_FIRST) && !trading &&
                      (has_script || Is_Reagent(item));

    int rows = 0;
    if (known) {
        // The extra rows are counted only for identified items. For example, Base_Damage 5 and
        // ToHit_Mod 2 with price_mode 0 give 2 rows, so H = 76 + 28 = 104.
        for (int n : {item.Base_Damage, item.Base_AR}) rows += n > 0 ? 1 : 0;
        for (int n : {item.Max_HP_Mod, item.Max_Mana_Mod, item.Damage_Mod, item.AR_Mod, item.ToHit_Mod,
                      item.Skill_Mod, item.Attribute_Mod})
            rows += n != 0 ? 1 : 0;
        for (int n : {item.Effect, item.Resistance}) rows += n > 0 ? 1 : 0;
        rows += price_mode == 1 ? 1 : 0;
        rows += wand ? 1 : 0;
        rows += item.Description == Lamp_Name ? 1 : 0;
        if (hint) rows += (has_script ? 1 : 0) + (Is_Reagent(item) ? 1 : 0);
    }
    info.H = Base_Height + Line_Room * rows;

    const int px = Pointer ? Pointer->X : 0, py = Pointer ? Pointer->Y : 0;
    // The box goes to the pointer's right when it fits on the 800-pixel screen; otherwise its
    // right edge sits at px + 6. For example, W 194 and px 700 give Left 512.
    info.Left = px < 800 - info.W ? px + 6 : px - info.W + 6;
    // The box goes below the pointer when it fits in 600 pixels; otherwise it sits above with its
    // bottom edge at py − 2. For example, H 104 and py 550 give Top 444.
    info.Top = py < 600 - (info.H + 6) ? py + 6 : py - (info.H + 2);

    // Centres are offsets from the box's left edge.
    TLines lines(info.W / 2);
    // The category line is always first, even for unknown items, where it reads "?".
    lines.Labelled(Str(Category_Label), word);
    if (known) {
        if (wand) lines.Text({Str(Charges_Text) + std::to_string(item.Charges), Charge_Green});
        if (item.Description == Lamp_Name) lines.Text({Str(Lamp_Turns) + std::to_string(item.Charges), Charge_Green});
        if (item.Skill_Effected > 0) {
            // A Skill_Effected above Item_Skill_Max gives an empty name, so only the bonus figure
            // shows.
            const std::string name =
                item.Skill_Effected <= Item_Skill_Max ? Skill_Name[static_cast<std::size_t>(item.Skill_Effected)] : "";
            lines.Text(Named_Bonus(name, item.Skill_Mod));
        }
        if (item.Attribute_Effected > 0) {
            const std::string name =
                Str(Attribute_Label) +
                (item.Attribute_Effected <= Item_Attribute_Max
                     ? Str(Attribute_Names[static_cast<std::size_t>(item.Attribute_Effected)])
                     : "");
            lines.Text(Named_Bonus(name, item.Attribute_Mod));
        }
        if (item.Base_Damage > 0) lines.Labelled(Str(Damage_Label), std::to_string(item.Base_Damage));
        if (item.Base_AR > 0) lines.Labelled(Str(Armour_Label), std::to_string(item.Base_AR));
        if (item.Max_HP_Mod > 0) lines.Text({Str(Plus) + std::to_string(item.Max_HP_Mod) + Str(Hit_Points_Text), Pool_Gold});
        if (item.Max_Mana_Mod > 0) lines.Text({Str(Plus) + std::to_string(item.Max_Mana_Mod) + Str(Mana_Text), Pool_Gold});
        if (item.ToHit_Mod != 0) lines.Text(Signed(item.ToHit_Mod, To_Hit_Text));
        if (item.Damage_Mod != 0) lines.Text(Signed(item.Damage_Mod, Damage_Text));
        if (item.AR_Mod != 0) lines.Text(Signed(item.AR_Mod, Protection_Text));
        if (item.Resistance > 0) {
            const std::string_view text =
                item.Resistance < static_cast<int>(Resistance_Texts.size())
                    ? Resistance_Texts[static_cast<std::size_t>(item.Resistance)]
                    : std::string_view{};
            lines.Text({Str(text), Resist_Magenta});
        }
        if (item.Effect > 0) {
            const std::string_view text = item.Effect == Effect_Grave_Lamp ? Grave_Lamp_Text
                                          : item.Effect == Effect_Poison  ? Poison_Text
                                                                          : std::string_view{};
            lines.Text({Str(text), Effect_Cyan});
        }
    }
    // The weight line is centred 10 pixels left of the middle, without its unit.
    const std::string weight = Format_Decimal(item.Weight);
    lines.Add({Str(Weight_Label), Label_Blue, weight + Str(Weight_Unit), White, Str(Weight_Label) + weight,
               info.W / 2 + Weight_Shift});
    // An unknown item shows "?" for its value and never gets a sale price.
    lines.Labelled(Str(Value_Label), known ? std::to_string(item.Value) : Str(Value_Unknown));
    if (known && price_mode == 1) {
        // The sale price uses the player's Mercantile figure, or 0 when there is no Player.
        const float mercantile = Player ? static_cast<float>(Player->NET_SKILL[Mercantile_Skill]) : 0.0f;
        lines.Labelled(Str(Price_Label), std::to_string(item.Cost(mercantile)), Price_Orange);
    }
    if (hint) {
        // The label is white and the verb green. Measured is set afterwards so the pair is centred
        // together.
        TItem_Info_Line line{Str(Hint_Label), White, Str(Hint_Verb(item.Item_Category)), Verb_Green, "", info.W / 2};
        line.Measured = line.Label + line.Value;
        lines.Add(std::move(line));
    }
    info.Lines = lines.Take();
    return info;
}

void Draw_Item_Info(const std::shared_ptr<TItem>& item, int price_mode) {
    // Nothing is drawn for a missing item, an item with no description, or while an item is held.
    if (!item || item->Description.empty() || Held_Item) return;
    const TItem_Info info = Item_Info_Layout(*item, price_mode);
    // The lambdas turn box-relative offsets into screen coordinates.
    const auto fx = [&info](int dx) { return static_cast<float>(info.Left + dx); };
    const auto fy = [&info](int dy) { return static_cast<float>(info.Top + dy); };

    plat::Set_Color(15, 15, 70);
    plat::Set_Alpha(0.9f);
    // Alpha stays at 0.9 from here on, so the frame and the texts are drawn with it as well.
    plat::Draw_Rect(fx(0), fy(0), static_cast<float>(info.W), static_cast<float>(info.H));
    Draw_Shadow_Frame(info.Left, info.Top, info.W - 1, info.H - 1);

    plat::Set_Font(Font_Title);
    // The title is centred on the box, with a near-black copy one pixel right and down behind the
    // white.
    const int title_left = (info.W - plat::Text_Width(info.Name)) / 2;
    plat::Set_Color(5, 5, 5);
    plat::Draw_Text(info.Name, fx(title_left + 1), fy(7));
    plat::Set_Color(255, 255, 255);
    plat::Draw_Text(info.Name, fx(title_left), fy(6));

    plat::Set_Font(Font);
    // Lines start 25 pixels below the top and step 15 pixels each.
    int y = 25;
    for (const TItem_Info_Line& line : info.Lines) {
        // A line's start is its centre less half its measured width, and the value follows the
        // label's width. The weight's unit is left out of Measured, so it runs past the centred
        // part.
        const int left = line.Centre - plat::Text_Width(line.Measured) / 2;
        plat::Set_Color(line.Label_Colour.r, line.Label_Colour.g, line.Label_Colour.b);
        plat::Draw_Text(line.Label, fx(left), fy(y));
        if (!line.Value.empty()) {
            plat::Set_Color(line.Value_Colour.r, line.Value_Colour.g, line.Value_Colour.b);
            plat::Draw_Text(line.Value, fx(left + plat::Text_Width(line.Label)), fy(y));
        }
        y += 15;
    }
    plat::Set_Color(255, 255, 255);

    // In developer mode the item's rarity is written next to the pointer.
    if (Sys && Sys->DEVHELP == 1 && Pointer)
        plat::Draw_Text(Str(Rarity_Label) + std::to_string(item->Rarity), static_cast<float>(Pointer->X + 10),
                        static_cast<float>(Pointer->Y - 10));
}

void Describe_Potion(const std::string& name) {
    // The framed name always comes first, then one green text for the first exact match, or the
    // red rare-potion line when no name matches.
    Add_Message(Str(Potion_Open) + name + Str(Potion_Close), LOG_WHITE);
    for (const auto& [potion, text] : Potion_Texts)
        if (potion == name) {
            Add_Message(text, LOG_GREEN);
            return;
        }
    Add_Message(Rare_Potion, LOG_RED);
}
