/*
 * Finds the frame's controls by id, sends them clicks and keys, and waits for the windows that
 * result. The session reference is the only state: handles are looked up afresh on each call, and
 * ShowBook leans on ShownBook just as ExportGrid leans on Dialog and Press. Most failed checks are
 * recorded without stopping the test, so callers must still test for null, false or empty results.
 */
#include "session/FrameDriver.h"

#include "ProgramWindows.h"

#include "views/TradeView.h"

#include <fwtest/Files.h>
#include <fwtest/Text.h>

#include <gtest/gtest.h>

#include <cstring>

namespace palvex_test
{
namespace
{
typedef CProgramSession S;

// Where a grid's first data row is clicked.
const POINT FirstRow = {40, CFrameDriver::HeaderHeight + 4};
} // namespace

HWND CFrameDriver::Child(int id) const
{
    const std::vector<HWND> found = S::FindChildren(m_session.Frame(), id);
    EXPECT_FALSE(found.empty()) << "child " << id << "\n" << S::Describe(m_session.Frame());
    return found.empty() ? nullptr : found.front();
}

HWND CFrameDriver::TradeView() const
{
    HWND tabs = Child(CTradeView::TabBarId);
    return tabs != nullptr ? GetParent(tabs) : nullptr;
}

// The click fixes a known starting row and the keys move relative to it: index 2 is one click and
// two Downs. The closing pause is fixed, and nothing here confirms the selection.
void CFrameDriver::SelectRow(HWND grid, int index)
{
    S::Click(grid, FirstRow);
    for (int i = 0; i < index; ++i)
        S::PressKey(grid, VK_DOWN);
    Sleep(300);
}

HWND CFrameDriver::ShownBook() const
{
    // A book being refilled has its redraw turned off, which takes its visible style away for
    // that moment: while no book looks shown, look again for a while.
    HWND shown = nullptr;
    // The first visible grid in the listed order wins. A hidden book must still exist as a window,
    // because Child fails the test for a missing id.
    WaitUntil([&]() {
        for (int id : {CTradeView::HoldGridId, CTradeView::OrderGridId, CTradeView::DealGridId, CTradeView::CondGridId})
        {
            HWND grid = Child(id);
            if (grid != nullptr && IsWindowVisible(grid))
            {
                shown = grid;
                return true;
            }
        }
        return false;
    }, 1000, 20);
    return shown;
}

bool CFrameDriver::ShowBook(int gridId) const
{
    HWND tabs = Child(CTradeView::TabBarId);
    HWND target = Child(gridId);
    RECT strip = {};
    GetClientRect(tabs, &strip);
    std::string trail;
    HWND shown = ShownBook();
    // A strip 100 wide gets at most five clicks, at 10, 30, 50, 70 and 90; none if the target
    // already shows. Without a strip the rectangle stays zero and the loop is skipped.
    for (int x = 10; x < strip.right && shown != target; x += 20)
    {
        EXPECT_TRUE(S::ClickHandled(tabs, POINT{x, strip.bottom / 2}));
        shown = ShownBook();
        trail += " x" + std::to_string(x) + ":" + std::to_string(shown ? GetDlgCtrlID(shown) : 0);
    }
    if (shown != target)
        ADD_FAILURE() << "clicks along the tab strip (x: book shown after it):" << trail;
    return shown == target;
}

// A text mismatch is recorded but the dialog is still returned, so the caller can close it.
HWND CFrameDriver::Dialog(const wchar_t* title, const char* expected) const
{
    HWND dialog = m_session.WaitForDialog(title);
    EXPECT_NE(nullptr, dialog) << (title != nullptr ? fwtest::Utf8(title) : std::string("a box")) << " opened";
    if (dialog != nullptr && expected != nullptr)
    {
        EXPECT_NE(std::string::npos, fwtest::Utf8(S::DialogText(dialog)).find(expected))
            << fwtest::Utf8(S::DialogText(dialog));
    }
    return dialog;
}

void CFrameDriver::Press(HWND dialog, int id)
{
    // A missing button ends Press here, without the wait for closing.
    ASSERT_TRUE(S::PressButton(dialog, id)) << S::Describe(dialog);
    EXPECT_TRUE(S::WaitForGone(dialog)) << "button " << id << " closes\n" << S::Describe(dialog);
}

// Unlike Dialog, a box that never comes is no failure. The text is read before the button is
// pressed, while the box still exists.
std::wstring CFrameDriver::Answer(const wchar_t* title, int button, DWORD timeoutMs) const
{
    HWND box = m_session.WaitForDialog(title, timeoutMs);
    if (box == nullptr)
        return std::wstring();
    const std::wstring text = S::DialogText(box);
    S::PressButton(box, button);
    S::WaitForGone(box, 5000);
    return text;
}

std::wstring CFrameDriver::ExportGrid(HWND grid, int item, const wchar_t* name,
                                      const std::function<void(HWND)>& onSaveDialog) const
{
    DeleteFileW(name);   // a file of an earlier run would bring the question to replace it
    S::RightClick(grid, FirstRow);
    EXPECT_TRUE(m_session.ChoosePopupItem(item)) << "the grid's menu opened";
    HWND save = m_session.WaitForDialog();
    EXPECT_NE(nullptr, save) << "the save dialog opened";
    if (save == nullptr)
        return std::wstring();
    if (onSaveDialog)
        onSaveDialog(save);
    EXPECT_TRUE(S::ChooseFile(save, FullPath(name)));
    EXPECT_TRUE(S::WaitForGone(save));
    // Waiting for the success box first means the file is read only after the program reports the
    // export done.
    HWND done = Dialog(nullptr, "导出数据成功.");
    if (done != nullptr)
        Press(done, IDOK);
    // The export is UTF-16 with a byte-order mark.
    const std::string bytes = fwtest::ReadBytes(name);
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xFE)
        return std::wstring();
    // Two bytes make one wchar_t on Windows: a 10-byte file gives 4 characters after the mark.
    std::wstring text((bytes.size() - 2) / 2, L'\0');
    if (!text.empty())
        memcpy(&text[0], bytes.data() + 2, text.size() * sizeof(wchar_t));
    return text;
}

// Blank lines are kept, but a final newline adds none: "a\r\n\r\nb\r\n" gives "a", "" and "b".
std::vector<std::string> CFrameDriver::Lines(const std::wstring& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        lines.push_back(fwtest::Utf8(line));
        start = end + 1;
    }
    return lines;
}

std::wstring CFrameDriver::FullPath(const wchar_t* name)
{
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return std::wstring(folder) + L"\\" + name;
}
} // namespace palvex_test
