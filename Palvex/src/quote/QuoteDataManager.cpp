/*
 * Keeps the settings and window handles, and turns user-interface calls, connection events and
 * timer ticks into requests to the plug-in manager. The market configuration has to be stored
 * before the first BuildMarketTree and the server address before Connect, because those calls read
 * what is there at that moment. Once a connection opens, OnServerConnected sends the
 * authentication message, and its answer starts the market requests. Methods that send gather
 * their data under the lock, release it, and only then call Send, directly or through a T_Outbox
 * and Flush.
 */
#include "quote/QuoteDataManager.h"

#include "PalvexMessages.h"
#include <share/Locks.h>
#include <mutex>

#include <Zephan/MmiAuth.h>
#include <Zephan/MmiRealtimePrice.h>

#include <cwchar>

namespace
{

const int FuturesBreedId = 0;
const int FuturesBreedSortKey = 888;
const wchar_t FuturesBreedName[] = L"期货大市场";
const wchar_t FuturesBreedEnName[] = L"FutureBigMarket";
// The five numbers of the authentication message that go on the wire.
const int AuthParamValue = 100;

} // namespace

CQuoteDataManager::CQuoteDataManager(CViewList* views)
    : m_pViews(views)
{
    // Loaded first, so that a later SetQuoteLogin replaces the user and password read here.
    m_quoteLogin.Load();
}

CQuoteDataManager::~CQuoteDataManager()
{
    // The timer first: no registration may reach a released plug-in manager.
    StopTimer(PushTimerId);
    // With both handles null, a socket callback still running finds no window and posts nothing.
    SetLoginWnd(nullptr);
    SetFrameWnd(nullptr);
    // Clearing the pointer before the release makes callbacks that read it from now on return
    // early, and Send return false.
    CAbsQuotePluginManager* pluginManager = m_pPluginManager.exchange(nullptr);
    // Not under the lock: releasing waits for a socket callback that may be waiting for it.
    if (pluginManager != nullptr)
        pluginManager->Release();
}

void CQuoteDataManager::SetPluginManager(CAbsQuotePluginManager* pluginManager)
{
    // Stored before SetNotify below: a callback may come as soon as this object is the notifier,
    // and Send needs the pointer to answer it.
    m_pPluginManager = pluginManager;
    if (pluginManager == nullptr)
        return;
    // Pushes merged where they lie in the unpacked packet, without a whole record each: a large
    // push costs little more than its bytes (HandleMessage takes either form).
    pluginManager->SetPushRecordForm(EPRF_Compact);
    pluginManager->SetNotify(this);
}

// BuildMarketTree reads this list only while the breed does not exist yet, so a list set after the
// first build adds no markets.
void CQuoteDataManager::SetMarketConfig(const std::vector<T_MarketConfig>& markets)
{
    std::lock_guard<LockSingle> guard(m_lock);
    m_vecMarketConfig = markets;
}

void CQuoteDataManager::SetQuoteLogin(const CString& user, const CString& password)
{
    std::lock_guard<LockSingle> guard(m_lock);
    m_quoteLogin.m_strUser = user;
    m_quoteLogin.m_strPassword = password;
}

void CQuoteDataManager::SetQuoteServer(const CString& host, int port)
{
    std::lock_guard<LockSingle> guard(m_lock);
    m_strQuoteHost = host;
    m_nQuotePort = port;
}

void CQuoteDataManager::SetLoginWnd(HWND hWnd)
{
    std::lock_guard<LockSingle> guard(m_lock);
    m_hWndLogin = hWnd;
}

void CQuoteDataManager::SetFrameWnd(HWND hWnd)
{
    {
        std::lock_guard<LockSingle> guard(m_lock);
        // The same handle must leave the batch alone: its wake-up went to this very window, which
        // will still take the records.
        if (m_hWndFrame == hWnd)
            return;
        m_hWndFrame = hWnd;
    }
    // Their wake-up went to the former window: left waiting, they would keep the next frame from
    // ever being woken.
    m_pushBatch.Clear();
}

HWND CQuoteDataManager::GetFrameWnd() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_hWndFrame;
}

int CQuoteDataManager::GetState() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_nState;
}

void CQuoteDataManager::SetTradeMerchs(const CArray<CMerch*>& merchs)
{
    std::lock_guard<LockSingle> guard(m_lock);
    // Replaces the former list. Only pointers are copied, so the contracts must stay alive in the
    // model while they are listed here.
    m_arrTradeMerch.Copy(merchs);
}

