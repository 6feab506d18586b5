/*
 * Fills in a font description and creates the font from it.
 */
#include "dialogs/DialogFont.h"

#include <Trevix/FontFactory.h>

#include <windows.h>

CString MakeDialogFont(CFont& font, LONG weight)
{
    const wchar_t* found = gFontFactory.GetExistFontName(L"微软雅黑");
    const CString face = found != nullptr ? found : L"微软雅黑";
    LOGFONTW lf = {};
    lf.lfHeight = 18;
    lf.lfWeight = weight;
    lf.lfQuality = 2;
    lf.lfPitchAndFamily = 0x12;
    // The structure was zeroed, so copying at most LF_FACESIZE - 1 characters leaves the name
    // terminated.
    wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    font.CreateFontIndirect(&lf);
    return face;
}
