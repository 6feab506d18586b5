#pragma once
// The program's private window messages, numbered from WM_APP so that they can be posted with
// pointers: the system refuses to post a message below WM_USER that it defines as carrying a
// pointer. Code and tests use the names, never the numbers.
#include <windows.h>

enum E_PalvexMessage : UINT
{
    // Posted by the quote data manager to the login dialog once, when every configured market
    // is loaded. wParam and lParam 0.
    WM_QUOTE_READY = WM_APP + 1,
    // Posted to the main frame after a real-time price answer for a known contract.
    // wParam: the CMerch (owned by the market model); lParam 0.
    WM_QUOTE_PRICE = WM_APP + 2,
    // Posted to the main frame when pushed prices of known contracts arrived: by the quote data
    // manager once when its push batch goes from empty to waiting (wParam and lParam 0; the frame
    // takes the batch, CQuoteDataManager::TakePushes). A single push may also ride in the
    // message itself: wParam the CMerch, lParam a new T_PushDetail that the receiver frees.
    WM_QUOTE_DETAIL = WM_APP + 3,
    // Posted by the trading-answer hub to its own window on the user-interface thread: run the
    // answers waiting for the listeners. wParam and lParam 0.
    WM_HUB_DELIVER = WM_APP + 4,
    // Posted by the quote board to itself: build its tabs once the window exists.
    // wParam and lParam 0.
    WM_QUOTE_BUILD_TABS = WM_APP + 5,
};
