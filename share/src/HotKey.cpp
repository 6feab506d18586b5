/*
 * Matches typed text against an entry's key, abbreviation and name, and orders entries by key or
 * by m_iShowId. IsMatchEx tries IsMatch first and falls back on the name. Both only ever set exact
 * to 1, so the caller must clear it beforehand.
 */
#include <share/HotKey.h>

CHotKey::CHotKey() : m_iType(6), m_iParam1(1), m_iParam2(0), m_iParam3(-1), m_iShowId(1) {}

CHotKey::CHotKey(const CHotKey& other) = default;
CHotKey& CHotKey::operator=(const CHotKey& other) = default;

CHotKey::~CHotKey() {}

unsigned long CHotKey::IsMatch(const wchar_t* input, unsigned long& exact)
{
    CString code = m_StrKey;
    CString typed(input ? input : L"");
    code.MakeUpper();
    typed.MakeUpper();
    if (code.Find(typed) < 0)
    {
        if (m_iType == 0)
        {
            CString abbr = m_StrAbbr;
            abbr.MakeUpper();
            if (abbr.Find(typed) >= 0)
            {
                if (abbr == typed)
                    exact = 1;
                return 1;
            }
        }
        return 0;
    }
    if (code == typed)
    {
        exact = 1;
        return 1;
    }
    // Type 0 keys may be typed without their leading zeros: 1 against 000001 is padded with five
    // zeros and becomes exact.
    if (m_iType == 0 && code.GetLength() > typed.GetLength() && code.GetLength() <= 6 && code.GetAt(0) == L'0')
    {
        CString padded = CString(L'0', code.GetLength() - typed.GetLength()) + typed;
        if (code == padded)
            exact = 1;
    }
    return 1;
}

unsigned long CHotKey::IsMatchEx(const wchar_t* input, unsigned long& exact)
{
    if (IsMatch(input, exact))
        return 1;
    CString typed(input ? input : L"");
    // The name is compared case-sensitively, unlike key and abbreviation.
    if (m_StrName.Find(typed) >= 0)
    {
        if (m_StrName == typed)
            exact = 1;
        return 1;
    }
    return 0;
}

long CHotKey::CompareNoCase(const CHotKey& other)
{
    // Length decides first, so 9 sorts before 10.
    if (m_StrKey.GetLength() < other.m_StrKey.GetLength())
        return -1;
    if (m_StrKey.GetLength() > other.m_StrKey.GetLength())
        return 1;
    return m_StrKey.CompareNoCase(other.m_StrKey);
}

bool CompShowId(CHotKey& a, CHotKey& b)
{
    return a.m_iShowId > b.m_iShowId;
}
