/*
 * Lays out and paints a scroll bar made of skin bitmaps, and converts between the scroll position
 * and the thumb's pixel offset. A position set from code goes through UpdateThumbPosition, while
 * an offset from the mouse goes through SetPositionFromThumb; both limit the offset and let
 * CalcLayout renew the rectangles used for hit tests. Lengths along the bar come from the
 * horizontal images in both orientations, because a vertical bar is painted sideways and then
 * turned. The thumb appears only with a range other than zero. Scroll messages go to the owner and
 * the listeners, changes made from code to the listeners alone.
 */
#include <Trevix/XScrollBar.h>
#include <Trevix/SkinManager.h>

// The bar's geometry, drawing and creation; the mouse, timers and steps are in
// XScrollBarMouse.cpp.

BEGIN_MESSAGE_MAP(CXScrollBar, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CXScrollBar::CXScrollBar()
    : m_bUseAppRes(FALSE),
      m_pOwner(NULL),
      m_nHorzThumbOffset(-1),
      m_nVertThumbOffset(25),
      m_nThickness(12),
      m_nPos(0),
      m_nMinPos(0),
      m_nMaxPos(0),
      m_nRange(0),
      m_dwStep(1),
      m_rcThumb(-1, -1, -1, -1),
      m_rcArrow1(-1, -1, -1, -1),
      m_rcArrow2(-1, -1, -1, -1),
      m_rcClient(-1, -1, -1, -1),
      m_hHoverCursor(NULL),
      m_bHoverCursorCopied(FALSE),
      m_clrThumb(0),
      m_clrThumbHover(0x00CCFF),
      m_bThumbColor(FALSE),
      m_bChannelColor(TRUE),
      m_bThumbGripper(TRUE),
      m_bHover(FALSE),
      m_bRightPressed(FALSE),
      m_bLeftPressed(FALSE),
      m_bUpPressed(FALSE),
      m_bDownPressed(FALSE),
      m_bThumbPressed(FALSE),
      m_bDragging(FALSE),
      m_bHorizontal(TRUE),
      m_nGrabOffset(0),
      m_clrBorder(0xE6E6E6),
      m_clrFrame(0xD7D7D7),
      m_dwDynThumbLength(0),
      m_nResSet(0)
{
    // -1 means no image: LoadBarBitmap refuses it and DrawHorizontal leaves out the arrow. It is
    // set before the lookup, so an id the lookup does not write stays -1.
    for (int i = 0; i < ImageCount; ++i)
        m_aHorzID[i] = m_aVertID[i] = -1;
    InitResurceId(FALSE);
}

CXScrollBar::~CXScrollBar()
{
    // The shared system hand cursor is not ours to destroy; a copy taken from another module is.
    if (m_hHoverCursor != NULL && m_bHoverCursorCopied)
        ::DestroyCursor(m_hHoverCursor);
    m_hHoverCursor = NULL;
    m_aListener.RemoveAll();
}

// Fills the image ids and the frame colour for the set in m_nResSet: set 0 comes from the skin's
// ordinary images, other sets from its trade images with a fixed frame colour.
void CXScrollBar::InitResurceId(BOOL bRedraw)
{
    CSkinManager* pSkin = CSkinManager::Ins();
    for (int i = 0; i < ImageCount; ++i)
    {
        // The skin ids are reached by counting up from the first one, so their enum order must
        // match that of the bar's image slots.
        const E_SkinImgID eHorz = static_cast<E_SkinImgID>(ESIIScrollLeftArrow + i);
        const E_SkinImgID eVert = static_cast<E_SkinImgID>(ESIIScrollDownArrow + i);
        if (m_nResSet == 0)
        {
            pSkin->GetImageID(eHorz, m_aHorzID[i]);
            pSkin->GetImageID(eVert, m_aVertID[i]);
        }
        else
        {
            pSkin->GetTradeImageID(eHorz, m_aHorzID[i], m_nResSet);
            pSkin->GetTradeImageID(eVert, m_aVertID[i], m_nResSet);
        }
    }
    if (m_nResSet == 0)
    {
        // The present frame colour stays when the skin has none to give.
        unsigned long clr = m_clrFrame;
        if (pSkin->GetOneColor(ESOCFrame, clr))
            m_clrFrame = clr;
    }
    else
    {
        m_clrFrame = m_nResSet == 2 ? 0x000000 : 0xD7D7D7;
    }
    if (bRedraw && GetSafeHwnd() != NULL)
        Invalidate();
}

void CXScrollBar::ChangeScrolBarRes(int nSet)
{
    m_nResSet = nSet;
    InitResurceId(TRUE);
}

void CXScrollBar::LoadHoverCursor()
{
    if (m_hHoverCursor != NULL)
        return;
    m_hHoverCursor = ::LoadCursorW(NULL, IDC_HAND);
    if (m_hHoverCursor != NULL)
        return;
    // Old systems without a hand cursor: the one of the help program, copied so that it
    // outlives the module it came from.
    wchar_t szPath[MAX_PATH] = {0};
    const UINT nLength = ::GetWindowsDirectoryW(szPath, MAX_PATH);
    // The name added below has 13 characters and a terminator, and wcscat does not check the room
    // itself.
    if (nLength == 0 || nLength + 14 >= MAX_PATH)
        return;
    wcscat(szPath, L"\\winhlp32.exe");
    // Mapped as a data file, the module gives its resources without its code being run.
    HMODULE hModule = ::LoadLibraryExW(szPath, NULL, LOAD_LIBRARY_AS_DATAFILE);
    if (hModule == NULL)
        return;
    HCURSOR hCursor = ::LoadCursorW(hModule, MAKEINTRESOURCEW(106));
    if (hCursor != NULL)
    {
        m_hHoverCursor = (HCURSOR)::CopyIcon((HICON)hCursor);
        m_bHoverCursorCopied = m_hHoverCursor != NULL;
    }
    ::FreeLibrary(hModule);
}

// Both public creation methods end here, with the rectangle already in the parent's client
// coordinates. The orientation is set before the window exists, so that messages arriving during
// creation find the right one.
BOOL CXScrollBar::CreateBar(DWORD dwStyle, CWnd* pParent, const CRect& rcParentClient, UINT nID)
{
    m_pOwner = pParent;
    m_bHorizontal = (dwStyle & SBS_VERT) == 0;
    LoadHoverCursor();
    if (!CStatic::Create(L"", dwStyle, rcParentClient, pParent, nID))
        return FALSE;
    const CSize sizeThumb = BitmapSize(m_bHorizontal ? m_aHorzID[Thumb] : m_aVertID[Thumb]);
    // Without a thumb image the thickness keeps its starting value of 12.
    if (sizeThumb.cy > 0)
        m_nThickness = sizeThumb.cy;
    // BarLength reads this cached rectangle, so it has to be renewed whenever the window's size
    // changes.
    GetClientRect(&m_rcClient);
    return TRUE;
}

// The rectangle is expected in screen coordinates; a copy is converted, so the caller's stays as
// it was.
BOOL CXScrollBar::Create(DWORD dwStyle, CWnd* pParent, RECT* pRect, UINT nID)
{
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL || pRect == NULL)
        return FALSE;
    CRect rect(*pRect);
    pParent->ScreenToClient(&rect);
    return CreateBar(dwStyle, pParent, rect, nID);
}

