/*
 * Drives a real grid window with synchronous Win32 messages and turns what its parent receives
 * into short texts for tests to compare. CreateInputGrid has to run first, because the input
 * helpers use the grid pointer it sets. SendMessage returns only when the grid has handled the
 * input, so the parent's notices, the grid's recorded edits and commands and the message recorder
 * can be read straight afterwards. ClearNotices empties all of these between steps. TearDown then
 * takes the pieces apart in a fixed order.
 */
#include "GridInputSupport.h"

#include <fw/WndClass.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include <fwtest/Pointer.h>

#include <sstream>

namespace gridtest
{
// The base class handles the message first, so a refused notification is still recorded and only
// the answer changes to -1. A refuse code of 0 refuses nothing.
LRESULT CRefusingParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CGridTestParent::WindowProc(message, wParam, lParam);
    if (message == WM_NOTIFY && lParam != 0 && m_nRefuseCode != 0
        && (int)((const NMHDR*)lParam)->code == m_nRefuseCode)
    {
        return -1;
    }
    return result;
}

HeldKeys::HeldKeys(bool bShift, bool bCtrl)
{
    // The current table is read first so that only Shift and Ctrl change. 0x80 is the high bit,
    // which marks a key as down.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = bShift ? 0x80 : 0;
    keys[VK_CONTROL] = bCtrl ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

HeldKeys::~HeldKeys()
{
    // Both keys end up released whatever they were before, so an inner HeldKeys also ends the keys
    // of an outer one.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = 0;
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
}

void GridInputTest::CreateInputGrid(int cx, int cy, int nRows, int nCols, int nFixedRows, int nFixedCols)
{
    ASSERT_TRUE(m_parent.CreateHidden(cx, cy));
    m_pGrid = new CInputGrid;
    ASSERT_TRUE(m_pGrid->Create(CRect(0, 0, cx, cy), &m_parent, 1001, WS_CHILD | WS_VISIBLE));
    // The cell class is chosen before the counts below create the cells.
    ASSERT_TRUE(m_pGrid->SetDefaultCellType(RUNTIME_CLASS(CKnownExtentCell)));
    m_pGrid->SetRowCount(nRows);
    m_pGrid->SetColumnCount(nCols);
    m_pGrid->SetFixedRowCount(nFixedRows);
    m_pGrid->SetFixedColumnCount(nFixedCols);
    for (int row = 0; row < nRows; row++)
    {
        m_pGrid->SetRowHeight(row, kRowHeight);
        for (int col = 0; col < nCols; col++)
            m_pGrid->SetItemTextFmt(row, col, L"r%dc%d", row, col);
    }
    for (int col = 0; col < nCols; col++)
        m_pGrid->SetColumnWidth(col, kColWidth);

    CRect rcHorz(0, 0, 100, 16);
    m_parent.ClientToScreen(rcHorz);
    ASSERT_TRUE(m_horz.Create(WS_CHILD, &m_parent, rcHorz, 2001));
    CRect rcVert(0, 0, 16, 100);
    m_parent.ClientToScreen(rcVert);
    ASSERT_TRUE(m_vert.Create(WS_CHILD | SBS_VERT, &m_parent, rcVert, 2002));
    m_pGrid->SetScrollBar(&m_horz, &m_vert);

    // The pointer is moved away and waiting messages are handled before recording starts, so
    // showing the window leaves no stray entries in a test's results.
    fwtest::ParkPointer();
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    fwtest::PumpPending();
    m_recorder.Keep({WM_COMMAND, WM_GRID_FIRSTCOLCLICK, WM_NEXTDLGCTL});
    m_recorder.Spy(m_parent.GetSafeHwnd(), "parent");
    ClearNotices();
}

void GridInputTest::TearDown()
{
    // The scroll bars are fixture members, so the grid lets go of them before it is deleted. The
    // checks cover a setup that stopped half way.
    if (m_pGrid != nullptr)
    {
        m_pGrid->SetScrollBar(nullptr, nullptr);
    }
    if (m_parent.GetSafeHwnd() != NULL)
    {
        m_recorder.Unspy(m_parent.GetSafeHwnd());
    }
    delete m_pGrid;
    m_pGrid = nullptr;
    if (m_parent.GetSafeHwnd() != NULL)
    {
        m_parent.DestroyWindow();
    }
    fwtest::PumpPending();
}

void GridInputTest::Key(UINT nVirtKey, bool bShift, bool bCtrl)
{
    HeldKeys held(bShift, bCtrl);
    // The value 1 is the repeat count; bits 30 and 31 in 0xC0000001 mark a key that was down and
    // is now going up. Sent messages skip TranslateMessage, so no WM_CHAR follows and typing needs
    // Char.
    m_pGrid->SendMessage(WM_KEYDOWN, nVirtKey, 1);
    m_pGrid->SendMessage(WM_KEYUP, nVirtKey, 0xC0000001);
}

void GridInputTest::Char(UINT nChar, bool bCtrl)
{
    HeldKeys held(false, bCtrl);
    m_pGrid->SendMessage(WM_CHAR, nChar, 1);
}

void GridInputTest::Press(CPoint point, UINT nFlags)
{
    m_pGrid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | nFlags, MAKELPARAM(point.x, point.y));
}

