// Apply_Render_Window: the map view's render window by option 2.
#include "core/render_window.h"

#include "core/game_state.h"

void Apply_Render_Window(TSystem& sys) {
    const bool low = sys.GameOption[2] != 0;
    sys.RendXmin = low ? 2 : 1;
    sys.RendXmax = low ? 13 : 14;
    sys.RendYmin = low ? 2 : -2;
    sys.RendYmax = low ? 39 : 43;
}