void CQuoteDataManager::BuildMarketTree()
{
    std::lock_guard<LockSingle> guard(m_lock);
    int index = -1;
    CBreed* breed = nullptr;
    // A repeated call, for example after a second login, keeps the existing tree and its loaded
    // contracts, and only sets the state again.
    if (!m_merchManager.FindBreed(FuturesBreedId, index, breed))
    {
        breed = new CBreed;
        breed->m_nBreedId = FuturesBreedId;
        breed->m_nSortKey = FuturesBreedSortKey;
        breed->m_strBreedName = FuturesBreedName;
        breed->m_strBreedEnName = FuturesBreedEnName;
        m_merchManager.AddBreed(breed);
        for (const T_MarketConfig& config : m_vecMarketConfig)
        {
            for (int id : config.ids)
            {
                CMarket* market = nullptr;
                if (breed->FindMarket(id, index, market))
                    continue;   // an id listed again keeps the first record's sort key and name
                market = new CMarket(*breed);
                market->m_MarketInfo.m_nMarketId = id;
                market->m_MarketInfo.m_nSortKey = config.showId;
                market->m_MarketInfo.m_strShowName = config.name;
                breed->AddMarket(market);
            }
        }
    }
    // Set on every call, even from StateLoaded, because MarketLoaded reports WM_QUOTE_READY only
    // from this state.
    m_nState = StateTreeBuilt;
}

void CQuoteDataManager::Connect(CProxyInfo* proxy)
{
    // Read once into a local, since the destructor may clear the member between two reads.
    CAbsQuotePluginManager* pluginManager = m_pPluginManager.load();
    if (pluginManager == nullptr || proxy == nullptr)
        return;
    _ServerInfo server;
    CString user, password;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        wcsncpy(server.m_szHost, m_strQuoteHost, 63);
        // wcsncpy writes no terminator when the host has 63 or more characters, so the last place
        // is closed by hand.
        server.m_szHost[63] = 0;
        server.m_nPort = m_nQuotePort;
        user = m_strQuoteUser;
        password = m_strQuotePassword;
    }
    server.m_nFlag = 1;
    CArray<_ServerInfo> servers;
    servers.Add(server);
    // Outside the lock: Init destroys old connections, which waits for their callbacks.
    pluginManager->SetAutoReconnect(0);
    pluginManager->Init(proxy, servers, user, password);
    pluginManager->Start(0);
}

void CQuoteDataManager::OnServerConnected(int serverId)
{
    CMmiReqAuth auth;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        auth.m_strUser = m_quoteLogin.m_strUser;
        auth.m_strPassword = m_quoteLogin.m_strPassword;
    }
    auth.m_nAuthParam1 = AuthParamValue;
    auth.m_nAuthParam2 = AuthParamValue;
    for (int i = 0; i < 3; ++i)
        auth.m_anAuthParam[i] = AuthParamValue;
    // Goes to the connection that has just opened. When the answer arrives, OnAuthAnswered marks
    // the markets still loading as pending and collects their requests.
    Send(&auth, serverId);
}

void CQuoteDataManager::OnServerClosed(int)
{
}

void CQuoteDataManager::OnXTimer(long id)
{
    if (id == PushTimerId)
        RegisterPushPrice();
}

// Returns false without a plug-in manager. It must be called without the lock held.
bool CQuoteDataManager::Send(CMmiQuotePluginBase* message, int serverId)
{
    CAbsQuotePluginManager* pluginManager = m_pPluginManager.load();
    return pluginManager != nullptr && pluginManager->SendReq(message, serverId);
}

void CQuoteDataManager::RequestMarketInfo()
{
    T_Outbox outbox;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        // CollectBatch only notes market ids in the outbox; Flush sends the two requests for each
        // after the lock is released.
        CollectBatch(outbox);
    }
    Flush(outbox);
}

void CQuoteDataManager::OnMarketLoaded(CMarket* market)
{
    T_Outbox outbox;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        // Ignores a null market and one with an answer still due; otherwise it may fill the outbox
        // with the next batch or the ready notice.
        MarketLoaded(market, outbox);
    }
    Flush(outbox);
}

void CQuoteDataManager::RegisterPushPrice()
{
    // Gathers contracts in two steps, the views' first and then the trade view's. A contract found
    // in both is added twice, as nothing here filters duplicates.
    CArray<CSmartAttendMerch> attended;
    if (m_pViews != nullptr)
    {
        // The view list's lock comes first, then this manager's (which guards the arrays).
        m_pViews->ForEach([&](IViewListEntry* view) {
            std::lock_guard<LockSingle> guard(m_lock);
            view->GetAttendMerchs(attended);
        });
    }

    CMmiRegisterPushPrice message;
    bool any = false;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        auto add = [&](const CMerch* merch) {
            if (merch == nullptr)
                return;
            // The message holds its first contract in its own fields and the others in a key
            // array: for A, B and C, A fills the fields and B and C become keys.
            if (!any)
            {
                message.m_nMarketId = merch->m_MerchInfo.m_nMarketId;
                message.m_strMerchCode = merch->m_MerchInfo.m_strMerchCode;
                any = true;
            }
            else
            {
                message.m_aMerchKeys.Add(CMerchKey(merch->m_MerchInfo.m_nMarketId, merch->m_MerchInfo.m_strMerchCode));
            }
        };
        for (INT_PTR i = 0; i < attended.GetSize(); ++i)
            add(attended[i].m_pMerch);
        for (INT_PTR i = 0; i < m_arrTradeMerch.GetSize(); ++i)
            add(m_arrTradeMerch[i]);
    }
    // With no contract at all the message would have empty fields, so nothing is sent and the next
    // timer tick tries again.
    if (any)
        Send(&message, -1);
}
