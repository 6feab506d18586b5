#pragma once
// CCustomEdit: an edit in the skin's colours (enabled, disabled, focused) with a one-pixel frame
// painted in its non-client area, an optional numeric filter (CNumericInputFilter) with an
// optional leading minus sign, and a read-only switch that swallows every typed character.
// Made for edits with a two-pixel client edge (WS_EX_CLIENTEDGE). Colour setters take effect
// at the next paint. Sends nothing to its parent.
#include <Trevix/EditColorSet.h>
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CCustomEdit : public CEdit
{
    DECLARE_DYNAMIC(CCustomEdit)
public:
    CCustomEdit();
    virtual ~CCustomEdit();

    void SetBkgndColor(COLORREF clrBk, COLORREF clrBkDisabled);
    // The focused text takes the enabled text colour.
    void SetTextColor(COLORREF clrText, COLORREF clrTextDisabled);
    void SetTextColor(COLORREF clrText, COLORREF clrTextDisabled, COLORREF clrTextFocused);
    void SetFrameColor(COLORREF clrFocused, COLORREF clrNormal);
    // 0 leaves the non-client area unpainted.
    void SetNeedDrawUserFrame(int bDraw) { m_bDrawFrame = bDraw; }
    void SetNeedCheckInputChar(bool bCheck) { m_bFilterInput = bCheck; }
    void SetCharCanNegative(bool bNegative) { m_bMinusAllowed = bNegative; }
    void SetIsReadOnly(bool bReadOnly) { m_bReadOnly = bReadOnly; }

protected:
    afx_msg void OnNcPaint();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnPaint();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CCustomEdit(const CCustomEdit&);
    CCustomEdit& operator=(const CCustomEdit&);

    CEditColorSet m_colors;
    BOOL m_bFocused;
    BOOL m_bDrawFrame;
    BOOL m_bFilterInput;
    BOOL m_bMinusAllowed;
    BOOL m_bReadOnly;
};
