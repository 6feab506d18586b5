#pragma once
// CFontFactory: is a font face installed, and if not, which face to use instead. The screen's
// font families are enumerated once per process, on the first question (not while Trevix is
// being loaded: enumerating fonts there would run under the loader lock); every factory shares
// that list. gFontFactory is the process-wide factory; a short-lived one on the stack answers
// alike.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>
#include <vector>

class TREVIX_API CFontFactory
{
public:
    CFontFactory();
    CFontFactory(const CFontFactory& other);
    CFontFactory& operator=(const CFontFactory& other);
    virtual ~CFontFactory();

    // pszFace itself when that face is installed, else the fallback face "宋体". The fallback
    // text is a constant of the library: it stays valid for the life of the process and must
    // not be written to.
    wchar_t* GetExistFontName(wchar_t* pszFace);
    // Same answer for a constant face name.
    const wchar_t* GetExistFontName(const wchar_t* pszFace);

    // The face names of the installed screen font families, each once, in enumeration order,
    // and whether an enumeration has succeeded. Filled by the first question of the process.
    static std::vector<CString> m_vFontName;
    static unsigned char m_bIsEnumFont;

private:
    int AssertFontIsExist(const wchar_t* pszFace);
    static int CALLBACK EnumFamScreenCallBackEx(const LOGFONTW* pFont, const TEXTMETRICW* pMetrics,
                                                DWORD nFontType, LPARAM lParam);
    static void GetEnumSystemFont();
};

TREVIX_API extern CFontFactory gFontFactory;
