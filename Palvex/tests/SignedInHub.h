#pragma once
// The process's hub signed in to the simulated monitoring service as fk001 (every right), for
// the window tests of the dialogs; a message pump that waits for a condition.
#include <functional>
#include <windows.h>

class CHttpDataManager;

namespace palvex_test
{
// Pumps the thread's messages until done() holds; false after timeoutMs.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000);

// Handshake, verification picture and login of fk001; true once the login token is in.
bool SignInHub(CHttpDataManager& hub);
} // namespace palvex_test