void GridInputTest::Move(CPoint point, UINT nFlags)
{
    m_pGrid->SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
}

void GridInputTest::Release(CPoint point, UINT nFlags)
{
    m_pGrid->SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
}

void GridInputTest::Click(CPoint point, UINT nFlags)
{
    // The move carries no MK_LBUTTON unless the caller adds it, so it is a hover before the press
    // and not a drag.
    Move(point, nFlags);
    Press(point, nFlags);
    Release(point, nFlags);
}

CPoint GridInputTest::Middle(int nRow, int nCol) const
{
    // Cell (2,3) gives x = 3 * 60 + 30 = 210 and y = 2 * 30 + 15 = 75.
    return CPoint(nCol * kColWidth + kColWidth / 2, nRow * kRowHeight + kRowHeight / 2);
}

std::string NoticeText(const GridNotice& notice)
{
    std::ostringstream text;
    switch (notice.nCode)
    {
    case GRIDN_SELCHANGING: text << "SELCHANGING"; break;
    case GRIDN_SELCHANGED: text << "SELCHANGED"; break;
    case GRIDN_DOWNATBOTTOM: text << "DOWNATBOTTOM"; break;
    case GRIDN_UPATTOP: text << "UPATTOP"; break;
    case GRIDN_BEGINLABELEDIT: text << "BEGINLABELEDIT"; break;
    case GRIDN_ENDLABELEDIT: text << "ENDLABELEDIT"; break;
    case GRIDN_COLUMNWIDTHCHANGED: text << "COLUMNWIDTHCHANGED"; break;
    case (int)NM_CLICK: text << "CLICK"; break;
    case (int)NM_DBLCLK: text << "DBLCLK"; break;
    case (int)NM_RCLICK: text << "RCLICK"; break;
    default: text << notice.nCode; break;
    }
    text << "(" << notice.nRow << "," << notice.nCol << ")";
    // Only these two codes show their extra values, as in "DBLCLK(2,3)[x,y]"; expected texts for
    // other codes must leave the brackets out.
    if (notice.nCode == GRIDN_COLUMNWIDTHCHANGED || notice.nCode == (int)NM_DBLCLK)
    {
        text << "[" << notice.nExtra1 << "," << notice.nExtra2 << "]";
    }
    return text.str();
}

std::vector<std::string> GridInputTest::Notices() const
{
    std::vector<std::string> texts;
    for (const GridNotice& notice : m_parent.m_notices)
    {
        // Display requests and cache hints are not what these tests look at.
        if (notice.nCode != GRIDN_GETDISPINFO && notice.nCode != GRIDN_ODCACHEHINT)
            texts.push_back(NoticeText(notice));
    }
    return texts;
}

void GridInputTest::ClearNotices()
{
    m_parent.m_notices.clear();
    m_recorder.Clear();
    if (m_pGrid != nullptr)
    {
        m_pGrid->m_edits.clear();
        m_pGrid->m_commands.clear();
    }
}

std::string GridInputTest::Range(const CCellRange& range) const
{
    std::ostringstream text;
    text << "(" << range.GetMinRow() << "," << range.GetMinCol() << ")-(" << range.GetMaxRow() << ","
         << range.GetMaxCol() << ")";
    return text.str();
}

std::string GridInputTest::Focus() const
{
    const CCellID focus = m_pGrid->GetFocusCell();
    return "(" + std::to_string(focus.row) + "," + std::to_string(focus.col) + ")";
}

void GridInputTest::Shoot(const wchar_t* pszName)
{
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_parent.GetSafeHwnd(), pszName);
}
} // namespace gridtest
