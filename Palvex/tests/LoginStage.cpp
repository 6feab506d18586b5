/*
 * Brings the test process to the state just before login and drives windows inside modal loops.
 * StartedCore writes the configuration once and then calls StartCore, which builds a single core
 * that later calls of either function return again. A script's timer callback gets no object
 * pointer, so a map from timer id to script leads each tick to RunDue, which takes the steps in
 * order until one is not done yet. The click and typing helpers send their messages synchronously,
 * so the window has handled them when they return.
 */
#include "LoginStage.h"

#include "SimPeer.h"
#include "TestFiles.h"
#include "app/ServiceKey.h"
#include "hub/HttpDataManager.h"
#include "views/BaseView.h"
#include "views/ViewRegistry.h"

#include <Trevix/FaceScheme.h>

#include <Zephan/AbsQuotePluginManager.h>
#include <fwtest/Files.h>
#include <fwtest/Pump.h>

#include <gtest/gtest.h>

#include <map>

namespace palvex_test
{
void WritePeerConfig()
{
    const std::string quotePort = fwtest::ReadBytes(L"quote.port");
    const std::string server =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ServerInfo>"
        "<QuoteServer><Server ServerName=\"模拟行情\" ServerTip=\"t\" ServerIp=\"127.0.0.1\" ServerPort=\"" +
        quotePort + "\"/></QuoteServer><HttpServer><Server ServerName=\"m\" ServerIp=\"" + fwtest::Utf8(sim::BaseUrl()) +
        "\" ServerPort=\"0\"/></HttpServer></ServerInfo>";
    ASSERT_TRUE(WriteTextFile(L"config/ServerInfo.xml", server));
    ASSERT_TRUE(WriteTextFile(L"config/QuoteMarket.xml",
                              "<QuoteMarket><MarketInfo><Market id=\"2001\" showId=\"0\" name=\"上期所\"/>"
                              "<Market id=\"2004\" showId=\"1\" name=\"中金所\"/></MarketInfo></QuoteMarket>"));
}

CPalvexCore& StartCore(bool* ready)
{
    static fwtest::GdiplusSession gdiplus;
    static CPalvexCore* core = nullptr;
    static bool started = false;
    // The start-up is tried once per process. A failed one is remembered too: started stays false
    // and later calls report it without a retry.
    if (core == nullptr)
    {
        LoadLibraryW(L"riched20.dll");
        static CFaceScheme scheme;
        CFaceScheme::SetIoViewObjects(IoViewObjectCount, gIoViewObjects);
        scheme.Contruct(L"");
        core = new CPalvexCore;
        CBaseView::SetCore(core);
        core->CreateQuoteSide(GetQuotePluginEngineObj());
        core->LoadServerConfig();
        core->LoadMarketConfig();
        // The address is read from the core, so this has to follow LoadServerConfig.
        CHttpDataManager::SetDefaultServer(core->m_httpServer.ip);
        CHttpDataManager& hub = *CHttpDataManager::GetInstance();
        const bool handshake = core->RunHandshake(hub, LoadServicePublicKey());
        core->RequestStartData(hub);
        // Waits at least 25 ms a round, so about 5 s for 200 rounds, and stops early once both the
        // market data and the picture are there.
        for (int i = 0; i < 200 && (hub.GetMarketData().list.empty() || hub.GetValidCode().IsEmpty()); ++i)
        {
            fwtest::PumpPending();
            Sleep(25);
        }
        started = handshake && !hub.GetMarketData().list.empty() && !hub.GetValidCode().IsEmpty();
    }
    if (ready != nullptr)
        *ready = started;
    return *core;
}

CPalvexCore& StartedCore()
{
    static bool configWritten = false;
    if (!configWritten)
    {
        WritePeerConfig();
        configWritten = true;
    }
    bool ready = false;
    CPalvexCore& core = StartCore(&ready);
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(ready) << "the handshake, the market data and the verification picture came";
    EXPECT_FALSE(hub.GetMarketData().list.empty()) << "the market data came";
    EXPECT_FALSE(hub.GetValidCode().IsEmpty()) << "the verification picture came";
    return core;
}

namespace
{
std::map<UINT_PTR, CModalScript*>& Scripts()
{
    static std::map<UINT_PTR, CModalScript*> scripts;
    return scripts;
}
}

CModalScript& CModalScript::Then(const std::string& name, Step step)
{
    m_steps.emplace_back(name, std::move(step));
    return *this;
}

void CModalScript::Start(std::function<void()> onTimeout, DWORD stepLimitMs)
{
    m_onTimeout = std::move(onTimeout);
    m_limit = stepLimitMs;
    m_stepStarted = GetTickCount();
    // Without a window the system picks the timer id. The map then holds this object's address, so
    // a started script must not be moved or copied.
    m_timer = SetTimer(nullptr, 0, 50, &CModalScript::Tick);
    Scripts()[m_timer] = this;
}

CModalScript::~CModalScript()
{
    if (m_timer != 0)
    {
        KillTimer(nullptr, m_timer);
        Scripts().erase(m_timer);
    }
}

void CALLBACK CModalScript::Tick(HWND, UINT, UINT_PTR id, DWORD)
{
    auto it = Scripts().find(id);
    if (it != Scripts().end())
        it->second->RunDue();
}

// An unfinished step is called again from its beginning at the next tick, so what it does before
// answering false must bear repeating. Steps that are done at once follow each other within one
// tick.
void CModalScript::RunDue()
{
    // A step may pump messages (a message box, a nested loop): never run two at once.
    if (m_running || Finished() || m_timedOut)
        return;
    m_running = true;
    while (!Finished())
    {
        if (!m_steps[m_next].second())
        {
            // Unsigned subtraction survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10
            // gives 32 ms.
            if (GetTickCount() - m_stepStarted > m_limit)
            {
                m_timedOut = true;
                ADD_FAILURE() << "step \"" << m_steps[m_next].first << "\" was not done in time";
                if (m_onTimeout)
                    m_onTimeout();
            }
            break;
        }
        ++m_next;
        m_stepStarted = GetTickCount();
    }
    m_running = false;
}

void ClickClient(HWND hWnd, POINT point)
{
    const LPARAM at = MAKELPARAM(point.x, point.y);
    SendMessageW(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(hWnd, WM_LBUTTONUP, 0, at);
}

void TypeText(HWND hWnd, const wchar_t* text)
{
    for (const wchar_t* c = text; *c != 0; ++c)
        SendMessageW(hWnd, WM_CHAR, *c, 1);
}
} // namespace palvex_test
