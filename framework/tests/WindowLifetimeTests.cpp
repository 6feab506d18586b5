// The object and its window: temporary and permanent wrappers and their clean-up at idle,
// subclassing, destruction from either side, creation that fails, and exceptions thrown by
// handlers, which never leave the window procedure.
#include "WindowTestApp.h"
#include <fwtest/Pump.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// Counts CSelfDeleting destructors; a test sets it to 0 before it relies on the number.
int g_nDeleted = 0;

class CSelfDeleting : public CWnd
{
public:
    virtual ~CSelfDeleting() { ++g_nDeleted; }
    int m_nPostNcDestroy = 0;

protected:
    // The last call a window makes on its object. Deleting here requires an object made with new,
    // and no member may be used afterwards.
    virtual void PostNcDestroy()
    {
        ++m_nPostNcDestroy;
        delete this;
    }
};

class CStyled : public CWnd
{
protected:
    // Changes the structure before the window exists, so the style and title set here win over
    // those passed to CreateEx.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs)
    {
        cs.style |= WS_BORDER;
        cs.lpszName = L"styled";
        return CWnd::PreCreateWindow(cs);
    }
};

class CThrower : public CWnd
{
public:
    int m_nMode = 0;  // 1: create throws, 2: paint throws, 3: a private message throws

protected:
    // Runs inside the window's creation, so a throw here happens before CreateEx has returned to
    // the test.
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (m_nMode == 1)
            AfxThrowResourceException();
        return CWnd::OnCreate(lpcs);
    }
    afx_msg void OnPaint()
    {
        if (m_nMode == 2)
            AfxThrowUserException();
        // The default processing validates the update region; without it the window would be sent
        // WM_PAINT again and again.
        Default();
    }
    afx_msg LRESULT OnPrivate(WPARAM wParam, LPARAM)
    {
        if (wParam == 1)
            AfxThrowNotSupportedException();
        // Unlike the other throws, this is not a CException, so it tests how foreign exceptions
        // are converted.
        if (wParam == 2)
            throw std::runtime_error("bad state");
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrower, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_APP + 7, &CThrower::OnPrivate)
END_MESSAGE_MAP()

class CCounter : public CWnd
{
public:
    int m_nTimers = 0;

protected:
    afx_msg void OnTimer(UINT_PTR) { ++m_nTimers; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCounter, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

HWND RawWindow()
{
    // Made directly through Windows, so no CWnd belongs to it at first; the caller has to destroy
    // it or hand it to an object that does.
    return CreateWindowW(L"STATIC", L"raw", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
}

// Runs the application's loop until its idle processing has reached count 1 (temporary
// wrappers deleted), then ends it.
void RunUntilIdle()
{
    CWindowTestApp& app = TestApp();
    CWnd keeper;  // Run quits at once without a main window
    keeper.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_POPUP, 0, 0, 1, 1, NULL, NULL);
    app.m_pMainWnd = &keeper;
    // Count 0 is let through, because the temporary wrappers are deleted only at count 1; quitting
    // earlier would leave them in the maps.
    app.m_onIdle = [](LONG lCount) {
        if (lCount == 1)
            PostQuitMessage(0);
    };
    app.Run();
    // Both are reset because the application outlives this call, while keeper is destroyed on
    // return and would leave a dangling main window.
    app.m_onIdle = nullptr;
    app.m_pMainWnd = NULL;
}
} // namespace

TEST(HandleMap, TemporaryWrappersLiveUntilIdle)
{
    HWND hRaw = RawWindow();
    // Earlier code may have left wrappers behind, so the growth is measured from here.
    int nBefore = AfxGetTempMapCount();
    CWnd* pTemp = CWnd::FromHandle(hRaw);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(hRaw, pTemp->m_hWnd);
    EXPECT_EQ(pTemp, CWnd::FromHandle(hRaw)) << "one wrapper per handle";
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hRaw));
    CDC::FromHandle(GetDC(hRaw));
    // One wrapper for the window and one for the device context; the repeated FromHandle calls for
    // hRaw add none.
    EXPECT_EQ(nBefore + 2, AfxGetTempMapCount());

    RunUntilIdle();
    EXPECT_EQ(0, AfxGetTempMapCount()) << "gone at idle";
    EXPECT_TRUE(IsWindow(hRaw)) << "without their windows";
    EXPECT_EQ(nullptr, CWnd::FromHandle(NULL));
    DestroyWindow(hRaw);
}

