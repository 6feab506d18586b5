#pragma once
// CSplitterWnd: a static splitter, a grid of panes (views or other windows, nested splitters
// included) separated by bars that the user drags to resize rows and columns.
//
// The panes are the splitter's children with the ids IdFromRowCol(row, col), starting at
// AFX_IDW_PANE_FIRST: a pane is made by CreateView, or is any child window given that id (a
// nested splitter is created with CreateStatic(this splitter, ..., IdFromRowCol(row, col))).
// Each row and column has an ideal size (the size its cell gets, bar excluded) and a minimum;
// the last row and column take what is left. Panes sit inside a sunken border of m_cxBorder,
// except nested splitters, which take their whole cell.
// Dynamic (user-split) splitters are not carried.
#include <fw/Wnd.h>
#include <fw/CreateContext.h>

class FW_API CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    virtual ~CSplitterWnd();

    // Creation -----------------------------------------------------------------------------
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    // A view of pViewClass in the cell, whose row and column get sizeInit as ideal sizes.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    // Attributes -----------------------------------------------------------------------------
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    CWnd* GetPane(int row, int col) const;
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    int IdFromRowCol(int row, int col) const;

    // Operations -----------------------------------------------------------------------------
    // Places the panes after the rows' and columns' sizes.
    virtual void RecalcLayout();
    virtual CWnd* GetActivePane(int* pRow = NULL, int* pCol = NULL);
    virtual void SetActivePane(int row, int col, CWnd* pWnd = NULL);
    // The next (or previous) view pane becomes active.
    virtual void ActivateNext(BOOL bPrev = FALSE);
    virtual BOOL CanActivateNext(BOOL bPrev = FALSE);

    enum ESplitType { splitBox, splitBar, splitIntersection, splitBorder };
    // pDC NULL: the part is only invalidated (RDW_INVALIDATE | RDW_NOCHILDREN).
    virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);
    virtual void OnInvertTracker(const CRect& rect);
    // The bars between the rows and columns (each cxInside wide, cyInside high) and the
    // borders around the panes; pDC NULL invalidates them. Painting calls it with the client
    // area's size; derived splitters that draw differently override it.
    virtual void DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside);

    // Sizes: bar width, the gap between cells, the border drawn around each pane, and how far
    // a pane's border reaches into a neighbouring bar.
    int m_cxSplitter, m_cySplitter;
    int m_cxSplitterGap, m_cySplitterGap;
    int m_cxBorder, m_cyBorder;
    int m_cxBorderShare, m_cyBorderShare;

protected:
    struct CRowColInfo
    {
        int nMinSize;
        int nIdealSize;
        int nCurSize;
    };

    // Hit codes: noHit, a horizontal bar below row n (hSplitterBar1 + n), a vertical bar right
    // of column n (vSplitterBar1 + n).
    enum HitTestValue { noHit = 0, hSplitterBar1 = 101, vSplitterBar1 = 201 };

    int m_nRows, m_nCols;
    CRowColInfo* m_pRowInfo;
    CRowColInfo* m_pColInfo;
    BOOL m_bTracking;
    int m_htTrack;
    CRect m_rectTracker;      // in client coordinates
    CRect m_rectLimit;
    CPoint m_ptTrackOffset;

    virtual int HitTest(CPoint pt) const;
    virtual void StartTracking(int ht);
    virtual void StopTracking(BOOL bAccept);
    void GetHitRect(int ht, CRect& rect) const;
    // The cell of a row and column (pane and border), in client coordinates.
    CRect CellRect(int row, int col) const;
    // The cell widened by the border share on the sides that face a bar.
    CRect BorderRect(int row, int col) const;
    // Panes sit inside a border, except nested splitters (their own panes have borders).
    BOOL HasBorder(int row, int col) const;
    static void LayoutRowCol(CRowColInfo* pInfo, int nMax, int nSize, int nGap);

    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint pt);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint pt);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint pt);
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};
