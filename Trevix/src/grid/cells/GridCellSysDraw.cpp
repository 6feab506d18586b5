// CGridCellSys: painting. The background follows the cell's state (normal, selected, focused,
// phase rows, fixed rows, blink fade); then come the fixed-cell border, the image, the sort
// arrow, the text (plain or as coloured group texts), the draw mark, the edge lines and the
// corner mark. Pens and brushes that cannot be made skip their step; the DC state saved at the
// start is restored on every path that saved it.
#include <Trevix/GridCellSys.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/IIoViewBase.h>
#include <Trevix/SkinManager.h>
#include <share/TextCoding.h>
#include <share/WinFuncs.h>

namespace
{
const COLORREF kEvenRowDefault = 0xEAEAEA;
const COLORREF kFixRowSplit = 0xABA8AA;
const COLORREF kBlinkGrey = 0x7F7F7F;
const COLORREF kSortArrow = 0x0000FF;
const COLORREF kCornerMark = 0x1717EA;
const int kBlinkSteps = 3;
const int kArrowWidth = 6;
const int kArrowLength = 14;

COLORREF SkinOneColor(E_SkinOneColor eKey, COLORREF clrFallback)
{
    unsigned long clr = clrFallback;
    CSkinManager::Ins()->GetOneColor(eKey, clr);
    return clr;
}

// Solid brushes of the last few fill colours, kept for the life of the process: backgrounds come
// in a handful of colours, and making a brush for every cell cost more than the fill. The brushes
// are only ever passed to FillRect, never selected, so none is in use when it is replaced.
class CFillBrushes
{
public:
    ~CFillBrushes()
    {
        for (HBRUSH hBrush : m_hBrush)
        {
            if (hBrush != NULL)
            {
                ::DeleteObject(hBrush);
            }
        }
    }

    HBRUSH For(COLORREF clr)
    {
        for (int i = 0; i < kCount; i++)
        {
            if (m_hBrush[i] != NULL && m_clr[i] == clr)
            {
                return m_hBrush[i];
            }
        }
        const HBRUSH hBrush = ::CreateSolidBrush(clr);
        if (hBrush == NULL)
        {
            return NULL;
        }
        if (m_hBrush[m_nNext] != NULL)
        {
            ::DeleteObject(m_hBrush[m_nNext]);
        }
        m_hBrush[m_nNext] = hBrush;
        m_clr[m_nNext] = clr;
        m_nNext = (m_nNext + 1) % kCount;
        return hBrush;
    }

private:
    static const int kCount = 4;
    HBRUSH m_hBrush[kCount] = {};
    COLORREF m_clr[kCount] = {};
    int m_nNext = 0;
};

void FillWithBrush(CDC* pDC, const CRect& rect, COLORREF clr)
{
    static CFillBrushes s_brushes;
    const HBRUSH hBrush = s_brushes.For(clr);
    if (hBrush != NULL)
    {
        ::FillRect(pDC->GetSafeHdc(), &rect, hBrush);
    }
}

// The attributes a system cell changes in a DC besides its font, put back at the end of its
// drawing during a paint pass (outside one the whole DC state is saved and restored).
class CCellDCState
{
public:
    explicit CCellDCState(CDC* pDC)
        : m_hDC(pDC->GetSafeHdc()),
          m_clrText(::GetTextColor(m_hDC)),
          m_clrBack(::GetBkColor(m_hDC)),
          m_nBkMode(::GetBkMode(m_hDC)),
          m_hFont(::GetCurrentObject(m_hDC, OBJ_FONT))
    {
        ::GetCurrentPositionEx(m_hDC, &m_ptPosition);
    }

