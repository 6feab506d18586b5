// CGridCtrl: construction, the window class, creation and destruction, the message map and the
// property and default-cell shortcuts.
#include <Trevix/GridCtrl.h>
#include <Trevix/GridDropTarget.h>
#include <Trevix/MemSwapDC.h>
#include <Trevix/XTipWnd.h>

#include <fw/Exception.h>
#include <fw/MessageMap.h>
#include <fw/ModuleState.h>
#include <fw/WndClass.h>

// Creation through the runtime class calls the constructor without arguments, so all its
// parameters need default values.
IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

CGridCtrl* CGridCtrl::m_This = NULL;
// Typed characters open an editor while this is set. It starts set, so that a grid of plain cells
// can be typed into from the start; a system cell clears it while its own editor is open.
unsigned long CGridCtrl::m_bBindHotkey = 1;

namespace
{
const wchar_t kGridWindowClass[] = L"MFCGridCtrl";

// Initialise is not re-entered: moving the window may come back into it through a dialog.
bool g_bInitialising = false;

// The desktop's mouse-wheel setting, 3 when nothing says otherwise (-1: a page per notch).
int ReadWheelScrollLines()
{
    int nLines = 3;
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const BOOL bVersion = ::GetVersionExW(&info);
#pragma GCC diagnostic pop
    // Platform 1 with minor version 0 is Windows 95, which has no SPI_GETWHEELSCROLLLINES; there
    // the value is read from the registry instead.
    if (bVersion && (info.dwPlatformId != 1 || info.dwMinorVersion != 0))
    {
        UINT nSetting = 0;
        if (::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nSetting, 0))
        {
            // The page setting is the largest UINT, which this cast turns into -1. If the call
            // fails, 3 stands.
            nLines = (int)nSetting;
        }
        return nLines;
    }
    HKEY hKey = NULL;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &hKey) == ERROR_SUCCESS)
    {
        wchar_t szData[128] = {};
        // One character is held back because a registry string may lack its terminator. The buffer
        // is 256 bytes, at most 254 are filled, and the zeroed last character always ends the text
        // for wcstol.
        DWORD dwSize = sizeof(szData) - sizeof(wchar_t);
        DWORD dwType = 0;
        if (::RegQueryValueExW(hKey, L"WheelScrollLines", NULL, &dwType, (LPBYTE)szData, &dwSize) == ERROR_SUCCESS
            && dwType == REG_SZ)
        {
            nLines = (int)wcstol(szData, NULL, 10);
        }
        ::RegCloseKey(hKey);
    }
    return nLines;
}
} // namespace

// WM_MOUSELEAVE, WM_IME_CHAR and the font messages go through ON_MESSAGE, so their handlers get
// the raw WPARAM and LPARAM. The two ON_NOTIFY entries match by control id: an in-place editor
// reaches the grid only if its window has the id IDC_INPLACE_CONTROL and it notifies the grid as
// its parent.
BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CGridCtrl::OnMouseLeave)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEWHEEL()
    ON_WM_NCHITTEST()
    ON_WM_TIMER()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_MESSAGE(WM_IME_CHAR, &CGridCtrl::OnImeChar)
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_SYSKEYDOWN()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_SETFONT, &CGridCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CGridCtrl::OnGetFont)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_CAPTURECHANGED()
    ON_COMMAND(ID_EDIT_CUT, &CGridCtrl::OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, &CGridCtrl::OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, &CGridCtrl::OnEditPaste)
    ON_COMMAND(ID_EDIT_SELECT_ALL, &CGridCtrl::OnEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CGridCtrl::OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CGridCtrl::OnUpdateEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CGridCtrl::OnUpdateEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, &CGridCtrl::OnUpdateEditSelectAll)
    ON_NOTIFY(GRIDN_ENDLABELEDIT, IDC_INPLACE_CONTROL, &CGridCtrl::OnEndInPlaceEdit)
    ON_NOTIFY(GRIDN_EDITING, IDC_INPLACE_CONTROL, &CGridCtrl::OnInPlaceEditing)
END_MESSAGE_MAP()

