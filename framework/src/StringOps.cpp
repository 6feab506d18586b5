// Character conversions, msvcrt formatting and string resources behind CStringT.
#include <fw/StringOps.h>
#include <fw/ModuleState.h>
#include <stdio.h>
#include <oleauto.h>
#include <string>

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

// Formatting goes through msvcrt (the underscore names: the Microsoft meaning of %s and
// %I64d). Text of the other character type (%S, %hs, %ls, ...; %C, %hc, %lc) is converted here
// in the ANSI code page, because msvcrt would convert it in the C runtime's locale, which the
// framework leaves at "C" (ASCII only). A format without such a specification goes to msvcrt
// whole; one with it is formatted one specification at a time.
namespace
{
template <typename C> struct Fmt;

template <> struct Fmt<wchar_t>
{
    typedef char Other;
    static int Length(const wchar_t* f, va_list a) { return _vscwprintf(f, a); }
    static int Into(wchar_t* d, size_t n, const wchar_t* f, va_list a) { return _vsnwprintf(d, n, f, a); }
    static int Convert(const char* p, int n, std::wstring& out)
    {
        int nOut = MultiByteToWideChar(CP_ACP, 0, p, n, NULL, 0);
        out.resize((size_t)(nOut > 0 ? nOut : 0));
        if (nOut > 0)
            MultiByteToWideChar(CP_ACP, 0, p, n, &out[0], nOut);
        return nOut;
    }
    // The type letter that means "the other type" with no size prefix.
    static bool IsOtherBySize(wchar_t size) { return size == L'h'; }
    static bool IsOwnBySize(wchar_t size) { return size == L'l' || size == L'w'; }
};

template <> struct Fmt<char>
{
    typedef wchar_t Other;
    static int Length(const char* f, va_list a) { return _vscprintf(f, a); }
    static int Into(char* d, size_t n, const char* f, va_list a) { return _vsnprintf(d, n, f, a); }
    static int Convert(const wchar_t* p, int n, std::string& out)
    {
        int nOut = WideCharToMultiByte(CP_ACP, 0, p, n, NULL, 0, NULL, NULL);
        out.resize((size_t)(nOut > 0 ? nOut : 0));
        if (nOut > 0)
            WideCharToMultiByte(CP_ACP, 0, p, n, &out[0], nOut, NULL, NULL);
        return nOut;
    }
    static bool IsOtherBySize(char size) { return size == 'l' || size == 'w'; }
    static bool IsOwnBySize(char size) { return size == 'h'; }
};

// One specification: the text from '%' to the type letter.
template <typename C> struct Spec
{
    std::basic_string<C> flags;  // "-+ #0"
    bool bStarWidth = false;
    std::basic_string<C> width;
    bool bHasPrecision = false;
    bool bStarPrecision = false;
    std::basic_string<C> precision;
    std::basic_string<C> size;   // h, hh, l, ll, L, I, I32, I64, w, j, z, t
    C type = 0;
};

template <typename C> bool ParseSpec(const C*& p, Spec<C>& spec)
{
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0')
        spec.flags += *p++;
    if (*p == '*') {
        spec.bStarWidth = true;
        ++p;
    } else
        while (*p >= '0' && *p <= '9')
            spec.width += *p++;
    if (*p == '.') {
        spec.bHasPrecision = true;
        ++p;
        if (*p == '*') {
            spec.bStarPrecision = true;
            ++p;
        } else
            while (*p >= '0' && *p <= '9')
                spec.precision += *p++;
    }
    if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
        spec.size.assign(p, 3);
        p += 3;
    } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
        spec.size.assign(p, 3);
        p += 3;
    } else if ((p[0] == 'h' && p[1] == 'h') || (p[0] == 'l' && p[1] == 'l')) {
        spec.size.assign(p, 2);
        p += 2;
    } else if (*p == 'h' || *p == 'l' || *p == 'L' || *p == 'I' || *p == 'w' || *p == 'j' || *p == 'z' || *p == 't') {
        spec.size.assign(p, 1);
        ++p;
    }
    if (*p == 0)
        return false;
    spec.type = *p++;
    return true;
}

// Whether the conversion takes text (or a character) of the other type.
template <typename C> bool IsCrossType(const Spec<C>& spec)
{
    C lower = spec.type == 'S' ? 's' : spec.type == 'C' ? 'c' : spec.type;
    if (lower != 's' && lower != 'c')
        return false;
    C size = spec.size.size() == 1 ? spec.size[0] : 0;
    if (Fmt<C>::IsOtherBySize(size))
        return true;
    if (Fmt<C>::IsOwnBySize(size))
        return false;
    return spec.type == 'S' || spec.type == 'C';
}

template <typename C> bool HasCrossType(const C* p)
{
    while (*p != 0) {
        if (*p++ != '%')
            continue;
        if (*p == '%') {
            ++p;
            continue;
        }
        Spec<C> spec;
        if (!ParseSpec(p, spec))
            return false;
        if (IsCrossType(spec))
            return true;
    }
    return false;
}

// Formats one piece with msvcrt through a variadic call, so that the argument is passed the way
// printf expects it.
template <typename C> int PieceLength(const C* spec, ...)
{
    va_list a;
    va_start(a, spec);
    int n = Fmt<C>::Length(spec, a);
    va_end(a);
    return n;
}

template <typename C> void PieceInto(C* dest, size_t n, const C* spec, ...)
{
    va_list a;
    va_start(a, spec);
    Fmt<C>::Into(dest, n, spec, a);
    va_end(a);
}