// Takes the place of a static control from the dialog, which is hidden but not destroyed.
BOOL CXScrollBar::CreateFromStatic(DWORD dwStyle, CWnd* pParent, UINT nStaticID, UINT nID)
{
    if (pParent == NULL || !::IsWindow(pParent->GetSafeHwnd()))
        return FALSE;
    HWND hStatic = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nStaticID);
    if (hStatic == NULL || !::IsWindow(hStatic))
        return FALSE;
    CRect rect;
    ::GetWindowRect(hStatic, &rect);
    pParent->ScreenToClient(&rect);
    ::ShowWindow(hStatic, SW_HIDE);
    return CreateBar(dwStyle, pParent, rect, nID);
}

// ---- Range and position set from code --------------------------------------------------------------

void CXScrollBar::SetScrollRange(int nMin, int nMax, BOOL bRedraw)
{
    m_nMinPos = nMin;
    m_nMaxPos = nMax;
    // Subtracted in 64 bits, since the two ends may lie further apart than an int holds. The range
    // is a distance without sign: 100 to 0 gives 100, like 0 to 100.
    const long long llRange = (long long)nMax - nMin;
    m_nRange = (int)(llRange < 0 ? -llRange : llRange);
    if (GetSafeHwnd() == NULL)
        return;
    if (bRedraw)
        Invalidate();
    // The last parameter tells the listeners what changed: 1 for the range, 0 for the position.
    // The thumb's offset is not worked out again here; SetScrollPos does that.
    FireListener(WM_XSB_CHANGED, (WPARAM)m_hWnd, 1);
}

