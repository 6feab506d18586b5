#pragma once
// Splits a URL into scheme, host, port, path, query, parameters and fragment and composes it
// again. "alias://name" is resolved through the URL alias table; the host "localpath" stands
// for the folder of the running program. An object belongs to one thread at a time.
#include <share/ShareApi.h>
#include <fw/Core.h>

enum E_Protocol
{
    EP_Alias = 0,
    EP_Ftp = 1,
    EP_Http = 2,
    EP_Https = 3,
    EP_File = 4,
    EP_Tencent = 5,
    EP_None = 6,
};

class SHARE_API UrlParser
{
public:
    UrlParser();
    explicit UrlParser(const wchar_t* url);
    UrlParser(const UrlParser& other);
    UrlParser& operator=(const UrlParser& other);
    ~UrlParser();

    void Parser(const wchar_t* url);
    // "about:blank" when the object holds no URL.
    CString GetUrl();

    E_Protocol GetProtocolType();
    void SetProtocolType(E_Protocol protocol);
    CString GetHostname();
    void SetHostname(const wchar_t* host);
    int GetPort();
    void SetPort(int port);
    CString GetPath();
    void SetPath(const wchar_t* path);
    CString GetParameters();
    void SetParameters(const wchar_t* parameters);
    CString GetQuery();
    void SetQuery(const wchar_t* query, bool append);
    CString GetFragment();
    void SetFragment(const wchar_t* fragment);

    CString GetQueryValue(const wchar_t* name);
    void SetQueryValue(const wchar_t* name, const wchar_t* value);

private:
    // Aliases that lead to aliases are followed at most this deep; a longer chain (or a cycle)
    // leaves the object without a URL.
    enum { MaxAliasDepth = 8 };

    void ParseAt(const wchar_t* url, int aliasDepth);
    CString AddQuery();
    CString AddParameters();
    CString AddFragment();
    void AddSymbol(CString& url);
    int GetMinPos(int a, int b, int c);

    bool m_bValid;
    int m_nPort;
    E_Protocol m_eProtocol;
    CString m_strHostname;
    CString m_strPath;
    CString m_strParameters;
    CString m_strQuery;
    CString m_strFragment;
};
