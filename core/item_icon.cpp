// An item's icon with its marks: the stack mark and quantity, the magic glow.
#include <string>

#include "core/item.h"
#include "core/resources.h"
#include "platform/draw.h"

void TItem::DrawIcon(int x, int y) const {
    plat::Draw_Image(GFX_Items_Mastersheet, x, y, Icon);
    if (Combinable != 0) {
        plat::Draw_Image(GFX_Combcorn, x + 15, y - 21);
        if (Quantity > 1) {
            // The number is always in the small font; the caller keeps its own.
            const plat::FontPtr caller_font = plat::Get_Font();
            plat::Set_Font(Font_Small);
            plat::Draw_Text(std::to_string(Quantity), x - 17, y + 7);
            plat::Set_Font(caller_font);
        }
    }
    if (Item_Is_Magic(*this)) {
        plat::Set_Blend(plat::Blend::Light);
        plat::Draw_Image(GFX_Magitem_Glow, x, y);
        plat::Set_Blend(plat::Blend::Alpha);
    }
}
