// CGridCtrl: the selection as clipboard text, text pasted cell by cell, and the edit commands.
//
// The text is the cells of a row separated by TAB and the rows by CR LF. It goes out both as
// Unicode (CF_UNICODETEXT) and in the ANSI code page (CF_TEXT), and is read back as Unicode
// whenever the data offers it, so that texts outside the code page survive a round trip.
#include <Trevix/GridCtrl.h>

#include <fw/CmdUI.h>
#include <fw/Edit.h>
#include <share/TextCoding.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Moveable, shareable and zero-filled, as the clipboard wants its blocks.
const UINT kClipboardAlloc = GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT;

HGLOBAL GlobalBlock(const void* pData, size_t nBytes)
{
    HGLOBAL hBlock = ::GlobalAlloc(kClipboardAlloc, nBytes);
    if (hBlock == NULL)
    {
        return NULL;
    }
    void* pTarget = ::GlobalLock(hBlock);
    if (pTarget == NULL)
    {
        ::GlobalFree(hBlock);
        return NULL;
    }
    memcpy(pTarget, pData, nBytes);
    ::GlobalUnlock(hBlock);
    return hBlock;
}

// The text of a global block up to its first zero, never past the block's end (the block comes
// from outside: another program may have put it on the clipboard without a terminator).
template <class TChar>
std::basic_string<TChar> BlockText(HGLOBAL hBlock)
{
    std::basic_string<TChar> text;
    const TChar* pText = static_cast<const TChar*>(::GlobalLock(hBlock));
    if (pText != NULL)
    {
        const size_t nMax = ::GlobalSize(hBlock) / sizeof(TChar);
        size_t nLength = 0;
        while (nLength < nMax && pText[nLength] != 0)
        {
            nLength++;
        }
        text.assign(pText, nLength);
        ::GlobalUnlock(hBlock);
    }
    return text;
}

bool OffersText(COleDataObject* pDataObject)
{
    return pDataObject != NULL
           && (pDataObject->IsDataAvailable(CF_UNICODETEXT) || pDataObject->IsDataAvailable(CF_TEXT));
}

// The data's text: Unicode when offered, else the ANSI text converted. FALSE without either.
BOOL ReadDataText(COleDataObject* pDataObject, std::wstring& text)
{
    if (pDataObject->IsDataAvailable(CF_UNICODETEXT))
    {
        HGLOBAL hBlock = pDataObject->GetGlobalData(CF_UNICODETEXT);
        if (hBlock != NULL)
        {
            text = BlockText<wchar_t>(hBlock);
            ::GlobalFree(hBlock);
            return TRUE;
        }
    }
    HGLOBAL hBlock = pDataObject->GetGlobalData(CF_TEXT);
    if (hBlock == NULL)
    {
        return FALSE;
    }
    text = _MultiChar2Unicode(BlockText<char>(hBlock).c_str(), CP_ACP);
    ::GlobalFree(hBlock);
    return TRUE;
}

// Splits at CR LF, LF or a lone CR; the rest after the last line end is a line too.
std::vector<std::wstring> SplitLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    size_t nStart = 0;
    for (size_t i = 0; i < text.size(); i++)
    {
        if (text[i] == L'\r' || text[i] == L'\n')
        {
            lines.push_back(text.substr(nStart, i - nStart));
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            {
                i++;
            }
            nStart = i + 1;
        }
    }
    lines.push_back(text.substr(nStart));
    return lines;
}
} // namespace

// ---- Copy, cut and paste ---------------------------------------------------------------------------

