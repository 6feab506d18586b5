// The painting and measuring steps of the trade and settlement-bill cells.
#include "TradeCellSteps.h"

#include <Trevix/GridCtrl.h>

namespace tradecell
{
void PaintFixed(CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, CRect& rect, COLORREF clrFixedColBack)
{
    COLORREF clrBack;
    COLORREF clrText;
    if (cell.IsFixedRow())
    {
        const CGridCellBase* pDefault = pGrid->GetDefaultCell(TRUE, FALSE);
        clrBack = pDefault->GetBackClr();
        clrText = pDefault->GetTextClr();
    }
    else if (cell.IsFixedCol())
    {
        clrBack = clrFixedColBack;
        clrText = pGrid->GetDefaultCell(FALSE, TRUE)->GetTextClr();
    }
    else if (cell.IsFixed())
    {
        const CGridCellBase* pDefault = pGrid->GetDefaultCell(TRUE, TRUE);
        clrBack = pDefault->GetBackClr();
        clrText = pDefault->GetTextClr();
    }
    else
    {
        return;
    }
    Widen(rect);
    pDC->FillSolidRect(rect, clrBack);
    Narrow(rect);
    pDC->SetTextColor(clrText);
}

void DrawImage(const CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, const CRect& rect)
{
    CImageList* pImageList = pGrid->GetImageList();
    IMAGEINFO info;
    if (pImageList == NULL || cell.GetImage() < 0 || !pImageList->GetImageInfo(cell.GetImage(), &info))
    {
        return;
    }
    const int cx = info.rcImage.right - info.rcImage.left;
    const int cy = info.rcImage.bottom - info.rcImage.top;
    if (rect.left + cx <= rect.right && rect.top + cy <= rect.bottom)
    {
        pImageList->Draw(pDC, cell.GetImage(), rect.TopLeft(), ILD_NORMAL);
    }
}

void SelectUnderline(const CGridCellBase& cell, CFont& underlineFont, CDC* pDC)
{
    const LOGFONTW* plf = cell.GetFont();
    if (cell.GetUnderLine() == 0 || plf == NULL)
    {
        return;
    }
    // A copy: the description may be the grid's default font, which every cell shares.
    LOGFONTW lf = *plf;
    lf.lfUnderline = 1;
    if (underlineFont.GetSafeHandle() == NULL)
    {
        underlineFont.CreateFontIndirect(&lf);
    }
    if (underlineFont.GetSafeHandle() != NULL)
    {
        pDC->SelectObject(&underlineFont);
    }
}

void DrawLine(CDC* pDC, COLORREF clr, int x1, int y1, int x2, int y2)
{
    try
    {
        CPen pen(PS_SOLID, 1, clr);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(x1, y1);
        pDC->LineTo(x2, y2);
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

void DrawLinesAndText(const CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, CRect rect, DWORD nFormat,
                      bool bHLineAtTop)
{
    const COLORREF clrLine = pGrid->GetGridLineColor();
    if (cell.IsVSeparatoLine())
    {
        DrawLine(pDC, clrLine, rect.right, rect.top - 2, rect.right, rect.bottom);
    }
    if (cell.IsHSeparatoLine())
    {
        const int y = bHLineAtTop ? rect.top : rect.bottom;
        DrawLine(pDC, clrLine, rect.left - 2, y, rect.right + 1, y);
    }
    const int nTextInset = 5;
    rect.left += nTextInset;
    rect.right -= nTextInset;
    pDC->DrawText(cell.GetText(), -1, rect, nFormat);
}
} // namespace tradecell
