// CGridCtrl: the column layout block and the grid's text files.
//
// A text file holds one line per row, the cells separated by the caller's character. A text that
// holds the separator or a line end, or starts with a double quote, is written between double
// quotes with its own quotes doubled, so that loading reads it back whole; every other text is
// written as it stands, as files without quotes always were.
#include <Trevix/GridCtrl.h>
#include <fw/FileException.h>
#include <fw/MessageBox.h>
#include <fw/StdioFile.h>

#include <vector>

namespace
{
const int kLayerMagic = 0x05FD4E64;
const wchar_t kQuote = L'"';
// Lines are read in pieces of this many characters and joined, so a line of any length is one.
const UINT kReadPiece = 1024;

bool NeedsQuotes(const CString& strText, wchar_t chSeparator)
{
    if (chSeparator == kQuote)
    {
        return false;
    }
    return strText.Find(chSeparator) >= 0 || strText.Find(L'\n') >= 0 || strText.Find(L'\r') >= 0
           || (!strText.IsEmpty() && strText[0] == kQuote);
}

CString TextForFile(const CString& strText, wchar_t chSeparator)
{
    if (!NeedsQuotes(strText, chSeparator))
    {
        return strText;
    }
    CString strQuoted = strText;
    strQuoted.Replace(L"\"", L"\"\"");
    return L"\"" + strQuoted + L"\"";
}

// Reads one line through its line feed (not kept); bEnded tells whether one ended it (the last
// line of a file may have none). FALSE at the end of the file.
BOOL ReadWholeLine(CStdioFile& file, CString& strLine, bool& bEnded)
{
    strLine.Empty();
    bEnded = false;
    wchar_t buffer[kReadPiece];
    bool bReadAny = false;
    while (file.ReadString(buffer, kReadPiece) != NULL)
    {
        bReadAny = true;
        strLine += buffer;
        if (!strLine.IsEmpty() && strLine[strLine.GetLength() - 1] == L'\n')
        {
            strLine.Truncate(strLine.GetLength() - 1);
            bEnded = true;
            return TRUE;
        }
    }
    return bReadAny ? TRUE : FALSE;
}

// Splits the next record of the file into its texts. A record is one line, or more when a quoted
// text holds line ends. A separator at the end of a line that ended gives a last empty text; an
// empty line gives one empty text. FALSE at the end of the file.
BOOL ReadRecord(CStdioFile& file, wchar_t chSeparator, std::vector<CString>& texts)
{
    texts.clear();
    CString strLine;
    bool bEnded = false;
    if (!ReadWholeLine(file, strLine, bEnded))
    {
        return FALSE;
    }
    int nPos = 0;
    for (;;)
    {
        CString strText;
        if (chSeparator != kQuote && nPos < strLine.GetLength() && strLine[nPos] == kQuote)
        {
            // A quoted text: up to the quote that is not doubled, across line ends.
            nPos++;
            for (;;)
            {
                if (nPos >= strLine.GetLength())
                {
                    if (!bEnded || !ReadWholeLine(file, strLine, bEnded))
                    {
                        break;  // the file ends inside the quotes: keep what there is
                    }
                    strText += L'\n';
                    nPos = 0;
                    continue;
                }
                const wchar_t ch = strLine[nPos++];
                if (ch != kQuote)
                {
                    strText += ch;
                }
                else if (nPos < strLine.GetLength() && strLine[nPos] == kQuote)
                {
                    strText += kQuote;
                    nPos++;
                }
                else
                {
                    break;
                }
            }
        }
        // The rest up to the separator (all of an unquoted text) is taken as it stands.
        while (nPos < strLine.GetLength() && strLine[nPos] != chSeparator)
        {
            strText += strLine[nPos++];
        }
        texts.push_back(strText);
        if (nPos >= strLine.GetLength())
        {
            return TRUE;
        }
        nPos++;  // past the separator
        if (nPos >= strLine.GetLength() && !bEnded)
        {
            return TRUE;  // nothing follows the separator, not even a line end
        }
    }
}
} // namespace

