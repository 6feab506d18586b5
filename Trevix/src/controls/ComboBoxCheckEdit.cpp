// CComboBoxCheck::CEditEx: the edit field of a check combo box.
#include <Trevix/ComboBoxCheck.h>
#include <Trevix/NumericInputFilter.h>

CComboBoxCheck::CEditEx::CEditEx() : m_bOnlyFloat(false), m_pCombo(NULL)
{
}

CComboBoxCheck::CEditEx::~CEditEx()
{
}

BEGIN_MESSAGE_MAP(CComboBoxCheck::CEditEx, CEdit)
    ON_WM_PAINT()
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CComboBoxCheck::CEditEx::OnPaint()
{
    // The edit paints itself first and thereby ends the paint cycle, so the hint is drawn over the
    // result with a client DC.
    Default();
    // The hint shows only in an empty field without the focus, and only if the combo has one.
    if (GetWindowTextLength() != 0 || ::GetFocus() == m_hWnd || m_pCombo == NULL || m_pCombo->GetEditHint().IsEmpty())
        return;
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    CFont font;
    if (!font.CreatePointFont(90, L"Arial", &dc))
        return;
    CFont* pOldFont = dc.SelectObject(&font);
    dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(m_pCombo->GetEditHint(), &rect, DT_SINGLELINE | DT_VCENTER);
    dc.SelectObject(pOldFont);
}

void CComboBoxCheck::CEditEx::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_bOnlyFloat)
    {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    // A refused character isn't passed on. The second filter call runs in both cases, after the
    // edit has taken any admitted character, so it works on the updated text.
    if (CNumericInputFilter::Admit(this, nChar, true))
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    CNumericInputFilter::TakeBackLateMinus(this, true);
}
