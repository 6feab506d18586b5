// The check combo box driven as a user would: dropping the list, keys, the mouse over the list
// and the drop button, typing into its edit; what its parent is told; the records kept with the
// items; and the closed face and the list items painted.
#include "StageTest.h"
#include <Trevix/ComboBoxCheck.h>
#include <Trevix/NumericInputFilter.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>

namespace
{
const UINT ComboId = 4001;
// Neither CBS_SORT nor CBS_HASSTRINGS is set here. The sorted case adds both.
const DWORD DropListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;

// The combo is not created in a SetUp, because some tests need another style or must set
// properties before the window exists. Each test calls Create itself.
class ComboTest : public BeepCountingTest
{
protected:
    void TearDown() override
    {
        m_combo.DestroyWindow();
        BeepCountingTest::TearDown();
    }
    // For a combo box the height of 300 includes the dropped list, not only the face. A failed
    // ASSERT in here leaves this helper only, not the test that called it.
    void Create(DWORD dwStyle = DropListStyle)
    {
        ASSERT_TRUE(m_combo.Create(dwStyle, CRect(10, 10, 210, 300), &m_parent, ComboId));
    }
    // The arguments are the text, the user data, the extra data and the text colour. Index 1, for
    // example, answers "cu2407", "u1" and "SHFE". The three colours differ, so a pixel count can
    // tell which item was painted.
    void AddItems()
    {
        m_combo.AddItemEx(L"IF2406", L"u0", L"CFFEX", RGB(200, 0, 0));
        m_combo.AddItemEx(L"cu2407", L"u1", L"SHFE", RGB(0, 150, 0));
        m_combo.AddItemEx(L"m2409", L"u2", L"DCE", RGB(0, 0, 200));
    }
    // Paints the face now and reads it back from the screen.
    COLORREF FacePixel(int x, int y)
    {
        m_combo.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        CClientDC dc(&m_combo);
        return dc.GetPixel(x, y);
    }
    // Counts the pixels of exactly this colour in client coordinates, with the right and bottom
    // edges left out. The repaint is synchronous, so a property set just before the call is
    // already on the face.
    int CountOnFace(const CRect& rect, COLORREF clr)
    {
        m_combo.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        CClientDC dc(&m_combo);
        int nCount = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                nCount += dc.GetPixel(x, y) == clr ? 1 : 0;
        return nCount;
    }
    CRect Face()
    {
        CRect rect;
        m_combo.GetClientRect(&rect);
        return rect;
    }

    CComboBoxCheck m_combo;
};
}

TEST_F(ComboTest, RecordsTravelWithTheirItems)
{
    const struct
    {
        const char* label;
        DWORD dwStyle;
        const wchar_t* expectedTexts[3];
        const wchar_t* expectedExt[3];
    } cases[] = {
        {"unsorted", DropListStyle, {L"IF2406", L"cu2407", L"m2409"}, {L"CFFEX", L"SHFE", L"DCE"}},
        {"sorted", DropListStyle | CBS_SORT | CBS_HASSTRINGS, {L"cu2407", L"IF2406", L"m2409"},
         {L"SHFE", L"CFFEX", L"DCE"}},
    };
    for (const auto& c : cases)
    {
        // The same object is created once per case, and MFC needs it to be without a window before
        // Create. On the first pass there is no window yet and the call does nothing.
        m_combo.DestroyWindow();
        Create(c.dwStyle);
        m_combo.AddItemEx(L"m2409", L"u2", L"DCE", RGB(0, 0, 200));
        m_combo.AddItemEx(L"cu2407", L"u1", L"SHFE", RGB(0, 150, 0));
        m_combo.AddItemEx(L"IF2406", L"u0", L"CFFEX", RGB(200, 0, 0));
        ASSERT_EQ(3, m_combo.GetCount());
        for (int i = 0; i < 3; ++i)
        {
            // Unsorted items keep the order they were added in (the reverse of the table's).
            const int nItem = c.dwStyle & CBS_SORT ? i : 2 - i;
            EXPECT_EQ(CStringA(c.expectedTexts[i]), CStringA(m_combo.GetString(nItem))) << c.label << " " << i;
            EXPECT_EQ(CStringA(c.expectedExt[i]), CStringA(m_combo.GetExtUserData(nItem))) << c.label << " " << i;
            // Only a list with CBS_HASSTRINGS keeps the text itself. Without it an owner-drawn
            // combo returns the item's data instead of a string, so GetLBText could not be
            // compared.
            if (c.dwStyle & CBS_HASSTRINGS)
            {
                CString strList;
                m_combo.GetLBText(nItem, strList);
                EXPECT_EQ(m_combo.GetString(nItem), strList) << c.label << ": the record is the list item's";
            }
        }
    }
}

