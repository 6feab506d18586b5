#include "frame/MainFrame.h"

#include "../res/PalvexResource.h"
#include "PalvexMessages.h"
#include "app/PalvexCore.h"
#include "frame/FrameViewClasses.h"
#include "frame/PaneView.h"
#include "hub/HttpDataManager.h"
#include "quote/PushDetail.h"
#include "quote/QuoteDataManager.h"
#include "dialogs/DlgAboutMonitor.h"
#include "dialogs/DlgFundCondition.h"
#include "dialogs/DlgModifyHold.h"
#include "dialogs/DlgRiskRecord.h"
#include "dialogs/DlgTradeBill.h"
#include "views/BaseView.h"
#include "views/SubAccountView.h"
#include "views/WatchLists.h"

#include <fw/Ids.h>

#include <set>
#include <vector>

namespace
{
const wchar_t* const FrameTitle = L"监控端 1.0.0.0";

// The keys of the accelerator table that an edit or a combo box handles itself.
bool IsEditingKey(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    switch (msg.wParam)
    {
    case 'C':
    case 'V':
    case 'X':
    case 'Z':
        return control;
    case VK_INSERT:
        return control || shift;
    case VK_DELETE:
        return shift;
    case VK_BACK:
        return alt;
    default:
        return false;
    }
}

bool HasClass(HWND hWnd, const wchar_t* className)
{
    wchar_t name[64] = {};
    return hWnd != nullptr && GetClassNameW(hWnd, name, 63) > 0 && lstrcmpiW(name, className) == 0;
}

// An edit, a combo box, or the edit inside a combo box.
bool IsTextInput(HWND hWnd)
{
    if (hWnd == nullptr)
        return false;
    if (HasClass(hWnd, L"Edit") || HasClass(hWnd, L"ComboBox") || HasClass(hWnd, L"RichEdit20W"))
        return true;
    return HasClass(GetParent(hWnd), L"ComboBox");
}
}

std::atomic<bool> CMainFrame::s_bFirstPrimaryFundHandled{false};
int CMainFrame::s_nRecordsHandedOn = 1;

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_GETMINMAXINFO()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_CLOSE()
    ON_WM_ENABLE()
    ON_WM_TIMER()
    ON_COMMAND(ID_APP_EXIT, &CMainFrame::OnAppExit)
    ON_COMMAND_RANGE(ID_PAGE_NEW, ID_PAGE_SPLIT_VERT, &CMainFrame::OnPageCommand)
    ON_COMMAND(ID_QUERY_FUND_CONDITION, &CMainFrame::OnFundCondition)
    ON_COMMAND(ID_QUERY_TRADE_BILL, &CMainFrame::OnTradeBill)
    ON_COMMAND(ID_QUERY_RISK_RECORD, &CMainFrame::OnRiskRecord)
    ON_COMMAND(ID_TOOL_MODIFY_HOLD, &CMainFrame::OnModifyHold)
    ON_COMMAND(ID_APP_ABOUT, &CMainFrame::OnAbout)
    ON_MESSAGE(WM_QUOTE_PRICE, &CMainFrame::OnQuotePrice)
    ON_MESSAGE(WM_QUOTE_DETAIL, &CMainFrame::OnQuoteDetail)
END_MESSAGE_MAP()

CMainFrame::CMainFrame(CPalvexCore& core) : m_core(core)
{
}

CMainFrame::~CMainFrame()
{
    // The views are gone (they left the view list with their windows): the quote board's watch
    // lists go with the frame.
    CWatchLists::Free();
    CHttpDataManager::GetInstance()->RemoveListener(this);
}

void CMainFrame::ResetFirstPrimaryFund()
{
    s_bFirstPrimaryFundHandled = false;
}

CSplitterWnd& CMainFrame::GetSplitter(int level)
{
    return level == 1 ? m_wndSplitter1 : level == 2 ? m_wndSplitter2 : m_wndSplitter3;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.lpszName = FrameTitle;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = AfxRegisterWndClass(0);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetWindowText(FrameTitle);
    SetTimer(TokenTimerId, TokenTimerMs, NULL);
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    hub.AddListener(this);

    CReqQueryPrimaryFund primary;
    primary.m_token = hub.GetLoginToken();
    primary.m_currencyType = 0;
    hub.SendWithToken(&primary);

    CReqQueryContracts contracts;
    contracts.m_token = hub.GetLoginToken();
    hub.SendWithToken(&contracts);
    return 0;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    CRect client;
    GetClientRect(&client);
    if (client.Width() < 1 || client.Height() < 1)
        return FALSE;
    if (!CreateSplitters(client, pContext))
        return CFrameWnd::OnCreateClient(nullptr, pContext);
    return TRUE;
}

