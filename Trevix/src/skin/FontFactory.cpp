/*
 * Swaps a font face name for an installed one, falling back to a fixed face when the name is null
 * or unknown. The first look-up enumerates the screen fonts into a static list, which the
 * factories share and later look-ups just search. Once an enumeration has succeeded, the list is
 * not refreshed.
 */
#include <Trevix/FontFactory.h>

std::vector<CString> CFontFactory::m_vFontName;
unsigned char CFontFactory::m_bIsEnumFont = 0;
CFontFactory gFontFactory;

namespace
{
// The fallback face. A constant of the library rather than a buffer of the factory, so that a
// name handed out stays valid after the factory's next fallback or its destruction.
wchar_t s_szFallbackFace[] = L"宋体";
}

CFontFactory::CFontFactory()
{
}

CFontFactory::CFontFactory(const CFontFactory&)
{
}

CFontFactory& CFontFactory::operator=(const CFontFactory&)
{
    return *this;
}

CFontFactory::~CFontFactory()
{
}

wchar_t* CFontFactory::GetExistFontName(wchar_t* pszFace)
{
    if (AssertFontIsExist(pszFace))
        return pszFace;
    return s_szFallbackFace;
}

const wchar_t* CFontFactory::GetExistFontName(const wchar_t* pszFace)
{
    if (AssertFontIsExist(pszFace))
        return pszFace;
    return s_szFallbackFace;
}

int CFontFactory::AssertFontIsExist(const wchar_t* pszFace)
{
    GetEnumSystemFont();
    if (pszFace == NULL)
        return 0;
    const CString StrFace(pszFace);
    for (const CString& StrName : m_vFontName)
    {
        if (StrName == StrFace)
            return 1;
    }
    return 0;
}

int CALLBACK CFontFactory::EnumFamScreenCallBackEx(const LOGFONTW* pFont, const TEXTMETRICW*, DWORD, LPARAM)
{
    const CString StrFace(pFont->lfFaceName);
    // A face can be reported once per character set, so a name already listed is skipped.
    // Returning 1 keeps the enumeration going; 0 would end it.
    for (const CString& StrName : m_vFontName)
    {
        if (StrName == StrFace)
            return 1;
    }
    m_vFontName.push_back(StrFace);
    return 1;
}

void CFontFactory::GetEnumSystemFont()
{
    if (m_bIsEnumFont)
        return;
    HDC hDC = ::GetWindowDC(NULL);
    if (hDC == NULL)
        return;
    LOGFONTW font;
    memset(&font, 0, sizeof(font));
    font.lfCharSet = DEFAULT_CHARSET;
    // The result is the callback's last value, so a failed run leaves the flag clear and the next
    // look-up tries again.
    if (::EnumFontFamiliesExW(hDC, &font, EnumFamScreenCallBackEx, 0, 0) != 0)
        m_bIsEnumFont = 1;
    ::ReleaseDC(NULL, hDC);
}