    void Restore(bool bFont) const
    {
        ::SetTextColor(m_hDC, m_clrText);
        ::SetBkColor(m_hDC, m_clrBack);
        ::SetBkMode(m_hDC, m_nBkMode);
        ::MoveToEx(m_hDC, m_ptPosition.x, m_ptPosition.y, NULL);
        if (bFont && ::GetCurrentObject(m_hDC, OBJ_FONT) != m_hFont)
        {
            ::SelectObject(m_hDC, m_hFont);
        }
    }

private:
    HDC m_hDC;
    COLORREF m_clrText;
    COLORREF m_clrBack;
    int m_nBkMode;
    HGDIOBJ m_hFont;
    POINT m_ptPosition;
};

// The grid's client rectangle; FALSE when the grid has no window (painting elsewhere).
BOOL GridClientRect(CGridCtrl* pGrid, CRect& rect)
{
    rect.SetRectEmpty();
    if (pGrid->GetSafeHwnd() == NULL)
    {
        return FALSE;
    }
    pGrid->GetClientRect(&rect);
    return TRUE;
}

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// One edge line: dotted through DrawDottedLine, solid with the selected pen.
void EdgeLine(CDC* pDC, bool bDotted, int x1, int y1, int x2, int y2, COLORREF clr)
{
    if (bDotted)
    {
        DrawDottedLine(pDC, x1, y1, x2, y2, clr);
    }
    else
    {
        Line(pDC, x1, y1, x2, y2);
    }
}
}

void DrawDottedLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr)
{
    if (pDC == NULL)
    {
        return;
    }
    if (y1 == y2)
    {
        for (int x = x1; x < x2; ++x)
        {
            if (x % 2 == 0)
            {
                pDC->SetPixel(x, y1, clr);
            }
        }
    }
    if (x1 == x2)
    {
        for (int y = y1; y < y2; ++y)
        {
            if (y % 2 == 0)
            {
                pDC->SetPixel(x1, y, clr);
            }
        }
    }
}

BOOL CGridCellSys::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    if (IsHide() && !IsMerged())
    {
        return TRUE;
    }
    CGridCtrl* pGrid = m_pGrid;
    if (pGrid == NULL || pDC == NULL || rect.Width() <= 0 || rect.Height() <= 0)
    {
        return FALSE;
    }

    if (IsFixedRow())
    {
        m_crBkClr = GetViewColor(ESCGridFixedBk);
    }
    CRect rcClient;
    const BOOL bHasClient = GridClientRect(pGrid, rcClient);
    if (bHasClient && pGrid->IsAutoHideFragmentaryCell()
        && (rect.left < rcClient.left || rect.top < rcClient.top || rect.right > rcClient.right
            || rect.bottom > rcClient.bottom))
    {
        DrawFragmentary(pDC, rect, rcClient);
        return TRUE;
    }

    // In a paint pass the cell leaves its font selected for the next cell; a cell font of its
    // own is put back (the process-wide object is made again for the next such cell).
    const bool bPass = pGrid->IsInPaintPass(pDC) != FALSE;
    const CCellDCState passState(pDC);
    const int nSavedDC = bPass ? 0 : pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrText = DrawBackground(pDC, nRow, rect, bEraseBkgnd);

    if (IsFixed())
    {
        DrawFixedBorder(pDC, rect, rcClient);
    }

    if (!pDC->IsPrinting())
    {
        CFont* pFont = GetFontObject();
        if (pFont != NULL && pFont->GetSafeHandle() != ::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT))
        {
            pDC->SelectObject(pFont);
        }
    }

    CRect rcInner = rect;
    rcInner.DeflateRect((int)GetMargin(), (int)GetMargin());
    rcInner.right++;
    rcInner.bottom++;
    CRect rcText = rcInner;
    GetTextRect(rcText);
    DrawImage(pDC, rcInner, rcText);

    if (nRow == 0 && nCol == pGrid->GetSortColumn())
    {
        DrawSortArrowSys(pDC, rcInner);
    }

    rcText.right++;
    rcText.bottom++;
    pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);
    DrawCellText(pDC, rcText);

    DrawEdgeLines(pDC, rcInner);
    DrawVisbleFirstRowPolygonConner(pDC, rcInner, nRow, nCol);

    if (bPass)
    {
        passState.Restore(m_plfFont != NULL);
    }
    else
    {
        pDC->RestoreDC(nSavedDC);
    }
    return TRUE;
}

