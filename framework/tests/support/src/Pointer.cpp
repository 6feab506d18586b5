/*
 * Puts the pointer on the primary screen's last pixel, (1919, 1079) at 1920 by 1080.
 */
#include <fwtest/Pointer.h>

#include <windows.h>

namespace fwtest
{
void ParkPointer()
{
    ::SetCursorPos(::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1);
}
} // namespace fwtest