// Stores the position as given, even outside the range; only the thumb is held at the end. The
// owner gets no scroll message, so it can call this from its own scroll handler without starting a
// loop.
int CXScrollBar::SetScrollPos(int nPos, BOOL bRedraw)
{
    const int nPrevious = m_nPos;
    m_nPos = nPos;
    if (GetSafeHwnd() == NULL)
        return nPrevious;
    UpdateThumbPosition();
    if (bRedraw)
        Invalidate();
    FireListener(WM_XSB_CHANGED, (WPARAM)m_hWnd, 0);
    return nPrevious;
}

void CXScrollBar::SetSBRect(RECT* pRect, BOOL bRedraw)
{
    if (pRect == NULL || GetSafeHwnd() == NULL)
        return;
    MoveWindow(pRect, bRedraw);
    GetClientRect(&m_rcClient);
    DrawNow();
    // The offset was worked out for the old length, so setting the same position again puts the
    // thumb where it belongs on the new one.
    SetScrollPos(m_nPos, bRedraw);
}

void CXScrollBar::ScrollToMax()
{
    // Stored even without a window; the thumb and the listeners follow only when there is one.
    m_nPos = m_nMaxPos;
    if (GetSafeHwnd() == NULL)
        return;
    UpdateThumbPosition();
    Invalidate();
    FireListener(WM_XSB_CHANGED, (WPARAM)m_hWnd, 0);
}

void CXScrollBar::ScrollToMin()
{
    m_nPos = m_nMinPos;
    if (GetSafeHwnd() == NULL)
        return;
    UpdateThumbPosition();
    Invalidate();
    FireListener(WM_XSB_CHANGED, (WPARAM)m_hWnd, 0);
}

// ---- Listeners ------------------------------------------------------------------------------------------

void CXScrollBar::AddMsgListener(HWND hWnd)
{
    if (!::IsWindow(hWnd))
        return;
    for (INT_PTR i = 0; i < m_aListener.GetSize(); ++i)
    {
        // A window is entered once, so that it does not get each message twice.
        if (m_aListener[i] == hWnd)
            return;
    }
    m_aListener.Add(hWnd);
}

void CXScrollBar::RemoveMsgListener(HWND hWnd)
{
    for (INT_PTR i = 0; i < m_aListener.GetSize(); ++i)
    {
        if (m_aListener[i] == hWnd)
        {
            m_aListener.RemoveAt(i);
            return;
        }
    }
}

void CXScrollBar::FireMsg(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The owner is served first, and synchronously: it has handled the message before the
    // listeners see it.
    CWnd* pOwner = GetSafeHwnd() ? GetOwner() : NULL;
    if (pOwner != NULL && ::IsWindow(pOwner->GetSafeHwnd()))
        pOwner->SendMessage(nMsg, wParam, lParam);
    FireListener(nMsg, wParam, lParam);
}

void CXScrollBar::FireListener(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pOwner = GetSafeHwnd() ? GetOwner() : NULL;
    const HWND hOwner = pOwner ? pOwner->GetSafeHwnd() : NULL;
    // The index moves on only past an entry that stays, because RemoveAt shifts the next one into
    // its place. The size is read again on each pass, since a sent message may lead to changes in
    // the list.
    for (INT_PTR i = 0; i < m_aListener.GetSize();)
    {
        const HWND hListener = m_aListener[i];
        // Windows that are gone are dropped here, so listeners need not sign off. The owner is
        // dropped too, because FireMsg has already sent it the message.
        if (!::IsWindow(hListener) || hListener == hOwner)
        {
            m_aListener.RemoveAt(i);
            continue;
        }
        // Change notices are posted, so the code that sets a position does not wait for the
        // listeners; scroll messages are sent and handled before the call returns.
        if (nMsg == WM_XSB_CHANGED)
            ::PostMessageW(hListener, nMsg, wParam, lParam);
        else
            ::SendMessageW(hListener, nMsg, wParam, lParam);
        ++i;
    }
}