// The background of the focused, the selected or a normal cell, with the blink; answers the
// text colour (which a text blink changes).
COLORREF CGridCellSys::DrawBackground(CDC* pDC, int nRow, const CRect& rect, BOOL bEraseBkgnd)
{
    CGridCtrl* pGrid = m_pGrid;
    COLORREF clrText = ResolveTextColor();
    COLORREF clrBack = ResolveBackColor();
    if (m_crBkClr != CLR_DEFAULT)
    {
        bEraseBkgnd = TRUE;
    }
    COLORREF clrSelected = clrBack;
    // Only a selected, focused or drop-highlighted cell looks at the focus: asking the system for
    // it costs more than the rest of a plain cell's background.
    const bool bMarked = IsSelected() || IsFocused() || IsDropHighlighted();
    const BOOL bActive = bMarked && (pGrid->IsShowSelectWhenLoseFocus() || pGrid->HasFocusForPaint());
    const bool bUnderlined = pGrid->GetDrawSelectedCellStyle() == 1;
    if (bActive && IsSelected())
    {
        clrSelected = ResolveSelectedColor();
        if (!bUnderlined)
        {
            clrBack = clrSelected;
        }
    }

    const bool bBlink = (GetState() & CELL_STATE_CHANGED) != 0 && m_nBlinkStep > 0;
    const CRect rcFill(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    const CRect rcUnderline(rect.left, rect.bottom - 1, rect.right + 1, rect.bottom);
    // The blink: a fade of the background from clrFrom over the cell rectangle, or the text
    // colour animated towards the skin's second blink colour.
    auto blink = [&](COLORREF clrFrom, bool bUnderlineAfterFade) {
        if (!bBlink)
        {
            return;
        }
        if (m_nBlinkType == 1)
        {
            const COLORREF clrTarget = SkinOneColor(ESOCBlinkBk, clrFrom);
            if (clrFrom == clrTarget)
            {
                clrFrom = kBlinkGrey;
            }
            GetSmoothColor(clrFrom, clrTarget, m_nBlinkStep, kBlinkSteps, clrBack);
            FillWithBrush(pDC, rect, clrBack);
            if (bUnderlineAfterFade && bUnderlined)
            {
                FillWithBrush(pDC, CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom - 1), clrSelected);
                pDC->SetBkColor(clrBack);
            }
        }
        else if (m_nBlinkType == 2)
        {
            clrText = GetAniMovingColor2(clrText, SkinOneColor(ESOCBlinkText, clrText));
        }
    };

    if (bActive && (IsFocused() || IsDropHighlighted()))
    {
        if (IsSelected())
        {
            bEraseBkgnd = TRUE;
        }
        if (bEraseBkgnd)
        {
            FillWithBrush(pDC, rcFill, clrBack);
            if (bUnderlined)
            {
                FillWithBrush(pDC, rcUnderline, clrSelected);
                pDC->SetBkColor(clrBack);
            }
        }
        blink(clrBack, true);
    }
    else if (bActive && IsSelected())
    {
        pDC->FillSolidRect(rcFill, clrBack);
        if (bUnderlined)
        {
            pDC->FillSolidRect(rcUnderline, clrSelected);
            pDC->SetBkColor(clrBack);
        }
        blink(clrBack, true);
    }
    else
    {
        const COLORREF clrRow = RowColor(nRow, clrBack);
        if (bEraseBkgnd)
        {
            FillWithBrush(pDC, rcFill, clrRow);
            if (IsFixedRow() && pGrid->GetDrawFixRowSplit())
            {
                FillWithBrush(pDC, CRect(rect.right - 1, rect.top + 5, rect.right, rect.bottom - 4), kFixRowSplit);
            }
        }
        blink(clrRow, false);
    }
    return clrText;
}

