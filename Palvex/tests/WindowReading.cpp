/*
 * Most helpers act by sending window messages, so the window's handlers have run by the time the
 * helper returns; PostClick queues its message instead. Text read back is converted to UTF-8 for
 * comparison as std::string. AnswerBox shares two globals with the tests: the answer set
 * beforehand and the texts it appends.
 */
#include "WindowReading.h"

#include <Trevix/ComboBoxCheck.h>
#include <Trevix/GridCellBase.h>
#include <fw/FileDialog.h>
#include <fwtest/Files.h>
#include <fwtest/SystemDialogs.h>
#include <fwtest/Text.h>

#include <gtest/gtest.h>

#include <commctrl.h>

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
    // Mouse messages carry client coordinates: an 80 by 20 client area gives (40, 10).
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    wnd.SendMessage(WM_LBUTTONUP, 0, at);
}

void PostClick(CWnd& dialog, UINT id)
{
    CWnd* button = dialog.GetDlgItem(id);
    // Posting returns at once, so a handler that opens a modal window cannot block the caller.
    dialog.PostMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
}

T_AfterClose ReadAfterClose(CWnd& frame)
{
    T_AfterClose after;
    // Looks only at the calling thread's windows; null when none of them is active.
    after.active = ::GetActiveWindow();
    after.frameEnabled = frame.IsWindowEnabled();
    return after;
}

void TypeOver(CWnd& wnd, const wchar_t* text)
{
    HWND target = wnd.GetSafeHwnd();
    // A drop-down holds its edit as a child; a plain edit has none and is typed into directly.
    if (HWND child = ::GetWindow(target, GW_CHILD))
        target = child;
    ::SetFocus(target);
    ::SendMessageW(target, EM_SETSEL, 0, -1);
    ::SendMessageW(target, WM_CHAR, VK_BACK, 0);
    for (const wchar_t* c = text; *c != 0; ++c)
        ::SendMessageW(target, WM_CHAR, *c, 1);
}

void ChooseItem(CComboBoxCheck& box, const wchar_t* text)
{
    int index = box.GetCount() - 1;
    // Searching from the end picks the last of equal texts; an empty box leaves -1.
    while (index >= 0 && box.GetExtUserData(index) != text)
        --index;
    ASSERT_GE(index, 0) << fwtest::Utf8(text);
    box.SetCurSel(index);
    // SetCurSel sends no CBN_SELCHANGE itself, so the parent would not learn of the choice.
    box.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(box.GetDlgCtrlID(), CBN_SELCHANGE),
                                 reinterpret_cast<LPARAM>(box.GetSafeHwnd()));
}

void PressSpin(CWnd& parent, UINT id, bool up)
{
    NMUPDOWN change = {};
    change.hdr.hwndFrom = parent.GetDlgItem(id)->GetSafeHwnd();
    change.hdr.idFrom = id;
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = up ? -1 : 1;
    parent.SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&change));
}

std::string FormValue(const Json::Value& entry, const char* key)
{
    for (const Json::Value& pair : entry["form"])
    {
        // The first pair with the key wins.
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

std::wstring RememberSaveFolder(CWnd& owner, const std::wstring& folder)
{
    auto save = [&](int button, const std::wstring& file) {
        fwtest::CSystemDialogAnswers answer({{button, file, nullptr}});
        // OFN_NOCHANGEDIR keeps the working folder, which relative paths depend on.
        CFileDialog dialog(FALSE, L"txt", L"earlier.txt", OFN_NOCHANGEDIR, L"文本文件(*.txt)|*.txt||", &owner);
        dialog.DoModal();
        return answer.Answered().empty() ? std::wstring(L"<no save dialog>") : answer.Answered()[0].folder;
    };
    fwtest::RemoveTree(folder);
    fwtest::MakeFolders(folder);
    save(IDOK, fwtest::CurrentFolder() + L"\\" + folder + L"\\earlier.txt");
    // Cancelled, because this second dialog only shows which folder it starts in after the
    // accepted save.
    return save(IDCANCEL, std::wstring());
}
} // namespace palvex_test
