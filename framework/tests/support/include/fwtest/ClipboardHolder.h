#pragma once
// Another program holding the clipboard open, as a test needs it: a thread of its own opens the
// clipboard while the object lives, so this thread's clipboard calls are refused meanwhile.
#include <fw/WinTypes.h>

namespace fwtest
{
class ClipboardHolder
{
public:
    // Returns once the clipboard is open (Held() tells whether opening it succeeded).
    ClipboardHolder();
    // Closes the clipboard and waits for the thread.
    ~ClipboardHolder();
    bool Held() const { return m_bHeld; }

private:
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    static unsigned long __stdcall Hold(void* pThis);

    HANDLE m_hOpened;
    HANDLE m_hRelease;
    HANDLE m_hThread;
    bool m_bHeld;
};
} // namespace fwtest