TEST_F(ComboTest, RecordAccessorsAnswerEmptyForBadIndexes)
{
    Create();
    AddItems();
    // With three items the valid indexes are 0 to 2, so -1 and 3 are the nearest ones outside on
    // either side.
    EXPECT_EQ(CString(), m_combo.GetExtUserData(-1));
    EXPECT_EQ(CString(), m_combo.GetExtUserData(3));
    EXPECT_EQ(CString(), m_combo.GetUserData(3));
    EXPECT_EQ(CString(L"u1"), m_combo.GetUserData(1));
    EXPECT_EQ(CString(), m_combo.GetString(-1));
    m_combo.ResetItemString(7, L"ignored");
    m_combo.ResetItemString(1, L"cu2408");
    EXPECT_EQ(CString(L"cu2408"), m_combo.GetString(1));

    // An item added past AddItemEx has no record.
    const int nPlain = m_combo.AddString(L"plain");
    EXPECT_EQ(CString(), m_combo.GetString(nPlain));
    // Null is the answer for an item without a record, so code that walks the items must check it
    // before using a field. In a list without CBS_HASSTRINGS, adding a string stores the pointer
    // as item data, so non-zero data does not prove that there is a record.
    EXPECT_EQ(nullptr, m_combo.GetItemRecord(nPlain));

    // The colour is written into the records already present. The first and the last are checked,
    // to show that it is not just the selected item.
    m_combo.SetTextColor(RGB(1, 2, 3));
    EXPECT_EQ(Hex(RGB(1, 2, 3)), Hex(m_combo.GetItemRecord(0)->m_clrText));
    EXPECT_EQ(Hex(RGB(1, 2, 3)), Hex(m_combo.GetItemRecord(2)->m_clrText));

    // An item is selected first, so the -1 below shows that the reset drops the selection too.
    m_combo.SetCurSel(1);
    m_combo.ResetContentEx();
    EXPECT_EQ(0, m_combo.GetCount());
    EXPECT_EQ(-1, m_combo.GetCurSel());
    EXPECT_EQ(CString(), m_combo.GetExtUserData(0));
    // Filled again so that DeleteAll has something to remove.
    AddItems();
    m_combo.DeleteAll();
    EXPECT_EQ(0, m_combo.GetCount());
}

TEST_F(ComboTest, EveryDropDownPostsItsCommand)
{
    Create();
    // The first pass drops an empty list, the second one with three items. The command must come
    // in both.
    for (bool bItems : {false, true})
    {
        if (bItems)
            AddItems();
        // Cleared on each pass, or the second would count the first pass's command as well.
        m_parent.m_notices.clear();
        m_combo.ShowDropDown(TRUE);
        EXPECT_EQ(0u, CommandsWithId(ID_COMBOCHECK_DROPDOWN)) << "posted, not sent";
        fwtest::PumpPending();
        EXPECT_EQ(1u, CommandsWithId(ID_COMBOCHECK_DROPDOWN)) << "items " << bItems;
        m_combo.ShowDropDown(FALSE);
        fwtest::PumpPending();
        // The combo handles these two notifications itself and does not pass them on. A parent
        // that wants to know about the drop has to listen for ID_COMBOCHECK_DROPDOWN.
        EXPECT_EQ(0u, CommandsWithId(ComboId, CBN_DROPDOWN)) << "the combo keeps its drop-down";
        EXPECT_EQ(0u, CommandsWithId(ComboId, CBN_CLOSEUP)) << "and its close-up";
    }
}

