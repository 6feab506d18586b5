#pragma once
// CTradeView (view type 4): what the operator does to the selected sub-account. On the left the
// order panel (ITradeViewPanel, TradePanelWidth pixels wide); on the right the sub-account's
// books on four tabs: holds, orders of the day, deals of the day and conditional orders. The
// book shown is re-queried every five seconds. From the books the operator cancels orders,
// force-closes one hold or all of them, exports the book shown and opens the position
// correction.
//
// A selection in the holds or orders book is kept by its key (the hold's market, contract and
// direction; the order's id), so a refresh that moves rows never makes a command act on
// another hold or order. A book shows only the answer to the query it would send now (the
// selected sub-account, the filter chosen) and its rows are dropped when another sub-account is
// selected or none is (another main account, the selection cleared). Cancel, force close and a
// double-click into the panel act only on rows of the selected sub-account, and ask nothing
// about rows of another.
// User-interface thread only.
#include "hub/HttpDataManager.h"
#include "views/BaseView.h"
#include "views/TradeViewPanel.h"
#include "views/books/TradeBookActions.h"
#include "views/books/TradeBookRows.h"

#include <Trevix/DibRadioButton.h>
#include <Trevix/GridCtrlSys.h>
#include <Trevix/GuiTabWnd.h>
#include <Trevix/NCButton.h>
#include <Trevix/XScrollBar.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class CTradeView : public CBaseView
{
    DECLARE_DYNCREATE(CTradeView)

public:
    enum
    {
        // Books: grid and its vertical and horizontal bars, in tab order.
        HoldGridId = 8005, HoldVertId = 8000, HoldHorzId = 8001,
        OrderGridId = 8105, OrderVertId = 8100, OrderHorzId = 8101,
        DealGridId = 8205, DealVertId = 8200, DealHorzId = 8201,
        CondGridId = 8215, CondVertId = 8210, CondHorzId = 8211,
        TabBarId = 8450,
        ForceCloseId = 8460, ForceCloseAllId = 8461,
        CancelId = 8470, CancelAllId = 8471,
        OrdersAllRadioId = 8472, OrdersCancellableRadioId = 8473,
        DealsDetailRadioId = 8480, DealsByContractRadioId = 8481,
        ExportCommandId = 8490, CorrectionCommandId = 8491,
        QueryTimerId = 12000, QueryTimerMs = 5000,
        PanelTimerId = 12100, PanelTimerMs = 2000,
        BookBarHeight = 30,
        BarWidth = 12,
    };

    // The order panel the program puts into every trade view; none leaves the area empty.
    typedef std::unique_ptr<ITradeViewPanel> (*PanelFactory)();
    static void SetPanelFactory(PanelFactory factory);

    CTradeView();
    ~CTradeView() override;

    // Queries of one book for the selected sub-account, always sent (a selection, a tab, a
    // filter, an order or cancel answer); nothing without a sub-account.
    void QueryHolds();
    void QueryOrders();
    void QueryDeals();
    void QueryConds();
    // The query of the book shown by the five-second timer: not queued again while the same one
    // (sub-account and filter) waits for its answer.
    void QueryCurrentTab();

    // Shows a book as a click on its tab would, and queries it.
    void ShowBook(int book);
    int GetCurrentBook() const { return m_nCurTab; }

    // Recomputes the profit cells of the holds of the contract (found through an index built with
    // the holds book's rows) and invalidates only those cells; answers the number of holds.
    int RefreshHoldProfit(CMerch* merch);

    // Commands of the books' buttons.
    void CancelOrders(bool all);
    void ForceClose(bool all);

    CGridCtrlSys& GetBookGrid(int book) { return m_books[book].grid; }
    const std::vector<T_HoldInfo>& GetHolds() const { return m_vecHold; }
    const std::vector<T_EntrustInfo>& GetOrders() const { return m_vecEntrust; }
    // The selected row of a book in its current list, -1 for none.
    int GetSelectedRow(int book) const;
    CNCButton* GetTextButton(int id);
    CGuiTabWnd& GetTabBar() { return m_tabBooks; }
    ITradeViewPanel* GetPanel() { return m_pPanel.get(); }

    // Frame hooks.
    void OnQuoteUpdate(CMerch* merch, T_PushDetail* detail) override;
    void OnSubAccountSelected() override;
    void OnQuoteRowSelected(CMerch* merch) override;

    // Answers.
    void OnQueryHold(CRespQueryHold* resp) override;
    void OnQueryEntrust(CRespQueryEntrust* resp) override;
    void OnQueryDeal(CRespQueryDeal* resp) override;
    void OnQueryCond(CRespQueryCond* resp) override;
    void OnBuySellTrade(CRespBuySellTrade* resp) override;
    void OnCancelOrder(CRespCancelOrder* resp) override;

protected:
    // The account text of the selected sub-account, empty for none.
    virtual CString GetSelectedSubAccount() const;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    struct T_BookWindows
    {
        CGridCtrlSys grid;
        CXScrollBar vertBar;
        CXScrollBar horzBar;
    };

    // Creation and layout (TradeView.cpp).
    void CreateTabBar();
    void CreateBook(int book);
    void CreateRadio(CDibRadioButton& radio, const wchar_t* text, UINT id, bool checked);
    void AddTextButton(const CRect& rect, int id, const wchar_t* caption);
    void LayoutBooks(const CRect& client);
    void ShowBookGroup(int book, bool show);
    void PlaceBookExtras(int book);
    int HitButton(CPoint point);
    CNCButton* FindButton(int id);
    int BookOfGrid(UINT gridId) const;
    void OnBookSelectionChanged(int book);
    void OpenContextMenu();
    void OnFilterRadio(UINT id);

    // Books (TradeViewBooks.cpp).
    // Builds the book's query for the selected sub-account and the filter chosen and hands it to
    // act(hub, request); false without a sub-account, else act's result.
    template <class TAct>
    bool WithBookQuery(int book, TAct act);
    void SendBookQuery(int book, CHttpDataManager::E_Asker asker);
    // The book shown asked for again by the operator's action.
    void QueryShownBook();
    // Whether an answer (when there is one) fills the book: the book is shown and the answer is
    // to its query of now. Notes the sub-account the book's rows then belong to.
    bool AcceptBookAnswer(int book, bool answered);
    void ShowBookRows(int book);
    void IndexHoldRows();
    // The indexes of the holds of the contract.
    std::vector<int> HoldRowsOf(CMerch* merch);
    // Empties the books whose rows belong to another sub-account than the selected one.
    void DropBooksOfOtherAccount();
    bool IsBookOf(int book, const CString& account) const;
    template <class TRow, class TBuild>
    void FillBook(int book, const std::vector<TRow>& rows, TBuild build);
    void FillRow(CGridCtrlSys& grid, int gridRow, const T_BookRow& row);
    void RestoreSelection(int book);
    T_HoldQuote HoldQuoteOf(const T_HoldInfo& hold) const;
    T_CloseQuote CloseQuoteOf(const T_HoldInfo& hold) const;
    bool SendForceClose(const CString& account, const T_ForceCloseOrder& order);
    void SendCancel(const CString& account, int orderId);
    int Ask(const wchar_t* text, const wchar_t* caption, UINT type);

    static PanelFactory s_panelFactory;

    std::vector<T_HoldInfo> m_vecHold;
    // Contract of the market model -> the indexes in m_vecHold of its holds (= book rows).
    std::unordered_map<CMerch*, std::vector<int>> m_holdRowsOfMerch;
    // Holds whose contract the model did not know when indexed: looked for again on a push of a
    // contract outside the index, as the model may learn it later.
    std::vector<int> m_unindexedHolds;
    std::vector<T_EntrustInfo> m_vecEntrust;
    std::vector<T_DealInfo> m_vecDeal;
    std::vector<T_CondOrderInfo> m_vecCond;
    // The sub-account each book's rows belong to (empty: none shown).
    CString m_strBookAccount[BookCount];

    // Selections: holds and orders by key, deals and conditional orders by position.
    bool m_bHoldSelected = false;
    T_HoldKey m_selHold;
    bool m_bOrderSelected = false;
    int m_nSelOrderId = 0;
    int m_nSelDeal = -1;
    int m_nSelCond = -1;
    bool m_bRestoringSelection = false;

    int m_nCurTab = BookHolds;
    std::map<int, CNCButton> m_mapTextButtons;
    int m_nHoverButton = -1;
    bool m_bTrackingMouse = false;
    CRect m_rcBookBar;
    CRect m_rcPanel;

    std::unique_ptr<ITradeViewPanel> m_pPanel;
    T_BookWindows m_books[BookCount];
    CGuiTabWnd m_tabBooks;
    CDibRadioButton m_radioEntrustAll;
    CDibRadioButton m_radioEntrustCancelable;
    CDibRadioButton m_radioDealDetail;
    CDibRadioButton m_radioDealByContract;
};
