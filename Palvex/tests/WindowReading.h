#pragma once
// What the window tests read back and do as the operator: a grid cell's text, a window's text,
// a click in the middle of a window, and a form value of a request the service logged.
#include <Trevix/GridCtrl.h>
#include <json/json.h>

#include <string>
#include <vector>

namespace palvex_test
{
// The cell's text in UTF-8, or "<none>" where the grid has no such cell.
std::string CellText(CGridCtrl& grid, int row, int column);

std::string WindowText(CWnd& wnd);

// A left click in the middle of the window's client area.
void Click(CWnd& wnd);

// The value of a form key of a logged request ("" when absent).
std::string FormValue(const Json::Value& entry, const char* key);

// Message boxes the code under test shows, recorded (their texts in UTF-8) instead of shown, each
// answered with g_boxAnswer: install AnswerBox with AfxSetMessageBoxHook.
extern std::vector<std::string> g_answeredBoxes;
extern int g_boxAnswer;
int CALLBACK AnswerBox(HWND hWnd, LPCTSTR text, LPCTSTR caption, UINT type);
} // namespace palvex_test
