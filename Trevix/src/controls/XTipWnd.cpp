/*
 * Shows a small popup of text lines, with an optional title band, beside a point in an owner
 * window, without taking the focus. Show carries the work: it splits the text into m_listStr,
 * CalcSize turns those lines and the title into a window size, and the window is then placed,
 * painted and given a timer. The timer and PreTranslateMessage take it down again through Hide.
 * Create must have made the window and stored the owner before Show does anything.
 * PreTranslateMessage runs only if the message loop or the owner passes messages to it.
 */
#include <Trevix/XTipWnd.h>
#include "TrackMouse.h"
#include <Trevix/ColorStep.h>
#include <Trevix/FontFactory.h>
#include <Trevix/MemDC.h>
#include <windowsx.h>

namespace
{
const wchar_t kTipClassName[] = L"XTipWnd";
const wchar_t kMoreLines[] = L"... ...";
// A title band this high or higher is filled plainly instead of row by row.
const int kPlainBandHeight = 200;

// The work area is the primary monitor's screen without the taskbar. If the call fails the
// rectangle stays empty.
CRect WorkArea()
{
    CRect rcWork(0, 0, 0, 0);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    return rcWork;
}
}

BEGIN_MESSAGE_MAP(CXTipWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CXTipWnd::CXTipWnd()
    : m_pOwner(NULL),
      m_nLineHeight(0),
      m_clrTitleBk(0x804000),
      m_clrBk(0xDEDFE2),
      m_clrTitleText(0xFFFFFF),
      m_clrText(0x000000),
      m_ptPosition(0, 0),
      m_nWidth(0),
      m_nHeight(0),
      m_bShowTitle(FALSE),
      m_listStr(10),
      m_nHideTimerId(HideTimerId),
      m_bAutoHide(false),
      m_nHideTimerPeriod(HideTimerPeriod)
{
    m_font.CreateFont(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_STRING_PRECIS,
                      CLIP_STROKE_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                      gFontFactory.GetExistFontName(L"微软雅黑"));

    // The class belongs to the library, whichever module makes the first tip.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HINSTANCE hInstance = AfxGetInstanceHandle();
    WNDCLASSW wndcls;
    if (!::GetClassInfoW(hInstance, kTipClassName, &wndcls))
    {
        memset(&wndcls, 0, sizeof(wndcls));
        // CS_SAVEBITS lets Windows put back the pixels the tip covered, so the windows below need
        // not repaint when it hides.
        wndcls.style = CS_SAVEBITS;
        wndcls.lpfnWndProc = ::DefWindowProcW;
        wndcls.hInstance = hInstance;
        wndcls.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
        wndcls.lpszClassName = kTipClassName;
        if (!AfxRegisterClass(&wndcls))
            AfxThrowResourceException();
    }
}

CXTipWnd::~CXTipWnd()
{
    m_font.DeleteObject();
}

BOOL CXTipWnd::Create(CWnd* pOwner)
{
    m_pOwner = pOwner;
    // CreateEx looks the class up under the current module's instance, so this must be the same
    // module state the constructor registered it in.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CreateEx(WS_EX_TOOLWINDOW, kTipClassName, NULL, WS_POPUP | WS_BORDER, CRect(0, 0, 0, 0), pOwner, 0);
}

CString CXTipWnd::GetLine(int nIndex) const
{
    POSITION pos = m_listStr.FindIndex(nIndex);
    return pos ? m_listStr.GetAt(pos) : CString();
}

// Cuts the text at line feeds into at most MaxLines lines plus one last row. "a\nb" gives "a" and
// "b"; "a\n" gives just "a", because an empty remainder is not added. Null text gives an empty
// list.
void CXTipWnd::SplitLines(const wchar_t* pszText, CStringList& lines)
{
    lines.RemoveAll();
    const CString StrText(pszText ? pszText : L"");
    int nStart = 0;
    for (;;)
    {
        const int nFeed = StrText.Find(L'\n', nStart);
        if (nFeed < 0)
        {
            CString StrLast = StrText.Mid(nStart);
            if (!StrLast.TrimLeft(L"\r\n").IsEmpty())
                lines.AddTail(StrText.Mid(nStart));
            break;
        }
        // Tested only when another feed was found, so the extra row is either the marker or the
        // last piece of a text with exactly MaxLines feeds.
        if (lines.GetCount() == MaxLines)
        {
            lines.AddTail(kMoreLines);
            break;
        }
        lines.AddTail(StrText.Mid(nStart, nFeed - nStart));
        nStart = nFeed + 1;
    }
    // Reached by text without a feed that holds nothing but carriage returns: the trim above
    // rejected it, and here it is kept as one line.
    if (lines.IsEmpty() && !StrText.IsEmpty())
        lines.AddTail(StrText);
}

void CXTipWnd::SetString(const wchar_t* pszText)
{
    SplitLines(pszText, m_listStr);
}

// Needs the window, since it measures on the window's own DC. Without one the width becomes 0,
// while the height and row height keep their former values.
void CXTipWnd::CalcSize()
{
    m_nWidth = 0;
    HWND hWnd = GetSafeHwnd();
    HDC hDC = hWnd ? ::GetDC(hWnd) : NULL;
    if (hDC == NULL)
        return;
    CDC dc;
    dc.Attach(hDC);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SetBkMode(TRANSPARENT);

    // Rows are measured in the font the lines are drawn in, so a row always holds its line.
    CFont* pOldFont = dc.SelectObject(&m_font);
    m_nLineHeight = dc.GetTextExtent(CString(L"上海")).cy + 2;
    // The 2 extra pixels are the top and bottom border, so the client area holds exactly the rows:
    // 3 lines of 18 pixels make a window of 56 and a client height of 54.
    m_nHeight = (int)m_listStr.GetCount() * m_nLineHeight + 2;
    if (m_bShowTitle)
        m_nHeight += m_nLineHeight;

    const int nMaxWidth = WorkArea().Width() / 3;
    auto widen = [&](const CString& StrLine)
    {
        // Of the 5 spare pixels, 2 go to the side borders and 2 to the indent in OnPaint. The cap
        // is a third of the work area, so on 1920 pixels a 700-pixel line is held to 640 and drawn
        // with an ellipsis.
        int nWidth = dc.GetTextExtent(StrLine).cx + 5;
        if (nWidth > nMaxWidth)
            nWidth = nMaxWidth;
        if (nWidth > m_nWidth)
            m_nWidth = nWidth;
    };
    for (POSITION pos = m_listStr.GetHeadPosition(); pos != NULL;)
        widen(m_listStr.GetNext(pos));
    if (m_bShowTitle)
        widen(m_StrTitle);

    dc.SelectObject(pOldFont);
    // The DC came from GetDC and must go back through ReleaseDC; left attached, the CDC destructor
    // would delete it.
    dc.Detach();
    ::ReleaseDC(hWnd, hDC);
}

BOOL CXTipWnd::HasFocusInThread() const
{
    // GetFocus sees only the calling thread's windows, so this is false while another application
    // is active.
    return ::GetFocus() != NULL;
}

void CXTipWnd::Show(CPoint point, const wchar_t* pszText, const wchar_t* pszTitle, E_ShowTitle eShowTitle,
                    bool bAutoHide)
{
    m_bAutoHide = bAutoHide;
    if (!HasFocusInThread() || m_pOwner == NULL || !::IsWindow(m_pOwner->GetSafeHwnd()) ||
        !m_pOwner->IsWindowVisible() || GetSafeHwnd() == NULL)
        return;

    m_pOwner->ClientToScreen(&point);
    m_StrTitle = pszTitle ? pszTitle : L"";
    // ESTTShow forces the band even for an empty title and ESTTHide suppresses it; another value
    // shows it only when there is a title. This must be settled before CalcSize, which adds a row
    // for the band.
    m_bShowTitle = (eShowTitle == ESTTShow) || (eShowTitle != ESTTHide && !m_StrTitle.IsEmpty());
    SetString(pszText);
    CalcSize();

    m_ptPosition = point + CPoint(15, 15);
    const CRect rcWork = WorkArea();
    // A tip that would pass the edge is moved to the other side of the point. With a work width of
    // 1920, a tip 200 wide for x = 1800 starts at 1815, would end at 2015, and so moves to 1605.
    if (m_ptPosition.x + m_nWidth >= rcWork.Width())
        m_ptPosition.x = m_ptPosition.x - m_nWidth - 10;
    if (m_ptPosition.y + m_nHeight >= rcWork.Height())
        m_ptPosition.y = m_ptPosition.y - 2 * m_nHeight - 10;

    ::SetWindowPos(m_hWnd, HWND_TOPMOST, m_ptPosition.x, m_ptPosition.y, m_nWidth, m_nHeight,
                   SWP_SHOWWINDOW | SWP_NOACTIVATE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // Setting a timer with the same id restarts it, so showing the tip again gives it a full
    // period.
    SetTimer(m_nHideTimerId, m_nHideTimerPeriod);
}

void CXTipWnd::Hide()
{
    if (GetSafeHwnd() == NULL)
        return;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ShowWindow(SW_HIDE);
    // Nothing to watch while hidden; Show starts the timer again.
    KillTimer(m_nHideTimerId);
}

void CXTipWnd::OnPaint()
{
    CPaintDC dcPaint(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CalcSize();

    CMemDC dc(&dcPaint, rcClient);
    dc.FillSolidRect(&rcClient, m_clrBk);
    dc.SetBkMode(TRANSPARENT);
    CFont* pOldFont = dc.SelectObject(&m_font);

    int nLine = 0;
    if (m_bShowTitle)
    {
        CRect rcBand(rcClient.left, rcClient.top, rcClient.right, rcClient.top + m_nLineHeight);
        if (rcBand.Height() >= kPlainBandHeight)
        {
            dc.FillSolidRect(&rcBand, m_clrTitleBk);
        }
        else
        {
            CColorStep step;
            // The range is given the band's height and NextColor is called once per pixel row, so
            // the two counts must stay equal.
            step.InitColorRange(10.0f, m_clrTitleBk, rcBand.Height(), true);
            for (int y = rcBand.top; y < rcBand.bottom; ++y)
                dc.FillSolidRect(rcBand.left, y, rcBand.Width(), 1, step.NextColor());
        }
        dc.SetTextColor(m_clrTitleText);
        dc.DrawText(m_StrTitle, &rcBand, DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
        // The band takes row 0, so the text starts at row 1, one m_nLineHeight further down.
        nLine = 1;
    }

    dc.SetTextColor(m_clrText);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    // The row ends at the client's edge, so a cut line shows its whole ellipsis.
    const int nRight = m_nWidth + 2 < rcClient.right ? m_nWidth + 2 : rcClient.right;
    for (POSITION pos = m_listStr.GetHeadPosition(); pos != NULL; ++nLine)
    {
        CRect rcLine(2, nLine * m_nLineHeight, nRight, (nLine + 1) * m_nLineHeight);
        dc.DrawText(m_listStr.GetNext(pos), &rcLine, DT_LEFT | DT_VCENTER | DT_END_ELLIPSIS);
    }
    dc.SelectObject(pOldFont);
}

void CXTipWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

void CXTipWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != m_nHideTimerId)
    {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    if (m_pOwner == NULL)
        return;
    const BOOL bOwnerGone = !::IsWindow(m_pOwner->GetSafeHwnd()) || !m_pOwner->IsWindowVisible();
    // An auto-hide tip goes at the first tick. Otherwise the timer keeps running and only watches
    // for an owner that was destroyed or hidden.
    if (m_bAutoHide || (bOwnerGone && IsWindowVisible()))
    {
        Hide();
        KillTimer(m_nHideTimerId);
    }
}

// Hides the tip on clicks, keys and the mouse leaving the owner, and passes input aimed at the tip
// to the window beneath. TRUE means the message is used up, though CGridCtrl ignores the result
// and carries on with it.
BOOL CXTipWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg == NULL || CWnd::FromHandlePermanent(pMsg->hwnd) == NULL)
        return FALSE;
    const HWND hOwner = m_pOwner ? m_pOwner->GetSafeHwnd() : NULL;
    const BOOL bForTip = (m_hWnd != NULL && pMsg->hwnd == m_hWnd);

    switch (pMsg->message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    {
        POINT pt = {GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
        ::ClientToScreen(pMsg->hwnd, &pt);
        HWND hTarget = ::WindowFromPoint(pt);
        // A press on the tip counts as a press on its owner. The target is found while the tip is
        // still showing, before Hide.
        if (hTarget != NULL && hTarget == m_hWnd)
            hTarget = hOwner;
        if (hTarget == NULL)
            return FALSE;

        UINT nMessage = pMsg->message;
        WPARAM wParam = pMsg->wParam;
        // The hit test takes screen coordinates. A client press is then posted with client
        // coordinates, while a non-client one keeps screen coordinates and carries the hit code in
        // wParam.
        const LRESULT nHit = ::SendMessageW(hTarget, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
        if (nHit == HTCLIENT)
        {
            ::ScreenToClient(hTarget, &pt);
        }
        else
        {
            nMessage = nMessage == WM_LBUTTONDOWN   ? WM_NCLBUTTONDOWN
                       : nMessage == WM_RBUTTONDOWN ? WM_NCRBUTTONDOWN
                                                    : WM_NCMBUTTONDOWN;
            wParam = (WPARAM)nHit;
        }
        const LPARAM lParam = MAKELPARAM(pt.x, pt.y);
        Hide();
        if (bForTip)
            ::PostMessageW(hTarget, nMessage, wParam, lParam);
        return TRUE;
    }
    case WM_MOUSELEAVE:
        if (pMsg->hwnd == hOwner && hOwner != NULL)
        {
            Hide();
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE:
        if (pMsg->hwnd == hOwner && hOwner != NULL)
        {
            TrackMouse(hOwner);
            return TRUE;
        }
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Hide();
        if (bForTip && hOwner != NULL)
            ::PostMessageW(hOwner, pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    default:
        break;
    }

    // With the focus gone from this thread the tip has no place on screen, so whatever message
    // arrives takes it down.
    if (HasFocusInThread())
        return CWnd::PreTranslateMessage(pMsg);
    Hide();
    return TRUE;
}
