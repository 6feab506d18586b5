#pragma once
// A contract code made ready for lookup once, without allocating: its text (at most 16 UTF-16
// units, as a wire code field holds) and the hash of its upper-cased form, which the markets'
// code index is keyed by. Upper-casing is the code map's own: ASCII letters directly, any other
// character through the runtime's case mapping.
#include <Zephan/ZephanApi.h>
#include <wctype.h>

struct ZEPHAN_API T_MerchCodeKey
{
    enum { MaxLength = 16 };

    // From a text; a longer one is cut at MaxLength units and then finds nothing.
    void Set(const wchar_t* pszCode);

    static wchar_t Upper(wchar_t c)
    {
        if (c < 0x80)
            return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - (L'a' - L'A')) : c;
        return static_cast<wchar_t>(towupper(c));
    }
    // The hash of the upper-cased text (FNV-1a over its UTF-16 units).
    static unsigned int Hash(const wchar_t* pszCode)
    {
        unsigned int uHash = 2166136261u;
        for (; *pszCode != 0; ++pszCode)
            uHash = (uHash ^ static_cast<unsigned short>(Upper(*pszCode))) * 16777619u;
        return uHash;
    }

    wchar_t m_szCode[MaxLength + 1];
    int m_nLength;          // -1 when the text was longer than MaxLength
    unsigned int m_uHash;
};
