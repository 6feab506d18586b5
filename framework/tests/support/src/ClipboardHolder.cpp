/*
 * Runs a thread that opens the clipboard, signals m_hOpened and then sleeps until the destructor
 * sets m_hRelease. Opening and closing both happen in Hold because the thread that opened the
 * clipboard has to close it.
 */
#include <fwtest/ClipboardHolder.h>
#include <windows.h>

namespace fwtest
{
ClipboardHolder::ClipboardHolder()
    : m_hOpened(::CreateEventW(NULL, TRUE, FALSE, NULL)), m_hRelease(::CreateEventW(NULL, TRUE, FALSE, NULL)),
      m_hThread(NULL), m_bHeld(false)
{
    m_hThread = ::CreateThread(NULL, 0, &ClipboardHolder::Hold, this, 0, NULL);
    // Without a thread nobody would signal the event and the wait would never end; m_bHeld then
    // stays false.
    if (m_hThread != NULL)
        ::WaitForSingleObject(m_hOpened, INFINITE);
}

ClipboardHolder::~ClipboardHolder()
{
    ::SetEvent(m_hRelease);
    if (m_hThread != NULL)
    {
        ::WaitForSingleObject(m_hThread, INFINITE);
        ::CloseHandle(m_hThread);
    }
    ::CloseHandle(m_hRelease);
    ::CloseHandle(m_hOpened);
}

unsigned long __stdcall ClipboardHolder::Hold(void* pThis)
{
    ClipboardHolder* pHolder = static_cast<ClipboardHolder*>(pThis);
    // Written before the event is set, so the constructor returns with the final value.
    pHolder->m_bHeld = ::OpenClipboard(NULL) != FALSE;
    ::SetEvent(pHolder->m_hOpened);
    ::WaitForSingleObject(pHolder->m_hRelease, INFINITE);
    if (pHolder->m_bHeld)
        ::CloseClipboard();
    return 0;
}
} // namespace fwtest
