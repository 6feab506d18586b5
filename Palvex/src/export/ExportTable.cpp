/*
 * Collects a header and rows and turns them into tab-separated text. The texts are stored as given
 * and escaped only when Format runs, so the contract column found by the latest SetHeader applies
 * to rows added before it too. Header cells pass through EscapeCell like the others.
 */
#include "export/ExportTable.h"

namespace
{
const wchar_t ContractTitle[] = L"合约";
}

void CExportTable::SetHeader(const std::vector<CString>& titles)
{
    m_header = titles;
    // Reset first, so that a header without the title does not keep the column of an earlier one.
    m_contractColumn = -1;
    for (size_t i = 0; i < titles.size(); ++i)
    {
        CString title = titles[i];
        title.Trim(L" ");
        if (title.CompareNoCase(ContractTitle) == 0)
        {
            m_contractColumn = static_cast<int>(i);
            break;
        }
    }
}

void CExportTable::AddRow(const std::vector<CString>& texts)
{
    m_rows.push_back(texts);
}

CString CExportTable::Format() const
{
    if (m_header.empty())
        return CString();
    CString text = FormatLine(m_header);
    for (const std::vector<CString>& row : m_rows)
        text += FormatLine(row);
    return text;
}

CString CExportTable::FormatLine(const std::vector<CString>& texts) const
{
    CString line;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        if (i > 0)
            line += L"\t";
        line += EscapeCell(texts[i], static_cast<int>(i) == m_contractColumn);
    }
    line += L"\r\n";
    return line;
}

bool CExportTable::IsNumberText(const CString& text)
{
    const int length = text.GetLength();
    int i = 0;
    if (i < length && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    int digits = 0;
    while (i < length && text[i] >= L'0' && text[i] <= L'9')
    {
        ++i;
        ++digits;
    }
    if (i < length && text[i] == L'.')
    {
        ++i;
        while (i < length && text[i] >= L'0' && text[i] <= L'9')
        {
            ++i;
            ++digits;
        }
    }
    if (i < length && text[i] == L'%')
        ++i;
    // At least one digit and nothing left over: "-1.5%" and ".5" pass, "+" and "1,000" do not.
    return digits > 0 && i == length;
}

CString CExportTable::EscapeCell(const CString& text, bool contractColumn)
{
    CString cell = text;
    cell.Trim();
    // A lone dash is how the views show "no figure"; a spreadsheet shows it as it is.
    if (!cell.IsEmpty() && cell != L"-" && !IsNumberText(cell))
    {
        const wchar_t first = cell[0];
        if (first == L'=' || first == L'+' || first == L'-' || first == L'@')
            cell = L"'" + cell;
    }
    // Added after the trimming, which would strip these tabs again.
    if (contractColumn)
        cell = L"\t" + cell + L"\t";
    // Doubled before the outer quotes go on, so only inner ones are: a"b is written as "a""b".
    cell.Replace(L"\"", L"\"\"");
    return L"\"" + cell + L"\"";
}