TEST_F(ComboTest, KeysDoNotMoveTheSelection)
{
    Create();
    AddItems();
    m_combo.SetCurSel(0);
    m_combo.SetFocus();
    // From index 0 a plain combo box would move on down, end and page down, so a selection still
    // at 0 shows that the keys are swallowed. Up has nowhere to go from the first item.
    for (UINT nKey : {VK_DOWN, VK_UP, VK_END, VK_NEXT})
    {
        m_combo.SendMessage(WM_KEYDOWN, nKey, 1);
        // The low word is a repeat count of 1, and the two top bits mark a key that was down and
        // is now being released.
        m_combo.SendMessage(WM_KEYUP, nKey, 0xC0000001);
        EXPECT_EQ(0, m_combo.GetCurSel()) << "key " << nKey;
    }
    EXPECT_EQ(0u, CommandsWithId(ComboId, CBN_SELCHANGE));

    // The mouse still selects, and the parent hears of it.
    m_combo.SetCurSel(2);
    // SetCurSel sends no CBN_SELCHANGE, so the test sends the parent the message that a choice by
    // mouse would cause. The count of one shows that the combo lets this notification through,
    // unlike the drop-down and close-up.
    m_combo.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(ComboId, CBN_SELCHANGE),
                                     reinterpret_cast<LPARAM>(m_combo.GetSafeHwnd()));
    EXPECT_EQ(1u, CommandsWithId(ComboId, CBN_SELCHANGE));
}

TEST_F(ComboTest, LosingFocusClosesTheListAndResetsTheHotItem)
{
    Create();
    AddItems();
    m_combo.SetFocus();
    m_combo.ShowDropDown(TRUE);
    ASSERT_TRUE(m_combo.GetDroppedState());
    // Cleared after the list is open and before the focus moves, so only the notices of the focus
    // loss are counted.
    m_parent.m_notices.clear();
    m_parent.SetFocus();
    fwtest::PumpPending();
    EXPECT_FALSE(m_combo.GetDroppedState()) << "the combo's own focus loss closes the list";
    EXPECT_EQ(1u, CommandsWithId(ComboId, CBN_KILLFOCUS));
    EXPECT_EQ(static_cast<int>(CComboBoxCheck::NoHotItem), m_combo.GetHotItem());
}

TEST_F(ComboTest, HotItemFollowsTheMouseInTheList)
{
    Create();
    AddItems();
    // A colour that no item uses, so finding it in the list can only mean the hot item's
    // background.
    m_combo.SetSelectedColor(RGB(0xA6, 0xCD, 0xFC));
    m_combo.SetFocus();
    m_combo.ShowDropDown(TRUE);
    COMBOBOXINFO info;
    memset(&info, 0, sizeof(info));
    // GetComboBoxInfo fails unless the structure's size is filled in first.
    info.cbSize = sizeof(info);
    ASSERT_TRUE(m_combo.GetComboBoxInfo(&info));
    ASSERT_NE(nullptr, info.hwndList);
    // The pointer goes to the last item and then back up to the middle one, so the hot item has to
    // move both ways.
    for (int nItem : {2, 1})
    {
        CRect rcItem;
        ::SendMessageW(info.hwndList, LB_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(&rcItem));
        // LB_GETITEMRECT answers in the list's client coordinates, while the cursor is placed in
        // screen coordinates, hence the conversion.
        CPoint point(rcItem.right - 5, rcItem.CenterPoint().y);
        ::ClientToScreen(info.hwndList, &point);
        ::SetCursorPos(point.x, point.y);
        ::RedrawWindow(info.hwndList, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        // Moving the cursor only queues mouse messages, so they are handled here before the hot
        // item and the pixel are read.
        fwtest::PumpPending();
        EXPECT_EQ(nItem, m_combo.GetHotItem());
        HDC hDC = ::GetDC(info.hwndList);
        // The sample is near the right end of the row, away from the text that starts on the left.
        EXPECT_EQ(Hex(RGB(0xA6, 0xCD, 0xFC)), Hex(::GetPixel(hDC, rcItem.right - 3, rcItem.top + 2)))
            << "item " << nItem << " in the selected colour";
        ::ReleaseDC(info.hwndList, hDC);
    }
    SavePicture(Stage(), L"combo_dropped.png");
    m_combo.ShowDropDown(FALSE);
}

namespace
{
// Watches the list while it paints: a paint or erase that starts inside another one (the list
// repainted within its own painting) and the frame changes it goes through.
struct ListPaintWatch
{
    // The depth goes up before the message is passed on and down after it returns. A message that
    // arrives in between was therefore caused by the painting itself and sees a depth above zero.
    // An erase that BeginPaint sends from inside WM_PAINT counts as nested too.
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const bool bPainting = message == WM_PAINT || message == WM_ERASEBKGND || message == WM_NCPAINT;
        if (message == WM_NCCALCSIZE && s_nDepth > 0)
            ++s_nFrameChangesWhilePainting;
        // Tested before the depth is raised, so an outermost paint does not count itself.
        if (bPainting && s_nDepth > 0)
            ++s_nNestedPaints;
        s_nDepth += bPainting ? 1 : 0;
        // The previous procedure may be a handle rather than a plain address, so it has to be
        // called through CallWindowProcW.
        const LRESULT result = ::CallWindowProcW(s_pfnPrevious, hWnd, message, wParam, lParam);
        s_nDepth -= bPainting ? 1 : 0;
        return result;
    }
    // Proc passes each message on to this one, so it is filled by the same call that installs
    // Proc. The members are static because a window procedure has no object.
    static WNDPROC s_pfnPrevious;
    static int s_nDepth;
    static int s_nNestedPaints;
    static int s_nFrameChangesWhilePainting;
};
WNDPROC ListPaintWatch::s_pfnPrevious = nullptr;
int ListPaintWatch::s_nDepth = 0;
int ListPaintWatch::s_nNestedPaints = 0;
int ListPaintWatch::s_nFrameChangesWhilePainting = 0;
}

