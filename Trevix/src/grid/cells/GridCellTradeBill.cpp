// CGridCellTradeBill: the settlement-bill cell's painting, sort triangle and measuring.
#include <Trevix/GridCellTradeBill.h>
#include <Trevix/GridCtrl.h>
#include <wchar.h>

#include "TradeCellSteps.h"

using namespace tradecell;

// Paints a settlement-bill cell as a chain of steps over one rectangle and measures its text for
// sizing. Draw fetches the colours, lets the shared tradecell steps fill the background and place
// the image, then adds the sort mark, separator lines and text. Each step works on the rectangle
// as the earlier ones left it, so their order matters. Font and text colour travel through the
// device context, which is saved before the first change and restored on the way out.
IMPLEMENT_DYNCREATE(CGridCellTradeBill, CGridCell)

namespace
{
const int kTextInset = 5;

// lfEscapement counts tenths of a degree, so 900 is a quarter turn. Measuring passes true to
// accept both directions, while the sort triangle passes false and treats only 900 as vertical.
bool IsVertical(const LOGFONTW* plf, bool bBothWays)
{
    return plf != NULL && (plf->lfEscapement == 900 || (bBothWays && plf->lfEscapement == -900));
}
}

CGridCellTradeBill::CGridCellTradeBill() : m_clrSelected(RGB(255, 255, 255))
{
}

CGridCellTradeBill::~CGridCellTradeBill()
{
}

CGridCellTradeBill& CGridCellTradeBill::operator=(const CGridCellTradeBill& cell)
{
    if (this != &cell)
    {
        CGridCell::operator=(cell);
        m_clrSelected = cell.m_clrSelected;
    }
    return *this;
}

BOOL CGridCellTradeBill::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL || pDC == NULL)
    {
        return FALSE;
    }
    // The selection colour follows the background of the grid's fixed-row default cell and is read
    // again on each draw, which replaces the white set by the constructor.
    m_clrSelected = pGrid->GetDefaultCell(TRUE, FALSE)->GetBackClr();
    if (rect.Width() < 1 || rect.Height() < 1)
    {
        return FALSE;
    }
    // From here on each exit has to call RestoreDC, because the steps below leave fonts and a text
    // colour selected.
    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    CGridCellBase* pDefault = GetDefaultCell();
    if (pDefault == NULL)
    {
        pDC->RestoreDC(nSavedDC);
        return FALSE;
    }

    Colours colours = CellColours(*this, *pDefault, bEraseBkgnd);
    PaintState(*this, pGrid, pDC, rect, colours, m_clrSelected,
               [this](COLORREF& clrBack, COLORREF& clrText, BOOL& bErase) { ApplyBlink(clrBack, clrText, bErase); });
    // Runs after PaintState, so a fixed cell's fill covers the state background. Passing the
    // selection colour for a selected cell keeps a fixed-column cell visibly selected.
    PaintFixed(*this, pGrid, pDC, rect,
               IsSelected() ? m_clrSelected : pGrid->GetDefaultCell(FALSE, TRUE)->GetBackClr());

    // When printing, the font already selected in the device context stays in use.
    if (!pDC->IsPrinting())
    {
        CFont* pFont = GetFontObject();
        if (pFont != NULL)
        {
            pDC->SelectObject(pFont);
        }
    }

    const int nMargin = (int)GetMargin();
    rect.DeflateRect(nMargin, nMargin);
    // DeflateRect takes the margin off all four sides, then one pixel is given back. With a margin
    // of 3, (0, 0, 100, 20) becomes (3, 3, 97, 17) and then (3, 3, 98, 18).
    Grow(rect);
    DrawImage(*this, pGrid, pDC, rect);
    BOOL bTriangle = FALSE;
    if (nRow == 0 && nCol == pGrid->GetSortColumn())
    {
        // The rectangle goes in by reference and may come back narrower, which keeps the text
        // below off the triangle.
        bTriangle = DrawSortTriangle(pDC, rect);
    }

    GetTextRect(&rect);
    Grow(rect);
    DWORD nFormat = GetFormat() | DT_NOPREFIX;
    if (bTriangle)
    {
        nFormat |= DT_WORD_ELLIPSIS;
    }
    // Has to follow the selection of the cell's font above, since the font selected last is the
    // one the text is drawn in.
    SelectUnderline(*this, m_font, pDC);

    const COLORREF clrLine = pGrid->GetGridLineColor();
    if (IsVSeparatoLine())
    {
        DrawLine(pDC, clrLine, rect.right, rect.top - 2, rect.right, rect.bottom);
    }
    if (IsHSeparatoLine())
    {
        // LineTo leaves out its end point, so ending at rect.right + 1 includes the pixel column
        // of the vertical line.
        DrawLine(pDC, clrLine, rect.left - 2, rect.top, rect.right + 1, rect.top);
    }

    rect.left += kTextInset;
    rect.right -= kTextInset;
    pDC->DrawText(GetText(), -1, rect, nFormat);
    pDC->RestoreDC(nSavedDC);
    return TRUE;
}

