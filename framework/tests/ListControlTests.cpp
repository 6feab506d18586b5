// CComboBox, CListBox and CScrollBar against the system's controls.
#include "ControlTestFixture.h"
#include <algorithm>
#include <string>
#include <fwtest/Text.h>

using fwtest::Utf8;

TEST_F(ControlTest, ComboBoxItems)
{
    CComboBox combo;
    // Without CBS_SORT the items stay where they are put, so the indexes below follow from the
    // order of the calls.
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, At(0, 0, 150, 200), &m_parent, 401));
    EXPECT_EQ(0, combo.AddString(L"验证码"));
    EXPECT_EQ(1, combo.AddString(L"动态密码"));
    // Inserting at 1 pushes the second string on to index 2, where the following lines look for
    // it.
    EXPECT_EQ(1, combo.InsertString(1, L"其他"));
    EXPECT_EQ(3, combo.GetCount());
    CString text;
    combo.GetLBText(2, text);
    EXPECT_EQ("动态密码", Utf8(text));
    // The text still holds the string read before, so finding it empty shows that a failed read
    // clears it.
    combo.GetLBText(7, text);
    EXPECT_TRUE(text.IsEmpty()) << "no item: empty";
    // The length counts characters, not the bytes of the UTF-8 form used for comparing.
    EXPECT_EQ(4, combo.GetLBTextLen(2));
    EXPECT_EQ(2, combo.FindStringExact(-1, L"动态密码"));
    // An exact search needs the whole string, while FindString is content with its beginning.
    // Starting after -1 searches from the first item.
    EXPECT_EQ(CB_ERR, combo.FindStringExact(-1, L"动态"));
    EXPECT_EQ(2, combo.FindString(-1, L"动态"));
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    // Earlier notices are dropped so that the check below sees just what SetCurSel causes.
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
    // The edit is a child window of the combo box, and its handle is needed to send a character
    // straight to it.
    COMBOBOXINFO info;
    combo.GetComboBoxInfo(&info);
    // Typing into the edit: the combo box tells its parent.
    SendMessageW(info.hwndItem, WM_CHAR, 'x', 1);
    auto notices = Notices(WM_COMMAND);
    ASSERT_FALSE(notices.empty());
    // A notice is a pair of control id and code. The update is announced before the new text is
    // shown and the change after it, so their order is fixed. SendMessageW returns when the edit
    // is done, so both are already recorded.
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
    EXPECT_EQ("主账号二", Utf8(text));
    EXPECT_EQ(3, list.GetTextLen(2));
    EXPECT_EQ(2, list.FindString(-1, L"子"));
    // The text is only the first character of an item, which FindString accepts and the exact
    // search refuses.
    EXPECT_EQ(LB_ERR, list.FindStringExact(-1, L"子"));
    EXPECT_EQ(1, list.SetCurSel(1));
    EXPECT_EQ(1, list.GetCurSel());
    CRect rect;
    EXPECT_NE(LB_ERR, list.GetItemRect(2, &rect));
    // The flag starts as TRUE so that a FALSE afterwards must have been written by ItemFromPoint.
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
    // Both ends of the range count: 1 to 3 selects three items. GetSelItems lists their indexes in
    // rising order, so the first is 1 and the last is 3.
    EXPECT_NE(LB_ERR, multi.SelItemRange(TRUE, 1, 3));
    EXPECT_EQ(3, multi.GetSelCount());
    int selected[5] = {};
    EXPECT_EQ(3, multi.GetSelItems(5, selected));
    EXPECT_EQ(1, selected[0]);
    EXPECT_EQ(3, selected[2]);
    // Taking out the middle item leaves 1 and 3 selected, which shows that a selection need not be
    // a continuous range.
    multi.SetSel(2, FALSE);
    EXPECT_EQ(2, multi.GetSelCount());
    EXPECT_EQ(0, multi.GetSel(2));
}

namespace
{
// Records the scroll codes that the parent reflects back to the bar. Without the entry in its
// message map HScroll would not be called.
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
    // The values -1 are not what the bar should answer, so a call that wrote nothing would be
    // noticed.
    int nMin = -1, nMax = -1;
    bar.GetScrollRange(&nMin, &nMax);
    EXPECT_EQ(0, nMin);
    EXPECT_EQ(100, nMax);
    // SetScrollPos answers the position before the change, which is 0 for a new bar.
    EXPECT_EQ(0, bar.SetScrollPos(40));
    EXPECT_EQ(40, bar.GetScrollPos());
    SCROLLINFO info = {};
    // Only the page size is marked as valid, so the zeros in the other members do not overwrite
    // the range and the position.
    info.fMask = SIF_PAGE;
    info.nPage = 10;
    bar.SetScrollInfo(&info);
    // With a range up to 100 and a page of 10, the thumb can go no further than 100 - 10 + 1 = 91.
    EXPECT_EQ(91, bar.GetScrollLimit()) << "the maximum less the page, plus one";
    EXPECT_TRUE(bar.GetScrollInfo(&info));
    EXPECT_EQ(10u, info.nPage);