COleDataSource* CGridCtrl::CopyTextFromGrid()
{
    const CCellRange selection = GetSelectedCellRange();
    if (!IsValid(selection))
    {
        return NULL;
    }
    if (GetVirtualMode())
    {
        SendCacheHintToParent(selection);
    }
    std::wstring text;
    for (int row = selection.GetMinRow(); row <= selection.GetMaxRow(); row++)
    {
        if (GetRowHeight(row) == 0)
        {
            continue;
        }
        for (int col = selection.GetMinCol(); col <= selection.GetMaxCol(); col++)
        {
            if (GetColumnWidth(col) == 0)
            {
                continue;
            }
            // Unselected cells inside the range give empty fields: the text stays rectangular.
            // IsCellSelected asks the selected-cell map in virtual mode, where the one shared
            // cell carries the owner's state, not the selection.
            CGridCellBase* pCell = IsCellSelected(row, col) ? GetCell(row, col) : NULL;
            if (pCell != NULL)
            {
                const wchar_t* pszText = pCell->GetText();
                text += pszText != NULL ? pszText : L"";
            }
            if (col != selection.GetMaxCol())
            {
                text += L'\t';
            }
        }
        if (row != selection.GetMaxRow())
        {
            text += L"\r\n";
        }
    }
    if (GetVirtualMode())
    {
        SendCacheHintToParent(CCellRange(-1, -1, -1, -1));
    }

    const std::string ansi = _Unicode2MultiChar(text.c_str(), CP_ACP);
    HGLOBAL hUnicode = GlobalBlock(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    HGLOBAL hAnsi = GlobalBlock(ansi.c_str(), ansi.size() + 1);
    if (hUnicode == NULL || hAnsi == NULL)
    {
        if (hUnicode != NULL)
            ::GlobalFree(hUnicode);
        if (hAnsi != NULL)
            ::GlobalFree(hAnsi);
        return NULL;
    }
    COleDataSource* pSource = new COleDataSource;
    pSource->CacheGlobalData(CF_UNICODETEXT, hUnicode);
    pSource->CacheGlobalData(CF_TEXT, hAnsi);
    return pSource;
}

void CGridCtrl::CutSelectedText()
{
    if (!IsEditable())
    {
        return;
    }
    // Taken first: emptying a cell may repaint it, and nothing here should walk a changing map.
    std::vector<CCellID> cells;
    POSITION pos = m_SelectedCellMap.GetStartPosition();
    while (pos != NULL)
    {
        ULONGLONG key = 0;
        CCellID cell;
        m_SelectedCellMap.GetNextAssoc(pos, key, cell);
        cells.push_back(cell);
    }
    for (const CCellID& cell : cells)
    {
        ValidateAndModifyCellContents(cell.row, cell.col, L"");
    }
}

BOOL CGridCtrl::PasteTextToGrid(CCellID cell, COleDataObject* pDataObject, BOOL bSelectPastedCells)
{
    if (!IsValid(cell) || !IsCellEditable(cell) || !OffersText(pDataObject))
    {
        return FALSE;
    }
    std::wstring text;
    if (!ReadDataText(pDataObject, text))
    {
        return FALSE;
    }

    // Rows at line ends, cells at TAB only: a comma belongs to the cell's text.
    CCellRange pasted(cell.row, cell.col, -1, -1);
    const std::vector<std::wstring> lines = SplitLines(text);
    int nLine = 0;
    for (const std::wstring& line : lines)
    {
        int row = cell.row + nLine;
        while (row < GetRowCount() && GetRowHeight(row) <= 0)
        {
            row++;
            nLine++;
        }
        std::wstring rest = line;
        int nField = 0;
        while (!rest.empty())
        {
            const size_t nTab = rest.find(L'\t');
            CString field(rest.substr(0, nTab).c_str());
            rest = (nTab == std::wstring::npos) ? std::wstring() : rest.substr(nTab + 1);

            int col = cell.col + nField;
            while (col < GetColumnCount() && GetColumnWidth(col) <= 0)
            {
                col++;
                nField++;
            }
            if (IsValid(row, col))
            {
                field.TrimLeft();
                field.TrimRight();
                ValidateAndModifyCellContents(row, col, field);
                SetItemState(row, col, GetItemState(row, col) & ~CELL_STATE_SELECTED);
                pasted.SetMaxRow(std::max(pasted.GetMaxRow(), row));
                pasted.SetMaxCol(std::max(pasted.GetMaxCol(), col));
            }
            nField++;
        }
        nLine++;
    }

    if (bSelectPastedCells)
    {
        SetSelectedRange(pasted, TRUE, TRUE);
    }
    else
    {
        ResetSelectedRange();
        Refresh();
    }
    return TRUE;
}

// ---- Edit commands ----------------------------------------------------------------------------------

void CGridCtrl::OnEditCopy()
{
    COleDataSource* pSource = CopyTextFromGrid();
    if (pSource != NULL)
    {
        pSource->SetClipboard();  // the clipboard owns it now
    }
}

void CGridCtrl::OnEditCut()
{
    if (!IsEditable())
    {
        return;
    }
    COleDataSource* pSource = CopyTextFromGrid();
    if (pSource == NULL)
    {
        return;
    }
    // Cells are emptied only when their text reached the clipboard (another program may hold it).
    if (pSource->SetClipboard())
    {
        CutSelectedText();
    }
}

void CGridCtrl::OnEditPaste()
{
    if (!IsEditable())
    {
        return;
    }
    CCellID cell;
    const CCellRange selection = GetSelectedCellRange();
    if (IsValid(selection))
    {
        cell = selection.GetTopLeft();
    }
    else
    {
        cell = GetFocusCell();
        if (!IsValid(cell))
        {
            cell = GetTopleftNonFixedCell();
        }
        if (!IsValid(cell))
        {
            return;
        }
    }

    // A cell being edited takes the text into its edit window instead.
    if (IsItemEditing(cell.row, cell.col))
    {
        CGridCellBase* pCell = GetCell(cell.row, cell.col);
        if (pCell == NULL)
        {
            return;
        }
        CWnd* pEditWnd = pCell->GetEditWnd();
        if (pEditWnd != NULL && pEditWnd->IsKindOf(RUNTIME_CLASS(CEdit)))
        {
            pEditWnd->SendMessage(WM_PASTE, 0, 0);
            return;
        }
    }

    COleDataObject data;
    if (data.AttachClipboard())
    {
        PasteTextToGrid(cell, &data, TRUE);
    }
}

void CGridCtrl::OnEditSelectAll()
{
    SendMessageToParent(m_cellPress.row, m_cellPress.col, GRIDN_SELCHANGING);
    SelectAllCells();
    SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GRIDN_SELCHANGED);
}

void CGridCtrl::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetSelectedCount() > 0);
}

void CGridCtrl::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsEditable() && GetSelectedCount() > 0);
}

void CGridCtrl::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    CCellID cell = GetFocusCell();
    const BOOL bText = ::IsClipboardFormatAvailable(CF_UNICODETEXT) || ::IsClipboardFormatAvailable(CF_TEXT);
    pCmdUI->Enable(IsValid(cell) && IsCellEditable(cell) && bText);
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bEnableSelection);
}