// ---- Construction --------------------------------------------------------------------------------

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : m_nDragColumn(-1),
      m_nRows(0),
      m_nFixedRows(0),
      m_nCols(0),
      m_nFixedCols(0),
      m_pRtcDefault(RUNTIME_CLASS(CGridCell)),
      m_pImageList(NULL),
      m_bDestroying(false),
      m_crGridBkColour(0),
      m_crGridLineColour(RGB(192, 192, 192)),
      m_crWindowText(::GetSysColor(COLOR_WINDOWTEXT)),
      m_crWindowColour(::GetSysColor(COLOR_WINDOW)),
      m_cr3DFace(::GetSysColor(COLOR_BTNFACE)),
      m_crShadow(::GetSysColor(COLOR_BTNSHADOW)),
      m_crTTipBackClr(CLR_DEFAULT),
      m_crTTipTextClr(CLR_DEFAULT),
      m_crEvenRow(CLR_DEFAULT),
      m_crOddRow(CLR_DEFAULT),
      m_crBorder(0x123456),
      m_bBorderFitScrollBars(0),
      m_bTradeGridLine(0),
      m_nGridLines(GVL_BOTH),
      m_bEditable(TRUE),
      m_bModified(FALSE),
      m_bAllowDragAndDrop(FALSE),
      m_bDragRowMode(true),
      m_bListMode(FALSE),
      m_bSingleRowSelection(FALSE),
      m_bSingleColSelection(FALSE),
      m_bAllowDraw(TRUE),
      m_bEnableSelection(TRUE),
      m_bFixedRowSelection(TRUE),
      m_bFixedColumnSelection(TRUE),
      m_bSortOnClick(FALSE),
      m_bDrawSortArrow(FALSE),
      m_bSelectCurrCol(FALSE),
      m_bBlindKeyFocus(false),
      m_bEnableBlink(TRUE),
      m_bAutoHideFragmentaryCell(TRUE),
      m_bShowSelectWhenLoseFocus(TRUE),
      m_bDrawFixedCellGridLineAsNormal(FALSE),
      m_dwDonotScrollToNonExistCell(0),
      m_bInitSortAscending(TRUE),
      m_bRowHeightFixed(FALSE),
      m_bHandleTabKey(TRUE),
      m_bDoubleBuffer(TRUE),
      m_bTitleTips(TRUE),
      m_bTitleMark(TRUE),
      m_nBarState(0),
      m_bWysiwygPrinting(FALSE),
      m_bHiddenColUnhide(TRUE),
      m_bHiddenRowUnhide(TRUE),
      m_bAllowColHide(TRUE),
      m_bAllowRowHide(TRUE),
      m_bTrackFocusCell(TRUE),
      m_bFrameFocus(TRUE),
      m_nAutoSizeColumnStyle(GVS_BOTH),
      m_nVScrollMax(0),
      m_nHScrollMax(0),
      m_bFixUseParentBk(true),
      m_bPolygonCorner(false),
      m_bAllowRowResize(TRUE),
      m_bAllowColumnResize(TRUE),
      m_nRowsPerWheelNotch(3),
      m_bColsEditableFlag(FALSE),
      m_bIgnoreHideText(false),
      m_bHideText(false),
      m_bInactiveEndEdit(TRUE),
      m_bFullShowCell(false),
      m_bTradeStyle(false),
      m_bTradeQuoteStyle(false),
      m_bDrawFixRowExtentBk(false),
      m_bDrawFixRowSplit(false),
      m_bUsePhaseRow(0),
      m_bAscending(TRUE),
      m_nSortColumn(-1),
      m_pfnCompare(NULL),
      m_pfnVirtualCompare(NULL),
      m_bShadedPrintOut(TRUE),
      m_nDrawSelectedCellStyle(0),
      m_bRemoveSelectClickBlank(FALSE),
      m_bListHeaderCanClick(TRUE),
      m_bVScrollFixSpace(false),
      m_bOriginalScroll(0),
      m_bIgnoreHeader(TRUE),
      m_bShowFixSpliter(1),
      m_bAllowReorderColumn(false),
      m_bQuitFocusOnTab(false),
      m_bAllowSelectRowInFixedCol(false),
      m_bFullDrag(FALSE),
      m_cellCanEditFixCol(-1, -1),
      m_SelectedCellMap(10),
      m_PrevSelectedCellMap(10),
      m_listSelectedRows(10),
      m_idCurrentCell(-1, -1),
      m_idTopLeftCell(-1, -1),
      m_szLastSize(0, 0),
      m_szDragOffset(0, 0),
      m_MouseMode(GMM_IDLE),
      m_bLButtonHeld(FALSE),
      m_bRButtonHeld(FALSE),
      m_ptPress(0, 0),
      m_ptLastMove(0, 0),
      m_nAutoScrollTimer(0),
      m_nAutoScrollInterval(25),
      m_nEdgeHitWidth(13),
      m_nBatchInsertRow(0),
      m_bVirtualMode(0),
      m_pfnCallback(NULL),
      m_lParam(0),
      m_pTitleTip(NULL),
      m_pDropTarget(NULL),
      m_pSwapDC(NULL),
      m_pUserCB(NULL),
      m_pIoViewBase(NULL),
      m_pVertScrollBar(NULL),
      m_pHorzScrollBar(NULL),
      m_nHeaderLines(2),
      m_nFooterLines(2),
      m_nLeftChars(4),
      m_nRightChars(4),
      m_nTopLines(1),
      m_nBottomLines(1),
      m_nGapLines(1),
      m_szAvgChar(0, 0),
      m_szPaperPx(0, 0),
      m_szPrintArea(0, 0),
      m_nRowsSpace(0),
      m_nColsSpace(0),
      m_nPageTotal(0),
      m_nPagesAcross(1),
      m_nFirstPrintRow(0),
      m_nFirstPrintCol(0)
{
    // The class has to exist before a window of it can be made, so it is registered with the
    // object and not in Create.
    RegisterWindowClass();
    if (!AfxOleInit())
    {
        AfxMessageBox(L"OLE initialization failed. Make sure that the OLE libraries are the correct version");
    }
    m_nRowsPerWheelNotch = ReadWheelScrollLines();
    // The default cells get their grid pointer and colours before the first rows and columns are
    // set up below. The colours come from the initialiser list, so they are already valid here.
    SetupDefaultCells();
    m_crGridBkColour = m_crShadow;

    // The grid has no window yet, so these calls must work without one. The totals come before the
    // fixed counts, which are a part of them.
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);

    SetTitleTipTextClr(CLR_DEFAULT);
    SetTitleTipBackClr(CLR_DEFAULT);
    m_SelectedCellMap.RemoveAll();
    m_PrevSelectedCellMap.RemoveAll();
    // The tip's window is made while the grid still has no handle, so Windows knows no owner for
    // it. The tip finds the grid through the pointer passed here, which is why the grid must
    // outlive it.
    m_pTitleTip = new CXTipWnd;
    m_pTitleTip->Create(this);

    SetPrintMarginInfo(2, 2, 4, 4, 1, 1, 1);
}

