/*
 * Stands up a live window tree for one test and takes it down again. A test fills SplitParams,
 * constructs SplitHost, then works on the splitter through the members CProbeSplitter makes
 * public. Building a SplitHost binds its frame as the main frame of the layout hosts and
 * destroying it unbinds whatever is bound, so two of them must not overlap.
 */
#pragma once
// A two-pane splitter filling a 600 x 400 host frame, with a layout-aware test view in each pane.
#include "ControlTestApp.h"
#include "LayoutTestHost.h"
#include <Trevix/BiSplitterWnd.h>
#include <fwtest/Pump.h>
#include <gtest/gtest.h>

// Gives the tests the splitter's inner state and drawing steps.
class CProbeSplitter : public CBiSplitterWnd
{
public:
    using CBiSplitterWnd::DrawBtn;
    using CBiSplitterWnd::DrawGripBtn;
    using CBiSplitterWnd::DrawPane;
    using CBiSplitterWnd::DrawSplitterGap;
    using CBiSplitterWnd::HitTest;
    using CBiSplitterWnd::m_aPane;
    using CBiSplitterWnd::m_bSideShown;
    using CBiSplitterWnd::m_bSideToggled;
    using CBiSplitterWnd::m_btnSide;
    using CBiSplitterWnd::m_gap;
    using CBiSplitterWnd::m_nSideStripWidth;
    using CBiSplitterWnd::m_nTracking;
    using CBiSplitterWnd::m_pImgLeft;
    using CBiSplitterWnd::m_pImgRight;
    using CBiSplitterWnd::m_clrFace;
    using CBiSplitterWnd::m_clrLight;
    using CBiSplitterWnd::m_clrLine;
    using CBiSplitterWnd::m_clrShadow;
    using CBiSplitterWnd::m_clrHighlight;
};

struct SplitParams
{
    UINT nStyles = CBiSplitterWnd::SS_VERT;
    UINT aPaneStyles[2] = {0, 0};
    long lRightRect = 0;
    long lTopRect = 0;
    DWORD dwCanDrag = 1;
    DWORD dwNoGap = 0;
    int cx = 600;
    int cy = 400;
};

struct SplitHost
{
    CTestHostFrame frame;
    CProbeSplitter* pSplit = NULL;
    CTestView* apView[2] = {NULL, NULL};

    explicit SplitHost(const SplitParams& params = SplitParams())
    {
        EXPECT_TRUE(frame.CreateHost(params.cx, params.cy));
        CLayoutHost::SetMainFrame(&frame);
        pSplit = new CProbeSplitter;
        pSplit->SetAutoDelete(TRUE);
        pSplit->SetSplitterParam(params.lRightRect, params.lTopRect, params.dwCanDrag, 0, params.dwNoGap);
        // RecalcLayout below gives the frame's client area to the child with this id; another id
        // would leave the splitter unsized.
        EXPECT_TRUE(pSplit->Create(&frame, params.nStyles, AFX_IDW_PANE_FIRST));
        apView[0] = CTestView::Make(pSplit, 101, L"左视图", RGB(250, 200, 200));
        apView[1] = CTestView::Make(pSplit, 102, L"右视图", RGB(200, 250, 200));
        EXPECT_TRUE(pSplit->CreatePane(0, params.aPaneStyles[0], L"第一窗格", apView[0]));
        EXPECT_TRUE(pSplit->CreatePane(1, params.aPaneStyles[1], L"第二窗格", apView[1]));
        frame.RecalcLayout();
        fwtest::PumpPending();
        // Drops what the set-up itself sent, so a test counts only the messages it causes.
        frame.m_calls.clear();
    }
    ~SplitHost()
    {
        CLayoutHost::SetMainFrame(NULL);
        // A test may have destroyed the frame already. Destroying it takes the splitter and views
        // along, which delete themselves, so pSplit and apView dangle afterwards.
        if (frame.m_hWnd != NULL)
            frame.DestroyWindow();
        fwtest::PumpPending();
    }
    CRect ViewWindowRect(int nPane)
    {
        CRect rect;
        apView[nPane]->GetWindowRect(&rect);
        pSplit->ScreenToClient(&rect);
        return rect;
    }
};

// "(l, t, r, b)" for failure messages.
inline std::string Text(const CRect& rect)
{
    // Each 32-bit value takes at most 11 characters: 44, plus 8 of punctuation and the terminator,
    // makes 53.
    char text[64];
    snprintf(text, sizeof(text), "(%ld, %ld, %ld, %ld)", rect.left, rect.top, rect.right, rect.bottom);
    return text;
}
