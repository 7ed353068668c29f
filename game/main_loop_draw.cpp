/*
 * Draws the layer the main loop puts over the game screen: the hovered slot's item panel, the
 * highlight of a hovered tile or creature, that creature's hit-point bar, the Tab overlay, the
 * pointer with its ammunition count, and the developer overlay. Hover_Pointer_Kind picks the
 * pointer from the hovered tile and creature, then Choose_Pointer_Kind lets the Tab key and a held
 * item override it. Draw_Main_Frame draws the game screen first, puts this layer on top and
 * presents the frame.
 */
#include "game/main_loop_draw.h"

#include <cmath>
#include <string>

#include "game/developer_mode.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/grid.h"
#include "core/helpers_draw.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/level.h"
#include "core/resources.h"
#include "core/tile.h"
#include "interface/game_screen.h"
#include "interface/globals.h"
#include "interface/item_info.h"
#include "interface/pointer.h"
#include "platform/draw.h"
#include "rules/globals.h"

namespace {

// Weapon skills that change the pointer and the ammunition count: 20 is a bow, 24 a thrown weapon.
constexpr int Bow_Skill = 20;
constexpr int Throwing_Skill = 24;
// Index into Effect: a charmed creature gets the plain pointer instead of the talk pointer.
constexpr int Effect_Charmed = 14;
// Value of Sys->CntlKey while Tab is held.
constexpr int Cntl_Tab = 9;
constexpr int Reticle_Image = 14;
constexpr float Inches_Per_Pixel = 1.67f;  // the Tab overlay's scale of the grid

int Weapon_Skill() {
    const TItemPtr& weapon = Inventory[SLOT_WEAPON];
    // No weapon counts as skill 0, so bare hands give the melee pointer and no ammunition count.
    return weapon ? weapon->Skill_Req : 0;
}

int Attack_Kind() { return Weapon_Skill() == Bow_Skill ? POINTER_RANGED : POINTER_MELEE; }

// Alignments 0 and 2 count as hostile; any other alignment gets the talk pointer.
bool Hostile(const TEntity& e) { return e.Alignment == 0 || e.Alignment == 2; }

// A creature's current sprite frame and where it is drawn.
struct TSprite_Place {
    const plat::Image* image = nullptr;
    float x = 0;
    float y = 0;
    int frame = 0;
};

TSprite_Place Sprite_Place(const TEntity& e) {
    TSprite_Place place;
    // A GFX outside Entity_Image leaves the image null.
    if (e.GFX >= 0 && e.GFX < static_cast<int>(Entity_Image.size()))
        place.image = Entity_Image[static_cast<std::size_t>(e.GFX)].get();
    // The sprite is shifted left by half the x offset, and lifted 26 pixels plus the y offset
    // above the creature's pixel place.
    place.x = static_cast<float>(e.Pixel_X - e.XoFF / 2);
    place.y = static_cast<float>(e.Pixel_Y - 26 - e.YoFF);
    // Frames are stored facing by facing: facing 3, with 8 frames each and frame 2, gives 2 + 2 x
    // 8 = 18.
    place.frame = e.Frame + (e.Facing - 1) * e.FrameCount;
    return place;
}

void Highlight_Hover_Tile() {
    const TTile* cell = Get_Tile(Hover_Tile);
    if (!cell) return;
    // Layers without a highlight, and empty cell parts, give no image, so nothing is drawn.
    const THover_Highlight h = Hover_Highlight(Hover_Layer, *cell);
    if (!h.Image) return;
    plat::Set_Color(255, 255, 255);
    // Light blending brightens the tile's own frame drawn over itself; Alpha is restored for
    // whatever is drawn next.
    plat::Set_Blend(plat::Blend::Light);
    plat::Draw_Image(h.Image, static_cast<float>(Hover_Tile_X), static_cast<float>(Hover_Tile_Y + h.Shift), h.Frame);
    plat::Set_Blend(plat::Blend::Alpha);
}

void Highlight_Hover_Entity(const TEntity& e) {
    const TSprite_Place place = Sprite_Place(e);
    plat::Set_Color(255, 255, 255);
    plat::Set_Blend(plat::Blend::Light);
    plat::Draw_Image(place.image, place.x, place.y, place.frame);
    plat::Set_Blend(plat::Blend::Alpha);
}

// The hovered creature's hit points under the pointer.
void Draw_Target_Bar(const TEntity& e) {
    const float x = static_cast<float>(Pointer->X);
    const float y = static_cast<float>(Pointer->Y);
    plat::Set_Alpha(1);
    plat::Set_Color(20, 20, 20);
    plat::Draw_Rect(x, y + 23, 22, 4);
    // The red part is 20 pixels at full health, scaled by the ratio: 15 of 60 points gives 5
    // pixels. There is no red at zero hit points or with no maximum.
    if (e.Current_HP > 0 && e.MAX_HP > 0) {
        plat::Set_Color(255, 0, 0);
        plat::Draw_Rect(x + 1, y + 24, static_cast<float>(e.Current_HP) / static_cast<float>(e.MAX_HP) * 20, 2);
    }
    plat::Set_Color(255, 255, 255);
}

// Text in Font, a black copy one pixel to the right under the white one.
void Shadowed_Text(const std::string& text, int x, int y) {
    plat::Set_Color(0, 0, 0);
    plat::Draw_Text(text, static_cast<float>(x + 1), static_cast<float>(y));
    plat::Set_Color(255, 255, 255);
    plat::Draw_Text(text, static_cast<float>(x), static_cast<float>(y));
}

void Draw_Tab_Overlay() {
    plat::Set_Font(Font);
    const int tile = Pointer->Tile;
    // Tiles are numbered 100 to a row: tile 1234 shows X=34, Y=12.
    Shadowed_Text("Coordonnée Zone: X=" + std::to_string(tile % 100) + "  Y=" + std::to_string(tile / 100), 4, 429);
    Shadowed_Text(Tab_Distance_Text(Tile_Distance(tile, Player->Tile)), 4, 443);
    const std::string place = "Vous êtes à " + Map_Name;
    Shadowed_Text(place, 564 - plat::Text_Width(place), 443);

    plat::Set_Blend(plat::Blend::Light);
    plat::Draw_Image(Pointer->GFX[Reticle_Image], static_cast<float>(Pointer->PixX), static_cast<float>(Pointer->PixY));
    plat::Set_Blend(plat::Blend::Alpha);
    plat::Set_Alpha(0.5f);
    // Every creature whose sprite lies inside the 570 x 448 map area is drawn again at half alpha.
    for (const TEntityPtr& e : Entity_List) {
        const TSprite_Place place = Sprite_Place(*e);
        if (place.x > 0 && place.x < 570 && place.y > 0 && place.y < 448)
            plat::Draw_Image(place.image, place.x, place.y, place.frame);
    }
    plat::Set_Alpha(1);
}

void Draw_Pointer(int kind) {
    const float x = static_cast<float>(Pointer->X);
    const float y = static_cast<float>(Pointer->Y);
    plat::Set_Color(255, 255, 255);
    plat::Set_Alpha(1);
    switch (kind) {
        case POINTER_ARROW:
            // Green tints the arrow while continuous walking is on.
            if (Sys->ConstWalk != 0) plat::Set_Color(0, 255, 50);
            // Angle picks one of eight direction images; any other angle draws no arrow.
            if (Pointer->Angle >= 1 && Pointer->Angle <= 8)
                plat::Draw_Image(Pointer->GFX[static_cast<std::size_t>(Pointer->Angle)], x, y);
            plat::Set_Color(255, 255, 255);
            break;
        case POINTER_ITEM:
            Held_Item->DrawIcon(Pointer->X, Pointer->Y);
            // A 41-pixel shadow frame around the held item's icon, centred on the pointer.
            Draw_Shadow_Frame(Pointer->X - 21, Pointer->Y - 21, 41, 41);
            break;
        case POINTER_PLAIN:
            plat::Draw_Image(Pointer->GFX[9], x, y);
            break;
        case POINTER_TALK:
            plat::Draw_Image(Pointer->GFX[10], x, y);
            break;
        case POINTER_MELEE:
            plat::Draw_Image(Pointer->GFX[12], x, y);
            break;
        case POINTER_RANGED:
            plat::Draw_Image(Pointer->GFX[13], x, y);
            break;
        default:
            break;
    }
}

void Draw_Ammunition() {
    const std::string count = Ammunition_Text();
    // Nothing is drawn for weapons without ammunition.
    if (count.empty()) return;
    plat::Set_Font(Font_Small);
    const float x = static_cast<float>(Pointer->X);
    const float y = static_cast<float>(Pointer->Y);
    plat::Set_Color(20, 20, 20);
    plat::Draw_Rect(x, y + 14, static_cast<float>(plat::Text_Width(count) + 2), 9);
    plat::Set_Color(255, 255, 255);
    plat::Draw_Text(count, x + 1, y + 13);
}

}  // namespace

