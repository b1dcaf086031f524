// The windows some modules create once at start-up. Their screens enter the screen registry by
// themselves (REGISTER_SCREEN), since every module library is linked whole.
#include "allscreens.h"

#ifdef SPORTS_HAS_SALES
#include "modules/sales/salesviewer.h"
#endif

void CreateStartupWindows()
{
#ifdef SPORTS_HAS_SALES
    CreateSalesViewerWindows();
#endif
}
