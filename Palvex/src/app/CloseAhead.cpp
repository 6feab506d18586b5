#include "app/CloseAhead.h"

#include "PalvexMessages.h"

bool CCloseAhead::DispatchWaitingClose(const MSG& msg, HWND frame)
{
    if (frame == nullptr || msg.hwnd != frame || (msg.message != WM_QUOTE_DETAIL && msg.message != WM_QUOTE_PRICE))
        return false;
    // A look into the queue costs a trip to the server under Wine: not for every price.
    const DWORD now = GetTickCount();
    if (m_checked && now - m_lastCheck < CheckEveryMs)
        return false;
    m_checked = true;
    m_lastCheck = now;
    MSG close;
    if (!PeekMessageW(&close, frame, WM_CLOSE, WM_CLOSE, PM_REMOVE | PM_NOYIELD))
        return false;
    DispatchMessageW(&close);
    return true;
}