std::string Tab_Distance_Text(int distance) {
    // Pixels become inches at 1.67 each: distance 50 is 83.5 inches, shown as 6ft 11in, with both
    // parts truncated.
    const float d = Inches_Per_Pixel * static_cast<float>(distance);
    const int feet = static_cast<int>(d / 12);
    const int inches = static_cast<int>(std::fmod(d, 12.0f));
    return "Distance: " + std::to_string(feet) + "ft  " + std::to_string(inches) + "in";
}

THover_Highlight Hover_Highlight(int layer, const TTile& cell) {
    THover_Highlight h;
    switch (layer) {
        case 2:
            // Each layer's frames count from 1, so a cell value v is frame v - 1; Shift raises
            // taller objects by 26 or 52 pixels.
            h = {GFX_Tileset_Base_Decals.get(), cell.Base_Decal - 1, 0};
            break;
        case 3:
            // Objects are split across three tilesets by value: 120 is frame 19 of set B. Values
            // of 0 or above 250 keep the default highlight.
            if (cell.Obj >= 1 && cell.Obj <= 100) h = {GFX_Tileset_Obj_A.get(), cell.Obj - 1, -26};
            if (cell.Obj >= 101 && cell.Obj <= 160) h = {GFX_Tileset_Obj_B.get(), cell.Obj - 101, -52};
            if (cell.Obj >= 161 && cell.Obj <= 250) h = {GFX_Tileset_Obj_C.get(), cell.Obj - 161, -52};
            break;
        case 4:
            h = {GFX_Tileset_Obj_Decals.get(), cell.Obj_Decal - 1, -52};
            break;
        default:
            break;
    }
    return h;
}

