// Measuring a cell's text, shared by the cell kinds.
#include "CellMeasure.h"

#include <Trevix/GridCtrl.h>
#include <wchar.h>

namespace cellmeasure
{
namespace
{
// The width of the widest line of a text broken at "\n".
int WidestLine(CDC* pDC, const wchar_t* pszText)
{
    int nWidest = 0;
    // For "ab\nabcd" this measures 2 characters, then 4, and keeps the larger width. A text ending
    // in "\n" has an empty last line, which adds nothing.
    for (const wchar_t* pszLine = pszText;;)
    {
        const wchar_t* pszEnd = wcschr(pszLine, L'\n');
        const int nLength = pszEnd != NULL ? (int)(pszEnd - pszLine) : (int)wcslen(pszLine);
        const int nWidth = pDC->GetTextExtent(pszLine, nLength).cx;
        nWidest = nWidth > nWidest ? nWidth : nWidest;
        if (pszEnd == NULL)
        {
            return nWidest;
        }
        pszLine = pszEnd + 1;
    }
}
} // namespace

GridDC::GridDC(CGridCtrl* pGrid, CDC* pDC, bool bScreenWithoutWindow)
    : m_pGrid(pGrid), m_pDC(pDC), m_bOwn(false)
{
    if (m_pDC == NULL && m_pGrid != NULL && (bScreenWithoutWindow || m_pGrid->GetSafeHwnd() != NULL))
    {
        m_pDC = m_pGrid->GetDC();
        // Ownership is noted only for a DC fetched here, so the destructor leaves a caller's DC
        // alone.
        m_bOwn = m_pDC != NULL;
    }
}

GridDC::~GridDC()
{
    if (m_bOwn)
    {
        m_pGrid->ReleaseDC(m_pDC);
    }
}

CSize MeasureText(const CGridCellBase& cell, CDC* pDC, const wchar_t* pszText, int nWrapWidth)
{
    CFont* pFont = cell.GetFontObject();
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    CSize size;
    const DWORD nFormat = cell.GetFormat();
    // Single-line wins when both flags are set, as DrawText does not break lines then.
    if ((nFormat & DT_WORDBREAK) == 0 || (nFormat & DT_SINGLELINE) != 0)
    {
        size = pDC->GetTextExtent(pszText, (int)wcslen(pszText));
    }
    else
    {
        // The widest line plus one leaves DrawText no reason to break a line that the text itself
        // does not break. The height starts at 0 because DT_CALCRECT draws nothing and extends the
        // rectangle down to the last line.
        CRect rect(0, 0, (nWrapWidth > 0 ? nWrapWidth : WidestLine(pDC, pszText)) + 1, 0);
        pDC->DrawText(pszText, -1, rect, nFormat | DT_CALCRECT);
        size = rect.Size();
    }
    if (pFont != NULL)
    {
        pDC->SelectObject(pOldFont);
    }
    return size;
}

CSize AddMargins(const CGridCellBase& cell, CSize size)
{
    const int nMargin = (int)cell.GetMargin();
    size += CSize(2 * nMargin, 2 * nMargin);
    const LOGFONTW* plf = cell.GetFont();
    if (plf != NULL && (plf->lfEscapement == 900 || plf->lfEscapement == -900))
    {
        // The margins are already in both sides here. With margin 3, a text of 50 x 12 becomes 56
        // x 18, and on its side 18 x 68: the text's length, now the height, gets four margins
        // more.
        size = CSize(size.cy, size.cx + 4 * nMargin);
    }
    return size;
}

CSize AddImageAndEdges(const CGridCellBase& cell, CSize size)
{
    CSize sizeImage(0, 0);
    CGridCtrl* pGrid = cell.GetGrid();
    CImageList* pImageList = pGrid != NULL ? pGrid->GetImageList() : NULL;
    IMAGEINFO info;
    // An image index below 0, a missing list or an index the list does not know leaves the image
    // size at 0 x 0, so no room is added.
    if (cell.GetImage() >= 0 && pImageList != NULL && pImageList->GetImageInfo(cell.GetImage(), &info))
    {
        sizeImage = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
        const int nMargin = (int)cell.GetMargin();
        // The margin beside the image is added only when the size is wider than its own two
        // margins, that is, when there is text next to the image.
        if (2 * nMargin < size.cx)
        {
            sizeImage.cx += nMargin;
        }
        sizeImage.cy += 2 * nMargin;
    }
    // The image stands beside the text, so widths add up while the larger height counts. With
    // margin 3, a text size of 56 x 18 and a 16 x 16 image give 56 + 19 + 1 = 76 by 22 + 1 = 23,
    // or 77 x 24 for a fixed cell.
    size.cx += sizeImage.cx + 1;
    size.cy = (size.cy > sizeImage.cy ? size.cy : sizeImage.cy) + 1;
    if (cell.IsFixed())
    {
        size.cx++;
        size.cy++;
    }
    return size;
}

CSize MeasureAgainstDefaultWidth(const CGridCellBase& cell, CDC* pDC, const wchar_t* pszText, int nDefWidth)
{
    // A text with its own line breaks gets 0, so its widest line decides the width instead of the
    // default.
    const int nWrap = (wcschr(pszText, L'\n') == NULL && nDefWidth > 0) ? nDefWidth : 0;
    CSize size = AddMargins(cell, MeasureText(cell, pDC, pszText, nWrap));
    const LOGFONTW* plf = cell.GetFont();
    const bool bOnSide = plf != NULL && (plf->lfEscapement == 900 || plf->lfEscapement == -900);
    // For a text on its side, cx is the height of its lines, which the default column width says
    // nothing about.
    if (!bOnSide && size.cx < nDefWidth)
    {
        size.cx = nDefWidth;
    }
    return size;
}
} // namespace cellmeasure
