// CTabSplitWnd: the strip, the pages and their switching, per-page active views and group ids,
// the tab menu and deleting pages. The XML element is in TabSplitWndXml.cpp.
#include <Trevix/LayoutMessages.h>
#include <Trevix/TabSplitWnd.h>
#include <Trevix/TrevixResource.h>

IMPLEMENT_DYNAMIC(CTabSplitWnd, CSplitterWnd)

CWnd* CTabSplitWnd::m_pMainFram = NULL;

namespace
{
// Posted to itself when the last page went: the window is destroyed once the handler that
// deleted the page (the tab menu's, for one) has returned.
const UINT WM_TABSPLIT_DESTROYSELF = WM_USER + 0x7F0;
// The control id tells which page a child window is: the shown page carries this id, a hidden one
// its tab index plus 1. With three tabs and the second shown, the ids are 1, 0xE910 and 3. The
// value is also the splitter's own id for row 1, column 0 (0xE900 + 16), which DoTabItemElement
// gives to the first page.
const int kPageShownId = 0xE910;
const int kMaxHiddenPages = 256;

// True when pAncestor is among the ancestors of pWnd (its parent, the parent's parent, ...).
bool HasAncestor(const CWnd* pWnd, HWND hAncestor)
{
    if (pWnd == NULL || hAncestor == NULL || pWnd->GetSafeHwnd() == NULL)
        return false;
    // The walk starts at the parent, so a window does not count as its own ancestor.
    for (HWND hWnd = ::GetParent(pWnd->GetSafeHwnd()); hWnd != NULL; hWnd = ::GetParent(hWnd))
    {
        if (hWnd == hAncestor)
            return true;
    }
    return false;
}
} // namespace

BEGIN_MESSAGE_MAP(CTabSplitWnd, CSplitterWnd)
    ON_NOTIFY(TCN_SELCHANGE, CTabSplitWnd::ID_TAB_STRIP, &CTabSplitWnd::OnSelChange)
    ON_COMMAND_RANGE(CTabSplitWnd::ID_MENU_RENAME, CTabSplitWnd::ID_MENU_LAST, &CTabSplitWnd::OnTabMenu)
    ON_MESSAGE(WM_TABSPLIT_DESTROYSELF, &CTabSplitWnd::OnDestroySelf)
END_MESSAGE_MAP()

CTabSplitWnd::CTabSplitWnd()
    : m_nCurPage(-1), m_dwDelAll(0), m_bLoading(FALSE), m_lCurGroupId(-1), m_bDeleting(false),
      m_bDeleteOnDestroy(false)
{
    m_cxSplitter = m_cySplitter = 2;
    m_cxBorderShare = m_cyBorderShare = 0;
    m_cxSplitterGap = m_cySplitterGap = 2;
}

CTabSplitWnd::~CTabSplitWnd()
{
}

// The pointer is static: the tab windows share it with CLayoutHost, whose SendToMainFrame answers
// 0 while it is NULL.
void CTabSplitWnd::BindMainFram(CWnd* pMainFrame)
{
    m_pMainFram = pMainFrame;
}

CWnd* CTabSplitWnd::GetMainFram()
{
    return m_pMainFram;
}

BOOL CTabSplitWnd::CreateEmptyTabs()
{
    if (!m_wndTabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, ID_TAB_STRIP))
        return FALSE;
    m_wndTabs.SetUserCB(this);
    // The bitmaps below are named by resource id, so the module state is switched first; MFC then
    // looks for them in this module and not in the calling program.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    m_wndTabs.StyleDispl(0x8001);
    m_wndTabs.SetBkGround(1, 0, IDB_TABSPLIT_TAB, IDB_TABSPLIT_SECOND, 1, 0);
    m_wndTabs.SetImageList(IDB_TABSPLIT_ICONS, 16, 16, RGB(255, 0, 0));
    m_wndTabs.SetALingTabs(CGuiTabWnd::ALN_BOTTOM);
    m_wndTabs.ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CTabSplitWnd::CreateTabs(int /*nTabs*/)
{
    return FALSE;
}

int CTabSplitWnd::HitTest(CPoint /*pt*/) const
{
    // CSplitterWnd finds the bar to drag through HitTest; with noHit at every point there is
    // nothing to drag.
    return noHit;
}

