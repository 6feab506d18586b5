// CGridCellTrade: the trade table's cell, its owner data, painting, button and measuring.
#include <Trevix/GridCellTrade.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/SkinManager.h>
#include <wchar.h>

#include "TradeCellSteps.h"

using namespace tradecell;

// Paints a table cell in layers: row or selection colour, fixed-cell look, button, image, sort
// arrow, separator lines and last the text, so each later layer lies over the earlier ones.
// DrawButton also records where the button lies, and the mouse handlers invalidate that rectangle;
// no hover flag is kept, because the next paint asks for the cursor position again. The owner's
// extra values are only stored and handed back.
IMPLEMENT_DYNCREATE(CGridCellTrade, CGridCell)

namespace
{
const int kTextInset = 5;
const int kArrowHeight = 14;

COLORREF TradeColor(E_SysColorTrade eKey)
{
    return CSkinManager::Ins()->GetTradeColor(eKey);
}
}

CGridCellTrade::CGridCellTrade()
    : m_clrButtonNormal(TradeColor(ESCTradeGridButtonBKHot)),
      m_clrButtonHover(TradeColor(ESCTradeGridButtonBKHot)),
      m_clrButtonDisable(TradeColor(ESCTradeGridButtonBKDisable)),
      m_bDrawButton(false),
      m_bDisable(false),
      m_rcButton(0, 0, 0, 0),
      m_lUserData(0),
      m_lExtend1(0),
      m_dExtend1(0.0),
      m_dExtend2(0.0),
      m_lExtend2(0)
{
    // Both separator lines are on from the start; Draw asks for each flag separately.
    SetVSeparatoLine(true);
    SetHSeparatoLine(true);
}

CGridCellTrade::~CGridCellTrade()
{
}

CGridCellTrade& CGridCellTrade::operator=(const CGridCellTrade& cell)
{
    if (this == &cell)
    {
        return *this;
    }
    CGridCell::operator=(cell);
    m_strOwner = cell.m_strOwner;
    m_clrButtonNormal = cell.m_clrButtonNormal;
    m_clrButtonHover = cell.m_clrButtonHover;
    m_clrButtonDisable = cell.m_clrButtonDisable;
    m_bDrawButton = cell.m_bDrawButton;
    m_bDisable = cell.m_bDisable;
    // The copy takes over the source's button position too, which holds until its own DrawButton
    // works out a new one.
    m_rcButton = cell.m_rcButton;
    m_lUserData = cell.m_lUserData;
    m_lExtend1 = cell.m_lExtend1;
    m_dExtend1 = cell.m_dExtend1;
    m_dExtend2 = cell.m_dExtend2;
    m_lExtend2 = cell.m_lExtend2;
    return *this;
}

// Nothing is invalidated here: the new colours show when DrawButton next runs.
void CGridCellTrade::SetButtonColor(const unsigned long& clrNormal, const unsigned long& clrHover,
                                    const unsigned long& clrDisable)
{
    m_clrButtonNormal = clrNormal;
    m_clrButtonHover = clrHover;
    m_clrButtonDisable = clrDisable;
}

void CGridCellTrade::SetUserExtendData(long l1, double d1, double d2, long l2)
{
    m_lExtend1 = l1;
    m_dExtend1 = d1;
    m_dExtend2 = d2;
    m_lExtend2 = l2;
}

void CGridCellTrade::GetUserExtendData(long& l1, double& d1, double& d2, long& l2) const
{
    l1 = m_lExtend1;
    d1 = m_dExtend1;
    d2 = m_dExtend2;
    l2 = m_lExtend2;
}

// ---- Painting --------------------------------------------------------------------------------------------

BOOL CGridCellTrade::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL || pDC == NULL || rect.Width() < 1 || rect.Height() < 1)
    {
        return FALSE;
    }
    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    CGridCellBase* pDefault = GetDefaultCell();
    if (pDefault == NULL)
    {
        // From SaveDC on, every return has to restore the DC, or the saved state stays on its
        // stack.
        pDC->RestoreDC(nSavedDC);
        return FALSE;
    }

    Colours colours = CellColours(*this, *pDefault, bEraseBkgnd);
    // A background of the cell's own only switches erasing on: the row colour is painted.
    const COLORREF clrRow = TradeColor((nRow % 2) != 0 ? ESCTradeGridOddBK : ESCTradeGridEvenBK);
    colours.clrBack = clrRow;
    const COLORREF clrSelected = TradeColor(ESCTradeGridSel);
    // The blink goes in as a callback taking both colours and the erase flag by reference, so
    // ApplyBlink can change them for this paint.
    PaintState(*this, pGrid, pDC, rect, colours, clrSelected,
               [this](COLORREF& clrBack, COLORREF& clrText, BOOL& bErase) { ApplyBlink(clrBack, clrText, bErase); });
    PaintFixed(*this, pGrid, pDC, rect, IsSelected() ? clrSelected : clrRow);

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
    Grow(rect);
    // The cell font is already selected here, which matters because DrawButton sizes the button
    // from the DC's current font. The text is drawn later and so stays on top of the button.
    DrawButton(pDC, nRow, nCol, rect, colours.bErase);
    DrawImage(*this, pGrid, pDC, rect);
    if (nRow == 0 && nCol == pGrid->GetSortColumn())
    {
        DrawSortArrow(pDC, rect);
    }

    GetTextRect(&rect);
    Grow(rect);
    const DWORD nFormat = GetFormat() | DT_NOPREFIX;
    SelectUnderline(*this, m_font, pDC);

    const COLORREF clrLine = pGrid->GetGridLineColor();
    if (IsVSeparatoLine())
    {
        DrawLine(pDC, clrLine, rect.right, rect.top - 2, rect.right, rect.bottom);
    }
    if (IsHSeparatoLine())
    {
        DrawLine(pDC, clrLine, rect.left - 2, rect.bottom, rect.right + 1, rect.bottom);
    }

    // The inset comes after the separator lines, so that they keep the full rectangle and only the
    // text moves in: a rectangle from 100 to 200 leaves the text 105 to 195.
    rect.left += kTextInset;
    rect.right -= kTextInset;
    pDC->DrawText(GetText(), -1, rect, nFormat);
    pDC->RestoreDC(nSavedDC);
    return TRUE;
}

