#pragma once
// CHttpDataManager: the program's one link to the monitoring service. It holds the trading
// client, keeps what later steps need (tokens, session key, verification picture, login level,
// rights, market data, contract list), shows the service's own message boxes and hands every
// answer on to the registered listeners.
//
// Threads:
// - Answers arrive on the client's worker thread. The manager does its own work there (caches,
//   the handshake flag, tokens, rights) under its lock, then posts a copy of the answer to the
//   user-interface thread (the thread that constructed the manager), where the box, if any, is
//   shown and the listeners are called. No lock is held while a box is shown or a listener runs.
// - Listeners are added and removed on the user-interface thread; a listener is never called
//   after RemoveListener for it has returned.
// - Readers take copies under the lock; the handshake flag and its event are set on the worker, so
//   a thread that waits for them need not pump messages.
//
// Questions: the service's answers do not name the account or filter they were asked for, but the
// client answers one request at a time, in the order sent. The manager keeps, per request type,
// the bodies of the requests it sent and that wait for their answer; each answer is paired with
// the oldest of its type (its question) and handed on with it, so that a window can tell an
// answer to its current selection from a stale one (IsAnswerTo).
#include "hub/HttpDataNotifyInterface.h"
#include "hub/UiDispatcher.h"

#include <Orvane/Orvane.h>
#include <share/Locks.h>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CHttpDataManager : public CHttpDataNotify
{
public:
    // The rights HasRight knows.
    enum E_Right
    {
        RightModifyHold = 0,   // position correction
        RightOpenHold = 1,     // opening positions
        RightCloseHold = 2,    // closing and force-closing positions
    };

    // The process's manager, created on the first call (on the user-interface thread) with the
    // base address given to SetDefaultServer before it; never destroyed.
    static CHttpDataManager* GetInstance();
    // The base address the process's manager is created with.
    static void SetDefaultServer(const CString& baseUrl);

    // Construct on the user-interface thread. No client yet: see Open.
    CHttpDataManager();
    // Releases the client (see Release), also one set aside, and drops answers not yet delivered.
    virtual ~CHttpDataManager();

    // Creates the trading client, makes this manager its notifier and gives it the base address.
    // False when the client cannot be made (nothing is ever sent then).
    bool Open(const CString& baseUrl);
    // Releases the client (waiting for the request in hand); later sends do nothing.
    void Release();

    // ---- Answers (worker thread) ------------------------------------------------------------
    void OnGetValidCode(CRespGetValidCode* resp) override;
    void OnHeadToken(CRespHeadToken* resp) override;
    void OnUserLogIn(CRespUserLogIn* resp) override;
    void OnUserRights(CRespUserRights* resp) override;
    void OnRefreshToken(CRespRefreshToken* resp) override;
    void OnUserLogOut(CRespUserLogOut* resp) override;
    void OnQueryPrimaryFund(CRespQueryPrimaryFund* resp) override;
    void OnQuerySubFund(CRespQuerySubFund* resp) override;
    void OnQueryHold(CRespQueryHold* resp) override;
    void OnQueryEntrust(CRespQueryEntrust* resp) override;
    void OnQueryDeal(CRespQueryDeal* resp) override;
    void OnQueryCond(CRespQueryCond* resp) override;
    void OnQueryRiskRecord(CRespQueryRiskRecord* resp) override;
    void OnBuySellTrade(CRespBuySellTrade* resp) override;
    void OnQueryFundCondition(CRespQueryFundCondition* resp) override;
    void OnModifyHold(CRespModifyHold* resp) override;
    void OnCloseOrder(CRespCloseOrder* resp) override;
    void OnCancelOrder(CRespCancelOrder* resp) override;
    void OnMarketData(CRespMarketData* resp) override;
    void OnQueryContracts(CRespQueryContracts* resp) override;
    void OnQueryTradeBill(CRespQueryTradeBill* resp) override;
    void OnQueryCanOpenClose(CRespQueryCanOpenClose* resp) override;

    // ---- Listeners (user-interface thread) --------------------------------------------------
    // Appends the listener unless it is registered already.
    virtual void AddListener(iHttpDataNotifyInterface* listener);
    // Removes it; an absent pointer changes nothing.
    virtual void RemoveListener(iHttpDataNotifyInterface* listener);

    // ---- Sending (any thread) ---------------------------------------------------------------
    // Stamps the handshake token and session key into req and queues it; false without a client.
    // The caller fills the request's own fields (and its body token) and destroys it afterwards.
    // What the operator's actions ask goes out this way: always.
    bool SendWithToken(CReqDataBase* req);
    // The same for a query that a window repeats on a timer: while a request of the same type
    // and body (the same account and filter) waits for its answer, req is not queued and the
    // result is false, so a stalled service does not pile repeated queries up in the client's
    // queue. A query of another account or filter goes out.
    bool SendPeriodic(CReqDataBase* req);
    // Who asks a query: an action of the operator (a selection, a filter, a button) or a window's
    // timer. The operator's query is always sent (SendWithToken), the timer's through
    // SendPeriodic.
    enum E_Asker
    {
        AskedByOperator,
        AskedByTimer,
    };
    bool SendQuery(CReqDataBase* req, E_Asker asker);
    // Whether a request of req's type and body was sent and waits for its answer.
    bool IsWaiting(CReqDataBase& req) const;

    // ---- Answers and their questions (user-interface thread, inside a listener call) --------
    // Whether the answer being handed to the listeners answers req as the window would send it
    // now: the same type and body. An answer whose question is unknown (a listener called by
    // other code than the manager) is taken as answering it.
    bool IsAnswerTo(CReqDataBase& req) const;

    // Shut-down: sends the logout (request 105 with the login token), waits up to waitMs for its
    // answer, then releases the client. True when the answer arrived in time. Without an answer
    // in time the client's worker may be held in a request by a stalled service for as long as
    // its time-outs allow: the client is then only set aside (later sends do nothing), so that
    // the closing program does not wait for it; it ends with the process.
    bool LogoutAndRelease(DWORD waitMs);

    // ---- Tokens, caches and rights (copies, any thread) -------------------------------------
    void SetSessionKey(const std::string& key);
    std::string GetSessionKey() const;
    CString GetHeadToken() const;
    bool IsHeadTokenReceived() const { return m_bHeadTokenReceived.load(); }
    // Blocks the calling thread (no messages pumped) until the handshake answer has arrived,
    // successful or not, or timeoutMs has passed; true when it has. Returns at once when it came
    // before the call.
    bool WaitHeadTokenReceived(DWORD timeoutMs) const;
    CString GetLoginToken() const;
    int GetLoginLevel() const;
    CString GetValidCode() const;
    CRespMarketData GetMarketData() const;
    // The same cache without copying its rows: the rows of the last successful answer, shared
    // (a new answer replaces the pointer, never the rows behind it; never null). For readers that
    // run for every price, where a copy of thousands of rows each time would hold up the
    // user-interface thread.
    std::shared_ptr<const CRespMarketData> GetMarketDataShared() const;
    CRespUserRights GetUserRights() const;
    CRespQueryContracts GetContractList() const;
    bool HasRight(int right) const;

    // The main frame, owner of the boxes; null until start-up has made it.
    void SetFrameWnd(HWND hWnd);
    HWND GetFrameWnd() const;

    // The dispatcher of the user-interface thread (tests pump it; windows never need it).
    CUiDispatcher& GetDispatcher() { return m_dispatcher; }

private:
    CHttpDataManager(const CHttpDataManager&) = delete;
    CHttpDataManager& operator=(const CHttpDataManager&) = delete;

    // A box the user-interface thread shows before the listeners hear the answer.
    struct T_Box
    {
        CString text;
        bool needsFrame = true;   // shown only when the frame exists
    };

    // The request an answer answers: its type and body as sent; not known for an answer that
    // came with no request of its type waiting.
    struct T_Question
    {
        int type = 0;
        bool known = false;
        std::string body;
    };

    // Copies the answer and posts it, with its question, to the user-interface thread for box and
    // listeners. An answer of a kind the windows refresh on timers replaces one of the same
    // question that is still queued: behind a box only the latest of each waits.
    template <class TResp>
    void Forward(int reqType, TResp* resp, void (iHttpDataNotifyInterface::*slot)(TResp*), const T_Box& box = T_Box());
    // User-interface thread: the box, then every listener still registered, in order.
    template <class TResp>
    void Deliver(const T_Question& question, TResp* resp, void (iHttpDataNotifyInterface::*slot)(TResp*),
                 const T_Box& box);
    void ShowBox(const T_Box& box);
    bool IsListening(iHttpDataNotifyInterface* listener) const;
    // Queues req and remembers its body as the question of its answer; the lock is held.
    bool SendLocked(CReqDataBase& req);
    bool IsWaitingLocked(int reqType, const std::string& body) const;
    // The answer of a request type arrived: pairs it with the oldest request of its type still
    // waiting (a periodic query of that question may go out again). The lock is held.
    T_Question TakeQuestionLocked(int reqType);
    // An answer that is not handed on still answers its request.
    void AnswerDropped(int reqType);

    mutable LockSingle m_lock;
    CHttpReqClient* m_pClient = nullptr;
    CHttpReqClient* m_pSetAsideClient = nullptr;   // see LogoutAndRelease; released by the destructor
    std::vector<iHttpDataNotifyInterface*> m_vecListener;
    HWND m_hWndFrame = nullptr;
    std::string m_strSessionKey;
    CString m_strHeadToken;
    std::atomic<bool> m_bHeadTokenReceived{false};
    HANDLE m_hHeadTokenReceived = nullptr;   // manual-reset; set with the flag, never reset
    CString m_strLoginToken;
    CString m_strValidCode;
    int m_nLoginLevel = 0;
    std::shared_ptr<const CRespMarketData> m_pMarketData = std::make_shared<const CRespMarketData>();
    CRespUserRights m_respUserRights;
    CRespQueryContracts m_respContractList;
    // Per request type, the bodies of the requests sent and not yet answered, in sending order.
    std::map<int, std::deque<std::string>> m_mapWaiting;
    // The question of the answer the listeners are hearing now (user-interface thread only).
    const T_Question* m_pDelivering = nullptr;
    HANDLE m_hLogoutAnswered = nullptr;
    CUiDispatcher m_dispatcher;
};
