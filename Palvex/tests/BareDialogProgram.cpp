// The reference of the start-up benchmark (not a test): a bare Win32 program that shows one modal
// dialog of about the login dialog's make (two edits, a check box, two buttons) from a template
// in memory, and ends when it is closed. No framework, no C++ runtime DLLs: what any dialog
// program pays to start under the same Wine prefix and display.
#include <windows.h>

#include <cstring>

namespace
{
// A dialog template built in memory: the dialog's header, then its items.
class CTemplate
{
public:
    CTemplate(const wchar_t* title, short cx, short cy, WORD items)
    {
        DLGTEMPLATE dialog = {};
        dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
        dialog.cdit = items;
        dialog.cx = cx;
        dialog.cy = cy;
        Append(&dialog, sizeof(dialog));
        AppendWord(0);   // no menu
        AppendWord(0);   // the dialog class
        AppendText(title);
        AppendWord(9);
        AppendText(L"MS Shell Dlg");
    }

    // classAtom: 0x0080 button, 0x0081 edit, 0x0082 static.
    void Item(WORD id, DWORD style, short x, short y, short cx, short cy, WORD classAtom, const wchar_t* text)
    {
        while (m_count % 2 != 0)
            AppendWord(0);   // items start on a DWORD
        DLGITEMTEMPLATE item = {};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = id;
        Append(&item, sizeof(item));
        AppendWord(0xFFFF);
        AppendWord(classAtom);
        AppendText(text);
        AppendWord(0);   // no creation data
    }

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words); }

private:
    // The template is a few hundred words: the buffer is far larger.
    void Append(const void* data, size_t bytes)
    {
        std::memcpy(&m_words[m_count], data, bytes);
        m_count += bytes / sizeof(WORD);
    }
    void AppendWord(WORD word) { m_words[m_count++] = word; }
    void AppendText(const wchar_t* text)
    {
        for (; *text != 0; ++text)
            AppendWord(static_cast<WORD>(*text));
        AppendWord(0);
    }

    alignas(DWORD) WORD m_words[2048] = {};
    size_t m_count = 0;
};

INT_PTR CALLBACK DialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
    {
        EndDialog(hDlg, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}
} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int)
{
    CTemplate dialog(L"Login", 220, 110, 7);
    dialog.Item(1001, SS_LEFT, 10, 12, 50, 10, 0x0082, L"Account");
    dialog.Item(1002, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 65, 10, 145, 14, 0x0081, L"");
    dialog.Item(1003, SS_LEFT, 10, 34, 50, 10, 0x0082, L"Password");
    dialog.Item(1004, ES_AUTOHSCROLL | ES_PASSWORD | WS_BORDER | WS_TABSTOP, 65, 32, 145, 14, 0x0081, L"");
    dialog.Item(1005, BS_AUTOCHECKBOX | WS_TABSTOP, 65, 54, 145, 12, 0x0080, L"Remember");
    dialog.Item(IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 86, 50, 16, 0x0080, L"OK");
    dialog.Item(IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 160, 86, 50, 16, 0x0080, L"Cancel");
    return static_cast<int>(DialogBoxIndirectParamW(instance, dialog.Get(), nullptr, DialogProc, 0));
}
