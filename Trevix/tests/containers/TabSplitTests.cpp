// CTabSplitWnd and CBarSplitWnd in a host frame: pages built from a layout element through the
// host's builder, page switching, the tab menu, deleting pages (the last one from the menu's
// own handler), the layout XML written and read back, and the bar splitter's sizing.
#include "ControlTestApp.h"
#include "LayoutTestHost.h"
#include <Trevix/BarSplitWnd.h>
#include <Trevix/BiSplitterWnd.h>
#include <Trevix/TabSplitWnd.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <gtest/gtest.h>
#include <share/TextCoding.h>
#include <tinyxml.h>

namespace
{
// Drives a real tab-split window inside a test frame, and a bar splitter inside frames of its own.
// A layout goes in through TabHost::Load, FromXml asks the bound main frame to build the pages,
// and the tests then find the pages by child-window id: the shown page has kShown, a hidden one
// has its tab index plus 1. The main frame and the deletion count are process-wide statics, so a
// host binds its frame before loading and unbinds it on the way out. Work done through posted
// messages shows up after a pump.
const int kShown = 0xE910;

// The host's own tab-split window: it counts its deletions.
class CTestTabSplit : public CTabSplitWnd
{
public:
    static int s_nDeleted;
    virtual ~CTestTabSplit() { ++s_nDeleted; }
    virtual void OnTabWndCreated() {}
    using CTabSplitWnd::m_aGroupIds;
};
int CTestTabSplit::s_nDeleted = 0;

struct TabHost
{
    CTestHostFrame frame;
    // A raw pointer, because deleting the last page makes the window delete its own object later;
    // from then on this value must not be followed.
    CTestTabSplit* pTabs = NULL;