// Replaces the base class's layout by rows and columns: the strip lies at the bottom, the shown
// page above it. Hidden pages are not sized here; SetPage calls this again when it shows one.
void CTabSplitWnd::RecalcLayout()
{
    if (m_hWnd == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    int nStripHeight = 0;
    if (m_dwDelAll == 0 && m_wndTabs.m_hWnd != NULL)
        nStripHeight = m_wndTabs.GetFitHorW() + 1;
    // With a client height of 300 and GetFitHorW() at 24, the strip height is 25 and the strip
    // spans 276 to 300, after the deflation 277 to 299. The page then gets the 277 pixels above
    // it.
    CRect rcStrip(rcClient.left, rcClient.bottom - nStripHeight + 1, rcClient.right, rcClient.bottom);
    rcStrip.DeflateRect(1, 1);
    if (m_wndTabs.m_hWnd != NULL)
        m_wndTabs.MoveWindow(&rcStrip, TRUE);
    CWnd* pPage = GetDlgItem(kPageShownId);
    if (pPage != NULL)
        pPage->MoveWindow(rcClient.left, rcClient.top, rcClient.Width(), rcStrip.top - rcClient.top, TRUE);
    DrawAllSplitBars(NULL, 0, 0);
}

void CTabSplitWnd::DrawAllSplitBars(CDC* pDC, int /*cxInside*/, int /*cyInside*/)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    OnDrawSplitter(pDC, splitBorder, rcClient);
}

CWnd* CTabSplitWnd::PageWindow(int nPage)
{
    // The strip's current tab decides here, not m_nCurPage, so the strip must already stand on the
    // page that carries kPageShownId.
    if (nPage == m_wndTabs.GetCurtab())
        return GetDlgItem(kPageShownId);
    return GetDlgItem(nPage + 1);
}

// Pages ------------------------------------------------------------------------------------------

void CTabSplitWnd::SetPage(int nPage)
{
    const int nTab = m_wndTabs.GetCurtab();
    if (nTab >= 0 && nTab < m_aGroupIds.GetSize())
        m_lCurGroupId = m_aGroupIds[nTab];
    CFrameWnd* pFrame = GetParentFrame();
    // FromXml sets m_bLoading for the first switch after a load. This branch does not stop when
    // nPage equals m_nCurPage: page 0 is current by then, but its view still has to be activated.
    // It also leaves the frame's active view unrecorded.
    if (m_bLoading)
    {
        if (nPage != 0)
        {
            CWnd* pShown = GetDlgItem(kPageShownId);
            CWnd* pNext = GetDlgItem(nPage + 1);
            if (pShown == NULL || pNext == NULL)
                return;
            // With m_nCurPage 0 and nPage 2, the shown window goes back to id 1 and window 3
            // becomes 0xE910. The old page gives up the id first, so that two children never share
            // it.
            pShown->SetDlgCtrlID(m_nCurPage + 1);
            pShown->ShowWindow(SW_HIDE);
            pNext->SetDlgCtrlID(kPageShownId);
            pNext->ShowWindow(SW_SHOW);
        }
        CView* pView = GetActiveChildView(nPage);
        if (pView != NULL && pFrame != NULL && ::IsWindow(pView->GetSafeHwnd()))
            pFrame->SetActiveView(pView);
        m_bLoading = FALSE;
    }
    else
    {
        if (nPage == m_nCurPage)
            return;
        // The view of the page being left is recorded while the frame still has it as the active
        // one, so that a return to the page can restore it.
        if (nPage >= 0 && nPage < m_wndTabs.GetCount() && pFrame != NULL && m_nCurPage >= 0)
            SetActiveChildView(m_nCurPage, pFrame->GetActiveView());
        CWnd* pShown = GetDlgItem(kPageShownId);
        if (pShown != NULL)
        {
            pShown->SetDlgCtrlID(m_nCurPage + 1);
            pShown->ShowWindow(SW_HIDE);
        }
        else
        {
            // Without a shown page the hidden numbers are walked from 1; the first missing number
            // ends the walk.
            for (int nId = 1; nId <= kMaxHiddenPages; ++nId)
            {
                CWnd* pHidden = GetDlgItem(nId);
                if (pHidden == NULL)
                    break;
                pHidden->ShowWindow(SW_HIDE);
            }
        }
        CWnd* pNext = GetDlgItem(nPage + 1);
        if (pNext != NULL)
        {
            pNext->SetDlgCtrlID(kPageShownId);
            pNext->ShowWindow(SW_SHOW);
            CView* pView = GetActiveChildView(nPage);
            if (pView == NULL)
                pView = FindFirstChildView(nPage);
            if (pView != NULL && pFrame != NULL && ::IsWindow(pView->GetSafeHwnd()))
                pFrame->SetActiveView(pView);
        }
    }
    m_nCurPage = nPage;
    RecalcLayout();
}

void CTabSplitWnd::OnSelChange(NMHDR* /*pNotifyStruct*/, LRESULT* pResult)
{
    *pResult = 0;
    // The strip tells of its own changes while a page is being deleted: DelTab places the pages.
    if (m_bDeleting)
        return;
    const int nTab = m_wndTabs.GetCurtab();
    SetPage(nTab);
    if (nTab >= 0 && nTab < m_aGroupIds.GetSize())
        m_lCurGroupId = m_aGroupIds[nTab];
}

