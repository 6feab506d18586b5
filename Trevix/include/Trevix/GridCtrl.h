#pragma once
// CGridCtrl: the grid window of the control library (window class "MFCGridCtrl"). It shows rows
// by columns of cell objects (CGridCellBase) with fixed header rows at the top and fixed header
// columns at the left, and either keeps one cell object per row and column (normal mode) or none
// at all, asking its owner for each cell's contents (virtual mode).
//
//     CGridCtrl grid(0, 0, 0, 0);
//     grid.Create(rect, pParent, IDC_MY_GRID, WS_CHILD | WS_VISIBLE);
//     grid.SetColumnCount(4);  grid.SetFixedRowCount(1);
//     grid.InsertRow(L"first");                                  // returns the new row
//     grid.SetItemText(1, 2, L"text");  grid.SetItemData(1, 2, (LPARAM)pContract);
//
// Addressing: display rows and columns count from 0 over all rows and columns, fixed ones
// first; -1 names none. The column-order vector maps a display column to the storage column of
// the row arrays (and of the column widths); in virtual mode the row-order vector maps a display
// row to the data row the owner is asked for.
//
// What callers may rely on:
// - Threads: user-interface thread only. Nothing here takes a lock.
// - Ownership: the grid owns its rows, its cells and its four default cells. It does not own the
//   callback object (SetUserCB), the bound view (SetIoViewBase), the skinned scroll bars
//   (SetScrollBar) or the image list.
// - Virtual mode: GetCell answers with ONE cell object and ONE display record shared by every
//   grid of the process (one thread only); a caller holds the returned cell only until its next
//   GetCell on any grid.
// - Fonts: a cell with a font of its own hands out, from GetFontObject, one font object shared by
//   every cell of the process; it is valid until the next such call, so select it at once.
// - Notifications go to the parent as WM_NOTIFY with a GV_NOTIFYINFO (SendMessageToParent);
//   display requests and cache hints go to the owner window.
// - Selection: the selected-cell map is keyed by row and column in 64 bits, so rows and columns
//   beyond 65,535 never share a key.
// - Sizes: a row height or column width of 0 hides the row or column; every change of counts or
//   sizes lays the scroll bars out again.
//
// The class's operations are split by topic: GridCtrl.cpp (construction, window, properties),
// GridCtrlRows.cpp (counts, insertion, deletion), GridCtrlOrder.cpp (validity, row order,
// search), GridCtrlCells.cpp (cell objects and classes, lookup, virtual mode, notifications),
// GridCtrlItems.cpp (accessors), GridCtrlSort.cpp, GridCtrlGeometry.cpp (origins, rectangles,
// hit tests, ranges), GridCtrlScroll.cpp, GridCtrlSize.cpp (sizes, auto-size, fitting, modes),
// GridCtrlMerge.cpp, and the painting, keyboard and selection, mouse, editing, clipboard,
// printing and file topics.
#include <Trevix/CellRange.h>
#include <Trevix/FaceSchemeDefs.h>
#include <Trevix/GridCell.h>
#include <Trevix/GridCellBase.h>
#include <Trevix/GridCtrlCB.h>
#include <Trevix/GridCtrlDefs.h>
#include <Trevix/GridDefaultCell.h>
#include <Trevix/TrevixApi.h>
#include <fw/Collections.h>
#include <fw/Gdi.h>
#include <fw/Ole.h>
#include <fw/PrintDialog.h>
#include <fw/Window.h>
#include <set>
#include <vector>

class IIoViewBase;
class CXScrollBar;
class CXTipWnd;
class CMemSwapDC;
class CGridDropTarget;
class CCmdUI;

// One row of a normal-mode grid: a cell pointer per storage column.
typedef CTypedPtrArray<CObArray, CGridCellBase*> GRID_ROW;

// The selected-cell map: key (column << 32) | row, value the cell.
typedef CMap<ULONGLONG, ULONGLONG, CCellID, CCellID&> CGridSelectedMap;

