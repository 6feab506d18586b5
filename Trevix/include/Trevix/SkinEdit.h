#pragma once
// CSkinEdit: an edit whose border follows the mouse (hover) and the focus, drawn over the whole
// window in two rings (one with the double border off):
//
//     state                 outer ring            inner ring
//     hovered               hover outer brush     active inner brush
//     focused, not hovered  normal outer brush    active inner brush
//     neither               normal outer brush    normal inner brush
//
// After every typed character (whatever the optional numeric filter decided, which allows no
// minus sign) it moves the caret to the end and posts WM_COMMAND (wParam = its command id,
// default 50000, lParam 0) to its parent.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CSkinEdit : public CEdit
{
    DECLARE_DYNAMIC(CSkinEdit)
public:
    CSkinEdit();
    virtual ~CSkinEdit();

    // Normal outer and inner ring; clrActive is both the hover outer and the active inner ring.
    // Shows at the next border drawing.
    void SetBorderColor(COLORREF clrNormalOuter, COLORREF clrNormalInner, COLORREF clrActive, bool bDoubleBorder);
    void EnableDoubleBorder(bool bDouble) { m_bDoubleBorder = bDouble; }
    void SetEditChangedId(UINT nID) { m_nCommandId = nID; }
    // Turns the numeric filter on (for good).
    void SetOnlyShowFloat() { m_bFilterInput = true; }

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseHover(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CSkinEdit(const CSkinEdit&);
    CSkinEdit& operator=(const CSkinEdit&);

    void DrawBorder();
    void DeleteBrushes();

    BOOL m_bTracking;
    BOOL m_bHover;
    BOOL m_bFocused;
    HBRUSH m_hNormalOuter;
    HBRUSH m_hNormalInner;
    HBRUSH m_hHoverOuter;
    HBRUSH m_hActiveInner;
    bool m_bDoubleBorder;
    UINT m_nCommandId;
    bool m_bFilterInput;
};
