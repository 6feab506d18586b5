/*
 * Splits a URL into scheme, host, port, path, query, parameters and fragment, and joins the parts
 * again. Parser hands the text to ParseAt, which calls itself for the target of an alias found in
 * CUrlConfig. SetHostname is the step that marks the object valid, and until then GetUrl returns
 * the blank page. The setters change single parts, which the next GetUrl call picks up.
 */
#include <share/UrlParser.h>
#include <share/UrlConfig.h>
#include <wchar.h>
#include <stdlib.h>

namespace
{
// The index of each text is its E_Protocol value: ParseAt casts the index to the enum and GetUrl
// casts it back, so the order must follow the enum.
const wchar_t SchemeTexts[6][20] = {
    L"alias://", L"ftp://", L"http://", L"https://", L"file:///", L"tencent://",
};
const wchar_t* const BlankUrl = L"about:blank";
}

UrlParser::UrlParser() : m_bValid(false), m_nPort(80), m_eProtocol(EP_None) {}

UrlParser::UrlParser(const wchar_t* url) : m_bValid(false), m_nPort(80), m_eProtocol(EP_None)
{
    Parser(url);
}

UrlParser::UrlParser(const UrlParser& other) = default;
UrlParser& UrlParser::operator=(const UrlParser& other) = default;

UrlParser::~UrlParser() {}

// -1 stands for "not found" and is passed over: -1, 12 and 7 give 7. The result is -1 only if all
// three are missing.
int UrlParser::GetMinPos(int a, int b, int c)
{
    int result = -1;
    for (int v : {a, b, c})
        if (v != -1 && (result == -1 || v < result))
            result = v;
    return result;
}

void UrlParser::Parser(const wchar_t* url)
{
    ParseAt(url, 0);
}

void UrlParser::ParseAt(const wchar_t* url, int aliasDepth)
{
    CString text(url ? url : L"");
    if (text.IsEmpty() || text.CompareNoCase(BlankUrl) == 0)
    {
        m_bValid = false;
        return;
    }

    // A new URL replaces every part of the one before: a part it does not hold is absent (port
    // 80 the default), not left over from the previous URL.
    m_nPort = 80;
    m_strHostname.Empty();
    m_strPath.Empty();
    m_strParameters.Empty();
    m_strQuery.Empty();
    m_strFragment.Empty();

    int start = 0;
    m_eProtocol = EP_None;
    for (int i = 0; i < 6; ++i)
    {
        const int length = static_cast<int>(wcslen(SchemeTexts[i]));
        // The comparison is case-sensitive. Without a match the protocol stays EP_None and the
        // host starts at position 0.
        if (text.Left(length) == SchemeTexts[i])
        {
            m_eProtocol = static_cast<E_Protocol>(i);
            start = length;
            break;
        }
    }

    const int slash = text.Find(L'/', start);
    const int question = text.Find(L'?', start);
    const int semicolon = text.Find(L';', start);
    int hash = text.Find(L'#', start);
    // A "#" before the "?" is taken as part of the path. "h/a#b?c#d" gives the path "/a#b", the
    // query "c" and the fragment "d".
    if (question != -1 && hash != -1 && hash < question)
    {
        while (hash != -1 && hash < question)
            hash = text.Find(L'#', hash + 1);
    }
    const int firstMark = GetMinPos(question, semicolon, hash);

    CString host;
    if (slash != -1)
        host = text.Mid(start, slash - start);
    else if (firstMark != -1)
        host = text.Mid(start, firstMark - start);
    else
        host = text.Mid(start);
    // Taken before the port is cut off the host, so the path starts behind "host:port".
    const int pos = start + host.GetLength();

    if (m_eProtocol == EP_Alias)
    {
        // The limit ends chains of aliases that lead back to each other, which would otherwise
        // recurse without end.
        if (aliasDepth >= MaxAliasDepth)
        {
            m_bValid = false;
            return;
        }
        CString target = CUrlConfig::Instance().GetUrl(static_cast<const wchar_t*>(host));
        // Only the target is parsed, so anything after the alias name is not carried over. An
        // unknown alias gives empty text, which makes the object invalid.
        ParseAt(target, aliasDepth + 1);
        return;
    }

    if (m_eProtocol != EP_File)
    {
        const int colon = host.ReverseFind(L':');
        if (colon != -1)
        {
            m_nPort = _wtoi(host.Mid(colon + 1));
            host = host.Left(colon);
        }
    }
    // Must come after the protocol is set, because the host "localpath" changes it to EP_File.
    SetHostname(host);

    m_strPath = firstMark == -1 ? text.Mid(pos) : text.Mid(pos, firstMark - pos);

    if (question != -1)
    {
        const int end = semicolon != -1 ? semicolon : hash;
        m_strQuery = end == -1 ? text.Mid(question + 1) : text.Mid(question + 1, end - question - 1);
    }
    if (semicolon != -1)
        m_strParameters = hash == -1 ? text.Mid(semicolon + 1) : text.Mid(semicolon + 1, hash - semicolon - 1);
    if (hash != -1)
        m_strFragment = text.Mid(hash + 1);
}