TEST(HandleMap, TemporaryWrappersSurviveWhileTheMapsAreLocked)
{
    HWND hRaw = RawWindow();
    AfxLockTempMaps();
    CWnd::FromHandle(hRaw);
    // While the lock is held this deletes nothing, so the wrapper is still counted below.
    CWnd::DeleteTempMap();
    EXPECT_EQ(1, AfxGetTempMapCount());
    // The lock count falls back to 0, and TRUE asks for the wrappers to be deleted at that moment.
    EXPECT_TRUE(AfxUnlockTempMaps(TRUE));
    EXPECT_EQ(0, AfxGetTempMapCount());
    DestroyWindow(hRaw);
}

TEST(HandleMap, AnyThreadFindsTheObjectOfAWindow)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_POPUP, 0, 0, 1, 1, NULL, NULL));
    CWnd* pFound = NULL;
    // The join comes before pFound is read, so the two threads never use it at the same time.
    std::thread([&] { pFound = CWnd::FromHandlePermanent(wnd.m_hWnd); }).join();
    EXPECT_EQ(&wnd, pFound);
}

TEST(WindowLifetime, SubclassingTakesOverAndGivesBack)
{
    HWND hRaw = RawWindow();
    // Kept to prove later that unsubclassing puts back exactly this procedure.
    WNDPROC pfnOriginal = (WNDPROC)GetWindowLongPtrW(hRaw, GWLP_WNDPROC);
    CCounter counter;
    ASSERT_TRUE(counter.SubclassWindow(hRaw));
    // The unnamed second object is refused and destroyed at the end of the statement, which must
    // leave the first one attached.
    EXPECT_FALSE(CCounter().SubclassWindow(hRaw)) << "a window has one object";
    EXPECT_EQ(&counter, CWnd::FromHandlePermanent(hRaw));
    // Sent directly, so no real timer is needed and the handler has run when the call returns.
    SendMessageW(hRaw, WM_TIMER, 1, 0);
    EXPECT_EQ(1, counter.m_nTimers);
    CString text;
    counter.GetWindowText(text);
    EXPECT_EQ("raw", Utf8(text)) << "the control's own procedure still answers";

    EXPECT_EQ(hRaw, counter.UnsubclassWindow());
    EXPECT_EQ(pfnOriginal, (WNDPROC)GetWindowLongPtrW(hRaw, GWLP_WNDPROC));
    // The object no longer receives messages, so its count stays at 1.
    SendMessageW(hRaw, WM_TIMER, 1, 0);
    EXPECT_EQ(1, counter.m_nTimers);
    EXPECT_EQ(nullptr, counter.m_hWnd);
    DestroyWindow(hRaw);
}

TEST(WindowLifetime, DestructionFromEitherSide)
{
    HWND hWnd;
    {
        // Leaving this block runs the destructor while the window still exists.
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_POPUP, 0, 0, 1, 1, NULL, NULL));
        hWnd = wnd.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(hWnd)) << "the object takes its window with it";

    g_nDeleted = 0;
    // Allocated with new because PostNcDestroy deletes it. The handle is copied before the window
    // is destroyed, since pWnd is invalid from then on.
    CSelfDeleting* pWnd = new CSelfDeleting;
    ASSERT_TRUE(pWnd->CreateEx(0, AfxRegisterWndClass(0), NULL, WS_POPUP, 0, 0, 1, 1, NULL, NULL));
    hWnd = pWnd->m_hWnd;
    DestroyWindow(hWnd);
    EXPECT_EQ(1, g_nDeleted) << "the window's end deleted the object once";
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));

    CWnd attached;
    HWND hRaw = RawWindow();
    // Attach only ties the handle to the object and does not replace the window procedure, so the
    // object hears nothing of the window's end through messages.
    ASSERT_TRUE(attached.Attach(hRaw));
    EXPECT_TRUE(attached.DestroyWindow());
    EXPECT_EQ(nullptr, attached.m_hWnd) << "an attached window is let go even without its messages";
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hRaw));
}