class TREVIX_API CGridCtrl : public CWnd
{
    DECLARE_DYNCREATE(CGridCtrl)
    friend class CGridCellBase;
    friend class CGridDropTarget;
    friend class CInPlaceEdit;

public:
    // ---- Construction and window ------------------------------------------------------------
    CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    virtual ~CGridCtrl();

    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // ---- Overridables, in the order of the virtual table -------------------------------------
    virtual COLORREF GetGridBkColor() const { return m_crGridBkColour; }
    virtual COLORREF GetGridLineColor() const { return m_crGridLineColour; }
    virtual CGridCellBase* GetCell(CCellID cell) const { return GetCell(cell.row, cell.col); }
    virtual CGridCellBase* GetCell(int nRow, int nCol) const;
    virtual void ExpandColumnsToFit(BOOL bExpandFixed = TRUE);
    virtual void ExpandRowsToFit(BOOL bExpandFixed = TRUE);
    virtual BOOL RedrawCell(int nRow, int nCol, CDC* pDC = NULL, int bUseSwapDC = FALSE);
    virtual void CutSelectedText();
    virtual COleDataSource* CopyTextFromGrid();
    virtual BOOL PasteTextToGrid(CCellID cell, COleDataObject* pDataObject, BOOL bSelectPastedCells = TRUE);
    virtual void OnBeginDrag();
    virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual void OnEditCut();
    virtual void OnEditCopy();
    virtual void OnEditPaste();
    virtual void OnEditSelectAll();
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
protected:
    virtual void PrintFixedRowCells(int nStartColumn, int nStopColumn, int& row, CRect& rect, CDC* pDC, int& bFirstRow);
    virtual void PrintColumnHeadings(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintHeader(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintFooter(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintRowButtons(CDC* pDC, CPrintInfo* pInfo);
    virtual CImageList* CreateDragImage(CPoint* pHotSpot);
    virtual void OnFixedRowClick(CCellID& cell, CPoint point);
    virtual void OnFixedColumnClick(CCellID& cell, CPoint point);
    void ClickCheckCell(const CCellID& cell, CPoint point);
    virtual void OnEditCell(int nRow, int nCol, CPoint point, UINT nChar);
    virtual void OnEndEditCell(int nRow, int nCol, CString str);
public:
    virtual BOOL ValidateEdit(int nRow, int nCol, const wchar_t* str);
    virtual void EndEditing();
    virtual void OnDraw(CDC* pDC);
protected:
    virtual CGridCellBase* CreateCell(int nRow, int nCol);
    virtual void DestroyCell(int nRow, int nCol);
    virtual void AddSubVirtualRow(int nRow, int nCount);
    virtual void PreSubclassWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

public:

    // ---- Counts, rows and columns -----------------------------------------------------------
    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetFixedRowCount() const { return m_nFixedRows; }
    int GetFixedColumnCount() const { return m_nFixedCols; }
    BOOL SetRowCount(int nRows = 10);
    BOOL SetColumnCount(int nCols = 10);
    BOOL SetFixedRowCount(int nFixedRows = 1);
    BOOL SetFixedColumnCount(int nFixedCols = 1);

    int InsertColumn(const wchar_t* strHeading, UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int nColumn = -1);
    int InsertRow(const wchar_t* strHeading, int nRow = -1);
    void InsertRowBatchBegin();
    int InsertRowBatchForOne(const wchar_t* strHeading, int nRow = -1);
    void InsertRowBatchEnd();
    BOOL DeleteColumn(int nColumn);
    BOOL DeleteRow(int nRow);
    BOOL DeleteNonFixedRows();
    BOOL DeleteAllItems();
    void AutoFill();

    BOOL IsValid(int nRow, int nCol) const;
    BOOL IsValid(const CCellID& cell) const;
    BOOL IsValid(const CCellRange& range) const;
    BOOL IsCellFixed(int nRow, int nCol);

    // Cell classes.
    BOOL SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass, bool bIoViewRelative = false);
    BOOL SetDefaultCellType(CRuntimeClass* pRuntimeClass);

    // Order vectors.
    void ResetVirtualOrder();
    void Reorder(int nFrom, int nTo);
    const std::vector<int>& GetColumnOrder() const { return m_arColOrder; }
    const std::vector<int>& GetRowOrder() const { return m_arRowOrder; }

    CCellID GetNextItem(CCellID& cell, int nFlags) const;

    // ---- Cells, virtual mode and the owner ---------------------------------------------------
    CGridCellBase* GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const;
    void ChangeSelItemClrRes(CGridCellBase* pCell, int n);

    int GetVirtualMode() const { return m_bVirtualMode; }
    void SetVirtualMode(BOOL bVirtual);
    void SetCallbackFunc(GRIDCALLBACK pCallback, LPARAM lParam);
    GRIDCALLBACK GetCallbackFunc() const { return m_pfnCallback; }
    void SetUserCB(CGridCtrlCB* pUserCB) { m_pUserCB = pUserCB; }
    CGridCtrlCB* GetUserCB() const { return m_pUserCB; }
    void SetIoViewBase(IIoViewBase* pView) { m_pIoViewBase = pView; }
    IIoViewBase* GetIoViewBase() const { return m_pIoViewBase; }

    LRESULT SendDisplayRequestToParent(tagGV_DISPINFO* pDisplayInfo) const;
    LRESULT SendCacheHintToParent(const CCellRange& range) const;

    // ---- Item accessors ----------------------------------------------------------------------
    BOOL SetItem(const _GV_ITEM* pItem);
    BOOL GetItem(_GV_ITEM* pItem);
    BOOL SetItemText(int nRow, int nCol, const wchar_t* str);
    BOOL SetItemTextFmt(int nRow, int nCol, const wchar_t* szFmt, ...);
    BOOL SetItemTextFmtID(int nRow, int nCol, UINT nID, ...);
    CString GetItemText(int nRow, int nCol) const;
    BOOL SetItemData(int nRow, int nCol, LPARAM lParam);
    LPARAM GetItemData(int nRow, int nCol) const;
    BOOL SetItemImage(int nRow, int nCol, int iImage);
    int GetItemImage(int nRow, int nCol) const;
    BOOL SetItemState(int nRow, int nCol, UINT state);
    UINT GetItemState(int nRow, int nCol) const;
    BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
    UINT GetItemFormat(int nRow, int nCol) const;
    BOOL SetItemBkColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    COLORREF GetItemBkColour(int nRow, int nCol) const;
    BOOL SetItemFgColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
    COLORREF GetItemFgColour(int nRow, int nCol) const;
    BOOL SetItemTextPadding(int nRow, int nCol, CRect rcPadding);
    BOOL SetItemFont(int nRow, int nCol, const LOGFONTW* lf);
    const LOGFONTW* GetItemFont(int nRow, int nCol);
    BOOL IsItemEditing(int nRow, int nCol);

    void SetModified(BOOL bModified = TRUE, int nRow = -1, int nCol = -1);
    BOOL GetModified(int nRow = -1, int nCol = -1);

    // ---- Sorting -----------------------------------------------------------------------------
    BOOL SortItems(int nCol, BOOL bAscending, LPARAM data = 0);
    BOOL SortItems(PFNLVCOMPARE pfnCompare, int nCol, BOOL bAscending, LPARAM data = 0);
    BOOL SortTextItems(int nCol, BOOL bAscending, LPARAM data = 0);
    void SetCompareFunction(PFNLVCOMPARE pfnCompare) { m_pfnCompare = pfnCompare; }
    void SetVirtualCompare(PVIRTUALCOMPARE pVirtualCompare) { m_pfnVirtualCompare = pVirtualCompare; }
    void ReSort();
    void ReSort(int nCol);
    static int CALLBACK pfnCellTextCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    static int CALLBACK pfnCellNumericCompare(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    int GetSortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int nCol);
    BOOL GetSortAscending() const { return m_bAscending; }
    void SetSortAscending(BOOL bAscending) { m_bAscending = bAscending; }

    // ---- Merged cells ------------------------------------------------------------------------
    CCellID GetMergeCellID(CCellID cell);
    void MergeCells(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol);
    void MergeSelectedCells();
    void UnMergeCells(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol);
    void UnMergeSelectedCells();
    int GetMergeCellWidth(CCellID cell);
    int GetMergeCellHeight(CCellID cell);
    void SetMergeCellBkColor(CCellID cell, COLORREF clr);

    // ---- Geometry and hit tests --------------------------------------------------------------
    CCellID GetTopleftNonFixedCell(BOOL bForceRecalculation = FALSE);
    CCellID GetCellFromPt(CPoint point, BOOL bAllowFixedCellCheck = TRUE);
    BOOL GetCellOrigin(int nRow, int nCol, POINT* p);
    BOOL GetCellOrigin(const CCellID& cell, POINT* p);
    BOOL GetCellRect(int nRow, int nCol, RECT* pRect);
    BOOL GetCellRect(const CCellID& cell, RECT* pRect);
    BOOL GetTextRect(int nRow, int nCol, RECT* pRect);
    BOOL GetTextRect(const CCellID& cell, RECT* pRect);
    BOOL GetCellRangeRect(const CCellRange& cellRange, RECT* lpRect);
    BOOL IsCellVisible(int nRow, int nCol);
    BOOL IsCellVisible(CCellID cell);
    void EnsureVisible(int nRow, int nCol);
    void EnsureVisible(CCellID& cell) { EnsureVisible(cell.row, cell.col); }
    CPoint GetPointClicked(int nRow, int nCol, const CPoint& point);
    CPoint GetPointClickedExt(int nRow, int nCol, const CPoint& point) { return GetPointClicked(nRow, nCol, point); }

    CCellRange GetVisibleNonFixedCellRange(LPRECT pRect = NULL, BOOL bForceRecalculation = FALSE, BOOL bIncludePartial = TRUE);
    CCellRange GetVisibleFixedCellRange(LPRECT pRect = NULL, BOOL bForceRecalculation = FALSE);
    CCellRange GetUnobstructedNonFixedCellRange(BOOL bForceRecalculation = FALSE);
    CCellRange GetSelectedCellRange() const;
    CCellRange GetCellRange() const;

    // ---- Scrolling ---------------------------------------------------------------------------
    int GetScrollPos32(int nBar, BOOL bGetTrackPos = FALSE);
    BOOL SetScrollPos32(int nBar, int nPos, BOOL bRedraw = TRUE);
    void SetScrollBar(CXScrollBar* pHorzBar, CXScrollBar* pVertBar);
    CXScrollBar* GetHorzScrollBar() const { return m_pHorzScrollBar; }
    CXScrollBar* GetVertScrollBar() const { return m_pVertScrollBar; }
    int GetHScrollMax() const { return m_nHScrollMax; }
    int GetVScrollMax() const { return m_nVScrollMax; }

    // ---- Sizes, auto-size and fitting --------------------------------------------------------
    int GetRowHeight(int nRow) const;
    int GetColumnWidth(int nCol) const;
    BOOL SetRowHeight(int nRow, int height);
    BOOL SetColumnWidth(int nCol, int width);
    long GetVirtualWidth() const;
    long GetVirtualHeight() const;
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    CSize GetTextExtent(int nRow, int nCol, const wchar_t* str);
    CSize GetCellTextExtent(int nRow, int nCol) { return GetTextExtent(nRow, nCol, GetItemText(nRow, nCol)); }
    CSize GetColumuExtent(const LOGFONTW* pFont, bool bSingle);

    int GetColumnVirtualWidth(int nCol, UINT nAutoSizeStyle = GVS_DEFAULT);
    BOOL AutoSizeColumn(int nCol, UINT nAutoSizeStyle = GVS_DEFAULT, BOOL bResetScroll = TRUE);
    void AutoSizeColumns(UINT nAutoSizeStyle = GVS_DEFAULT);
    BOOL AutoSizeColumnlv(const float& fRatio, int nCol, UINT nAutoSizeStyle = GVS_DEFAULT, BOOL bResetScroll = TRUE);
    void AutoSizeColumnslv(const float& fRatio, UINT nAutoSizeStyle = GVS_DEFAULT);
    BOOL AutoSizeRow(int nRow, BOOL bResetScroll = TRUE);
    void AutoSizeRows();
    void AutoSizeAllRows();
    void AutoSize(UINT nAutoSizeStyle = GVS_DEFAULT);
    void AutoSizeAllColumns(int nExtra = 0, int nRowLimit = 0);
    void AutoSizeColumnsExpandFix();
    void AdjustColumnsWidth();
    void ExpandLastColumn();
    void ExpandToFit(BOOL bExpandFixed = TRUE);

    // ---- Painting and redraw -----------------------------------------------------------------
    BOOL RedrawCell(const CCellID& cell, CDC* pDC = NULL, int bUseSwapDC = FALSE);
    BOOL RedrawRow(int row);
    BOOL RedrawColumn(int col);
    void Refresh();
    void SetRedraw(BOOL bAllowDraw, BOOL bResetScrollBars = FALSE);
    BOOL InvalidateCellRect(int row, int col);
    BOOL InvalidateCellRect(const CCellID& cell);
    BOOL InvalidateCellRect(const CCellRange& cellRange);
    BOOL InvalidateCellRect(const CCellID& cellA, const CCellID& cellB, DWORD bDrawNow);
    void CreateSwapDC();
    BOOL DeferRedrawCell(int nRow, int nCol);
    BOOL DeferRedrawCell(const CCellID& cell);
    BOOL DeferRedrawRow(int nRow);
    void ChangeTradeGridLineClr(BOOL bFixed, COLORREF clr);

    // ---- Keyboard, focus and selection -------------------------------------------------------
    CCellID GetFocusCell() const { return m_idCurrentCell; }
    CCellID SetFocusCell(CCellID cell);
    CCellID SetFocusCell(int nRow, int nCol);
    void SetSelectedRange(const CCellRange& range, BOOL bForceRepaint = FALSE, BOOL bSelectCells = TRUE);
    void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint = FALSE, BOOL bSelectCells = TRUE);
    void SetSelectedSingleRow(int nRow);
    BOOL IsCellSelected(int nRow, int nCol) const;
    BOOL IsCellSelected(CCellID& cell) const;
    void ClearCells(CCellRange Selection);
    POSITION GetFirstSelectedRowPosition();
    int GetNextSelectedRow(POSITION& pos);
    void UpdateSelectedRows() const;
    CGridSelectedMap& GetSelectedCellMap() { return m_SelectedCellMap; }
    int GetSelectedCount() const { return (int)m_SelectedCellMap.GetCount(); }
    void BlindKeyFocusCell(DWORD bBlind) { m_bBlindKeyFocus = (bBlind != 0); }
    // The key of a cell in the selected-cell maps.
    static ULONGLONG SelectionKey(int nRow, int nCol) { return ((ULONGLONG)(UINT)nCol << 32) | (UINT)nRow; }

    // ---- Editing -----------------------------------------------------------------------------
    BOOL IsCellEditable(int nRow, int nCol) const;
    BOOL IsCellEditable(CCellID& cell) const;
    void SetEditableCols(CArray<long, long>& arrCols);

    // ---- Clipboard, drag and drop ------------------------------------------------------------

    // ---- Printing ----------------------------------------------------------------------------
    void SetPrintMarginInfo(int nHeaderHeight, int nFooterHeight, int nLeftMargin, int nRightMargin, int nTopMargin, int nBottomMargin, int nGapHeight);
    void GetPrintMarginInfo(int& nHeaderHeight, int& nFooterHeight, int& nLeftMargin, int& nRightMargin, int& nTopMargin, int& nBottomMargin, int& nGapHeight);
    void Print(CPrintDialog* pPrntDialog = NULL);

    // ---- Text files and column layout --------------------------------------------------------
    int GetLayer(int** pLayer);
    void SetLayer(int* pLayer);
    int Save(const wchar_t* filename, wchar_t chSeparator = L',');
    int Load(const wchar_t* filename, wchar_t chSeparator = L',');

    // ---- Colours -----------------------------------------------------------------------------
    void SetGridBkColor(COLORREF clr) { m_crGridBkColour = clr; }
    void SetBkColor(COLORREF clr) { m_crGridBkColour = clr; }
    COLORREF GetBkColor() const { return GetGridBkColor(); }
    void SetGridLineColor(COLORREF clr) { m_crGridLineColour = clr; }
    void SetGridColor(COLORREF clr) { m_crGridLineColour = clr; }
    COLORREF GetGridColor() const { return GetGridLineColor(); }
    void SetTitleTipBackClr(COLORREF clr = CLR_DEFAULT) { m_crTTipBackClr = clr; }
    COLORREF GetTitleTipBackClr() const { return m_crTTipBackClr; }
    void SetTitleTipTextClr(COLORREF clr = CLR_DEFAULT) { m_crTTipTextClr = clr; }
    COLORREF GetTitleTipTextClr() const { return m_crTTipTextClr; }
    void SetClrSettingEvenRow(COLORREF clr) { m_crEvenRow = clr; }
    COLORREF GetClrSettingEvenRow() const { return m_crEvenRow; }
    void SetClrSettingOddRow(COLORREF clr) { m_crOddRow = clr; }
    COLORREF GetClrSettingOddRow() const { return m_crOddRow; }
    void SetBorderColor(COLORREF clr, int bFitScrollBars = 0)
    {
        m_crBorder = clr;
        m_bBorderFitScrollBars = bFitScrollBars;
    }

    // Default cells: the normal one, or all four.
    void SetTextColor(COLORREF clr) { m_cellDefault.SetTextClr(clr); }
    COLORREF GetTextColor() { return m_cellDefault.GetTextClr(); }
    void SetTextBkColor(COLORREF clr) { m_cellDefault.SetBackClr(clr); }
    COLORREF GetTextBkColor() { return m_cellDefault.GetBackClr(); }
    void SetFixedTextColor(COLORREF clr);
    COLORREF GetFixedTextColor() { return m_cellFixedRowDef.GetTextClr(); }
    void SetFixedBkColor(COLORREF clr);
    COLORREF GetFixedBkColor() { return m_cellFixedRowDef.GetBackClr(); }
    void SetFixColBkColor(COLORREF clr) { m_cellFixedColDef.SetBackClr(clr); }
    void SetDefCellMargin(int nMargin);
    int GetDefCellMargin() const { return m_cellDefault.GetMargin(); }
    void SetDefCellHeight(int nHeight);
    int GetDefCellHeight() const { return m_cellDefault.GetHeight(); }
    void SetDefCellWidth(int nWidth);
    int GetDefCellWidth() const { return m_cellDefault.GetWidth(); }

    // ---- Properties --------------------------------------------------------------------------
    void SetGridLines(int nWhichLines = GVL_BOTH);
    int GetGridLines() const { return m_nGridLines; }
    void ShowGridLine(BOOL bShow);
    void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
    BOOL IsEditable() const { return m_bEditable; }
    void EnableDragAndDrop(BOOL bAllow = TRUE) { m_bAllowDragAndDrop = bAllow; }
    BOOL GetDragAndDrop() const { return m_bAllowDragAndDrop; }
    void EnableDragRowMode(bool bEnable = true);
    void SetListMode(BOOL bEnableListMode = TRUE);
    BOOL GetListMode() const { return m_bListMode; }
    void SetSingleRowSelection(BOOL bSing = TRUE) { m_bSingleRowSelection = bSing; }
    BOOL GetSingleRowSelection() const { return m_bSingleRowSelection & m_bListMode; }
    void SetSingleColSelection(BOOL bSing = TRUE) { m_bSingleColSelection = bSing; }
    BOOL GetSingleColSelection() const { return m_bSingleColSelection; }
    void EnableSelection(BOOL bEnable = TRUE);
    BOOL IsSelectable() const { return m_bEnableSelection; }
    void SetFixedRowSelection(BOOL bSelect) { m_bFixedRowSelection = bSelect; }
    BOOL GetFixedRowSelection() const { return m_bFixedRowSelection; }
    void SetFixedColumnSelection(BOOL bSelect) { m_bFixedColumnSelection = bSelect; }
    BOOL GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
    void SetHeaderSort(BOOL bSortOnClick = TRUE) { m_bSortOnClick = bSortOnClick; }
    BOOL GetHeaderSort() const { return m_bSortOnClick; }
    void BeDrawSortArrow(BOOL bDraw) { m_bDrawSortArrow = bDraw; }
    void SetSelectCurrCol(BOOL bSelect) { m_bSelectCurrCol = bSelect; }
    // Switching blinking on starts the blink timer again when a tick had stopped it.
    void EnableBlink(BOOL bEnable = TRUE);
    BOOL IsBlinkEnable() const { return m_bEnableBlink; }
    void SetAutoHideFragmentaryCell(BOOL bHide) { m_bAutoHideFragmentaryCell = bHide; }
    BOOL IsAutoHideFragmentaryCell() const { return m_bAutoHideFragmentaryCell; }
    void SetShowSelectWhenLoseFocus(BOOL bShow) { m_bShowSelectWhenLoseFocus = bShow; }
    BOOL IsShowSelectWhenLoseFocus() const { return m_bShowSelectWhenLoseFocus; }
    void SetDrawFixedCellGridLineAsNormal(BOOL bAsNormal) { m_bDrawFixedCellGridLineAsNormal = bAsNormal; }
    BOOL IsDrawFixedCellGridLineAsNormal() const { return m_bDrawFixedCellGridLineAsNormal; }
    void SetDonotScrollToNonExistCell(DWORD dwFlags) { m_dwDonotScrollToNonExistCell = dwFlags; }
    DWORD GetDonotScrollToNonExistCell() const { return m_dwDonotScrollToNonExistCell; }
    void SetInitSortAscending(BOOL bAscending) { m_bInitSortAscending = bAscending; }
    BOOL GetInitSortAscending() const { return m_bInitSortAscending; }
    void SetRowHeightFixed(BOOL bFixed) { m_bRowHeightFixed = bFixed; }
    BOOL IsRowHeightFixed() const { return m_bRowHeightFixed; }
    void SetHandleTabKey(BOOL bHandleTab = TRUE) { m_bHandleTabKey = bHandleTab; }
    BOOL GetHandleTabKey() const { return m_bHandleTabKey; }
    void SetDoubleBuffering(BOOL bBuffer = TRUE) { m_bDoubleBuffer = bBuffer; }
    BOOL GetDoubleBuffering() const { return m_bDoubleBuffer; }
    void EnableTitleTips(BOOL bEnable = TRUE) { m_bTitleTips = bEnable; }
    BOOL GetTitleTips() const { return m_bTitleTips; }
    void EnableTitleMark(BOOL bEnable = TRUE) { m_bTitleMark = bEnable; }
    BOOL GetTitleMark() const { return m_bTitleMark; }
    void EnableWysiwygPrinting(BOOL bEnable = TRUE) { m_bWysiwygPrinting = bEnable; }
    BOOL GetWysiwygPrinting() const { return m_bWysiwygPrinting; }
    void EnableHiddenColUnhide(BOOL bEnable = TRUE) { m_bHiddenColUnhide = bEnable; }
    BOOL GetHiddenColUnhide() const { return m_bHiddenColUnhide; }
    void EnableHiddenRowUnhide(BOOL bEnable = TRUE) { m_bHiddenRowUnhide = bEnable; }
    BOOL GetHiddenRowUnhide() const { return m_bHiddenRowUnhide; }
    void EnableColumnHide(BOOL bEnable = TRUE) { m_bAllowColHide = bEnable; }
    BOOL GetColumnHide() const { return m_bAllowColHide; }
    void EnableRowHide(BOOL bEnable = TRUE) { m_bAllowRowHide = bEnable; }
    BOOL GetRowHide() const { return m_bAllowRowHide; }
    void SetTrackFocusCell(BOOL bTrack) { m_bTrackFocusCell = bTrack; }
    BOOL GetTrackFocusCell() const { return m_bTrackFocusCell; }
    void SetFrameFocusCell(BOOL bFrame) { m_bFrameFocus = bFrame; }
    BOOL GetFrameFocusCell() const { return m_bFrameFocus; }
    void SetAutoSizeStyle(int nStyle = GVS_BOTH) { m_nAutoSizeColumnStyle = nStyle; }
    int GetAutoSizeStyle() const { return m_nAutoSizeColumnStyle; }
    void SetFixUseParentBk(bool bUse) { m_bFixUseParentBk = bUse; }
    bool GetFixUseParentBk() const { return m_bFixUseParentBk; }
    void EnablePolygonCorner(bool bEnable) { m_bPolygonCorner = bEnable; }
    bool HavePolygonConer() const { return m_bPolygonCorner; }
    void SetRowResize(BOOL bResize = TRUE) { m_bAllowRowResize = bResize; }
    BOOL GetRowResize() const { return m_bAllowRowResize; }
    void SetColumnResize(BOOL bResize = TRUE) { m_bAllowColumnResize = bResize; }
    BOOL GetColumnResize() const { return m_bAllowColumnResize; }
    void SetColsEditableFlag(BOOL bFlag) { m_bColsEditableFlag = bFlag; }
    void SetIgnoreHideTextFlag(bool bIgnore) { m_bIgnoreHideText = bIgnore; }
    bool GetIgnoreHideTextFlag() const { return m_bIgnoreHideText; }
    void SetHideTextFlag(bool bHide) { m_bHideText = bHide; }
    bool GetHideTextFlag() const { return m_bHideText; }
    void SetInactivEndeditFlag(BOOL bEnd) { m_bInactiveEndEdit = bEnd; }
    BOOL GetInactivEndeditFlag() const { return m_bInactiveEndEdit; }
    void SetFullShowCell(bool bFull) { m_bFullShowCell = bFull; }
    bool GetFullShowCell() const { return m_bFullShowCell; }
    void SetTradeStyle() { m_bTradeStyle = true; }
    void SetTradeQuoteStyle() { m_bTradeQuoteStyle = true; }
    bool IsTradeQuoteStyle() const { return m_bTradeQuoteStyle; }
    void SetDrawFixRowExtentBk(bool bDraw) { m_bDrawFixRowExtentBk = bDraw; }
    void SetDrawFixRowSplit(bool bDraw) { m_bDrawFixRowSplit = bDraw; }
    bool GetDrawFixRowSplit() const { return m_bDrawFixRowSplit; }
    void SetUsePaseRow(bool bUse) { m_bUsePhaseRow = bUse ? 1 : 0; }
    int GetUsePhaseRow() const { return m_bUsePhaseRow; }
    void SetShadedPrintOut(BOOL bEnable = TRUE) { m_bShadedPrintOut = bEnable; }
    BOOL GetShadedPrintOut() const { return m_bShadedPrintOut; }
    void SetDrawSelectedCellStyle(int nStyle) { m_nDrawSelectedCellStyle = nStyle; }
    int GetDrawSelectedCellStyle() const { return m_nDrawSelectedCellStyle; }
    void SetRemoveSelectClickBlank(BOOL bRemove) { m_bRemoveSelectClickBlank = bRemove; }
    void SetListHeaderCanClick(BOOL bCanClick) { m_bListHeaderCanClick = bCanClick; }
    void SetNeedVScrollFixSpace(bool bNeed) { m_bVScrollFixSpace = bNeed; }
    void EnableOriginalScroll(int nUnused);
    void SetIgnoreHeader(BOOL bIgnore) { m_bIgnoreHeader = bIgnore; }
    void SetNeedShowFixSpliter(bool bShow) { m_bShowFixSpliter = bShow ? 1 : 0; }
    int GetNeedShowFixSpliter() const { return m_bShowFixSpliter; }
    void AllowReorderColumn(bool bAllow = true) { m_bAllowReorderColumn = bAllow; }
    void ForceQuitFocusOnTab(bool bQuit = true) { m_bQuitFocusOnTab = bQuit; }
    void AllowSelectRowInFixedCol(bool bAllow = true) { m_bAllowSelectRowInFixedCol = bAllow; }
    void SetFullDragAble(BOOL bFullDrag) { m_bFullDrag = bFullDrag; }
    void SetCanEditFixCol(CCellID cell) { m_cellCanEditFixCol = cell; }
    void SetImageList(CImageList* pList) { m_pImageList = pList; }
    CImageList* GetImageList() const { return m_pImageList; }

    static void SetBindHotkey(unsigned long bBind) { m_bBindHotkey = bBind; }
    static unsigned long IsBindHotKey() { return m_bBindHotkey; }

    // The grid whose virtual-mode sort runs now (the virtual compare function finds it here).
    static CGridCtrl* m_This;
    // The storage column of the running virtual-mode sort (also the column pressed for
    // reordering while the mouse drags one).
    int m_nDragColumn;

protected:
    // ---- Implementation ----------------------------------------------------------------------
    BOOL Initialise();
    BOOL RegisterWindowClass();
    void SetupDefaultCells();
    BOOL SetCell(int nRow, int nCol, CGridCellBase* pCell);
    LRESULT SendMessageToParent(int nRow, int nCol, int nMessage, int nExtra1 = 0, int nExtra2 = 0) const;
    BOOL SortItems(PFNLVCOMPARE pfnCompare, int nCol, BOOL bAscending, LPARAM data, int low, int high);
    void SwapRows(int nRow1, int nRow2);
    int InsertRowImpl(const wchar_t* strHeading, int nRow, bool bBatch);
    void SetFocusRowColAfterInsert(int nRow, int nCol);
    int StorageColumn(int nCol) const { return m_arColOrder[nCol]; }
    // Stores a display column's width (through the column order) without laying out the scroll
    // bars; a negative width is stored as 0.
    void SetColumnWidthRaw(int nCol, int width)
    {
        if (nCol >= 0 && nCol < m_nCols)
            m_arColWidths[m_arColOrder[nCol]] = (UINT)(width > 0 ? width : 0);
    }

    void ResetSelectedRange();
    void ResetScrollBars();
    void EnableScrollBars(int nBar, BOOL bEnable = TRUE);
    void SetScrollToMax(int nBar, int nUnused);
    BOOL IsVisibleHScroll() const { return (m_nBarState & 0x1) ? 1 : 0; }
    BOOL IsVisibleVScroll() const { return (m_nBarState & 0x2) ? 1 : 0; }
    BOOL MouseOverRowResizeArea(CPoint& point);
    BOOL MouseOverColumnResizeArea(CPoint& point);
    void HideTitleTip();
    void RepaintScrolledArea(BOOL bHorizontal);

    void SelectAllCells();
    void SelectColumns(CCellID currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    void SelectRows(CCellID currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    void SelectCells(CCellID currentCell, BOOL bForceRedraw = FALSE, BOOL bSelectCells = TRUE);
    void OnSelecting(const CCellID& currentCell);
    // The steps of a left press and release (GridCtrlMouse.cpp).
    void StartColumnResize(CPoint point);
    void StartRowResize(CPoint point);
    void StartSelection(UINT nFlags, CPoint point);
    BOOL EndResize(CPoint point);
    void ValidateAndModifyCellContents(int nRow, int nCol, const wchar_t* strText);
    // Drag and drop: moves a non-fixed row so that it lands right after the row at nTo (as
    // Reorder does with the row order), in virtual mode through the row order, in normal mode
    // with its cells, height, selection and focus; FALSE for a fixed or missing row.
    BOOL MoveRow(int nFrom, int nTo);
    void SetDropHighlight(const CCellID& cell, BOOL bHighlight);
    // Printing: one cell at a rectangle of the page (a merged block's first cell with the whole
    // block, a covered cell not at all); the nearest ancestor's title; the program's title.
    void PrintCellAt(CDC* pDC, int nRow, int nCol, const CRect& rect);
    CString GetPrintWindowTitle() const;
    static CString GetPrintAppTitle();

    void EraseBkgnd(CDC* pDC);
    void AutoSizeMerge(CDC* pDC, int nAutoSizeStyle);
    // The rows a column measurement looks at for a style (0: the auto-size style).
    void MeasuredRows(UINT nAutoSizeStyle, int& nFirstRow, int& nLastRow) const;

    int SetMouseMode(int nMode)
    {
        int nOld = m_MouseMode;
        m_MouseMode = nMode;
        return nOld;
    }
    int GetMouseMode() const { return m_MouseMode; }

    void OnTimerLButtonDown();
    void OnTimerShowTextChange();
    void OnTimerShowTips();
    void OnTimerDeferredRedraw();
    // Redraws the cells from next on through dc, next stepping past each before it is drawn;
    // with a double buffer the areas drawn are collected for one copy.
    void RedrawDeferredCells(CDC& dc, const std::set<CCellID>& cells, std::set<CCellID>::const_iterator& next,
                             std::vector<CRect>& areas);

public:
    // The grid's window timers.
    enum
    {
        TimerAutoScroll = 1,
        TimerBlink = 2,
        TimerTip = 3,
        TimerDeferredRedraw = 4,
    };

protected:

    // Painting helpers. The view whose colours the grid uses: the bound view, else the parent
    // when it is a view; a colour of that view, else of the face scheme (FALSE without either).
    IIoViewBase* GetColourView() const;
    BOOL GetViewOrSchemeColour(E_SysColor eIndex, COLORREF& clr) const;
    void DrawCellAt(CDC* pDC, int nRow, int nCol, CRect rect);
    void DrawCellBlock(CDC* pDC, const CRect& clip, int nFirstRow, int nLastRow, int nTop, int nFirstCol, int nLastCol,
                       int nLeft);
    void DrawGridLines(CDC* pDC, const CRect& vis, int minRow, int maxRow, int minCol, int maxCol);
    void DrawCellGridLines(CDC* pDC, const CRect& rect);
    // Copies the double buffer's areas to pDC in one clipped copy; areas of one row that touch
    // are joined first.
    void CopySwapAreas(CDC* pDC, std::vector<CRect>& areas);
    // The double buffer, when a redraw onto pDC goes through it: double buffering on, a target
    // given, the caller asking for it and the buffer made; else null.
    CMemSwapDC* SwapDCFor(CDC* pDC, int bUseSwapDC) const;
    // Copies what a redraw drew into the double buffer (right and bottom exclusive) to pDC, or,
    // during the deferred redraw, leaves it to that redraw's one copy at its end. Only what was
    // drawn is copied: the buffer may be stale beside it, where the window was drawn straight.
    void CopyFromSwapDC(CDC* pDC, const CRect& rcDrawn);
    void DrawBorder(CDC* pDC, const CRect& rcClient);

public:
    // A full repaint or a batch of cell redraws is one paint pass on the DC it draws into. While
    // it runs the grid's focus is asked once for all its cells, and cells may leave the font they
    // drew with selected for the next cell (selecting a font costs more than drawing a text);
    // the pass selects the DC's own font back at its end. The cells' grid lines share one pen
    // made for the pass. A pass inside a pass changes nothing.
    class CPaintPass
    {
    public:
        CPaintPass(CGridCtrl* pGrid, CDC* pDC);
        ~CPaintPass();

    private:
        CPaintPass(const CPaintPass&) = delete;
        CPaintPass& operator=(const CPaintPass&) = delete;

        CGridCtrl* m_pGrid;
        HDC m_hDC;     // null when another pass was already running
        HGDIOBJ m_hFont;
    };
    // Whether a paint pass runs on pDC; whether the grid has the focus (during a pass, as the
    // pass found it).
    BOOL IsInPaintPass(CDC* pDC) const;
    BOOL HasFocusForPaint() const;

private:
    void OnDrawCellRange(CDC* pDC, const CCellID& topLeft, const CCellID& bottomRight);

protected:

    // ---- Message map -------------------------------------------------------------------------
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnImeChar(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnSetFont(WPARAM hFont, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM hFont, LPARAM lParam);
    afx_msg void OnSysColorChange();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnUpdateEditCut(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditSelectAll(CCmdUI* pCmdUI);
    afx_msg void OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnInPlaceEditing(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

protected:
    // ---- Storage -----------------------------------------------------------------------------
    CTypedPtrArray<CObArray, GRID_ROW*> m_RowData;
    int m_nRows;
    int m_nFixedRows;
    int m_nCols;
    int m_nFixedCols;
    CUIntArray m_arRowHeights;
    CUIntArray m_arColWidths;
    std::vector<int> m_arRowOrder;
    std::vector<int> m_arColOrder;
    CRuntimeClass* m_pRtcDefault;
    CGridDefaultCell m_cellDefault;
    CGridDefaultCell m_cellFixedColDef;
    CGridDefaultCell m_cellFixedRowDef;
    CGridDefaultCell m_cellFixedRowColDef;
    CImageList* m_pImageList;
    bool m_bDestroying;

    // ---- Colours -----------------------------------------------------------------------------
    COLORREF m_crGridBkColour;
    COLORREF m_crGridLineColour;
    COLORREF m_crWindowText;
    COLORREF m_crWindowColour;
    COLORREF m_cr3DFace;
    COLORREF m_crShadow;
    COLORREF m_crTTipBackClr;
    COLORREF m_crTTipTextClr;
    COLORREF m_crEvenRow;
    COLORREF m_crOddRow;
    COLORREF m_crBorder;
    int m_bBorderFitScrollBars;
    int m_bTradeGridLine;

    // ---- Behaviour ---------------------------------------------------------------------------
    int m_nGridLines;
    BOOL m_bEditable;
    BOOL m_bModified;
    BOOL m_bAllowDragAndDrop;
    bool m_bDragRowMode;
    BOOL m_bListMode;
    BOOL m_bSingleRowSelection;
    BOOL m_bSingleColSelection;
    BOOL m_bAllowDraw;
    BOOL m_bEnableSelection;
    BOOL m_bFixedRowSelection;
    BOOL m_bFixedColumnSelection;
    BOOL m_bSortOnClick;
    BOOL m_bDrawSortArrow;
    BOOL m_bSelectCurrCol;
    bool m_bBlindKeyFocus;
    BOOL m_bEnableBlink;
    BOOL m_bAutoHideFragmentaryCell;
    BOOL m_bShowSelectWhenLoseFocus;
    BOOL m_bDrawFixedCellGridLineAsNormal;
    DWORD m_dwDonotScrollToNonExistCell;
    BOOL m_bInitSortAscending;
    BOOL m_bRowHeightFixed;
    BOOL m_bHandleTabKey;
    BOOL m_bDoubleBuffer;
    BOOL m_bTitleTips;
    BOOL m_bTitleMark;
    int m_nBarState;
    BOOL m_bWysiwygPrinting;
    BOOL m_bHiddenColUnhide;
    BOOL m_bHiddenRowUnhide;
    BOOL m_bAllowColHide;
    BOOL m_bAllowRowHide;
    BOOL m_bTrackFocusCell;
    BOOL m_bFrameFocus;
    int m_nAutoSizeColumnStyle;
    int m_nVScrollMax;
    int m_nHScrollMax;
    bool m_bFixUseParentBk;
    bool m_bPolygonCorner;
    BOOL m_bAllowRowResize;
    BOOL m_bAllowColumnResize;
    int m_nRowsPerWheelNotch;
    BOOL m_bColsEditableFlag;
    CArray<long, long> m_arEditableCols;
    bool m_bIgnoreHideText;
    bool m_bHideText;
    BOOL m_bInactiveEndEdit;
    bool m_bFullShowCell;
    bool m_bTradeStyle;
    bool m_bTradeQuoteStyle;
    bool m_bDrawFixRowExtentBk;
    bool m_bDrawFixRowSplit;
    int m_bUsePhaseRow;
    BOOL m_bAscending;
    int m_nSortColumn;
    PFNLVCOMPARE m_pfnCompare;
    PVIRTUALCOMPARE m_pfnVirtualCompare;
    BOOL m_bShadedPrintOut;
    int m_nDrawSelectedCellStyle;
    BOOL m_bRemoveSelectClickBlank;
    BOOL m_bListHeaderCanClick;
    bool m_bVScrollFixSpace;
    int m_bOriginalScroll;
    BOOL m_bIgnoreHeader;
    int m_bShowFixSpliter;
    bool m_bAllowReorderColumn;
    bool m_bQuitFocusOnTab;
    bool m_bAllowSelectRowInFixedCol;
    BOOL m_bFullDrag;
    CCellID m_cellCanEditFixCol;

    // ---- Selection, focus and mouse ----------------------------------------------------------
    CGridSelectedMap m_SelectedCellMap;
    CGridSelectedMap m_PrevSelectedCellMap;
    CList<int, int> m_listSelectedRows;
    CArray<int, int> m_arSelectedRows;
    CCellID m_idCurrentCell;
    CCellID m_idTopLeftCell;
    CCellID m_cellPress;
    CCellID m_cellAnchor;
    CSize m_szLastSize;
    CSize m_szDragOffset;
    int m_MouseMode;
    BOOL m_bLButtonHeld;
    BOOL m_bRButtonHeld;
    CPoint m_ptPress;
    CPoint m_ptLastMove;
    UINT_PTR m_nAutoScrollTimer;
    int m_nAutoScrollInterval;
    int m_nEdgeHitWidth;
    int m_nBatchInsertRow;
    CCellID m_LastDragOverCell;
    CCellID m_cellDrop;
    bool m_bOwnDragRunning = false;  // this grid's drag loop runs (its drops are its own)
    std::set<CCellID> m_setDeferredCells;

    // ---- Virtual mode ------------------------------------------------------------------------
    int m_bVirtualMode;
    GRIDCALLBACK m_pfnCallback;
    LPARAM m_lParam;

    // ---- Attachments -------------------------------------------------------------------------
    CXTipWnd* m_pTitleTip;         // owned; created with the grid
    CGridDropTarget* m_pDropTarget;  // owned; made by the first size change
    CMemSwapDC* m_pSwapDC;         // owned; made by the first CreateSwapDC
    bool m_bInOnSize = false;          // this grid's size handling runs
    bool m_bBlinkTimerStopped = false; // a tick found blinking off and stopped the blink timer
    HDC m_hPaintPassDC = NULL;         // the DC of the paint pass under way
    BOOL m_bPaintPassFocused = FALSE;  // the grid had the focus when that pass began
    HPEN m_hPaintPassPen = NULL;       // that pass's grid-line pen, made by its first cell
    COLORREF m_crPaintPassPen = 0;     // the colour it was made in
    // While the deferred redraw runs: the double-buffer areas its cells leave to be copied to
    // m_hSwapCopyDC at its end, in one copy rather than one per cell.
    std::vector<CRect>* m_pSwapCopies = NULL;
    HDC m_hSwapCopyDC = NULL;
    CGridCtrlCB* m_pUserCB;        // not owned
    IIoViewBase* m_pIoViewBase;    // not owned
    CXScrollBar* m_pVertScrollBar; // not owned
    CXScrollBar* m_pHorzScrollBar; // not owned

    // ---- Printing ----------------------------------------------------------------------------
    int m_nHeaderLines;
    int m_nFooterLines;
    int m_nLeftChars;
    int m_nRightChars;
    int m_nTopLines;
    int m_nBottomLines;
    int m_nGapLines;
    CFont m_fontPrint;
    CSize m_szAvgChar;
    CSize m_szPaperPx;
    CSize m_szPrintArea;
    int m_nRowsSpace;
    int m_nColsSpace;
    int m_nPageTotal;
    int m_nPagesAcross;
    int m_nFirstPrintRow;
    int m_nFirstPrintCol;

    static unsigned long m_bBindHotkey;
};
