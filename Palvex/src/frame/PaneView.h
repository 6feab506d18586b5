#pragma once
// CPaneView: what a pane of the main frame shows while its view is not there: a white pane with
// the slot's name. The frame names it after creating it.
#include <fw/Window.h>

class CPaneView : public CView
{
    DECLARE_DYNCREATE(CPaneView)
public:
    CPaneView();
    void SetSlotName(const CString& name);
    const CString& GetSlotName() const { return m_strSlotName; }

protected:
    void OnDraw(CDC* pDC) override;
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strSlotName;
};
