// CBiSplitterWnd: construction, creation, panes and their views, styles and pane visibility.
#include <Trevix/BiSplitterWnd.h>
#include <Trevix/LayoutMessages.h>

// Splits its client area between two child views and tracks which of them is shown, gripped or
// active. The expected order is SetSplitterParam(), Create(), CreateView() for the children and
// CreatePane() to bind each one to a pane; after that the setters change a field and call
// RecalcLayout(), which works from those fields. A view can itself be a splitter, so hiding and
// showing travel up through GetParent() until a splitter can settle the change. Panes point at
// their views without owning them, while a splitter made by CreateView() deletes itself with its
// window.
IMPLEMENT_DYNCREATE(CBiSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CBiSplitterWnd, CWnd)
    ON_WM_NCCREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
    ON_WM_PAINT()
    ON_WM_CAPTURECHANGED()
    ON_WM_CANCELMODE()
    ON_WM_GETMINMAXINFO()
    ON_WM_DISPLAYCHANGE()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

const double CBiSplitterWnd::F9RatioFirst = 0.99999999;
const double CBiSplitterWnd::F9RatioSecond = (double)1e-8f;

CBiSplitterWnd::CBiSplitterWnd()
    : m_pImgLeft(NULL), m_pImgRight(NULL), m_bSideToggled(0), m_bSideShown(1), m_nSideHoverId(-1),
      m_nSideStripWidth(4), m_pImgTop(NULL), m_pImgBottom(NULL), m_bEndToggled(0), m_bEndShown(1),
      m_nEndHoverId(-1), m_nEndStripHeight(4), m_bAutoDelete(FALSE), m_nStyles(0), m_nActivePane(-1),
      m_clrShadow(0), m_clrHighlight(0), m_clrWindowFrame(0), m_clrFace(0), m_clrLine(RGB(0, 0, 0)),
      m_clrLight(RGB(182, 189, 210)), m_clrDark(RGB(10, 36, 106)), m_nGapWidth(3), m_nSplitterPos(0),
      m_nRecordedPos(0), m_nRecordedExtent(0), m_hcurSizeWE(NULL), m_hcurSizeNS(NULL), m_hcurArrow(NULL),
      m_nSmCaptionHeight(0), m_nCaptionHeight(0), m_nTracking(0), m_bMouseLeaveArmed(FALSE), m_dRatio(0),
      m_dRatioF9(0), m_dRatioXml(0), m_bF9Max(false), m_lRightRect(0), m_lTopRect(0), m_dwCanDrag(1),
      m_dwShowFirst(0), m_dwNoGap(0)
{
    const wchar_t aChars[5] = {L'3', L'4', L'6', L'5', L'r'};
    for (int i = 0; i < 5; ++i)
    {
        m_aGlyphChars[i] = aChars[i];
        memset(&m_aGlyphLarge[i], 0, sizeof(T_Glyph));
        memset(&m_aGlyphSmall[i], 0, sizeof(T_Glyph));
    }
    m_hcurSizeWE = ::LoadCursor(NULL, IDC_SIZEWE);
    m_hcurSizeNS = ::LoadCursor(NULL, IDC_SIZENS);
    m_hcurArrow = ::LoadCursor(NULL, IDC_ARROW);
    UpdateSysMetrics();
    UpdateSysColors();
}

