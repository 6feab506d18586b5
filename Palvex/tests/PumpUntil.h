#pragma once
// A message pump for the tests that wait on a peer or a window: it dispatches the thread's
// messages until a condition holds.
#include <functional>
#include <windows.h>

namespace palvex_test
{
// Pumps the thread's messages until done() holds; false after timeoutMs.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000);
} // namespace palvex_test
