#include "HttpNetWork.h"

#include <share/Buf.h>
#include <share/CodeFile.h>
#include <share/HttpAnswer.h>

#include <process.h>

#include <new>

namespace {

const int kAttempts = 3;

// Requests that change an account: after an attempt that broke once the request was handed
// over, the service may have carried it out, and sending it again could double an order.
bool ChangesAccount(int type)
{
    return type == 113 || type == 115 || type == 116 || type == 117;
}

// A header value from the service must stay one header: a token holding CR, LF or any other
// control character (C0, DEL or C1: some parsers end a line at NEL, U+0085) is not sent (the
// request then goes out with an empty token).
CString HeaderSafe(const CString& value)
{
    const int n = value.GetLength();
    for (int i = 0; i < n; ++i)
    {
        const wchar_t c = value[i];
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return CString();
    }
    return value;
}

} // namespace

// ---- WinHTTP handles of one attempt --------------------------------------------------------

bool T_HttpHandles::OpenPost(const CString& url, const T_HttpTimeouts& timeouts)
{
    CloseAll();
    wchar_t host[512] = {};
    wchar_t path[512] = {};
    URL_COMPONENTS parts = {};
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = host;
    parts.dwHostNameLength = 512;
    parts.lpszUrlPath = path;
    parts.dwUrlPathLength = 512;
    if (!WinHttpCrackUrl(url.GetString(), 0, 0, &parts))
        return false;

    session = WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                          WINHTTP_NO_PROXY_BYPASS, 0);
    if (!session)
        return false;
    // Without time-outs one stalled service would hold every later request forever.
    WinHttpSetTimeouts(session, timeouts.connectMs, timeouts.connectMs, timeouts.sendMs, timeouts.receiveMs);
    connection = WinHttpConnect(session, host, parts.nPort, 0);
    if (!connection)
        return false;
    DWORD flags = WINHTTP_FLAG_REFRESH;
    if (parts.nScheme == INTERNET_SCHEME_HTTPS)
        flags |= WINHTTP_FLAG_SECURE;
    request = WinHttpOpenRequest(connection, L"POST", path, nullptr, WINHTTP_NO_REFERER,
                                 WINHTTP_DEFAULT_ACCEPT_TYPES, flags);
    if (!request)
        return false;
    // The wait for the status line has a time-out of its own (Wine waits forever by default).
    DWORD responseMs = static_cast<DWORD>(timeouts.receiveMs);
    WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &responseMs, sizeof responseMs);
    return true;
}

void T_HttpHandles::CloseAll()
{
    for (HINTERNET* h : {&request, &connection, &session})
    {
        if (*h)
        {
            WinHttpCloseHandle(*h);
            *h = nullptr;
        }
    }
}

// ---- life cycle --------------------------------------------------------------------------------

CHttpNetWork::CHttpNetWork()
    : m_hThread(nullptr), m_bStop(0), m_hEvent(nullptr), m_connectTimeout(10000), m_sendTimeout(30000),
      m_receiveTimeout(30000), m_answerTimeout(60000)
{
}

CHttpNetWork* CHttpNetWork::Create()
{
    CHttpNetWork* client = new (std::nothrow) CHttpNetWork();
    if (!client)
        return nullptr;
    client->m_hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (client->m_hEvent)
        client->m_hThread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadProc, client, 0, nullptr));
    if (!client->m_hThread)
    {
        delete client;
        return nullptr;
    }
    return client;
}

CHttpNetWork::~CHttpNetWork()
{
    Stop();
    if (m_hEvent)
        CloseHandle(m_hEvent);
}

