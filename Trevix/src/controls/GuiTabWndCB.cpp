/*
 * Gives two mouse callbacks default bodies that ignore their arguments and return 0.
 */
#include <Trevix/GuiTabWndCB.h>

unsigned long CGuiTabWndCB::OnLButtonDown2(CPoint, long)
{
    return 0;
}

unsigned long CGuiTabWndCB::BlindLButtonBeforeRButtonDown(long)
{
    return 0;
}
