// CDialogEx: painting the non-client area (gradient caption, frames, caption buttons, text).
#include <Trevix/DialogEx.h>
#include <Trevix/ColorStep.h>
#include <Trevix/SkinManager.h>
#include <share/ImageFuncs.h>

namespace
{
// Button strip cells: normal 0 to 3, hot 4 to 7, pressed 8 to 11.
enum { CellMin = 0, CellMax = 1, CellRestore = 2, CellClose = 3, CellCount = 12, HotCells = 4, PressedCells = 8 };

// The close glyph's colour while hot or pressed.
COLORREF CloseActiveColor(DWORD dwNeedChangeColor, DWORD dwNeedDrawSpliter, COLORREF clrChanged)
{
    // A COLORREF holds red in its lowest byte, so 0x00007F is a dark red. The caller's clrChanged
    // counts only when dwNeedChangeColor is set and dwNeedDrawSpliter is not.
    if (dwNeedChangeColor == 0)
        return 0x00007F;
    return dwNeedDrawSpliter != 0 ? 0xFFFFFF : clrChanged;
}
} // namespace

void CDialogEx::OnNcPaint()
{
    if (!::IsWindow(m_hWnd))
        return;
    CWindowDC dc(this);
    const int nOldStretch = dc.SetStretchBltMode(COLORONCOLOR);
    const MSG* pMsg = GetCurrentMessage();
    // For WM_NCPAINT, wParam is the update region, or 1 for the whole frame. The message must be
    // checked because the mouse handlers call this method directly, and their wParam is a hit
    // code, not a region.
    if (pMsg != NULL && pMsg->hwnd == m_hWnd && pMsg->message == WM_NCPAINT && pMsg->wParam != 1)
    {
        // The update region is in screen coordinates; the window context's origin is the
        // window's top-left corner.
        CRgn rgn;
        // CombineRgn needs an existing destination region. The copy is what gets shifted, so the
        // system's own region stays as it was.
        rgn.CreateRectRgn(0, 0, 0, 0);
        if (::CombineRgn(static_cast<HRGN>(rgn.GetSafeHandle()), reinterpret_cast<HRGN>(pMsg->wParam), NULL,
                         RGN_COPY) != ERROR)
        {
            CRect rcWindow;
            GetWindowRect(rcWindow);
            // For a window at (100, 50), the region's point (100, 50) becomes (0, 0), the origin
            // of the window context.
            rgn.OffsetRgn(-rcWindow.left, -rcWindow.top);
            dc.SelectClipRgn(&rgn, RGN_AND);
        }
    }
    DrawMyNcPaint(dc);
    dc.SetStretchBltMode(nOldStretch);
}