TEST_F(ComboTest, DroppedListIsPaintedWholeWithoutRepaintingItself)
{
    // The settlement bill's month list: twelve items, a border, dropped by a click on the face.
    Create();
    m_combo.SetBorder(1, RGB(130, 130, 130));
    for (int i = 0; i < 12; ++i)
    {
        CString text;
        // Counts down from "202412" at index 0 to "202401" at index 11, the newest month first.
        text.Format(L"2024%02d", 12 - i);
        m_combo.AddItemEx(text, L"", text, RGB(61, 69, 76));
    }
    m_combo.SetCurSel(0);
    COMBOBOXINFO info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    ASSERT_TRUE(m_combo.GetComboBoxInfo(&info));
    ASSERT_NE(nullptr, info.hwndList);
    // The counters are static and keep their values between runs, so they start from zero here.
    ListPaintWatch::s_nNestedPaints = 0;
    ListPaintWatch::s_nFrameChangesWhilePainting = 0;
    // Installed before the click, so that the first paint of the dropped list is watched as well.
    ListPaintWatch::s_pfnPrevious = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(info.hwndList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ListPaintWatch::Proc)));

    // Ten pixels from the right edge is the middle of the 20-pixel strip that holds the drop
    // button.
    Click(m_combo, CPoint(Face().right - 10, Face().CenterPoint().y));
    fwtest::PumpPending();
    ::SetWindowLongPtrW(info.hwndList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListPaintWatch::s_pfnPrevious));
    // The list has its own procedure back before this check, because a failed ASSERT returns at
    // once and would leave the watch installed.
    ASSERT_TRUE(m_combo.GetDroppedState());

    EXPECT_EQ(0, ListPaintWatch::s_nFrameChangesWhilePainting) << "the list's frame changed while it painted";
    EXPECT_EQ(0, ListPaintWatch::s_nNestedPaints) << "the list was repainted inside its own painting";
    EXPECT_EQ(0, ::GetWindowLongW(info.hwndList, GWL_STYLE) & WS_BORDER) << "the list has no border";
    EXPECT_EQ(0, ::GetWindowLongW(info.hwndList, GWL_EXSTYLE) &
                     (WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))
        << "nor edges";
    // Every visible item is painted: white, its text and the border lines, nothing left black.
    const int nTop = static_cast<int>(::SendMessageW(info.hwndList, LB_GETTOPINDEX, 0, 0));
    HDC hDC = ::GetDC(info.hwndList);
    // Black works as the mark of an unpainted pixel because the text, RGB(61, 69, 76), and the
    // border, RGB(130, 130, 130), are both something else.
    int nBlack = 0;
    int nShown = 0;
    CRect rcList;
    ::GetClientRect(info.hwndList, &rcList);
    for (int nItem = nTop; nItem < 12; ++nItem)
    {
        CRect rcItem;
        ::SendMessageW(info.hwndList, LB_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(&rcItem));
        // The first item that starts below the client area ends the walk. One that is only partly
        // visible is still scanned, down to the list's bottom edge.
        if (rcItem.top >= rcList.bottom)
            break;
        ++nShown;
        for (int y = rcItem.top; y < rcItem.bottom && y < rcList.bottom; ++y)
            for (int x = rcItem.left; x < rcItem.right; ++x)
                nBlack += ::GetPixel(hDC, x, y) == RGB(0, 0, 0) ? 1 : 0;
    }
    ::ReleaseDC(info.hwndList, hDC);
    // At least four items must have been scanned, or finding no black pixels would prove little.
    EXPECT_GT(nShown, 3);
    EXPECT_EQ(0, nBlack) << "black pixels left in the " << nShown << " items shown";
    SavePicture(Stage(), L"combo_month_list.png");
    m_combo.ShowDropDown(FALSE);
}

