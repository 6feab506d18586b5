#pragma once
// What the window tests read back and do as the operator: a grid cell's text, a window's text,
// a click in the middle of a window, typing, a drop-down's item, a spin's arrow, and a form value
// of a request the service logged.
#include <Trevix/GridCtrl.h>
#include <json/json.h>

#include <string>
#include <vector>

class CComboBoxCheck;

namespace palvex_test
{
// The cell's text in UTF-8, or "<none>" where the grid has no such cell.
std::string CellText(CGridCtrl& grid, int row, int column);

std::string WindowText(CWnd& wnd);

// A left click in the middle of the window's client area.
void Click(CWnd& wnd);

// Text typed into an edit (or a drop-down's own edit) over what it holds.
void TypeOver(CWnd& wnd, const wchar_t* text);

// The drop-down's item with the text chosen as the operator picks it: the selection, then the
// notification to the box's parent. Fails the test when no item has the text.
void ChooseItem(CComboBoxCheck& box, const wchar_t* text);

// A spin's arrow of the parent's control pressed (up: a negative delta).
void PressSpin(CWnd& parent, UINT id, bool up);

// The value of a form key of a logged request ("" when absent).
std::string FormValue(const Json::Value& entry, const char* key);

// Message boxes the code under test shows, recorded (their texts in UTF-8) instead of shown, each
// answered with g_boxAnswer: install AnswerBox with AfxSetMessageBoxHook.
extern std::vector<std::string> g_answeredBoxes;
extern int g_boxAnswer;
int CALLBACK AnswerBox(HWND hWnd, LPCTSTR text, LPCTSTR caption, UINT type);
} // namespace palvex_test