    TabHost()
    {
        // gtest's ASSERT macros return from the function and do not compile in a constructor, so a
        // failed step here is recorded and the following ones still run.
        EXPECT_TRUE(frame.CreateHost(600, 400));
        CTabSplitWnd::BindMainFram(&frame);
        pTabs = new CTestTabSplit;
        EXPECT_TRUE(pTabs->CreateStatic(&frame, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST));
        EXPECT_TRUE(pTabs->CreateEmptyTabs());
        frame.RecalcLayout();
    }
    ~TabHost()
    {
        // Unbound first, so that nothing handled during the teardown looks for a main frame that
        // is about to go.
        CTabSplitWnd::BindMainFram(NULL);
        fwtest::PumpPending();
        // pTabs is not cleared when the window deletes itself, so the NULL test alone proves
        // nothing. An unchanged count shows that the object is still there to delete.
        if (pTabs != NULL && CTestTabSplit::s_nDeleted == nDeletedAtStart)
            delete pTabs;
        if (frame.m_hWnd != NULL)
            frame.DestroyWindow();
        fwtest::PumpPending();
    }
    // Loads the layout text (UTF-8) into the tab-split window.
    DWORD Load(const char* pszXml)
    {
        TiXmlDocument doc;
        doc.Parse(pszXml, NULL, TIXML_ENCODING_UTF8);
        EXPECT_FALSE(doc.Error()) << doc.ErrorDesc();
        // Yields 1 once pages are built and 0 for a refusal. After a parse error the root may be
        // NULL, which FromXml answers with 0.
        const DWORD dwResult = pTabs->FromXml(doc.RootElement());
        pTabs->RecalcLayout();
        fwtest::PumpPending();
        return dwResult;
    }
    CString Title(int nTab) { return pTabs->GetTabs().GetTabsTitle(nTab); }
    // NULL in two cases: no child has the id, or the child is another kind of window, such as the
    // splitter of a split page.
    CTestView* View(int nId) { return dynamic_cast<CTestView*>(pTabs->GetDlgItem(nId)); }
    // Default member initialisers run before the constructor body, so the count is taken before
    // this host creates its window, despite standing last in the struct.
    int nDeletedAtStart = CTestTabSplit::s_nDeleted;
};

// Mixes good and odd input: Note and Other are unknown elements to be skipped, the second page has
// two buildable children, the third has no GroupId. Style 32771 is 0x8003, and Current counts from
// 0, so 1 names the second TabItem.
const char* const kLayout =
    "<TabSplitWnd Align=\"\" Style=\"32771\" Current=\"1\">"
    "<TabItem Name=\"行情\" GroupId=\"3\"><Note/><TamselView Name=\"报价\"/></TabItem>"
    "<Other/>"
    "<TabItem Name=\"分屏\" GroupId=\"5\">"
    "<DualSplitWnd isH=\"0\" Scale=\"30.0\"><TamselView Name=\"左\"/><TamselView Name=\"右\"/></DualSplitWnd>"
    "<TamselView Name=\"不建\"/></TabItem>"
    "<TabItem Name=\"持仓\"><TamselView Name=\"持仓表\"/></TabItem>"
    "</TabSplitWnd>";

TEST(TabSplitLoad, BuildsEveryPageThroughTheBuilder)
{
    TabHost host;
    ASSERT_EQ(1u, host.Load(kLayout));
    ASSERT_EQ(3, host.pTabs->GetTabs().GetCount());
    EXPECT_EQ(CString(L"行情"), host.Title(0));
    EXPECT_EQ(CString(L"分屏"), host.Title(1));
    EXPECT_EQ(0x8003u, host.pTabs->GetTabs().GetStyleDispl());
    // The first recognised child decides: the split page sends 1798 and never 1797.
    EXPECT_EQ((std::vector<std::string>{"报价", "DualSplitWnd", "左", "右", "持仓表"}), host.frame.m_created);
    // One request for the splitter and two for the single views 报价 and 持仓表. The panes 左 and 右 are
    // created along with the splitter and add nothing to these counts.
    EXPECT_EQ(1u, host.frame.Count(WM_LAYOUT_CREATESPLIT));
    EXPECT_EQ(2u, host.frame.Count(WM_LAYOUT_CREATEVIEW));
    EXPECT_EQ((std::vector<long>{3, 5, 0}),
              (std::vector<long>{host.pTabs->m_aGroupIds[0], host.pTabs->m_aGroupIds[1], host.pTabs->m_aGroupIds[2]}));
    // "Current" 1: the split page is shown with the shown id, the others hidden by number.
    EXPECT_EQ(1, host.pTabs->GetTabs().GetCurtab());
    EXPECT_EQ(5, host.pTabs->GetGroupID());
    CWnd* pShown = host.pTabs->GetDlgItem(kShown);
    ASSERT_NE(nullptr, pShown);
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CBiSplitterWnd, pShown));
    EXPECT_TRUE(pShown->IsWindowVisible());
    ASSERT_NE(nullptr, host.View(1));
    EXPECT_EQ(CString(L"报价"), host.View(1)->m_strName);
    EXPECT_FALSE(host.View(1)->IsWindowVisible());
    EXPECT_EQ(CString(L"持仓表"), host.View(3)->m_strName);
    // The page fills the client area above the strip.
    CRect rcPage, rcStrip, rcClient;
    pShown->GetWindowRect(&rcPage);
    host.pTabs->GetTabs().GetWindowRect(&rcStrip);
    host.pTabs->ScreenToClient(&rcPage);
    host.pTabs->ScreenToClient(&rcStrip);
    host.pTabs->GetClientRect(&rcClient);
    EXPECT_EQ(0, rcPage.top);
    EXPECT_EQ(rcStrip.top, rcPage.bottom);
    EXPECT_EQ(rcClient.bottom - 1, rcStrip.bottom);
    // Without this, a strip of height 0 could satisfy the equalities above.
    EXPECT_GT(rcStrip.Height(), 0);
    SaveShot(host.frame, "tabsplit");
}

