#pragma once
// Character-level operations behind CStringT, one set per character type. Wide text uses the
// C runtime (msvcrt) as the original does; byte strings are treated as bytes for searching (they
// carry GBK text, UTF-8 or binary codec data alike) and as ANSI-code-page text, skipping the
// trail bytes of double-byte characters, for changing and ignoring case.
#include <fw/Memory.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>
#include <ctype.h>
#include <type_traits>

template <typename BaseType> class CStringT;

namespace fw
{
namespace detail
{
// Conversions between the ANSI code page (CP_ACP) and UTF-16. The count forms return the number
// of characters the result needs (no terminator); the copy forms write at most nDest.
FW_API int WideFromAnsiLength(const char* psz, int nLength);
FW_API int WideFromAnsi(wchar_t* pDest, int nDest, const char* psz, int nLength);
FW_API int AnsiFromWideLength(const wchar_t* psz, int nLength);
FW_API int AnsiFromWide(char* pDest, int nDest, const wchar_t* psz, int nLength);

// msvcrt formatting (Microsoft meaning of %s/%S, %I64d): the length of the result, or -1 for
// a bad format; and the formatting itself into a buffer of nCount characters.
FW_API int FormatLength(const wchar_t* pszFormat, va_list args);
FW_API int FormatLength(const char* pszFormat, va_list args);
FW_API void FormatInto(wchar_t* pDest, int nCount, const wchar_t* pszFormat, va_list args);
FW_API void FormatInto(char* pDest, int nCount, const char* pszFormat, va_list args);
// ::FormatMessage with FORMAT_MESSAGE_FROM_STRING; the result is freed with FreeMessageBuffer.
FW_API wchar_t* FormatMessageBuffer(const wchar_t* pszFormat, va_list* pArgs);
FW_API char* FormatMessageBuffer(const char* pszFormat, va_list* pArgs);
FW_API void FreeMessageBuffer(void* p);

// The string nID of a module's string table (UTF-16, not terminated); FALSE when missing.
FW_API BOOL FindStringResource(HINSTANCE hInstance, UINT nID, const wchar_t** ppch, int* pnLength);
// The resource handle that LoadString uses: the current module state's.
FW_API HINSTANCE StringResourceHandle();

// Case of byte strings in the ANSI code page (double-byte characters are left alone).
FW_API void MakeUpperAnsi(char* psz, int nLength);
FW_API void MakeLowerAnsi(char* psz, int nLength);
FW_API int CompareNoCaseAnsi(const char* psz1, const char* psz2);

FW_API BSTR AllocSysString(const wchar_t* pch, int nLength);

// The one empty string of the process, shared by both character types: a header (length 0,
// capacity 0) and a terminator. It lives in this DLL, so an empty string made in a DLL that
// is later unloaded still points at valid memory. Never written.
struct StringNil
{
    int nDataLength;
    int nAllocLength;
    wchar_t chars[2];
};
extern FW_API const StringNil g_stringNil;

template <typename C> struct StrOps;

template <> struct StrOps<wchar_t>
{
    typedef char Other;
    static int Length(const wchar_t* p) { return p ? (int)wcslen(p) : 0; }
    static const wchar_t* FindChar(const wchar_t* p, wchar_t c) { return wcschr(p, c); }
    static const wchar_t* FindCharRev(const wchar_t* p, wchar_t c) { return wcsrchr(p, c); }
    static const wchar_t* FindString(const wchar_t* p, const wchar_t* s) { return wcsstr(p, s); }
    static const wchar_t* FindOneOf(const wchar_t* p, const wchar_t* set) { return wcspbrk(p, set); }
    static int SpanIncluding(const wchar_t* p, const wchar_t* set) { return (int)wcsspn(p, set); }
    static int SpanExcluding(const wchar_t* p, const wchar_t* set) { return (int)wcscspn(p, set); }
    static int Compare(const wchar_t* a, const wchar_t* b) { return wcscmp(a, b); }
    static int CompareNoCase(const wchar_t* a, const wchar_t* b) { return _wcsicmp(a, b); }
    static int Collate(const wchar_t* a, const wchar_t* b) { return wcscoll(a, b); }
    static int CollateNoCase(const wchar_t* a, const wchar_t* b) { return _wcsicoll(a, b); }
    static void MakeUpper(wchar_t* p, int n) { for (int i = 0; i < n; ++i) p[i] = (wchar_t)towupper(p[i]); }
    static void MakeLower(wchar_t* p, int n) { for (int i = 0; i < n; ++i) p[i] = (wchar_t)towlower(p[i]); }
    static bool IsSpace(wchar_t c) { return iswspace(c) != 0; }
    static int ConvertLength(const char* p, int n) { return WideFromAnsiLength(p, n); }
    static int Convert(wchar_t* d, int nd, const char* p, int n) { return WideFromAnsi(d, nd, p, n); }
};

template <> struct StrOps<char>
{
    typedef wchar_t Other;
    static int Length(const char* p) { return p ? (int)strlen(p) : 0; }
    static const char* FindChar(const char* p, char c) { return strchr(p, c); }
    static const char* FindCharRev(const char* p, char c) { return strrchr(p, c); }
    static const char* FindString(const char* p, const char* s) { return strstr(p, s); }
    static const char* FindOneOf(const char* p, const char* set) { return strpbrk(p, set); }
    static int SpanIncluding(const char* p, const char* set) { return (int)strspn(p, set); }
    static int SpanExcluding(const char* p, const char* set) { return (int)strcspn(p, set); }
    static int Compare(const char* a, const char* b) { return strcmp(a, b); }
    static int CompareNoCase(const char* a, const char* b) { return CompareNoCaseAnsi(a, b); }
    static int Collate(const char* a, const char* b) { return strcoll(a, b); }
    static int CollateNoCase(const char* a, const char* b) { return _stricoll(a, b); }
    static void MakeUpper(char* p, int n) { MakeUpperAnsi(p, n); }
    static void MakeLower(char* p, int n) { MakeLowerAnsi(p, n); }
    static bool IsSpace(char c) { return isspace((unsigned char)c) != 0; }
    static int ConvertLength(const wchar_t* p, int n) { return AnsiFromWideLength(p, n); }
    static int Convert(char* d, int nd, const wchar_t* p, int n) { return AnsiFromWide(d, nd, p, n); }
};

// What Format passes through "...": strings as their character pointers (so a CString given
// directly to %s works), everything else unchanged. Class objects other than strings cannot
// go through "..." and are refused at compile time.
template <typename T> inline std::decay_t<const T&> FormatArg(const T& value)
{
    static_assert(std::is_trivially_copyable<std::decay_t<const T&>>::value,
                  "Format arguments must be numbers, pointers or strings");
    return value;
}
template <typename C> inline const C* FormatArg(const CStringT<C>& value)
{
    return value.GetString();
}
} // namespace detail
} // namespace fw
