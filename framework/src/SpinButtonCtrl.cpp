// CSpinButtonCtrl.
#include <fw/Window.h>
#include "FwInternal.h"

// Wraps the up-down common control, whose window class has to be registered before creation.
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

CSpinButtonCtrl::CSpinButtonCtrl() {}

CSpinButtonCtrl::~CSpinButtonCtrl()
{
    DestroyWindow();
}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    fw::internal::InitCommonControls(ICC_UPDOWN_CLASS);
    return CWnd::Create(UPDOWN_CLASSW, NULL, dwStyle, rect, pParentWnd, nID);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    DWORD dw = GetRange();
    // The casts to short restore the sign: 0xFFF60064 gives lower -10 and upper 100.
    lower = (short)HIWORD(dw);
    upper = (short)LOWORD(dw);
}
