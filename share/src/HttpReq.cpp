/*
 * Carries out one HTTP or HTTPS exchange over WinHTTP. Connect splits the URL and opens session,
 * connection and request handles in that order; SendRequest then needs the request handle, sends
 * the body and hands the reading of the answer to ReadHttpAnswer. The handles stay open until the
 * next Connect, Clear or destruction.
 */
#include <share/HttpReq.h>
#include <share/HttpAnswer.h>

namespace
{
// Counted in wide characters, for host and path each; a part that does not fit makes
// WinHttpCrackUrl fail, and so ParseUrl.
const DWORD CrackBuffer = 512;
}

CHttpReq::CHttpReq() : m_hSession(nullptr), m_hConnect(nullptr), m_hRequest(nullptr)
{
}

CHttpReq::~CHttpReq()
{
    Clear();
}

void CHttpReq::Clear()
{
    if (m_hSession)
        WinHttpCloseHandle(m_hSession);
    if (m_hConnect)
        WinHttpCloseHandle(m_hConnect);
    if (m_hRequest)
        WinHttpCloseHandle(m_hRequest);
    // Nulling the handles lets Clear run repeatedly, as from Connect and then the destructor,
    // without closing one twice.
    m_hSession = m_hConnect = m_hRequest = nullptr;
}

bool CHttpReq::ParseUrl(const wchar_t* url, int& scheme, unsigned short& port, std::wstring& host, std::wstring& path)
{
    if (!url)
        return false;
    wchar_t hostName[CrackBuffer] = {0};
    wchar_t urlPath[CrackBuffer] = {0};
    URL_COMPONENTS parts = {};
    parts.dwStructSize = sizeof(parts);
    parts.lpszHostName = hostName;
    parts.dwHostNameLength = CrackBuffer;
    parts.lpszUrlPath = urlPath;
    parts.dwUrlPathLength = CrackBuffer;
    // A nonzero length with a null pointer asks WinHttpCrackUrl to find the scheme without copying
    // its text.
    parts.dwSchemeLength = 1;
    if (!WinHttpCrackUrl(url, 0, 0, &parts))
        return false;
    scheme = parts.nScheme;
    port = parts.nPort;
    host = hostName;
    path = urlPath;
    return true;
}

bool CHttpReq::Connect(const wchar_t* url, bool post)
{
    Clear();
    int scheme = 0;
    unsigned short port = 0;
    std::wstring host, path;
    if (!ParseUrl(url, scheme, port, host, path))
        return false;
    DWORD flags = WINHTTP_FLAG_REFRESH;
    if (scheme == INTERNET_SCHEME_HTTPS)
        flags |= WINHTTP_FLAG_SECURE;

    m_hSession = WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
    // Handles opened before a failure stay in the members, and Clear closes them later.
    if (!m_hSession)
        return false;
    m_hConnect = WinHttpConnect(m_hSession, host.c_str(), port, 0);
    if (!m_hConnect)
        return false;
    m_hRequest = WinHttpOpenRequest(m_hConnect, post ? L"POST" : L"GET", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                    WINHTTP_DEFAULT_ACCEPT_TYPES, flags);
    return m_hRequest != nullptr;
}

bool CHttpReq::SendRequest(const wchar_t* headers, const char* data, int length, CBuf& answer)
{
    if (!m_hRequest || length < 0)
        return false;
    // A header length of -1 makes WinHTTP measure the zero-terminated text. The body goes out in
    // one piece, so its length is also the total.
    if (!WinHttpSendRequest(m_hRequest, headers ? headers : WINHTTP_NO_ADDITIONAL_HEADERS, headers ? static_cast<DWORD>(-1) : 0,
                            const_cast<char*>(data), static_cast<DWORD>(length), static_cast<DWORD>(length), 0))
        return false;
    if (!WinHttpReceiveResponse(m_hRequest, nullptr))
        return false;

    DWORD status = 0;
    DWORD statusSize = sizeof(status);
    if (!WinHttpQueryHeaders(m_hRequest, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                             &status, &statusSize, WINHTTP_NO_HEADER_INDEX))
        return false;

    // An answer cut off before its announced length, or beyond the bound, did not succeed.
    if (ReadHttpAnswer(m_hRequest, answer) != EHAR_COMPLETE)
        return false;
    // The body of an error answer is kept for the caller, but the request did not succeed.
    return status < 400;
}