TEST_F(ComboTest, FaceShowsTheHintUntilAnItemIsChosen)
{
    Create();
    m_combo.SetHint(L"请选择合约");
    const CRect face = Face();
    // Leaves out 5 pixels on the left and the 20-pixel drop button on the right, so only the text
    // area is counted.
    const CRect text(5, 0, face.right - 20, face.bottom);
    EXPECT_GT(CountOnFace(text, ::GetSysColor(COLOR_GRAYTEXT)), 0) << "the hint in grey";
    m_combo.SetHintColor(RGB(255, 0, 0));
    EXPECT_GT(CountOnFace(text, RGB(255, 0, 0)), 0) << "the hint in its colour";

    AddItems();
    m_combo.SetCurSel(1);
    // Red belongs to the hint alone and RGB(0, 150, 0) to item 1, so the two counts tell the hint
    // from the item's text.
    EXPECT_EQ(0, CountOnFace(text, RGB(255, 0, 0))) << "no hint";
    EXPECT_GT(CountOnFace(text, RGB(0, 150, 0)), 0) << "the chosen item in its own colour";
}

TEST_F(ComboTest, DropButtonAppearsWithTheFirstItem)
{
    Create();
    m_combo.SetDrawRightType(CComboBoxCheck::EDRRTText);
    m_combo.SetBkGroundColor(RGB(255, 255, 255));
    const CRect face = Face();
    const CRect button(face.right - 20, 0, face.right, face.bottom);
    // Every pixel of the strip must be background, so even one pixel of a glyph would fail this.
    EXPECT_EQ(button.Width() * button.Height(), CountOnFace(button, RGB(255, 255, 255))) << "no button yet";
    m_combo.AddItemEx(L"IF2406", L"", L"", RGB(0, 0, 200));
    EXPECT_GT(CountOnFace(button, RGB(0, 0, 200)), 0) << "the glyph in the text colour";

    m_combo.DeleteAll();
    m_combo.SetNeedShowRightRect(true);
    // The list is empty again, yet the glyph is still blue: the text colour taken from the item
    // outlasts its deletion.
    EXPECT_GT(CountOnFace(button, RGB(0, 0, 200)), 0) << "shown on request without items";
}