bool CMainFrame::CreateSplitters(const CRect& client, CCreateContext* pContext)
{
    const DWORD style = WS_CHILD | WS_VISIBLE;
    const CSize pane(client.Width(), PaneHeight);
    if (!m_wndSplitter1.CreateStatic(this, 2, 1, style, AFX_IDW_PANE_FIRST) ||
        !m_wndSplitter1.CreateView(0, 0, GetFrameViewClass(1), pane, pContext))
        return false;
    if (!m_wndSplitter2.CreateStatic(&m_wndSplitter1, 2, 1, style, m_wndSplitter1.IdFromRowCol(1, 0)) ||
        !m_wndSplitter2.CreateView(0, 0, GetFrameViewClass(2), pane, pContext))
        return false;
    if (!m_wndSplitter3.CreateStatic(&m_wndSplitter2, 2, 1, style, m_wndSplitter2.IdFromRowCol(1, 0)) ||
        !m_wndSplitter3.CreateView(0, 0, GetFrameViewClass(3), pane, pContext) ||
        !m_wndSplitter3.CreateView(1, 0, GetFrameViewClass(4),
                                   CSize(client.Width(), client.Height() - 3 * PaneHeight), pContext))
        return false;
    NamePane(m_wndSplitter1, 0, 1);
    NamePane(m_wndSplitter2, 0, 2);
    NamePane(m_wndSplitter3, 0, 3);
    NamePane(m_wndSplitter3, 1, 4);
    return true;
}

void CMainFrame::NamePane(CSplitterWnd& splitter, int row, int viewType)
{
    if (CPaneView* placeholder = dynamic_cast<CPaneView*>(splitter.GetPane(row, 0)))
        placeholder->SetSlotName(GetFrameViewName(viewType));
}

CWnd* CMainFrame::FirstView() const
{
    if (CView* active = GetActiveView())
        return active;
    return m_wndSplitter1.GetSafeHwnd() != nullptr ? m_wndSplitter1.GetPane(0, 0) : nullptr;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The editing keys of the accelerator table go to a focused edit or combo box as keys, not as
// commands no one handles.
BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (IsEditingKey(*pMsg) && IsTextInput(::GetFocus()))
        return FALSE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

// Activating the frame puts the keyboard on a view, so the operator can type at once.
void CMainFrame::OnSetFocus(CWnd*)
{
    if (CWnd* view = FirstView())
    {
        if (view->GetSafeHwnd() != nullptr && view->IsWindowVisible())
            view->SetFocus();
    }
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CFrameWnd::OnGetMinMaxInfo(lpMMI);
    lpMMI->ptMinTrackSize.x = MinTrackWidth;
    lpMMI->ptMinTrackSize.y = MinTrackHeight;
}

BOOL CMainFrame::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
    return FALSE;
}

void CMainFrame::OnPaint()
{
    ValidateRect(NULL);
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TokenTimerId)
        return;
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    CReqRefreshToken refresh;
    refresh.m_token = hub.GetLoginToken();
    hub.SendPeriodic(&refresh);
}

void CMainFrame::OnPageCommand(UINT)
{
    // The page commands are offered and do nothing.
}

void CMainFrame::OnQueryPrimaryFund(CRespQueryPrimaryFund* resp)
{
    if (resp == nullptr || resp->list.empty())
        return;
    bool expected = false;
    if (!s_bFirstPrimaryFundHandled.compare_exchange_strong(expected, true))
        return;
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    CReqQuerySubFund sub;
    sub.m_token = hub.GetLoginToken();
    sub.m_currencyType = 0;
    sub.m_accountId = 0;
    hub.SendWithToken(&sub);
}

// ---- Dialogs ------------------------------------------------------------------------------------

T_SubFund* CMainFrame::GetSelectedSubAccount()
{
    CSubAccountView* view = dynamic_cast<CSubAccountView*>(CBaseView::FindView(EVTSubAccount));
    return view != nullptr ? view->GetSelectedSubFund() : nullptr;
}

void CMainFrame::RequerySubAccounts()
{
    if (CSubAccountView* view = dynamic_cast<CSubAccountView*>(CBaseView::FindView(EVTSubAccount)))
        view->QuerySubFunds(view->GetCurrencyChoice());
}

void CMainFrame::Tell(const wchar_t* text)
{
    MessageBox(text, L"提示", MB_OK);
}

void CMainFrame::OnFundCondition()
{
    T_SubFund* selected = GetSelectedSubAccount();
    if (selected == nullptr)
    {
        Tell(L"请先选择要查询资金状况的子账号。");
        return;
    }
    CDlgFundCondition dialog(selected->account, this);
    dialog.DoModal();
}

void CMainFrame::OnRiskRecord()
{
    T_SubFund* selected = GetSelectedSubAccount();
    if (selected == nullptr)
    {
        Tell(L"请先选择要查询风控记录的子账号。");
        return;
    }
    CDlgRiskRecord dialog(selected->account, this);
    dialog.DoModal();
}

void CMainFrame::OnTradeBill()
{
    T_SubFund* selected = GetSelectedSubAccount();
    if (selected == nullptr)
    {
        Tell(L"请先选择要查询结算单的子账号。");
        return;
    }
    CDlgTradeBill dialog(selected->account, selected->accountName, this);
    dialog.DoModal();
}

