/*
 * Provides a base for self-drawn controls built on a static window, created either from a
 * rectangle or in the place of an existing dialog control. Keyboard messages are first offered to
 * the Test functions in PreTranslateMessage(), and a nonzero answer ends their processing. The
 * painting here only fills the client area with one colour.
 */
#include <Trevix/ControlBase.h>
#include <Trevix/MemDC.h>

IMPLEMENT_DYNAMIC(CControlBase, CStatic)

BEGIN_MESSAGE_MAP(CControlBase, CStatic)
    ON_WM_PAINT()
    ON_WM_CHAR()
    ON_WM_KEYUP()
END_MESSAGE_MAP()

CControlBase::CControlBase() : m_pParent(NULL)
{
}

CControlBase::~CControlBase()
{
    m_pParent = NULL;
}

BOOL CControlBase::Create(DWORD dwStyle, CWnd* pParent, RECT* pRect, UINT nID)
{
    m_pParent = pParent;
    if (pParent == NULL || pRect == NULL)
        return FALSE;
    return CStatic::Create(L"", dwStyle, *pRect, pParent, nID);
}

BOOL CControlBase::CreateFromStatic(DWORD dwStyle, CWnd* pParent, UINT nStaticID, UINT nID)
{
    m_pParent = pParent;
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL)
        return FALSE;
    HWND hStatic = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nStaticID);
    if (hStatic == NULL)
        return FALSE;
    CRect rect;
    ::GetWindowRect(hStatic, &rect);
    // The placeholder's screen rectangle becomes the parent's client coordinates, which a child
    // window needs. The placeholder is only hidden and continues to exist under its own id.
    pParent->ScreenToClient(&rect);
    ::ShowWindow(hStatic, SW_HIDE);
    return CStatic::Create(L"", dwStyle, rect, pParent, nID);
}

BOOL CControlBase::PreTranslateMessage(MSG* pMsg)
{
    // For key messages lParam holds the repeat count in its low word and the flags in its high
    // word. Other messages are unpacked too, but the values are then not used.
    const UINT nChar = (UINT)pMsg->wParam;
    const UINT nRepCnt = LOWORD(pMsg->lParam);
    const UINT nFlags = HIWORD(pMsg->lParam);
    switch (pMsg->message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Returning TRUE means the message is neither translated nor dispatched, so a consumed key
        // press also produces no WM_CHAR.
        if (TestKeyDown(nChar, nRepCnt, nFlags))
            return TRUE;
        break;
    case WM_KEYUP:
        if (TestKeyUp(nChar, nRepCnt, nFlags))
            return TRUE;
        break;
    case WM_CHAR:
        if (TestChar(nChar, nRepCnt, nFlags))
            return TRUE;
        break;
    default:
        break;
    }
    return CStatic::PreTranslateMessage(pMsg);
}

int CControlBase::TestKeyDown(UINT, UINT, UINT)
{
    // Zero means not consumed, so the key goes on to the base class.
    return 0;
}

int CControlBase::TestChar(UINT, UINT, UINT)
{
    return 0;
}

int CControlBase::TestKeyUp(UINT, UINT, UINT)
{
    return 0;
}

void CControlBase::OnPaint()
{
    CPaintDC dcPaint(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CMemDC dc(&dcPaint, rcClient);
    dc.FillSolidRect(&rcClient, FillColor);
}

void CControlBase::OnChar(UINT, UINT, UINT)
{
    Default();
}

void CControlBase::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}
