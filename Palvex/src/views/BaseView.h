#pragma once
// CBaseView: the base of every pane of the main frame. It gives a view its type (E_ViewType),
// the colours and fonts the Trevix grids ask for (IIoViewBase), a place in the hub's listener
// list and in the application's view list, and the quote hooks the frame calls.
//
// The application names its core once, before the frame creates the views:
//
//     CBaseView::SetCore(&theApp);           // the view list, the quote data manager, markets
//
// User-interface thread only, but GetAttendMerchs, which the quote data manager's timer thread
// calls with the quote data manager's lock held (that lock guards m_aSmartAttendMerchs).
#include "views/GridColumn.h"

#include "app/PalvexCore.h"
#include "hub/HttpDataNotifyInterface.h"

#include <Trevix/IIoViewBase.h>
#include <fw/View.h>

#include <vector>

class CGridCtrl;
class CXScrollBar;
class CHttpDataManager;
class CMerchInfo;
struct T_PushDetail;

enum E_ViewType
{
    EVTBase = 0,
    EVTQuote = 1,
    EVTMainAccount = 2,
    EVTSubAccount = 3,
    EVTTrade = 4,
};

class CBaseView : public CView, public IIoViewBase, public iHttpDataNotifyInterface, public IViewListEntry
{
    DECLARE_DYNCREATE(CBaseView)

public:
    CBaseView();
    ~CBaseView() override;

    // The application's core (view list, quote data manager, market list); null before set.
    static void SetCore(CPalvexCore* core);
    static CPalvexCore* GetCore();
    // The first live view of the type, or null.
    static CBaseView* FindView(int viewType);

    // Quote hooks, called by the frame on the user-interface thread; nothing by default.
    virtual void OnQuoteUpdate(CMerch* merch);
    virtual void OnQuoteUpdate(CMerch* merch, T_PushDetail* detail);

    // The selected sub-account changed: the trade view re-queries the book it shows and its
    // order limits. Nothing by default.
    virtual void OnSubAccountSelected() {}
    // A contract chosen on the quote board: the trade view's order panel takes it unless the
    // panel is locked. Nothing by default.
    virtual void OnQuoteRowSelected(CMerch* merch) { (void)merch; }

    // IViewListEntry
    int GetViewType() const override { return m_eViewType; }
    void GetAttendMerchs(CArray<CSmartAttendMerch>& out) override;

    // IIoViewBase
    COLORREF GetIoViewColor(E_SysColor eIndex) override;
    LOGFONTW* GetIoViewFont(E_SysFont eIndex) override;
    CFont* GetIoViewFontObject(E_SysFont eIndex) override;
    int GetIoViewExtValue() override { return m_aExtValue[3]; }

    // Copies the face of the owner's view type from the face scheme, else the scheme's own.
    void LoadViewFace(CObject* owner);

protected:
    void OnDraw(CDC* pDC) override;

    // The shared grid set-up: two skinned bars, the grid bound to this view, the header row
    // from the column table.
    void SetUpViewGrid(CGridCtrl& grid, CXScrollBar& vertBar, CXScrollBar& horzBar, UINT vertId, UINT horzId,
                       UINT gridId, const std::vector<T_GridColumn>& columns);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    CArray<CSmartAttendMerch> m_aSmartAttendMerchs;
    int m_eViewType;

private:
    bool m_bRegistered = false;
};

// The default font of contract columns: "宋体" (or the face standing in for it), 16 px, weight 560.
void GetDefaultGridFont(LOGFONTW& font);

// The contract's price tick from the hub's market data (see MerchPriceTick).
float GetMerchPriceTick(const CMerchInfo* info);

// Turns a window's drawing off for a scope (a hidden window stays as it is).
class CRedrawLock
{
public:
    explicit CRedrawLock(CWnd* wnd);
    ~CRedrawLock();

private:
    CRedrawLock(const CRedrawLock&) = delete;
    CRedrawLock& operator=(const CRedrawLock&) = delete;
    HWND m_hWnd = nullptr;
};
