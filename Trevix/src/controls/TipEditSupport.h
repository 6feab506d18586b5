#pragma once
// What the self-painted edits with tip texts (CMoneyEdit, CEditFlat, CSpecialCEdit) share: making
// a font again from a caller's description, and giving the edit window its font and password
// character once it exists.
#include <fw/Window.h>

// FALSE, and the font left as it was, without a description.
inline bool RemakeFont(CFont& font, const LOGFONT* pFont)
{
    if (pFont == NULL)
        return false;
    font.DeleteObject();
    font.CreateFontIndirect(pFont);
    return true;
}

// A password character of 0 leaves the edit's own.
inline void SendEditFontAndPassword(CWnd& edit, CFont& fontEdit, wchar_t chPassword)
{
    edit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(fontEdit.GetSafeHandle()), TRUE);
    if (chPassword != 0)
        edit.SendMessage(EM_SETPASSWORDCHAR, chPassword);
}
