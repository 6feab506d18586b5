#pragma once
// Contract codes as the code maps of the markets key them: upper-cased, compared by UTF-16
// units. Codes are short ASCII texts in practice, which take a path of their own that needs no
// runtime-library call; any other character goes through the runtime's case mapping.
#include <Zephan/MerchCodeKey.h>
#include <fw/Core.h>
#include <wchar.h>
#include <wctype.h>

// The upper-cased copy of a code, in a buffer of its own for codes of usual length.
class CUpperCode
{
public:
    explicit CUpperCode(const wchar_t* pszCode)
    {
        if (pszCode == nullptr)
            pszCode = L"";
        const size_t nLength = wcslen(pszCode);
        m_pszText = nLength < kInline ? m_szInline : new wchar_t[nLength + 1];
        for (size_t i = 0; i <= nLength; ++i)
            m_pszText[i] = T_MerchCodeKey::Upper(pszCode[i]);
    }
    ~CUpperCode()
    {
        if (m_pszText != m_szInline)
            delete[] m_pszText;
    }
    const wchar_t* Get() const { return m_pszText; }

private:
    CUpperCode(const CUpperCode&) = delete;
    CUpperCode& operator=(const CUpperCode&) = delete;

    enum { kInline = 64 };
    wchar_t m_szInline[kInline];
    wchar_t* m_pszText;
};

// Equal ignoring case, as CString::CompareNoCase decides.
inline bool SameCodeNoCase(const wchar_t* a, const wchar_t* b)
{
    for (;; ++a, ++b)
    {
        const wchar_t ca = *a, cb = *b;
        if (ca >= 0x80 || cb >= 0x80)
            return _wcsicmp(a, b) == 0;
        if (ca == cb)
        {
            if (ca == 0)
                return true;
            continue;
        }
        const wchar_t la = (ca >= L'A' && ca <= L'Z') ? static_cast<wchar_t>(ca + 32) : ca;
        const wchar_t lb = (cb >= L'A' && cb <= L'Z') ? static_cast<wchar_t>(cb + 32) : cb;
        if (la != lb)
            return false;
    }
}
