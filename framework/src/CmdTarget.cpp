// CCmdTarget: the end of every message-map chain, command dispatch through the maps, and the
// wait cursor.
#include <fw/Window.h>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() : m_pModuleState(AfxGetModuleState()) {}

CCmdTarget::~CCmdTarget() {}

// The root map: no entries, no base.
const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0}};
    static const AFX_MSGMAP messageMap = {NULL, &entries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// nCode packs the message in its high word (0 for WM_COMMAND, WM_NOTIFY, or a reflected
// WM_REFLECT_BASE + message) and the notification code in its low word; CN_UPDATE_COMMAND_UI
// stands alone. The first entry of the most derived map that matches decides.
BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const bool bUpdate = (UINT)nCode == CN_UPDATE_COMMAND_UI;
    UINT nMsg = bUpdate ? WM_COMMAND : HIWORD((DWORD)nCode);
    WORD wCode = bUpdate ? 0 : LOWORD((DWORD)nCode);
    if (nMsg == 0)
        nMsg = WM_COMMAND;

    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->nSig != AfxSig_end; ++pEntry) {
            if (pEntry->nMessage != nMsg || nID < pEntry->nID || nID > pEntry->nLastID)
                continue;
            if (bUpdate != (pEntry->nSig == AfxSig_update))
                continue;
            if (!bUpdate && (WORD)pEntry->nCode != wCode)
                continue;
            if (pHandlerInfo != NULL) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pmf = pEntry->pfn;
                return TRUE;
            }
            AFX_MSGCALL call;
            call.nMessage = nMsg;
            call.wParam = 0;
            call.lParam = 0;
            call.nID = nID;
            call.nCode = bUpdate ? nCode : (int)(short)wCode;
            call.pExtra = pExtra;
            call.lResult = 0;
            return pEntry->pfn(this, call);
        }
    }
    return FALSE;
}

// The wait cursor: a count per thread, so nested waits keep the hourglass until the last ends.
namespace
{
thread_local int t_nWaitCursorCount = 0;
thread_local HCURSOR t_hcurWaitCursorRestore = NULL;
} // namespace

void CCmdTarget::BeginWaitCursor()
{
    if (t_nWaitCursorCount++ == 0)
        t_hcurWaitCursorRestore = ::SetCursor(::LoadCursorW(NULL, IDC_WAIT));
    else
        ::SetCursor(::LoadCursorW(NULL, IDC_WAIT));
}

void CCmdTarget::EndWaitCursor()
{
    if (t_nWaitCursorCount == 0)
        return;
    if (--t_nWaitCursorCount == 0) {
        HCURSOR hRestore = t_hcurWaitCursorRestore != NULL ? t_hcurWaitCursorRestore : ::LoadCursorW(NULL, IDC_ARROW);
        ::SetCursor(hRestore);
        t_hcurWaitCursorRestore = NULL;
    }
}

void CCmdTarget::RestoreWaitCursor()
{
    if (t_nWaitCursorCount > 0)
        ::SetCursor(::LoadCursorW(NULL, IDC_WAIT));
}
