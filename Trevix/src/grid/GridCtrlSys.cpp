// CGridCtrlSys: the system grid's defaults, colours and fitting. It handles no window message of
// its own: its map chains to the grid's.
#include <Trevix/GridCtrlSys.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCellSys.h>
#include <Trevix/IIoViewBase.h>
#include <fw/MessageMap.h>

IMPLEMENT_DYNCREATE(CGridCtrlSys, CGridCtrl)

BEGIN_MESSAGE_MAP(CGridCtrlSys, CGridCtrl)
END_MESSAGE_MAP()

CGridCtrlSys::CGridCtrlSys(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : CGridCtrl(nRows, nCols, nFixedRows, nFixedCols),
      // Nothing reads the flag, but a value left unset would differ from grid to grid.
      m_dwNotUseInView(0)
{
    // In this order: the list mode switches fixed-row selection off, the settings after it
    // switch it on again.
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
    SetRedraw(TRUE);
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
    // The drag-row mode is on from the grid's constructor; switching it on again would turn
    // drag and drop on with it.
    EnableDragAndDrop(FALSE);
    SetTrackFocusCell(TRUE);
    SetFrameFocusCell(TRUE);
    m_nAutoScrollInterval = 25;

    m_MouseMode = GMM_IDLE;
    m_bLButtonHeld = FALSE;
    m_bRButtonHeld = FALSE;
    m_nAutoScrollTimer = 0;
    m_nBarState = 0;

    SetDefaultCellType(CGridCellSys::GetThisClass());
}

CGridCtrlSys::~CGridCtrlSys()
{
}

COLORREF CGridCtrlSys::ViewOrSchemeColor(E_SysColor eColor, COLORREF clrOwn) const
{
    CFaceScheme* pScheme = CFaceScheme::Instance();
    if (pScheme == NULL)
    {
        return clrOwn;
    }
    IIoViewBase* pView = GetIoViewBase();
    if (pView == NULL && GetSafeHwnd() != NULL)
    {
        pView = IIoViewBase::FindIoView(GetParent());
    }
    return pView != NULL ? pView->GetIoViewColor(eColor) : pScheme->GetSysColor(eColor);
}

COLORREF CGridCtrlSys::GetGridBkColor() const
{
    return ViewOrSchemeColor(ESCBackground, m_crGridBkColour);
}

COLORREF CGridCtrlSys::GetGridLineColor() const
{
    return ViewOrSchemeColor(ESCGridLine, m_crGridLineColour);
}

void CGridCtrlSys::ExpandColumnsToFit(BOOL bExpandFixed)
{
    const int nCols = GetColumnCount();
    if (nCols < 1 || GetSafeHwnd() == NULL)
    {
        return;
    }
    CRect rcClient;
    GetClientRect(rcClient);
    const int nWidth = rcClient.Width();

    // Columns are taken as they are shown (through the column order), so after a header drag the
    // leftover pixels still go to the first columns on the screen.
    if (bExpandFixed)
    {
        ShareEvenly(nWidth, nCols, [this](int col, int width) { SetColumnWidthRaw(col, width); });
        return;
    }

    const int nFixed = GetFixedColumnCount();
    if (nFixed >= nCols)
    {
        return;
    }
    int nFixedWidth = 0;
    for (int col = 0; col < nFixed; ++col)
    {
        nFixedWidth += GetColumnWidth(col);
    }
    const int nAvailable = nWidth - nFixedWidth;
    if (nAvailable < 1)
    {
        return;
    }
    const int nShare = nAvailable / (nCols - nFixed);
    if (nShare < 1)
    {
        return;
    }
    for (int col = nFixed; col < nCols; ++col)
    {
        SetColumnWidthRaw(col, nShare);
    }
}

void CGridCtrlSys::ExpandRowsToFit(BOOL)
{
    const int nRows = GetRowCount();
    if (nRows < 1 || GetSafeHwnd() == NULL)
    {
        return;
    }
    EnableScrollBars(SB_VERT, FALSE);
    CRect rcClient;
    GetClientRect(rcClient);
    const int nHeight = rcClient.Height();

    ShareEvenly(nHeight, nRows, [this](int row, int height) { m_arRowHeights[row] = (UINT)height; });
    Refresh();
    ResetScrollBars();
}

void CGridCtrlSys::ShareEvenly(int nTotal, int nCount, const std::function<void(int, int)>& setSize)
{
    const int nShare = nTotal / nCount;
    // The leftover is the total modulo the share: fewer pixels are handed out when the share is
    // below the count. Handed out round the sizes from the first, each gets its turns at once.
    const int nLeftover = nShare >= 1 ? nTotal % nShare : 0;
    for (int i = 0; i < nCount; ++i)
    {
        setSize(i, nShare + nLeftover / nCount + (i < nLeftover % nCount ? 1 : 0));
    }
}