// Sizes the triangle from the selected font and fits it into the rectangle. A text height of 16
// gives h = 12; in a rectangle 10 high that is too tall, so h becomes 6. When the width is not
// greater than h, it returns FALSE with nothing drawn and the rectangle unchanged.
BOOL CGridCellTradeBill::DrawSortTriangle(CDC* pDC, CRect& rect)
{
    const CSize sizeM = pDC->GetTextExtent(L"M", 1);
    int h = sizeM.cy - 4;
    if (h >= rect.Height())
    {
        h = rect.Height() - 4;
    }
    if (rect.left + h >= rect.right)
    {
        return FALSE;
    }
    const int t = rect.bottom - 2 - h;
    const bool bVertical = IsVertical(GetFont(), false);
    const DWORD nFormat = GetFormat();
    // Right-aligned or centred text gets the triangle on the left, other text gets it on the
    // right.
    const bool bLeft = (nFormat & (DT_RIGHT | DT_CENTER)) != 0;
    const int x = bVertical ? (rect.left + rect.right - h) / 2 : (bLeft ? rect.left : rect.right - h);

    try
    {
        CPen lightPen(PS_SOLID, 0, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        CPen shadowPen(PS_SOLID, 0, ::GetSysColor(COLOR_BTNSHADOW));
        CPen* pOldPen = pDC->SelectObject(&lightPen);
        const bool bAscending = GetGrid()->GetSortAscending() != 0;
        // The same outline twice: light one pixel right and down, shadow on top.
        const POINT up[3] = {{x, t + h}, {x + h / 2, t}, {x + h, t + h}};
        const POINT down[3] = {{x, t}, {x + h / 2, t + h}, {x + h, t}};
        const POINT* pts = bAscending ? up : down;
        for (int pass = 0; pass < 2; ++pass)
        {
            const int d = pass == 0 ? 1 : 0;
            pDC->MoveTo(pts[0].x + d, pts[0].y + d);
            pDC->LineTo(pts[1].x + d, pts[1].y + d);
            pDC->LineTo(pts[2].x + d, pts[2].y + d);
            pDC->LineTo(pts[0].x + d, pts[0].y + d);
            pDC->SelectObject(&shadowPen);
        }
        // The old pen goes back before the two local pens are destroyed, because GDI does not
        // delete a pen that is still selected.
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
    // With vertical text the triangle is centred across the width, so no side is cut off.
    if (!bVertical)
    {
        if (bLeft)
        {
            rect.left += h;
        }
        else
        {
            rect.right -= h;
        }
    }
    return TRUE;
}

CSize CGridCellTradeBill::GetTextExtent(const wchar_t* pszText, CDC* pDC)
{
    if (pszText == NULL)
    {
        return CGridCell::GetTextExtent(NULL, pDC);
    }
    CGridCtrl* pGrid = GetGrid();
    GridDC dc(pGrid, pDC);
    if (dc.Get() == NULL)
    {
        return CGridCell::GetTextExtent(pszText, NULL);
    }
    const int nDefWidth = pGrid != NULL ? pGrid->GetDefCellWidth() : 0;
    // Text with its own line breaks gets a wrap width of 0, which makes MeasureText go by the
    // widest line. Other text wraps at the default cell width if there is one.
    const int nWrap = (wcschr(pszText, L'\n') == NULL && nDefWidth > 0) ? nDefWidth : 0;
    CSize size = AddMargins(*this, MeasureText(*this, dc.Get(), pszText, nWrap));
    // The default width is a lower limit for horizontal text. For vertical text AddMargins has
    // swapped the sides, so cx holds the line height and is left alone.
    if (!IsVertical(GetFont(), true) && size.cx < nDefWidth)
    {
        size.cx = nDefWidth;
    }
    return size;
}
