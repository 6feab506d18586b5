#pragma once
// A small host of the layout containers for the tests: a frame (child of the stage) that
// answers the private layout messages as a program's main frame would and records them, and a
// layout-aware view that paints one colour, writes its own XML element and reports its size
// limits.
#include <Trevix/LayoutMessages.h>
#include <fw/Window.h>
#include <string>
#include <vector>

// One layout message the host received.
struct LayoutCall
{
    UINT message;
    WPARAM wParam;
};

class CTestView : public CView
{
    DECLARE_DYNCREATE(CTestView)
public:
    CTestView();
    // A visible child of pParent with id nID; the view deletes itself when its window goes.
    static CTestView* Make(CWnd* pParent, UINT nID, const CString& strName, COLORREF crFill);

    CString m_strName;
    COLORREF m_crFill;
    int m_nMinWidth;
    int m_nMinHeight;
    std::vector<WPARAM> m_trackDel;    // WM_LAYOUT_TRACKDEL flags in order
    std::vector<WPARAM> m_xmlActive;   // the active views WM_LAYOUT_GETXML was asked with
    int m_nViewCommands;

protected:
    virtual void OnDraw(CDC* pDC);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg LRESULT OnIsView(WPARAM, LPARAM);
    afx_msg LRESULT OnGetXml(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnTrackDel(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnViewCommand(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

class CTestHostFrame : public CFrameWnd
{
public:
    CTestHostFrame();
    // A visible child frame of the stage at (0, 0), cx x cy.
    BOOL CreateHost(int cx = 600, int cy = 400);
    std::vector<UINT> Messages() const;
    size_t Count(UINT message) const;

    bool m_bBuilder;         // answers WM_LAYOUT_ISBUILDER
    bool m_bLocked;          // answers WM_LAYOUT_ISLOCKED
    bool m_bDestroyDeleted;  // WM_LAYOUT_DELETEVIEW destroys the view
    DWORD m_dwF9Lock;
    COLORREF m_crStrip;      // answer to WM_LAYOUT_GETCOLOR
    CView* m_pViewAnswer;    // answer to WM_LAYOUT_GETVIEW
    CString m_strRename;     // answer to WM_LAYOUT_RENAMETAB (empty: 0)
    bool m_bRefuseCreate;    // WM_LAYOUT_CREATEVIEW / CREATESPLIT answer 0
    std::vector<LayoutCall> m_calls;
    std::vector<std::string> m_created;  // the "Name" of each view element built

protected:
    virtual void PostNcDestroy() {}
    afx_msg LRESULT OnLayoutMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