// Paints back to front: gradient, lines and frame strips, buttons, region outline, then the title.
// Moving the gradient later would cover the rest, as it fills the whole caption.
void CDialogEx::DrawMyNcPaint(CWindowDC& dc)
{
    // Caption gradient: the top row in the start colour, then one ramp step per row.
    CColorStep ramp(m_clrCaptionStart, m_clrCaptionEnd, m_rcCaption.Height(), true);
    dc.FillSolidRect(m_rcCaption.left, m_rcCaption.top, m_rcCaption.Width(), 1, ramp.GetColor());
    // A caption of 30 rows takes one GetColor and 29 NextColor calls, so the number of steps
    // follows the height given to the ramp.
    for (int y = m_rcCaption.top + 1; y < m_rcCaption.bottom; ++y)
        dc.FillSolidRect(m_rcCaption.left + 1, y, m_rcCaption.right - m_rcCaption.left - 1, 1, ramp.NextColor());

    if (m_dwNeedDrawSpliter != 0)
    {
        dc.FillSolidRect(m_rcCaption.left + m_nBorderWidth, m_rcCaption.bottom - 1,
                         m_rcCaption.right - 2 * m_nBorderWidth, 1, m_clrFrame);
        CPen pen(PS_SOLID, 1, m_clrFrame);
        CPen* pOldPen = dc.SelectObject(&pen);
        // The close button starts 23 pixels from the right edge when buttons are 18 wide, so this
        // line stands two pixels to its left.
        dc.MoveTo(m_rcCaption.right - 25, m_rcCaption.top);
        dc.LineTo(m_rcCaption.right - 25, m_rcCaption.bottom);
        dc.SelectObject(pOldPen);
    }

    dc.FillSolidRect(m_rcLeft, m_clrFrame);
    dc.FillSolidRect(m_rcRight, m_clrFrame);
    // Starting one row above the window, this two-row bar shows as a single row at the top.
    dc.FillSolidRect(m_rcCaption.left, m_rcCaption.top - 1, m_rcCaption.Width(), 2, m_clrFrame);
    dc.FillSolidRect(m_rcBottom, m_clrFrame);
    dc.FillSolidRect(m_rcTop, m_clrFrame);

    // With no Graphics object the buttons are drawn as font glyphs, not from the image strip.
    DrawSCButtons(dc, NULL);

    CRgn rgnWindow;
    rgnWindow.CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn copies into a region that must already exist, and returns ERROR when the window
    // has none; the outline is then left out.
    const int nRegion = GetWindowRgn(static_cast<HRGN>(rgnWindow.GetSafeHandle()));
    if (nRegion != ERROR && nRegion != NULLREGION)
    {
        CBrush white(0xFFFFFF);
        dc.FrameRgn(&rgnWindow, &white, 1, 1);
    }

    CString StrText;
    GetWindowText(StrText);
    // An emptied m_rcMin has left 0, so the text ends at the close button. For a width of 300 with
    // 18-pixel buttons, the right limit is 241 - 5 = 236 with all three buttons and 277 - 5 = 272
    // with close alone.
    CRect rcText(m_rcCaption.left + 5, m_rcClose.top + 2, (m_rcMin.left >= 1 ? m_rcMin.left : m_rcClose.left) - 5,
                 m_rcCaption.bottom);
    CFont font;
    font.CreateFont(m_bToolWindow ? -12 : -14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, 0, 0, 0,
                    L"宋体");
    CFont* pOldFont = dc.SelectObject(&font);
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = dc.SetTextColor(m_clrCaptionText);
    dc.DrawText(StrText, rcText, DT_WORD_ELLIPSIS);
    dc.SetTextColor(clrOldText);
    dc.SetBkMode(nOldMode);
    // The font has to be out of the context before it is deleted.
    dc.SelectObject(pOldFont);
    font.DeleteObject();
}