// ---- Column layout ---------------------------------------------------------------------------------

int CGridCtrl::GetLayer(int** pLayer)
{
    if (pLayer == NULL)
    {
        return 0;
    }
    const int nCount = 2 * m_nCols + 2;
    int* pBlock = new int[nCount];
    pBlock[0] = kLayerMagic;
    pBlock[1] = m_nCols;
    for (int i = 0; i < m_nCols; i++)
    {
        pBlock[2 + i] = m_arColOrder[i];
        pBlock[2 + m_nCols + i] = (int)m_arColWidths[i];
    }
    *pLayer = pBlock;
    return nCount;
}

void CGridCtrl::SetLayer(int* pLayer)
{
    if (pLayer == NULL || pLayer[0] != kLayerMagic || pLayer[1] != m_nCols)
    {
        return;
    }
    // The order must name every storage column once, and no width may be negative: a block from
    // elsewhere would otherwise make display columns read past the rows or share a column.
    std::vector<bool> named(m_nCols, false);
    for (int i = 0; i < m_nCols; i++)
    {
        const int nStorage = pLayer[2 + i];
        if (nStorage < 0 || nStorage >= m_nCols || named[nStorage] || pLayer[2 + m_nCols + i] < 0)
        {
            return;
        }
        named[nStorage] = true;
    }
    for (int i = 0; i < m_nCols; i++)
    {
        m_arColOrder[i] = pLayer[2 + i];
        m_arColWidths[i] = (UINT)pLayer[2 + m_nCols + i];
    }
}

// ---- Text files ------------------------------------------------------------------------------------

int CGridCtrl::Save(const wchar_t* filename, wchar_t chSeparator)
{
    CStdioFile file;
    CFileException error;
    if (filename == NULL || !file.Open(filename, CFile::modeWrite | CFile::modeCreate | CFile::typeText, &error))
    {
        error.ReportError();
        return FALSE;
    }
    try
    {
        for (int row = 0; row < m_nRows; row++)
        {
            CString strLine;
            for (int col = 0; col < m_nCols; col++)
            {
                strLine += TextForFile(GetItemText(row, col), chSeparator);
                strLine += (col + 1 < m_nCols) ? chSeparator : L'\n';
            }
            file.WriteString(strLine);
        }
        file.Close();
    }
    catch (CFileException* e)
    {
        e->Delete();
        file.Abort();
        AfxMessageBox(L"Unable to save grid list", MB_OK);
        return FALSE;
    }
    return TRUE;
}

int CGridCtrl::Load(const wchar_t* filename, wchar_t chSeparator)
{
    if (GetVirtualMode())
    {
        return FALSE;
    }
    CStdioFile file;
    CFileException error;
    if (filename == NULL || !file.Open(filename, CFile::modeRead | CFile::typeText, &error))
    {
        error.ReportError();
        return FALSE;
    }
    DeleteAllItems();
    try
    {
        std::vector<CString> texts;
        for (int nLine = 0; ReadRecord(file, chSeparator, texts); nLine++)
        {
            if (nLine == 0)
            {
                // The headings make the columns, and with the first one row 0 that holds them.
                for (const CString& strHeading : texts)
                {
                    InsertColumn(strHeading, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                }
                continue;
            }
            const int row = InsertRow(texts[0]);
            for (size_t col = 1; col < texts.size() && (int)col < m_nCols; col++)
            {
                SetItemText(row, (int)col, texts[col]);
            }
        }
        AutoSizeColumns(GetAutoSizeStyle());
        file.Close();
    }
    catch (CFileException* e)
    {
        e->Delete();
        file.Abort();
        AfxMessageBox(L"Unable to load grid data", MB_OK);
        return FALSE;
    }
    return TRUE;
}
