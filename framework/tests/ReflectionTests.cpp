// Reflection: a child control's WM_COMMAND, WM_NOTIFY, colour and owner-draw messages to its
// parent come back to the control first. The logging parent records what it gets to handle
// itself; the controls record what they handled.
#include "WindowTestApp.h"
#include <fwtest/MessageRecorder.h>
#include <gtest/gtest.h>

using fwtest::CLoggingParent;

namespace
{
// Shared by the controls below, so entries appear in the order they were handled. SetUp empties it
// before each test.
std::vector<std::string> g_childLog;

class CReflectingButton : public CButton
{
public:
    BOOL m_bLetParentSee = FALSE;
    BOOL m_bLogColours = FALSE;  // painting asks for colours at any time
    // Not owned by the button, which never deletes it; the test supplies a stock brush.
    HBRUSH m_hBrush = NULL;

protected:
    // For an _EX handler, TRUE ends the handling and FALSE passes the notification on to the
    // parent, hence the negated flag.
    afx_msg BOOL OnClickedEx()
    {
        g_childLog.push_back("button clicked");
        return !m_bLetParentSee;
    }
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)
    {
        if (m_bLogColours)
            g_childLog.push_back(nCtlColor == CTLCOLOR_BTN ? "button colour" : "button colour?");
        // The colour is set only along with a brush, because a NULL answer hands the whole
        // decision to the parent.
        if (m_hBrush != NULL)
            pDC->SetTextColor(RGB(1, 2, 3));
        return m_hBrush;  // NULL lets the parent answer
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &CReflectingButton::OnClickedEx)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CReflectingEdit : public CEdit
{
protected:
    afx_msg void OnChange() { g_childLog.push_back("edit changed"); }
    DECLARE_MESSAGE_MAP()
};

// Without _EX the handler returns nothing and the notification counts as handled, so the parent
// does not see EN_CHANGE.
BEGIN_MESSAGE_MAP(CReflectingEdit, CEdit)
    ON_CONTROL_REFLECT(EN_CHANGE, &CReflectingEdit::OnChange)
END_MESSAGE_MAP()

// A window that sends notifications like a grid does.
class CNotifier : public CWnd
{
public:
    BOOL Create(CWnd* pParent, UINT nID)
    {
        return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pParent, nID);
    }
    // Sends the notification to the parent as a real control would. SendMessage returns only after
    // handling is finished, so the header can live on the stack, and the return value is the
    // result set by whichever side handled it.
    LRESULT Notify(int nCode)
    {
        NMHDR nmhdr = {m_hWnd, (UINT_PTR)GetDlgCtrlID(), (UINT)nCode};
        return GetParent()->SendMessage(WM_NOTIFY, nmhdr.idFrom, (LPARAM)&nmhdr);
    }

protected:
    // NMHDR's code is unsigned, so -101 arrives as 4294967195 and needs the cast to compare equal.
    // The 5 written here travels back through the parent and becomes Notify's return value.
    afx_msg void OnReflectedSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
    {
        g_childLog.push_back(pNMHDR->code == (UINT)-101 ? "selchanged" : "?");
        *pResult = 5;
    }
    // Because it declines, the 6 written here does not reach the sender: the test gets 0, the
    // parent's own answer.
    afx_msg BOOL OnReflectedDblClk(NMHDR*, LRESULT* pResult)
    {
        g_childLog.push_back("dblclk");
        *pResult = 6;
        return FALSE;  // the parent handles it too
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifier, CWnd)
    ON_NOTIFY_REFLECT(-101, &CNotifier::OnReflectedSelChanged)
    ON_NOTIFY_REFLECT_EX(NM_DBLCLK, &CNotifier::OnReflectedDblClk)
END_MESSAGE_MAP()

class COwnerDrawButton : public CButton
{
public:
    std::vector<UINT> m_drawn;  // itemAction of each DrawItem
    // A virtual override is enough here: the button class itself routes the reflected drawing
    // message to DrawItem, so no map entry is needed.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS) { m_drawn.push_back(lpDIS->itemAction); }
};

class COwnerDrawList : public CListBox
{
public:
    int m_nMeasured = 0;
    int m_nDrawn = 0;
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
    {
        ++m_nMeasured;
        // An arbitrary but recognisable height that the test reads back through GetItemHeight.
        lpMIS->itemHeight = 21;
    }
    virtual void DrawItem(LPDRAWITEMSTRUCT) { ++m_nDrawn; }
};

// A plain window over an owner-drawn static: only its map can take the reflected WM_DRAWITEM.
class CDrawnLabel : public CWnd
{
public:
    int m_nDrawn = 0;

protected:
    // CWnd has no virtual DrawItem to override, so this is an ordinary handler that runs only
    // through the map entry below.
    afx_msg void DrawItem(LPDRAWITEMSTRUCT lpDIS)
    {
        if (lpDIS->CtlType == ODT_STATIC)
            ++m_nDrawn;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDrawnLabel, CWnd)
    ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

class ReflectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_childLog.clear();
        // A failure here skips the test body, so tests can rely on an existing parent window.
        ASSERT_TRUE(m_parent.CreateParent(&Stage()));
    }
    // Controls are locals of the test body and are already gone when this runs.
    void TearDown() override { m_parent.DestroyWindow(); }
    CLoggingParent m_parent;
};
} // namespace

