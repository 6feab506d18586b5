/*
 * An edit control with a one- or two-line border that reacts to mouse and focus. The mouse and
 * focus handlers set m_bHover and m_bFocused and call DrawBorder at once, while the paint handlers
 * let the edit draw first and then lay the border on top. OnChar can filter input to numbers and
 * notifies the parent after each character.
 */
#include <Trevix/SkinEdit.h>
#include "TrackMouse.h"
#include <Trevix/NumericInputFilter.h>

IMPLEMENT_DYNAMIC(CSkinEdit, CEdit)

CSkinEdit::CSkinEdit()
    : m_bTracking(FALSE), m_bHover(FALSE), m_bFocused(FALSE),
      m_hNormalOuter(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE))),
      m_hNormalInner(::CreateSolidBrush(::GetSysColor(COLOR_WINDOWFRAME))),
      m_hHoverOuter(::CreateSolidBrush(RGB(96, 200, 253))), m_hActiveInner(::CreateSolidBrush(RGB(73, 172, 231))),
      m_bDoubleBorder(true), m_nCommandId(50000), m_bFilterInput(false)
{
}

CSkinEdit::~CSkinEdit()
{
    DeleteBrushes();
}

BEGIN_MESSAGE_MAP(CSkinEdit, CEdit)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CSkinEdit::DeleteBrushes()
{
    // The handles are cleared as well, so a second call finds nothing to delete.
    for (HBRUSH* phBrush : {&m_hNormalOuter, &m_hNormalInner, &m_hHoverOuter, &m_hActiveInner})
    {
        if (*phBrush != NULL)
            ::DeleteObject(*phBrush);
        *phBrush = NULL;
    }
}

void CSkinEdit::SetBorderColor(COLORREF clrNormalOuter, COLORREF clrNormalInner, COLORREF clrActive, bool bDoubleBorder)
{
    DeleteBrushes();
    m_hNormalOuter = ::CreateSolidBrush(clrNormalOuter);
    m_hNormalInner = ::CreateSolidBrush(clrNormalInner);
    m_hHoverOuter = ::CreateSolidBrush(clrActive);
    // The active colour gets two brushes because each member is deleted separately; a shared
    // handle would be deleted twice.
    m_hActiveInner = ::CreateSolidBrush(clrActive);
    m_bDoubleBorder = bDoubleBorder;
}

// Hovering changes both lines, focus only the inner one. The window DC has its origin at the
// corner of the window, so the rectangle starts at 0, 0. For a window of 100 by 20 the inner line
// runs along 1, 1, 99, 19.
void CSkinEdit::DrawBorder()
{
    if (m_hWnd == NULL)
        return;
    CWindowDC dc(this);
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CRect rect(0, 0, rcWindow.Width(), rcWindow.Height());
    HBRUSH hOuter = m_bHover ? m_hHoverOuter : m_hNormalOuter;
    HBRUSH hInner = (m_bHover || m_bFocused) ? m_hActiveInner : m_hNormalInner;
    ::FrameRect(dc.GetSafeHdc(), &rect, hOuter);
    if (m_bDoubleBorder)
    {
        rect.DeflateRect(1, 1);
        ::FrameRect(dc.GetSafeHdc(), &rect, hInner);
    }
}

void CSkinEdit::OnMouseMove(UINT nFlags, CPoint point)
{
    // Tracking is requested once per visit; OnMouseLeave clears the flag so that the next move
    // requests it again.
    if (!m_bTracking)
    {
        m_bTracking = TrackMouse(m_hWnd, TME_HOVER | TME_LEAVE, 50);
    }
    CEdit::OnMouseMove(nFlags, point);
}

void CSkinEdit::OnMouseHover(UINT, CPoint)
{
    // The highlight waits for the hover message, so a mouse that merely crosses the control does
    // not make the border flash.
    m_bHover = TRUE;
    DrawBorder();
}

void CSkinEdit::OnMouseLeave()
{
    m_bTracking = FALSE;
    m_bHover = FALSE;
    DrawBorder();
}

void CSkinEdit::OnSetFocus(CWnd* pOldWnd)
{
    // The base class goes first so that its own drawing cannot cover the new border.
    CEdit::OnSetFocus(pOldWnd);
    m_bFocused = TRUE;
    DrawBorder();
}

void CSkinEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    m_bFocused = FALSE;
    DrawBorder();
}

void CSkinEdit::OnNcPaint()
{
    Default();
    DrawBorder();
}

void CSkinEdit::OnPaint()
{
    Default();
    DrawBorder();
}

BOOL CSkinEdit::OnEraseBkgnd(CDC* pDC)
{
    if (pDC != NULL)
    {
        Default();
        DrawBorder();
    }
    // Tells Windows that the background has been dealt with.
    return TRUE;
}

void CSkinEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // With the filter on, no minus is accepted, not even in front.
    if (!m_bFilterInput || CNumericInputFilter::Admit(this, nChar, false))
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    CNumericInputFilter::TakeBackLateMinus(this, false);
    Invalidate(TRUE);
    // Replacing the text puts the caret at the start, so it is moved behind the last character.
    // This happens after every character, even one typed in the middle.
    const int nLength = GetWindowTextLength();
    SetSel(nLength, nLength);
    SendMessage(EM_SCROLLCARET);
    CWnd* pParent = GetParent();
    // Posted after every character, even a refused one, so the parent reads the text once this
    // handler is done.
    if (pParent != NULL)
        pParent->PostMessage(WM_COMMAND, m_nCommandId, 0);
}