TEST(WindowLifetime, PreCreateWindowShapesTheWindow)
{
    CStyled wnd;
    // No class name is given and the title is "given"; PreCreateWindow supplies the title, and the
    // framework fills in the class.
    ASSERT_TRUE(wnd.CreateEx(0, NULL, L"given", WS_POPUP, 0, 0, 20, 20, NULL, NULL));
    EXPECT_TRUE(wnd.GetStyle() & WS_BORDER);
    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ("styled", Utf8(text));
    WCHAR szClass[32];
    GetClassNameW(wnd.m_hWnd, szClass, 32);
    EXPECT_EQ(Utf8(AFX_WND), Utf8(szClass)) << "the framework's class when none is given";
}

TEST(WindowLifetime, ExceptionsInHandlersStayInTheWindowProcedure)
{
    CWindowTestApp& app = TestApp();
    // Both records belong to the whole program, so they are emptied here for the counts and
    // indexes below to start at 0.
    app.m_caught.clear();
    ShownBoxes().clear();

    CThrower failing;
    failing.m_nMode = 1;
    EXPECT_FALSE(failing.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_POPUP, 0, 0, 10, 10, NULL, NULL))
        << "a creation handler that throws fails the creation";
    EXPECT_EQ(nullptr, failing.m_hWnd);

    CThrower wnd;
    ASSERT_TRUE(wnd.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &Stage(), 1));
    // A handler that throws yields 0 as the message's result, while the call with 0 reaches the
    // handler's own return value of 1.
    EXPECT_EQ(0, wnd.SendMessage(WM_APP + 7, 1));
    EXPECT_EQ(0, wnd.SendMessage(WM_APP + 7, 2));
    EXPECT_EQ(1, wnd.SendMessage(WM_APP + 7, 0)) << "the window goes on working";

    wnd.m_nMode = 2;
    wnd.Invalidate();
    // Sends WM_PAINT at once rather than through the queue, so the exception has been handled
    // before the update region is examined.
    wnd.UpdateWindow();
    CRect rectUpdate;
    EXPECT_FALSE(wnd.GetUpdateRect(&rectUpdate)) << "a paint handler that threw leaves the window valid";

    // In order: the failed creation, the private message with 1, the one with 2, and the painting.
    ASSERT_EQ(4u, app.m_caught.size());
    EXPECT_EQ("CResourceException", app.m_caught[0].className);
    EXPECT_EQ((UINT)WM_CREATE, app.m_caught[0].message);
    EXPECT_EQ("CNotSupportedException", app.m_caught[1].className);
    EXPECT_EQ("CException", app.m_caught[2].className) << "other exceptions arrive as framework ones";
    EXPECT_EQ((UINT)WM_PAINT, app.m_caught[3].message);
    // Reported: all but the user exception, the foreign one with its text.
    ASSERT_EQ(3u, ShownBoxes().size());
    // The resource and not-supported exceptions took boxes 0 and 1, so the foreign one is at index
    // 2.
    EXPECT_EQ("bad state", Utf8(ShownBoxes()[2].text));
    EXPECT_EQ((UINT)MB_ICONSTOP, ShownBoxes()[2].type & MB_ICONMASK);
}

TEST(WindowLifetime, InvalidatingWithoutAWindowIsHarmless)
{
    CWnd none;
    none.Invalidate();
    none.InvalidateRect(NULL);
    EXPECT_FALSE(none.RedrawWindow());
    CWnd* pNull = NULL;
    EXPECT_EQ(nullptr, pNull->GetSafeHwnd());
}

