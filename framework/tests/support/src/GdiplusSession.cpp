/*
 * Starts GDI+ in the constructor and shuts it down only if that start succeeded, since otherwise
 * there is no valid token.
 */
#include <fwtest/GdiplusSession.h>

namespace fwtest
{
GdiplusSession::GdiplusSession() : m_token(0)
{
    Gdiplus::GdiplusStartupInput input;
    m_status = Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
}

GdiplusSession::~GdiplusSession()
{
    if (m_status == Gdiplus::Ok)
        Gdiplus::GdiplusShutdown(m_token);
}
}
