#pragma once
// CGuiTabWndCB: what the owner of a tab strip may say about a click. The strip calls
// OnLButtonDown2 when the left button goes down on a tab; a nonzero answer consumes the click
// (the tab is not selected and nothing is notified).
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>

class TREVIX_API CGuiTabWndCB
{
public:
    CGuiTabWndCB() {}
    CGuiTabWndCB(const CGuiTabWndCB&) {}
    CGuiTabWndCB& operator=(const CGuiTabWndCB&) { return *this; }
    virtual ~CGuiTabWndCB() {}

    // Tells the owner the strip it belongs to; nothing calls it.
    virtual void OnTabWndCreated() = 0;
    virtual unsigned long OnLButtonDown2(CPoint point, long nTab);
    // Never called by the strip.
    virtual unsigned long BlindLButtonBeforeRButtonDown(long nTab);
};
