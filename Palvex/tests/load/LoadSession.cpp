// The quote server's control connection first: winsock2 before windows.h.
#include "../../../Zephan/tests/QuoteControl.h"

#include "LoadSession.h"

#include "LoginStage.h"
#include "PumpUntil.h"
#include "SimPeer.h"

#include "app/Handshake.h"
#include "app/PalvexCore.h"
#include "frame/MainFrame.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/QuoteView.h"
#include "views/TradeView.h"
#include "views/panel/OrderPanel.h"
#include "views/SubAccountView.h"
#include "views/MainAccountView.h"
#include "../../res/PalvexResource.h"

#include <Dornik/ProxyInfo.h>
#include <Orvane/ReqSession.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <share/CodeFile.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace palvex_load
{
namespace
{
// Bytes of a pushed record (fixed part and six four-byte fields) and of a packet header.
const long long PushRecordBytes = 46 + 6 * 4;
const long long PacketHeaderBytes = 16;

// The port of a base address "http://host:port".
std::string PortOf(const CString& url)
{
    const int colon = url.ReverseFind(L':');
    return colon >= 0 ? fwtest::Utf8(url.Mid(colon + 1)) : std::string();
}

// The simulated service's control requests find it through PALVEX_PEER_PORT; a run folder of
// scripts/run names it only in the configuration.
void PointControlAtService(const CPalvexCore& core)
{
    if (std::getenv("PALVEX_PEER_PORT") == nullptr)
        _putenv_s("PALVEX_PEER_PORT", PortOf(core.m_httpServer.ip).c_str());
}

// QuoteControl finds its server through PALVEX_PEER_PORT too, which names the monitoring
// service here: open it on the configured quote server's port instead.
std::unique_ptr<QuoteControl> OpenQuoteControl(int port)
{
    const std::string service = std::getenv("PALVEX_PEER_PORT") != nullptr ? std::getenv("PALVEX_PEER_PORT") : "";
    _putenv_s("PALVEX_PEER_PORT", std::to_string(port).c_str());
    std::unique_ptr<QuoteControl> control(new QuoteControl);
    _putenv_s("PALVEX_PEER_PORT", service.c_str());
    return control;
}

// A click on the first row of an account view's grid, as the operator makes it.
bool ClickFirstRow(CGridCtrl& grid)
{
    CRect cell;
    if (grid.GetRowCount() < 2 || !grid.GetCellRect(1, 1, &cell))
        return false;
    const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    grid.SendMessage(WM_LBUTTONUP, 0, at);
    return true;
}

long long Sum(const std::map<std::string, long long>& counts)
{
    long long sum = 0;
    for (const auto& entry : counts)
        sum += entry.second;
    return sum;
}

std::map<std::string, long long> CountsOf(const Json::Value& object)
{
    std::map<std::string, long long> counts;
    if (object.isObject())
    {
        for (const std::string& path : object.getMemberNames())
            counts[path] = object[path].asInt64();
    }
    return counts;
}
} // namespace

CLoadSession::CLoadSession() = default;

CLoadSession::~CLoadSession()
{
    Close();
}

bool CLoadSession::Start(const std::wstring& account, const std::wstring& password, const std::wstring& code,
                         std::string& error)
{
    bool ready = false;
    m_pCore = &palvex_test::StartCore(&ready);
    if (!ready || m_pCore->m_pQuoteDataManager == nullptr)
    {
        error = "the start-up steps did not finish (handshake, market data, verification picture)";
        return false;
    }
    PointControlAtService(*m_pCore);
    m_pQuoteControl = OpenQuoteControl(m_pCore->m_quoteServer.port);
    if (!m_pQuoteControl->Ok())
    {
        error = "the quote server's control connection did not open";
        return false;
    }
    m_pClock.reset(new CQuoteArrivalClock(*m_pCore->m_pQuoteDataManager));
    m_pClock->Attach();
    return SignIn(account, password, code, error) && ConnectQuotes(error) && OpenFrame(error);
}

bool CLoadSession::SignIn(const std::wstring& account, const std::wstring& password, const std::wstring& code,
                          std::string& error)
{
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    CReqUserLogIn login;
    login.m_loginAccount = account.c_str();
    login.m_pwd = CString(CCodeFile::md5(fwtest::Utf8(CString(password.c_str())).c_str()).c_str());
    login.m_macAddr = GetMacAddressText();
    login.m_code = code.c_str();
    hub.SendWithToken(&login);
    if (!palvex_test::PumpUntil([&] { return !hub.GetLoginToken().IsEmpty(); }, 30000))
    {
        error = "no login token within 30 s";
        return false;
    }
    CReqUserRights rights;
    rights.m_token = hub.GetLoginToken();
    hub.SendWithToken(&rights);
    palvex_test::PumpUntil([&] { return hub.HasRight(CHttpDataManager::RightCloseHold); }, 10000);
    return true;
}

bool CLoadSession::ConnectQuotes(std::string& error)
{
    CQuoteDataManager& quotes = *m_pCore->m_pQuoteDataManager;
    quotes.BuildMarketTree();
    quotes.SetQuoteServer(m_pCore->m_quoteServer.ip, m_pCore->m_quoteServer.port);
    CProxyInfo proxy;
    quotes.Connect(&proxy);
    if (!palvex_test::PumpUntil([&] { return quotes.GetState() == CQuoteDataManager::StateLoaded; }, 180000))
    {
        error = "the markets and contracts did not load within 180 s";
        return false;
    }
    // The sentinels: the last contract of the model, far from the quote board's first rows (whose
    // real-time prices would name it too), and the first one, for pushes of several packets.
    CMerch* first = nullptr;
    CMerch* sentinel = nullptr;
    {
        std::lock_guard<LockSingle> hold(quotes.GetLock());
        CMerchManager& model = quotes.GetMerchManager();
        for (INT_PTR b = 0; b < model.m_aBreeds.GetSize(); ++b)
        {
            CBreed* breed = model.m_aBreeds[b];
            for (INT_PTR m = 0; breed != nullptr && m < breed->m_aMarkets.GetSize(); ++m)
            {
                CMarket* market = breed->m_aMarkets[m];
                if (market == nullptr || market->m_aMerchs.GetSize() == 0)
                    continue;
                if (first == nullptr)
                    first = market->m_aMerchs[0];
                sentinel = market->m_aMerchs[market->m_aMerchs.GetSize() - 1];
            }
        }
    }
    if (sentinel == nullptr)
    {
        error = "the market model holds no contract";
        return false;
    }
    m_pClock->SetSentinels(first, sentinel);
    return true;
}

bool CLoadSession::OpenFrame(std::string& error)
{
    // From here on the service's requests are the frame's and its views': count them from zero.
    sim::Control("reset", R"({"data": false, "sessions": false})");
    ReadQuoteLog();
    m_recordsPushed = m_periodRecords = 0;
    m_pushPackets = m_periodPackets = 0;
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    hub.AddListener(&m_answers);

    // The trade view's order panel, as the program makes it: its contract list (the service's) is
    // what the quote data manager registers for pushes.
    CTradeView::SetPanelFactory([] { return std::unique_ptr<ITradeViewPanel>(new COrderPanel); });
    m_pFrame = new CMainFrame(*m_pCore);
    if (!m_pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr))
    {
        m_pFrame = nullptr;   // deleted itself
        error = "the main frame was not created";
        return false;
    }
    m_pCore->m_pQuoteDataManager->SetFrameWnd(m_pFrame->GetSafeHwnd());
    hub.SetFrameWnd(m_pFrame->GetSafeHwnd());
    m_pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    m_pFrame->UpdateWindow();
    m_pBoard = dynamic_cast<CQuoteView*>(m_pFrame->GetSplitter(1).GetPane(0, 0));
    if (m_pBoard == nullptr)
    {
        error = "the frame has no quote board";
        return false;
    }
    m_pRecorder.reset(new CPushRecorder(*m_pCore->m_pQuoteDataManager, *m_pClock, *m_pBoard));
    m_pCore->m_viewList.Add(m_pRecorder.get());
    SelectFirstSubAccount();
    return true;
}

