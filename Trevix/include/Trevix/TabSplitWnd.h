#pragma once
// CTabSplitWnd: a splitter window that shows one page at a time above a tab strip along its
// bottom edge. Each page is one child window (a view or a CBiSplitterWnd), found by control id:
// the page shown has IdFromRowCol(1, 0) (0xE910), every other page k (0-based) has id k + 1 and
// is hidden. The window writes its pages as a "TabSplitWnd" XML element and builds them again
// from one, asking its host frame (the builder) to create each page's window through the layout
// messages (LayoutMessages.h). The strip's command range renames a tab, runs a view command,
// deletes the current page and picks one of eight strip styles. Dragging is off.
//
//     class CMainTabs : public CTabSplitWnd { void OnTabWndCreated() {} };
//     CTabSplitWnd::BindMainFram(pMainFrame);
//     pTabs->CreateStatic(pFrame, 2, 1);
//     pTabs->CreateEmptyTabs();
//     pTabs->FromXml(pRoot);      // or pages made by the host
//
// The class is abstract (the strip's callback interface stays unimplemented): a host derives.
// Deleting the last page puts that page's window into the parent frame in place of this window,
// which then destroys itself once the current message has returned and deletes itself after
// its window is gone. User-interface thread only; the bound main frame is process-wide.
#include <Trevix/GuiTabWnd.h>
#include <Trevix/GuiTabWndCB.h>
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TiXmlElement;

class TREVIX_API CTabSplitWnd : public CSplitterWnd, public CGuiTabWndCB
{
    DECLARE_DYNAMIC(CTabSplitWnd)
public:
    enum
    {
        ID_TAB_STRIP = 0xE900,        // the strip's control id
        ID_MENU_RENAME = 33478,
        ID_MENU_VIEWCOMMAND = 33479,
        ID_MENU_DELETE = 33480,
        ID_MENU_STYLE_FIRST = 33481,  // styles 0x8001 to 0x8008
        ID_MENU_STYLE_LAST = 33488,
        ID_MENU_LAST = 33490
    };

    CTabSplitWnd();
    virtual ~CTabSplitWnd();

    BOOL CreateEmptyTabs();
    BOOL CreateTabs(int nTabs);

    virtual void RecalcLayout();
    virtual void DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside);

    void SetPage(int nPage);
    void SetActiveChildView(int nPage, CView* pView);
    CView* GetActiveChildView(int nPage);
    CView* FindFirstChildView(int nPage);
    void AddGroupID(long lGroupId);
    void DelGroupID(int nIndex);
    long GetGroupID() const { return m_lCurGroupId; }
    void DelTab(int nIndex);
    void SetPageByIoView(CWnd* pWnd);
    long GetIoViewPage(CWnd* pWnd);

    CString ToXml();
    DWORD FromXml(TiXmlElement* pElement);
    static const char* GetXmlElementValue() { return "TabSplitWnd"; }

    static void BindMainFram(CWnd* pMainFrame);
    static CWnd* GetMainFram();
    // The process-wide window that answers the main-frame layout messages of the splitters, the
    // tab-split windows and the list box (null: none bound, nothing is sent).
    static CWnd* m_pMainFram;
    DWORD GetDelAll() const { return m_dwDelAll; }
    void SetDelAll(DWORD dwDelAll) { m_dwDelAll = dwDelAll; }
    CGuiTabWnd& GetTabs() { return m_wndTabs; }
    int GetCurPage() const { return m_nCurPage; }

protected:
    virtual int HitTest(CPoint pt) const;
    virtual void PostNcDestroy();
    DWORD DoTabItemElement(TiXmlElement* pElement);
    // The window of a page: 0xE910 for the page shown, else its number.
    CWnd* PageWindow(int nPage);
    CWnd* FindBuilder();

    afx_msg void OnSelChange(NMHDR* pNotifyStruct, LRESULT* pResult);
    afx_msg void OnTabMenu(UINT nID);
    afx_msg LRESULT OnDestroySelf(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    CGuiTabWnd m_wndTabs;
    int m_nCurPage;
    DWORD m_dwDelAll;
    BOOL m_bLoading;
    CArray<CView*, CView*> m_aActiveViews;
    CArray<long, long> m_aGroupIds;
    long m_lCurGroupId;
    bool m_bDeleting;        // inside DelTab: the strip's own notifications are not pages switches
    bool m_bDeleteOnDestroy; // the last page went: the object goes with its window
};
