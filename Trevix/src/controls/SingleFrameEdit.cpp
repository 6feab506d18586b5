/*
 * An edit control that frames itself according to focus, colours its text by state and can limit
 * typing to numbers. The focus handlers switch m_bFocused and invalidate; OnPaint and CtlColor
 * then take their colours from m_colors using that flag. When m_bFilterInput is on, typed
 * characters pass CNumericInputFilter before the base edit sees them.
 */
#include <Trevix/SingleFrameEdit.h>
#include <Trevix/NumericInputFilter.h>

IMPLEMENT_DYNAMIC(SingleFrameEdit, CEdit)

SingleFrameEdit::SingleFrameEdit() : m_bFocused(FALSE), m_bFilterInput(FALSE), m_bMinusAllowed(TRUE)
{
}

SingleFrameEdit::~SingleFrameEdit()
{
}

BEGIN_MESSAGE_MAP(SingleFrameEdit, CEdit)
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_CHAR()
END_MESSAGE_MAP()

void SingleFrameEdit::SetTextColor(COLORREF clrText, COLORREF clrTextDisabled)
{
    // Without a colour of its own, focused text uses the normal one.
    SetTextColor(clrText, clrTextDisabled, clrText);
}

void SingleFrameEdit::SetTextColor(COLORREF clrText, COLORREF clrTextDisabled, COLORREF clrTextFocused)
{
    m_colors.SetTextColors(clrText, clrTextDisabled, clrTextFocused);
}

void SingleFrameEdit::SetFrameColor(COLORREF clrFocused, COLORREF clrNormal)
{
    m_colors.SetFrameColors(clrFocused, clrNormal);
}

void SingleFrameEdit::OnNcPaint()
{
    Default();
}

void SingleFrameEdit::OnPaint()
{
    // The edit paints itself first, so that its own output does not cover the frame.
    Default();
    CWindowDC dc(this);
    CRect rect;
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    CPen pen(PS_SOLID, 2, m_colors.FrameColor(m_bFocused));
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.right, rect.top);
    dc.MoveTo(rect.right, rect.top);
    dc.LineTo(rect.right, rect.bottom);
    dc.MoveTo(rect.left, rect.bottom);
    dc.LineTo(rect.right, rect.bottom);
    dc.MoveTo(rect.left, rect.bottom);
    dc.LineTo(rect.left, rect.top);
    dc.SelectObject(pOldPen);
}

void SingleFrameEdit::OnKillFocus(CWnd* pNewWnd)
{
    m_bFocused = FALSE;
    // This only marks the control for repainting, and the flag is already changed, so the later
    // paint uses the new colours.
    Invalidate(TRUE);
    CEdit::OnKillFocus(pNewWnd);
}

void SingleFrameEdit::OnSetFocus(CWnd* pOldWnd)
{
    m_bFocused = TRUE;
    Invalidate(TRUE);
    CEdit::OnSetFocus(pOldWnd);
}

HBRUSH SingleFrameEdit::CtlColor(CDC* pDC, UINT)
{
    return m_colors.Apply(pDC, IsWindowEnabled(), m_bFocused);
}

void SingleFrameEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_bFilterInput)
    {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    // A refused character never reaches the base class, so the text stays as it was.
    if (CNumericInputFilter::Admit(this, nChar, m_bMinusAllowed != FALSE))
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    // The filter does not know the caret position, so a minus typed after "12" passes above and is
    // taken out again here.
    CNumericInputFilter::TakeBackLateMinus(this, true);
}