void CTabSplitWnd::SetActiveChildView(int nPage, CView* pView)
{
    if (nPage < 0 || nPage >= m_wndTabs.GetCount())
        return;
    if (nPage >= m_aActiveViews.GetSize())
        m_aActiveViews.SetSize(nPage + 1);
    m_aActiveViews[nPage] = pView;
}

CView* CTabSplitWnd::GetActiveChildView(int nPage)
{
    if (nPage < 0 || nPage >= m_wndTabs.GetCount() || nPage >= m_aActiveViews.GetSize())
        return NULL;
    return m_aActiveViews[nPage];
}

CView* CTabSplitWnd::FindFirstChildView(int nPage)
{
    if (nPage < 0 || nPage >= m_wndTabs.GetCount())
        return NULL;
    CWnd* pPage = PageWindow(nPage);
    if (CLayoutHost::GetMainFrame() == NULL)
        return NULL;
    // The answer is a pointer carried in an LRESULT and cast without a check, so the main frame
    // has to answer with a CView or 0.
    return reinterpret_cast<CView*>(CLayoutHost::SendToMainFrame(WM_LAYOUT_GETVIEW, (WPARAM)pPage));
}

void CTabSplitWnd::AddGroupID(long lGroupId)
{
    // A value outside 0 to 16 is dropped without a report; the tab then has no entry, which
    // DelGroupID notices by comparing the counts.
    if (lGroupId >= 0 && lGroupId <= 16)
        m_aGroupIds.Add(lGroupId);
}

void CTabSplitWnd::DelGroupID(int nIndex)
{
    // Ids are matched to tabs by index alone, so nothing is removed unless both counts agree. For
    // this reason DelTab calls this before it takes the tab off the strip.
    if (m_aGroupIds.GetSize() == m_wndTabs.GetCount() && nIndex >= 0 && nIndex < m_aGroupIds.GetSize())
        m_aGroupIds.RemoveAt(nIndex);
}

void CTabSplitWnd::SetPageByIoView(CWnd* pWnd)
{
    if (pWnd == NULL || !HasAncestor(pWnd, m_hWnd))
        return;
    const int nCount = m_wndTabs.GetCount();
    const int nCurrent = m_wndTabs.GetCurtab();
    // nNumber is the id of a hidden page and nTab its index. The current tab has no such id, so
    // its window is looked up by kPageShownId, and a window found there needs no switch.
    for (int nNumber = 1; nNumber <= nCount; ++nNumber)
    {
        const int nTab = nNumber - 1;
        if (nTab == nCurrent)
        {
            CWnd* pShown = GetDlgItem(kPageShownId);
            if (pShown != NULL && HasAncestor(pWnd, pShown->m_hWnd))
                return;
            continue;
        }
        CWnd* pPage = GetDlgItem(nNumber);
        if (pPage != NULL && HasAncestor(pWnd, pPage->m_hWnd))
        {
            SetPage(nTab);
            m_wndTabs.SetCurtab(nTab, false);
            return;
        }
    }
}

// Returns the page number counted from 1 (the third tab gives 3), or -1 when the window lies in no
// page.
long CTabSplitWnd::GetIoViewPage(CWnd* pWnd)
{
    if (pWnd == NULL)
        return -1;
    CWnd* pShown = GetDlgItem(kPageShownId);
    if (pShown != NULL && HasAncestor(pWnd, pShown->m_hWnd))
        return m_wndTabs.GetCurtab() + 1;
    const int nCount = m_wndTabs.GetCount();
    for (int nNumber = 1; nNumber <= nCount; ++nNumber)
    {
        if (nNumber - 1 == m_wndTabs.GetCurtab())
            continue;
        CWnd* pPage = GetDlgItem(nNumber);
        if (pPage != NULL && HasAncestor(pWnd, pPage->m_hWnd))
            return nNumber;
    }
    return -1;
}

// Deleting pages -----------------------------------------------------------------------------