CGridCtrl::~CGridCtrl()
{
    delete m_pDropTarget;  // revokes the window's registration while the window exists
    m_pDropTarget = NULL;
    // Windows will not destroy the tip along with the grid, because it was created without an
    // owner window. The object itself stays until the grid's window is gone, since
    // PreTranslateMessage still looks at the pointer.
    if (m_pTitleTip != NULL)
    {
        m_pTitleTip->DestroyWindow();
    }
    // Set before the items go, so that code called by the steps below can tell that the grid is
    // being torn down.
    m_bDestroying = true;
    DeleteAllItems();
    // The window must go while this is still a CGridCtrl. Left to the base destructor, its last
    // messages would no longer reach the handlers of this class, and the members would be gone.
    if (GetSafeHwnd() != NULL)
    {
        DestroyWindow();
    }
    delete m_pTitleTip;
    m_pTitleTip = NULL;
    delete m_pSwapDC;
    m_pSwapDC = NULL;
}

// Ordinary cells default to the window colour and the three fixed kinds to the button face, all
// with the window text colour. The system colours must have been read into the members first.
void CGridCtrl::SetupDefaultCells()
{
    CGridDefaultCell* cells[] = {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef};
    for (CGridDefaultCell* pCell : cells)
    {
        pCell->SetGrid(this);
        pCell->SetTextClr(m_crWindowText);
        pCell->SetBackClr(pCell == &m_cellDefault ? m_crWindowColour : m_cr3DFace);
    }
}

