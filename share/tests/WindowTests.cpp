/*
 * Checks tooltip, drawing and menu helpers against real Windows objects. Each test calls a helper
 * and then asks the system what came of it: it looks for the tip window and queries it by message,
 * reads pixels back from a bitmap, or reads the type of each menu item. Windows are created and
 * searched for on the test's own thread, which the search depends on.
 */
#include <gtest/gtest.h>
#include <share/WinFuncs.h>
#include <fw/DC.h>
#include <fw/Menu.h>
#include <commctrl.h>
#include <vector>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// The caller destroys the window. No message loop is needed, since the tests use SendMessage,
// which calls the window procedure directly.
HWND CreateOwner()
{
    return CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// A tip is a top-level window that belongs to its owner, not a child of it, so it is found by
// going through the thread's windows.
std::vector<HWND> TipWindowsOf(HWND owner)
{
    struct Search
    {
        HWND owner;
        std::vector<HWND> found;
    } search{owner, {}};
    // Only a lambda without captures converts to the plain callback pointer, so the search state
    // travels through the LPARAM.
    EnumThreadWindows(GetCurrentThreadId(), [](HWND window, LPARAM param) -> BOOL {
        Search* s = reinterpret_cast<Search*>(param);
        wchar_t className[64] = {0};
        GetClassNameW(window, className, 64);
        // Both class and owner must match; otherwise tips of other windows on this thread would be
        // counted.
        if (lstrcmpiW(className, TOOLTIPS_CLASSW) == 0 && GetWindow(window, GW_OWNER) == s->owner)
            s->found.push_back(window);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// What the tip control answers about its one tool.
struct ToolAnswer
{
    LRESULT count;
    UINT flags;
    RECT rect;
    std::wstring text;
};

// Fills the answer from the control itself. If the tool is not found, flags, rectangle and text
// stay zero or empty, and the caller's comparisons fail.
ToolAnswer AskTip(HWND tip, HWND owner)
{
    ToolAnswer answer = {};
    answer.count = SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0);
    wchar_t text[128] = {0};
    TOOLINFOW info = {};
    // The size of the first version of the structure, which ends at the text pointer. Common
    // controls before version 6 reject the larger current size.
    info.cbSize = TTTOOLINFOW_V1_SIZE;
    // Window and id together name the tool, so they must equal what CreateToolTips registered: the
    // owner and 0.
    info.hwnd = owner;
    info.uId = 0;
    // The control copies the text in here, and the request carries no buffer length, so the texts
    // used must stay below 128 characters.
    info.lpszText = text;
    if (SendMessageW(tip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)))
    {
        answer.flags = info.uFlags;
        answer.rect = info.rect;
        answer.text = text;
    }
    return answer;
}
}

TEST(CreateToolTips, OneSubclassingToolOverTheGivenArea)
{
    HWND owner = CreateOwner();
    ASSERT_NE(nullptr, owner);
    wchar_t text[] = L"提示文字";
    RECT area = {5, 6, 70, 80};
    CreateToolTips(owner, text, &area);
    std::vector<HWND> tips = TipWindowsOf(owner);
    ASSERT_EQ(1u, tips.size());
    EXPECT_TRUE(GetWindowLongW(tips[0], GWL_EXSTYLE) & WS_EX_TOPMOST);
    const LONG style = GetWindowLongW(tips[0], GWL_STYLE);
    EXPECT_TRUE(style & TTS_ALWAYSTIP);
    EXPECT_TRUE(style & TTS_NOPREFIX);
    ToolAnswer answer = AskTip(tips[0], owner);
    EXPECT_EQ(1, answer.count);
    // With this flag the control watches the owner's mouse messages by itself; without it the
    // owner would have to relay them.
    EXPECT_TRUE(answer.flags & TTF_SUBCLASS);
    EXPECT_EQ(5, answer.rect.left);
    EXPECT_EQ(80, answer.rect.bottom);
    EXPECT_EQ("提示文字", Utf8(answer.text));

    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(tips[0]));  // destroyed with its owner
}

TEST(CreateToolTips, WithoutAnAreaTheClientRectangle)
{
    HWND owner = CreateOwner();
    ASSERT_NE(nullptr, owner);
    RECT client;
    GetClientRect(owner, &client);
    wchar_t text[] = L"whole";
    CreateToolTips(owner, text, nullptr);
    std::vector<HWND> tips = TipWindowsOf(owner);
    ASSERT_EQ(1u, tips.size());
    ToolAnswer answer = AskTip(tips[0], owner);
    // A client rectangle starts at 0, 0, so right and bottom alone tell whether the whole area was
    // taken.
    EXPECT_EQ(client.right, answer.rect.right);
    EXPECT_EQ(client.bottom, answer.rect.bottom);
    DestroyWindow(owner);
}

// Corner marks drawn into a memory bitmap: the bars carry the pen's colour, the corner
// triangle the brush's, the rest of the box stays untouched.
class DrawPolygonBorderTest : public ::testing::Test
{
protected:
    static constexpr COLORREF Paper = RGB(255, 255, 255);
    static constexpr COLORREF Fill = RGB(0, 160, 0);
    static constexpr COLORREF Border = RGB(234, 23, 23);