TEST(TabSplitLoad, DefaultsAndRefusals)
{
    {
        TabHost host;
        ASSERT_EQ(1u, host.Load("<TabSplitWnd><TabItem><TamselView Name=\"a\"/></TabItem>"
                                "<TabItem><TamselView Name=\"b\"/></TabItem></TabSplitWnd>"));
        EXPECT_EQ(0x8001u, host.pTabs->GetTabs().GetStyleDispl());
        EXPECT_EQ(0, host.pTabs->GetTabs().GetCurtab());
        EXPECT_EQ(CString(AfxGetApp()->m_pszAppName), host.Title(0));
        EXPECT_EQ(0, host.pTabs->m_aGroupIds[0]);
        ASSERT_NE(nullptr, host.View(kShown));
        EXPECT_EQ(CString(L"a"), host.View(kShown)->m_strName);
        EXPECT_TRUE(host.View(kShown)->IsWindowVisible());
        EXPECT_EQ(CString(L"b"), host.View(2)->m_strName);
    }
    struct Case
    {
        const char* label;
        const char* pszXml;
        bool bBuilder;
        bool bRefuse;
        // Tabs left behind although FromXml returns 0. A foreign root or a missing builder stops
        // before a tab is added; a page that cannot be built still leaves its tab, hence 1.
        int nTabs;
    } cases[] = {
        {"foreign root", "<tabsplitwnd><TabItem><TamselView/></TabItem></tabsplitwnd>", true, false, 0},
        {"no builder", "<TabSplitWnd><TabItem><TamselView/></TabItem></TabSplitWnd>", false, false, 0},
        {"builder refuses", "<TabSplitWnd><TabItem><TamselView/></TabItem></TabSplitWnd>", true, true, 1},
        {"nothing to build", "<TabSplitWnd><TabItem><Note/></TabItem></TabSplitWnd>", true, false, 1},
    };
    for (const Case& c : cases)
    {
        TabHost host;
        host.frame.m_bBuilder = c.bBuilder;
        host.frame.m_bRefuseCreate = c.bRefuse;
        EXPECT_EQ(0u, host.Load(c.pszXml)) << c.label;
        EXPECT_EQ(c.nTabs, host.pTabs->GetTabs().GetCount()) << c.label;
    }
    TabHost host;
    EXPECT_EQ(0u, host.pTabs->FromXml(NULL));
    // 17 and -1 are dropped without changing the array, while 16 is taken: 16 is the highest group
    // id.
    host.pTabs->AddGroupID(17);
    host.pTabs->AddGroupID(-1);
    EXPECT_EQ(0, host.pTabs->m_aGroupIds.GetSize());
    host.pTabs->AddGroupID(16);
    EXPECT_EQ(1, host.pTabs->m_aGroupIds.GetSize());
}

TEST(TabSplitXml, TitlesWithMarkupAndChineseReadBackAsTheyWere)
{
    const CString aTitles[] = {L"引号\"标题\"", L"<尖括号>", L"A & B", L"中文 & \"<混合>\""};
    TabHost first;
    std::string strLayout = "<TabSplitWnd>";
    for (int i = 0; i < 4; ++i)
    {
        strLayout += "<TabItem Name=\"t\" GroupId=\"" + std::to_string(i + 1) + "\"><TamselView Name=\"v" +
                     std::to_string(i) + "\"/></TabItem>";
    }
    strLayout += "</TabSplitWnd>";
    ASSERT_EQ(1u, first.Load(strLayout.c_str()));
    // The titles go in through the tab control and not through the layout text, so the escaping is
    // left entirely to ToXml.
    for (int i = 0; i < 4; ++i)
        first.pTabs->GetTabs().SetTabsTitle(i, aTitles[i], aTitles[i]);
    first.pTabs->GetTabs().SetCurtab(2, false);
    const CString strXml = first.pTabs->ToXml();
    EXPECT_EQ(0, strXml.Find(L"<TabSplitWnd  Align=\"\" Style=\"32769\"  Current=\"2\" > \n <TabItem  Name=\""))
        << strXml.GetString();

    TabHost second;
    // ToXml gives wide text and Load takes UTF-8. A quote, < or & written without escaping would
    // damage the markup or the title read back.
    ASSERT_EQ(1u, second.Load(_UnicodeToUtf8(strXml.GetString()).c_str())) << strXml.GetString();
    ASSERT_EQ(4, second.pTabs->GetTabs().GetCount());
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(aTitles[i], second.Title(i)) << i;
        EXPECT_EQ(i + 1, second.pTabs->m_aGroupIds[i]) << i;
    }
    EXPECT_EQ(2, second.pTabs->GetTabs().GetCurtab());
    EXPECT_EQ(CString(L"v2"), second.View(kShown)->m_strName);
    // Written again, the layout is the same text.
    EXPECT_EQ(strXml, second.pTabs->ToXml());
}

