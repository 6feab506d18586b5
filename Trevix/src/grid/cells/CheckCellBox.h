#pragma once
// The check box the two check cells share (private to the library): its size, its drawing and
// the room it takes from the text and adds to the extent.
#include <fw/Gdi.h>

namespace checkcell
{
// The side of the square box: the width of a horizontal scroll bar's arrow.
inline int BoxSize()
{
    return ::GetSystemMetrics(SM_CXHSCROLL);
}

// Moves the left side past the box and its two margins, never past the right side.
inline void LeaveRoomForBox(LPRECT pRect, int nMargin)
{
    pRect->left += BoxSize() + 2 * nMargin;
    if (pRect->left > pRect->right)
    {
        pRect->left = pRect->right;
    }
}

// Wider by the box and its margins, and at least as high as them.
inline CSize ExtentWithBox(CSize size, int nMargin)
{
    const int nBox = BoxSize() + 2 * nMargin;
    size.cx += nBox;
    if (size.cy < nBox)
    {
        size.cy = nBox;
    }
    return size;
}

inline void DrawBox(CDC* pDC, CRect rcBox, int bChecked)
{
    pDC->DrawFrameControl(rcBox, DFC_BUTTON, DFCS_BUTTONCHECK | (bChecked ? DFCS_CHECKED : 0));
}

// The cell rectangle repainted (with erase) in the grid window, when both exist.
template <class Grid>
void InvalidateCell(Grid* pGrid, const CRect& rcCell)
{
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL && !rcCell.IsRectEmpty())
    {
        pGrid->InvalidateRect(rcCell, TRUE);
    }
}
} // namespace checkcell
