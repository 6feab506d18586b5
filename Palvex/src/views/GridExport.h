#pragma once
// The export of a view's grid to a ".csv" file, offered on the views' context menus. Every row
// of the grid is written (not only those on screen), as the cells show them; see CExportTable
// for the file's form.
#include "export/ExportTable.h"

class CGridCtrl;

extern const wchar_t ExportDoneText[];     // "导出数据成功."
extern const wchar_t ExportFailedText[];   // "导出数据失败."

// The header and every row of the grid, read through its cells.
CExportTable ReadGridForExport(CGridCtrl& grid);

// Writes the grid to the file, replacing it; false when the file could not be written. A grid
// without rows writes nothing and succeeds.
bool ExportGridToFile(CGridCtrl& grid, const CString& path);

// Asks for the file (proposing prefix + the local time; an existing file only after the
// operator agreed to replace it), writes it and says whether it worked. A cancelled dialog
// writes and says nothing.
void ExportGridToCsv(const CString& prefix, CGridCtrl& grid);

// Says over the active window whether the export was written, captioned with the program's
// title.
void ReportExport(bool written);