TEST(TabSplitPages, DeletingTheFirstOfThreeRenumbersThePages)
{
    TabHost host;
    ASSERT_EQ(1u, host.Load("<TabSplitWnd><TabItem Name=\"0\" GroupId=\"1\"><TamselView Name=\"p0\"/></TabItem>"
                            "<TabItem Name=\"1\" GroupId=\"2\"><TamselView Name=\"p1\"/></TabItem>"
                            "<TabItem Name=\"2\" GroupId=\"3\"><TamselView Name=\"p2\"/></TabItem></TabSplitWnd>"));
    host.pTabs->DelTab(0);
    fwtest::PumpPending();
    ASSERT_EQ(2, host.pTabs->GetTabs().GetCount());
    EXPECT_EQ(0, host.pTabs->GetTabs().GetCurtab());
    EXPECT_EQ(CString(L"p1"), host.View(kShown)->m_strName);
    EXPECT_TRUE(host.View(kShown)->IsWindowVisible());
    EXPECT_EQ(CString(L"p2"), host.View(2)->m_strName);
    EXPECT_EQ(nullptr, host.pTabs->GetDlgItem(3));
    EXPECT_EQ(2, host.pTabs->m_aGroupIds[0]);
    // A page inside the last hidden page is found by number, and can be brought up.
    CTestView* pInner = CTestView::Make(host.View(2), 77, L"内", RGB(0, 0, 0));
    // The result is the tab index plus 1, even for the shown page: p2 is tab 1 and gives 2, p1 is
    // tab 0 and gives 1 and not kShown. NULL and a window outside the pages give -1.
    EXPECT_EQ(2, host.pTabs->GetIoViewPage(pInner));
    EXPECT_EQ(1, host.pTabs->GetIoViewPage(CTestView::Make(host.View(kShown), 78, L"x", 0)));
    EXPECT_EQ(-1, host.pTabs->GetIoViewPage(NULL));
    EXPECT_EQ(-1, host.pTabs->GetIoViewPage(&host.frame));
    // Takes a window inside a page, not the page itself. The two pages then trade ids: p2 gets
    // kShown and p1 falls back to its number, 1.
    host.pTabs->SetPageByIoView(pInner);
    EXPECT_EQ(1, host.pTabs->GetTabs().GetCurtab());
    EXPECT_EQ(CString(L"p2"), host.View(kShown)->m_strName);
    EXPECT_EQ(CString(L"p1"), host.View(1)->m_strName);
    // Indexes outside the tabs are ignored.
    host.pTabs->DelTab(5);
    EXPECT_EQ(2, host.pTabs->GetTabs().GetCount());
}

TEST(TabSplitPages, DeletingTheLastPageFromTheMenuHandsThePageToTheFrame)
{
    TabHost host;
    ASSERT_EQ(1u, host.Load("<TabSplitWnd><TabItem Name=\"only\" GroupId=\"7\"><TamselView Name=\"solo\"/>"
                            "</TabItem></TabSplitWnd>"));
    // The page and the window handle are fetched now, because the tab-split object cannot be asked
    // once it has deleted itself.
    CTestView* pPage = host.View(kShown);
    ASSERT_NE(nullptr, pPage);
    const HWND hTabs = host.pTabs->m_hWnd;
    host.frame.m_calls.clear();
    // The command runs in the window's own handler: the object must outlive it.
    host.pTabs->SendMessage(WM_COMMAND, CTabSplitWnd::ID_MENU_DELETE, 0);
    // The last page is gone but the object is not: deletion waits for the message queue and
    // happens in the pump further down.
    EXPECT_EQ(host.nDeletedAtStart, CTestTabSplit::s_nDeleted);
    ASSERT_EQ(1u, host.frame.Count(WM_LAYOUT_TABDELETED));
    EXPECT_EQ(7u, host.frame.m_calls.front().wParam);
    EXPECT_EQ(host.frame.m_hWnd, ::GetParent(pPage->m_hWnd));
    // With this id the page takes the tab-split window's place in the frame's layout, which is why
    // it fills the whole client area.
    EXPECT_EQ(AFX_IDW_PANE_FIRST, pPage->GetDlgCtrlID());
    CRect rcPage, rcFrame;
    pPage->GetClientRect(&rcPage);
    host.frame.GetClientRect(&rcFrame);
    EXPECT_EQ(rcFrame.Size(), rcPage.Size());
    fwtest::PumpPending();
    EXPECT_FALSE(::IsWindow(hTabs));
    EXPECT_EQ(host.nDeletedAtStart + 1, CTestTabSplit::s_nDeleted);
    SaveShot(host.frame, "tabsplit_last_deleted");
}

