// CGridCellBase: the extents of the text, the draw mark and the whole cell (for auto-sizing),
// and the draw-mark font.
#include "CellMeasure.h"

#include <Trevix/GridCellBase.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/GridDefaultCell.h>
#include <stdlib.h>
#include <wchar.h>

// Measures what a cell needs so that rows and columns can be sized to fit. GetCellExtent adds the
// text extent with its margins to the width of the draw mark, then lets AddImageAndEdges add the
// rest. The mark is measured in a smaller font derived from the cell's own. Without a text or a DC
// the text extent falls back to the size held by the default cell, and without a grid it is zero.
CSize CGridCellBase::GetTextExtent(const wchar_t* pszText, CDC* pDC)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL)
    {
        return CSize(0, 0);
    }
    // Only a text to measure is worth the grid's DC.
    cellmeasure::GridDC dc(pszText != NULL ? pGrid : NULL, pDC, true);
    pDC = dc.Get();
    if (pDC == NULL || pszText == NULL)
    {
        CGridDefaultCell* pDefault = DYNAMIC_DOWNCAST(CGridDefaultCell, GetDefaultCell());
        return pDefault != NULL ? CSize(pDefault->GetWidth(), pDefault->GetHeight()) : CSize(0, 0);
    }

    return cellmeasure::AddMargins(*this, cellmeasure::MeasureText(*this, pDC, pszText, 0));
}

CSize CGridCellBase::GetDrawMarkTextExtent(CDC* pDC)
{
    if (m_DrawMark.nMarkType == 0 || m_DrawMark.strMark.IsEmpty())
    {
        return CSize(0, 0);
    }
    cellmeasure::GridDC dc(GetGrid(), pDC, true);
    pDC = dc.Get();
    CFont font;
    if (pDC == NULL || !InitDrawMarkFont(font))
    {
        return CSize(0, 0);
    }
    CFont* pOldFont = pDC->SelectObject(&font);
    // The font is a local object, so it must leave the DC before the function returns and destroys
    // it.
    const CSize size = pDC->GetTextExtent(m_DrawMark.strMark);
    pDC->SelectObject(pOldFont);
    return size;
}

BOOL CGridCellBase::InitDrawMarkFont(CFont& font)
{
    CFont* pCellFont = GetFontObject();
    LOGFONTW lf;
    if (pCellFont == NULL || pCellFont->GetSafeHandle() == NULL || !pCellFont->GetLogFont(&lf))
    {
        return FALSE;
    }
    wcsncpy(lf.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
    // wcsncpy writes no terminator when the name fills the count, so the last place is set by
    // hand.
    lf.lfFaceName[LF_FACESIZE - 1] = L'\0';
    lf.lfCharSet = DEFAULT_CHARSET;
    // Two thirds of the cell font, but at least 12; the minus sign asks for character height. A
    // height of -24 gives -16, while -15 gives -10 and is raised to -12.
    int nHeight = -(abs(lf.lfHeight) * 2 / 3);
    if (nHeight > -12)
    {
        nHeight = -12;
    }
    lf.lfHeight = nHeight;
    lf.lfWidth = 0;
    return font.CreateFontIndirect(&lf);
}

CSize CGridCellBase::GetCellExtent(CDC* pDC)
{
    CSize size = GetTextExtent(GetText(), pDC);
    // Only the mark's width counts, because it shares the line with the text.
    size.cx += GetDrawMarkTextExtent(pDC).cx;
    return cellmeasure::AddImageAndEdges(*this, size);
}