TEST_F(ReflectionTest, ControlNotificationsComeBackToTheControlFirst)
{
    CReflectingButton button;
    ASSERT_TRUE(button.Create(L"b", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &m_parent, 11));
    CReflectingEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 80, 50), &m_parent, 12));
    CButton plain;
    ASSERT_TRUE(plain.Create(L"p", WS_CHILD | WS_VISIBLE, CRect(50, 0, 90, 20), &m_parent, 13));

    button.Click();
    EXPECT_EQ(std::vector<std::string>{"button clicked"}, g_childLog);
    EXPECT_TRUE(m_parent.m_notices.empty()) << "the button took BN_CLICKED";

    g_childLog.clear();
    button.m_bLetParentSee = TRUE;
    // The flag makes the handler return FALSE, so the same click is now logged by the button and
    // recorded by the parent.
    button.Click();
    EXPECT_EQ(std::vector<std::string>{"button clicked"}, g_childLog);
    ASSERT_EQ(1u, m_parent.m_notices.size()) << "an _EX handler answering FALSE passes it on";
    EXPECT_EQ(11u, m_parent.m_notices[0].nID);
    EXPECT_EQ(BN_CLICKED, m_parent.m_notices[0].nCode);

    g_childLog.clear();
    m_parent.m_notices.clear();
    // Changing the text makes the edit send EN_UPDATE and then EN_CHANGE. The control takes the
    // second, leaving one notice for the parent.
    edit.SetWindowText(L"x");
    EXPECT_EQ(std::vector<std::string>{"edit changed"}, g_childLog);
    ASSERT_EQ(1u, m_parent.m_notices.size()) << "EN_UPDATE, which the edit does not take";
    EXPECT_EQ(EN_UPDATE, m_parent.m_notices[0].nCode);

    m_parent.m_notices.clear();
    plain.Click();
    ASSERT_EQ(1u, m_parent.m_notices.size()) << "a control without reflection: the parent's";
    EXPECT_EQ(13u, m_parent.m_notices[0].nID);
}

TEST_F(ReflectionTest, NotificationsComeBackToTheSender)
{
    CNotifier notifier;
    ASSERT_TRUE(notifier.Create(&m_parent, 21));
    // The value goes from the reflected handler's pResult through the parent's window procedure to
    // SendMessage, so 5 proves that the whole route works.
    EXPECT_EQ(5, notifier.Notify(-101));
    EXPECT_TRUE(m_parent.m_notices.empty());
    EXPECT_EQ(0, notifier.Notify(NM_DBLCLK)) << "declined: the parent answers (nothing)";
    EXPECT_EQ((std::vector<std::string>{"selchanged", "dblclk"}), g_childLog);
    ASSERT_EQ(1u, m_parent.m_notices.size());
    EXPECT_EQ((UINT)WM_NOTIFY, m_parent.m_notices[0].message);
    EXPECT_EQ(21u, m_parent.m_notices[0].nID);
    EXPECT_EQ(NM_DBLCLK, m_parent.m_notices[0].nCode);
}

