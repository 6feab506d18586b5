// CMoneyEdit: the self-painted amount field.
#include <Trevix/MoneyEdit.h>
#include <Trevix/FontFactory.h>
#include <Trevix/NumericInputFilter.h>
#include "TipEditSupport.h"

IMPLEMENT_DYNAMIC(CMoneyEdit, CEdit)

BEGIN_MESSAGE_MAP(CMoneyEdit, CEdit)
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_CHAR()
END_MESSAGE_MAP()

namespace
{
// The positive height asks for an 18-unit character cell, not a point size. The three fonts start
// out equal and can be replaced one by one through Remake.
void MakeDefaultFont(CFont& font)
{
    font.CreateFont(18, 0, 0, 0, 100, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, 0, 0, 0x22,
                    gFontFactory.GetExistFontName(L"微软雅黑"));
}
} // namespace

CMoneyEdit::CMoneyEdit()
    : m_clrBkgnd(0xFFFFFF), m_clrTip(0x7D7D7D), m_clrActiveFrame(0), m_clrNormalFrame(0), m_bFocused(FALSE),
      m_clrUnit(0xFFFFFF), m_clrText(0x00FF00), m_nCommandId(DefaultCommandId), m_nUnitWidth(20), m_nBorderWidth(1),
      m_bFilterInput(false), m_hBkBrush(NULL)
{
    m_rcMargins.SetRectEmpty();
    MakeDefaultFont(m_fontTip);
    MakeDefaultFont(m_fontEdit);
    MakeDefaultFont(m_fontUnit);
}

CMoneyEdit::~CMoneyEdit()
{
    m_fontTip.DeleteObject();
    m_fontEdit.DeleteObject();
    m_fontUnit.DeleteObject();
    if (m_hBkBrush != NULL)
        ::DeleteObject(m_hBkBrush);
}

void CMoneyEdit::Remake(CFont& font, LOGFONT* pFont)
{
    RemakeFont(font, pFont);
}

BOOL CMoneyEdit::PreCreateWindow(CREATESTRUCT& cs)
{
    // The text area needs a multi-line edit, and an edit takes that style only when created.
    cs.style |= ES_MULTILINE;
    return CEdit::PreCreateWindow(cs);
}

void CMoneyEdit::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    ::SetWindowLongW(m_hWnd, GWL_STYLE, ::GetWindowLongW(m_hWnd, GWL_STYLE) | ES_MULTILINE);
    // With this style cleared, the parent gets WM_PARENTNOTIFY when the edit is destroyed.
    ModifyStyleEx(WS_EX_NOPARENTNOTIFY, 0, SWP_FRAMECHANGED);
}

void CMoneyEdit::SetTipText(CString StrTip)
{
    m_StrTip = StrTip;
    if (::IsWindow(m_hWnd))
        Invalidate(FALSE);
}

// Stores the margins even when there is no window yet; OnSize applies them again later. The
// rectangle set here limits the edit's own text layout, while OnPaint works out its drawing
// rectangle separately from the same margins.
void CMoneyEdit::SetEditArea(const CRect& rcMargins)
{
    m_rcMargins = rcMargins;
    if (!::IsWindow(m_hWnd))
        return;
    CRect rect;
    GetClientRect(rect);
    rect.DeflateRect(&m_rcMargins);
    // Room for the unit is taken off on the right. With a 200-wide client, margins of 5 and a unit
    // width of 20, right goes from 195 to 175. The width test keeps a very narrow field from
    // getting a negative right edge.
    if (!m_StrUnit.IsEmpty() && rect.right > m_nUnitWidth)
        rect.right -= m_nUnitWidth;
    // Windows handles EM_SETRECT for multi-line edits only, which is why ES_MULTILINE matters to
    // this class.
    SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rect));
}

// The event code travels in lParam, where a normal control notification carries a window handle.
// The message is posted, so the parent handles it after the current edit handler has returned.
void CMoneyEdit::PostCommand(LPARAM lParam)
{
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->PostMessage(WM_COMMAND, m_nCommandId, lParam);
}

BOOL CMoneyEdit::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, because OnPaint fills the whole client area off-screen;
    // erasing here as well would flicker.
    return TRUE;
}

void CMoneyEdit::OnSetFocus(CWnd* pOldWnd)
{
    m_bFocused = TRUE;
    CEdit::OnSetFocus(pOldWnd);
    PostCommand(FocusGained);
}

void CMoneyEdit::OnKillFocus(CWnd* pNewWnd)
{
    m_bFocused = FALSE;
    CEdit::OnKillFocus(pNewWnd);
    PostCommand(FocusLost);
}

void CMoneyEdit::OnSize(UINT nType, int cx, int cy)
{
    CEdit::OnSize(nType, cx, cy);
    // The text rectangle depends on the client size, so it is computed again from the stored
    // margins.
    SetEditArea(m_rcMargins);
}

HBRUSH CMoneyEdit::CtlColor(CDC* pDC, UINT)
{
    pDC->SetBkColor(m_clrBkgnd);
    pDC->SetTextColor(m_clrText);
    if (m_hBkBrush != NULL)
        ::DeleteObject(m_hBkBrush);
    // A new brush per call picks up a changed m_clrBkgnd. The edit keeps ownership of the one it
    // returns and deletes it on the next call or in the destructor.
    m_hBkBrush = ::CreateSolidBrush(m_clrBkgnd);
    return m_hBkBrush;
}

void CMoneyEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // With filtering on, a rejected character never reaches the base edit. The repaint, caret move
    // and CharTyped command below still happen for it.
    if (!m_bFilterInput || CNumericInputFilter::Admit(this, nChar, false))
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    Invalidate(TRUE);
    const int nLength = GetWindowTextLength();
    // The caret goes to the end after each character, so typing in the middle of the amount does
    // not leave it there.
    SetSel(nLength, nLength);
    PostCommand(CharTyped);
}

// Finds the rectangle behind the selected characters. The caller must have selected the edit font
// into dc, since widths are measured with it. Each character except the point is taken to be as
// wide as "0".
CRect CMoneyEdit::HighlightRect(CDC& dc, const CString& StrText, const CRect& rcText, const CRect& rcClient)
{
    const CSize szText = dc.GetTextExtent(StrText);
    CRect rect(rcText.left, 0, rcText.left + szText.cx, szText.cy);
    rect.OffsetRect(0, rcClient.top + (rcClient.Height() - szText.cy) / 2);
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    // Without a selection the result spans the whole text; OnPaint does not fill it in that case.
    if (StrText.IsEmpty() || nStart == nEnd)
        return rect;
    const int nDot = dc.GetTextExtent(L".").cx;
    const int nDigit = dc.GetTextExtent(L"0").cx;
    const int nPoint = StrText.Find(L'.');
    if (nPoint < 0 || nPoint >= nEnd)
    {
        // No point before the selection's end, so digits alone count. With digits 10 wide and a
        // point 5 wide, selecting 1 to 3 in "123.45" starts at 10 and is 20 wide.
        rect.left += nStart * nDigit;
        rect.right = rect.left + (nEnd - nStart) * nDigit;
    }
    else if (nPoint >= nStart)
    {
        // The point is inside the selection and replaces one digit width. Selecting 2 to 5 in
        // "123.45" starts at 20 and is 2 * 10 + 5 = 25 wide.
        rect.left += nStart * nDigit;
        rect.right = rect.left + (nEnd - nStart - 1) * nDigit + nDot;
    }
    else
    {
        // The point lies before the selection, so it shifts the start instead. Selecting 4 to 6
        // starts at 3 * 10 + 5 = 35 and is 20 wide.
        rect.left += (nStart - 1) * nDigit + nDot;
        rect.right = rect.left + (nEnd - nStart) * nDigit;
    }
    return rect;
}

void CMoneyEdit::OnPaint()
{
    CPaintDC dcPaint(this);
    CRect rcClient;
    GetClientRect(rcClient);
    // Returning here still validates the update region, because CPaintDC has already begun the
    // paint.
    if (rcClient.Width() <= 0)
        return;

    CDC dc;
    dc.CreateCompatibleDC(&dcPaint);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dcPaint, rcClient.Width(), rcClient.Height());
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    dc.FillSolidRect(rcClient, m_clrBkgnd);

    CRect rcText = rcClient;
    rcText.DeflateRect(m_nBorderWidth, m_nBorderWidth);
    rcText.DeflateRect(&m_rcMargins);
    // Here the unit column is reserved even without a unit text. A 200-wide client with border 1,
    // no margins and unit width 20 gives text from 1 to 179.
    rcText.right -= m_nUnitWidth;

    CString StrText;
    GetWindowText(StrText);
    const bool bHasFocus = GetFocus() == this;
    // The tip shows only while the field is empty and lacks the focus; on focus it gives way to
    // the empty text area.
    if (!bHasFocus && StrText.IsEmpty())
    {
        CFont* pOld = dc.SelectObject(&m_fontTip);
        dc.SetTextColor(m_clrTip);
        dc.SetBkMode(TRANSPARENT);
        CRect rc = rcText;
        dc.DrawText(m_StrTip, rc, DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(pOld);
    }
    else
    {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(m_clrText);
        dc.FillSolidRect(rcText, m_clrBkgnd);
        CFont* pOld = dc.SelectObject(&m_fontEdit);
        // The inset comes before HighlightRect, which starts from rcText.left, so text and
        // highlight stay aligned.
        rcText.left += 3;
        const CRect rcHighlight = HighlightRect(dc, StrText, rcText, rcClient);
        int nStart = 0, nEnd = 0;
        GetSel(nStart, nEnd);
        // Filled before the text is drawn, or it would cover the digits.
        if (!StrText.IsEmpty() && nStart != nEnd && m_bFocused)
            dc.FillSolidRect(rcHighlight, ::GetSysColor(COLOR_HIGHLIGHT));
        CRect rc = rcText;
        dc.DrawText(StrText, rc, DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(pOld);
    }

    if (!m_StrUnit.IsEmpty())
    {
        CRect rcUnit(rcText.right, rcText.top, rcText.right + m_nUnitWidth - 3, rcText.bottom);
        CFont* pOld = dc.SelectObject(&m_fontUnit);
        dc.SetTextColor(m_clrUnit);
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(m_StrUnit, rcUnit, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(pOld);
    }

    // Cutting the interior out of the clip region leaves a ring m_nBorderWidth thick, so the next
    // fill paints just the frame.
    dc.ExcludeClipRect(m_nBorderWidth, m_nBorderWidth, rcClient.right - m_nBorderWidth, rcClient.bottom - m_nBorderWidth);
    dc.FillSolidRect(rcClient, bHasFocus ? m_clrActiveFrame : m_clrNormalFrame);
    dc.SelectClipRgn(NULL);

    dcPaint.BitBlt(rcClient.left, rcClient.top, rcClient.Width(), rcClient.Height(), &dc, 0, 0, SRCCOPY);
    // bitmap is destroyed before dc, so it must be deselected here for its deletion to work.
    dc.SelectObject(pOldBitmap);
}
