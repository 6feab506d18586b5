// CGridCtrlSys: the system grid's defaults, colours and fitting.
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCellSys.h>
#include <Trevix/GridCtrlSys.h>
#include <Trevix/IIoViewBase.h>

#include <fw/MessageMap.h>

IMPLEMENT_DYNCREATE(CGridCtrlSys, CGridCtrl)

BEGIN_MESSAGE_MAP(CGridCtrlSys, CGridCtrl)
END_MESSAGE_MAP()

CGridCtrlSys::CGridCtrlSys(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : CGridCtrl(nRows, nCols, nFixedRows, nFixedCols),
      m_ulNotUseInView(0)
{
    SetGridLines(GVL_NONE);
    SetEditable(FALSE);
    SetListMode(TRUE);
    SetSingleRowSelection(TRUE);
    SetSingleColSelection(TRUE);
    SetRowResize(FALSE);
    SetColumnResize(TRUE);
    EnableTitleTips(FALSE);
    EnableColumnHide(FALSE);
    EnableRowHide(FALSE);
    EnableHiddenColUnhide(TRUE);
    EnableHiddenRowUnhide(TRUE);
    m_nEdgeHitWidth = 3;
    m_bAllowDraw = TRUE;
    EnableSelection(TRUE);
    SetFixedRowSelection(TRUE);
    SetFixedColumnSelection(TRUE);
    SetHeaderSort(FALSE);
    SetHandleTabKey(TRUE);
    SetDoubleBuffering(TRUE);
    EnableWysiwygPrinting(FALSE);
    SetSortAscending(TRUE);
    m_nSortColumn = -1;
    SetCompareFunction(NULL);
    SetAutoSizeStyle(GVS_BOTH);
    SetImageList(NULL);
    // Drag-row mode without drag and drop: the mode alone (its setter would allow dragging).
    m_bAllowDragAndDrop = FALSE;
    m_bDragRowMode = true;
    SetTrackFocusCell(TRUE);
    SetFrameFocusCell(TRUE);
    m_nAutoScrollInterval = 25;

    m_MouseMode = GMM_IDLE;
    m_bLButtonHeld = FALSE;
    m_bRButtonHeld = FALSE;
    m_nAutoScrollTimer = 0;
    m_nBarState = 0;

    SetDefaultCellType(RUNTIME_CLASS(CGridCellSys));
}

CGridCtrlSys::~CGridCtrlSys()
{
}

// ---- Colours -------------------------------------------------------------------------------------

COLORREF CGridCtrlSys::SchemeOrViewColor(E_SysColor eIndex, COLORREF clrOwn) const
{
    CFaceScheme* pScheme = CFaceScheme::Instance();
    if (pScheme == NULL)
    {
        return clrOwn;
    }
    IIoViewBase* pView = GetColourView();
    return pView != NULL ? pView->GetIoViewColor(eIndex) : pScheme->GetSysColor(eIndex);
}

COLORREF CGridCtrlSys::GetGridBkColor() const
{
    return SchemeOrViewColor(ESCBackground, m_crGridBkColour);
}

COLORREF CGridCtrlSys::GetGridLineColor() const
{
    return SchemeOrViewColor(ESCGridLine, m_crGridLineColour);
}

// ---- Fitting -------------------------------------------------------------------------------------

namespace
{
// Sets every size of the table to share and hands (total mod share) pixels out one by one from
// the first; sizes of 0 when the share is 0.
void ShareOut(CUIntArray& sizes, int nFirst, int nCount, int nTotal)
{
    const int nShare = nTotal / nCount;
    for (int i = 0; i < nCount; i++)
    {
        sizes[nFirst + i] = (UINT)nShare;
    }
    if (nShare < 1)
    {
        return;
    }
    // The remainder of total by the share, not by the count: with a share below the count
    // fewer pixels are handed out, as the tables were always laid out.
    int nLeftover = nTotal % nShare;
    for (int i = 0; nLeftover > 0; i = (i + 1) % nCount, nLeftover--)
    {
        sizes[nFirst + i]++;
    }
}
} // namespace

void CGridCtrlSys::ExpandColumnsToFit(BOOL bExpandFixed)
{
    const int nCols = GetColumnCount();
    if (nCols < 1 || GetSafeHwnd() == NULL)
    {
        return;
    }
    CRect rcClient;
    GetClientRect(rcClient);
    if (bExpandFixed)
    {
        ShareOut(m_arColWidths, 0, nCols, rcClient.Width());
        return;
    }
    const int nFixed = GetFixedColumnCount();
    if (nFixed >= nCols)
    {
        return;
    }
    int nFixedWidth = 0;
    for (int col = 0; col < nFixed; col++)
    {
        nFixedWidth += (int)m_arColWidths[col];
    }
    const int nAvailable = rcClient.Width() - nFixedWidth;
    if (nAvailable < 1)
    {
        return;
    }
    const int nShare = nAvailable / (nCols - nFixed);
    if (nShare < 1)
    {
        return;
    }
    for (int col = nFixed; col < nCols; col++)
    {
        m_arColWidths[col] = (UINT)nShare;
    }
}

void CGridCtrlSys::ExpandRowsToFit(BOOL /*bExpandFixed*/)
{
    const int nRows = GetRowCount();
    if (nRows < 1 || GetSafeHwnd() == NULL)
    {
        return;
    }
    EnableScrollBars(SB_VERT, FALSE);
    CRect rcClient;
    GetClientRect(rcClient);
    ShareOut(m_arRowHeights, 0, nRows, rcClient.Height());
    Refresh();
    ResetScrollBars();
}