void CDialogEx::DrawGlyph(CDC& dc, const wchar_t* pszGlyph, CRect rect, COLORREF clr)
{
    // The text colour is left changed; DrawSCButtons puts the old one back after its last glyph.
    dc.SetTextColor(clr);
    // DT_VCENTER takes effect only together with DT_SINGLELINE.
    dc.DrawText(pszGlyph, 1, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Draws the buttons for m_nButtonState in one of two ways: cells of m_pStripImage when pGraphics
// is given, otherwise Marlett characters, where 0, 1, 2 and r are the minimize, maximize, restore
// and close signs.
void CDialogEx::DrawSCButtons(CWindowDC& dc, Gdiplus::Graphics* pGraphics)
{
    CFont font;
    // The font height follows the button height, so the signs shrink with a low caption.
    font.CreateFont(-m_rcClose.Height(), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Marlett");
    CFont* pOldFont = dc.SelectObject(&font);
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = dc.GetTextColor();

    if (m_bCloseOnly || m_bToolWindow)
    {
        if (pGraphics != NULL)
        {
            // A state that belongs to maximize or minimize keeps -1, and no cell is drawn.
            int nCell = -1;
            if (m_nButtonState == StateNone)
                nCell = CellClose;
            else if (m_nButtonState == StateCloseHot)
                nCell = CellClose + HotCells;
            else if (m_nButtonState == StateClosePressed)
                nCell = CellClose + PressedCells;
            if (nCell >= 0)
                DrawImage(*pGraphics, m_pStripImage, m_rcClose, CellCount, nCell, 1);
        }
        else
        {
            CRect rect = m_rcClose;
            COLORREF clr = m_clrButtonGlyph;
            if (m_nButtonState == StateCloseHot)
                clr = CloseActiveColor(m_dwNeedChangeColor, m_dwNeedDrawSpliter, 0x4580FF);
            else if (m_nButtonState == StateClosePressed)
            {
                clr = CloseActiveColor(m_dwNeedChangeColor, m_dwNeedDrawSpliter, 0x4545FF);
                rect.OffsetRect(2, 2);
            }
            DrawGlyph(dc, L"r", rect, clr);
        }
    }
    else
    {
        const DWORD dwStyle = GetStyle();
        unsigned long clrHot = m_clrButtonGlyph;
        CSkinManager::Ins()->GetOneColor(ESOCDlgButtonGlyphHot, clrHot);
        unsigned long clrClose = m_clrButtonGlyph;
        unsigned long clrMax = m_clrButtonGlyph;
        unsigned long clrMin = m_clrButtonGlyph;
        // The mouse handlers do not set a hot or pressed state for a button whose style bit is
        // absent, so the switch below leaves this colour in place.
        if ((dwStyle & WS_MAXIMIZEBOX) == 0)
            CSkinManager::Ins()->GetOneColor(ESOCDlgButtonDisabled, clrMax);
        if ((dwStyle & WS_MINIMIZEBOX) == 0)
            CSkinManager::Ins()->GetOneColor(ESOCDlgButtonDisabled, clrMin);
        int nCellClose = CellClose, nCellMax = CellMax, nCellMin = CellMin;
        const wchar_t* pszMax = L"1";
        const wchar_t* pszMin = L"0";
        // The restore sign replaces the button whose release posts SC_RESTORE: minimize in a
        // minimized window, maximize in a maximized one.
        if (IsIconic())
        {
            nCellMin = CellRestore;
            pszMin = L"2";
        }
        else if (IsZoomed())
        {
            nCellMax = CellRestore;
            pszMax = L"2";
        }
        CRect rcClose = m_rcClose, rcMax = m_rcMax, rcMin = m_rcMin;
        switch (m_nButtonState)
        {
        case StateMaxHot:
            // Cells add up as base plus state: a hot maximize button in a maximized window is 2 +
            // 4 = 6, and a pressed close button is 3 + 8 = 11, the last of the 12.
            nCellMax += HotCells;
            clrMax = clrHot;
            break;
        case StateMinHot:
            nCellMin += HotCells;
            clrMin = clrHot;
            break;
        case StateCloseHot:
            nCellClose += HotCells;
            clrClose = CloseActiveColor(m_dwNeedChangeColor, m_dwNeedDrawSpliter, 0x454550);
            break;
        case StateMaxPressed:
            nCellMax += PressedCells;
            clrMax = clrHot;
            // Only the local copy moves, so the pressed glyph shifts while the rectangle used for
            // hit tests stays. The strip cells are drawn in the unshifted member rectangles.
            rcMax.OffsetRect(2, 2);
            break;
        case StateMinPressed:
            nCellMin += PressedCells;
            clrMin = clrHot;
            rcMin.OffsetRect(2, 2);
            break;
        case StateClosePressed:
            nCellClose += PressedCells;
            clrClose = CloseActiveColor(m_dwNeedChangeColor, m_dwNeedDrawSpliter, 0x454550);
            rcClose.OffsetRect(2, 2);
            break;
        default:
            break;
        }
        if (pGraphics != NULL)
        {
            DrawImage(*pGraphics, m_pStripImage, m_rcClose, CellCount, nCellClose, 1);
            DrawImage(*pGraphics, m_pStripImage, m_rcMax, CellCount, nCellMax, 1);
            DrawImage(*pGraphics, m_pStripImage, m_rcMin, CellCount, nCellMin, 1);
        }
        else
        {
            // The glyph is centred vertically, so lowering the top by 3 moves it down by about
            // half of that.
            rcClose.top += 3;
            DrawGlyph(dc, L"r", rcClose, clrClose);
            DrawGlyph(dc, pszMax, rcMax, clrMax);
            DrawGlyph(dc, pszMin, rcMin, clrMin);
        }
    }

    dc.SetTextColor(clrOldText);
    dc.SetBkMode(nOldMode);
    dc.SelectObject(pOldFont);
    font.DeleteObject();
}