// ---- Geometry -----------------------------------------------------------------------------------------

BOOL CXScrollBar::LoadBarBitmap(int nID, CBitmap& bitmap) const
{
    if (nID < 0)
        return FALSE;
    if (m_bUseAppRes)
        return bitmap.LoadBitmap((UINT)nID);
    // Switches to the module that this code is linked into until the function returns, so the
    // bitmap comes from its resources and not from the application's.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return bitmap.LoadBitmap((UINT)nID);
}

CSize CXScrollBar::BitmapSize(int nID) const
{
    if (nID < 0)
        return CSize(0, 0);
    // Layout asks for these sizes several times per mouse move, so each bitmap is loaded for
    // measuring only once. A failed load is remembered too, as 0 by 0.
    auto found = m_mapBitmapSize.find(nID);
    if (found != m_mapBitmapSize.end())
        return found->second;
    CBitmap bitmap;
    BITMAP bm;
    CSize size(0, 0);
    if (LoadBarBitmap(nID, bitmap) && bitmap.GetBitmap(&bm))
        size = CSize(bm.bmWidth, bm.bmHeight);
    m_mapBitmapSize[nID] = size;
    return size;
}

int CXScrollBar::BarLength() const
{
    return m_bHorizontal ? m_rcClient.Width() : m_rcClient.Height();
}

int CXScrollBar::ArrowLength(int nSlot) const
{
    // The width is right for vertical bars as well: the images are drawn lying down and turned
    // afterwards.
    return BitmapSize(m_aHorzID[nSlot]).cx;
}

int CXScrollBar::ThumbLength() const
{
    int nLength = BitmapSize(m_aHorzID[m_bThumbColor ? Thumb : ThumbPlain]).cx;
    // The changing length is the track less one pixel per unit of range, but at least 20. A bar of
    // 200 with arrows of 12 and a range of 100 gives 76; a range of 170 would leave 6 and gives
    // 20.
    if (m_dwDynThumbLength)
    {
        const long long llLength =
            (long long)BarLength() - ArrowLength(LeftArrow) - ArrowLength(RightArrow) - m_nRange;
        nLength = llLength < 20 ? 20 : (int)llLength;
    }
    return nLength;
}

void CXScrollBar::CalcLayout()
{
    if (GetSafeHwnd() != NULL)
        GetClientRect(&m_rcClient);
    const int W = m_rcClient.Width();
    const int H = m_rcClient.Height();
    const int lw = ArrowLength(LeftArrow);
    const int rw = ArrowLength(RightArrow);
    // A reference to the offset for the present orientation, so the assignment below changes the
    // bar's own state.
    int& nOffset = ThumbOffset();
    if (m_bHorizontal)
    {
        m_rcArrow1.SetRect(0, 0, lw, H);
        m_rcArrow2.SetRect(W - rw, 0, W, H);
        // -1 stands for a thumb not placed yet; it starts right behind the first arrow.
        if (nOffset == -1)
            nOffset = lw;
    }
    else
    {
        m_rcArrow1.SetRect(0, 0, W, lw);
        m_rcArrow2.SetRect(0, H - rw, W, H);
        m_nThickness = lw;
    }
    if (m_nRange == 0)
    {
        // An empty rectangle contains no point, so without a range the thumb can be neither hit
        // nor hovered over.
        m_rcThumb.SetRect(-1, -1, -1, -1);
        return;
    }
    const int nLength = ThumbLength();
    if (m_bHorizontal)
        m_rcThumb.SetRect(nOffset, 0, nOffset + nLength, H);
    else
        m_rcThumb.SetRect(0, nOffset, W, nOffset + nLength);
}