TEST_F(ComboTest, BitmapDropButtonTurnsHotUnderTheMouse)
{
    Create();
    m_combo.SetDrawRightType(CComboBoxCheck::EDRRTBitmap);
    m_combo.SetBorder(1, RGB(0x82, 0x82, 0x82));
    AddItems();
    const CRect face = Face();
    // A face pixel of the button's upper (normal) or lower (hot) image.
    const CPoint sample(face.right - 20 + 2 + 3, (face.Height() - 12) / 2 + 3);
    // The image is 16 pixels wide in a 20-pixel strip, so it starts 2 pixels in, and its 12 rows
    // are centred in the face. The sample lies 3 pixels inside it both ways.
    EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(FacePixel(sample.x, sample.y)));
    EXPECT_EQ(Hex(RGB(0x82, 0x82, 0x82)), Hex(FacePixel(0, 0))) << "the border";
    EXPECT_EQ(Hex(RGB(0x82, 0x82, 0x82)), Hex(FacePixel(face.right - 1, face.bottom - 1))) << "the border";

    m_combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(face.right - 10, 5));
    EXPECT_TRUE(m_combo.IsDropButtonHot());
    EXPECT_EQ(Hex(RGB(0xFC, 0xCD, 0xA6)), Hex(FacePixel(sample.x, sample.y)));
    m_combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 5));
    EXPECT_FALSE(m_combo.IsDropButtonHot());
    // Made hot once more, so that the leave message has something to reset.
    m_combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(face.right - 10, 5));
    EXPECT_EQ(1, m_combo.SendMessage(WM_MOUSELEAVE));
    EXPECT_FALSE(m_combo.IsDropButtonHot());

    // The button is not hot at this point, so the sample shows the normal image of the other set.
    m_combo.SetResID(1);
    EXPECT_EQ(Hex(RGB(0xF2, 0xF2, 0xF2)), Hex(FacePixel(sample.x, sample.y))) << "the other set";
    m_combo.SetCurSel(0);
    SavePicture(m_parent, L"combo.png");
}

TEST_F(ComboTest, ListItemsPaintInTheirColours)
{
    Create();
    AddItems();
    m_combo.SetBorder(1, RGB(0, 0, 0));
    m_combo.SetBkGroundColor(RGB(250, 250, 250));
    // The side lines belong to items in the list, and the bottom line to the last one only, so
    // that rows do not get a double line between them. ODS_COMBOBOXEDIT marks drawing into the
    // face, which gets no lines. ODS_SELECTED leaves the background as it is.
    const struct
    {
        const char* label;
        int nItem;
        UINT nState;
        bool bLines;
        bool bBottomLine;
    } cases[] = {
        {"first item", 0, 0, true, false},
        {"last item", 2, ODS_SELECTED, true, true},
        {"the face's item", 1, ODS_COMBOBOXEDIT, false, false},
    };
    for (const auto& c : cases)
    {
        // The canvas starts in a colour that no case expects, so a pixel DrawItem did not touch
        // fails the comparison.
        fwtest::Canvas canvas(200, 20, RGB(9, 9, 9));
        DRAWITEMSTRUCT item;
        memset(&item, 0, sizeof(item));
        item.CtlType = ODT_COMBOBOX;
        item.itemID = static_cast<UINT>(c.nItem);
        item.itemState = c.nState;
        item.hDC = canvas.DC().GetSafeHdc();
        item.rcItem = CRect(0, 0, 200, 20);
        m_combo.DrawItem(&item);
        EXPECT_EQ(Hex(RGB(250, 250, 250)), Hex(canvas.Pixel(150, 3))) << c.label;
        EXPECT_GT(canvas.Count(CRect(0, 0, 200, 20), m_combo.GetItemRecord(c.nItem)->m_clrText), 0) << c.label;
        EXPECT_EQ(Hex(c.bLines ? RGB(0, 0, 0) : RGB(250, 250, 250)), Hex(canvas.Pixel(0, 10))) << c.label;
        EXPECT_EQ(Hex(c.bLines ? RGB(0, 0, 0) : RGB(250, 250, 250)), Hex(canvas.Pixel(199, 10))) << c.label;
        EXPECT_EQ(Hex(c.bBottomLine ? RGB(0, 0, 0) : RGB(250, 250, 250)), Hex(canvas.Pixel(100, 19))) << c.label;
    }
    fwtest::Canvas untouched(50, 20, RGB(9, 9, 9));
    DRAWITEMSTRUCT none;
    memset(&none, 0, sizeof(none));
    none.CtlType = ODT_COMBOBOX;
    // Windows passes an item id of -1 when there is no item to draw, so DrawItem must check for it
    // before it looks up a record.
    none.itemID = static_cast<UINT>(-1);
    none.hDC = untouched.DC().GetSafeHdc();
    none.rcItem = CRect(0, 0, 50, 20);
    m_combo.DrawItem(&none);
    EXPECT_EQ(Hex(RGB(9, 9, 9)), Hex(untouched.Pixel(10, 10))) << "no item, nothing drawn";
}

