#include <share/WinFuncs.h>
#include <commctrl.h>

void CreateToolTips(HWND owner, wchar_t* text, RECT* area)
{
    RECT rect;
    if (area)
        rect = *area;
    else if (!owner || !GetClientRect(owner, &rect))
        return;

    INITCOMMONCONTROLSEX init = {sizeof(init), 0xFF};
    InitCommonControlsEx(&init);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr);
    if (!tip)
        return;
    SetWindowPos(tip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    // The classic record size (no lParam/lpReserved): understood by every version of the control.
    TOOLINFOW info = {};
    info.cbSize = TTTOOLINFOW_V1_SIZE;
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = 0;
    info.rect = rect;
    info.hinst = instance;
    info.lpszText = text;
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}
