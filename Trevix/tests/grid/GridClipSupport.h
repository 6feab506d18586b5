#pragma once
// What the clipboard and drag-and-drop tests share: a grid with its drag state in reach and a
// ValidateEdit that refuses the text "bad", the real clipboard read and written by format, data
// objects made in the test, and a fixture with a hidden parent holding one grid whose cell
// (row, column) reads "r<row>c<column>".
#include "GridPaintSupport.h"

#include <fw/Ole.h>

#include <string>
#include <utility>
#include <vector>

namespace cliptest
{
class CClipGrid : public painttest::CProbe<CGridCtrl>
{
public:
    void SetPress(int nRow, int nCol) { m_cellPress = CCellID(nRow, nCol); }
    CCellID DropCell() const { return m_cellDrop; }
    // As while the grid's own drag loop runs.
    void SetOwnDrag(bool bOwn) { m_bOwnDragRunning = bOwn; }
    BOOL ValidateEdit(int nRow, int nCol, const wchar_t* str) override
    {
        return wcscmp(str, L"bad") != 0 && CGridCtrl::ValidateEdit(nRow, nCol, str);
    }
    using CGridCtrl::CreateDragImage;
    using CGridCtrl::SetItemState;
    using CGridCtrl::ResetSelectedRange;
};

// One clipboard format with its bytes (a text's terminating zero included by the caller).
typedef std::pair<UINT, std::string> ClipData;

std::string Bytes(const wchar_t* pszText);           // UTF-16 bytes with the terminating zero
std::string Gbk(const char* pszUtf8);                // code page 936 bytes with the terminating zero
void PutOnClipboard(const std::vector<ClipData>& formats);
std::string ClipboardBytes(UINT nFormat);            // up to the first zero of the format's size
std::string ClipboardUnicodeUtf8();
// A source holding the formats (the caller deletes it).
COleDataSource* MakeSource(const std::vector<ClipData>& formats);

class ClipTest : public painttest::PaintTest
{
protected:
    static void SetUpTestSuite();
    // A grid of rows by columns (first row and column fixed, 20 x 60 cells) with its texts.
    void Build(int nRows = 5, int nCols = 4);
    void Select(const std::vector<CCellID>& cells);
    // The client point in the middle of a cell.
    CPoint Centre(int nRow, int nCol);
    // The texts of all cells, "r<row>c<column>" where the grid holds its own.
    std::string Changes();
    CClipGrid& Grid() { return *m_pClip; }

    CClipGrid* m_pClip = nullptr;
};
} // namespace cliptest
