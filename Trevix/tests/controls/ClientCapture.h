#pragma once
// A canvas of the window's client size holding what the window shows after a full repaint:
// for controls that paint only through WM_PAINT.
#include "ControlTestStage.h"
#include <fwtest/Pump.h>
#include <memory>

inline std::unique_ptr<fwtest::Canvas> Capture(CWnd& wnd)
{
    CRect rc;
    wnd.GetClientRect(rc);
    std::unique_ptr<fwtest::Canvas> canvas(new fwtest::Canvas(rc.Width(), rc.Height()));
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    fwtest::PumpPending();
    trevixtest::CaptureClient(wnd.GetSafeHwnd(), *canvas);
    return canvas;
}