TEST(TabSplitMenu, RenameViewCommandAndStyles)
{
    TabHost host;
    ASSERT_EQ(1u, host.Load("<TabSplitWnd><TabItem Name=\"旧\"><TamselView Name=\"v\"/></TabItem></TabSplitWnd>"));
    host.pTabs->SendMessage(WM_COMMAND, CTabSplitWnd::ID_MENU_RENAME, 0);
    EXPECT_EQ(CString(L"旧"), host.Title(0));
    host.frame.m_strRename = L"新 & <名>";
    host.pTabs->SendMessage(WM_COMMAND, CTabSplitWnd::ID_MENU_RENAME, 0);
    EXPECT_EQ(CString(L"新 & <名>"), host.Title(0));

    host.frame.m_pViewAnswer = host.View(kShown);
    host.pTabs->SendMessage(WM_COMMAND, CTabSplitWnd::ID_MENU_VIEWCOMMAND, 0);
    EXPECT_EQ(1, host.View(kShown)->m_nViewCommands);
    EXPECT_EQ(host.View(kShown), host.pTabs->FindFirstChildView(0));
    EXPECT_EQ(nullptr, host.pTabs->FindFirstChildView(1));

    for (UINT nId = CTabSplitWnd::ID_MENU_STYLE_FIRST; nId <= CTabSplitWnd::ID_MENU_STYLE_LAST; ++nId)
    {
        host.pTabs->SendMessage(WM_COMMAND, nId, 0);
        // Style and command id differ by a fixed 712, so the commands must stay in one run in the
        // order of the styles. Style 32769, for instance, would belong to command 33481.
        EXPECT_EQ(nId - 712, host.pTabs->GetTabs().GetStyleDispl());
    }
    // Without a bound main frame the rename keeps the title and the view command does nothing.
    CTabSplitWnd::BindMainFram(NULL);
    host.pTabs->SendMessage(WM_COMMAND, CTabSplitWnd::ID_MENU_RENAME, 0);
    host.pTabs->SendMessage(WM_COMMAND, CTabSplitWnd::ID_MENU_VIEWCOMMAND, 0);
    EXPECT_EQ(CString(L"新 & <名>"), host.Title(0));
    EXPECT_EQ(1, host.View(kShown)->m_nViewCommands);
    EXPECT_EQ(nullptr, host.pTabs->FindFirstChildView(0));
}

TEST(TabSplitMenu, TheBoundMainFrameIsTheProcessWideStatic)
{
    TabHost host;
    ASSERT_EQ(1u, host.Load("<TabSplitWnd><TabItem Name=\"t\"><TamselView Name=\"v\"/></TabItem></TabSplitWnd>"));
    host.frame.m_pViewAnswer = host.View(kShown);
    EXPECT_EQ(static_cast<CWnd*>(&host.frame), CTabSplitWnd::m_pMainFram) << "BindMainFram writes it";

    // A host may set the member itself; every sender reads it.
    CTabSplitWnd::m_pMainFram = NULL;
    // CLayoutHost and CTabSplitWnd share the one pointer: a write through either class is seen by
    // the other, as the last two lines check in the other direction.
    EXPECT_EQ(nullptr, CLayoutHost::GetMainFrame());
    EXPECT_EQ(nullptr, host.pTabs->FindFirstChildView(0));
    CTabSplitWnd::m_pMainFram = &host.frame;
    EXPECT_EQ(static_cast<CWnd*>(&host.frame), CTabSplitWnd::GetMainFram());
    EXPECT_EQ(host.View(kShown), host.pTabs->FindFirstChildView(0));
    CLayoutHost::SetMainFrame(NULL);
    EXPECT_EQ(nullptr, CTabSplitWnd::m_pMainFram);
}

// The ideal sizes of the rows and columns, which the layout turns into current sizes.
class CProbeBar : public CBarSplitWnd
{
public:
    int Ideal(bool bColumn, int n) const { return (bColumn ? m_pColInfo : m_pRowInfo)[n].nIdealSize; }
    int Minimum(bool bColumn, int n) const { return (bColumn ? m_pColInfo : m_pRowInfo)[n].nMinSize; }
};

