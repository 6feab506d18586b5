// CGridDropTarget: registration of a grid window as OLE drop target and the forwarding of the
// drop-target calls to the grid.
#include <Trevix/GridCtrl.h>
#include <Trevix/GridDropTarget.h>

namespace
{
// Registration is not re-entered (registering may pump messages that size the grid again).
bool g_bRegistering = false;
}

CGridDropTarget::CGridDropTarget() : m_pGridCtrl(NULL), m_bRegistered(FALSE)
{
}

CGridDropTarget::~CGridDropTarget()
{
}

// A second call while registered returns FALSE and keeps the first grid; Revoke clears the flag,
// after which a new call can succeed.
BOOL CGridDropTarget::Register(CGridCtrl* pGridCtrl)
{
    if (m_bRegistered || g_bRegistering)
    {
        return FALSE;
    }
    if (pGridCtrl == NULL || !pGridCtrl->IsKindOf(RUNTIME_CLASS(CGridCtrl)))
    {
        return FALSE;
    }
    g_bRegistering = true;
    // Set before the base class registers, because IsGridWindow needs it to recognise the grid in
    // calls that arrive from then on. When registering fails, m_bRegistered stays FALSE and
    // Register can be tried again.
    m_pGridCtrl = pGridCtrl;
    m_bRegistered = COleDropTarget::Register(pGridCtrl);
    g_bRegistering = false;
    return m_bRegistered;
}

void CGridDropTarget::Revoke()
{
    m_bRegistered = FALSE;
    COleDropTarget::Revoke();
}

bool CGridDropTarget::IsGridWindow(CWnd* pWnd) const
{
    // Compares window handles rather than CWnd pointers, so a temporary CWnd wrapping the same
    // window matches too.
    return pWnd != NULL && m_pGridCtrl != NULL && pWnd->GetSafeHwnd() == m_pGridCtrl->GetSafeHwnd();
}

DROPEFFECT CGridDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return IsGridWindow(pWnd) ? m_pGridCtrl->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CGridDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return IsGridWindow(pWnd) ? m_pGridCtrl->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL CGridDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    return IsGridWindow(pWnd) ? m_pGridCtrl->OnDrop(pDataObject, dropEffect, point) : FALSE;
}

void CGridDropTarget::OnDragLeave(CWnd* pWnd)
{
    if (IsGridWindow(pWnd))
    {
        m_pGridCtrl->OnDragLeave();
    }
}

DROPEFFECT CGridDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint /*point*/)
{
    if (!IsGridWindow(pWnd))
    {
        return DROPEFFECT_NONE;
    }
    // Neither effect carries DROPEFFECT_SCROLL, so the framework treats the drag as not scrolling
    // and goes on to OnDragOver for the real answer.
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