int Hover_Pointer_Kind() {
    int kind = POINTER_ARROW;
    // Later tests override earlier ones: first the tile, then the focus or the open backpack, then
    // the creature.
    if (Hover_Tile > 0) {
        kind = POINTER_PLAIN;
        if (Sys->ForceAttack != 0) kind = Attack_Kind();
    }
    // Off the map, or with the backpack open, the pointer is plain unless a creature is hovered.
    if (Pointer->Focus != FOCUS_MAP || Open_Inventory) kind = POINTER_PLAIN;
    if (Hover_Entity) {
        kind = POINTER_TALK;
        // Charm only replaces the talk pointer: a hostile creature or forced attack still shows
        // the attack pointer.
        if (Hover_Entity->Effect[Effect_Charmed] > 0) kind = POINTER_PLAIN;
        if (Hostile(*Hover_Entity) || Sys->ForceAttack != 0) kind = Attack_Kind();
    }
    return kind;
}

int Choose_Pointer_Kind() {
    int kind = Hover_Pointer_Kind();
    if (Sys->CntlKey == Cntl_Tab) kind = POINTER_PLAIN;
    // A held item outranks every other choice, the Tab key included.
    if (Held_Item) kind = POINTER_ITEM;
    return kind;
}

std::string Ammunition_Text() {
    switch (Weapon_Skill()) {
        case Bow_Skill: {
            const TItemPtr& quiver = Inventory[SLOT_QUIVER];
            // An empty quiver shows 0.
            return std::to_string(quiver ? quiver->Quantity : 0);
        }
        case Throwing_Skill:
            // Weapon_Skill gives 24 only when the weapon slot holds an item, so the slot is filled
            // here.
            return std::to_string(Inventory[SLOT_WEAPON]->Quantity);
        default:
            return {};
    }
}

void Draw_Main_Frame(int hovered_slot) {
    Draw_Game_Screen();
    Draw_Over_Game_Screen(hovered_slot);
    Sys->Xflip();
}

void Draw_Over_Game_Screen(int hovered_slot) {
    // Slot 0 means no slot is hovered.
    if (hovered_slot != 0) Draw_Item_Info(Inventory[static_cast<std::size_t>(hovered_slot)], 0);

    if (Hover_Tile > 0) Highlight_Hover_Tile();
    const int hover_kind = Hover_Pointer_Kind();
    if (Hover_Entity) {
        Highlight_Hover_Entity(*Hover_Entity);
        // Uses the hover kind from before Tab or a held item change it, so the bar shows for any
        // hovered creature without the talk pointer.
        if (hover_kind != POINTER_TALK) Draw_Target_Bar(*Hover_Entity);
    }
    if (Sys->CntlKey == Cntl_Tab) Draw_Tab_Overlay();

    const int kind = Choose_Pointer_Kind();
    Draw_Pointer(kind);
    if (kind == POINTER_MELEE || kind == POINTER_RANGED) Draw_Ammunition();

    // The developer overlay and slow motion run only while DEVHELP is exactly 1, and after the
    // pointer, so the overlay is drawn over it.
    if (Sys->DEVHELP == 1) {
        Draw_Developer_Overlay();
        Developer_Slow_Motion();
    }
}
