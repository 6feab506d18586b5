#pragma once
// CBarSplitWnd: a static splitter of two panes in which one pane keeps about a fixed size (the
// bar) while the window is resized, each pane inside a sunken border. The bars cannot be
// dragged.
//
//     CBarSplitWnd split;
//     split.CreateStatic(pParent, 1, 2);
//     split.SetBarInfo(1, 100);   // the second column keeps about 100 pixels
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CBarSplitWnd : public CSplitterWnd
{
    DECLARE_DYNAMIC(CBarSplitWnd)
public:
    CBarSplitWnd();
    // Mode 0: the first column (or row) gets size as its ideal and minimum size now. Any other
    // mode: at every resize the first column (or row) takes what the bar of size leaves.
    void SetBarInfo(int nMode, int nSize);
    int GetBarMode() const { return m_nBarMode; }
    int GetBarSize() const { return m_nBarSize; }

    virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);

protected:
    virtual int HitTest(CPoint pt) const;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    int m_nBarMode;
    int m_nBarSize;
};
