#pragma once
// One synchronous HTTP GET or POST over WinHTTP; the answer body is collected in a CBuf.
#include <share/ShareApi.h>
#include <share/Buf.h>
#include <fw/Core.h>
#include <winhttp.h>
#include <string>

class SHARE_API CHttpReq
{
public:
    CHttpReq();
    ~CHttpReq();

    // Opens a session, a connection and a request for url ("POST" when post, else "GET").
    bool Connect(const wchar_t* url, bool post);
    // Sends the request and appends the answer body to answer. True when the whole body arrived
    // (as long as announced, at most kHttpAnswerLimit bytes) and the server answered with a
    // status below 400.
    bool SendRequest(const wchar_t* headers, const char* data, int length, CBuf& answer);

private:
    CHttpReq(const CHttpReq&) = delete;
    CHttpReq& operator=(const CHttpReq&) = delete;

    void Clear();
    bool ParseUrl(const wchar_t* url, int& scheme, unsigned short& port, std::wstring& host, std::wstring& path);

    HINTERNET m_hSession;
    HINTERNET m_hConnect;
    HINTERNET m_hRequest;
};
