/*
 * Creates a trade font in the caller's CFont: the one-argument overload supplies the record by
 * value, the font factory turns its face name into the one used, and the caller keeps ownership.
 */
#include <Trevix/SkinManager.h>
#include <Trevix/FontFactory.h>
#include <fw/Gdi.h>

CFont* CSkinManager::GetTradeFont(const E_SysFontTrade& eKey, CFont& font)
{
    LOGFONTW record = GetTradeFont(eKey);
    const wchar_t* pszFace = gFontFactory.GetExistFontName(static_cast<const wchar_t*>(record.lfFaceName));
    font.CreateFont(record.lfHeight, record.lfWidth, record.lfEscapement, record.lfOrientation, record.lfWeight,
                    record.lfItalic, record.lfUnderline, record.lfStrikeOut, record.lfCharSet, record.lfOutPrecision,
                    record.lfClipPrecision, record.lfQuality, record.lfPitchAndFamily, pszFace);
    return &font;
}
