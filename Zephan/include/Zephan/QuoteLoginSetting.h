#pragma once
// The login that the application sends in its quote authentication. It is a setting of the
// application, kept in an INI file (section "QuoteLogin", keys "User" and "Password"); a missing
// file or key gives the default login.
#include <Zephan/ZephanApi.h>
#include <fw/Core.h>

class ZEPHAN_API CQuoteLoginSetting
{
public:
    // The file the application keeps the setting in, relative to its working directory.
    static const wchar_t* const DefaultPath;
    static const wchar_t* const DefaultUser;
    static const wchar_t* const DefaultPassword;

    // The default login.
    CQuoteLoginSetting();

    // Reads the setting from the INI file; keys it does not hold keep their current values.
    void Load(const wchar_t* pszIniPath = DefaultPath);

    CString m_strUser;
    CString m_strPassword;
};