TEST(WindowRelatives, OwnersFramesAndTopLevelWindows)
{
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
    CWnd panel, child, popup;
    ASSERT_TRUE(panel.Create(NULL, NULL, WS_CHILD, CRect(0, 0, 50, 50), pFrame, 5));
    ASSERT_TRUE(child.Create(NULL, NULL, WS_CHILD, CRect(0, 0, 10, 10), &panel, 6));
    // A popup given a child as its parent is owned by that child's top-level window, here the
    // frame.
    ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_POPUP, 0, 0, 10, 10, child.m_hWnd, NULL));

    EXPECT_EQ(&panel, child.GetOwner()) << "the parent unless another owner is set";
    // Only the owner changes; the parent is still panel, which is why panel finds the child by its
    // ID further down.
    child.SetOwner(pFrame);
    EXPECT_EQ(pFrame, child.GetOwner());
    EXPECT_EQ(pFrame, child.GetParentFrame());
    EXPECT_EQ(pFrame, child.GetTopLevelParent());
    EXPECT_EQ(pFrame, popup.GetTopLevelParent()) << "through the popup's owner";
    EXPECT_EQ(&panel, pFrame->GetDlgItem(5)) << "the object of a framework child";
    EXPECT_EQ(6, child.GetDlgCtrlID());
    // Returns the previous ID, 6; the lookup on the next line uses the new one.
    EXPECT_EQ(6, child.SetDlgCtrlID(9));
    EXPECT_EQ(&child, panel.GetDlgItem(9));

    EXPECT_TRUE(child.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED));
    EXPECT_TRUE(child.GetStyle() & WS_BORDER);
    // The border was already added above, so the style stays the same and the result is FALSE.
    EXPECT_FALSE(child.ModifyStyle(0, WS_BORDER)) << "nothing changed";
    EXPECT_TRUE(child.ModifyStyleEx(0, WS_EX_CLIENTEDGE));
    EXPECT_TRUE(child.GetExStyle() & WS_EX_CLIENTEDGE);

    // Declared before label so that it is destroyed after it; the control uses the font without
    // owning it.
    CFont font;
    font.CreatePointFont(90, L"Tahoma");
    CStatic label;
    ASSERT_TRUE(label.Create(L"", WS_CHILD, CRect(0, 0, 10, 10), &panel, 7));
    label.SetFont(&font, FALSE);
    EXPECT_EQ(&font, label.GetFont()) << "the font's own object, not a wrapper";
    EXPECT_EQ(nullptr, child.GetFont()) << "a plain window keeps no font";
    // The popup is owned, not a child, and is ended first; the frame then takes panel, child and
    // label with it.
    popup.DestroyWindow();
    pFrame->DestroyWindow();
}

TEST(WindowClasses, RegisteringTwiceIsFineAndNamesAreStable)
{
    // The names are compared as pointers below, so equal attributes have to give the same stored
    // string, not just equal text.
    LPCTSTR lpszFirst = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(NULL, IDC_ARROW));
    LPCTSTR lpszAgain = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorW(NULL, IDC_ARROW));
    EXPECT_EQ(lpszFirst, lpszAgain) << "one name per set of attributes";
    EXPECT_STRNE(lpszFirst, AfxRegisterWndClass(0));
    WNDCLASS wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = L"MFCGridCtrl";
    EXPECT_TRUE(AfxRegisterClass(&wc));
    // Windows itself refuses to register a class name twice in one module; the framework function
    // reports success for an existing class.
    EXPECT_TRUE(AfxRegisterClass(&wc)) << "already there";
    CWnd grid;
    EXPECT_TRUE(grid.CreateEx(0, L"MFCGridCtrl", NULL, WS_POPUP, 0, 0, 10, 10, NULL, NULL));
}

TEST(WindowClasses, TheFrameworksOwnClassesAreThereByName)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    for (LPCTSTR lpszClass : {AFX_WND, AFX_WNDFRAMEORVIEW, AFX_WNDCONTROLBAR, AFX_WNDMDIFRAME}) {
        EXPECT_EQ(Utf8(lpszClass), Utf8(AfxGetFrameworkClass(lpszClass)));
        // Created by name afterwards, as a library does that only makes sure the class is there.
        CWnd child;
        // The child is destroyed at the end of each round, so the ID 7 can be used again.
        EXPECT_TRUE(child.CreateEx(0, lpszClass, NULL, WS_CHILD, 0, 0, 10, 10, parent.m_hWnd, (HMENU)7))
            << CStringA(lpszClass).GetString();
        WNDCLASSW wc;
        EXPECT_TRUE(GetClassInfoW(AfxGetInstanceHandle(), lpszClass, &wc)) << CStringA(lpszClass).GetString();
    }
    EXPECT_EQ("AfxMDIFrame100u", Utf8(AFX_WNDMDIFRAME)) << "the name the control library creates its splitters with";
}

TEST(WaitCursor, TheHourglassWhileTheObjectLives)
{
    // System cursors are shared and load as the same handle each time, so comparing handles is
    // enough.
    HCURSOR hArrow = LoadCursorW(NULL, IDC_ARROW);
    SetCursor(hArrow);
    {
        CWaitCursor wait;
        EXPECT_EQ(LoadCursorW(NULL, IDC_WAIT), GetCursor());
        {
            CWaitCursor nested;
        }
        // The inner object's end must not bring back the arrow; that is left to the outer one.
        EXPECT_EQ(LoadCursorW(NULL, IDC_WAIT), GetCursor()) << "until the outer one ends";
    }
    EXPECT_EQ(hArrow, GetCursor());
}
