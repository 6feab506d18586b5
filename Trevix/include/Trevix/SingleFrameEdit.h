#pragma once
// SingleFrameEdit: an edit in the skin's colours (as CCustomEdit) that draws a two-pixel frame
// in the normal or focused frame colour over its window after painting itself, with the same
// optional numeric filter and leading minus sign. Sends nothing to its parent.
#include <Trevix/EditColorSet.h>
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API SingleFrameEdit : public CEdit
{
    DECLARE_DYNAMIC(SingleFrameEdit)
public:
    SingleFrameEdit();
    virtual ~SingleFrameEdit();

    void SetBkgndColor(COLORREF clrBk) { m_colors.m_clrBk = clrBk; }
    void SetTextColor(COLORREF clrText, COLORREF clrTextDisabled);
    void SetTextColor(COLORREF clrText, COLORREF clrTextDisabled, COLORREF clrTextFocused);
    void SetFrameColor(COLORREF clrFocused, COLORREF clrNormal);
    void SetNeedCheckInputChar(bool bCheck) { m_bFilterInput = bCheck; }
    void SetCharCanNegative(bool bNegative) { m_bMinusAllowed = bNegative; }

protected:
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    SingleFrameEdit(const SingleFrameEdit&);
    SingleFrameEdit& operator=(const SingleFrameEdit&);

    CEditColorSet m_colors;
    BOOL m_bFocused;
    BOOL m_bFilterInput;
    BOOL m_bMinusAllowed;
};
