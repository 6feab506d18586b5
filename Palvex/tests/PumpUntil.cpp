/*
 * Empties the thread's message queue, asks the condition, then sleeps until new input or for 20
 * ms, so that handlers run by the dispatch can make the condition true.
 */
#include "PumpUntil.h"

namespace palvex_test
{
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (done())
            return true;
        if (GetTickCount() - start > timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}
} // namespace palvex_test
