// The application's message loop: every message is offered to PreTranslateMessage of its
// window and of the window's parents up to the main window before it is dispatched; a window
// that takes it stops the walk and the dispatch. Thread messages go to the application's map;
// idle time updates the main window's commands.
#include "WindowTestApp.h"
#include <fwtest/Pump.h>
#include <gtest/gtest.h>

namespace
{
std::vector<std::string> g_walk;

class CWalker : public CWnd
{
public:
    explicit CWalker(const char* pszName) : m_pszName(pszName) {}
    UINT m_nSwallow = 0;       // a message this window takes in PreTranslateMessage
    int m_nKeysDispatched = 0;
    int m_nIdleUpdates = 0;

    virtual BOOL PreTranslateMessage(MSG* pMsg)
    {
        if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_CHAR)
            g_walk.push_back(m_pszName);
        return m_nSwallow != 0 && pMsg->message == m_nSwallow;
    }

protected:
    afx_msg void OnKeyDown(UINT, UINT, UINT) { ++m_nKeysDispatched; }
    afx_msg LRESULT OnIdleUpdate(WPARAM, LPARAM)
    {
        ++m_nIdleUpdates;
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    const char* m_pszName;
};

BEGIN_MESSAGE_MAP(CWalker, CWnd)
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CWalker::OnIdleUpdate)
END_MESSAGE_MAP()

// The main window with a child and a grandchild, and another top-level window.
class MessageLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_walk.clear();
        ASSERT_TRUE(m_main.CreateEx(0, AfxRegisterWndClass(0), L"main", WS_POPUP, 0, 0, 300, 200, NULL, NULL));
        ASSERT_TRUE(m_child.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &m_main, 1));
        ASSERT_TRUE(m_grandchild.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &m_child, 2));
        ASSERT_TRUE(m_other.CreateEx(0, AfxRegisterWndClass(0), L"other", WS_POPUP, 400, 0, 50, 50, NULL, NULL));
        TestApp().m_pMainWnd = &m_main;
    }
    void TearDown() override
    {
        TestApp().m_pMainWnd = NULL;
        TestApp().m_onIdle = nullptr;
        m_other.DestroyWindow();
        m_main.DestroyWindow();
    }
    // Runs the loop over what is queued now, then ends it.
    void RunQueued()
    {
        PostQuitMessage(0);
        TestApp().Run();
    }
    CWalker m_main{"main"}, m_child{"child"}, m_grandchild{"grandchild"}, m_other{"other"};
};
} // namespace

TEST_F(MessageLoopTest, TheWalkGoesFromTheTargetUpToTheMainWindow)
{
    m_grandchild.PostMessage(WM_KEYDOWN, VK_F2, 0);
    RunQueued();
    EXPECT_EQ((std::vector<std::string>{"grandchild", "child", "main"}), g_walk);
    EXPECT_EQ(1, m_grandchild.m_nKeysDispatched);
}

TEST_F(MessageLoopTest, AWindowThatTakesTheMessageEndsTheWalkAndTheDispatch)
{
    m_child.m_nSwallow = WM_KEYDOWN;
    m_grandchild.PostMessage(WM_KEYDOWN, 'A', 0);
    m_grandchild.PostMessage(WM_CHAR, 'a', 0);
    RunQueued();
    EXPECT_EQ((std::vector<std::string>{"grandchild", "child", "grandchild", "child", "main"}), g_walk);
    EXPECT_EQ(0, m_grandchild.m_nKeysDispatched);
}

TEST_F(MessageLoopTest, AnotherTopLevelWindowsMessageIsOfferedToTheMainWindowLast)
{
    m_other.PostMessage(WM_KEYDOWN, VK_F2, 0);
    RunQueued();
    EXPECT_EQ((std::vector<std::string>{"other", "main"}), g_walk);
}

TEST_F(MessageLoopTest, IdleTimeUpdatesTheMainWindowsCommandsThenEnds)
{
    // Commands are updated in a visible main window only.
    CStage& stage = Stage();
    CWalker child("stage child");
    ASSERT_TRUE(child.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &stage, 3));
    stage.m_nIdleUpdates = 0;
    CWindowTestApp& app = TestApp();
    app.m_pMainWnd = &stage;
    app.m_idleCounts.clear();
    app.m_onIdle = [](LONG lCount) {
        if (lCount == 1)
            PostQuitMessage(0);
    };
    child.PostMessage(WM_KEYDOWN, VK_F2, 0);
    app.Run();
    ASSERT_GE(app.m_idleCounts.size(), 2u);
    EXPECT_EQ(0, app.m_idleCounts[0]);
    EXPECT_EQ(1, app.m_idleCounts[1]);
    EXPECT_EQ(1, stage.m_nIdleUpdates);
    EXPECT_EQ(1, child.m_nIdleUpdates) << "descendants too";
    EXPECT_EQ(1, child.m_nKeysDispatched) << "idle only when the queue is empty";
}

TEST_F(MessageLoopTest, RunQuitsAtOnceWithoutAMainWindow)
{
    TestApp().m_pMainWnd = NULL;
    EXPECT_EQ(0, TestApp().Run());
}
