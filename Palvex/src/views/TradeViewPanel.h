#pragma once
// ITradeViewPanel: the order panel as the trade view sees it. The panel lives on the left of the
// trade view (TradePanelWidth pixels wide, the view's full height); the view owns it, creates
// it with its own window as parent, lays it out and passes on what concerns it. Everything is
// called on the user-interface thread.
//
// The panel is made by the factory the program registers (CTradeView::SetPanelFactory); a view
// without a factory shows an empty panel area.
#include <fw/Core.h>

#include <Orvane/RespAccount.h>

class CWnd;
class CMerch;
struct T_PushDetail;

const int TradePanelWidth = 500;

class ITradeViewPanel
{
public:
    virtual ~ITradeViewPanel() = default;

    // Creates the panel's controls as children of the view (ids 8300 to 8449).
    virtual void Create(CWnd* view) = 0;
    // The panel's area in the view's client coordinates, on every size change.
    virtual void Layout(const RECT& area) = 0;
    // Draws what the panel draws itself (windowless buttons, frames) on the view's paint DC.
    virtual void Paint(HDC dc, const RECT& clip) = 0;
    // A command or control notification of the view; true when it was the panel's.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam) = 0;
    // A WM_NOTIFY of the view; true when it was the panel's (the result is then in *result).
    virtual bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
    // Mouse messages of the view (the panel's windowless buttons); true when the panel took it.
    virtual bool OnMouse(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The view's 2-second timer.
    virtual void OnTimer() = 0;
    // A key on its way to one of the panel's controls (the view's PreTranslateMessage); true
    // when the panel took it. Enter and Tab leave the contract box, which no dialog manager does
    // for a view's controls.
    virtual bool PreTranslateKey(MSG* msg) = 0;

    // Prices of a contract, answered or pushed (WM_QUOTE_PRICE and WM_QUOTE_DETAIL, through the frame).
    virtual void OnQuoteUpdate(CMerch* merch, T_PushDetail* detail) = 0;
    // A row chosen on the quote board; the panel takes it unless it is locked.
    virtual void OnQuoteRowSelected(CMerch* merch) = 0;
    // A hold double-clicked in the holds book.
    virtual void OnHoldChosen(const T_HoldInfo& hold) = 0;
    // The selected sub-account changed (the panel re-queries what it may open and close).
    virtual void OnSubAccountSelected() = 0;
};
