// CWinApp settings: the registry after SetRegistryKey, else the application's INI file.
#include <fw/App.h>
#include <stdlib.h>

// Reads and writes settings by section and entry in one of two stores. While m_pszRegistryKey is
// NULL, calls go to the private-profile functions and the INI file named by m_pszProfileName;
// after SetRegistryKey they go to a key under HKEY_CURRENT_USER that OpenSectionKey opens and its
// caller closes. SetRegistryKey makes both copies before it frees the old strings, so a failed
// allocation changes nothing, and the profile name becomes the application name. Call it before
// settings are used, because nothing is carried from one store to the other.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    if (lpszRegistryKey == NULL)
        AfxThrowInvalidArgException();
    LPTSTR pKey = _wcsdup(lpszRegistryKey);
    LPTSTR pProfile = _wcsdup(m_pszAppName != NULL ? m_pszAppName : L"");
    if (pKey == NULL || pProfile == NULL) {
        free(pKey);
        free(pProfile);
        AfxThrowMemoryException();
    }
    free(const_cast<LPTSTR>(m_pszRegistryKey));
    free(const_cast<LPTSTR>(m_pszProfileName));
    m_pszRegistryKey = pKey;
    m_pszProfileName = pProfile;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString strKey;
    strKey.LoadString(nIDRegistryKey);
    SetRegistryKey(strKey);
}

// Key Vendor, profile Edit and section Recent give Software\Vendor\Edit\Recent. With bCreate the
// missing levels are made; readers pass FALSE, so that a lookup leaves no empty section behind.
// The caller closes the key; NULL means it could not be opened.
HKEY CWinApp::OpenSectionKey(LPCTSTR lpszSection, BOOL bCreate)
{
    CString strPath;
    strPath.Format(L"Software\\%s\\%s\\%s", m_pszRegistryKey, m_pszProfileName ? m_pszProfileName : L"",
                   lpszSection);
    HKEY hKey = NULL;
    LONG lResult = bCreate ? ::RegCreateKeyExW(HKEY_CURRENT_USER, strPath, 0, NULL, REG_OPTION_NON_VOLATILE,
                                               KEY_READ | KEY_WRITE, NULL, &hKey, NULL)
                           : ::RegOpenKeyExW(HKEY_CURRENT_USER, strPath, 0, KEY_READ, &hKey);
    return lResult == ERROR_SUCCESS ? hKey : NULL;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (lpszSection == NULL || lpszEntry == NULL)
        return (UINT)nDefault;
    if (m_pszRegistryKey == NULL)
        return ::GetPrivateProfileIntW(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    HKEY hKey = OpenSectionKey(lpszSection, FALSE);
    if (hKey == NULL)
        return (UINT)nDefault;
    DWORD dwValue = 0, dwType = 0, cb = sizeof(dwValue);
    LONG lResult = ::RegQueryValueExW(hKey, lpszEntry, NULL, &dwType, reinterpret_cast<LPBYTE>(&dwValue), &cb);
    ::RegCloseKey(hKey);
    // A value of another type gives the default. So does one longer than four bytes, because the
    // query then fails for lack of room.
    if (lResult != ERROR_SUCCESS || dwType != REG_DWORD)
        return (UINT)nDefault;
    return (UINT)dwValue;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (lpszSection == NULL || lpszEntry == NULL)
        return FALSE;
    if (m_pszRegistryKey == NULL) {
        // The longest text, -2147483648, needs 11 characters and the terminator.
        WCHAR szValue[16];
        swprintf(szValue, _countof(szValue), L"%d", nValue);
        return ::WritePrivateProfileStringW(lpszSection, lpszEntry, szValue, m_pszProfileName);
    }
    HKEY hKey = OpenSectionKey(lpszSection, TRUE);
    if (hKey == NULL)
        return FALSE;
    // Negative numbers keep their bits: -1 is stored as 0xFFFFFFFF and becomes -1 again when the
    // caller of GetProfileInt casts the result to int.
    DWORD dwValue = (DWORD)nValue;
    LONG lResult = ::RegSetValueExW(hKey, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                                    sizeof(dwValue));
    ::RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    CString strDefault(lpszDefault);
    if (lpszSection == NULL || lpszEntry == NULL)
        return strDefault;
    if (m_pszRegistryKey == NULL) {
        // A cut-off value is reported as nSize - 1 characters, so that length is taken as perhaps
        // incomplete and the read is repeated with twice the room: 256, 512 and so on. At 1048576
        // the result is accepted as it is, which bounds the loop.
        for (int nSize = 256;; nSize *= 2) {
            CString strValue;
            DWORD n = ::GetPrivateProfileStringW(lpszSection, lpszEntry, strDefault, strValue.GetBuffer(nSize),
                                                 (DWORD)nSize, m_pszProfileName);
            strValue.ReleaseBuffer((int)n);
            if ((int)n < nSize - 1 || nSize >= (1 << 20))
                return strValue;
        }
    }
    HKEY hKey = OpenSectionKey(lpszSection, FALSE);
    if (hKey == NULL)
        return strDefault;
    DWORD dwType = 0, cb = 0;
    // The first query passes no buffer and only learns the type and the size in bytes; the second
    // fetches the text.
    LONG lResult = ::RegQueryValueExW(hKey, lpszEntry, NULL, &dwType, NULL, &cb);
    // Starting from the default means that a missing entry, or one that is not REG_SZ, returns it
    // without further work.
    CString strValue = strDefault;
    if (lResult == ERROR_SUCCESS && dwType == REG_SZ) {
        int nChars = (int)(cb / sizeof(WCHAR));
        LPWSTR p = strValue.GetBuffer(nChars);
        lResult = ::RegQueryValueExW(hKey, lpszEntry, NULL, &dwType, reinterpret_cast<LPBYTE>(p), &cb);
        // -1 makes the string measure itself up to the terminator. After a failed read it is
        // emptied, then set to the default again.
        strValue.ReleaseBuffer(lResult == ERROR_SUCCESS ? -1 : 0);
        if (lResult != ERROR_SUCCESS)
            strValue = strDefault;
    }
    ::RegCloseKey(hKey);
    return strValue;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (lpszSection == NULL)
        return FALSE;
    if (m_pszRegistryKey == NULL)
        return ::WritePrivateProfileStringW(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    HKEY hKey = OpenSectionKey(lpszSection, TRUE);
    if (hKey == NULL)
        return FALSE;
    LONG lResult;
    // The NULL arguments mean what they mean to WritePrivateProfileString: no entry stands for the
    // whole section, no value for deleting one entry. A stored string includes its terminator, so
    // "abc" is written as (3 + 1) * 2 = 8 bytes.
    if (lpszEntry == NULL)
        lResult = ::RegDeleteTreeW(hKey, NULL);
    else if (lpszValue == NULL)
        lResult = ::RegDeleteValueW(hKey, lpszEntry);
    else
        lResult = ::RegSetValueExW(hKey, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                   (DWORD)((wcslen(lpszValue) + 1) * sizeof(WCHAR)));
    ::RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}
