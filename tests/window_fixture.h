#pragma once
// The game screen of GameScreen with what the windows draw: the fonts, the
// world's window pictures, item icons and bar colours (read from the
// world's staging folder), and the message log measured by a fixed width.
// Every window is closed and every global the windows touch is put back
// afterwards. Drawing blends by alpha, as over the game screen.
#include <memory>
#include <string>

#include "core/globals.h"
#include "core/inventory.h"
#include "core/item.h"
#include "core/message_log.h"
#include "core/resources.h"
#include "game_screen_fixture.h"
#include "interface/container_window.h"
#include "interface/inventory_window.h"
#include "interface/paperdoll_window.h"
#include "interface/stats_window.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

class WindowScreen : public GameScreen {
protected:
    void SetUp() override {
        GameScreen::SetUp();
        plat::Register_Embedded_Files();
        Load_Startup_Fonts();
#ifdef QV_WORLD_DIR
        GFX_Path = std::string(QV_WORLD_DIR) + "/gfx/";
#endif
        GFX_Items_Mastersheet = plat::Load_Anim_Image(GFX_Path + "items_mastersheet.png", 42, 42, 0, 240);
        if (GFX_Items_Mastersheet) GFX_Items_Mastersheet->Centre_Handle();
        GFX_Bar_Colors = plat::Load_Anim_Image(GFX_Path + "bar_colors.png", 88, 11, 0, 10);
        Set_Log_Text_Measure([](std::string_view t) { return static_cast<int>(t.size()) * 6; });
        Message_List.clear();
        Held_Item.reset();
        Sys->STAGE = 1;
        // As the game screen leaves it for the windows drawn over it.
        plat::Set_Blend(plat::Blend::Alpha);
    }
    void TearDown() override {
        Open_Inventory.reset();
        Open_Stats.reset();
        Open_Paperdoll.reset();
        Open_Container.reset();
        Target_Info.reset();
        Held_Item.reset();
        TInfo_List.clear();
        Message_List.clear();
        Set_Log_Text_Measure(nullptr);
        GFX_Items_Mastersheet.reset();
        GFX_Bar_Colors.reset();
        Font.reset();
        Font_Small.reset();
        Font_HUD.reset();
        Font_Title.reset();
        GFX_Path = "pak::";
        GameScreen::TearDown();
    }

    // An item of a category with an icon frame, stacking or not.
    static TItemPtr Item(int category, const std::string& name, int icon = 1, int rarity = 1) {
        auto item = std::make_shared<TItem>();
        item->Item_Category = category;
        item->Description = name;
        item->Icon = icon;
        item->Rarity = rarity;
        return item;
    }

    // Whether any pixel of the rectangle has exactly this colour.
    static bool Has_Colour(int x, int y, int w, int h, plat::Rgb colour) {
        const auto grab = plat::Grab_Pixmap(x, y, w, h);
        if (!grab) return false;
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                const std::uint32_t p = grab->Read_Pixel(px, py);
                if (plat::Argb_Red(p) == colour.r && plat::Argb_Green(p) == colour.g && plat::Argb_Blue(p) == colour.b)
                    return true;
            }
        return false;
    }

    // Draws a window's frames until its opening is over.
    template <typename Window>
    static void Finish_Opening(Window& w) {
        while (w.PopUpLoop < TWindow_Opening::Frames) w.Draw_Window();
    }
};