TEST_F(ComboTest, MeasuredItemHeight)
{
    // Set before Create, because a fixed-height owner-drawn combo asks for its item height while
    // it is being created.
    m_combo.SetMeasureItemHeight(24);
    Create();
    AddItems();
    EXPECT_EQ(24, m_combo.GetItemHeight(0));
}

TEST_F(ComboTest, OnlyFloatEditTakesASignedDecimal)
{
    // Both settings are made before the window exists and must still reach the edit when the combo
    // takes it over later.
    m_combo.SetOnlyFloat(true);
    m_combo.SetEditHint(L"价格");
    Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_OWNERDRAWFIXED | CBS_AUTOHSCROLL);
    // The repaint includes the children, so the edit asks its parent for colours, and that request
    // is what makes the combo take it over.
    m_combo.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    COMBOBOXINFO info;
    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    ASSERT_TRUE(m_combo.GetComboBoxInfo(&info));
    ASSERT_NE(nullptr, info.hwndItem);
    // FromHandlePermanent finds only windows attached to a lasting CWnd and makes no temporary
    // one, so null would mean that the edit had not been taken over.
    CWnd* pEdit = CWnd::FromHandlePermanent(info.hwndItem);
    ASSERT_NE(nullptr, pEdit) << "the edit is taken over when it first asks for its colours";

    // The hint shows in the empty, unfocused edit.
    pEdit->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    {
        CRect rect;
        pEdit->GetClientRect(&rect);
        CClientDC dc(pEdit);
        int nGrey = 0;
        for (int y = 0; y < rect.bottom; ++y)
            for (int x = 0; x < rect.right; ++x)
                nGrey += dc.GetPixel(x, y) == ::GetSysColor(COLOR_GRAYTEXT) ? 1 : 0;
        EXPECT_GT(nGrey, 0);
    }

    pEdit->SetWindowText(L"12");
    pEdit->SendMessage(EM_SETSEL, 2, 2);
    // A minus after the digits is refused, and silently: the two beeps counted at the end belong
    // to other keys.
    Type(*pEdit, L'-');
    EXPECT_EQ(CString(L"12"), [&] { CString s; pEdit->GetWindowText(s); return s; }());
    // At the front the minus is accepted and gives "-12". With the caret at 3 the point and the 5
    // make it "-12.5", and the next two characters change nothing.
    pEdit->SendMessage(EM_SETSEL, 0, 0);
    Type(*pEdit, L'-');
    pEdit->SendMessage(EM_SETSEL, 3, 3);
    Type(*pEdit, L'.');
    Type(*pEdit, L'5');
    Type(*pEdit, L'.');
    // This is the full-width digit one, which a Unicode digit test may accept, so the filter has
    // to take only the plain digits.
    Type(*pEdit, 0xFF11);
    CString strText;
    pEdit->GetWindowText(strText);
    EXPECT_EQ(CString(L"-12.5"), strText);
    EXPECT_EQ(2, s_nBeeps) << "the second point and the full-width digit";
}

TEST(ComboBoxCheckResources, DropButtonBitmapsAreTheLibrarys)
{
    // Looks up the module that is already loaded and takes no reference, so there is nothing to
    // free.
    HMODULE hTrevix = ::GetModuleHandleW(L"Trevix.dll");
    ASSERT_NE(nullptr, hTrevix);
    for (UINT nID : {6005u, 6135u})
    {
        // Loading from the library's own handle keeps a bitmap of the same id in the test program
        // from answering. LR_CREATEDIBSECTION keeps the resource's colour depth instead of
        // converting it to the screen's, which the 24-bit check relies on.
        HBITMAP hBitmap =
            static_cast<HBITMAP>(::LoadImageW(hTrevix, MAKEINTRESOURCEW(nID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_NE(nullptr, hBitmap) << nID;
        BITMAP bm;
        ASSERT_NE(0, ::GetObjectW(hBitmap, sizeof(bm), &bm));
        EXPECT_EQ(16, bm.bmWidth) << nID;
        EXPECT_EQ(24, bm.bmHeight) << nID << ": two 12-row images stacked";
        EXPECT_EQ(24, bm.bmBitsPixel) << nID;
        ::DeleteObject(hBitmap);
    }
}
