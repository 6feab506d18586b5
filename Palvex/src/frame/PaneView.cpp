/*
 * Paints a white pane with the slot's name centred in grey, and takes the keyboard focus when
 * clicked.
 */
#include "frame/PaneView.h"

IMPLEMENT_DYNCREATE(CPaneView, CView)

BEGIN_MESSAGE_MAP(CPaneView, CView)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CPaneView::CPaneView()
{
}

void CPaneView::SetSlotName(const CString& name)
{
    m_strSlotName = name;
    Invalidate();
}

BOOL CPaneView::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased: OnDraw fills the whole client area itself, and a separate
    // erase before it could flicker.
    return TRUE;
}

void CPaneView::OnLButtonDown(UINT, CPoint)
{
    SetFocus();
}

void CPaneView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(128, 128, 128));
    CFont* oldFont = pDC->SelectObject(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    pDC->DrawText(m_strSlotName, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SelectObject(oldFont);
}
