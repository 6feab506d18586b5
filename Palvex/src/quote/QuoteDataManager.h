#pragma once
// CQuoteDataManager: the program's side of the quote connection. It owns the market model every
// view reads, connects Zephan's plug-in manager to the configured quote server after the login,
// authenticates, loads the market and contract information of every configured market, merges
// real-time and pushed prices into the model and tells the windows by message, and every 20 s
// registers the price pushes of the contracts the views and the trade view attend to.
//
// Threads and the lock:
// - The socket thread runs OnQuoteResponse (inside Zephan's answer-queue lock), OnServerConnected
//   and OnServerClosed: every model change, every merge, the posts of WM_QUOTE_PRICE and
//   WM_QUOTE_DETAIL and the send of WM_QUOTE_READY.
// - The multimedia-timer thread runs OnXTimer and RegisterPushPrice.
// - The user-interface thread builds the tree and connects (after the login), reads the model,
//   refills the trade contracts and the views' attended arrays.
// - One lock (GetLock) guards the model, the two market sets, the trade contracts and the views'
//   attended arrays. Every reader and writer holds it for its access. Nothing is sent to a quote
//   server and no window message is posted while it is held.
// - Lock order: the view list's lock before this one.
#include "app/AppConfig.h"
#include "app/ViewList.h"
#include "quote/PushBatch.h"
#include "quote/PushDetail.h"

#include <Zephan/AbsQuotePluginManager.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include <Zephan/MerchManager.h>
#include <Zephan/QuoteLoginSetting.h>
#include <share/Locks.h>
#include <share/XTimer.h>

#include <atomic>
#include <set>
#include <vector>

class CProxyInfo;
class CMmiQuotePluginBase;
class CPushPriceRecord;

class CQuoteDataManager : public CXTimerAgent, public CAbsCQuotePluginManagerNotify
{
public:
    enum
    {
        PushTimerId = 1000,          // share timer of the push registration
        PushTimerPeriodMs = 20000,
    };
    enum E_State
    {
        StateNone = 0,
        StateTreeBuilt = 5,          // the market tree is built (the login succeeded)
        StateLoaded = 6,             // every market is loaded; WM_QUOTE_READY was posted
    };

    // views: the program's view list, created before this manager and living longer (may be
    // null: then only the trade contracts are registered for pushes).
    explicit CQuoteDataManager(CViewList* views);
    // Stops the push timer, then releases the plug-in manager, then frees the model.
    ~CQuoteDataManager() override;

    // Takes the plug-in manager (may be null: nothing is then ever sent), asks it for compact
    // pushes and becomes its notifier.
    void SetPluginManager(CAbsQuotePluginManager* pluginManager);
    CAbsQuotePluginManager* GetPluginManager() const { return m_pPluginManager.load(); }
    // The configured markets the tree is built from.
    void SetMarketConfig(const std::vector<T_MarketConfig>& markets);
    // The login of the authentication message (a setting of the program).
    void SetQuoteLogin(const CString& user, const CString& password);
    // The quote server; set at the login.
    void SetQuoteServer(const CString& host, int port);
    // The login dialog (is posted WM_QUOTE_READY) and the main frame (is posted WM_QUOTE_PRICE
    // and WM_QUOTE_DETAIL); null when there is none. The login dialog clears its handle before
    // it is destroyed. Another frame handle (or none) drops the pushes waiting for the former.
    void SetLoginWnd(HWND hWnd);
    void SetFrameWnd(HWND hWnd);
    HWND GetFrameWnd() const;

    // The pushed records waiting for the frame (one entry per contract, see CPushBatch); the
    // frame takes them all when WM_QUOTE_DETAIL wakes it. Any thread.
    std::vector<CPushBatch::T_Entry> TakePushes() { return m_pushBatch.Take(); }

    // One breed "期货大市场" with one market per configured market id; the state becomes 5.
    void BuildMarketTree();
    // Connects the plug-in manager to the quote server.
    void Connect(CProxyInfo* proxy);

    // ---- Callbacks --------------------------------------------------------------------------
    void OnQuoteResponse() override;
    void OnServerConnected(int serverId) override;
    void OnServerClosed(int serverId) override;
    void OnXTimer(long id) override;

    // ---- Steps (public for the windows and the tests) ---------------------------------------
    // Sends the information requests of the next batch of pending markets, unless one is out.
    void RequestMarketInfo();
    // Completes a market whose two answers are in; posts WM_QUOTE_READY when it was the last.
    void OnMarketLoaded(CMarket* market);
    // Merges one price into the model and tells the frame.
    void MergePrice(CRealtimePrice* price, bool push);
    // Registers the attended and trade contracts for pushed prices.
    void RegisterPushPrice();

    // ---- The model and what the windows write (hold GetLock) --------------------------------
    LockSingle& GetLock() { return m_lock; }
    CMerchManager& GetMerchManager() { return m_merchManager; }
    // Replaces the trade view's contracts (takes the lock itself).
    void SetTradeMerchs(const CArray<CMerch*>& merchs);
    int GetState() const;

private:
    CQuoteDataManager(const CQuoteDataManager&) = delete;
    CQuoteDataManager& operator=(const CQuoteDataManager&) = delete;

    // Actions decided under the lock and carried out after it is released.
    struct T_Outbox
    {
        std::vector<int> marketRequests;   // markets whose two information requests go out
        bool quoteReady = false;
    };

    void HandleMessage(CMmiQuotePluginBase* message, T_Outbox& outbox);
    void OnAuthAnswered(T_Outbox& outbox);
    void CollectBatch(T_Outbox& outbox);
    void MarketLoaded(CMarket* market, T_Outbox& outbox);
    void MergeLocked(CRealtimePrice* price, CMerch*& merch);
    // The same merge for a pushed record read in place.
    void MergeLocked(const CPushPriceRecord& record, CMerch*& merch);
    void PostPriceMessage(CMerch* merch, const CRealtimePrice& price, bool push);
    void Flush(const T_Outbox& outbox);
    bool Send(CMmiQuotePluginBase* message, int serverId);
    bool IsAnyMarketUninitialised();

    mutable LockSingle m_lock;
    CViewList* m_pViews;
    // Read by the socket and timer threads while the user-interface thread clears it at the end:
    // each use reads it once.
    std::atomic<CAbsQuotePluginManager*> m_pPluginManager{nullptr};
    CMerchManager m_merchManager;
    std::vector<T_MarketConfig> m_vecMarketConfig;
    std::set<CMarket*> m_setPendingMarket;
    std::set<CMarket*> m_setRequestedMarket;
    CArray<CMerch*> m_arrTradeMerch;
    HWND m_hWndLogin = nullptr;
    HWND m_hWndFrame = nullptr;
    CPushBatch m_pushBatch;
    int m_nState = StateNone;
    CString m_strQuoteHost;
    int m_nQuotePort = 0;
    CString m_strQuoteUser;       // handed to the plug-in manager's Init; never sent
    CString m_strQuotePassword;
    CQuoteLoginSetting m_quoteLogin;
};
