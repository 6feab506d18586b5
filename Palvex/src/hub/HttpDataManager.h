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
// - Readers take copies under the lock; the handshake flag is set on the worker, so a thread that
//   waits for it need not pump messages.
#include "hub/HttpDataNotifyInterface.h"
#include "hub/UiDispatcher.h"

#include <Orvane/Orvane.h>
#include <share/Locks.h>

#include <atomic>
#include <memory>
#include <set>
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
    bool SendWithToken(CReqDataBase* req);
    // The same for a query that a window repeats on a timer: while the previous request of the
    // same type is still waiting for its answer, req is not queued and the result is false, so
    // a stalled service does not pile repeated queries up in the client's queue.
    bool SendPeriodic(CReqDataBase* req);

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

    // Copies the answer and posts it to the user-interface thread for box and listeners.
    template <class TResp>
    void Forward(TResp* resp, void (iHttpDataNotifyInterface::*slot)(TResp*), const T_Box& box = T_Box());
    // User-interface thread: the box, then every listener still registered, in order.
    template <class TResp>
    void Deliver(TResp* resp, void (iHttpDataNotifyInterface::*slot)(TResp*), const T_Box& box);
    void ShowBox(const T_Box& box);
    bool IsListening(iHttpDataNotifyInterface* listener) const;
    // The answer of a request type arrived: a periodic query of that type may go out again.
    void AnswerArrived(int reqType);

    mutable LockSingle m_lock;
    CHttpReqClient* m_pClient = nullptr;
    CHttpReqClient* m_pSetAsideClient = nullptr;   // see LogoutAndRelease; released by the destructor
    std::vector<iHttpDataNotifyInterface*> m_vecListener;
    HWND m_hWndFrame = nullptr;
    std::string m_strSessionKey;
    CString m_strHeadToken;
    std::atomic<bool> m_bHeadTokenReceived{false};
    CString m_strLoginToken;
    CString m_strValidCode;
    int m_nLoginLevel = 0;
    std::shared_ptr<const CRespMarketData> m_pMarketData = std::make_shared<const CRespMarketData>();
    CRespUserRights m_respUserRights;
    CRespQueryContracts m_respContractList;
    std::set<int> m_setPeriodicWaiting;   // types of periodic queries sent and not yet answered
    HANDLE m_hLogoutAnswered = nullptr;
    CUiDispatcher m_dispatcher;
};
