#pragma once
// CExportTable: the text of a grid export, built without a window. The file is what the
// desk's spreadsheets open: UTF-16 with a byte-order mark, one line per row ended by CR LF,
// cells separated by tabs, every cell in double quotation marks. A cell text that a spreadsheet
// would run as a formula (it begins with "=", "+", "-" or "@" and is not a number) gets a leading
// apostrophe; numbers keep their signs. The contract column's cells are wrapped in tabs inside
// the quotes, so that codes made of digits stay texts.
#include <fw/Core.h>

#include <vector>

class CExportTable
{
public:
    // The header texts; the first whose trimmed text is "合约" (any case) is the contract column.
    void SetHeader(const std::vector<CString>& titles);
    void AddRow(const std::vector<CString>& texts);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }

    // The whole file's text (without the byte-order mark); empty without a header.
    CString Format() const;

    // One cell as written between the tabs.
    static CString EscapeCell(const CString& text, bool contractColumn);
    // A plain number: optional sign, digits with an optional decimal part, optional "%".
    static bool IsNumberText(const CString& text);

private:
    CString FormatLine(const std::vector<CString>& texts) const;

    std::vector<CString> m_header;
    std::vector<std::vector<CString>> m_rows;
    int m_contractColumn = -1;
};