TEST_F(ReflectionTest, ColoursComeFromTheControlUnlessItAnswersNothing)
{
    CReflectingButton button;
    ASSERT_TRUE(button.Create(L"b", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &m_parent, 11));
    button.m_bLogColours = TRUE;
    CDC* pDC = button.GetDC();
    // Asks for the colour directly, with the DC and control handle Windows would pass, so the
    // result does not depend on when painting happens. No brush is set yet: the button logs the
    // request but the parent's side answers.
    HBRUSH hDefault = (HBRUSH)m_parent.SendMessage(WM_CTLCOLORBTN, (WPARAM)pDC->m_hDC, (LPARAM)button.m_hWnd);
    EXPECT_EQ(std::vector<std::string>{"button colour"}, g_childLog);

    // NULL_BRUSH is a real stock object with a non-null handle, so unlike NULL it counts as an
    // answer. Stock objects need no deletion.
    button.m_hBrush = (HBRUSH)GetStockObject(NULL_BRUSH);
    HBRUSH hAnswer = (HBRUSH)m_parent.SendMessage(WM_CTLCOLORBTN, (WPARAM)pDC->m_hDC, (LPARAM)button.m_hWnd);
    EXPECT_EQ(button.m_hBrush, hAnswer);
    EXPECT_NE(hDefault, hAnswer);
    // The handler's CDC wraps the same device context, so the colour it set can be read here.
    EXPECT_EQ(RGB(1, 2, 3), pDC->GetTextColor());
    button.ReleaseDC(pDC);
}

TEST_F(ReflectionTest, OwnerDrawingComesBackToTheControl)
{
    COwnerDrawButton button;
    ASSERT_TRUE(button.Create(L"o", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 20), &m_parent, 31));
    // Paints at once instead of waiting for a message loop, so the drawing is recorded before the
    // next line checks it.
    button.RedrawWindow();
    ASSERT_FALSE(button.m_drawn.empty());
    EXPECT_EQ((UINT)ODA_DRAWENTIRE, button.m_drawn[0]);

    // WM_MEASUREITEM comes while the list box is being created: it must already be the object's.
    COwnerDrawList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 30, 100, 130),
                            &m_parent, 32));
    // A lower bound, since the number of measure requests is up to Windows; the same goes for the
    // draw counts below.
    EXPECT_GE(list.m_nMeasured, 1);
    // A fixed owner-drawn list has one height for its items, so index 0 can be asked for while the
    // list is still empty.
    EXPECT_EQ(21, list.GetItemHeight(0));
    list.AddString(L"one");
    list.RedrawWindow();
    EXPECT_GE(list.m_nDrawn, 1);

    CDrawnLabel label;
    // Creates a system STATIC control under a plain CWnd-derived object, so drawing requests go to
    // the parent and are reflected to the label's map.
    ASSERT_TRUE(label.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, CRect(0, 140, 40, 160), &m_parent,
                             33));
    label.RedrawWindow();
    EXPECT_GE(label.m_nDrawn, 1);
}

TEST_F(ReflectionTest, MessagesOfPlainChildrenReachTheParent)
{
    // A child window no framework object owns: nothing to reflect to.
    HWND hButton = CreateWindowW(L"BUTTON", L"raw", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, m_parent.m_hWnd,
                                 (HMENU)41, NULL, NULL);
    ASSERT_NE(nullptr, hButton);
    // The click is handled before SendMessageW returns, so the parent's notice can be checked
    // straight away.
    SendMessageW(hButton, BM_CLICK, 0, 0);
    ASSERT_EQ(1u, m_parent.m_notices.size());
    EXPECT_EQ(41u, m_parent.m_notices[0].nID);
    // Confirms the premise: handling the notice did not attach a permanent object to the raw
    // window.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hButton));
}
