// The drawing frame and the measuring function of the quote cells.
#include "QuoteCellFrame.h"

#include <Trevix/GridCtrl.h>
#include <wchar.h>

namespace quotecell
{
namespace
{
// Makes the recipe's font from the cell's font object; FALSE when there is none or it fails.
BOOL MakeFont(const CGridCellSys& cell, const FontRecipe& recipe, CFont& font)
{
    CFont* pCellFont = cell.GetFontObject();
    LOGFONTW lf;
    // The tests run in this order because GetLogFont needs an existing font object with a handle;
    // lf is filled only when the last one succeeds.
    if (pCellFont == NULL || pCellFont->GetSafeHandle() == NULL || !pCellFont->GetLogFont(&lf))
    {
        return FALSE;
    }
    // The cast drops the fraction and keeps the sign, which GDI uses to tell character height from
    // cell height: -15 times 1.5 is -22.5 and becomes -22.
    lf.lfHeight = (LONG)(lf.lfHeight * recipe.dFactor);
    if (recipe.nWeight != 0)
    {
        lf.lfWeight = recipe.nWeight;
    }
    return font.CreateFontIndirect(&lf);
}

// The grid window's DC when none was given, released at scope end.
class GridDC
{
public:
    GridDC(CGridCtrl* pGrid, CDC* pDC) : m_pGrid(pGrid), m_pDC(pDC), m_bOwn(false)
    {
        if (m_pDC == NULL && m_pGrid != NULL && m_pGrid->GetSafeHwnd() != NULL)
        {
            m_pDC = m_pGrid->GetDC();
            // Ownership is noted only for a device context obtained here, so one passed in by the
            // caller is not released by the destructor.
            m_bOwn = m_pDC != NULL;
        }
    }
    ~GridDC()
    {
        if (m_bOwn)
        {
            m_pGrid->ReleaseDC(m_pDC);
        }
    }
    CDC* Get() const { return m_pDC; }

private:
    // Copying is ruled out because two objects owning the same device context would both release
    // it.
    GridDC(const GridDC&) = delete;
    GridDC& operator=(const GridDC&) = delete;

    CGridCtrl* m_pGrid;
    CDC* m_pDC;
    bool m_bOwn;
};
}

BOOL DrawFrame(CGridCellSys& cell, CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd, bool bBlankText,
               const FontRecipe& font, const OwnDrawing& own)
{
    // Tested before the grid and the device context, so such a hidden cell answers TRUE even
    // without them.
    if (cell.IsHide() && !cell.IsMerged())
    {
        return TRUE;
    }
    CGridCtrl* pGrid = cell.GetGrid();
    if (pGrid == NULL || pDC == NULL)
    {
        return FALSE;
    }
    const CGridCellBase* pDefault = cell.GetDefaultCell();
    if (pDefault == NULL)
    {
        return FALSE;
    }

    const CCellID id(nRow, nCol);
    const int nMergeHeight = pGrid->GetMergeCellHeight(id);
    const int nMergeWidth = pGrid->GetMergeCellWidth(id);
    // The rectangle only grows here. With a height of 20 and a merged height of 60, bottom becomes
    // top + 59; a rectangle already large enough is kept.
    if (rect.Height() < nMergeHeight)
    {
        rect.bottom = rect.top + nMergeHeight - 1;
    }
    if (rect.Width() < nMergeWidth)
    {
        rect.right = rect.left + nMergeWidth - 1;
    }

    BOOL bResult;
    if (bBlankText)
    {
        const CString strText = cell.GetText();
        cell.SetText(L" ");
        // The qualified call picks the system cell's Draw directly. A virtual call could come back
        // to an override that itself uses this frame and recurse.
        bResult = cell.CGridCellSys::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
        cell.SetText(strText);
    }
    else
    {
        bResult = cell.CGridCellSys::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    }

    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    // Declared at function level so that it outlives the RestoreDC below; a font must be out of
    // the device context before it is deleted.
    CFont derived;
    if (font.dFactor != 0.0)
    {
        if (!MakeFont(cell, font, derived))
        {
            pDC->RestoreDC(nSavedDC);
            return FALSE;
        }
        pDC->SelectObject(&derived);
    }
    else
    {
        CFont* pFont = cell.GetFontObject();
        if (pFont != NULL && pFont->GetSafeHandle() != NULL)
        {
            pDC->SelectObject(pFont);
        }
    }
    const COLORREF clrText = cell.GetTextClr() != CLR_DEFAULT ? cell.GetTextClr() : pDefault->GetTextClr();
    pDC->SetTextColor(clrText);
    // Runs on top of the base drawing. Whatever it selects or sets in the device context is undone
    // by the RestoreDC that follows.
    own(pDC, rect, nMergeHeight, clrText);
    pDC->RestoreDC(nSavedDC);
    return bResult;
}

CSize TextExtent(const CGridCellSys& cell, const wchar_t* pszText, CDC* pDC, const FontRecipe& font)
{
    CGridCtrl* pGrid = cell.GetGrid();
    if (pGrid == NULL)
    {
        return CSize(0, 0);
    }
    GridDC dc(pGrid, pDC);
    pDC = dc.Get();
    if (pDC == NULL)
    {
        return CSize(0, 0);
    }
    CFont derived;
    CFont* pFont = NULL;
    if (font.dFactor != 0.0)
    {
        if (!MakeFont(cell, font, derived))
        {
            return CSize(0, 0);
        }
        pFont = &derived;
    }
    else
    {
        pFont = cell.GetFontObject();
    }
    // Stays NULL when there is no usable font; the text is then measured in the font already
    // selected, and nothing is put back afterwards.
    CFont* pOldFont = (pFont != NULL && pFont->GetSafeHandle() != NULL) ? pDC->SelectObject(pFont) : NULL;
    if (pszText == NULL)
    {
        pszText = L"";
    }
    const CSize size = pDC->GetTextExtent(pszText, (int)wcslen(pszText));
    // Needed before the function ends, since derived is destroyed first and dc then releases a
    // device context it obtained itself.
    if (pOldFont != NULL)
    {
        pDC->SelectObject(pOldFont);
    }
    return size;
}
} // namespace quotecell