CBiSplitterWnd::~CBiSplitterWnd()
{
    delete m_pImgLeft;
    delete m_pImgRight;
    delete m_pImgTop;
    delete m_pImgBottom;
    FreeGlyphs();
    // The strip buttons point at the images just freed; they own none.
    m_btnSide.m_pImage = m_btnSide.m_pImageBackup = NULL;
    m_btnEnd.m_pImage = m_btnEnd.m_pImageBackup = NULL;
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CBiSplitterWnd::Create(CWnd* pParent, UINT nStyles, UINT nID)
{
    if (pParent == NULL)
        return FALSE;
    LPCTSTR pszClass = AfxGetFrameworkClass(L"AfxMDIFrame100u");
    // Set before the window exists, because the first messages arrive while CWnd::Create() is
    // still running.
    m_nStyles = nStyles;
    if (!CWnd::Create(pszClass, NULL, WS_CHILD, CRect(0, 0, 0, 0), pParent, nID))
        return FALSE;
    UpdateSysMetrics();
    UpdateSysColors();
    UpdateSysImages();
    // A strip parameter above 0 removes the gap; otherwise it is 0 or 4 pixels by m_dwNoGap,
    // replacing the 3 set by the constructor. SetSplitterParam() only stores its values, so it
    // must run before this point to count here.
    if (m_lRightRect > 0 || m_lTopRect > 0)
        m_nGapWidth = 0;
    else
        m_nGapWidth = m_dwNoGap != 0 ? 0 : 4;
    return TRUE;
}

BOOL CBiSplitterWnd::CreatePane(UINT nPane, UINT nStyles, const wchar_t* pszCaption, CWnd* pView)
{
    if (nPane > 1)
        return FALSE;
    // The images and the button are made once: a second pane with a side strip finds m_pImgRight
    // set and skips this.
    if (IsSideStrip(nStyles) && m_pImgRight == NULL)
    {
        LoadStripImages(true);
        if (m_pImgRight != NULL)
            m_nSideStripWidth = (int)m_pImgRight->GetWidth();
        m_btnSide.SetBtnBkgColor((COLORREF)CLayoutHost::SendToMainFrame(WM_LAYOUT_GETCOLOR, 15));
        if (m_lRightRect == 1 || m_lRightRect == 2)
        {
            CRect rcEmpty;
            m_btnSide.CreateButton(L"", &rcEmpty, this, m_lRightRect == 1 ? m_pImgRight : m_pImgLeft, 3,
                                   ID_STRIP_SIDE, NULL, NULL, L"");
        }
    }
    if (IsEndStrip(nStyles) && m_pImgTop == NULL)
    {
        LoadStripImages(false);
        // The strip is a third of the image height, so a 24-pixel image gives 8 pixels; the side
        // strip takes the full image width.
        if (m_pImgTop != NULL)
            m_nEndStripHeight = (int)m_pImgTop->GetHeight() / 3;
        if (m_lTopRect == 1 || m_lTopRect == 2)
        {
            CRect rcEmpty;
            m_btnEnd.CreateButton(L"", &rcEmpty, this, m_lTopRect == 1 ? m_pImgTop : m_pImgBottom, 3, ID_STRIP_END,
                                  NULL, NULL, L"");
        }
    }
    CPane& pane = m_aPane[nPane];
    pane.m_nStyles = nStyles;
    pane.m_strCaption = pszCaption != NULL ? pszCaption : L"";
    // With no view given, the pane takes the new styles and caption but keeps the view it had.
    if (pView != NULL)
    {
        pView->SetWindowPos(CWnd::FromHandle(HWND_TOP), pane.m_rcView.left, pane.m_rcView.top, pane.m_rcView.Width(),
                            pane.m_rcView.Height(), 0);
        CView* pAsView = DYNAMIC_DOWNCAST(CView, pView);
        CFrameWnd* pFrame = GetParentFrame();
        if (pAsView != NULL && pFrame != NULL)
            pFrame->SetActiveView(pAsView, TRUE);
        pane.m_pView = pView;
    }
    // Create() makes the window without WS_VISIBLE, so the first visible pane brings it up.
    if (pane.m_bVisible && !IsWindowVisible())
        ShowWindow(SW_SHOW);
    SetActivePane(nPane);
    return TRUE;
}

// Returns NULL for a class that is not a CView or when the window cannot be created. The new view
// is a child of this splitter but belongs to no pane until CreatePane() or AssignViewToPane()
// takes it.
CWnd* CBiSplitterWnd::CreateView(CRuntimeClass* pViewClass, UINT nID, CCreateContext* pContext)
{
    if (pViewClass == NULL || !AfxIsValidAddress(pViewClass, sizeof(CRuntimeClass), FALSE) ||
        !pViewClass->IsDerivedFrom(RUNTIME_CLASS(CView)))
        return NULL;
    CWnd* pWnd = static_cast<CWnd*>(pViewClass->CreateObject());
    if (pWnd == NULL)
        AfxThrowMemoryException();
    // An object whose construction already made a window is not created twice. On failure there is
    // no delete, since MFC calls PostNcDestroy(), where a CView by default deletes itself.
    if (pWnd->m_hWnd == NULL &&
        !pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext))
        return NULL;
    return pWnd;
}