// The first grid registers the class and later ones find it and return at once. A failed
// registration throws, so the method never returns FALSE and the constructor does not finish.
BOOL CGridCtrl::RegisterWindowClass()
{
    HINSTANCE hInst = AfxGetResourceHandle();
    WNDCLASSW wndcls = {};
    if (::GetClassInfoW(hInst, kGridWindowClass, &wndcls))
    {
        return TRUE;
    }
    // Without CS_DBLCLKS Windows would send no double-click messages, and the handler in the
    // message map would never run. The two redraw styles repaint the whole grid when its size
    // changes.
    wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wndcls.lpfnWndProc = ::DefWindowProcW;
    wndcls.cbClsExtra = 0;
    wndcls.cbWndExtra = 0;
    wndcls.hInstance = hInst;
    wndcls.hIcon = NULL;
    wndcls.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
    // A system colour given as a brush is its index plus one. OnEraseBkgnd stops this brush from
    // being used for ordinary erasing.
    wndcls.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wndcls.lpszMenuName = NULL;
    wndcls.lpszClassName = kGridWindowClass;
    if (!AfxRegisterClass(&wndcls))
    {
        AfxThrowResourceException();
    }
    return TRUE;
}

// ---- Window --------------------------------------------------------------------------------------

BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    if (!CWnd::Create(kGridWindowClass, NULL, dwStyle | 0x100, rect, pParentWnd, nID))
    {
        return FALSE;
    }
    // Takes off the edge that Initialise put on while CWnd::Create was making the window. A grid
    // that takes over an existing control does not pass here and keeps its edge.
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    try
    {
        // The counts were set in the constructor, and the size arrays are brought into step with
        // them here, one entry for each row and column.
        m_arRowHeights.SetSize(m_nRows);
        m_arColWidths.SetSize(m_nCols);
    }
    catch (CMemoryException* e)
    {
        e->Delete();
        return FALSE;
    }
    // Each row and column starts at the size of m_cellDefault, fixed ones included. Sizes set one
    // by one before Create are overwritten, so set them afterwards, or change the default cell
    // first.
    for (int i = 0; i < m_nRows; i++)
    {
        m_arRowHeights[i] = m_cellDefault.GetHeight();
    }
    for (int i = 0; i < m_nCols; i++)
    {
        m_arColWidths[i] = m_cellDefault.GetWidth();
    }
    return TRUE;
}

// Runs both when the grid creates its window and when it takes over an existing one, so the frame
// is set up on either path.
void CGridCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    Initialise();
}

// The flag is shared by all grids, so a second grid reaching this during the first one's moves
// also gets FALSE and is left as it is. Each path that sets the flag must clear it, or no later
// grid would be initialised.
BOOL CGridCtrl::Initialise()
{
    if (g_bInitialising)
    {
        return FALSE;
    }
    g_bInitialising = true;
    if (::IsWindow(GetSafeHwnd()))
    {
        ModifyStyleEx(0, WS_EX_CLIENTEDGE);
        CRect rect;
        GetWindowRect(rect);
        CWnd* pParent = GetParent();
        if (pParent != NULL)
        {
            // GetWindowRect gives screen coordinates, but MoveWindow places a child in its
            // parent's client coordinates. Without the conversion the grid would jump by the
            // parent's position on the screen.
            pParent->ScreenToClient(rect);
        }
        // Growing and shrinking the window makes the frame change show.
        rect.InflateRect(1, 1);
        MoveWindow(rect, TRUE);
        rect.DeflateRect(1, 1);
        MoveWindow(rect, TRUE);
    }
    g_bInitialising = false;
    return TRUE;
}

int CGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes Windows destroy the window and the creation fail, so no timers are
    // started in that case.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    // Both timers report to the grid's OnTimer by id, one every second and the other every 50
    // milliseconds. A new timer on this window needs another id, or it replaces one of these.
    SetTimer(2, 1000, NULL);
    SetTimer(4, 50, NULL);
    return 0;
}

