// A close of the frame posted behind a backlog of price messages: the message loop lets it go
// ahead of the backlog instead of handling thousands of prices first.
#include "app/CloseAhead.h"
#include "PalvexMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
std::vector<UINT> g_handled;

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE || message == WM_QUOTE_DETAIL || message == WM_QUOTE_PRICE || message == WM_APP + 50)
    {
        g_handled.push_back(message);
        return 0;
    }
    return DefWindowProcW(hWnd, message, wParam, lParam);
}

HWND MakeWindow()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &RecordingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"CloseAheadTestWnd";
    RegisterClassW(&wc);
    return CreateWindowW(wc.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
}

// The program's loop: each message is offered to the close check, then dispatched.
void PumpAll(CCloseAhead& ahead, HWND frame)
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ahead.DispatchWaitingClose(msg, frame);
        DispatchMessageW(&msg);
    }
}

size_t IndexOf(UINT message)
{
    for (size_t i = 0; i < g_handled.size(); ++i)
    {
        if (g_handled[i] == message)
            return i;
    }
    return g_handled.size();
}
} // namespace

TEST(CloseAheadTest, ACloseBehindPricesGoesFirstOnlyForTheFrame)
{
    const HWND frame = MakeWindow();
    const HWND other = MakeWindow();
    ASSERT_NE(nullptr, frame);
    const int backlog = 3000;
    struct Case
    {
        const char* label;
        UINT queued;          // what the backlog holds
        HWND closeTo;         // where the close is posted (null: none)
        size_t closeAt;       // where the close is handled among the messages
    };
    const Case cases[] = {
        {"pushed prices: the close first", WM_QUOTE_DETAIL, frame, 0},
        {"price answers: the close first", WM_QUOTE_PRICE, frame, 0},
        {"other messages: the close keeps its place", WM_APP + 50, frame, backlog},
        {"a close of another window is not taken", WM_QUOTE_DETAIL, other, backlog},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        g_handled.clear();
        CCloseAhead ahead;
        for (int i = 0; i < backlog; ++i)
            ASSERT_TRUE(PostMessageW(frame, c.queued, i, 0));
        ASSERT_TRUE(PostMessageW(c.closeTo, WM_CLOSE, 0, 0));
        PumpAll(ahead, frame);
        // Every price is still handled, the close once.
        ASSERT_EQ(static_cast<size_t>(backlog) + 1, g_handled.size());
        EXPECT_EQ(backlog, std::count(g_handled.begin(), g_handled.end(), c.queued));
        EXPECT_EQ(c.closeAt, IndexOf(WM_CLOSE));
    }
    DestroyWindow(frame);
    DestroyWindow(other);
}