void CLoadSession::SelectFirstSubAccount()
{
    CMainAccountView* main = dynamic_cast<CMainAccountView*>(m_pFrame->GetSplitter(2).GetPane(0, 0));
    CSubAccountView* sub = dynamic_cast<CSubAccountView*>(m_pFrame->GetSplitter(3).GetPane(0, 0));
    if (main == nullptr || sub == nullptr)
        return;
    // A click may come before the rows are laid out, or the rows may be rebuilt under it by the
    // next answer: click again until the view holds the selection.
    for (int attempt = 0; attempt < 10 && main->GetSelectedAccountId() == -1; ++attempt)
    {
        palvex_test::PumpUntil([&] { return main->GetGrid().GetRowCount() > 1; }, 20000);
        ClickFirstRow(main->GetGrid());
        Run(500);
    }
    for (int attempt = 0; attempt < 10 && sub->GetSelectedSubFund() == nullptr; ++attempt)
    {
        palvex_test::PumpUntil([&] { return sub->GetGrid().GetRowCount() > 1; }, 20000);
        Run(1500);   // the sub-accounts of the selected main account
        ClickFirstRow(sub->GetGrid());
        Run(500);
    }
}

void CLoadSession::Run(unsigned long ms)
{
    // Checks the time after every message: under load the queue may never run empty.
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms)
    {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            continue;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

void CLoadSession::ReadQuoteLog()
{
    if (!m_pQuoteControl || !m_pQuoteControl->Ok())
        return;
    std::vector<std::string> lines;
    m_pQuoteControl->Command("LOG " + std::to_string(m_quoteLogRead), &lines);
    m_quoteLogRead += static_cast<int>(lines.size());
    for (const std::string& line : lines)
    {
        if (line.find(" SEND ") == std::string::npos || line.find(" wire=251 ") == std::string::npos)
            continue;
        const size_t at = line.find("bytes=");
        if (at == std::string::npos)
            continue;
        const long long bytes = std::atoll(line.c_str() + at + 6);
        const long long records = (bytes - PacketHeaderBytes) / PushRecordBytes;
        m_recordsPerPush = records;
        m_recordsPushed += records;
        m_periodRecords += records;
        ++m_pushPackets;
        ++m_periodPackets;
    }
}

T_LoadPeriod CLoadSession::TakePeriod()
{
    T_LoadPeriod period;
    period.index = ++m_periods;
    ReadQuoteLog();
    period.recordsPushed = m_periodRecords;
    period.pushPackets = m_periodPackets;
    m_periodRecords = 0;
    m_periodPackets = 0;
    period.pushes = m_pRecorder ? m_pRecorder->TakePeriod() : CPushRecorder::T_Period();
    const T_AnswerBalance balance = BalanceAnswers(0);
    period.requests = balance.requests;
    period.answers = balance.answers;
    period.failedAnswers = Sum(m_answers.Failed());
    period.refused = balance.refused;
    period.figures = MeasureProcess();
    return period;
}

T_AnswerBalance CLoadSession::BalanceAnswers(unsigned long waitMs)
{
    T_AnswerBalance best;
    bool first = true;
    const DWORD start = GetTickCount();
    for (;;)
    {
        // The user-interface thread hears no answer while it waits for the control request, so
        // the answers read first are all answers to requests the service has logged.
        const std::map<std::string, long long> heard = m_answers.Heard();
        Json::Value counts;
        Json::Reader().parse(sim::Control("counts"), counts);
        const std::map<std::string, long long> requests = CountsOf(counts["requests"]);
        T_AnswerBalance balance;
        balance.requests = Sum(requests);
        balance.answers = Sum(heard);
        balance.refused = Sum(CountsOf(counts["refused"]));
        std::ostringstream detail;
        std::map<std::string, long long> paths = requests;
        for (const auto& entry : heard)
            paths.emplace(entry.first, 0);
        for (const auto& entry : paths)
        {
            const auto r = requests.find(entry.first);
            const auto h = heard.find(entry.first);
            const long long sent = r != requests.end() ? r->second : 0;
            const long long got = h != heard.end() ? h->second : 0;
            if (sent > got)
                balance.missing += sent - got;
            else
                balance.surplus += got - sent;
            if (sent != got)
                detail << " " << entry.first << " " << sent << "/" << got;
        }
        for (const auto& entry : CountsOf(counts["refused"]))
            detail << " refused: " << entry.first << " " << entry.second;
        balance.detail = detail.str();
        if (first || balance.missing + balance.surplus < best.missing + best.surplus)
            best = balance;
        first = false;
        if (best.missing + best.surplus == 0 || GetTickCount() - start >= waitMs)
            return best;
        Run(200);
    }
}

bool CLoadSession::StopPushesAndDrain(unsigned long waitMs)
{
    if (m_pQuoteControl && m_pQuoteControl->Ok())
        m_pQuoteControl->Command("SET push_ms 0");
    // A push may be on its way when the setting changes: let it arrive and be logged.
    Run(1500);
    ReadQuoteLog();
    const DWORD start = GetTickCount();
    while (!(m_pRecorder && m_pRecorder->TotalPushes() >= m_recordsPushed) && GetTickCount() - start < waitMs)
        Run(100);
    return m_pRecorder && m_pRecorder->TotalPushes() >= m_recordsPushed;
}

void CLoadSession::Close()
{
    if (m_pRecorder)
    {
        m_pCore->m_viewList.Remove(m_pRecorder.get());
        m_pRecorder.reset();
    }
    if (m_pCore != nullptr)
        CHttpDataManager::GetInstance()->RemoveListener(&m_answers);
    if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd()))
    {
        const HWND frame = m_pFrame->GetSafeHwnd();
        ::PostMessageW(frame, WM_CLOSE, 0, 0);
        palvex_test::PumpUntil([&] { return !::IsWindow(frame); }, 30000);
    }
    m_pFrame = nullptr;
    m_pBoard = nullptr;
    if (m_pClock)
        m_pClock->Detach();
}
} // namespace palvex_load
