#include <gtest/gtest.h>
#include <share/WinFuncs.h>
#include <commctrl.h>
#include <vector>

namespace
{
HWND CreateOwner()
{
    return CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

std::vector<HWND> TipWindowsOf(HWND owner)
{
    struct Search
    {
        HWND owner;
        std::vector<HWND> found;
    } search{owner, {}};
    EnumThreadWindows(GetCurrentThreadId(), [](HWND window, LPARAM param) -> BOOL {
        Search* s = reinterpret_cast<Search*>(param);
        wchar_t className[64] = {0};
        GetClassNameW(window, className, 64);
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

ToolAnswer AskTip(HWND tip, HWND owner)
{
    ToolAnswer answer = {};
    answer.count = SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0);
    wchar_t text[128] = {0};
    TOOLINFOW info = {};
    info.cbSize = TTTOOLINFOW_V1_SIZE;
    info.hwnd = owner;
    info.uId = 0;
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
    EXPECT_TRUE(answer.flags & TTF_SUBCLASS);
    EXPECT_EQ(5, answer.rect.left);
    EXPECT_EQ(80, answer.rect.bottom);
    EXPECT_EQ(L"提示文字", answer.text);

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
    EXPECT_EQ(client.right, answer.rect.right);
    EXPECT_EQ(client.bottom, answer.rect.bottom);
    DestroyWindow(owner);
}