CString UrlParser::AddQuery()
{
    return m_strQuery.IsEmpty() ? CString() : CString(L"?") + m_strQuery;
}

CString UrlParser::AddParameters()
{
    return m_strParameters.IsEmpty() ? CString() : CString(L";") + m_strParameters;
}

CString UrlParser::AddFragment()
{
    return m_strFragment.IsEmpty() ? CString() : CString(L"#") + m_strFragment;
}

// The order has to match the one ParseAt expects, or a rebuilt URL would not split into the same
// parts.
void UrlParser::AddSymbol(CString& url)
{
    url += AddQuery();
    url += AddParameters();
    url += AddFragment();
}

CString UrlParser::GetUrl()
{
    if (!m_bValid)
        return CString(BlankUrl);
    CString url;
    const int protocol = static_cast<int>(m_eProtocol);
    if (protocol >= 0 && protocol < 6)
        url = SchemeTexts[protocol];
    else if (m_eProtocol == EP_None)
        url = SchemeTexts[EP_Http];
    url += m_strHostname;
    if (m_nPort != 80)
    {
        CString port;
        port.Format(L":%d", m_nPort);
        url += port;
    }
    url += m_strPath;
    AddSymbol(url);
    return url;
}

E_Protocol UrlParser::GetProtocolType() { return m_eProtocol; }
void UrlParser::SetProtocolType(E_Protocol protocol) { m_eProtocol = protocol; }
CString UrlParser::GetHostname() { return m_strHostname; }

// The host "localpath" stands for the folder of the running program: "C:\App\x.exe" gives
// "C:/App". A null host becomes empty but still makes the object valid.
void UrlParser::SetHostname(const wchar_t* host)
{
    CString text(host ? host : L"");
    if (text.CompareNoCase(L"localpath") == 0)
    {
        m_eProtocol = EP_File;
        wchar_t module[MAX_PATH] = {0};
        GetModuleFileNameW(nullptr, module, MAX_PATH);
        text = module;
        text.Replace(L'\\', L'/');
        const int last = text.ReverseFind(L'/');
        if (last > 0)
            text = text.Left(last);
    }
    m_strHostname = text;
    m_bValid = true;
}

int UrlParser::GetPort() { return m_nPort; }
void UrlParser::SetPort(int port) { m_nPort = port; }
CString UrlParser::GetPath() { return m_strPath; }
void UrlParser::SetPath(const wchar_t* path) { m_strPath = path ? path : L""; }
CString UrlParser::GetParameters() { return m_strParameters; }
void UrlParser::SetParameters(const wchar_t* parameters) { m_strParameters = parameters ? parameters : L""; }
CString UrlParser::GetQuery() { return m_strQuery; }

// Null leaves the query as it is, whereas the setters for path, parameters and fragment clear
// their part on null.
void UrlParser::SetQuery(const wchar_t* query, bool append)
{
    if (!query)
        return;
    if (append)
    {
        if (!m_strQuery.IsEmpty())
            m_strQuery += L"&";
        m_strQuery += query;
    }
    else
    {
        m_strQuery = query;
    }
}

CString UrlParser::GetFragment() { return m_strFragment; }
void UrlParser::SetFragment(const wchar_t* fragment) { m_strFragment = fragment ? fragment : L""; }

// Compares whole names, so "b" in "ab=1&b=2" gives "2". The first match wins and pairs without "="
// are skipped. A missing name and an empty value both give an empty string.
CString UrlParser::GetQueryValue(const wchar_t* name)
{
    if (m_strQuery.IsEmpty() || !name)
        return CString();
    int from = 0;
    const int length = m_strQuery.GetLength();
    while (from <= length)
    {
        int amp = m_strQuery.Find(L'&', from);
        // The last pair has no "&" after it. Using the length as its end puts from at length + 1,
        // which ends the loop.
        if (amp == -1)
            amp = length;
        CString pair = m_strQuery.Mid(from, amp - from);
        const int equals = pair.Find(L'=');
        if (equals != -1 && pair.Left(equals) == name)
            return pair.Mid(equals + 1);
        from = amp + 1;
    }
    return CString();
}

void UrlParser::SetQueryValue(const wchar_t* name, const wchar_t* value)
{
    if (!name)
        return;
    CString newValue(value ? value : L"");
    CString old = GetQueryValue(name);
    // An empty result from GetQueryValue leads to a new pair at the end; otherwise the old pair is
    // replaced in place. Setting "b" to "3" turns "a=1&b=2" into "a=1&b=3".
    if (old.IsEmpty())
    {
        if (!m_strQuery.IsEmpty())
            m_strQuery += L"&";
        m_strQuery += CString(name) + L"=" + newValue;
    }
    else
    {
        m_strQuery.Replace(CString(name) + L"=" + old, CString(name) + L"=" + newValue);
    }
}
