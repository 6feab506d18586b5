/*
 * Provides a logging parent window on the shared stage that paints its own background. Create
 * parks the pointer before making the window, and the command list and pictures come from the
 * shared stage helpers.
 */
#include "ControlTestApp.h"

BEGIN_MESSAGE_MAP(CTestParent, fwtest::CLoggingParent)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CTestParent::CTestParent(COLORREF crBack) : m_crBack(crBack)
{
}

BOOL CTestParent::Create(int cx, int cy, BOOL bClipChildren)
{
    // The pointer waits away from the controls, so that none starts out hovered.
    ::SetCursorPos(790, 590);
    if (!CreateParent(&Stage(), cx, cy))
        return FALSE;
    if (!bClipChildren)
        ModifyStyle(WS_CLIPCHILDREN, 0);
    return TRUE;
}

BOOL CTestParent::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    pDC->FillSolidRect(rect, m_crBack);
    // TRUE says the background is done, so Windows does not erase it again.
    return TRUE;
}

std::vector<std::pair<UINT, int>> CTestParent::Commands() const
{
    return trevixtest::Notices(*this, WM_COMMAND);
}

void SaveShot(CWnd& wnd, const char* name)
{
    trevixtest::SaveShot(wnd, CStringW(name) + L".png");
}
