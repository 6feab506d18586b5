/*
 * Builds the table font by asking GDI for each preferred face in turn and taking the first one
 * found.
 */
#include "dialogs/TableFont.h"

#include <windows.h>

namespace
{
int CALLBACK FontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    // Returning zero ends the enumeration, as one match is enough.
    return 0;
}

bool FontInstalled(const wchar_t* face)
{
    LOGFONTW lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC dc = ::GetDC(nullptr);
    ::EnumFontFamiliesExW(dc, &lf, &FontFound, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, dc);
    return found;
}
} // namespace

void MakeFixedWidthTableFont(CFont& font)
{
    static const wchar_t* const Faces[] = {L"NSimSun", L"新宋体", L"WenQuanYi Micro Hei Mono", L"Courier New"};
    LOGFONTW lf = {};
    // A negative height sets the character height, without the internal leading that a positive
    // one includes.
    lf.lfHeight = -14;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    for (const wchar_t* face : Faces)
    {
        if (FontInstalled(face))
        {
            wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
            break;
        }
    }
    // If no face was found the name is still empty, and GDI chooses a font by the remaining
    // fields.
    font.CreateFontIndirect(&lf);
}
