// CGuiTabWnd: painting, double-buffered through CMemDC.
#include <Trevix/GuiTabWnd.h>
#include <Trevix/DIBSectionLite.h>
#include <Trevix/MemDC.h>

namespace
{
// GuiDrawLayer alignment bits.
const UINT AlignVCentreLeft = 33;
const UINT AlignHCentreTop = 20;
const UINT AlignCentre = 48;

// COLORREF keeps red in its low byte: red 0xC9, green 0xD0, blue 0xD6.
const COLORREF ImageTabText = 0xD6D0C9;

// Stretches a bitmap's source area over the rectangle.
void StretchBitmap(CDC* pDC, CBitmap& bitmap, const CRect& rect, int nSrcX, int nSrcWidthLess)
{
    BITMAP bm;
    memset(&bm, 0, sizeof(bm));
    // Without a usable bitmap nothing is drawn, and the target keeps what it had.
    if (bitmap.GetSafeHandle() == NULL || !bitmap.GetBitmap(&bm))
        return;
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    // nSrcWidthLess counts the columns dropped in total: with nSrcX 1 and 2 less, a bitmap 100
    // wide supplies columns 1 to 98.
    pDC->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memDC, nSrcX, 0, bm.bmWidth - nSrcWidthLess,
                    bm.bmHeight, SRCCOPY);
    // A bitmap must be out of every device context before it can be deleted, and the callers'
    // bitmaps are locals that go right after this.
    memDC.SelectObject(pOld);
}

// A corner of a gradient fill in the colour, opaque.
TRIVERTEX Vertex(const CPoint& point, COLORREF clr)
{
    TRIVERTEX vertex;
    vertex.x = point.x;
    vertex.y = point.y;
    // Gradient channels are 16 bits wide, so the 8-bit value moves to the high byte: 255 becomes
    // 0xFF00.
    vertex.Red = static_cast<COLOR16>(GetRValue(clr) << 8);
    vertex.Green = static_cast<COLOR16>(GetGValue(clr) << 8);
    vertex.Blue = static_cast<COLOR16>(GetBValue(clr) << 8);
    vertex.Alpha = 0;
    return vertex;
}
}

// Claims the erase as done, so that Windows does not wipe the strip before OnPaint draws it, which
// would flicker.
BOOL CGuiTabWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CGuiTabWnd::OnPaint()
{
    CPaintDC paintDC(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    paintDC.SetBkColor(m_clrBackground);
    CMemDC dc(&paintDC, rcClient);
    if (m_nCount <= 0)
        return;
    if (m_bImageMode && m_nBkBitmapID != 0)
    {
        CBitmap background;
        if (background.LoadBitmap(m_nBkBitmapID))
            StretchBitmap(&dc, background, rcClient, 1, 2);
    }
    else
    {
        dc.FillSolidRect(&rcClient, m_clrBackground);
    }
    Drawtabs(&dc);
}

// Draws the tabs from m_nShowBegin on, each followed by its separator. The font and pen are
// selected once for the whole run and put back at the end, because the pen is a local that must
// not be destroyed while selected.
void CGuiTabWnd::Drawtabs(CDC* pDC)
{
    if (pDC == NULL)
        return;
    CFont* pOldFont = pDC->SelectObject(&m_font);
    CPen pen;
    if (m_nTabSpace > 0)
        pen.CreatePen(PS_SOLID, m_nTabSpace, m_clrFrame);
    CPen* pOldPen = pen.GetSafeHandle() != NULL ? pDC->SelectObject(&pen) : NULL;
    // In the PNG style m_nShowEnd is exclusive and cuts the run short; the other styles go on to
    // the last tab and leave the overflow to clipping.
    const int nEnd = m_eGraphicStyle == EGSPng ? m_nShowEnd : m_nCount;
    for (int i = m_nShowBegin; i < nEnd && i < m_pArray.GetSize(); ++i)
    {
        if (m_bImageMode)
            DrawImageTab(pDC, i);
        else
            DrawTab(pDC, i);
        // The separator is as wide as the gap and centred on the tab's right edge, so it must
        // follow the tab's own fill.
        if (m_nTabSpace > 0)
        {
            const CRect& rect = static_cast<const CGuiTab*>(m_pArray[i])->m_rect;
            pDC->MoveTo(rect.right, rect.top);
            pDC->LineTo(rect.right, rect.bottom);
        }
    }
    if (pOldPen != NULL)
        pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldFont);
}