// Sees messages for the grid and its child windows before they are dispatched. The tip gets a look
// first, then the full-drag mode, then a held-button move; what none of them consumes goes to
// CWnd.
BOOL CGridCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (m_pTitleTip != NULL && ::IsWindow(m_pTitleTip->GetSafeHwnd()) && m_pTitleTip->IsWindowVisible()
        && pMsg->message != WM_LBUTTONDOWN)
    {
        // The result is dropped on purpose of the flow: even when the tip hides itself on a key or
        // click, the grid still handles that message.
        m_pTitleTip->PreTranslateMessage(pMsg);
    }
    if (m_bFullDrag)
    {
        if (pMsg->message == WM_LBUTTONDOWN)
        {
            // A press on the caption starts Windows' own move loop, so in this mode the window can
            // be dragged by its whole surface.
            SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, 0);
            return TRUE;
        }
        // OnNcHitTest reports the client area as caption, so a double click arrives as the
        // non-client message. Both forms are swallowed, because a double click on a caption would
        // maximise or restore the window.
        if (pMsg->message == WM_LBUTTONDBLCLK || pMsg->message == WM_NCLBUTTONDBLCLK)
        {
            return TRUE;
        }
    }
    if (pMsg->message == WM_MOUSEMOVE && m_bLButtonHeld)
    {
        // The cursor is read afresh because the message's own coordinates belong to the window it
        // was sent to, which may be a child of the grid.
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        OnMouseMove(0, point);
        // Over the fixed rows, or above the grid, the move ends here. With fixed rows 25 pixels
        // high, y = 10 is consumed, while y = 60 also goes on to normal dispatch.
        if (point.y < GetFixedRowHeight())
        {
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CGridCtrl::OnNcHitTest(CPoint point)
{
    if (m_bFullDrag)
    {
        CRect rcClient;
        GetClientRect(rcClient);
        // Works on a copy, because the base class needs the point in screen coordinates. Scroll
        // bars and borders lie outside the client rectangle and keep their usual hit codes.
        CPoint ptClient = point;
        ScreenToClient(&ptClient);
        if (rcClient.PtInRect(ptClient))
        {
            return HTCAPTION;
        }
    }
    return CWnd::OnNcHitTest(point);
}

void CGridCtrl::OnMove(int x, int y)
{
    // The callback object is optional and is not deleted by the destructor, so it stays with
    // whoever set it and must live as long as the grid can move.
    if (m_pUserCB != NULL)
    {
        m_pUserCB->OnGridMoveCB(x, y);
    }
    CWnd::OnMove(x, y);
}

BOOL CGridCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    // The background is painted with the cells.
    return TRUE;
}

// ---- Default cells -------------------------------------------------------------------------------

CGridCellBase* CGridCtrl::GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const
{
    // The corner case has to come first, or a cell that is fixed both ways would get the fixed-row
    // default. The pointer refers to a member of the grid: do not delete it, and changes made
    // through it affect the shared default.
    if (bFixedRow && bFixedCol)
    {
        return (CGridCellBase*)&m_cellFixedRowColDef;
    }
    if (bFixedRow)
    {
        return (CGridCellBase*)&m_cellFixedRowDef;
    }
    if (bFixedCol)
    {
        return (CGridCellBase*)&m_cellFixedColDef;
    }
    return (CGridCellBase*)&m_cellDefault;
}

void CGridCtrl::SetDefCellMargin(int nMargin)
{
    m_cellDefault.SetMargin(nMargin);
    m_cellFixedRowDef.SetMargin(nMargin);
    m_cellFixedColDef.SetMargin(nMargin);
    m_cellFixedRowColDef.SetMargin(nMargin);
}

// Changes the four default cells only. Rows already in m_arRowHeights keep their height; Create is
// what copies m_cellDefault's height into them.
void CGridCtrl::SetDefCellHeight(int nHeight)
{
    m_cellDefault.SetHeight(nHeight);
    m_cellFixedRowDef.SetHeight(nHeight);
    m_cellFixedColDef.SetHeight(nHeight);
    m_cellFixedRowColDef.SetHeight(nHeight);
}

void CGridCtrl::SetDefCellWidth(int nWidth)
{
    m_cellDefault.SetWidth(nWidth);
    m_cellFixedRowDef.SetWidth(nWidth);
    m_cellFixedColDef.SetWidth(nWidth);
    m_cellFixedRowColDef.SetWidth(nWidth);
}

// m_cellDefault is left out, so ordinary cells keep their text colour.
void CGridCtrl::SetFixedTextColor(COLORREF clr)
{
    m_cellFixedRowDef.SetTextClr(clr);
    m_cellFixedColDef.SetTextClr(clr);
    m_cellFixedRowColDef.SetTextClr(clr);
}

void CGridCtrl::SetFixedBkColor(COLORREF clr)
{
    m_cellFixedRowDef.SetBackClr(clr);
    m_cellFixedColDef.SetBackClr(clr);
    m_cellFixedRowColDef.SetBackClr(clr);
}

void CGridCtrl::ChangeSelItemClrRes(CGridCellBase* pCell, int n)
{
    if (pCell != NULL)
    {
        pCell->SetSelItemClrRes(n);
    }
}

// ---- Properties with side effects ----------------------------------------------------------------

void CGridCtrl::ShowGridLine(BOOL bShow)
{
    SetGridLines(bShow ? GVL_BOTH : GVL_NONE);
    Refresh();
    if (GetSafeHwnd() != NULL)
    {
        Invalidate(TRUE);
    }
}

// Row dragging needs drag and drop, so turning it on turns that on too. Turning it off leaves drag
// and drop as it is, since cells may still use it.
void CGridCtrl::EnableDragRowMode(bool bEnable)
{
    m_bDragRowMode = bEnable;
    if (bEnable)
    {
        EnableDragAndDrop(TRUE);
    }
}

// The selected range is reset under the old setting and again under the new one, so a call drops
// the range even when the setting does not change.
void CGridCtrl::EnableSelection(BOOL bEnable)
{
    ResetSelectedRange();
    m_bEnableSelection = bEnable;
    ResetSelectedRange();
}

void CGridCtrl::EnableOriginalScroll(int /*nUnused*/)
{
    // The argument was never read: the call always turns the window's own scroll bars on.
    m_bOriginalScroll = 1;
}

// Zero is a real value and is stored. Passing -1, -1, 6, 6, -1, -1, -1 changes the left and right
// margins to 6 and leaves the other five alone.
void CGridCtrl::SetPrintMarginInfo(int nHeaderHeight, int nFooterHeight, int nLeftMargin, int nRightMargin,
                                   int nTopMargin, int nBottomMargin, int nGapHeight)
{
    // A negative value keeps the one stored.
    if (nHeaderHeight >= 0)
        m_nHeaderLines = nHeaderHeight;
    if (nFooterHeight >= 0)
        m_nFooterLines = nFooterHeight;
    if (nLeftMargin >= 0)
        m_nLeftChars = nLeftMargin;
    if (nRightMargin >= 0)
        m_nRightChars = nRightMargin;
    if (nTopMargin >= 0)
        m_nTopLines = nTopMargin;
    if (nBottomMargin >= 0)
        m_nBottomLines = nBottomMargin;
    if (nGapHeight >= 0)
        m_nGapLines = nGapHeight;
}

// Gives back the stored numbers unchanged, so they can be saved and later handed to
// SetPrintMarginInfo in the same order to restore them.
void CGridCtrl::GetPrintMarginInfo(int& nHeaderHeight, int& nFooterHeight, int& nLeftMargin, int& nRightMargin,
                                   int& nTopMargin, int& nBottomMargin, int& nGapHeight)
{
    nHeaderHeight = m_nHeaderLines;
    nFooterHeight = m_nFooterLines;
    nLeftMargin = m_nLeftChars;
    nRightMargin = m_nRightChars;
    nTopMargin = m_nTopLines;
    nBottomMargin = m_nBottomLines;
    nGapHeight = m_nGapLines;
}