// Turns the position into a thumb offset, then limits it and paints at once. SetPositionFromThumb
// holds the reverse formula, so change both together.
void CXScrollBar::UpdateThumbPosition()
{
    CalcLayout();
    const int nLength = ThumbLength();
    const int nBar = BarLength();
    const int nFirst = ArrowLength(LeftArrow);
    const int nSecond = ArrowLength(RightArrow);
    const long long llTrack = (long long)nBar - nFirst - nSecond;
    int& nOffset = ThumbOffset();
    // The two end tests also protect the division: the last branch is reached only with the
    // minimum below the position and the position below the maximum, so the divisor is positive.
    if (m_nPos <= m_nMinPos)
        nOffset = nFirst;
    else if (m_nPos >= m_nMaxPos)
        nOffset = nBar - nSecond - nLength;
    else
    {
        // In 64 bits: a long track times a wide range does not overflow.
        long long llOffset = ((long long)m_nPos - m_nMinPos) * llTrack / ((long long)m_nMaxPos - m_nMinPos);
        // On a bar of 200 with arrows of 12 the track is 176, so position 50 of 0 to 100 gives 88.
        // A vertical thumb of 30 is centred on that point and starts at 73.
        if (!m_bHorizontal)
            llOffset -= nLength / 2;
        nOffset = (int)llOffset;
    }
    // The formula counts from the start of the bar, not from the arrow's end, so small positions
    // land under the first arrow: position 1 gives 1 in the example and is moved to 12.
    LimitThumbPosition();
    DrawNow();
}

void CXScrollBar::LimitThumbPosition()
{
    const int nLength = ThumbLength();
    const int nBar = BarLength();
    const int nFirst = ArrowLength(LeftArrow);
    const int nSecond = ArrowLength(RightArrow);
    int& nOffset = ThumbOffset();
    // The whole thumb stays between the arrows, vertical bars included, so it never covers an
    // arrow that the user could then not click.
    if (nOffset + nLength > nBar - nSecond)
        nOffset = nBar - nLength - nSecond;
    // Tested last, so on a bar too short for its thumb the first arrow stays free.
    if (nOffset < nFirst)
        nOffset = nFirst;
    if (!m_bHorizontal)
        m_nThickness = nFirst;
    // Brings m_rcThumb into line with the limited offset; hit tests and hover read it.
    CalcLayout();
}

void CXScrollBar::SetPositionFromThumb()
{
    LimitThumbPosition();
    const int nLength = ThumbLength();
    const int nBar = BarLength();
    const int nFirst = ArrowLength(LeftArrow);
    const int nSecond = ArrowLength(RightArrow);
    const long long llTrack = (long long)nBar - nFirst - nSecond;
    const long long llSpan = (long long)m_nMaxPos - m_nMinPos;
    const int nOffset = ThumbOffset();
    // The end is taken outright because the thumb's own length keeps the formula from reaching it:
    // on a bar of 200 with arrows of 12 and a thumb of 30, offset 158 is the last one, yet it
    // would give only 89 of 100.
    if (nOffset >= nBar - nSecond - nLength)
    {
        m_nPos = m_nMaxPos;
        return;
    }
    // The test of the track also keeps the divisions below from a zero divisor.
    if (nOffset <= nFirst || llTrack <= 0)
    {
        m_nPos = m_nMinPos;
        return;
    }
    // Multiplied before divided, in 64 bits: a range smaller than the track still moves.
    long long llPos;
    if (m_bHorizontal)
        llPos = m_nMinPos + nOffset * llSpan / llTrack;
    else
        llPos = m_nMinPos + llSpan * (nLength / 2 + nOffset) / llTrack;
    // The range may be given the wrong way round, so the limits are put in order first.
    const long long llLow = m_nMinPos < m_nMaxPos ? m_nMinPos : m_nMaxPos;
    const long long llHigh = m_nMinPos < m_nMaxPos ? m_nMaxPos : m_nMinPos;
    if (llPos < llLow)
        llPos = llLow;
    if (llPos > llHigh)
        llPos = llHigh;
    m_nPos = (int)llPos;
}

// ---- Drawing ----------------------------------------------------------------------------------------