void CHttpNetWork::Stop()
{
    InterlockedExchange(&m_bStop, 1);
    if (m_hEvent)
    {
        std::lock_guard<LockSingle> hold(m_lock);
        SetEvent(m_hEvent);
    }
    if (m_hThread)
    {
        // The worker finishes the request in hand, its notifier call included.
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
}

void CHttpNetWork::Release()
{
    delete this;
}

void CHttpNetWork::SetServer(const CString& url)
{
    m_strBaseUrl = url;
}

void CHttpNetWork::SetTimeouts(const T_HttpTimeouts& timeouts)
{
    m_connectTimeout = timeouts.connectMs;
    m_sendTimeout = timeouts.sendMs;
    m_receiveTimeout = timeouts.receiveMs;
    m_answerTimeout = timeouts.answerMs;
}

// ---- caller side -------------------------------------------------------------------------------

int CHttpNetWork::SendRequest(CReqDataBase* req)
{
    if (!req)
        return 0;
    T_HttpReqItem item;
    item.type = req->m_reqType;
    item.path = req->m_path;
    item.description = req->m_description;
    item.key = req->m_key;
    if (item.type == 101)
        item.headers = L"Content-type: application/json";
    else
        item.headers = L"Content-type: application/x-www-form-urlencoded\neToken: " + HeaderSafe(req->m_headToken);
    req->PackSendDataFomat(item.body);

    std::lock_guard<LockSingle> hold(m_lock);
    m_queue.push_back(std::move(item));
    SetEvent(m_hEvent);
    return 1;
}

// ---- worker ------------------------------------------------------------------------------------

unsigned __stdcall CHttpNetWork::ThreadProc(void* self)
{
    static_cast<CHttpNetWork*>(self)->HttpWorkerLoop();
    return 0;
}

void CHttpNetWork::HttpWorkerLoop()
{
    while (!m_bStop)
    {
        WaitForSingleObject(m_hEvent, INFINITE);
        // A stop that woke the worker leaves the queued requests undelivered.
        if (m_bStop)
            break;
        T_HttpReqItem item;
        bool have = false;
        {
            std::lock_guard<LockSingle> hold(m_lock);
            if (!m_queue.empty())
            {
                item = std::move(m_queue.front());
                m_queue.pop_front();
                have = true;
            }
            if (m_queue.empty())
                ResetEvent(m_hEvent);
        }
        if (have)
            Process(item);
        Sleep(1);
    }
}

void CHttpNetWork::Process(const T_HttpReqItem& item)
{
    const CString url = m_strBaseUrl + item.path;
    T_HttpHandles handles;
    CBuf answer(1024);
    bool done = false;
    for (int attempt = 0; attempt < kAttempts && !done; ++attempt)
    {
        answer.ClearData(false);
        const E_Attempt result = Attempt(handles, url, item, answer);
        done = result == EA_DONE;
        if (result == EA_BROKEN && ChangesAccount(item.type))
            break;
        // The same request would bring the same oversized answer again.
        if (result == EA_TOO_LARGE)
            break;
    }
    handles.CloseAll();

    if (!done)
    {
        Deliver(item, true, nullptr);
        return;
    }
    const char zero = '\0';
    answer.WriteBuf(&zero, 1);
    const char* text = answer.GetBuffer();
    if (item.type == 101)
    {
        Deliver(item, false, text);
        return;
    }
    const std::string plain = CCodeFile::AESDecrypt(text, item.key.c_str());
    Deliver(item, false, plain.c_str());
}

CHttpNetWork::E_Attempt CHttpNetWork::Attempt(T_HttpHandles& handles, const CString& url, const T_HttpReqItem& item,
                                              CBuf& answer)
{
    const T_HttpTimeouts timeouts = {m_connectTimeout, m_sendTimeout, m_receiveTimeout, m_answerTimeout};
    if (!handles.OpenPost(url, timeouts))
        return EA_NOT_SENT;
    // Each wait for data has its time-out, but a service sending a byte now and then would hold
    // the worker, and every request queued behind it, for as long as it likes.
    const ULONGLONG deadline =
        timeouts.answerMs > 0 ? GetTickCount64() + static_cast<ULONGLONG>(timeouts.answerMs) : kNoHttpAnswerDeadline;
    LPVOID body = item.body.empty() ? WINHTTP_NO_REQUEST_DATA : const_cast<char*>(item.body.data());
    const DWORD length = static_cast<DWORD>(item.body.size());
    if (!WinHttpSendRequest(handles.request, item.headers.GetString(), static_cast<DWORD>(-1), body, length, length, 0))
        return EA_NOT_SENT;
    if (!WinHttpReceiveResponse(handles.request, nullptr))
        return EA_BROKEN;

    switch (ReadHttpAnswer(handles.request, answer, kHttpAnswerLimit, deadline))
    {
    case EHAR_COMPLETE:
        return EA_DONE;
    case EHAR_TOO_LARGE:
        return EA_TOO_LARGE;
    default:
        return EA_BROKEN;
    }
}

// ---- exported factory --------------------------------------------------------------------------

CHttpReqClient* CreateHttpDataClient()
{
    return CHttpNetWork::Create();
}

void SetHttpClientTimeouts(CHttpReqClient* client, int connectMs, int sendMs, int receiveMs, int answerMs)
{
    if (CHttpNetWork* network = dynamic_cast<CHttpNetWork*>(client))
        network->SetTimeouts(T_HttpTimeouts{connectMs, sendMs, receiveMs, answerMs});
}
