#pragma once
// One entry of a quick-search list and its matching rules.
#include <share/ShareApi.h>
#include <fw/Core.h>

class SHARE_API CHotKey
{
public:
    CHotKey();
    CHotKey(const CHotKey& other);
    CHotKey& operator=(const CHotKey& other);
    ~CHotKey();

    // 1 when the input is part of the code (or, for type 0, of the abbreviation); sets exact to 1
    // (never clears it) for a whole match, also after padding the input with leading zeros for
    // type-0 codes of up to six characters that begin with '0'.
    unsigned long IsMatch(const wchar_t* input, unsigned long& exact);
    // IsMatch, or the input as part of the name (case-sensitive).
    unsigned long IsMatchEx(const wchar_t* input, unsigned long& exact);
    // Shorter codes first; codes of equal length without regard to case.
    long CompareNoCase(const CHotKey& other);

    CString m_StrKey;      // the code
    CString m_StrName;
    int m_iType;           // 0 enables the abbreviation and the leading zeros
    CString m_StrSummary;  // carried, not read
    CString m_StrAbbr;
    int m_iParam1;         // carried, not read
    int m_iParam2;         // carried, not read
    CString m_StrParam;    // carried, not read
    int m_iParam3;         // carried, not read
    int m_iShowId;
};

// True when a's show id is greater, so that sorting puts the largest first.
SHARE_API bool CompShowId(CHotKey& a, CHotKey& b);
