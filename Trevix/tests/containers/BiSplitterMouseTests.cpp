// CBiSplitterWnd under the mouse: dragging the gap, dragging it against an edge to delete a pane
// through the host (which can refuse), the close and strip buttons, the cursor and CanDrag.
#include "SplitterFixture.h"

namespace
{
// Presses on the gap, drags to x (through the points given) and releases there.
void DragGap(SplitHost& host, std::initializer_list<int> xs)
{
    // Copied before the press, so later layout changes cannot shift the points used here.
    const CRect rcGap = host.pSplit->m_gap.m_rect;
    const int y = rcGap.CenterPoint().y;
    // One pixel inside the gap, which hits it even though it is only 4 pixels wide.
    SendMouse(*host.pSplit, WM_LBUTTONDOWN, rcGap.left + 1, y, MK_LBUTTON);
    int x = rcGap.left + 1;
    for (int next : xs)
    {
        x = next;
        SendMouse(*host.pSplit, WM_MOUSEMOVE, x, y, MK_LBUTTON);
    }
    // Releases at the last point of the list, or at the press point when the list is empty.
    SendMouse(*host.pSplit, WM_LBUTTONUP, x, y);
    // Lets anything posted by the release run, so callers can check the outcome at once.
    fwtest::PumpPending();
}

TEST(BiSplitterDrag, MovesTheGapWhereTheButtonIsReleased)
{
    SplitHost host;
    host.pSplit->SetSplitterPos(300);
    const CRect rcGap = host.pSplit->m_gap.m_rect;
    SendMouse(*host.pSplit, WM_LBUTTONDOWN, rcGap.left + 1, 100, MK_LBUTTON);
    EXPECT_TRUE(host.pSplit->BeTracking());
    // The capture keeps mouse messages coming to the splitter when the pointer leaves it during
    // the drag.
    EXPECT_EQ(host.pSplit->m_hWnd, ::GetCapture());
    SendMouse(*host.pSplit, WM_MOUSEMOVE, 200, 100, MK_LBUTTON);
    // The drag turns round and passes its start; only the release point, 420, decides the new
    // position.
    SendMouse(*host.pSplit, WM_MOUSEMOVE, 420, 100, MK_LBUTTON);
    // Mid-drag the split has not moved yet.
    EXPECT_EQ(300, host.pSplit->GetSplitterPos());
    SendMouse(*host.pSplit, WM_LBUTTONUP, 420, 100);
    EXPECT_FALSE(host.pSplit->BeTracking());
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(420, host.pSplit->GetSplitterPos());
    // 420 lies clear of both edges, so no pane was marked on the way and the host was never asked
    // to delete.
    EXPECT_EQ(0u, host.frame.Count(WM_LAYOUT_DELETEVIEW));
    EXPECT_TRUE(host.apView[0]->m_trackDel.empty());
}

// A drag that ends near an edge marks the pane there, and the release asks the host whether the
// layout is locked. Unlocked, it sends the delete message; locked, it only takes the mark back.
TEST(BiSplitterDrag, AnEdgeDragDeletesThroughTheHostUnlessLocked)
{
    struct Case
    {
        const char* label;
        bool bLocked;
        int x;       // where the drag ends
        int nPane;   // the pane marked
    } cases[] = {
        {"first pane, unlocked", false, 30, 0},
        {"first pane, locked", true, 30, 0},
        {"second pane, unlocked", false, 560, 1},
        {"second pane, locked", true, 560, 1},
    };
    for (const Case& c : cases)
    {
        SplitHost host;
        host.frame.m_bLocked = c.bLocked;
        host.pSplit->SetSplitterPos(300);
        // Passes through 200, outside the deletion zones, before the end point: 30 is near the
        // left edge and 560 is 40 pixels from the right one.
        DragGap(host, {200, c.x});
        CTestView* pMarked = host.apView[c.nPane];
        CTestView* pOther = host.apView[1 - c.nPane];
        EXPECT_TRUE(pOther->m_trackDel.empty()) << c.label;
        // Must stop the test when empty, because front() on an empty vector is undefined.
        ASSERT_FALSE(pMarked->m_trackDel.empty()) << c.label;
        EXPECT_EQ(1u, pMarked->m_trackDel.front()) << c.label;
        // The split stays where it was either way: the release deleted or refused.
        EXPECT_EQ(300, host.pSplit->GetSplitterPos()) << c.label;
        // The pane's own mark is cleared after either outcome, so the next drag starts without
        // one.
        EXPECT_EQ(0u, host.pSplit->m_aPane[c.nPane].m_dwTrackDel) << c.label;
        if (c.bLocked)
        {
            EXPECT_EQ(0u, host.frame.Count(WM_LAYOUT_DELETEVIEW)) << c.label;
            // 1 marks the view and 0 unmarks it: a refused deletion has to undo what the view was
            // told.
            EXPECT_EQ((std::vector<WPARAM>{1, 0}), pMarked->m_trackDel) << c.label;
            EXPECT_EQ(1u, host.frame.Count(WM_LAYOUT_ISLOCKED)) << c.label;
        }
        else
        {
            ASSERT_EQ(1u, host.frame.Count(WM_LAYOUT_DELETEVIEW)) << c.label;
            for (const LayoutCall& call : host.frame.m_calls)
            {
                // The host records other layout messages too, such as the lock query, so the
                // delete message is picked out before its view is compared.
                if (call.message == WM_LAYOUT_DELETEVIEW)
                {
                    EXPECT_EQ((WPARAM)pMarked, call.wParam) << c.label;
                }
            }
        }
    }
}

TEST(BiSplitterDrag, HostThatDeletesTheViewLeavesTheSplitterSound)
{
    SplitHost host;
    // Makes the host destroy the view while it handles the delete message, so the splitter loses a
    // pane's window in the middle of its own release handling.
    host.frame.m_bDestroyDeleted = true;
    host.pSplit->SetSplitterPos(300);
    DragGap(host, {30});
    EXPECT_EQ(1u, host.frame.Count(WM_LAYOUT_DELETEVIEW));
    // The deleted view is forgotten; painting and a second deletion touch nothing freed.
    EXPECT_EQ(NULL, host.pSplit->GetPaneView(0));
    host.pSplit->Invalidate();
    fwtest::PumpPending();
    host.pSplit->DelPane(1);
    EXPECT_EQ(1u, host.frame.Count(WM_LAYOUT_DELETEVIEW));
}

// Deleting a pane that holds a splitter reaches the views inside it: the host gets one message for
// each view and none for the nested splitter.
TEST(BiSplitterDrag, ANestedSplitterIsDeletedViewByView)
{
    SplitHost host;
    CBiSplitterWnd* pNested = static_cast<CBiSplitterWnd*>(
        host.pSplit->CreateView(RUNTIME_CLASS(CBiSplitterWnd), 200, (UINT)CBiSplitterWnd::SS_HORZ));
    ASSERT_NE(nullptr, pNested);
    CTestView* apInner[2] = {CTestView::Make(pNested, 201, L"上", RGB(200, 200, 250)),
                             CTestView::Make(pNested, 202, L"下", RGB(250, 200, 250))};
    pNested->CreatePane(0, 0, L"", apInner[0]);
    pNested->CreatePane(1, 0, L"", apInner[1]);
    // Puts the nested splitter in the first pane, the one that the drag to 30 marks.
    host.pSplit->AssignViewToPane(200, 0);
    host.pSplit->SetSplitterPos(300);
    fwtest::PumpPending();
    DragGap(host, {30});
    // The mark reached both views of the nested splitter, and both went to the host.
    for (CTestView* pView : apInner)
        EXPECT_EQ((std::vector<WPARAM>{1}), pView->m_trackDel);
    std::vector<WPARAM> deleted;
    for (const LayoutCall& call : host.frame.m_calls)
    {
        if (call.message == WM_LAYOUT_DELETEVIEW)
            deleted.push_back(call.wParam);
    }
    // Compared as a sequence, so the first pane's view must be reported before the second's.
    EXPECT_EQ((std::vector<WPARAM>{(WPARAM)apInner[0], (WPARAM)apInner[1]}), deleted);
}

TEST(BiSplitterDrag, DraggingBackUnmarksThePane)
{
    SplitHost host;
    host.pSplit->SetSplitterPos(300);
    DragGap(host, {30, 250});
    // The mark is set on reaching 30 and withdrawn on reaching 250, both before the button is
    // released.
    EXPECT_EQ((std::vector<WPARAM>{1, 0}), host.apView[0]->m_trackDel);
    EXPECT_EQ(0u, host.frame.Count(WM_LAYOUT_DELETEVIEW));
    // With the mark gone, the release is an ordinary move to 250.
    EXPECT_EQ(250, host.pSplit->GetSplitterPos());
}

// A drag from one deletion zone straight into the other marks both panes: the release deletes
// neither, moves the split, and takes both marks back, so both views go on painting.
TEST(BiSplitterDrag, ADragIntoBothZonesDeletesNeitherAndUnmarksBoth)
{
    SplitHost host;
    host.pSplit->SetSplitterPos(300);
    // Two moves with no point between the zones, so no move outside them takes the first mark back
    // before the second is set.
    DragGap(host, {30, 560});
    EXPECT_EQ(0u, host.frame.Count(WM_LAYOUT_DELETEVIEW));
    EXPECT_EQ(0u, host.frame.Count(WM_LAYOUT_ISLOCKED)) << "nothing to decide";
    // Checks only that the split moved, because clamping may keep it from landing on 560 exactly.
    EXPECT_NE(300, host.pSplit->GetSplitterPos()) << "the release moved the split";
    for (int nPane = 0; nPane < 2; ++nPane)
    {
        SCOPED_TRACE(nPane);
        EXPECT_EQ(0u, host.pSplit->m_aPane[nPane].m_dwTrackDel);
        EXPECT_EQ((std::vector<WPARAM>{1, 0}), host.apView[nPane]->m_trackDel);
        EXPECT_TRUE(host.apView[nPane]->IsWindowVisible()) << "the view paints";
        EXPECT_EQ(host.apView[nPane], host.pSplit->GetPaneView(nPane));
    }
    SaveShot(host.frame, "bisplitter_both_zones");
}

// Another window takes the mouse while the gap is dragged into a deletion zone (a message box,
// Alt+Tab, WM_CANCELMODE): the drag is abandoned with its mark, so a later click on the gap that
// does not move it deletes nothing.
TEST(BiSplitterDrag, LosingTheCaptureTakesTheDeletionMarkBack)
{
    // Both ways of losing the mouse must give the same result; each pass gets a fresh host, so no
    // state carries over.
    for (bool bCancelMode : {true, false})
    {
        SCOPED_TRACE(bCancelMode ? "cancel mode" : "another window takes the mouse");
        SplitHost host;
        host.pSplit->SetSplitterPos(300);
        const int y = host.pSplit->m_gap.m_rect.CenterPoint().y;
        // The gap covers 300 to 304, so x = 301 grabs it.
        SendMouse(*host.pSplit, WM_LBUTTONDOWN, 301, y, MK_LBUTTON);
        SendMouse(*host.pSplit, WM_MOUSEMOVE, 30, y, MK_LBUTTON);
        // Confirms the mark exists first; otherwise the checks for its removal would pass without
        // testing anything.
        ASSERT_EQ(1u, host.pSplit->m_aPane[0].m_dwTrackDel) << "pane 0 marked";

        if (bCancelMode)
            host.pSplit->SendMessage(WM_CANCELMODE);
        else
            host.frame.SetCapture();
        // The drag has ended without a button release, so the loss of capture alone must clean up.
        EXPECT_FALSE(host.pSplit->BeTracking());
        EXPECT_EQ(0u, host.pSplit->m_aPane[0].m_dwTrackDel);
        EXPECT_EQ((std::vector<WPARAM>{1, 0}), host.apView[0]->m_trackDel) << "the view is told it is unmarked";
        ::ReleaseCapture();
        fwtest::PumpPending();
        EXPECT_TRUE(host.apView[0]->IsWindowVisible());

        // A press and release on the gap without moving: no deletion, the split stays.
        SendMouse(*host.pSplit, WM_MOUSEMOVE, 301, y);
        SendMouse(*host.pSplit, WM_LBUTTONDOWN, 301, y, MK_LBUTTON);
        SendMouse(*host.pSplit, WM_LBUTTONUP, 301, y);
        fwtest::PumpPending();
        EXPECT_EQ(0u, host.frame.Count(WM_LAYOUT_DELETEVIEW));
        // Neither the abandoned drag nor the click moved the split from 300.
        EXPECT_EQ(300, host.pSplit->GetSplitterPos());
        EXPECT_EQ(host.apView[0], host.pSplit->GetPaneView(0));
    }
}

TEST(BiSplitterDrag, CanDragOffSwallowsTheGapAndKeepsTheArrow)
{
    for (DWORD dwCanDrag : {0u, 1u})
    {
        // dwCanDrag 0 still takes mouse messages over the gap but starts no drag and shows the
        // arrow; 1 gives the sizing cursor and tracking.
        SplitParams params;
        params.dwCanDrag = dwCanDrag;
        SplitHost host(params);
        host.pSplit->SetSplitterPos(300);
        CPoint point(301, 100);
        // WM_SETCURSOR carries no coordinates, so the real pointer has to be put over the gap, and
        // SetCursorPos takes screen coordinates.
        host.pSplit->ClientToScreen(&point);
        ::SetCursorPos(point.x, point.y);
        // Built by hand because PreTranslateMessage is called directly here, outside a message
        // loop.
        MSG msg = {host.pSplit->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(301, 100)};
        EXPECT_TRUE(host.pSplit->PreTranslateMessage(&msg)) << dwCanDrag;
        host.pSplit->SendMessage(WM_SETCURSOR, (WPARAM)host.pSplit->m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(::LoadCursor(NULL, dwCanDrag ? IDC_SIZEWE : IDC_ARROW), ::GetCursor()) << dwCanDrag;
        msg.message = WM_LBUTTONDOWN;
        host.pSplit->PreTranslateMessage(&msg);
        EXPECT_EQ(dwCanDrag != 0, host.pSplit->BeTracking()) << dwCanDrag;
        // Ends the drag that the press began, so the capture does not last into the checks below.
        if (host.pSplit->BeTracking())
            SendMouse(*host.pSplit, WM_LBUTTONUP, 301, 100);
        // Away from the gap nothing is taken.
        ::SetCursorPos(point.x - 100, point.y);
        // The message still carries the point 301, 100 and only the pointer has moved, so the
        // changed answer shows that the gap test follows the pointer and not lParam.
        msg.message = WM_MOUSEMOVE;
        EXPECT_FALSE(host.pSplit->PreTranslateMessage(&msg)) << dwCanDrag;
    }
}

// The button acts on release, and only if the pointer is still over it; moving away first cancels
// the click.
TEST(BiSplitterButtons, CloseButtonHidesOnlyWhenReleasedOverIt)
{
    SplitParams params;
    params.aPaneStyles[0] = CBiSplitterWnd::PS_SMALLCAPTION | CBiSplitterWnd::PS_CLOSEBTN | 0x40;
    SplitHost host(params);
    host.pSplit->SetSplitterPos(300);
    const CRect rcClose = host.pSplit->m_aPane[0].m_btnClose.m_rect;
    ASSERT_FALSE(rcClose.IsRectEmpty());
    const CPoint center = rcClose.CenterPoint();
    // Hit code 2 is the first pane's close button; m_nTracking takes the same value while the
    // button is held.
    EXPECT_EQ(2, host.pSplit->HitTest(center));

    SendMouse(*host.pSplit, WM_MOUSEMOVE, center.x, center.y);
    EXPECT_EQ(0, host.pSplit->m_aPane[0].m_btnClose.m_nState);  // hot
    SendMouse(*host.pSplit, WM_LBUTTONDOWN, center.x, center.y, MK_LBUTTON);
    // Button states as this test meets them: 0 under the pointer, 1 pressed, 2 when the pointer
    // has left.
    EXPECT_EQ(1, host.pSplit->m_aPane[0].m_btnClose.m_nState);
    EXPECT_EQ(2, host.pSplit->m_nTracking);
    SendMouse(*host.pSplit, WM_MOUSEMOVE, 100, 200, MK_LBUTTON);
    EXPECT_EQ(2, host.pSplit->m_aPane[0].m_btnClose.m_nState);
    SendMouse(*host.pSplit, WM_LBUTTONUP, 100, 200);
    EXPECT_TRUE(host.pSplit->m_aPane[0].IsVisible());
    // Tracking ends on the release even though the click was cancelled.
    EXPECT_EQ(0, host.pSplit->m_nTracking);

    // The same press, now released in place, hides the pane together with its view.
    SendMouse(*host.pSplit, WM_LBUTTONDOWN, center.x, center.y, MK_LBUTTON);
    SendMouse(*host.pSplit, WM_LBUTTONUP, center.x, center.y);
    EXPECT_FALSE(host.pSplit->m_aPane[0].IsVisible());
    EXPECT_FALSE(host.apView[0]->IsWindowVisible());
}

TEST(BiSplitterButtons, GripButtonCollapsesAndExpandsItsPane)
{
    SplitParams params;
    params.aPaneStyles[0] = CBiSplitterWnd::PS_GRIP_SMALL;
    params.aPaneStyles[1] = CBiSplitterWnd::PS_GRIP_MASK;  // both bits: no grip button
    SplitHost host(params);
    host.pSplit->SetSplitterPos(300);
    const CRect rcGrip = host.pSplit->m_gap.m_btn[0].m_rect;
    // The button's length follows a system metric, so the expected rectangle is computed and not
    // fixed.
    const int cy = ::GetSystemMetrics(SM_CYSIZE);
    // The first button lies between one and two button lengths above the gap's middle, y = 200;
    // with cy = 20 that is 160 to 180.
    EXPECT_EQ(CRect(300, 200 - 2 * cy, 304, 200 - cy), rcGrip) << Text(rcGrip);
    // The second pane has no grip button, so its place counts as plain gap, hit code 1; the first
    // pane's button gives 4.
    EXPECT_EQ(1, host.pSplit->HitTest(host.pSplit->m_gap.m_btn[1].m_rect.CenterPoint()));
    const CPoint center = rcGrip.CenterPoint();
    EXPECT_EQ(4, host.pSplit->HitTest(center));
    SendMouse(*host.pSplit, WM_LBUTTONDOWN, center.x, center.y, MK_LBUTTON);
    SendMouse(*host.pSplit, WM_LBUTTONUP, center.x, center.y);
    EXPECT_TRUE(host.pSplit->m_aPane[0].IsGripped());
    // The gap parks at the left edge, and the second pane takes all 596 pixels after it.
    EXPECT_EQ(CRect(0, 0, 4, 400), host.pSplit->m_gap.m_rect);
    EXPECT_EQ(CRect(4, 0, 600, 400), host.pSplit->m_aPane[1].m_rcView);
    // Expanding puts the split back where the pane ended.
    host.pSplit->GripPane(0);
    EXPECT_FALSE(host.pSplit->m_aPane[0].IsGripped());
}

TEST(BiSplitterButtons, StripButtonMaximisesAndRestores)
{
    SplitParams params;
    params.lRightRect = 1;
    params.aPaneStyles[0] = CBiSplitterWnd::PS_STRIP_RIGHT;
    SplitHost host(params);
    host.pSplit->SetSplitterPos(300);
    host.pSplit->UpdateWindow();
    fwtest::PumpPending();
    const CRect rcButton = host.pSplit->m_btnSide.GetRect();
    // The click point below comes from this rectangle, so the test stops if the button was not
    // laid out.
    ASSERT_EQ(40, rcButton.Height()) << Text(rcButton);  // a third of the 120-pixel strip
    EXPECT_EQ(host.pSplit->m_pImgRight, host.pSplit->m_btnSide.GetImage());
    const CPoint center = rcButton.CenterPoint();
    SendMouse(*host.pSplit, WM_LBUTTONDOWN, center.x, center.y, MK_LBUTTON);
    SendMouse(*host.pSplit, WM_LBUTTONUP, center.x, center.y);
    fwtest::PumpPending();  // the button posts its command
    EXPECT_EQ(1, host.pSplit->m_bSideToggled);
    // The first pane fills the splitter, and the button's picture changes from right to left to
    // offer the way back.
    EXPECT_FALSE(host.pSplit->m_aPane[1].IsVisible());
    EXPECT_EQ(host.pSplit->m_pImgLeft, host.pSplit->m_btnSide.GetImage());
    SaveShot(host.frame, "bisplitter_strip_maximised");

    host.pSplit->UpdateWindow();
    // The rectangle is read again because the layout has changed since the first click.
    const CPoint again = host.pSplit->m_btnSide.GetRect().CenterPoint();
    SendMouse(*host.pSplit, WM_LBUTTONDOWN, again.x, again.y, MK_LBUTTON);
    SendMouse(*host.pSplit, WM_LBUTTONUP, again.x, again.y);
    fwtest::PumpPending();
    // The second click undoes the first: flag, second pane and picture are all as they were at the
    // start.
    EXPECT_EQ(0, host.pSplit->m_bSideToggled);
    EXPECT_TRUE(host.pSplit->m_aPane[1].IsVisible());
    EXPECT_EQ(host.pSplit->m_pImgRight, host.pSplit->m_btnSide.GetImage());
}
} // namespace
