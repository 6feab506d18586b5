#pragma once
// CMainFrame: the program's one top-level window, made by start-up after a successful login.
// Its client area holds four stacked panes in three nested two-row splitters (quote board,
// main accounts, sub-accounts, trade view). It keeps the monitoring service's token alive every
// 15 seconds, hands the quote data manager's price messages on to the views, and runs the
// orderly shut-down when it is closed. A close that comes while a modal dialog or message box
// runs on the frame waits until it has ended.
#include "hub/HttpDataNotifyInterface.h"

#include <fw/Window.h>

#include <atomic>

class CMerch;
class CPalvexCore;
struct T_PushDetail;
struct T_SubFund;

class CMainFrame : public CFrameWnd, public iHttpDataNotifyInterface
{
public:
    enum
    {
        TokenTimerId = 10100,
        TokenTimerMs = 15000,
        MinTrackWidth = 1440,
        MinTrackHeight = 925,
        PaneHeight = 200,
        // Price messages taken from the queue per price message handled, and how many of the
        // distinct contracts taken are updated at once (the rest are posted back).
        PriceDrainLimit = 50,
        PriceBroadcastLimit = 10,
    };

    // core: the configuration, view list and quote data manager, living longer than the frame.
    explicit CMainFrame(CPalvexCore& core);
    virtual ~CMainFrame();

    // kind 1: a real-time price for the quote boards; kind 2: a pushed price for the quote boards
    // and trade views, after which detail is freed (also when nothing is called).
    void BroadcastQuote(int kind, CMerch* merch, T_PushDetail* detail = nullptr);
    // While a pushed price is handed on: how many pushed records of its contract it stands for
    // (more than one when later records replaced earlier ones before the frame took them), so a
    // listener that counts records counts them all. 1 otherwise. User-interface thread.
    static int RecordsOfPushHandedOn() { return s_nRecordsHandedOn; }

    // The sub-account row the dialogs and the trade view act on: the selection of the first
    // sub-account view; null without one or without a selection.
    static T_SubFund* GetSelectedSubAccount();
    // The first sub-account view queries its sub-accounts at once with its currency choice.
    static void RequerySubAccounts();

    // The splitters, for the layout's users and tests.
    CSplitterWnd& GetSplitter(int level);

    // Listener slot: the first primary-fund answer with rows asks for the sub-accounts once.
    void OnQueryPrimaryFund(CRespQueryPrimaryFund* resp) override;
    // Forgets that the sub-accounts were asked for (a new session in one process: tests).
    static void ResetFirstPrimaryFund();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnAppExit();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPageCommand(UINT nID);
    afx_msg void OnFundCondition();
    afx_msg void OnTradeBill();
    afx_msg void OnRiskRecord();
    afx_msg void OnModifyHold();
    afx_msg void OnAbout();
    afx_msg LRESULT OnQuotePrice(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuoteDetail(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    bool CreateSplitters(const CRect& client, CCreateContext* pContext);
    void NamePane(CSplitterWnd& splitter, int row, int viewType);
    CWnd* FirstView() const;
    // BroadcastQuote without freeing the detail.
    void HandOn(int kind, CMerch* merch, T_PushDetail* detail);

    // A box of the frame with the caption "提示".
    void Tell(const wchar_t* text);

    CPalvexCore& m_core;
    CSplitterWnd m_wndSplitter1;
    CSplitterWnd m_wndSplitter2;
    CSplitterWnd m_wndSplitter3;
    bool m_bClosing = false;
    // A close came while a dialog or box ran on the frame; it is carried out when the frame is
    // enabled again (the dialog or box has ended).
    bool m_bCloseWaiting = false;

    static std::atomic<bool> s_bFirstPrimaryFundHandled;
    static int s_nRecordsHandedOn;
};
