#include "WindowReading.h"

#include <Trevix/GridCellBase.h>
#include <fwtest/Text.h>

namespace palvex_test
{
std::string CellText(CGridCtrl& grid, int row, int column)
{
    CGridCellBase* cell = grid.GetCell(row, column);
    return cell != nullptr ? fwtest::Utf8(cell->GetText()) : std::string("<none>");
}

std::string WindowText(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return fwtest::Utf8(text);
}

void Click(CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(&rect);
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    wnd.SendMessage(WM_LBUTTONUP, 0, at);
}

std::string FormValue(const Json::Value& entry, const char* key)
{
    for (const Json::Value& pair : entry["form"])
    {
        if (pair[0].asString() == key)
            return pair[1].asString();
    }
    return std::string();
}
std::vector<std::string> g_answeredBoxes;
int g_boxAnswer = IDNO;

int CALLBACK AnswerBox(HWND, LPCTSTR text, LPCTSTR, UINT)
{
    g_answeredBoxes.push_back(fwtest::Utf8(text));
    return g_boxAnswer;
}
} // namespace palvex_test
