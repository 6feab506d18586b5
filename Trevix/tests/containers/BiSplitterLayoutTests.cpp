// CBiSplitterWnd: creation, layout by position and ratio, resize rules, size limits, strips,
// grips, pane visibility, F9 maximise and the layout XML, in a host frame with test views.
#include "SplitterFixture.h"
#include <share/TextCoding.h>
#include <tinyxml.h>

namespace
{
// The gap width of a splitter without strips or the no-gap flag, as the plain case of
// GapWidthFollowsTheStripAndGapParameters checks it.
const int kGap = 4;

TEST(BiSplitterCreate, NullParentFailsAndWindowWaitsForAVisiblePane)
{
    CBiSplitterWnd orphan;
    // Without a parent, Create reports failure instead of making a window, so the splitter can
    // stay on the stack here.
    EXPECT_FALSE(orphan.Create(NULL, CBiSplitterWnd::SS_VERT, 1));

    CTestHostFrame frame;
    ASSERT_TRUE(frame.CreateHost());
    CBiSplitterWnd* pSplit = new CBiSplitterWnd;
    // Set before Create because the splitter lives on the heap and nothing in the test deletes it;
    // pSplit must not be used once the frame is destroyed.
    pSplit->SetAutoDelete(TRUE);
    ASSERT_TRUE(pSplit->Create(&frame, CBiSplitterWnd::SS_VERT, AFX_IDW_PANE_FIRST));
    // A splitter with no view in either pane stays hidden; the first CreatePane below makes it
    // visible without a ShowPane call.
    EXPECT_FALSE(pSplit->IsWndVisible());
    EXPECT_FALSE(pSplit->IsPaneVisible(0));
    CTestView* pView = CTestView::Make(pSplit, 101, L"v", RGB(0, 0, 0));
    ASSERT_TRUE(pSplit->CreatePane(0, 0, L"", pView));
    EXPECT_TRUE(pSplit->IsWndVisible());
    EXPECT_TRUE(pSplit->IsPaneVisible(0));
    // Pane indexes are 0 and 1, so 2 is refused here, and GetPaneView(2) below answers null.
    EXPECT_FALSE(pSplit->CreatePane(2, 0, L"", NULL));
    EXPECT_EQ(pView, pSplit->GetPaneView(0));
    EXPECT_EQ(101u, pSplit->GetPaneViewID(0));
    EXPECT_EQ(0, pSplit->GetViewPaneID(pView));
    // A null view belongs to no pane: -1, which cannot be mistaken for pane 0.
    EXPECT_EQ(-1, pSplit->GetViewPaneID(NULL));
    EXPECT_EQ(NULL, pSplit->GetPaneView(2));
    EXPECT_EQ(0, pSplit->GetActivePane());
    // Destroying the window deletes the auto-delete splitter (and the view with its window).
    frame.DestroyWindow();
}

// A strip parameter or the no-gap flag each brings the gap down from 4 to 0. The width is settled
// at creation, so each case needs a host of its own.
TEST(BiSplitterCreate, GapWidthFollowsTheStripAndGapParameters)
{
    struct Case
    {
        const char* label;
        long lRightRect, lTopRect;
        DWORD dwNoGap;
        UINT nExpected;
    } cases[] = {
        {"plain", 0, 0, 0, 4},
        {"no gap", 0, 0, 1, 0},
        {"side strip", 1, 0, 0, 0},
        {"end strip", 0, 2, 0, 0},
    };
    for (const Case& c : cases)
    {
        SplitParams params;
        params.lRightRect = c.lRightRect;
        params.lTopRect = c.lTopRect;
        params.dwNoGap = c.dwNoGap;
        SplitHost host(params);
        EXPECT_EQ(c.nExpected, host.pSplit->GetSplitterGap()) << c.label;
        // Parameters set after creation leave the gap as it is.
        host.pSplit->SetSplitterParam(0, 0, 1, 0, 1);
        EXPECT_EQ(c.nExpected, host.pSplit->GetSplitterGap()) << c.label;
    }
}

TEST(BiSplitterLayout, RatioPlacesTheGapAndTheViews)
{
    SplitHost host;
    host.pSplit->SetRadio(0.25, 0);
    // The position is the ratio times the full width, with the gap not taken off first: 0.25 * 600
    // = 150. The gap then covers 150 to 154 and the second view gets the rest.
    EXPECT_EQ(150, host.pSplit->GetSplitterPos());
    // Pending messages run before the view windows are measured. The stacked checks below read the
    // panes' stored rectangles instead and need no pumping.
    fwtest::PumpPending();
    EXPECT_EQ(CRect(0, 0, 150, 400), host.ViewWindowRect(0)) << Text(host.ViewWindowRect(0));
    EXPECT_EQ(CRect(150 + kGap, 0, 600, 400), host.ViewWindowRect(1)) << Text(host.ViewWindowRect(1));
    EXPECT_EQ(CRect(150, 0, 154, 400), host.pSplit->m_gap.m_rect);

    // A ratio outside (0, 1) is taken as one half.
    host.pSplit->SetRadio(1.5, 0);
    // One half of the 600-pixel width.
    EXPECT_EQ(300, host.pSplit->GetSplitterPos());
    EXPECT_DOUBLE_EQ(0.5, host.pSplit->GetRatio());

    // Stacked: the height counts.
    SplitParams params;
    params.nStyles = CBiSplitterWnd::SS_HORZ;
    SplitHost stacked(params);
    stacked.pSplit->SetRadio(0.75, 0);
    // 0.75 * 400 = 300, so the gap takes 300 to 304 and the lower pane keeps 96 pixels of height.
    EXPECT_EQ(300, stacked.pSplit->GetSplitterPos());
    EXPECT_EQ(CRect(0, 0, 600, 300), stacked.pSplit->m_aPane[0].m_rcView);
    EXPECT_EQ(CRect(0, 304, 600, 400), stacked.pSplit->m_aPane[1].m_rcView);
}

// Each case starts 400 wide with the split at 100 and grows to 800. Relative keeps the share: 100
// / 400 * 800 = 200. Second keeps holds the 300 pixels right of the split: 800 - 300 = 500. In the
// other two cases the position stays at 100.
TEST(BiSplitterLayout, ResizeRulesMoveThePosition)
{
    struct Case
    {
        const char* label;
        UINT nRule;
        int nExpected;
    } cases[] = {
        {"relative", CBiSplitterWnd::SS_POS_RELATIVE, 200},
        {"second keeps", CBiSplitterWnd::SS_POS_SECOND_KEEPS, 500},
        {"first keeps", 0, 100},
        {"first keeps (0x04)", 0x04, 100},
    };
    for (const Case& c : cases)
    {
        SplitParams params;
        params.nStyles = CBiSplitterWnd::SS_VERT | c.nRule;
        // Half of the later width, so the three rules end at clearly different positions.
        params.cx = 400;
        SplitHost host(params);
        host.pSplit->SetSplitterPos(100);
        // Only the size changes; the flags leave place and stacking order alone.
        host.frame.SetWindowPos(NULL, 0, 0, 800, 400, SWP_NOZORDER | SWP_NOMOVE);
        fwtest::PumpPending();
        EXPECT_EQ(c.nExpected, host.pSplit->GetSplitterPos()) << c.label;
    }
}

TEST(BiSplitterLayout, ViewLimitsAndBordersClampThePosition)
{
    SplitHost host;
    host.apView[0]->m_nMinWidth = 250;
    host.pSplit->SetSplitterPos(100);
    // The first view's minimum of 250 outranks the 100 asked for.
    EXPECT_EQ(250, host.pSplit->GetSplitterPos());
    // Lowered again so that only the second view's limit decides the next position.
    host.apView[0]->m_nMinWidth = 20;
    host.apView[1]->m_nMinWidth = 500;
    host.pSplit->SetSplitterPos(300);
    // 600 - 4 - 500 = 96: the split moves left until the second view has its minimum width.
    EXPECT_EQ(600 - kGap - 500, host.pSplit->GetSplitterPos());
    // The final clamps hold even against the views: at least twice the first border.
    host.apView[1]->m_nMinWidth = 700;
    // Gives the first pane a border of 2. Meeting the second view's 700 would need 600 - 4 - 700 =
    // -104, so the lower bound of 2 * 2 = 4 wins.
    host.pSplit->ChangePaneStyles(0, 0, 2);
    host.pSplit->SetSplitterPos(300);
    EXPECT_EQ(4, host.pSplit->GetSplitterPos());
}

TEST(BiSplitterLayout, CaptionBorderAndCloseButtonShapeThePane)
{
    SplitParams params;
    // The 1 is the border width, which is why the rectangles below start at 1 and end at 299 and
    // 399 in a pane of 300 by 400.
    params.aPaneStyles[0] = 1 | 0x4 | CBiSplitterWnd::PS_SMALLCAPTION | CBiSplitterWnd::PS_CLOSEBTN;
    SplitHost host(params);
    host.pSplit->SetSplitterPos(300);
    // The structure's size must be filled in before the call, as SystemParametersInfo requires it.
    NONCLIENTMETRICSW metrics = {sizeof(metrics)};
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    // Read from the system and not written as a number, since the caption height differs between
    // machines. With h = 22 the caption is (1, 1, 299, 24), the close button (276, 1, 298, 23) and
    // the view starts at 24.
    const int h = metrics.iSmCaptionHeight;
    const CBiSplitterWnd::CPane& pane = host.pSplit->m_aPane[0];
    EXPECT_EQ(CRect(1, 1, 299, 1 + h + 1), pane.m_rcCaption) << Text(pane.m_rcCaption);
    EXPECT_EQ(CRect(299 - 1 - h, 1, 299 - 1, 1 + h), pane.m_btnClose.m_rect) << Text(pane.m_btnClose.m_rect);
    EXPECT_EQ(CRect(1, 1 + h + 1, 299, 399), pane.m_rcView) << Text(pane.m_rcView);
    // The caption text is stored and re-laid out; an index above 1 reads the first pane.
    host.pSplit->SetPaneCaptionText(0, L"新标题");
    EXPECT_EQ(CString(L"新标题"), host.pSplit->GetPaneCaptionText(5));
}

// A strip appears when the pane style equals the strip style exactly. Adding a border of 1 is
// enough to lose both the strip and its button.
TEST(BiSplitterLayout, StripsActOnlyAsTheWholeStyleWord)
{
    SplitParams params;
    params.lRightRect = 1;
    params.aPaneStyles[0] = CBiSplitterWnd::PS_STRIP_RIGHT | 1;
    SplitHost mixed(params);
    EXPECT_TRUE(mixed.pSplit->m_aPane[0].m_rcSideStrip.IsRectEmpty());
    // A button without a parent was never created, so the mixed style leaves no hidden control
    // behind.
    EXPECT_EQ(NULL, mixed.pSplit->m_btnSide.m_pParent);

    params.aPaneStyles[0] = CBiSplitterWnd::PS_STRIP_RIGHT;
    SplitHost strip(params);
    // Stops here when the picture did not load, because the strip checks below depend on it.
    ASSERT_NE(nullptr, strip.pSplit->m_pImgRight) << "image/SkinWhite/SpliterRight.png";
    EXPECT_EQ(8, strip.pSplit->m_nSideStripWidth);
    EXPECT_EQ(CBiSplitterWnd::ID_STRIP_SIDE, (int)strip.pSplit->m_btnSide.GetControlId());
    strip.pSplit->SetSplitterPos(300);
    // The strip takes the last 8 pixels of the first pane, 292 to 300, and the view gives up that
    // width.
    EXPECT_EQ(CRect(292, 0, 300, 400), strip.pSplit->m_aPane[0].m_rcSideStrip);
    EXPECT_EQ(CRect(0, 0, 292, 400), strip.pSplit->m_aPane[0].m_rcView);
    // The strip's button got the host's colour as its background.
    EXPECT_EQ(strip.frame.m_crStrip, strip.pSplit->m_btnSide.m_clrBtnBkg);
}

// The two parameters count in opposite ways: lRightRect 1 keeps the first pane and 2 the second,
// while lTopRect 1 keeps the second and 2 the first.
TEST(BiSplitterLayout, EndStripAndOnlyShowFirst)
{
    struct Case
    {
        const char* label;
        long lRightRect, lTopRect;
        UINT nStripPane0;
        int nHiddenPane;   // the pane OnlyShowFirst hides
    } cases[] = {
        {"side strip, first pane kept", 1, 0, CBiSplitterWnd::PS_STRIP_RIGHT, 1},
        {"side strip, second pane kept", 2, 0, CBiSplitterWnd::PS_STRIP_RIGHT, 0},
        {"end strip, second pane kept", 0, 1, CBiSplitterWnd::PS_STRIP_BOTTOM, 0},
        {"end strip, first pane kept", 0, 2, CBiSplitterWnd::PS_STRIP_BOTTOM, 1},
    };
    for (const Case& c : cases)
    {
        SplitParams params;
        // An end strip runs along a pane's bottom, so those cases stack the panes; the side strip
        // cases put them side by side.
        params.nStyles = c.lTopRect > 0 ? CBiSplitterWnd::SS_HORZ : CBiSplitterWnd::SS_VERT;
        params.lRightRect = c.lRightRect;
        params.lTopRect = c.lTopRect;
        params.aPaneStyles[0] = c.nStripPane0;
        SplitHost host(params);
        host.pSplit->SetSplitterPos(200);
        if (c.lTopRect > 0)
        {
            // A third of the 24-pixel picture along the pane's bottom.
            EXPECT_EQ(CRect(0, 192, 600, 200), host.pSplit->m_aPane[0].m_rcEndStrip) << c.label;
            // 24 / 3 = 8 pixels go to the strip, so the view ends at 200 - 8 = 192.
            EXPECT_EQ(CRect(0, 0, 600, 192), host.pSplit->m_aPane[0].m_rcView) << c.label;
        }
        // Despite the name, the strip parameter decides which pane stays, and in two of the cases
        // that is the second.
        host.pSplit->OnlyShowFirst();
        EXPECT_FALSE(host.pSplit->m_aPane[c.nHiddenPane].IsVisible()) << c.label;
        EXPECT_TRUE(host.pSplit->m_aPane[1 - c.nHiddenPane].IsVisible()) << c.label;
    }
}

TEST(BiSplitterPanes, GripParksTheGapAndHidesThePane)
{
    SplitParams params;
    params.aPaneStyles[1] = CBiSplitterWnd::PS_GRIP_LARGE;
    SplitHost host(params);
    host.pSplit->SetSplitterPos(300);
    host.pSplit->GripPane(1);
    // Gripping the second pane moves the gap to the far edge, 596 to 600, and the first pane takes
    // everything before it.
    EXPECT_EQ(CRect(600 - kGap, 0, 600, 400), host.pSplit->m_gap.m_rect);
    EXPECT_TRUE(host.pSplit->m_gap.IsVisible());
    EXPECT_FALSE(host.pSplit->m_aPane[1].IsVisible());
    EXPECT_EQ(CRect(0, 0, 600 - kGap, 400), host.pSplit->m_aPane[0].m_rcView);
    // The next layout shows the first pane alone, without the gap.
    host.pSplit->RecalcLayout();
    EXPECT_FALSE(host.pSplit->m_gap.IsVisible());
    EXPECT_EQ(CRect(0, 0, 600, 400), host.pSplit->m_aPane[0].m_rcView);
    // Un-gripping leaves the second pane hidden until it is shown.
    host.pSplit->GripPane(1);
    EXPECT_FALSE(host.pSplit->m_aPane[1].IsVisible());
    // With both panes visible again the gap returns as well; no separate call is needed for it.
    host.pSplit->ShowPane(1);
    EXPECT_TRUE(host.pSplit->m_aPane[1].IsVisible());
    EXPECT_TRUE(host.pSplit->m_gap.IsVisible());
}

TEST(BiSplitterPanes, HidingBothPanesHidesTheSplitter)
{
    SplitHost host;
    // Panes can be hidden and shown by view or by index; the test mixes both forms to cover the
    // overloads.
    host.pSplit->HidePane(host.apView[0]);
    EXPECT_FALSE(host.apView[0]->IsWindowVisible());
    // One visible pane is enough to keep the splitter window up.
    EXPECT_TRUE(host.pSplit->IsWndVisible());
    host.pSplit->HidePane(1);
    EXPECT_FALSE(host.pSplit->IsWndVisible());
    host.pSplit->ShowPane(1);
    // Showing one pane brings the splitter back, while the other pane keeps its own hidden state.
    EXPECT_TRUE(host.pSplit->IsWndVisible());
    EXPECT_TRUE(host.pSplit->IsPaneVisible(1));
    EXPECT_FALSE(host.pSplit->IsPaneVisible(0));
    host.pSplit->ShowPane(host.apView[0]);
    EXPECT_TRUE(host.pSplit->IsPaneVisible(0));
}

// With 1 as second argument, SetRadio treats the ratio as a command: the first pane's marker
// maximises that pane, and the same call again restores the split.
TEST(BiSplitterF9, MaximisesAPaneAndRestoresTheSplit)
{
    SplitParams params;
    params.lRightRect = 1;
    params.aPaneStyles[0] = CBiSplitterWnd::PS_STRIP_RIGHT;
    SplitHost host(params);
    host.pSplit->SetRadio(0.4, 0);
    CBiSplitterWnd& split = *host.pSplit;
    EXPECT_DOUBLE_EQ(0.99999999, split.GetF9Ratio(host.apView[0]));
    // The constant is a float widened to double, which differs slightly from the double 1e-8, so
    // the expected value is built the same way.
    EXPECT_DOUBLE_EQ((double)1e-8f, split.GetF9Ratio(host.apView[1]));
    // A window that is in neither pane gets 0, distinct from both markers.
    EXPECT_DOUBLE_EQ(0, split.GetF9Ratio(&host.frame));

    split.SetRadio(split.GetF9Ratio(host.apView[0]), 1);
    EXPECT_TRUE(split.IsF9Maximised());
    EXPECT_EQ(host.apView[0], split.GetF9MaxPane());
    EXPECT_FALSE(host.pSplit->m_aPane[1].IsVisible());
    EXPECT_EQ(0, host.pSplit->m_bSideShown);
    EXPECT_EQ(1u, split.IsF9LockSplit());
    // While maximised the layout file keeps the split as it was.
    EXPECT_NE(-1, split.ToXml(NULL).Find(L"Scale=\"40.000000000000000\""));

    split.SetRadio(split.GetF9Ratio(host.apView[0]), 1);
    EXPECT_FALSE(split.IsF9Maximised());
    EXPECT_EQ(NULL, split.GetF9MaxPane());
    EXPECT_TRUE(host.pSplit->m_aPane[1].IsVisible());
    EXPECT_EQ(1, host.pSplit->m_bSideShown);
    EXPECT_DOUBLE_EQ(0.4, split.GetRatio());
    EXPECT_EQ(0u, split.IsF9LockSplit());

    // Any other ratio maximises the second pane.
    split.SetRadio(split.GetF9Ratio(host.apView[1]), 1);
    EXPECT_EQ(host.apView[1], split.GetF9MaxPane());
    EXPECT_FALSE(host.pSplit->m_aPane[0].IsVisible());
}

TEST(BiSplitterF9, RestoresAlsoWhenTheSavedRatioIsZero)
{
    // The ratio is still 0 (only a position was set): F9 saves 0, the next F9 must restore.
    SplitHost host;
    host.pSplit->SetSplitterPos(200);
    // SetSplitterPos moves the split without touching the ratio, which is how the saved ratio
    // comes to be 0.
    EXPECT_DOUBLE_EQ(0, host.pSplit->GetRatio());
    host.pSplit->SetRadio(CBiSplitterWnd::F9RatioFirst, 1);
    EXPECT_FALSE(host.pSplit->m_aPane[1].IsVisible());
    host.pSplit->SetRadio(CBiSplitterWnd::F9RatioFirst, 1);
    EXPECT_TRUE(host.pSplit->m_aPane[1].IsVisible());
    EXPECT_FALSE(host.pSplit->IsF9Maximised());
    // Recomputing from the saved ratio would give 0 * 600 = 0, so the old position itself has to
    // come back.
    EXPECT_EQ(200, host.pSplit->GetSplitterPos());
}

TEST(BiSplitterRatio, FileRatioWaitsForASize)
{
    CTestHostFrame frame;
    ASSERT_TRUE(frame.CreateHost());
    CProbeSplitter* pSplit = new CProbeSplitter;
    pSplit->SetAutoDelete(TRUE);
    // Given before the window exists, so the splitter has to hold the ratio until there is a width
    // to apply it to.
    pSplit->SetRadioXml(0.3);
    ASSERT_TRUE(pSplit->Create(&frame, CBiSplitterWnd::SS_VERT, AFX_IDW_PANE_FIRST));
    pSplit->CreatePane(0, 0, L"", CTestView::Make(pSplit, 101, L"a", RGB(0, 0, 0)));
    pSplit->CreatePane(1, 0, L"", CTestView::Make(pSplit, 102, L"b", RGB(0, 0, 0)));
    pSplit->RecalcLayout();
    // A layout without a size leaves the position at 0 and must not use up the waiting ratio.
    EXPECT_EQ(0, pSplit->GetSplitterPos());
    frame.RecalcLayout();
    // The frame's layout gives the splitter its 600 pixels: 0.3 * 600 = 180.
    EXPECT_EQ(180, pSplit->GetSplitterPos());
    EXPECT_DOUBLE_EQ(0.3, pSplit->GetRatio());
    frame.DestroyWindow();
}

// For panes side by side the minimum widths add up, 100 + 50 = 150 without the gap, and the larger
// of the two heights counts, 60 over 30.
TEST(BiSplitterRatio, MinMaxInfoCombinesTheViews)
{
    SplitHost host;
    host.apView[0]->m_nMinWidth = 100;
    host.apView[0]->m_nMinHeight = 30;
    host.apView[1]->m_nMinWidth = 50;
    host.apView[1]->m_nMinHeight = 60;
    MINMAXINFO info = {};
    info.ptMaxTrackSize.x = 5000;
    info.ptMaxTrackSize.y = 4000;
    host.pSplit->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
    EXPECT_EQ(150, info.ptMinTrackSize.x);
    EXPECT_EQ(60, info.ptMinTrackSize.y);
}

// The layout XML ----------------------------------------------------------------------------

// Parses UTF-16 XML text the way a host reads its layout file (UTF-8).
bool Parse(const CString& strXml, TiXmlDocument& doc)
{
    // TinyXML works on bytes, so the wide text is converted first and the encoding is named
    // instead of left to detection.
    doc.Parse(_UnicodeToUtf8(strXml.GetString()).c_str(), NULL, TIXML_ENCODING_UTF8);
    return !doc.Error();
}

TEST(BiSplitterXml, WritesTheSubtreeWithEveryAttribute)
{
    SplitParams params;
    params.cx = 600;
    SplitHost host(params);
    // Quotes, angle brackets and an ampersand would break the attribute if written raw; the
    // comparison after parsing shows they survive escaping.
    host.apView[0]->m_strName = L"标题 \"引号\" <尖括号> & 和";
    // 150 of 600 pixels is a quarter, written as a Scale of 25.
    host.pSplit->SetSplitterPos(150);
    const CString strXml = host.pSplit->ToXml(NULL);
    // Position 0 means the text starts with this element, with the attributes in exactly this
    // order.
    EXPECT_EQ(0, strXml.Find(L"<DualSplitWnd isH=\"0\" Scale=\"25.000000000000000\" RightRect=\"0\" TopRect=\"0\" "
                             L"CanDrag=\"1\" ShowFirst=\"0\">  \n"))
        << strXml.GetString();
    // The closing tag and its newline are 16 characters, so this places them at the very end of
    // the text.
    EXPECT_EQ(strXml.GetLength() - 16, strXml.Find(L"</DualSplitWnd>\n"));
    TiXmlDocument doc;
    ASSERT_TRUE(Parse(strXml, doc)) << doc.ErrorDesc();
    TiXmlElement* pRoot = doc.RootElement();
    EXPECT_STREQ(CBiSplitterWnd::GetXmlElementValue(), pRoot->Value());
    double dScale = 0;
    pRoot->QueryDoubleAttribute(CBiSplitterWnd::GetXmlElmAttrBiSplitScale(), &dScale);
    EXPECT_DOUBLE_EQ(25, dScale);
    TiXmlElement* pFirst = pRoot->FirstChildElement("TamselView");
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(CString(L"标题 \"引号\" <尖括号> & 和"), _A2W(pFirst->Attribute("Name")));
    EXPECT_EQ(2u, host.apView[0]->m_xmlActive.size() + host.apView[1]->m_xmlActive.size());
    EXPECT_EQ(1u, host.pSplit->FromXml(NULL));
}

TEST(BiSplitterXml, NestsSplittersAndLeavesOutHalfEmptyOnes)
{
    SplitParams params;
    params.nStyles = CBiSplitterWnd::SS_HORZ;
    SplitHost host(params);
    CBiSplitterWnd* pNested = static_cast<CBiSplitterWnd*>(
        host.pSplit->CreateView(RUNTIME_CLASS(CBiSplitterWnd), 200, (UINT)CBiSplitterWnd::SS_VERT));
    ASSERT_NE(nullptr, pNested);
    EXPECT_TRUE(pNested->IsAutoDelete());
    // The nested splitter has one pane: it writes nothing, and neither part is lost for the
    // outer element's well-formedness.
    pNested->CreatePane(0, 0, L"", CTestView::Make(pNested, 201, L"内", RGB(0, 0, 255)));
    // Assigns by the id given to CreateView. The view that was in pane 1 is not destroyed, only
    // hidden.
    host.pSplit->AssignViewToPane(200, 1);
    EXPECT_EQ(pNested, host.pSplit->GetPaneView(1));
    EXPECT_FALSE(host.apView[1]->IsWindowVisible());
    EXPECT_TRUE(pNested->ToXml(NULL).IsEmpty());
    CString strXml = host.pSplit->ToXml(NULL);
    TiXmlDocument doc;
    ASSERT_TRUE(Parse(strXml, doc)) << strXml.GetString();
    EXPECT_STREQ("1", doc.RootElement()->Attribute("isH"));
    // The outer element still parses, with no empty child left for the half-filled splitter.
    EXPECT_EQ(nullptr, doc.RootElement()->FirstChildElement("DualSplitWnd"));

    pNested->CreatePane(1, 0, L"", CTestView::Make(pNested, 202, L"外", RGB(0, 255, 0)));
    strXml = host.pSplit->ToXml(NULL);
    TiXmlDocument docNested;
    ASSERT_TRUE(Parse(strXml, docNested)) << strXml.GetString();
    TiXmlElement* pInner = docNested.RootElement()->FirstChildElement("DualSplitWnd");
    ASSERT_NE(nullptr, pInner);
    EXPECT_STREQ("0", pInner->Attribute("isH"));
    int nViews = 0;
    // Starts at the first view but steps over siblings of any name, so a stray element after it
    // would also raise the count.
    for (TiXmlElement* p = pInner->FirstChildElement("TamselView"); p != NULL; p = p->NextSiblingElement())
        ++nViews;
    EXPECT_EQ(2, nViews);
    // Class checks of the nested creation: a view class is no splitter.
    EXPECT_EQ(NULL, host.pSplit->CreateView(RUNTIME_CLASS(CTestView), 300, (UINT)1));
    // The casts choose between the CreateView overloads; a plain 0 or NULL could match either one.
    EXPECT_EQ(NULL, host.pSplit->CreateView(RUNTIME_CLASS(CWnd), 300, (CCreateContext*)NULL));
}
} // namespace
