#pragma once
// GDI+ started for one scope (a test, a fixture or one call) and shut down at its end.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

namespace fwtest
{
class GdiplusSession
{
public:
    GdiplusSession();
    ~GdiplusSession();

    // Gdiplus::Ok when GDI+ started.
    Gdiplus::Status Status() const { return m_status; }

private:
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    ULONG_PTR m_token;
    Gdiplus::Status m_status;
};
}
