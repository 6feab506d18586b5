#pragma once
// What the window tests read back and do as the operator: a grid cell's text, a window's text,
// a click in the middle of a window, typing, a drop-down's item, a spin's arrow, a form value
// of a request the service logged, and a folder the system remembers for save dialogs.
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

// A click on a dialog's button, posted: it runs when the dialog's modal loop takes it.
void PostClick(CWnd& dialog, UINT id);

// What the operator finds once a system window (a file dialog, a box) has closed: the active
// window, and whether the frame is enabled.
struct T_AfterClose
{
    HWND active = nullptr;
    BOOL frameEnabled = TRUE;
};
T_AfterClose ReadAfterClose(CWnd& frame);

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

// Makes the folder (relative to the working folder) and saves once into it through a real save
// dialog given no start folder, as an earlier run of a program of this name would; returns the
// folder such a dialog starts in afterwards (the system remembers the last one per program
// name), to compare with CurrentFolder() + "\\" + folder.
std::wstring RememberSaveFolder(CWnd& owner, const std::wstring& folder);
} // namespace palvex_test