TEST(BarSplit, TheBarKeepsItsSizeWhenTheWindowGrows)
{
    struct Case
    {
        const char* label;
        int nRows, nCols;
        int nMode;
    } cases[] = {
        {"columns", 1, 2, 1},
        {"rows", 2, 1, 1},
    };
    for (const Case& c : cases)
    {
        CTestHostFrame frame;
        ASSERT_TRUE(frame.CreateHost(400, 300));
        CProbeBar split;
        ASSERT_TRUE(split.CreateStatic(&frame, c.nRows, c.nCols, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST));
        // A splitter finds its panes by control id. For two columns the ids come from (0, 0) and
        // (0, 1), for two rows from (0, 0) and (1, 0).
        for (int i = 0; i < 2; ++i)
            CTestView::Make(&split, split.IdFromRowCol(c.nRows == 2 ? i : 0, c.nCols == 2 ? i : 0), i == 0 ? L"主窗格" : L"条",
                             i == 0 ? RGB(230, 240, 250) : RGB(250, 240, 220));
        split.SetBarInfo(c.nMode, 100);
        frame.RecalcLayout();
        frame.SetWindowPos(NULL, 0, 0, 800, 600, SWP_NOZORDER | SWP_NOMOVE);
        fwtest::PumpPending();
        // The first pane takes the size less the bar and 6 pixels (694 in an 800-pixel width).
        CRect rcClient;
        split.GetClientRect(&rcClient);
        // Measured and not taken from the 800 by 600 request, because the frame's own borders may
        // take a share. A height of 560 would give a first row of 560 - 100 - 6 = 454.
        const int nExtent = c.nCols == 2 ? rcClient.Width() : rcClient.Height();
        EXPECT_GT(nExtent, 300) << c.label;
        EXPECT_EQ(nExtent - 100 - 6, split.Ideal(c.nCols == 2, 0)) << c.label;
        EXPECT_EQ(0, split.Minimum(c.nCols == 2, 0)) << c.label;
        if (c.nCols == 2)
            SaveShot(frame, "barsplit");
        frame.DestroyWindow();
    }
    // Mode 0 sets the first column's size at once.
    CTestHostFrame frame;
    ASSERT_TRUE(frame.CreateHost(400, 300));
    CProbeBar split;
    ASSERT_TRUE(split.CreateStatic(&frame, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST));
    split.SetBarInfo(0, 120);
    EXPECT_EQ(120, split.Ideal(true, 0));
    EXPECT_EQ(120, split.Minimum(true, 0));
    // and no resize rule follows.
    frame.SetWindowPos(NULL, 0, 0, 700, 300, SWP_NOZORDER | SWP_NOMOVE);
    fwtest::PumpPending();
    EXPECT_EQ(120, split.Ideal(true, 0));
    frame.DestroyWindow();
}
TEST(BarSplit, BordersLeaveOutTheSideFacingTheFirstPane)
{
    CTestHostFrame frame;
    ASSERT_TRUE(frame.CreateHost(400, 300));
    CProbeBar split;
    ASSERT_TRUE(split.CreateStatic(&frame, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST));
    struct Case
    {
        const char* label;
        int nMode;
        CRect rect;
        // Whether the rectangle's left side is drawn. In mode 1 it is left out for a pane that
        // starts away from the origin, as at x = 50, and kept for one at (0, 0).
        bool bLeftEdge;
    } cases[] = {
        {"mode 0", 0, CRect(50, 10, 150, 110), true},
        {"bar mode, second pane", 1, CRect(50, 10, 150, 110), false},
        {"bar mode, at the origin", 1, CRect(0, 0, 100, 100), true},
    };
    for (const Case& c : cases)
    {
        split.SetBarInfo(c.nMode, 100);
        fwtest::Canvas canvas(200, 200, RGB(1, 2, 3));
        split.OnDrawSplitter(&canvas.DC(), CSplitterWnd::splitBorder, c.rect);
        const CPoint left(c.rect.left, c.rect.CenterPoint().y);
        // A rectangle's right coordinate lies just outside it, so the last column is right - 1:
        // 149 for the first two cases.
        const CPoint right(c.rect.right - 1, c.rect.CenterPoint().y);
        EXPECT_EQ(c.bLeftEdge, canvas.Pixel(left.x, left.y) != RGB(1, 2, 3)) << c.label;
        EXPECT_NE(RGB(1, 2, 3), canvas.Pixel(right.x, right.y)) << c.label;
    }
    frame.DestroyWindow();
}
} // namespace