BOOL CXScrollBar::OnEraseBkgnd(CDC*)
{
    // Draw covers the whole client area in one copy, so erasing would only flicker.
    return TRUE;
}

HBRUSH CXScrollBar::CtlColor(CDC*, UINT)
{
    // A stock brush belongs to the system and must not be deleted.
    return (HBRUSH)::GetStockObject(NULL_BRUSH);
}

void CXScrollBar::OnPaint()
{
    CPaintDC dc(this);
    Draw(&dc);
}

// Paints straight away instead of waiting for WM_PAINT, so the thumb keeps up with a drag.
void CXScrollBar::DrawNow()
{
    if (GetSafeHwnd() == NULL || !IsWindowVisible())
        return;
    CClientDC dc(this);
    Draw(&dc);
}

// Puts the bar together in a memory bitmap and copies it over in one go, so no half-drawn state is
// seen. The layout is renewed first, because the window may have changed size since the last call.
void CXScrollBar::Draw(CDC* pDC)
{
    CalcLayout();
    const int W = m_rcClient.Width();
    const int H = m_rcClient.Height();
    if (W <= 0 || H <= 0)
        return;
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pDC))
        return;
    HBITMAP hBitmap = ::CreateCompatibleBitmap(pDC->GetSafeHdc(), W, H);
    if (hBitmap == NULL)
        return;
    // The old bitmap is selected back before the deletion below, since GDI does not delete a
    // bitmap that is still selected.
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hBitmap);
    if (m_bHorizontal)
        DrawHorizontal(&dcMem, W, H, m_nHorzThumbOffset);
    else
        DrawVertical(&dcMem, W, H);
    pDC->BitBlt(0, 0, W, H, &dcMem, 0, 0, SRCCOPY);
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