// Paints a tab's background only, either flat or as a gradient. DrawTab calls it first, as it
// would cover the frame line and text.
void CGuiTabWnd::FillTab(CDC* pDC, const CRect& rcTab, long nTab, bool bCurrent)
{
    const COLORREF clrFill = bCurrent ? m_clrTabBkSelected : m_clrTabBk;
    if (m_eStyle != STYLE_GRADIENT)
    {
        CRect rect = rcTab;
        // Tabs not aligned to the top leave a one-pixel rim: a tab from (0,0) to (80,20) is filled
        // from (1,1) to (80,19), and the last tab also gives up its rightmost column.
        if (m_eAlign != ALN_TOP)
        {
            rect.left += 1;
            rect.top += 1;
            rect.bottom -= 1;
            if (nTab == m_nCount - 1)
                rect.right -= 1;
        }
        pDC->FillSolidRect(&rect, clrFill);
        return;
    }
    // A vertical gradient between the tab colour and the strip's background.
    COLORREF clrTop = bCurrent ? m_clrTabBkSelected : m_clrBackground;
    // With top alignment the current tab fades from its own colour into the background below, and
    // the others fade in from the background above. Any other alignment turns both upside down.
    COLORREF clrBottom = bCurrent ? m_clrBackground : m_clrTabBk;
    if (m_eAlign != ALN_TOP)
        std::swap(clrTop, clrBottom);
    TRIVERTEX vertices[2] = {Vertex(rcTab.TopLeft(), clrTop), Vertex(rcTab.BottomRight(), clrBottom)};
    // The two numbers are indexes into vertices: upper left corner, then lower right.
    GRADIENT_RECT mesh = {0, 1};
    // Saving the context is what lets RestoreDC drop the clip again; otherwise the next tabs would
    // be clipped to this one.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&rcTab);
    pDC->GradientFill(vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
    pDC->RestoreDC(nSaved);
}

void CGuiTabWnd::DrawTab(CDC* pDC, long nTab)
{
    // The count and the array size are separate values, so an index has to lie within both before
    // the array is read.
    if (pDC == NULL || nTab < 0 || nTab >= m_nCount || nTab >= m_pArray.GetSize())
        return;
    const CGuiTab* pTab = static_cast<const CGuiTab*>(m_pArray[nTab]);
    const CRect rcTab = pTab->m_rect;
    const bool bCurrent = nTab == m_nCurrent;
    FillTab(pDC, rcTab, nTab, bCurrent);
    if (bCurrent)
    {
        // A line along the top edge marks the current tab. The pen is deselected before it goes
        // out of scope.
        CPen pen(PS_SOLID, 1, m_clrFrame);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(rcTab.left, rcTab.top);
        pDC->LineTo(rcTab.right, rcTab.top);
        pDC->SelectObject(pOldPen);
    }
    DrawTabText(pDC, rcTab, pTab, bCurrent);
}

// Lays out icon and title in one of three ways: icon with the full title behind it, the full title
// centred alone, or a shortened title centred alone. The icon is given up first, as soon as both
// do not fit together.
void CGuiTabWnd::DrawTabText(CDC* pDC, const CRect& rcTab, const CGuiTab* pTab, bool bCurrent)
{
    const bool bHorizontal = IsHorizontal();
    const int nMode = bHorizontal ? 1 : 0;
    CRect rcText = rcTab;
    rcText.DeflateRect(1, 1);
    CString strText = ShownTitle(pTab);
    UINT nAlign = AlignCentre;

    const int nTextLength = bHorizontal ? GuiDrawLayer::GetTextWidth(pDC, strText, 1)
                                        : GuiDrawLayer::GetTextHeight(pDC, strText, 0);
    const int nRoom = bHorizontal ? rcText.Width() : rcText.Height();
    // The icon's extent along the strip plus two pixels of spacing.
    const int nIconCell = (bHorizontal ? m_sizeImage.cx : m_sizeImage.cy) + 2;
    // The unsigned cast turns a negative icon index into a huge one, so a single comparison
    // rejects both ends. Example: a 16-pixel icon takes a cell of 18, and with 60 pixels of text
    // it needs 78, which just fits a tab 80 wide after the one-pixel inset on both sides.
    const bool bIcon = m_imageList.GetSafeHandle() != NULL &&
                       static_cast<UINT>(pTab->m_nIcon) < static_cast<UINT>(m_imageList.GetImageCount()) &&
                       nIconCell + nTextLength <= nRoom;
    if (bIcon)
    {
        CRect rcCell = rcText;
        if (bHorizontal)
            rcCell.right = rcCell.left + nIconCell;
        else
            rcCell.bottom = rcCell.top + nIconCell;
        // Centres the icon in its cell in both directions; in a cell 18 wide, a 16-pixel icon
        // starts one pixel in.
        const CPoint ptIcon(rcCell.left + (rcCell.Width() - m_sizeImage.cx) / 2,
                            rcCell.top + (rcCell.Height() - m_sizeImage.cy) / 2);
        m_imageList.Draw(pDC, pTab->m_nIcon, ptIcon, ILD_TRANSPARENT);
        if (bHorizontal)
        {
            rcText.left = rcCell.right;
            nAlign = AlignVCentreLeft;
        }
        else
        {
            rcText.top = rcCell.bottom;
            nAlign = AlignHCentreTop;
        }
    }
    else if (nTextLength > nRoom)
    {
        // A horizontal title is cut to the prefix that fits, while a vertical one takes the stored
        // short title without measuring it.
        if (bHorizontal)
        {
            // The result needs its own string: the callee writes its output while it is still
            // reading the full text.
            CString strFitting;
            GetSuitableDisplayShortName(pDC, rcText, strText, strFitting);
            strText = strFitting;
        }
        else
        {
            strText = pTab->m_strShortTitle;
        }
    }
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(bCurrent ? m_clrTabTextSelected : m_clrTabText);
    GuiDrawLayer::DrawTextW(pDC, strText, rcText, nAlign, nMode);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

// Draws a tab's picture for its state, then the title over it. A missing picture skips only the
// first step, so the title still appears.
void CGuiTabWnd::DrawImageTab(CDC* pDC, long nTab)
{
    if (pDC == NULL || nTab < 0 || nTab >= m_nCount || nTab >= m_pArray.GetSize())
        return;
    const CGuiTab* pTab = static_cast<const CGuiTab*>(m_pArray[nTab]);
    const CRect& rcTab = pTab->m_rect;
    const bool bCurrent = nTab == m_nCurrent;
    // States stacked from the top: normal, hot, selected.
    const int nRow = bCurrent ? 2 : (nTab == m_nHotTab ? 1 : 0);
    if (m_eGraphicStyle == EGSBitmap)
    {
        CDC memDC;
        if (m_bmpTabs.GetSafeHandle() != NULL && memDC.CreateCompatibleDC(pDC))
        {
            CBitmap* pOld = memDC.SelectObject(&m_bmpTabs);
            // Each state is one tab height further down: with a height of 24 the selected picture
            // is copied from y 48.
            pDC->BitBlt(rcTab.left, rcTab.top, m_nImageTabWidth, m_nImageTabHeight, &memDC, 0,
                        nRow * m_nImageTabHeight, SRCCOPY);
            memDC.SelectObject(pOld);
        }
    }
    else if (m_eGraphicStyle == EGSPng && m_pPngImage != NULL)
    {
        // PNG states are two pixels lower than the tab and are drawn two pixels below its top.
        // With a height of 24 the rows are 22 high and the selected one starts at y 44.
        const int nStateHeight = m_nImageTabHeight - 2;
        CDIBSectionLite::DrawImageGp(pDC, m_pPngImage,
                                     CRect(rcTab.left, rcTab.top + 2, rcTab.right, rcTab.top + rcTab.Height()), 0,
                                     nRow * nStateHeight, m_nImageTabWidth, nStateHeight);
    }

    CString strText = ShownTitle(pTab);
    // The 10 pixels match the inset of 5 on both sides of the text rectangle below. The short
    // title is used as it is, with no second check.
    if (GuiDrawLayer::GetTextWidth(pDC, strText, 1) > m_nImageTabWidth - 10)
        strText = pTab->m_strShortTitle;
    CRect rcText = rcTab;
    rcText.DeflateRect(5, 2);
    COLORREF clrText = ImageTabText;
    if (bCurrent && m_eGraphicStyle == EGSBitmap)
        clrText = RGB(255, 255, 255);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    GuiDrawLayer::DrawTextW(pDC, strText, rcText, m_eGraphicStyle == EGSBitmap ? AlignCentre : AlignVCentreLeft, 1);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

void CGuiTabWnd::FillWithBitmap(CDC* pDC, UINT nBitmapID, const CRect& rect)
{
    if (pDC == NULL)
        return;
    CBitmap bitmap;
    if (bitmap.LoadBitmap(nBitmapID))
        StretchBitmap(pDC, bitmap, rect, 0, 0);
}

void CGuiTabWnd::GetSuitableDisplayShortName(CDC* pDC, const CRect& rect, const CString& strText, CString& strOut)
{
    // The longest prefix that fits, never less than one character.
    const bool bHorizontal = IsHorizontal();
    // The measuring direction follows the tab's orientation, as in DrawTabText.
    const int nRoom = bHorizontal ? rect.Width() : rect.Height();
    // An empty text gives an empty result, as the loop below then never runs.
    strOut = strText.Left(1);
    for (int n = 2; n <= strText.GetLength(); ++n)
    {
        const CString strPrefix = strText.Left(n);
        const int nLength = bHorizontal ? GuiDrawLayer::GetTextWidth(pDC, strPrefix, 1)
                                        : GuiDrawLayer::GetTextHeight(pDC, strPrefix, 0);
        // Stops at the first prefix that is too long: for widths 20, 45 and 60 in a room of 50,
        // two characters are kept.
        if (nLength > nRoom)
            break;
        strOut = strPrefix;
    }
}