    void SetUp() override
    {
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = 220;
        info.bmiHeader.biHeight = 60;
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel the colours are stored exactly, so the pixels read back can be
        // compared for equality.
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(m_dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(nullptr, m_bitmap);
        // The previous bitmap is kept for TearDown: a bitmap cannot be deleted properly while it
        // is selected into a context.
        m_old = ::SelectObject(m_dc.GetSafeHdc(), m_bitmap);
        m_dc.FillSolidRect(0, 0, 220, 60, Paper);
    }

    void TearDown() override
    {
        ::SelectObject(m_dc.GetSafeHdc(), m_old);
        DeleteObject(m_bitmap);
    }

    // GetPixel returns CLR_INVALID outside the bitmap, so sample points must lie within 220 by 60.
    COLORREF At(int x, int y) { return GetPixel(m_dc.GetSafeHdc(), x, y); }

    CDC m_dc;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

TEST_F(DrawPolygonBorderTest, MarksTheTopLeftOrTopRightCorner)
{
    struct Sample
    {
        bool left;
        int x, y;
        COLORREF expected;
        const char* where;
    };
    // The points belong to the rectangle (100, 20, 200, 40). Its right edge is exclusive, so the
    // right mark has its corner at x = 199. A point x on the left mirrors to 299 - x: 102 becomes
    // 197 and 114 becomes 185. Two pixels in and two down lies within the triangle; nine in and
    // six down is already past the diagonal.
    const Sample samples[] = {
        {true, 100, 20, Border, "left: corner point"},
        {true, 110, 20, Border, "left: bar along the top"},
        {true, 100, 30, Border, "left: bar down the side"},
        {true, 102, 22, Fill, "left: inside the corner triangle"},
        {true, 109, 26, Paper, "left: box beyond the diagonal"},
        {true, 114, 20, Paper, "left: right of the box"},
        {true, 100, 34, Paper, "left: below the box"},
        {false, 199, 20, Border, "right: corner point"},
        {false, 190, 20, Border, "right: bar along the top"},
        {false, 199, 30, Border, "right: bar down the side"},
        {false, 197, 22, Fill, "right: inside the corner triangle"},
        {false, 189, 27, Paper, "right: box beyond the diagonal"},
        {false, 185, 20, Paper, "right: left of the box"},
        {false, 200, 20, Paper, "right: the rectangle's own right edge stays free"},
    };
    for (bool left : {true, false})
    {
        // Wipes the mark of the previous pass, which would otherwise remain in the bitmap while
        // the other corner is tested.
        m_dc.FillSolidRect(0, 0, 220, 60, Paper);
        DrawPolygonBorder(&m_dc, CRect(100, 20, 200, 40), left, Fill, Border);
        for (const Sample& s : samples)
        {
            if (s.left == left)
            {
                EXPECT_EQ(s.expected, At(s.x, s.y)) << s.where;
            }
        }
    }
}

TEST_F(DrawPolygonBorderTest, PutsBackPenAndBrushAndIgnoresANullContext)
{
    HGDIOBJ pen = GetCurrentObject(m_dc.GetSafeHdc(), OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(m_dc.GetSafeHdc(), OBJ_BRUSH);
    DrawPolygonBorder(&m_dc, CRect(10, 10, 60, 40), true, Fill, Border);
    EXPECT_EQ(pen, GetCurrentObject(m_dc.GetSafeHdc(), OBJ_PEN));
    EXPECT_EQ(brush, GetCurrentObject(m_dc.GetSafeHdc(), OBJ_BRUSH));
    // Nothing to compare here: the call only has to return.
    DrawPolygonBorder(nullptr, CRect(10, 10, 60, 40), true, Fill, Border);
}

TEST(MultiColumnMenu, BreaksBeforeEachFullColumn)
{
    struct Case
    {
        int items;
        int perColumn;
        std::vector<int> breaks;
    };
    // Breaks fall on the indexes that are multiples of the column height, except 0 and those past
    // the last item. With 15 a column, 31 items break at 15 and 30, but 30 items only at 15,
    // because there is no item 30 to start a third column.
    const Case cases[] = {
        {31, 15, {15, 30}},
        {30, 15, {15}},
        {15, 15, {}},
        {16, 0, {15}},    // 0 means 15 a column
        {16, -3, {15}},
        {7, 3, {3, 6}},
        {0, 5, {}},
    };
    for (const Case& c : cases)
    {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        for (int i = 0; i < c.items; ++i)
            menu.AppendMenu(MF_STRING, 100 + i, L"item");
        MultiColumnMenu(menu, c.perColumn);
        std::vector<int> breaks;
        for (int i = 0; i < c.items; ++i)
        {
            MENUITEMINFOW info = {};
            info.cbSize = sizeof(info);
            info.fMask = MIIM_FTYPE;
            ASSERT_TRUE(menu.GetMenuItemInfo(i, &info, TRUE));
            // The flag sits on the item that starts the new column, not on the last one of the
            // column before.
            if (info.fType & MFT_MENUBARBREAK)
                breaks.push_back(i);
        }
        EXPECT_EQ(c.breaks, breaks) << c.items << " items, " << c.perColumn << " a column";
        menu.DestroyMenu();
    }
}
