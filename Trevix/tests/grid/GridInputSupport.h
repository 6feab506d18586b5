#pragma once
// What the grid's keyboard and mouse tests share: a grid that records the edits, clipboard
// commands and drags it is asked for; a parent that can refuse label edits; and a fixture with a
// shown grid of 6 columns (60 wide) and 10 rows (30 high, one fixed row and column) in a
// recording parent, with skinned scroll bars, modifier keys and message helpers.
#include "GridTestSupport.h"

#include <Trevix/XScrollBar.h>
#include <Trevix/XTipWnd.h>
#include <fwtest/MessageRecorder.h>

#include <string>
#include <vector>

namespace gridtest
{
// The grid with what it is asked to do recorded instead of done.
class CInputGrid : public CProbeGrid
{
public:
    struct Edit
    {
        int nRow;
        int nCol;
        CPoint point;
        UINT nChar;
    };
    std::vector<Edit> m_edits;
    std::vector<std::string> m_commands;  // "copy", "paste", "cut", "selectall", "cuttext", "drag"
    // When set, an edit asked for is opened as well as recorded (the editing tests).
    bool m_bOpenEditors = false;

    using CGridCtrl::GetMouseMode;
    void SetWheelLines(int nLines) { m_nRowsPerWheelNotch = nLines; }
    UINT_PTR AutoScrollTimer() const { return m_nAutoScrollTimer; }
    CCellID Anchor() const { return m_cellAnchor; }
    HWND TipWindow() const { return m_pTitleTip != NULL ? m_pTitleTip->GetSafeHwnd() : NULL; }
    using CGridCtrl::ClearCells;
    using CGridCtrl::SelectAllCells;
    using CGridCtrl::ValidateAndModifyCellContents;

    void OnEditCopy() override { m_commands.push_back("copy"); }
    void OnEditPaste() override { m_commands.push_back("paste"); }
    void OnEditCut() override { m_commands.push_back("cut"); }
    void OnEditSelectAll() override { m_commands.push_back("selectall"); }
    void CutSelectedText() override { m_commands.push_back("cuttext"); }
    void OnBeginDrag() override { m_commands.push_back("drag"); }

protected:
    void OnEditCell(int nRow, int nCol, CPoint point, UINT nChar) override
    {
        m_edits.push_back({nRow, nCol, point, nChar});
        if (m_bOpenEditors)
        {
            CProbeGrid::OnEditCell(nRow, nCol, point, nChar);
        }
    }
};

// A parent that answers one notification code with -1 (a refusal), and records what it gets.
class CRefusingParent : public CGridTestParent
{
public:
    int m_nRefuseCode = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Modifier keys as GetKeyState sees them on this thread, released again at the end of scope.
class HeldKeys
{
public:
    HeldKeys(bool bShift, bool bCtrl);
    ~HeldKeys();
};

class GridInputTest : public ::testing::Test
{
protected:
    static constexpr int kColWidth = 60;
    static constexpr int kRowHeight = 30;

    // A shown grid of the given client size with the skinned bars, nCols columns of 60 and
    // nRows rows of 30 in known-extent cells whose texts are "r<row>c<col>".
    void CreateInputGrid(int cx, int cy, int nRows = 10, int nCols = 6, int nFixedRows = 1, int nFixedCols = 1);
    void TearDown() override;

    // Key messages, with Shift and Ctrl held as given.
    void Key(UINT nVirtKey, bool bShift = false, bool bCtrl = false);
    void Char(UINT nChar, bool bCtrl = false);
    // Mouse messages in client coordinates of the grid; nFlags adds MK_SHIFT, MK_CONTROL.
    void Press(CPoint point, UINT nFlags = 0);
    void Move(CPoint point, UINT nFlags = MK_LBUTTON);
    void Release(CPoint point, UINT nFlags = 0);
    void Click(CPoint point, UINT nFlags = 0);
    // The middle of a cell (fixed cells and no scrolling).
    CPoint Middle(int nRow, int nCol) const;

    // The parent's notifications since the last Clear as "code(row,col)" texts.
    std::vector<std::string> Notices() const;
    void ClearNotices();
    std::string Range(const CCellRange& range) const;
    std::string Focus() const;
    void Shoot(const wchar_t* pszName);

    CRefusingParent m_parent;
    CInputGrid* m_pGrid = nullptr;
    CXScrollBar m_horz;
    CXScrollBar m_vert;
    fwtest::MessageRecorder m_recorder;  // WM_COMMAND and WM_GRID_FIRSTCOLCLICK at the parent
};

std::string NoticeText(const GridNotice& notice);
} // namespace gridtest
