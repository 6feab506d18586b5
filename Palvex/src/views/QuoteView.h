#pragma once
// CQuoteView (view type 1): the quote board. One tab per market group of the market list, then
// the three watch lists; one contract a row. Prices of the rows on screen are requested every
// five seconds (and only while a row is on screen); pushed prices redraw their contract's row.
#include "PalvexMessages.h"
#include "views/BaseView.h"
#include "views/MarketDataIndex.h"
#include "views/QuoteGrid.h"

#include <Trevix/GridCtrlSys.h>
#include <Trevix/GuiTabWnd.h>
#include <Trevix/XScrollBar.h>

#include <memory>
#include <unordered_map>

class CQuoteView : public CBaseView
{
    DECLARE_DYNCREATE(CQuoteView)

public:
    enum
    {
        GridId = 5000,
        VertBarId = 3000,
        HorzBarId = 3001,
        TabId = 2000,
        AddToWatch1 = 3200,
        AddToWatch2 = 3201,
        AddToWatch3 = 3202,
        RemoveFromWatch = 3205,
        PriceTimer = 100005,
        MarketDataTimer = 100010,
        BuildTabsMessage = WM_QUOTE_BUILD_TABS,
    };
    // What a tab shows: 0 a market group, 1 to 3 a watch list.
    struct T_QuoteTabInfo
    {
        int kind;
    };

    CQuoteView();

    void OnQuoteUpdate(CMerch* merch) override;
    void OnQuoteUpdate(CMerch* merch, T_PushDetail* detail) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CGridCtrlSys& GetGrid() { return m_grid; }
    CGuiTabWnd& GetTabs() { return m_tabs; }
    int GetCurrentTab() const { return m_nCurrentTab; }
    // The contract shown in a grid row, or null.
    CMerch* GetRowMerch(int row);
    // The grid row showing the contract, or -1 (through the row index).
    int FindMerchRow(CMerch* merch);
    // The contract the context menu acts on (tests set it as a right click would).
    void SetMenuMerch(CMerch* merch) { m_pMenuMerch = merch; }

    // Selects a tab as a click on it would.
    void ShowTab(int tab);
    // Asks for the prices of the rows on screen; false when nothing was sent.
    bool RequestRealtimePrices();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnBuildTabs(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void ShowCurrentTab();
    void LoadTabRows();
    void FillQuoteRows(CMerch* only, bool blink);
    void IndexRows();
    void DrawRow(int row, CMerch* merch, const CMarketDataIndex& marketData, bool blink);
    // The index of the hub's market data as it stands (built again when a new answer came).
    const CMarketDataIndex& MarketDataIndex();
    void RequestMarketData();
    void OpenContextMenu(const CPoint& screenPoint);
    void OnRowSelected(int row);

    CQuoteGrid m_grid;
    CXScrollBar m_vertBar;
    CXScrollBar m_horzBar;
    CGuiTabWnd m_tabs;
    std::vector<T_QuoteTabInfo> m_tabInfos;
    int m_nCurrentTab = 0;
    CMerch* m_pMenuMerch = nullptr;
    // Contract -> grid row, so a push finds its row at once. Rebuilt with the rows, and whenever
    // it no longer matches them (the grid sorts its rows by itself on a header click).
    std::unordered_map<CMerch*, int> m_rowOfMerch;
    int m_nIndexedRowCount = -1;
    std::shared_ptr<const CRespMarketData> m_pIndexedMarketData;
    std::unique_ptr<CMarketDataIndex> m_pMarketDataIndex;
};