void CTabSplitWnd::DelTab(int nIndex)
{
    const int nCount = m_wndTabs.GetCount();
    if (nIndex < 0 || nIndex >= nCount || m_bDeleteOnDestroy)
        return;
    // The frame is found by walking up the parents, so it is fetched before SetParent(NULL) cuts
    // this window off.
    CFrameWnd* pFrame = GetParentFrame();
    if (nCount == 1)
    {
        m_dwDelAll = 1;
        if (m_aGroupIds.GetSize() == 0)
            return;
        CLayoutHost::SendTo(pFrame, WM_LAYOUT_TABDELETED, (WPARAM)m_aGroupIds[0]);
        m_aGroupIds.RemoveAt(0);
        // The remaining page takes over this window's id and parent frame, so that a layout by
        // control id finds it in the same place. It has to move out before this window is
        // destroyed, which would destroy its children too.
        const int nOwnId = GetDlgCtrlID();
        ShowWindow(SW_HIDE);
        SetParent(NULL);
        CWnd* pPage = GetDlgItem(kPageShownId);
        if (pPage != NULL && pFrame != NULL)
        {
            pPage->SetParent(pFrame);
            pPage->SetDlgCtrlID(nOwnId);
        }
        if (pFrame != NULL)
            pFrame->RecalcLayout(TRUE);
        // The tab menu's own handler runs in this object: it is destroyed after that returns,
        // and deleted after its window is gone.
        m_bDeleteOnDestroy = true;
        PostMessage(WM_TABSPLIT_DESTROYSELF);
        return;
    }
    m_bDeleting = true;
    if (nIndex < m_aGroupIds.GetSize())
        DelGroupID(nIndex);
    // After the deletion the first remaining page is shown: number 2 when the first page goes,
    // otherwise number 1. The pointer is taken before the numbers shift.
    CWnd* pNext = GetDlgItem(nIndex == 0 ? 2 : 1);
    CWnd* pShown = GetDlgItem(kPageShownId);
    if (pShown != NULL)
        pShown->DestroyWindow();
    if (nIndex < m_aActiveViews.GetSize())
        m_aActiveViews.RemoveAt(nIndex);
    m_wndTabs.DeleteTab(nIndex);
    // Closes the gap in the numbers. Of four pages, deleting index 2 turns 4 into 3; deleting
    // index 0 turns 3 into 2 and 4 into 3, while the old number 2 becomes the shown page below.
    for (int nId = nIndex == 0 ? 3 : nIndex + 2; nId <= nCount; ++nId)
    {
        CWnd* pHidden = GetDlgItem(nId);
        if (pHidden != NULL)
            pHidden->SetDlgCtrlID(nId - 1);
    }
    if (pNext != NULL && ::IsWindow(pNext->m_hWnd))
    {
        pNext->SetDlgCtrlID(kPageShownId);
        pNext->ShowWindow(SW_SHOW);
    }
    // Set before the strip moves to tab 0, so that a selection notice from it ends early in
    // SetPage.
    m_nCurPage = 0;
    m_bDeleting = false;
    m_wndTabs.SetCurtab(0, false);
    for (int nId = 2; nId < m_wndTabs.GetCount(); ++nId)
    {
        CWnd* pHidden = GetDlgItem(nId);
        if (pHidden != NULL)
            pHidden->ShowWindow(SW_HIDE);
    }
    // PageWindow goes by the strip's current tab, so this lookup has to follow SetCurtab(0).
    CView* pView = FindFirstChildView(0);
    if (pFrame != NULL && pView != NULL && ::IsWindow(pView->GetSafeHwnd()))
        pFrame->SetActiveView(pView);
    RecalcLayout();
    Invalidate(TRUE);
}

LRESULT CTabSplitWnd::OnDestroySelf(WPARAM, LPARAM)
{
    DestroyWindow();
    return 0;
}

void CTabSplitWnd::PostNcDestroy()
{
    CSplitterWnd::PostNcDestroy();
    // Only the removal of the last page sets the flag, and the object must then come from new.
    // Otherwise whoever created it frees it. No member may be touched after the delete.
    if (m_bDeleteOnDestroy)
        delete this;
}

// The tab menu -------------------------------------------------------------------------------

void CTabSplitWnd::OnTabMenu(UINT nID)
{
    const int nTab = m_wndTabs.GetCurtab();
    if (nID == ID_MENU_RENAME)
    {
        if (nTab < 0 || nTab >= m_wndTabs.GetCount())
            return;
        CString strTitle = m_wndTabs.GetTabsTitle(nTab);
        // TakeText copies the answer and frees it with delete[], so the main frame must allocate
        // it with new[]. An empty or missing answer keeps the old title.
        const CString strNew = CLayoutHost::TakeText(
            CLayoutHost::SendToMainFrame(WM_LAYOUT_RENAMETAB, (WPARAM)strTitle.GetString()));
        if (!strNew.IsEmpty())
            strTitle = strNew;
        m_wndTabs.SetTabsTitle(nTab, strTitle, strTitle);
    }
    else if (nID == ID_MENU_VIEWCOMMAND)
    {
        CWnd* pView = reinterpret_cast<CWnd*>(CLayoutHost::SendToMainFrame(WM_LAYOUT_GETVIEW, 0));
        CLayoutHost::SendTo(pView, WM_LAYOUT_VIEWCOMMAND);
    }
    else if (nID == ID_MENU_DELETE)
    {
        DelTab(nTab);
    }
    else if (nID >= ID_MENU_STYLE_FIRST && nID <= ID_MENU_STYLE_LAST)
    {
        // The style is computed from the command id, so renumbering the style commands also
        // changes the styles they select.
        m_wndTabs.StyleDispl(nID - 712);
    }
}
