/*
 * Draws an edit field with its own frame and with colours that depend on focus and enabled state,
 * and can restrict typing to numbers. The focus handlers keep m_bFocused up to date and request a
 * repaint; the frame and the reflected colour request then read that flag through m_colors.
 */
#include <Trevix/CustomEdit.h>
#include <Trevix/NumericInputFilter.h>

IMPLEMENT_DYNAMIC(CCustomEdit, CEdit)

CCustomEdit::CCustomEdit()
    : m_bFocused(FALSE), m_bDrawFrame(TRUE), m_bFilterInput(FALSE), m_bMinusAllowed(TRUE), m_bReadOnly(FALSE)
{
}

CCustomEdit::~CCustomEdit()
{
}

BEGIN_MESSAGE_MAP(CCustomEdit, CEdit)
    ON_WM_NCPAINT()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CCustomEdit::SetBkgndColor(COLORREF clrBk, COLORREF clrBkDisabled)
{
    m_colors.m_clrBk = clrBk;
    m_colors.m_clrBkDisabled = clrBkDisabled;
}

void CCustomEdit::SetTextColor(COLORREF clrText, COLORREF clrTextDisabled)
{
    // The focused colour defaults to the normal one.
    SetTextColor(clrText, clrTextDisabled, clrText);
}

void CCustomEdit::SetTextColor(COLORREF clrText, COLORREF clrTextDisabled, COLORREF clrTextFocused)
{
    m_colors.SetTextColors(clrText, clrTextDisabled, clrTextFocused);
}

void CCustomEdit::SetFrameColor(COLORREF clrFocused, COLORREF clrNormal)
{
    m_colors.SetFrameColors(clrFocused, clrNormal);
}

void CCustomEdit::OnNcPaint()
{
    // The frame takes the place of the system's border.
    CWindowDC dc(this);
    CRect rcOuter;
    GetWindowRect(&rcOuter);
    ScreenToClient(&rcOuter);
    // Moves the rectangle from client to window DC coordinates. With a border of 2 the window's
    // corner is at (-2, -2) in client coordinates and becomes (0, 0).
    rcOuter.OffsetRect(2, 2);
    CRect rcInner = rcOuter;
    rcInner.DeflateRect(1, 1);
    if (!m_bDrawFrame)
        return;
    CBrush frame(m_colors.FrameColor(m_bFocused));
    dc.FrameRect(&rcOuter, &frame);
    CBrush background(m_colors.m_clrBk);
    // The second ring, one pixel further in, covers the rest of that border with the background
    // colour.
    dc.FrameRect(&rcInner, &background);
}

void CCustomEdit::OnKillFocus(CWnd* pNewWnd)
{
    m_bFocused = FALSE;
    Invalidate(TRUE);
    CEdit::OnKillFocus(pNewWnd);
}

void CCustomEdit::OnSetFocus(CWnd* pOldWnd)
{
    m_bFocused = TRUE;
    Invalidate(TRUE);
    CEdit::OnSetFocus(pOldWnd);
}

void CCustomEdit::OnPaint()
{
    Default();
}

HBRUSH CCustomEdit::CtlColor(CDC* pDC, UINT)
{
    return m_colors.Apply(pDC, IsWindowEnabled(), m_bFocused);
}

void CCustomEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bReadOnly)
        return;
    if (!m_bFilterInput)
    {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    // The minus sign is admitted only when m_bMinusAllowed is set. The call after this one runs
    // even for a refused character, once the edit has processed an admitted one.
    if (CNumericInputFilter::Admit(this, nChar, m_bMinusAllowed != FALSE))
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    CNumericInputFilter::TakeBackLateMinus(this, true);
}
