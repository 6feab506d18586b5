// The splitter's small parts: its buttons, its gap and its panes.
#include <Trevix/BiSplitterWnd.h>
#include <Trevix/LayoutMessages.h>

// Holds the state and geometry of the buttons, gap and panes, with no drawing here. A button's
// state is 0 under the pointer, 1 while pressed and 2 at rest. Moving the gap carries both its
// buttons along, and marking a pane for deletion spreads down through nested splitters to the
// layout views.
CBiSplitterWnd::CBtn::CBtn()
    : m_nState(2)
{
}

CBiSplitterWnd::CBtn::CBtn(const CBtn& other)
    : m_rect(other.m_rect), m_nState(other.m_nState)
{
}

CBiSplitterWnd::CBtn& CBiSplitterWnd::CBtn::operator=(const CBtn& other)
{
    m_rect = other.m_rect;
    m_nState = other.m_nState;
    return *this;
}

CBiSplitterWnd::CBtn::~CBtn()
{
}

void CBiSplitterWnd::CBtn::MoveToX(int x)
{
    m_rect.OffsetRect(x - m_rect.left, 0);
}

void CBiSplitterWnd::CBtn::MoveToY(int y)
{
    m_rect.OffsetRect(0, y - m_rect.top);
}

CBiSplitterWnd::CGap::CGap()
    : m_bVisible(1)
{
}

void CBiSplitterWnd::CGap::MoveGapToX(int x)
{
    m_rect.OffsetRect(x - m_rect.left, 0);
    m_btn[0].MoveToX(x);
    m_btn[1].MoveToX(x);
}

void CBiSplitterWnd::CGap::MoveGapToY(int y)
{
    m_rect.OffsetRect(0, y - m_rect.top);
    m_btn[0].MoveToY(y);
    m_btn[1].MoveToY(y);
}

CBiSplitterWnd::CPane::CPane()
    : m_nStyles(0), m_bGripped(FALSE), m_bVisible(TRUE), m_pView(NULL), m_dwTrackDel(0)
{
}

// The view is not deleted here; the pane only points at it.
CBiSplitterWnd::CPane::~CPane()
{
}

void CBiSplitterWnd::CPane::SetTrackDelFlag(DWORD dwFlag)
{
    m_dwTrackDel = dwFlag;
    if (m_pView == NULL)
        return;
    CBiSplitterWnd* pNested = DYNAMIC_DOWNCAST(CBiSplitterWnd, m_pView);
    if (pNested != NULL)
    {
        // Both panes of a nested splitter take the flag, so the mark reaches the layout views
        // below it.
        pNested->m_aPane[0].SetTrackDelFlag(dwFlag);
        pNested->m_aPane[1].SetTrackDelFlag(dwFlag);
    }
    else if (CLayoutHost::IsLayoutView(m_pView))
    {
        CLayoutHost::SendTo(m_pView, WM_LAYOUT_TRACKDEL, dwFlag);
    }
}