CWnd* CBiSplitterWnd::CreateView(CRuntimeClass* pWndClass, UINT nID)
{
    if (pWndClass == NULL || !AfxIsValidAddress(pWndClass, sizeof(CRuntimeClass), FALSE) ||
        !pWndClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
        return NULL;
    CWnd* pWnd = static_cast<CWnd*>(pWndClass->CreateObject());
    if (pWnd == NULL)
        AfxThrowMemoryException();
    if (pWnd->m_hWnd == NULL && !pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID))
        return NULL;
    return pWnd;
}

CWnd* CBiSplitterWnd::CreateView(CRuntimeClass* pSplitterClass, UINT nID, UINT nSplitterStyles)
{
    if (pSplitterClass == NULL || !AfxIsValidAddress(pSplitterClass, sizeof(CRuntimeClass), FALSE) ||
        !pSplitterClass->IsDerivedFrom(RUNTIME_CLASS(CBiSplitterWnd)))
        return NULL;
    CBiSplitterWnd* pSplitter = static_cast<CBiSplitterWnd*>(pSplitterClass->CreateObject());
    if (pSplitter == NULL)
        AfxThrowMemoryException();
    // Ties the object to its window: PostNcDestroy() deletes it, so the caller must not.
    pSplitter->SetAutoDelete(TRUE);
    if (!pSplitter->Create(this, nSplitterStyles, nID))
    {
        delete pSplitter;
        return NULL;
    }
    return pSplitter;
}

UINT CBiSplitterWnd::AcquireStyles()
{
    return m_nStyles;
}

// Bits are removed before others are added, so a bit in both arguments ends up set: 5 with 4
// removed and 6 added gives 7.
void CBiSplitterWnd::ChangeStyles(UINT nRemove, UINT nAdd)
{
    m_nStyles = (m_nStyles & ~nRemove) | nAdd;
    RecalcLayout();
}

UINT CBiSplitterWnd::AcquirePaneStyles(UINT nPane)
{
    return m_aPane[nPane > 1 ? 0 : nPane].m_nStyles;
}

void CBiSplitterWnd::ChangePaneStyles(UINT nPane, UINT nRemove, UINT nAdd)
{
    if (nPane > 1)
        return;
    m_aPane[nPane].m_nStyles = (m_aPane[nPane].m_nStyles & ~nRemove) | nAdd;
    RecalcLayout();
}

void CBiSplitterWnd::AssignViewToPane(UINT nID, UINT nPane)
{
    if (nPane > 1)
        return;
    CPane& pane = m_aPane[nPane];
    // The old view is only hidden; it stays a child and can be assigned again by its ID.
    if (pane.m_pView != NULL && ::IsWindow(pane.m_pView->m_hWnd))
        pane.m_pView->ShowWindow(SW_HIDE);
    CWnd* pView = GetView(nID);
    if (pView == NULL)
        return;
    pane.m_pView = pView;
    pView->SetWindowPos(NULL, pane.m_rcView.left, pane.m_rcView.top, pane.m_rcView.Width(), pane.m_rcView.Height(),
                        SWP_SHOWWINDOW | SWP_NOZORDER);
}

CWnd* CBiSplitterWnd::GetView(UINT nID)
{
    return GetDlgItem((int)nID);
}

CWnd* CBiSplitterWnd::GetPaneView(UINT nPane) const
{
    return nPane > 1 ? NULL : m_aPane[nPane].m_pView;
}

UINT CBiSplitterWnd::GetPaneViewID(UINT nPane) const
{
    CWnd* pView = GetPaneView(nPane);
    return pView != NULL && pView->m_hWnd != NULL ? (UINT)pView->GetDlgCtrlID() : 0;
}

int CBiSplitterWnd::GetViewPaneID(CWnd* pView) const
{
    // An empty pane holds NULL, so without this test a NULL view would match it.
    if (pView == NULL)
        return -1;
    for (int i = 0; i < 2; ++i)
    {
        if (m_aPane[i].m_pView == pView)
            return i;
    }
    return -1;
}

CString CBiSplitterWnd::GetPaneCaptionText(UINT nPane) const
{
    return m_aPane[nPane > 1 ? 0 : nPane].m_strCaption;
}