    // The parent's WM_HSCROLL from the bar comes back to it.
    m_parent.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), (LPARAM)bar.m_hWnd);
    EXPECT_EQ(std::vector<UINT>{SB_LINERIGHT}, bar.m_codes);
}

namespace
{
// Owner-drawn list and combo boxes: each virtual member records what the parent gave back.
template <class TBase>
class CRecordingOwnerDraw : public TBase
{
public:
    std::vector<std::string> m_calls;
    // What VKeyToItem in the derived list answers. The start value -1 leaves the key to the list
    // box.
    int m_nKeyAnswer = -1;
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
    {
        m_calls.push_back("measure");
        lpMIS->itemHeight = 18;
    }
    virtual void DrawItem(LPDRAWITEMSTRUCT) { m_calls.push_back("draw"); }
    // The order comes from the item data, and the answer follows the usual rule: negative, zero or
    // positive for before, equal or after.
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCIS)
    {
        m_calls.push_back("compare");
        return lpCIS->itemData1 < lpCIS->itemData2 ? -1 : lpCIS->itemData1 > lpCIS->itemData2 ? 1 : 0;
    }
    // The item's data goes into the record, so a test can tell which item was deleted and not just
    // that one was.
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDIS) { m_calls.push_back("delete " + std::to_string(lpDIS->itemData)); }
    int Count(const char* call) const { return (int)std::count(m_calls.begin(), m_calls.end(), call); }
};

// Adds the keyboard question to the recording list box: each key is noted by its number, and the
// answer is whatever the test has put into m_nKeyAnswer.
class CRecordingList : public CRecordingOwnerDraw<CListBox>
{
public:
    virtual int VKeyToItem(UINT nKey, UINT)
    {
        m_calls.push_back("vkey " + std::to_string(nKey));
        return m_nKeyAnswer;
    }
};
} // namespace

TEST_F(ControlTest, OwnerDrawnComboBoxesMeasureSortDrawAndDeleteTheirItems)
{
    CRecordingOwnerDraw<CComboBox> combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | WS_VSCROLL,
                             At(0, 0, 150, 200), &m_parent, 403));
    EXPECT_GE(combo.Count("measure"), 1) << "measured while it was being created";
    // The style has no CBS_HASSTRINGS, so the pointer passed is not read as text but stored as the
    // item's data. That lets plain numbers serve as items.
    combo.AddString((LPCTSTR)(UINT_PTR)30);
    combo.AddString((LPCTSTR)(UINT_PTR)10);
    combo.AddString((LPCTSTR)(UINT_PTR)20);
    EXPECT_GE(combo.Count("compare"), 1) << "sorting without strings asks the control";
    // Added as 30, 10, 20, the items stand as 10, 20, 30 once CompareItem has sorted them.
    EXPECT_EQ((DWORD_PTR)10, combo.GetItemData(0));
    EXPECT_EQ((DWORD_PTR)30, combo.GetItemData(2));
    combo.SetCurSel(0);
    combo.m_calls.clear();
    // RDW_UPDATENOW paints before the call returns, so the drawing is recorded by the time it is
    // counted.
    combo.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GE(combo.Count("draw"), 1);
    // Index 1 holds 20 after sorting, so exactly that value must reach DeleteItem.
    combo.DeleteString(1);
    EXPECT_EQ(1, combo.Count("delete 20"));
}

TEST_F(ControlTest, AListBoxThatWantsKeysAnswersThemItself)
{
    CRecordingList list;
    // LBS_WANTKEYBOARDINPUT makes the list box ask its owner about each key before acting on it.
    // LBS_HASSTRINGS keeps the texts, although the items are owner-drawn.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT | LBS_OWNERDRAWFIXED |
                                LBS_HASSTRINGS,
                            At(0, 0, 150, 120), &m_parent, 404));
    for (LPCTSTR item : {L"一", L"二", L"三", L"四"})
        list.AddString(item);
    list.SetCurSel(0);

    // Each answer is tried with the same key from the same starting item, so the selection
    // afterwards shows how the answer was understood.
    struct
    {
        int nAnswer;
        int nSelAfter;
    } cases[] = {
        {-2, 0},  // handled by the control: the list box does nothing
        {3, 3},   // go to item 3
        {-1, 1},  // the list box's own handling of the down key: the next item
    };
    for (auto& c : cases) {
        // Selection and record are reset for each case; otherwise the 3 left by the second case
        // would be the starting point of the third.
        list.SetCurSel(0);
        list.m_calls.clear();
        list.m_nKeyAnswer = c.nAnswer;
        list.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
        // 40 is the value of VK_DOWN. One key press must ask exactly once, whatever the answer is.
        EXPECT_EQ(1, list.Count("vkey 40")) << c.nAnswer;
        EXPECT_EQ(c.nSelAfter, list.GetCurSel()) << c.nAnswer;
    }
}
