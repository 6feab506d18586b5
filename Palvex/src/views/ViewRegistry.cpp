/*
 * Ties each pane type number to its XML name and MFC run-time class in one fixed table, which
 * GetViewRuntimeClass searches row by row.
 */
#include "views/ViewRegistry.h"

#include "views/MainAccountView.h"
#include "views/QuoteView.h"
#include "views/SubAccountView.h"
#include "views/TradeView.h"

const T_IoViewObject gIoViewObjects[IoViewObjectCount] = {
    {1, 0, 0, L"行情试图", L"行情试图", L"行情试图", L"行", L"", L"ViewQuote", 4, RUNTIME_CLASS(CQuoteView), 0, -1},
    {2, 0, 0, L"主账号视图", L"主账号视图", L"主账号视图", L"主", L"", L"ViewMainAccount", 4,
     RUNTIME_CLASS(CMainAccountView), 0, -1},
    {3, 0, 0, L"子账号视图", L"子账号视图", L"子账号视图", L"子", L"", L"ViewSubAccount", 4,
     RUNTIME_CLASS(CSubAccountView), 0, -1},
    {4, 0, 0, L"交易视图", L"交易视图", L"交易视图", L"交", L"", L"ViewTrade", 4, RUNTIME_CLASS(CTradeView), 0, -1},
};

CRuntimeClass* GetViewRuntimeClass(int viewType)
{
    for (const T_IoViewObject& object : gIoViewObjects)
    {
        // Matches on the stored type number, not the array index, so rows may be reordered freely.
        if (object.m_nIoViewType == viewType)
            return object.m_pRuntimeClass;
    }
    // Type 5, for instance, matches no row and yields null, which callers must test for.
    return nullptr;
}