void CMainFrame::OnModifyHold()
{
    // The right is asked first: an operator without it learns so whatever is selected.
    if (!CHttpDataManager::GetInstance()->HasRight(CHttpDataManager::RightModifyHold))
    {
        Tell(L"该管理员没有修正持仓的权限。");
        return;
    }
    T_SubFund* selected = GetSelectedSubAccount();
    if (selected == nullptr)
    {
        Tell(L"请先选择要修正持仓的子账号。");
        return;
    }
    CDlgModifyHold dialog(selected->account, m_core.m_pQuoteDataManager, this);
    dialog.DoModal();
}

void CMainFrame::OnAbout()
{
    CDlgAboutMonitor dialog(this);
    dialog.DoModal();
}

// ---- Prices -------------------------------------------------------------------------------------

void CMainFrame::BroadcastQuote(int kind, CMerch* merch, T_PushDetail* detail)
{
    HandOn(kind, merch, detail);
    delete detail;
}

void CMainFrame::HandOn(int kind, CMerch* merch, T_PushDetail* detail)
{
    if (m_core.m_pQuoteDataManager == nullptr)
        return;
    m_core.m_viewList.ForEach([&](IViewListEntry* view) {
        if (view == nullptr)
            return;
        const int type = view->GetViewType();
        if (kind == 1 && type == 1)
            view->OnQuoteUpdate(merch);
        else if (kind == 2 && (type == 1 || type == 4))
            view->OnQuoteUpdate(merch, detail);
    });
}

// Prices can come far faster than the views redraw: take up to 50 waiting price messages, update
// each distinct contract once (ten of them now) and queue the rest behind the other messages.
LRESULT CMainFrame::OnQuotePrice(WPARAM wParam, LPARAM)
{
    CMerch* current = reinterpret_cast<CMerch*>(wParam);
    if (current != nullptr)
        BroadcastQuote(1, current);

    std::set<CMerch*> seen;
    std::vector<MSG> kept;
    MSG msg;
    for (int taken = 0; taken < PriceDrainLimit &&
                        ::PeekMessageW(&msg, GetSafeHwnd(), WM_QUOTE_PRICE, WM_QUOTE_PRICE, PM_REMOVE);
         ++taken)
    {
        CMerch* merch = reinterpret_cast<CMerch*>(msg.wParam);
        if (merch != nullptr && seen.insert(merch).second)
            kept.push_back(msg);
    }
    for (size_t i = 0; i < kept.size(); ++i)
    {
        if (i < PriceBroadcastLimit)
            BroadcastQuote(1, reinterpret_cast<CMerch*>(kept[i].wParam));
        else
            PostMessage(kept[i].message, kept[i].wParam, kept[i].lParam);
    }
    return 0;
}

// Pushes wait in the quote data manager's batch, one entry per contract; the first record of an
// empty batch posts this message, and one pass hands every waiting record on. The views only
// invalidate what changed, so the rows on screen are painted once, after the pass.
LRESULT CMainFrame::OnQuoteDetail(WPARAM wParam, LPARAM lParam)
{
    CMerch* merch = reinterpret_cast<CMerch*>(wParam);
    T_PushDetail* detail = reinterpret_cast<T_PushDetail*>(lParam);
    if (merch != nullptr && detail != nullptr)
        BroadcastQuote(2, merch, detail);
    else
        delete detail;
    if (m_core.m_pQuoteDataManager == nullptr)
        return 0;
    std::vector<CPushBatch::T_Entry> pushes = m_core.m_pQuoteDataManager->TakePushes();
    for (CPushBatch::T_Entry& push : pushes)
    {
        if (push.merch == nullptr)
            continue;
        s_nRecordsHandedOn = push.records;
        HandOn(2, push.merch, &push.detail);
        s_nRecordsHandedOn = 1;
    }
    return 0;
}

// ---- Shut-down ----------------------------------------------------------------------------------

void CMainFrame::OnEnable(BOOL bEnable)
{
    CFrameWnd::OnEnable(bEnable);
    // Posted: the dialog's handler returns before the frame goes.
    if (bEnable && m_bCloseWaiting)
    {
        m_bCloseWaiting = false;
        PostMessage(WM_CLOSE);
    }
}

void CMainFrame::OnAppExit()
{
    OnClose();
}

void CMainFrame::OnClose()
{
    if (m_bClosing)
        return;
    // A modal dialog or message box on the frame has disabled it, and its loop (the framework's
    // or the system's) hands on whatever is posted to the frame: closed now, the frame would be
    // deleted beneath the handler that opened the dialog. The close waits for its end.
    if (!IsWindowEnabled())
    {
        m_bCloseWaiting = true;
        return;
    }
    m_bClosing = true;
    // Stops the push timer, disconnects the quote servers and logs out.
    m_core.CloseLinks(*CHttpDataManager::GetInstance());
    // Pushes waiting for this window are dropped with its handle; none is posted to it any more.
    CQuoteDataManager* quotes = m_core.m_pQuoteDataManager;
    if (quotes != nullptr && quotes->GetFrameWnd() == GetSafeHwnd())
        quotes->SetFrameWnd(nullptr);
    KillTimer(TokenTimerId);
    CFrameWnd::OnClose();
}