template <typename C, typename... Args> bool AppendPiece(std::basic_string<C>& out, const std::basic_string<C>& spec,
                                                          Args... args)
{
    int n = PieceLength<C>(spec.c_str(), args...);
    if (n < 0)
        return false;
    size_t nOld = out.size();
    out.resize(nOld + (size_t)n + 1);
    PieceInto<C>(&out[nOld], (size_t)n + 1, spec.c_str(), args...);
    out.resize(nOld + (size_t)n);
    return true;
}

template <typename C> std::basic_string<C> NumberText(int n)
{
    char buffer[16];
    snprintf(buffer, sizeof(buffer), "%d", n);
    return std::basic_string<C>(buffer, buffer + strlen(buffer));
}

// The whole format, one specification at a time; false for a bad format.
template <typename C> bool FormatPieces(std::basic_string<C>& out, const C* p, va_list args)
{
    typedef typename Fmt<C>::Other Other;
    while (*p != 0) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += *p++;
            continue;
        }
        Spec<C> spec;
        if (!ParseSpec(p, spec))
            return false;
        // Star width and precision are taken first, and written into the piece as numbers.
        std::basic_string<C> piece(1, (C)'%');
        piece += spec.flags;
        piece += spec.bStarWidth ? NumberText<C>(va_arg(args, int)) : spec.width;
        if (spec.bHasPrecision) {
            piece += (C)'.';
            piece += spec.bStarPrecision ? NumberText<C>(va_arg(args, int)) : spec.precision;
        }
        if (IsCrossType(spec)) {
            piece += (C)(spec.type == 'S' || spec.type == 's' ? 's' : 'c');
            std::basic_string<C> converted;
            if (spec.type == 'S' || spec.type == 's') {
                const Other* pOther = va_arg(args, const Other*);
                if (pOther == NULL) {
                    const char* pszNull = "(null)";
                    converted.assign(pszNull, pszNull + 6);
                } else {
                    int nLength = 0;
                    while (pOther[nLength] != 0)
                        ++nLength;
                    Fmt<C>::Convert(pOther, nLength, converted);
                }
                if (!AppendPiece<C>(out, piece, converted.c_str()))
                    return false;
            } else {
                Other ch = (Other)va_arg(args, int);
                Fmt<C>::Convert(&ch, 1, converted);
                // A character that takes two bytes goes in as text of its own.
                if (converted.size() == 1) {
                    if (!AppendPiece<C>(out, piece, (int)converted[0]))
                        return false;
                } else {
                    piece.back() = (C)'s';
                    if (!AppendPiece<C>(out, piece, converted.c_str()))
                        return false;
                }
            }
            continue;
        }
        piece += spec.size;
        piece += spec.type;
        const std::string size(spec.size.begin(), spec.size.end());
        // 64-bit integers; 'I', 'z' and 't' are pointer-sized.
        const bool b64 = size == "I64" || size == "ll" || size == "j" || size == "I" || size == "z" || size == "t";
        bool bOk;
        switch (spec.type) {
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
            bOk = b64 ? AppendPiece<C>(out, piece, va_arg(args, long long)) : AppendPiece<C>(out, piece, va_arg(args, int));
            break;
        case 'c': case 'C':
            bOk = AppendPiece<C>(out, piece, va_arg(args, int));
            break;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
            bOk = AppendPiece<C>(out, piece, va_arg(args, double));
            break;
        case 'n':
            (void)va_arg(args, void*);  // never written
            bOk = true;
            break;
        default:  // s, S of the own type, p, Z: a pointer
            bOk = AppendPiece<C>(out, piece, va_arg(args, void*));
            break;
        }
        if (!bOk)
            return false;
    }
    return true;
}

template <typename C> int FormatLengthT(const C* pszFormat, va_list args)
{
    if (!HasCrossType(pszFormat))
        return Fmt<C>::Length(pszFormat, args);
    std::basic_string<C> out;
    if (!FormatPieces(out, pszFormat, args))
        return -1;
    return (int)out.size();
}

template <typename C> void FormatIntoT(C* pDest, int nCount, const C* pszFormat, va_list args)
{
    if (nCount <= 0)
        return;
    int n;
    if (!HasCrossType(pszFormat)) {
        n = Fmt<C>::Into(pDest, (size_t)nCount, pszFormat, args);
    } else {
        std::basic_string<C> out;
        n = FormatPieces(out, pszFormat, args) ? (int)out.size() : -1;
        if (n >= 0) {
            int nCopy = n < nCount ? n : nCount - 1;
            memcpy(pDest, out.data(), sizeof(C) * (size_t)nCopy);
            n = nCopy;
        }
    }
    pDest[(n >= 0 && n < nCount) ? n : nCount - 1] = 0;
}
} // namespace

int FormatLength(const wchar_t* pszFormat, va_list args)
{
    return FormatLengthT(pszFormat, args);
}

int FormatLength(const char* pszFormat, va_list args)
{
    return FormatLengthT(pszFormat, args);
}

void FormatInto(wchar_t* pDest, int nCount, const wchar_t* pszFormat, va_list args)
{
    FormatIntoT(pDest, nCount, pszFormat, args);
}

void FormatInto(char* pDest, int nCount, const char* pszFormat, va_list args)
{
    FormatIntoT(pDest, nCount, pszFormat, args);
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