void CBiSplitterWnd::SetPaneCaptionText(UINT nPane, const CString& strCaption)
{
    if (nPane > 1)
        return;
    m_aPane[nPane].m_strCaption = strCaption;
    RecalcLayout();
}

// The position is stored with the client extent it was chosen for, as the reference RecalcSplit()
// scales from: 200 of 800 becomes 300 of 1200 under SS_POS_RELATIVE. Before the window exists the
// extent is 0, and the first layout with both panes fills it in.
void CBiSplitterWnd::SetSplitterPos(int nPos)
{
    m_nSplitterPos = nPos;
    m_nRecordedPos = nPos;
    CRect rcClient;
    if (m_hWnd != NULL)
        GetClientRect(&rcClient);
    m_nRecordedExtent = (m_nStyles & SS_VERT) != 0 ? rcClient.Width() : rcClient.Height();
    RecalcLayout();
}

void CBiSplitterWnd::SetSplitterGap(UINT nGap)
{
    m_nGapWidth = nGap;
    RecalcLayout();
}

void CBiSplitterWnd::SetSplitterParam(long lRightRect, long lTopRect, DWORD dwCanDrag, DWORD dwShowFirst, DWORD dwNoGap)
{
    m_lRightRect = lRightRect;
    m_lTopRect = lTopRect;
    m_dwCanDrag = dwCanDrag;
    m_dwShowFirst = dwShowFirst;
    m_dwNoGap = dwNoGap;
}

BOOL CBiSplitterWnd::IsPaneVisible(UINT nPane)
{
    return nPane <= 1 && m_aPane[nPane].m_bVisible && IsWndVisible();
}

BOOL CBiSplitterWnd::IsWndVisible()
{
    // The window's own style bit is tested, so a hidden parent does not make the splitter count as
    // hidden.
    return m_hWnd != NULL && ::IsWindow(m_hWnd) && (GetStyle() & WS_VISIBLE) != 0;
}

void CBiSplitterWnd::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    if (m_bAutoDelete)
        delete this;
}

// Pane visibility ------------------------------------------------------------------------------

namespace
{
void ShowView(CWnd* pView, int nCmd)
{
    if (pView != NULL && ::IsWindow(pView->m_hWnd))
        pView->ShowWindow(nCmd);
}
} // namespace

// With the other pane shown, only this one goes and the layout gives its space away. With the
// other already hidden, the whole splitter goes instead, by way of the parent splitter if there is
// one.
void CBiSplitterWnd::HidePane(UINT nPane)
{
    if (nPane > 1)
        return;
    CPane& pane = m_aPane[nPane];
    if (m_aPane[OtherPane(nPane)].m_bVisible)
    {
        ShowView(pane.m_pView, SW_HIDE);
        pane.m_bVisible = FALSE;
        m_gap.HideGap(false);
        RecalcLayout();
        return;
    }
    // The splitter would be empty: its own parent splitter hides it, or it hides itself.
    CBiSplitterWnd* pParentSplit = DYNAMIC_DOWNCAST(CBiSplitterWnd, GetParent());
    // The pane's own m_bVisible is left unchanged on this path; a TRUE there later tells
    // ShowPane() that only the splitter window is missing.
    if (pParentSplit != NULL)
    {
        pParentSplit->HidePane(this);
        return;
    }
    ShowView(pane.m_pView, SW_HIDE);
    pane.m_bVisible = FALSE;
    ShowWindow(SW_HIDE);
    CWnd* pParent = GetParent();
    if (pParent != NULL)
    {
        CRect rcWindow;
        GetWindowRect(&rcWindow);
        pParent->ScreenToClient(&rcWindow);
        pParent->InvalidateRect(&rcWindow, TRUE);
    }
}

void CBiSplitterWnd::HidePane(CWnd* pView)
{
    const int nPane = GetViewPaneID(pView);
    if (nPane >= 0)
        HidePane((UINT)nPane);
}

