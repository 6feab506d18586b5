// Character conversions, msvcrt formatting and string resources behind CStringT.
#include <fw/StringOps.h>
#include <fw/ModuleState.h>
#include <stdio.h>
#include <oleauto.h>

namespace fw
{
namespace detail
{
const StringNil g_stringNil = {0, 0, {0, 0}};

int WideFromAnsiLength(const char* psz, int nLength)
{
    if (psz == NULL || nLength <= 0)
        return 0;
    return MultiByteToWideChar(CP_ACP, 0, psz, nLength, NULL, 0);
}

int WideFromAnsi(wchar_t* pDest, int nDest, const char* psz, int nLength)
{
    if (psz == NULL || nLength <= 0 || nDest <= 0)
        return 0;
    return MultiByteToWideChar(CP_ACP, 0, psz, nLength, pDest, nDest);
}

int AnsiFromWideLength(const wchar_t* psz, int nLength)
{
    if (psz == NULL || nLength <= 0)
        return 0;
    return WideCharToMultiByte(CP_ACP, 0, psz, nLength, NULL, 0, NULL, NULL);
}

int AnsiFromWide(char* pDest, int nDest, const wchar_t* psz, int nLength)
{
    if (psz == NULL || nLength <= 0 || nDest <= 0)
        return 0;
    return WideCharToMultiByte(CP_ACP, 0, psz, nLength, pDest, nDest, NULL, NULL);
}

// The underscore names are always msvcrt's (the Microsoft meaning of %s and %I64d).
int FormatLength(const wchar_t* pszFormat, va_list args)
{
    return _vscwprintf(pszFormat, args);
}

int FormatLength(const char* pszFormat, va_list args)
{
    return _vscprintf(pszFormat, args);
}

void FormatInto(wchar_t* pDest, int nCount, const wchar_t* pszFormat, va_list args)
{
    int n = _vsnwprintf(pDest, (size_t)nCount, pszFormat, args);
    pDest[(n >= 0 && n < nCount) ? n : nCount - 1] = 0;
}

void FormatInto(char* pDest, int nCount, const char* pszFormat, va_list args)
{
    int n = _vsnprintf(pDest, (size_t)nCount, pszFormat, args);
    pDest[(n >= 0 && n < nCount) ? n : nCount - 1] = 0;
}

wchar_t* FormatMessageBuffer(const wchar_t* pszFormat, va_list* pArgs)
{
    wchar_t* p = NULL;
    if (::FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, pszFormat, 0, 0,
                         reinterpret_cast<LPWSTR>(&p), 0, pArgs) == 0)
        return NULL;
    return p;
}

char* FormatMessageBuffer(const char* pszFormat, va_list* pArgs)
{
    char* p = NULL;
    if (::FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, pszFormat, 0, 0,
                         reinterpret_cast<LPSTR>(&p), 0, pArgs) == 0)
        return NULL;
    return p;
}

void FreeMessageBuffer(void* p)
{
    if (p != NULL)
        ::LocalFree(p);
}

// A string table is stored in blocks of 16 strings (block = id / 16 + 1), each a count of
// UTF-16 units followed by the units.
BOOL FindStringResource(HINSTANCE hInstance, UINT nID, const wchar_t** ppch, int* pnLength)
{
    HRSRC hResource = ::FindResourceW(hInstance, MAKEINTRESOURCEW((nID >> 4) + 1), RT_STRING);
    if (hResource == NULL)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInstance, hResource);
    DWORD nSize = ::SizeofResource(hInstance, hResource);
    const WORD* p = static_cast<const WORD*>(::LockResource(hGlobal));
    if (p == NULL)
        return FALSE;
    const WORD* pEnd = p + nSize / sizeof(WORD);
    for (UINT i = 0; i < (nID & 15); ++i) {
        if (p >= pEnd)
            return FALSE;
        p += 1 + *p;
    }
    if (p >= pEnd || *p == 0 || p + 1 + *p > pEnd)
        return FALSE;
    *pnLength = *p;
    *ppch = reinterpret_cast<const wchar_t*>(p + 1);
    return TRUE;
}

HINSTANCE StringResourceHandle()
{
    return AfxGetResourceHandle();
}

// Only single-byte ASCII letters change case; a lead byte takes its trail byte along
// untouched, so GBK text keeps its characters.
void MakeUpperAnsi(char* psz, int nLength)
{
    for (int i = 0; i < nLength; ++i) {
        unsigned char c = (unsigned char)psz[i];
        if (IsDBCSLeadByteEx(CP_ACP, c) && i + 1 < nLength)
            ++i;
        else if (c >= 'a' && c <= 'z')
            psz[i] = (char)(c - 'a' + 'A');
    }
}

void MakeLowerAnsi(char* psz, int nLength)
{
    for (int i = 0; i < nLength; ++i) {
        unsigned char c = (unsigned char)psz[i];
        if (IsDBCSLeadByteEx(CP_ACP, c) && i + 1 < nLength)
            ++i;
        else if (c >= 'A' && c <= 'Z')
            psz[i] = (char)(c - 'A' + 'a');
    }
}

// Folds to lower case as the runtime's case-blind comparison does, so '_' sorts before letters.
int CompareNoCaseAnsi(const char* psz1, const char* psz2)
{
    const unsigned char* p1 = reinterpret_cast<const unsigned char*>(psz1);
    const unsigned char* p2 = reinterpret_cast<const unsigned char*>(psz2);
    bool bTrail = false;
    for (;; ++p1, ++p2) {
        unsigned c1 = *p1;
        unsigned c2 = *p2;
        if (!bTrail) {
            if (c1 >= 'A' && c1 <= 'Z')
                c1 += 'a' - 'A';
            if (c2 >= 'A' && c2 <= 'Z')
                c2 += 'a' - 'A';
        }
        if (c1 != c2)
            return c1 < c2 ? -1 : 1;
        if (c1 == 0)
            return 0;
        bTrail = !bTrail && IsDBCSLeadByteEx(CP_ACP, (BYTE)*p1);
    }
}

BSTR AllocSysString(const wchar_t* pch, int nLength)
{
    return ::SysAllocStringLen(pch, (UINT)nLength);
}
} // namespace detail
} // namespace fw
