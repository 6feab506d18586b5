/*
 * Three independent window helpers: one attaches a tooltip to an area of a window, one paints a
 * small corner mark, one breaks a long menu into columns. They keep no state between calls and
 * return nothing, so a failure only leaves the tip, mark or column break missing.
 */
#include <share/WinFuncs.h>
#include <fw/Brush.h>
#include <fw/DC.h>
#include <fw/Menu.h>
#include <fw/Pen.h>
#include <commctrl.h>
#include <algorithm>

// Without an area the whole client rectangle is used. Each call makes a new tip window, owned by
// the given window and destroyed along with it.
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
    // The control watches the owner's mouse messages itself, so the owner need not relay them.
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = 0;
    info.rect = rect;
    info.hinst = instance;
    info.lpszText = text;
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void DrawPolygonBorder(CDC* dc, CRect rect, bool leftCorner, COLORREF fill, COLORREF border)
{
    if (!dc || !dc->GetSafeHdc())
        return;
    const int half = 6;
    const int top = rect.top;
    const int bottom = top + 12;
    POINT points[7];
    if (leftCorner)
    {
        const int l = rect.left;
        const int r = l + 12;
        const POINT mark[7] = {{l, top}, {r, top}, {r, top + 1}, {l + half, top + 1},
                               {l + 1, top + half}, {l + 1, bottom}, {l, bottom}};
        std::copy(mark, mark + 7, points);
    }
    else
    {
        // The right edge of a rectangle is exclusive: with right = 100 the mark runs from 87 to
        // 99.
        const int l = rect.right - 13;
        const int r = rect.right - 1;
        const POINT mark[7] = {{l, top}, {r, top}, {r, bottom}, {r - 1, bottom},
                               {r - 1, top + half}, {r - half, top + 1}, {l, top + 1}};
        std::copy(mark, mark + 7, points);
    }
    CPen pen(PS_SOLID, 1, border);
    CBrush brush(fill);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Polygon(points, 7);
    // The locals are destroyed on return, and a GDI object must not be deleted while still
    // selected.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void MultiColumnMenu(CMenu& menu, int itemsPerColumn)
{
    if (itemsPerColumn <= 0)
        itemsPerColumn = 15;
    const int count = static_cast<int>(menu.GetMenuItemCount());
    if (count <= 0)
        return;
    for (int i = 0; i <= count / itemsPerColumn; ++i)
    {
        // 40 items at 15 per column break at 15 and 30; 30 items break only at 15, so no empty
        // column follows.
        const int position = itemsPerColumn * (i + 1);
        if (position >= count)
            break;
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        if (!menu.GetMenuItemInfo(position, &info, TRUE))
            continue;
        // Added to the flags just read, so separators and other types survive.
        info.fType |= MFT_MENUBARBREAK;
        menu.SetMenuItemInfo(position, &info, TRUE);
    }
}
