#pragma once
// CCloseAhead: lets a close of the main frame go ahead of the price messages queued before it.
// Under load the quote thread posts price messages to the frame faster than the user-interface
// thread handles them, and posted messages are handled in order: a WM_CLOSE posted behind the
// backlog would wait for all of it (seconds at 5,000 contracts a second) while the pushes keep
// coming. The message loop asks before each price message; at most every CheckEveryMs it looks
// for a WM_CLOSE of the frame in the queue and dispatches it at once. Inside a modal dialog's
// loop the frame holds such a close back until the dialog has ended (CMainFrame::OnClose).
// User-interface thread only.
#include <windows.h>

class CCloseAhead
{
public:
    enum { CheckEveryMs = 50 };

    // When msg is a price message for frame and a WM_CLOSE for frame waits in the queue, takes
    // the close out of the queue and dispatches it now; whether it did. The price message stays
    // the caller's to handle (the frame may be gone by then).
    bool DispatchWaitingClose(const MSG& msg, HWND frame);

private:
    DWORD m_lastCheck = 0;
    bool m_checked = false;
};