void CXScrollBar::DrawBitmap(CDC* pDC, int nID, const CRect& rcDest, int nSrcInset) const
{
    CBitmap bitmap;
    BITMAP bm;
    if (!LoadBarBitmap(nID, bitmap) || !bitmap.GetBitmap(&bm))
        return;
    CDC dcBitmap;
    if (!dcBitmap.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = dcBitmap.SelectObject(&bitmap);
    int nSrcX = 0;
    int nSrcWidth = bm.bmWidth;
    // The inset leaves out columns at both ends of the image, so that they are not stretched
    // along: with 5, an image 30 wide gives its middle 20 columns. An image of 10 or narrower is
    // used whole.
    if (nSrcInset > 0 && bm.bmWidth > 2 * nSrcInset)
    {
        nSrcX = nSrcInset;
        nSrcWidth = bm.bmWidth - 2 * nSrcInset;
    }
    // Rows and columns left out in shrinking are dropped; the default mode would combine their
    // colours with those that stay.
    pDC->SetStretchBltMode(COLORONCOLOR);
    pDC->StretchBlt(rcDest.left, rcDest.top, rcDest.Width(), rcDest.Height(), &dcBitmap, nSrcX, 0, nSrcWidth,
                    bm.bmHeight, SRCCOPY);
    dcBitmap.SelectObject(pOld);
}

// Here cx is the length and cy the thickness, also for a vertical bar, which passes its sizes
// exchanged and its own offset. The order matters: the thumb goes over the channel, and the frame
// over both.
void CXScrollBar::DrawHorizontal(CDC* pDC, int cx, int cy, int nOffset)
{
    // Made with Create, not the throwing constructors: a brush or pen that cannot be had only
    // leaves its step undrawn.
    CBrush brushFrame;
    const BOOL bFrame = brushFrame.CreateSolidBrush(m_clrFrame);
    const int lw = ArrowLength(LeftArrow);
    const int rw = ArrowLength(RightArrow);
    if (m_aHorzID[LeftArrow] != -1)
    {
        const CRect rcArrow(0, 0, lw, cy);
        DrawBitmap(pDC, m_aHorzID[LeftArrow], rcArrow, 0);
        if (bFrame)
            pDC->FrameRect(&rcArrow, &brushFrame);
    }
    DrawBitmap(pDC, m_aHorzID[Channel], CRect(lw, 0, cx - rw, cy), 0);
    if (m_aHorzID[RightArrow] != -1)
    {
        const CRect rcArrow(cx - rw, 0, cx, cy);
        DrawBitmap(pDC, m_aHorzID[RightArrow], rcArrow, 0);
        if (bFrame)
            pDC->FrameRect(&rcArrow, &brushFrame);
    }
    if (m_nRange != 0)
    {
        const int nLength = ThumbLength();
        DrawBitmap(pDC, m_aHorzID[m_bThumbColor ? Thumb : ThumbPlain], CRect(nOffset, 0, nOffset + nLength, cy),
                   m_dwDynThumbLength ? 5 : 0);
    }
    const CRect rcAll(0, 0, cx, cy);
    // Without arrow images the bar gets plain border lines instead of a frame. A vertical bar
    // leaves out the line at the far end, which would be its bottom edge after turning.
    if (m_aHorzID[LeftArrow] == -1 && m_aHorzID[RightArrow] == -1)
    {
        CPen pen;
        if (!pen.CreatePen(PS_SOLID, 1, m_clrBorder))
            return;
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(0, 0);
        pDC->LineTo(0, cy - 1);
        pDC->MoveTo(0, cy - 1);
        pDC->LineTo(cx, cy - 1);
        if (m_bHorizontal)
        {
            pDC->MoveTo(cx - 1, cy);
            // LineTo does not draw its end point, so it aims at -1 to reach row 0.
            pDC->LineTo(cx - 1, -1);
        }
        pDC->SelectObject(pOldPen);
    }
    else if (bFrame)
    {
        pDC->FrameRect(&rcAll, &brushFrame);
    }
}

void CXScrollBar::DrawVertical(CDC* pDC, int cx, int cy)
{
    // Drawn sideways into a bitmap of the turned size, then each pixel (x, y) copied to (y, x).
    // Wine does not turn blits under a world transform that exchanges the axes, so the bitmap
    // is turned here in memory; the picture is the same.
    BITMAPINFO bmi;
    memset(&bmi, 0, sizeof(bmi));
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;

    bmi.bmiHeader.biWidth = cy;
    // A negative height stores the rows from the top down, so row y begins at y times the width.
    // At 32 bits per pixel the rows have no padding.
    bmi.bmiHeader.biHeight = -cx;
    void* pvSideways = NULL;
    HBITMAP hSideways = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pvSideways, NULL, 0);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    void* pvUpright = NULL;
    HBITMAP hUpright = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pvUpright, NULL, 0);
    CDC dcWork;
    if (hSideways != NULL && hUpright != NULL && dcWork.CreateCompatibleDC(pDC))
    {
        HGDIOBJ hOld = ::SelectObject(dcWork.GetSafeHdc(), hSideways);
        DrawHorizontal(&dcWork, cy, cx, m_nVertThumbOffset);
        ::GdiFlush();
        // GDI may still hold drawing calls back; the flush before this line makes sure that the
        // pixels are in memory when they are read.
        const DWORD* pSideways = static_cast<const DWORD*>(pvSideways);
        DWORD* pUpright = static_cast<DWORD*>(pvUpright);
        for (int y = 0; y < cy; ++y)
        {
            // The sideways bitmap is cy wide, so its row x begins at x * cy. On a bar of 12 by
            // 200, pixel (3, 100) has index 1203 and is read from index 700.
            for (int x = 0; x < cx; ++x)
                pUpright[y * cx + x] = pSideways[x * cy + y];
        }
        ::SelectObject(dcWork.GetSafeHdc(), hUpright);
        pDC->BitBlt(0, 0, cx, cy, &dcWork, 0, 0, SRCCOPY);
        ::SelectObject(dcWork.GetSafeHdc(), hOld);
    }
    if (hSideways != NULL)
        ::DeleteObject(hSideways);
    if (hUpright != NULL)
        ::DeleteObject(hUpright);

    CBrush brushFrame;
    if ((m_aHorzID[LeftArrow] != -1 || m_aHorzID[RightArrow] != -1) && brushFrame.CreateSolidBrush(m_clrFrame))
    {
        const CRect rcAll(0, 0, cx, cy);
        pDC->FrameRect(&rcAll, &brushFrame);
    }
}