// Also undoes the hiding of the splitter itself: showSplitter() asks the parent splitter to show
// this one as a pane, and that call can climb further. A pane already shown in a shown splitter
// changes nothing.
void CBiSplitterWnd::ShowPane(UINT nPane)
{
    if (nPane > 1)
        return;
    CPane& pane = m_aPane[nPane];
    CPane& other = m_aPane[OtherPane(nPane)];
    const BOOL bWindow = IsWndVisible();
    auto showPane = [&]() {
        ShowView(pane.m_pView, SW_SHOW);
        pane.m_bVisible = TRUE;
    };
    auto showSplitter = [&]() {
        CBiSplitterWnd* pParentSplit = DYNAMIC_DOWNCAST(CBiSplitterWnd, GetParent());
        if (pParentSplit != NULL)
            pParentSplit->ShowPane(this);
        else
            ShowWindow(SW_SHOW);
    };
    if (pane.m_bVisible)
    {
        if (!bWindow)
            showSplitter();
        return;
    }
    showPane();
    if (other.m_bVisible && bWindow)
    {
        m_gap.ShowGap(true);
    }
    else if (other.m_bVisible)
    {
        // The other pane is still flagged from before the splitter was hidden, but only this pane
        // was asked for, so the other is switched off first.
        ShowView(other.m_pView, SW_HIDE);
        other.m_bVisible = FALSE;
        showSplitter();
    }
    else if (!bWindow)
    {
        showSplitter();
    }
    RecalcLayout();
}

void CBiSplitterWnd::ShowPane(CWnd* pView)
{
    const int nPane = GetViewPaneID(pView);
    if (nPane >= 0)
        ShowPane((UINT)nPane);
}

// Acts as a toggle, and gripping one pane releases the other.
void CBiSplitterWnd::GripPane(UINT nPane)
{
    if (nPane > 1)
        return;
    CPane& pane = m_aPane[nPane];
    CPane& other = m_aPane[OtherPane(nPane)];
    if (!pane.m_bGripped)
    {
        pane.m_bGripped = TRUE;
        other.m_bGripped = FALSE;
        RecalcLayout();
        return;
    }
    pane.m_bGripped = FALSE;
    other.m_bGripped = FALSE;
    const UINT nOrientation = m_nStyles & SS_ORIENTATION;
    // A gripped layout recomputes only the other pane, so this pane's rectangle still tells where
    // the gap was: pane 1 starting at 304 with a 4-pixel gap gives 300.
    int nPos = 0;
    if (nOrientation == SS_VERT)
        nPos = nPane == 0 ? pane.m_rcPane.right : pane.m_rcPane.left - (int)m_nGapWidth;
    else if (nOrientation == SS_HORZ)
        nPos = nPane == 0 ? pane.m_rcPane.bottom : pane.m_rcPane.top - (int)m_nGapWidth;
    else
        return;
    SetSplitterPos(nPos);
}

void CBiSplitterWnd::TestMaxPane(DWORD dwMax, UINT nPane)
{
    if (nPane > 1)
        return;
    if (dwMax != 0)
        HidePane(1 - nPane);
    else
        ShowPane(1 - nPane);
}

// m_lRightRect decides before m_lTopRect, and the two are mirrored: right 1 or top 2 keeps pane 0,
// right 2 or top 1 keeps pane 1. Only flags are set here; RecalcLayout() then lays out the one
// pane left.
void CBiSplitterWnd::OnlyShowFirst()
{
    if (m_lRightRect == 1)
    {
        m_aPane[0].m_bGripped = FALSE;
        m_aPane[1].m_bVisible = FALSE;
        m_bSideToggled = 1;
    }
    else if (m_lRightRect == 2)
    {
        m_aPane[0].m_bVisible = FALSE;
        m_aPane[1].m_bGripped = FALSE;
        m_bSideToggled = 1;
    }
    else if (m_lTopRect == 1)
    {
        m_aPane[0].m_bVisible = FALSE;
        m_aPane[1].m_bGripped = FALSE;
        m_bEndToggled = 1;
    }
    else if (m_lTopRect == 2)
    {
        m_aPane[0].m_bGripped = FALSE;
        m_aPane[1].m_bVisible = FALSE;
        m_bEndToggled = 1;
    }
    RecalcLayout();
}

void CBiSplitterWnd::SetActivePane(UINT nPane)
{
    if (nPane > 1)
        return;
    CWnd* pView = m_aPane[nPane].m_pView;
    if (pView != NULL && ::IsWindow(pView->m_hWnd))
        pView->SetActiveWindow();
    // Remembered even for a pane with no view, and used by OnLButtonUp() to hand activation back
    // after a click.
    m_nActivePane = (int)nPane;
}
