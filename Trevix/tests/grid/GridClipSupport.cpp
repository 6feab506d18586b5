/*
 * Moves known bytes into and out of the clipboard and fills a grid so that changes to it can be
 * read as one string. Texts become byte strings, these become global memory blocks, and the blocks
 * go either to the real clipboard or into a data source. The fixture part first builds a grid
 * whose cell texts tell their own position; selecting, locating and comparing cells all rely on
 * that grid being there.
 */
#include "GridClipSupport.h"

#include <fwtest/Text.h>
#include <share/TextCoding.h>

namespace cliptest
{
// Counts the terminating zero in: L"x" gives 4 bytes.
std::string Bytes(const wchar_t* pszText)
{
    return std::string((const char*)pszText, (wcslen(pszText) + 1) * sizeof(wchar_t));
}

// Goes from UTF-8 through UTF-16 to the code page. The zero is added by hand because the converted
// string's length does not include one.
std::string Gbk(const char* pszUtf8)
{
    const std::wstring wide = _MultiChar2Unicode(pszUtf8, CP_UTF8);
    return _Unicode2MultiChar(wide.c_str(), 936) + std::string(1, '\0');
}

namespace
{
HGLOBAL BlockOf(const std::string& bytes)
{
    // The clipboard accepts only movable memory. The block is not freed here, since whoever
    // receives it takes it over.
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, bytes.size());
    memcpy(::GlobalLock(hBlock), bytes.data(), bytes.size());
    ::GlobalUnlock(hBlock);
    return hBlock;
}
} // namespace

// An empty list leaves the clipboard empty. A failed ASSERT leaves only this function, and the
// calling test runs on.
void PutOnClipboard(const std::vector<ClipData>& formats)
{
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    for (const ClipData& data : formats)
    {
        ::SetClipboardData(data.first, BlockOf(data.second));
    }
    ::CloseClipboard();
}

std::string ClipboardBytes(UINT nFormat)
{
    std::string bytes;
    if (!::OpenClipboard(NULL))
    {
        // Failures come back as text, so they show up in the caller's comparison.
        return "(clipboard not opened)";
    }
    HANDLE hData = ::GetClipboardData(nFormat);
    if (hData != NULL)
    {
        const char* p = (const char*)::GlobalLock(hData);
        const size_t nSize = ::GlobalSize(hData);
        const size_t nUnit = nFormat == CF_UNICODETEXT ? 2 : 1;
        // Steps by whole characters, so an odd last byte of a UTF-16 block is ignored. The size
        // bounds the loop for a block without a terminator, and the zero ends it early because a
        // block may be larger than was asked for.
        for (size_t i = 0; i + nUnit <= nSize; i += nUnit)
        {
            if (p[i] == 0 && (nUnit == 1 || p[i + 1] == 0))
                break;
            bytes.append(p + i, nUnit);
        }
        ::GlobalUnlock(hData);
    }
    else
    {
        bytes = "(none)";
    }
    ::CloseClipboard();
    return bytes;
}

std::string ClipboardUnicodeUtf8()
{
    const std::string bytes = ClipboardBytes(CF_UNICODETEXT);
    const std::wstring text((const wchar_t*)bytes.data(), bytes.size() / 2);
    return fwtest::Utf8(CString(text.c_str()));
}

COleDataSource* MakeSource(const std::vector<ClipData>& formats)
{
    COleDataSource* pSource = new COleDataSource;
    for (const ClipData& data : formats)
    {
        pSource->CacheGlobalData((CLIPFORMAT)data.first, BlockOf(data.second));
    }
    return pSource;
}

void ClipTest::SetUpTestSuite()
{
    ASSERT_TRUE(AfxOleInit());
}

void ClipTest::Build(int nRows, int nCols)
{
    m_pClip = new CClipGrid;
    Make(m_pClip);
    StandardLayout(*m_pClip, nRows, nCols);
    for (int row = 0; row < nRows; row++)
    {
        for (int col = 0; col < nCols; col++)
        {
            m_pClip->SetItemTextFmt(row, col, L"r%dc%d", row, col);
            // A plain cell starts read-only; the cells that are not fixed may be edited here.
            if (row > 0 && col > 0)
                m_pClip->SetItemState(row, col, m_pClip->GetItemState(row, col) & ~CELL_STATE_READONLY);
        }
    }
}

// Adds to the present selection; nothing is deselected first.
void ClipTest::Select(const std::vector<CCellID>& cells)
{
    for (const CCellID& cell : cells)
    {
        m_pClip->SetItemState(cell.row, cell.col, m_pClip->GetItemState(cell.row, cell.col) | CELL_STATE_SELECTED);
    }
}

CPoint ClipTest::Centre(int nRow, int nCol)
{
    CRect rect;
    m_pClip->GetCellRect(nRow, nCol, rect);
    return rect.CenterPoint();
}

// Goes row by row and ends each entry with a space. An emptied cell reads "(1,2)= ", an untouched
// grid gives an empty string.
std::string ClipTest::Changes()
{
    std::string changes;
    for (int row = 0; row < m_pClip->GetRowCount(); row++)
    {
        for (int col = 0; col < m_pClip->GetColumnCount(); col++)
        {
            CString own;
            own.Format(L"r%dc%d", row, col);
            const CString text = m_pClip->GetItemText(row, col);
            if (text != own)
            {
                CString change;
                change.Format(L"(%d,%d)=%s ", row, col, (const wchar_t*)text);
                changes += fwtest::Utf8(change);
            }
        }
    }
    return changes;
}
} // namespace cliptest
