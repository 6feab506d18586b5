/*
 * Runs the start-up and shut-down steps around one quote data manager, which this object creates
 * and deletes. The files are loaded first, CreateQuoteSide passes the markets on, and
 * RequestStartData uses the same list. At the end CloseLinks ends both conversations and
 * DestroyQuoteSide frees the manager.
 */
#include "app/PalvexCore.h"

#include "app/Handshake.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"

const wchar_t* const CPalvexCore::ServerConfigPath = L"config/ServerInfo.xml";
const wchar_t* const CPalvexCore::MarketConfigPath = L"config/QuoteMarket.xml";

CPalvexCore::CPalvexCore()
{
}

CPalvexCore::~CPalvexCore()
{
    DestroyQuoteSide();
}

void CPalvexCore::LoadServerConfig(const wchar_t* path)
{
    ::LoadServerConfig(path, m_quoteServer, m_httpServer);
}

void CPalvexCore::LoadMarketConfig(const wchar_t* path)
{
    ::LoadMarketConfig(path, m_vecMarketConfig);
    // A manager that already exists gets the new list here; otherwise CreateQuoteSide hands it
    // over later.
    if (m_pQuoteDataManager != nullptr)
        m_pQuoteDataManager->SetMarketConfig(m_vecMarketConfig);
}

bool CPalvexCore::CreateQuoteSide(CAbsQuotePluginManager* pluginManager)
{
    m_pQuoteDataManager = new (std::nothrow) CQuoteDataManager(&m_viewList);
    if (m_pQuoteDataManager == nullptr)
    {
        // The caller gives the plug-in manager away with the call, so it is released here when
        // there is no quote manager to take it.
        if (pluginManager != nullptr)
            pluginManager->Release();
        return false;
    }
    m_pQuoteDataManager->SetPluginManager(pluginManager);
    m_pQuoteDataManager->SetMarketConfig(m_vecMarketConfig);
    // The timer starts last, so its first tick finds the plug-in manager and the markets in place.
    m_pQuoteDataManager->StartTimer(CQuoteDataManager::PushTimerId, CQuoteDataManager::PushTimerPeriodMs);
    return true;
}

bool CPalvexCore::RunHandshake(CHttpDataManager& hub, const std::string& pemPublicKey, int maxSleeps, DWORD sleepMs)
{
    RequestHeadToken(hub, pemPublicKey);
    return WaitForHeadToken(hub, maxSleeps, sleepMs);
}

void CPalvexCore::RequestStartData(CHttpDataManager& hub)
{
    RequestValidCode(hub);
    RequestMarketData(hub, m_vecMarketConfig);
}

void CPalvexCore::CloseLinks(CHttpDataManager& hub, DWORD logoutWaitMs)
{
    if (m_bLinksClosed)
        return;
    // Set before the work, so a further call during the logout wait returns at once.
    m_bLinksClosed = true;
    if (m_pQuoteDataManager != nullptr)
    {
        m_pQuoteDataManager->StopTimer(CQuoteDataManager::PushTimerId);
        if (CAbsQuotePluginManager* pluginManager = m_pQuoteDataManager->GetPluginManager())
            pluginManager->Stop();
    }
    hub.LogoutAndRelease(logoutWaitMs);
}

void CPalvexCore::DestroyQuoteSide()
{
    if (m_pQuoteDataManager == nullptr)
        return;
    // The manager's destructor stops the timer before it releases the plug-in manager.
    delete m_pQuoteDataManager;
    // The null lets the destructor call this again after an explicit call.
    m_pQuoteDataManager = nullptr;
}
