// PENDING: stand-ins; see interface/screen_fx_pending.h.
#include "interface/screen_fx_pending.h"

int Pending_Target_Item_Icon(int) { return 0; }  // container window
