#pragma once
// CPalvexCore: what the application object owns and does that needs no window: the two
// configuration files, the view list, the quote data manager with its push timer, the
// handshake and first requests of start-up, and the shut-down of both links. The application
// object (CPalvexApp) adds the platform set-up and the windows around these steps.
#include "app/AppConfig.h"
#include "app/ViewList.h"

#include <windows.h>

#include <string>
#include <vector>

class CAbsQuotePluginManager;
class CHttpDataManager;
class CQuoteDataManager;

class CPalvexCore
{
public:
    static const wchar_t* const ServerConfigPath;   // "config/ServerInfo.xml"
    static const wchar_t* const MarketConfigPath;   // "config/QuoteMarket.xml"
    enum
    {
        HandshakeSleeps = 51,       // the handshake answer is awaited 51 x 100 ms
        HandshakeSleepMs = 100,
        LogoutWaitMs = 2000,        // the logout answer is awaited this long at shut-down
    };

    CPalvexCore();
    virtual ~CPalvexCore();

    void LoadServerConfig(const wchar_t* path = ServerConfigPath);
    void LoadMarketConfig(const wchar_t* path = MarketConfigPath);

    // Creates the quote data manager on the view list, gives it the plug-in manager (may be
    // null) and starts its push timer. The view list exists before the timer thread can use it.
    bool CreateQuoteSide(CAbsQuotePluginManager* pluginManager);

    // Sends the handshake with the key and waits for its answer; false when none came in time.
    bool RunHandshake(CHttpDataManager& hub, const std::string& pemPublicKey, int maxSleeps = HandshakeSleeps,
                      DWORD sleepMs = HandshakeSleepMs);
    // The verification picture and, when markets are configured, the market data.
    void RequestStartData(CHttpDataManager& hub);

    // Closing the main frame: stops the push timer, disconnects the quote servers, logs out and
    // waits up to logoutWaitMs for the answer before the trading client is released. Runs once.
    void CloseLinks(CHttpDataManager& hub, DWORD logoutWaitMs = LogoutWaitMs);
    // Stops the push timer, releases the plug-in manager and destroys the quote data manager.
    void DestroyQuoteSide();

    CQuoteDataManager* m_pQuoteDataManager = nullptr;
    std::vector<T_MarketConfig> m_vecMarketConfig;
    T_ServerConfig m_quoteServer;
    T_ServerConfig m_httpServer;
    CViewList m_viewList;

private:
    CPalvexCore(const CPalvexCore&) = delete;
    CPalvexCore& operator=(const CPalvexCore&) = delete;

    bool m_bLinksClosed = false;
};
