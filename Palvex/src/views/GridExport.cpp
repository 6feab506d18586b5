/*
 * Copies a grid's cell texts into an export table and writes that table to a file the operator
 * picks. ExportGridToCsv leads the way: it gets the path, lets ExportGridToFile read the grid and
 * write the formatted table, and passes the outcome to ReportExport. The cells are the only
 * source, so the file carries the displayed text and not the values behind it.
 */
#include "views/GridExport.h"

#include "export/ExportFile.h"
#include "export/SavePathDialog.h"

#include <Trevix/GridCtrl.h>
#include <fw/App.h>
#include <fw/MessageBox.h>

const wchar_t ExportDoneText[] = L"导出数据成功.";
const wchar_t ExportFailedText[] = L"导出数据失败.";

namespace
{
std::vector<CString> RowTexts(CGridCtrl& grid, int row)
{
    // A missing cell gives an empty text instead of being skipped, so a row has as many texts as
    // the grid has columns and stays lined up with the header.
    std::vector<CString> texts;
    for (int column = 0; column < grid.GetColumnCount(); ++column)
    {
        CGridCellBase* cell = grid.GetCell(row, column);
        texts.push_back(cell != nullptr ? CString(cell->GetText()) : CString());
    }
    return texts;
}

// The title the operator knows the program by (监控端 in every window): the program's title
// string; the application's name only where the resources have none.
CString ApplicationTitle()
{
    CString title;
    if (title.LoadString(AFX_IDS_APP_TITLE) && !title.IsEmpty())
        return title;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->m_pszAppName != nullptr ? CString(app->m_pszAppName) : CString();
}
} // namespace

CExportTable ReadGridForExport(CGridCtrl& grid)
{
    CExportTable table;
    if (grid.GetRowCount() == 0)
        return table;
    table.SetHeader(RowTexts(grid, 0));
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
        table.AddRow(RowTexts(grid, row));
    return table;
}

bool ExportGridToFile(CGridCtrl& grid, const CString& path)
{
    const CExportTable table = ReadGridForExport(grid);
    // Returning before WriteExportFile leaves an existing file of that name untouched; the
    // operator is still told that the export was done.
    if (grid.GetRowCount() == 0)
        return true;
    return WriteExportFile(path, table.Format());
}

void ExportGridToCsv(const CString& prefix, CGridCtrl& grid)
{
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    CString path;
    if (!AskSavePath(&grid, L"csv", MakeExportFileName(prefix, now), OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT,
                     L"CSV文件(*.csv)|*.csv||", path))
        return;
    ReportExport(ExportGridToFile(grid, path));
}

void ReportExport(bool written)
{
    CWnd* active = CWnd::GetActiveWindow();
    AfxShowMessageBox(active != nullptr ? active->GetSafeHwnd() : nullptr, written ? ExportDoneText : ExportFailedText,
                      ApplicationTitle(), MB_OK);
}
