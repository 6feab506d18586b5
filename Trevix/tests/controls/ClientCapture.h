#pragma once
// What a window shows in its client area now (pending paints done first), copied onto a
// memory canvas of its client size: for controls that paint only through WM_PAINT.
#include <fw/Window.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <memory>

inline void CaptureClient(CWnd& wnd, fwtest::Canvas& canvas)
{
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    fwtest::PumpPending();
    CClientDC dc(&wnd);
    canvas.DC().BitBlt(0, 0, canvas.Width(), canvas.Height(), &dc, 0, 0, SRCCOPY);
}

// A canvas of the window's client size with what it shows.
inline std::unique_ptr<fwtest::Canvas> Capture(CWnd& wnd)
{
    CRect rc;
    wnd.GetClientRect(rc);
    std::unique_ptr<fwtest::Canvas> canvas(new fwtest::Canvas(rc.Width(), rc.Height()));
    CaptureClient(wnd, *canvas);
    return canvas;
}
