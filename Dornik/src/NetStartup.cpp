/*
 * Holds the lock across WSAStartup and WSACleanup, so no user proceeds on a half-done start; a
 * failed start is not counted and the next acquire tries again.
 */
#include "NetStartup.h"

#include <winsock2.h>
#include <windows.h>

namespace
{
SRWLOCK g_lock = SRWLOCK_INIT;
long g_users = 0;
}

bool DornikNetAcquire()
{
    AcquireSRWLockExclusive(&g_lock);
    bool ok = true;
    if (g_users == 0)
    {
        WSADATA data;
        ok = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }
    if (ok)
        ++g_users;
    ReleaseSRWLockExclusive(&g_lock);
    return ok;
}

void DornikNetRelease()
{
    AcquireSRWLockExclusive(&g_lock);
    if (g_users > 0 && --g_users == 0)
        WSACleanup();
    ReleaseSRWLockExclusive(&g_lock);
}
