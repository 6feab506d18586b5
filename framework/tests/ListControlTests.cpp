// CComboBox, CListBox and CScrollBar against the system's controls.
#include "ControlTestFixture.h"

TEST_F(ControlTest, ComboBoxItems)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, At(0, 0, 150, 200), &m_parent, 401));
    EXPECT_EQ(0, combo.AddString(L"验证码"));
    EXPECT_EQ(1, combo.AddString(L"动态密码"));
    EXPECT_EQ(1, combo.InsertString(1, L"其他"));
    EXPECT_EQ(3, combo.GetCount());
    CString text;
    combo.GetLBText(2, text);
    EXPECT_STREQ(L"动态密码", text.GetString());
    combo.GetLBText(7, text);
    EXPECT_TRUE(text.IsEmpty()) << "no item: empty";
    EXPECT_EQ(4, combo.GetLBTextLen(2));
    EXPECT_EQ(2, combo.FindStringExact(-1, L"动态密码"));
    EXPECT_EQ(CB_ERR, combo.FindStringExact(-1, L"动态"));
    EXPECT_EQ(2, combo.FindString(-1, L"动态"));
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    m_parent.m_notices.clear();
    EXPECT_EQ(1, combo.SetCurSel(1));
    EXPECT_EQ(1, combo.GetCurSel());
    EXPECT_TRUE(Notices(WM_COMMAND).empty()) << "a selection by program notifies nothing";
    EXPECT_EQ(2, combo.SelectString(-1, L"动态"));
    combo.SetItemData(0, 0xABCD);
    EXPECT_EQ((DWORD_PTR)0xABCD, combo.GetItemData(0));
    int nValue = 5;
    combo.SetItemDataPtr(1, &nValue);
    EXPECT_EQ(&nValue, combo.GetItemDataPtr(1));
    EXPECT_EQ(2, combo.DeleteString(0)) << "the items left";
    EXPECT_EQ(2, combo.GetCount());
    EXPECT_TRUE(combo.SetMinVisibleItems(20)) << "the common controls 6 feature";
    EXPECT_EQ(20, combo.GetMinVisible());
    COMBOBOXINFO info;
    EXPECT_TRUE(combo.GetComboBoxInfo(&info));
    EXPECT_NE(nullptr, info.hwndList);
    EXPECT_FALSE(combo.GetDroppedState());
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
}

TEST_F(ControlTest, ComboBoxWithAnEditSendsItsTextChanges)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, At(0, 0, 150, 200), &m_parent, 402));
    combo.AddString(L"rb2405");
    m_parent.m_notices.clear();
    COMBOBOXINFO info;
    combo.GetComboBoxInfo(&info);
    // Typing into the edit: the combo box tells its parent.
    SendMessageW(info.hwndItem, WM_CHAR, 'x', 1);
    auto notices = Notices(WM_COMMAND);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(std::make_pair(402u, (int)CBN_EDITUPDATE), notices.front());
    EXPECT_EQ(std::make_pair(402u, (int)CBN_EDITCHANGE), notices.back());
    EXPECT_TRUE(combo.SetEditSel(0, 1));
    EXPECT_EQ((DWORD)MAKELONG(0, 1), combo.GetEditSel());
}

TEST_F(ControlTest, ListBoxSingleAndMultipleSelection)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | WS_VSCROLL, At(0, 0, 150, 100), &m_parent, 501));
    for (const wchar_t* item : {L"主账号一", L"主账号二", L"子账号"})
        list.AddString(item);
    EXPECT_EQ(3, list.GetCount());
    CString text;
    list.GetText(1, text);
    EXPECT_STREQ(L"主账号二", text.GetString());
    EXPECT_EQ(3, list.GetTextLen(2));
    EXPECT_EQ(2, list.FindString(-1, L"子"));
    EXPECT_EQ(LB_ERR, list.FindStringExact(-1, L"子"));
    EXPECT_EQ(1, list.SetCurSel(1));
    EXPECT_EQ(1, list.GetCurSel());
    CRect rect;
    EXPECT_NE(LB_ERR, list.GetItemRect(2, &rect));
    BOOL bOutside = TRUE;
    EXPECT_EQ(2u, list.ItemFromPoint(rect.CenterPoint(), bOutside));
    EXPECT_FALSE(bOutside);
    list.SetItemData(2, 77);
    EXPECT_EQ((DWORD_PTR)77, list.GetItemData(2));
    EXPECT_EQ(1, list.InsertString(1, L"插入"));
    EXPECT_EQ(4, list.GetCount());

    CListBox multi;
    ASSERT_TRUE(multi.Create(WS_CHILD | LBS_EXTENDEDSEL, At(200, 0, 150, 100), &m_parent, 502));
    for (int i = 0; i < 5; ++i)
        multi.AddString(L"item");
    EXPECT_NE(LB_ERR, multi.SelItemRange(TRUE, 1, 3));
    EXPECT_EQ(3, multi.GetSelCount());
    int selected[5] = {};
    EXPECT_EQ(3, multi.GetSelItems(5, selected));
    EXPECT_EQ(1, selected[0]);
    EXPECT_EQ(3, selected[2]);
    multi.SetSel(2, FALSE);
    EXPECT_EQ(2, multi.GetSelCount());
    EXPECT_EQ(0, multi.GetSel(2));
}

namespace
{
class CReflectedScrollBar : public CScrollBar
{
public:
    std::vector<UINT> m_codes;

protected:
    afx_msg void HScroll(UINT nSBCode, UINT) { m_codes.push_back(nSBCode); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectedScrollBar, CScrollBar)
    ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()
} // namespace

TEST_F(ControlTest, ScrollBarRangePositionAndItsOwnScrollMessages)
{
    CReflectedScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, At(0, 0, 200, 16), &m_parent, 601));
    bar.SetScrollRange(0, 100);
    int nMin = -1, nMax = -1;
    bar.GetScrollRange(&nMin, &nMax);
    EXPECT_EQ(0, nMin);
    EXPECT_EQ(100, nMax);
    EXPECT_EQ(0, bar.SetScrollPos(40));
    EXPECT_EQ(40, bar.GetScrollPos());
    SCROLLINFO info = {};
    info.fMask = SIF_PAGE;
    info.nPage = 10;
    bar.SetScrollInfo(&info);
    EXPECT_EQ(91, bar.GetScrollLimit()) << "the maximum less the page, plus one";
    EXPECT_TRUE(bar.GetScrollInfo(&info));
    EXPECT_EQ(10u, info.nPage);

    // The parent's WM_HSCROLL from the bar comes back to it.
    m_parent.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), (LPARAM)bar.m_hWnd);
    EXPECT_EQ(std::vector<UINT>{SB_LINERIGHT}, bar.m_codes);
}