// The background of a normal cell's row: with phase rows on (not in a fixed row), even rows take
// the cell's own even colour or the grid's (a light grey without one), odd rows the cell's own.
COLORREF CGridCellSys::RowColor(int nRow, COLORREF clrBack) const
{
    if (m_pGrid->GetUsePhaseRow() == 0 || IsFixedRow())
    {
        return clrBack;
    }
    if (nRow % 2 != 0)
    {
        return (m_bUserRowColor && m_crOddRow != CLR_DEFAULT) ? m_crOddRow : clrBack;
    }
    if (m_bUserRowColor)
    {
        return m_crEvenRow != CLR_DEFAULT ? m_crEvenRow : clrBack;
    }
    const COLORREF clrGridEven = m_pGrid->GetClrSettingEvenRow();
    return clrGridEven != CLR_DEFAULT ? clrGridEven : kEvenRowDefault;
}

// The image at the left of a left-aligned text (which then moves right), else centred in the
// strip GetTextRect keeps at the right.
void CGridCellSys::DrawImage(CDC* pDC, const CRect& rcInner, CRect& rcText)
{
    CImageList* pImageList = m_pGrid->GetImageList();
    IMAGEINFO info;
    if (pImageList == NULL || m_nImage < 0 || !pImageList->GetImageInfo(m_nImage, &info))
    {
        return;
    }
    const CRect rcImage(rcText.right, rcInner.top, rcInner.right, rcInner.bottom);
    const int cx = info.rcImage.right - info.rcImage.left;
    const int cy = info.rcImage.bottom - info.rcImage.top;
    int x;
    if ((GetFormat() & (DT_CENTER | DT_RIGHT)) == 0)
    {
        rcText.OffsetRect(cx + 1, 0);
        x = rcInner.left + 1;
    }
    else
    {
        x = rcImage.left + (rcImage.Width() - cx) / 2;
    }
    const int y = rcImage.top + (rcImage.Height() - cy) / 2;
    ::ImageList_Draw(pImageList->GetSafeHandle(), m_nImage, pDC->GetSafeHdc(), x, y, ILD_NORMAL);
}

// A cell partly outside the client area shows its background only (and, when the grid hides
// texts, its edge lines).
void CGridCellSys::DrawFragmentary(CDC* pDC, CRect rect, const CRect& rcClient)
{
    COLORREF clrFill;
    if (GetIoView() != NULL)
    {
        clrFill = GetViewColor(ESCBackground);
    }
    else
    {
        clrFill = m_crBkClr != CLR_DEFAULT ? m_crBkClr : GetViewColor(ESCBackground);
    }

    if (m_pGrid->GetHideTextFlag())
    {
        FillWithBrush(pDC, CRect(rect.left, rect.top, rect.right, rect.bottom + 1), clrFill);
        try
        {
            const COLORREF clrLine = ResolveLineColor();
            CPen pen(PS_SOLID, 10, clrLine);
            CPen* pOldPen = pDC->SelectObject(&pen);
            const UINT f = m_nRectDrawFlag;
            if (CheckFlag(f, GRIDCELLSYS_LINE_TOP_DOT | GRIDCELLSYS_LINE_TOP))
            {
                EdgeLine(pDC, !CheckFlag(f, GRIDCELLSYS_LINE_TOP), rect.left, rect.top, rect.right, rect.top, clrLine);
            }
            if (CheckFlag(f, GRIDCELLSYS_LINE_BOTTOM_DOT | GRIDCELLSYS_LINE_BOTTOM))
            {
                EdgeLine(pDC, !CheckFlag(f, GRIDCELLSYS_LINE_BOTTOM), rect.left, rect.bottom, rect.right, rect.bottom, clrLine);
            }
            if (CheckFlag(f, GRIDCELLSYS_LINE_LEFT_DOT | GRIDCELLSYS_LINE_LEFT))
            {
                EdgeLine(pDC, !CheckFlag(f, GRIDCELLSYS_LINE_LEFT), rect.left, rect.top, rect.left, rect.bottom, clrLine);
            }
            if (CheckFlag(f, GRIDCELLSYS_LINE_RIGHT_DOT | GRIDCELLSYS_LINE_RIGHT))
            {
                EdgeLine(pDC, !CheckFlag(f, GRIDCELLSYS_LINE_RIGHT), rect.right, rect.top, rect.right, rect.bottom, clrLine);
            }
            pDC->SelectObject(pOldPen);
        }
        catch (CResourceException* e)
        {
            e->Delete();
        }
        return;
    }

    const int nLeft = (m_pGrid->GetGridLines() & GVL_VERT) != 0 ? rect.left : rect.left - 1;
    FillWithBrush(pDC, CRect(nLeft, rect.top, rect.right + 1, rect.bottom + 1), clrFill);
    if (IsFixed())
    {
        DrawFixedBorder(pDC, rect, rcClient);
    }
}

