#pragma once
// CFrameDriver: what the tests that drive Palvex.exe do with its main frame, on top of a
// CProgramSession: its child windows by control id, a grid's row chosen by a click and the arrow
// keys, a book of the trade view shown through its tab strip, the dialogs and boxes the program
// opens answered by title, and a grid exported through its right-click menu and read back.
// The checks it makes fail the running test (with the window tree where it helps).
#include "session/ProgramSession.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace palvex_test
{
class CFrameDriver
{
public:
    enum
    {
        MainGridId = 6005,   // the account views' grids
        SubGridId = 7005,
        HeaderHeight = 24,   // the grids' header row
    };

    explicit CFrameDriver(CProgramSession& session) : m_session(session) {}
    CFrameDriver(const CFrameDriver&) = delete;
    CFrameDriver& operator=(const CFrameDriver&) = delete;

    // The frame's descendant with the control id; fails the test when it is missing.
    HWND Child(int id) const;
    // The trade view: the parent of its tab strip (null when missing).
    HWND TradeView() const;

    // Selects data row `index` (from 0) of a grid: a click on the first row, then Down.
    static void SelectRow(HWND grid, int index);

    // The book grid the trade view shows (null when none shows within a second).
    HWND ShownBook() const;
    // Shows a book of the trade view by clicking along its tab strip, from the left, until its
    // grid shows (each click handled before the next); fails the test with the clicks made when
    // it never shows.
    bool ShowBook(int gridId) const;

    // The box or dialog that opens now, by its title (null: any); fails the test when none
    // came, and when `expected` is set and its text does not hold it.
    HWND Dialog(const wchar_t* title, const char* expected = nullptr) const;
    // Presses the dialog's button; fails the test unless the button is there and closes it.
    static void Press(HWND dialog, int id);
    // Presses a button of the box or dialog with the title when one comes within timeoutMs:
    // its text, "" when none came.
    std::wstring Answer(const wchar_t* title, int button, DWORD timeoutMs = CProgramSession::WaitMs) const;

    // Right-click on the grid's first row, item `item` of its menu ("导出数据"), saved as `name`
    // in the working folder, the box that reports it answered: the file's text (without its
    // byte-order mark), "" when no file came. `onSaveDialog` sees the save dialog before it is
    // filled in.
    std::wstring ExportGrid(HWND grid, int item, const wchar_t* name,
                            const std::function<void(HWND)>& onSaveDialog = nullptr) const;
    // The lines of a text, in UTF-8 (a line's closing "\r" dropped).
    static std::vector<std::string> Lines(const std::wstring& text);
    // The full path of a file in the working folder.
    static std::wstring FullPath(const wchar_t* name);

private:
    CProgramSession& m_session;
};
} // namespace palvex_test
