#pragma once
// CHttpNetWork: the one implementation of CHttpReqClient (not exported; made only by
// CreateHttpDataClient). One worker thread per client sends the queued requests in order.
#include <Orvane/HttpReqClient.h>
#include <share/Locks.h>

#include <windows.h>
#include <winhttp.h>

#include <atomic>
#include <deque>
#include <string>

class CBuf;

// One queued request, copied from the request object when it is sent.
struct T_HttpReqItem
{
    CString headers = L"Content-type: application/x-www-form-urlencoded";
    CString path;
    CString description;
    std::string key;
    std::string body;
    int type = 0;
};

// Time-outs of one attempt, in milliseconds: to connect, to send, for each wait for answer data,
// and for the whole answer from the moment the request is sent (0: none).
struct T_HttpTimeouts
{
    int connectMs;
    int sendMs;
    int receiveMs;
    int answerMs;
};

// The three WinHTTP handles of one attempt; each null when closed.
struct T_HttpHandles
{
    HINTERNET session = nullptr;
    HINTERNET connection = nullptr;
    HINTERNET request = nullptr;

    T_HttpHandles() = default;
    T_HttpHandles(const T_HttpHandles&) = delete;
    T_HttpHandles& operator=(const T_HttpHandles&) = delete;
    ~T_HttpHandles() { CloseAll(); }

    // Closes what is open, then opens all three for a POST to url.
    bool OpenPost(const CString& url, const T_HttpTimeouts& timeouts);
    void CloseAll();
};

class CHttpNetWork : public CHttpReqClient
{
public:
    // Null when the object, its event or its thread cannot be made.
    static CHttpNetWork* Create();

    void SetServer(const CString& url) override;
    int SendRequest(CReqDataBase* req) override;
    void Release() override;
    virtual ~CHttpNetWork();

    void SetTimeouts(const T_HttpTimeouts& timeouts);

private:
    // How an attempt ended: the answer was read whole; it failed before the request was handed
    // over (nothing can have reached the service); it broke after that (a body shorter than
    // announced, or one not whole within the answer's time, included); or the answer exceeded
    // the bound of an answer's size.
    enum E_Attempt
    {
        EA_DONE,
        EA_NOT_SENT,
        EA_BROKEN,
        EA_TOO_LARGE,
    };

    CHttpNetWork();
    static unsigned __stdcall ThreadProc(void* self);
    void HttpWorkerLoop();
    void Process(const T_HttpReqItem& item);
    E_Attempt Attempt(T_HttpHandles& handles, const CString& url, const T_HttpReqItem& item, CBuf& answer);
    void Deliver(const T_HttpReqItem& item, bool failed, const char* text);
    void Stop();

    CString m_strBaseUrl;
    std::deque<T_HttpReqItem> m_queue;
    HANDLE m_hThread;
    LockSingle m_lock;
    volatile LONG m_bStop;
    HANDLE m_hEvent;
    std::atomic<int> m_connectTimeout;
    std::atomic<int> m_sendTimeout;
    std::atomic<int> m_receiveTimeout;
    std::atomic<int> m_answerTimeout;
};