// The outline of a fixed cell in the grid-line colour when the grid draws lines; the rectangle
// then shrinks by one pixel on every side.
void CGridCellSys::DrawFixedBorder(CDC* pDC, CRect& rect, const CRect& rcClient)
{
    if (m_pGrid->GetGridLines() != 0)
    {
        CRect rcBorder = rect;
        if (m_pGrid->IsDrawFixedCellGridLineAsNormal())
        {
            rcBorder.left = rcBorder.left - 1 > rcClient.left ? rcBorder.left - 1 : rcClient.left;
            rcBorder.top = rcBorder.top - 1 > rcClient.top ? rcBorder.top - 1 : rcClient.top;
        }
        try
        {
            CPen pen(PS_SOLID, 1, GetViewColor(ESCGridLine));
            CPen* pOldPen = pDC->SelectObject(&pen);
            pDC->MoveTo(rcBorder.left, rcBorder.top);
            pDC->LineTo(rcBorder.left, rcBorder.bottom);
            pDC->LineTo(rcBorder.right, rcBorder.bottom);
            pDC->LineTo(rcBorder.right, rcBorder.top);
            pDC->LineTo(rcBorder.left, rcBorder.top);
            pDC->SelectObject(pOldPen);
        }
        catch (CResourceException* e)
        {
            e->Delete();
        }
        rect = rcBorder;
    }
    rect.DeflateRect(1, 1);
}