// Places the arrow by the measured text width: left of a centred or right-aligned text, right of a
// left-aligned one. With less than 6 units to spare it goes to a fixed spot at the upper left
// instead: an area 50 wide with a text of 46 leaves 4, so x is left + 3 and y is top + 6.
void CGridCellTrade::DrawSortArrow(CDC* pDC, const CRect& rcArea)
{
    CGridCtrl* pGrid = GetGrid();
    const int cx = GetTextExtent(GetText(), pDC).cx;
    const DWORD nFormat = GetFormat();
    const bool bNarrow = rcArea.Width() - cx < 6;
    int x;
    int y;
    if (bNarrow)
    {
        x = rcArea.left + 3;
        y = rcArea.top + 6;
    }
    else
    {
        if ((nFormat & DT_CENTER) != 0)
        {
            x = rcArea.CenterPoint().x - cx / 2 - 2;
        }
        else if ((nFormat & DT_RIGHT) != 0)
        {
            x = rcArea.right - cx - 3;
        }
        else
        {
            x = rcArea.left + cx + 3;
        }
        y = rcArea.top + (rcArea.Height() - kArrowHeight) / 2;
    }
    try
    {
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        CPen* pOldPen = pDC->SelectObject(&pen);
        if (pGrid->GetSortAscending())
        {
            // The shaft is cut at the area's bottom when 14 units do not fit. In an area 20 high
            // that is not narrow, y is top + 3, 17 units remain, and the shaft ends at top + 17.
            const int e = rcArea.bottom - y > kArrowHeight ? y + kArrowHeight : rcArea.bottom;
            const CPoint ptLeft = bNarrow ? CPoint(rcArea.left + 1, y + 2) : CPoint(x - 1, y + 2);
            const CPoint ptRight(x + 3, y + 2);
            pDC->MoveTo(x, y);
            pDC->LineTo(x, e);
            pDC->MoveTo(x + 1, y);
            pDC->LineTo(x + 1, e);
            pDC->MoveTo(x, y);
            pDC->LineTo(ptLeft);
            pDC->LineTo(ptRight);
            pDC->LineTo(x + 1, y);
        }
        else
        {
            int e = rcArea.bottom - 1;
            if (e - y > kArrowHeight)
            {
                e = y + kArrowHeight;
            }
            pDC->MoveTo(x, y);
            pDC->LineTo(x, e);
            pDC->MoveTo(x + 1, y);
            pDC->LineTo(x + 1, e);
            pDC->MoveTo(x, e);
            pDC->LineTo(x - 2, e - 2);
            pDC->LineTo(x + 3, e - 2);
            pDC->LineTo(x + 1, e);
            pDC->LineTo(x, e);
        }
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        // MFC's CPen constructor throws when the pen cannot be made; the cell is then painted
        // without its arrow.
        e->Delete();
    }
}

