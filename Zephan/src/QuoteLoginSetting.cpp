/*
 * Supplies the quote login's user and password, starting from defaults and replacing each one that
 * an ini file names.
 */
#include <Zephan/QuoteLoginSetting.h>
#include <windows.h>

const wchar_t* const CQuoteLoginSetting::DefaultPath = L"./config/QuoteLogin.ini";
const wchar_t* const CQuoteLoginSetting::DefaultUser = L"hq";
const wchar_t* const CQuoteLoginSetting::DefaultPassword = L"hq";

namespace
{
void ReadKey(const wchar_t* pszIniPath, const wchar_t* pszKey, CString& strValue)
{
    // A marker that no login holds tells a missing key from an empty value.
    const wchar_t* const pszMissing = L"\x01";
    wchar_t szValue[256] = L"";
    // A missing key leaves strValue alone, while an empty value clears it. Text beyond 255
    // characters is cut to fit the buffer.
    GetPrivateProfileStringW(L"QuoteLogin", pszKey, pszMissing, szValue, 256, pszIniPath);
    if (wcscmp(szValue, pszMissing) != 0)
        strValue = szValue;
}
}

CQuoteLoginSetting::CQuoteLoginSetting() : m_strUser(DefaultUser), m_strPassword(DefaultPassword)
{
}

void CQuoteLoginSetting::Load(const wchar_t* pszIniPath)
{
    // Without a path the current values stay.
    if (pszIniPath == nullptr)
        return;
    ReadKey(pszIniPath, L"User", m_strUser);
    ReadKey(pszIniPath, L"Password", m_strPassword);
}
