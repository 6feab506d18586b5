/*
 * Drains the thread's message queue without blocking, either by dispatching directly or through
 * the framework's thread object.
 */
#include <fwtest/Pump.h>
#include <fw/Window.h>

namespace fwtest
{
void PumpPending()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        // The quit message has been removed by now, so it is posted again for the outer loop to
        // see.
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage((int)msg.wParam);
            return;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

void PumpThroughFramework()
{
    CWinThread* pThread = AfxGetThread();
    MSG msg;
    // Only peeks, leaving the message for PumpMessage to fetch; WM_QUIT stays queued for the outer
    // loop.
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT)
            return;
        pThread->PumpMessage();
    }
}
} // namespace fwtest