// Draws the same kind of arrow, but the caller chooses the direction and there is no fallback for
// a narrow area. Without a grid the text measures 0, so a left-aligned cell gets its arrow at
// rect.left + 3.
void CGridCellTrade::DrawArrow(CDC* pDC, int bAscending, const CRect& rect)
{
    if (pDC == NULL)
    {
        return;
    }
    const int cx = GetTextExtent(GetText(), pDC).cx;
    const DWORD nFormat = GetFormat();
    int x;
    if ((nFormat & DT_CENTER) != 0)
    {
        x = rect.CenterPoint().x - cx / 2 - 2;
    }
    else if ((nFormat & DT_RIGHT) != 0)
    {
        x = rect.right - cx - 3;
    }
    else
    {
        x = rect.left + cx + 3;
    }
    const int y = rect.top + (rect.Height() - kArrowHeight) / 2;
    int e = rect.bottom - 1;
    if (e - y > kArrowHeight)
    {
        e = y + kArrowHeight;
    }
    try
    {
        CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(x, y);
        pDC->LineTo(x, e);
        pDC->MoveTo(x + 1, y);
        pDC->LineTo(x + 1, e);
        if (bAscending)
        {
            pDC->MoveTo(x, y);
            pDC->LineTo(x - 2, y + 2);
            pDC->LineTo(x + 3, y + 2);
            pDC->LineTo(x + 1, y);
            pDC->LineTo(x, y);
        }
        else
        {
            pDC->MoveTo(x, e);
            pDC->LineTo(x - 2, e - 2);
            pDC->LineTo(x + 3, e - 2);
            pDC->LineTo(x + 1, e);
            pDC->LineTo(x, e);
        }
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

// ---- Button ----------------------------------------------------------------------------------------------

void CGridCellTrade::DrawButton(CDC* pDC, int, int, CRect rect, BOOL)
{
    CGridCtrl* pGrid = GetGrid();
    const wchar_t* pszText = GetText();
    if (!m_bDrawButton || pDC == NULL || pGrid == NULL || pszText == NULL)
    {
        return;
    }
    CPoint ptCursor(-1, -1);
    ::GetCursorPos(&ptCursor);
    if (pGrid->GetSafeHwnd() != NULL)
    {
        pGrid->ScreenToClient(&ptCursor);
    }

    // The width is estimated as one "M" per character plus 18, not measured from the text itself.
    // Four characters with an "M" of 10 by 16 give a button 58 by 17, which starts 11 units in
    // when the area is 80 wide.
    const CSize sizeM = pDC->GetTextExtent(L"M", 1);
    const int cx = (int)wcslen(pszText) * sizeM.cx + 18;
    const int cy = sizeM.cy + 1;
    m_rcButton.left = rect.left + (rect.Width() - cx) / 2;
    m_rcButton.right = m_rcButton.left + cx;
    m_rcButton.top = rect.top + (rect.Height() - cy) / 2;
    m_rcButton.bottom = m_rcButton.top + cy;
    if (m_rcButton.left < rect.left || m_rcButton.right > rect.right || m_rcButton.top < rect.top
        || m_rcButton.bottom > rect.bottom)
    {
        // A button that does not fit is left out entirely, yet m_rcButton keeps the computed
        // position.
        return;
    }
    const bool bHover = m_rcButton.PtInRect(ptCursor) != FALSE;
    // Disabled wins over hover, so the cursor has no effect on a disabled button's colour.
    const COLORREF clr = m_bDisable ? m_clrButtonDisable : (bHover ? m_clrButtonHover : m_clrButtonNormal);

    // Clip regions are in device units: the rounded clip follows the DC's mapping.
    CRect rcDevice = m_rcButton;
    pDC->LPtoDP(rcDevice);
    CRgn rgnKept;
    // GetClipRgn copies into an existing region, so an empty one has to be made first.
    rgnKept.CreateRectRgn(0, 0, 0, 0);
    const int nKept = pDC->GetClipRgn(&rgnKept);
    CRgn rgnRound;
    if (rgnRound.CreateRoundRectRgn(rcDevice.left, rcDevice.top, rcDevice.right, rcDevice.bottom, 2, 2))
    {
        pDC->SelectClipRgn(&rgnRound);
    }
    pDC->FillSolidRect(m_rcButton, clr);
    // GetClipRgn answers 1 only when the DC had a clip region; otherwise NULL removes the rounded
    // one, which would else cut off everything drawn afterwards.
    pDC->SelectClipRgn(nKept > 0 ? &rgnKept : NULL);
}

void CGridCellTrade::InvalidateButton()
{
    CGridCtrl* pGrid = GetGrid();
    if (m_bDrawButton && pGrid != NULL && !m_rcButton.IsRectEmpty() && pGrid->GetSafeHwnd() != NULL)
    {
        // Uses the rectangle of the last DrawButton call; it is empty until the first one, and
        // then nothing is invalidated. The repaint picks the hover colour from the cursor position
        // at that time.
        pGrid->InvalidateRect(m_rcButton, FALSE);
    }
}

void CGridCellTrade::OnMouseEnter()
{
    InvalidateButton();
}

void CGridCellTrade::OnMouseOver()
{
    InvalidateButton();
}

void CGridCellTrade::OnMouseLeave()
{
    InvalidateButton();
}

// ---- Measuring -------------------------------------------------------------------------------------------

CSize CGridCellTrade::GetTextExtent(const wchar_t* pszText, CDC* pDC)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL)
    {
        return CSize(0, 0);
    }
    GridDC dc(pGrid, pDC);
    if (dc.Get() == NULL)
    {
        return CSize(0, 0);
    }
    // A null text is measured as an empty one, so the margins are still added; only a missing grid
    // or DC gives a zero size.
    return AddMargins(*this, MeasureText(*this, dc.Get(), pszText != NULL ? pszText : L"", 0));
}