// The red arrow of the sort column's header, beside the text (or at the left when the text
// leaves no room): pointing up for an ascending sort, down for a descending one.
void CGridCellSys::DrawSortArrowSys(CDC* pDC, const CRect& rect)
{
    const int nTextWidth = GetTextExtent(GetText(), pDC).cx;
    const DWORD nFormat = GetFormat();
    const bool bNarrow = rect.Width() - nTextWidth < kArrowWidth;
    int x;
    int y;
    if (bNarrow)
    {
        x = rect.left + 3;
        y = rect.top + 6;
    }
    else
    {
        if ((nFormat & DT_CENTER) != 0)
        {
            x = rect.CenterPoint().x - nTextWidth / 2 - 2;
        }
        else if ((nFormat & DT_RIGHT) != 0)
        {
            x = rect.right - nTextWidth - 3;
        }
        else
        {
            x = rect.left + nTextWidth + 3;
        }
        y = rect.top + (rect.Height() - kArrowLength) / 2;
    }

    try
    {
        CPen pen(PS_SOLID, 1, kSortArrow);
        CPen* pOldPen = pDC->SelectObject(&pen);
        if (m_pGrid->GetSortAscending())
        {
            CPoint tail(x, rect.bottom);
            if (tail.y - y > kArrowLength)
            {
                tail.y = y + kArrowLength;
            }
            const CPoint left(bNarrow ? rect.left : x - 2, y + 2);
            const CPoint right(x + 3, y + 2);
            Line(pDC, x, y, tail.x, tail.y);
            Line(pDC, x + 1, y, x + 1, tail.y);
            pDC->MoveTo(x, y);
            pDC->LineTo(left);
            pDC->LineTo(right);
            pDC->LineTo(x + 1, y);
            pDC->LineTo(x, y);
        }
        else
        {
            CPoint tail(x, rect.bottom - 1);
            if (tail.y - y > kArrowLength)
            {
                tail.y = y + kArrowLength;
            }
            const CPoint left(x - 2, tail.y - 2);
            const CPoint right(x + 3, tail.y - 2);
            Line(pDC, x, y, tail.x, tail.y);
            Line(pDC, x + 1, y, x + 1, tail.y);
            pDC->MoveTo(tail);
            pDC->LineTo(left);
            pDC->LineTo(right);
            pDC->LineTo(x + 1, tail.y);
            pDC->LineTo(tail);
        }
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

// The group texts side by side, or the cell text with its draw mark.
void CGridCellSys::DrawCellText(CDC* pDC, const CRect& rcText)
{
    if (m_aGroupText.GetSize() > 0)
    {
        if (m_aGroupColor.GetSize() != m_aGroupText.GetSize())
        {
            return;
        }
        // Each piece is placed by its own width; pieces wider together than the cell are cut at
        // its edge, as a plain text is, instead of running into the next column.
        const int nSaved = pDC->SaveDC();
        pDC->IntersectClipRect(rcText);
        int nLeft = rcText.left;
        for (INT_PTR i = 0; i < m_aGroupText.GetSize() && nLeft < rcText.right; ++i)
        {
            const CString& strPiece = m_aGroupText[i];
            const int nWidth = pDC->GetTextExtent(strPiece).cx;
            CRect rcPiece(nLeft, rcText.top, nLeft + nWidth + 2, rcText.bottom);
            pDC->SetTextColor(m_aGroupColor[i]);
            pDC->DrawText(strPiece, rcPiece, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            nLeft = rcPiece.right;
        }
        pDC->RestoreDC(nSaved);
        return;
    }

    const DWORD nFormat = GetFormat();
    const _GV_DRAWMARK_ITEM& mark = GetDrawMarkItem();
    const int nMarkWidth = GetDrawMarkTextExtent(pDC).cx;
    // The text is measured only when its width decides something: whether a left-aligned text
    // takes back the room kept at its right, and where the mark goes. Measuring every cell's
    // text would cost as much as drawing it.
    int nTextWidth = -1;
    auto textWidth = [&]() {
        if (nTextWidth < 0)
        {
            nTextWidth = GetTextExtent(GetText(), pDC).cx;
        }
        return nTextWidth;
    };
    const bool bLeftAligned = (nFormat & (DT_RIGHT | DT_CENTER)) == 0;
    const CRect rcPadding = GetTextPadding();
    CRect rcPadded(rcText.left + rcPadding.left, rcText.top + rcPadding.top,
                   rcText.right - rcPadding.right, rcText.bottom - rcPadding.bottom);
    rcPadded.right -= nMarkWidth;
    if (rcPadded.right < rcPadded.left
        || (bLeftAligned && rcPadded.right != rcText.right && rcPadded.Width() < textWidth()))
    {
        rcPadded.right = rcText.right;
    }

    // A filled dot is shown as an empty and a filled one, of which the right half shows.
    if (m_strText == L"●")
    {
        const wchar_t* pszPair = L"○●";
        const int nHalf = pDC->GetTextExtent(pszPair).cx / 2;
        CRect rcPair = rcPadded;
        if (rcPair.Width() > nHalf)
        {
            rcPair.left = rcPair.right - nHalf;
        }
        pDC->DrawText(pszPair, -1, rcPair, nFormat | DT_NOPREFIX);
    }
    else
    {
        pDC->DrawText(GetText(), -1, rcPadded, nFormat | DT_NOPREFIX);
    }

    if (mark.nMarkType == 0)
    {
        return;
    }
    CRect rcMark = rcText;
    rcMark.InflateRect(0, (int)GetMargin());
    if ((nFormat & DT_CENTER) != 0)
    {
        rcMark.left = rcPadded.right - (rcPadded.Width() - textWidth()) / 2;
    }
    else if ((nFormat & DT_RIGHT) != 0)
    {
        rcMark.left = rcMark.right - nMarkWidth;
    }
    else
    {
        rcMark.left += textWidth();
    }
    CFont font;
    if (!InitDrawMarkFont(font))
    {
        return;
    }
    const COLORREF clrMark = mark.clrMark != CLR_DEFAULT ? mark.clrMark : GetViewColor(ESCAmount);
    const COLORREF clrOldText = pDC->SetTextColor(clrMark);
    CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(mark.strMark, -1, rcMark, DT_SINGLELINE | (mark.nMarkType == 2 ? DT_BOTTOM : 0));
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOldText);
}

// The edge lines chosen with SetCellRectDrawFlag, placed just outside the inner rectangle.
void CGridCellSys::DrawEdgeLines(CDC* pDC, const CRect& q)
{
    const UINT f = m_nRectDrawFlag;
    if (f == 0)
    {
        return;
    }
    try
    {
        const COLORREF clr = ResolveLineColor();
        CPen pen(PS_SOLID, 1, clr);
        CPen* pOldPen = pDC->SelectObject(&pen);
        if (CheckFlag(f, GRIDCELLSYS_LINE_TOP_DOT))
            DrawDottedLine(pDC, q.left - 3, q.top - 1, q.right + 3, q.top - 1, clr);
        if (CheckFlag(f, GRIDCELLSYS_LINE_TOP))
            Line(pDC, q.left - 3, q.top - 1, q.right + 3, q.top - 1);
        if (CheckFlag(f, GRIDCELLSYS_LINE_BOTTOM_DOT))
            DrawDottedLine(pDC, q.left - 2, q.bottom + 1, q.right + 2, q.bottom + 1, clr);
        if (CheckFlag(f, GRIDCELLSYS_LINE_BOTTOM))
            Line(pDC, q.left - 3, q.bottom + 1, q.right + 3, q.bottom + 1);
        if (CheckFlag(f, GRIDCELLSYS_LINE_LEFT_DOT))
            DrawDottedLine(pDC, q.left - 1, q.top - 2, q.left - 1, q.bottom + 2, clr);
        if (CheckFlag(f, GRIDCELLSYS_LINE_LEFT))
            Line(pDC, q.left - 1, q.top - 2, q.left - 1, q.bottom + 2);
        if (CheckFlag(f, GRIDCELLSYS_LINE_RIGHT_DOT))
            DrawDottedLine(pDC, q.right + 1, q.top - 2, q.right + 1, q.bottom + 2, clr);
        if (CheckFlag(f, GRIDCELLSYS_LINE_RIGHT))
            Line(pDC, q.right + 1, q.top - 3, q.right + 1, q.bottom + 2);
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

void CGridCellSys::DrawVisbleFirstRowPolygonConner(CDC* pDC, CRect rect, int nRow, int nCol)
{
    if (pDC == NULL || m_pGrid == NULL || !m_pGrid->HavePolygonConer() || m_pGrid->GetFixedRowCount() != 0)
    {
        return;
    }
    const CCellID topLeft = m_pGrid->GetTopleftNonFixedCell(FALSE);
    if (!topLeft.IsValid() || topLeft.row != nRow)
    {
        return;
    }
    if (nCol == 0)
    {
        rect.left = 0;
        rect.top = 0;
        DrawPolygonBorder(pDC, rect, true, kCornerMark, kCornerMark);
    }
    if (nCol == m_pGrid->GetColumnCount() - 1)
    {
        CRect rcClient;
        GridClientRect(m_pGrid, rcClient);
        rect.top = 0;
        rect.right = rcClient.right;
        DrawPolygonBorder(pDC, rect, false, kCornerMark, kCornerMark);
    }
}
