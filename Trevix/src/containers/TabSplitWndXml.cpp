// CTabSplitWnd: the "TabSplitWnd" layout element, written from the pages and read back through
// the host's builder.
#include <Trevix/BiSplitterWnd.h>
#include <Trevix/LayoutMessages.h>
#include <Trevix/TabSplitWnd.h>
#include <share/TextCoding.h>
#include <tinyxml.h>
#include <stdlib.h>

namespace
{
// Has to equal the constant of the same name in TabSplitWnd.cpp, since the pages are found by this
// id in both places.
const int kPageShownId = 0xE910;
}

CString CTabSplitWnd::ToXml()
{
    CString strXml;
    // The style is written in decimal, as FromXml reads it: 0x8001 becomes "32769". FromXml does
    // not read Align.
    strXml.Format(L"<%s  Align=\"\" Style=\"%lu\"  Current=\"%d\" > \n ", L"TabSplitWnd",
                  (unsigned long)m_wndTabs.GetStyleDispl(), m_wndTabs.GetCurtab());
    const int nCount = m_wndTabs.GetCount();
    for (int i = 0; i < nCount; ++i)
    {
        const long lGroupId = i < m_aGroupIds.GetSize() ? m_aGroupIds[i] : 0;
        // The title is the user's text: escaped, so that quotes, angle brackets and ampersands
        // read back as they were.
        CString strItem;
        strItem.Format(L"<TabItem  Name=\"%s\"  GroupId =\"%ld\" > \n", ToXmlString(m_wndTabs.GetTabsTitle(i)).GetString(),
                       lGroupId);
        strXml += strItem;
        // The same rule as in PageWindow: the current page has the shown id, the others their
        // index plus 1.
        CWnd* pPage = i == m_wndTabs.GetCurtab() ? GetDlgItem(kPageShownId) : GetDlgItem(i + 1);
        CView* pActive = GetActiveChildView(i);
        // The cast gives NULL for a missing page or another class; the page is then asked by
        // message whether it is a layout view. A page that is neither leaves its TabItem empty.
        CBiSplitterWnd* pSplit = DYNAMIC_DOWNCAST(CBiSplitterWnd, pPage);
        if (pSplit != NULL)
            strXml += pSplit->ToXml(pActive);
        else if (CLayoutHost::IsLayoutView(pPage))
            strXml += CLayoutHost::TakeText(CLayoutHost::SendTo(pPage, WM_LAYOUT_GETXML, (WPARAM)pActive));
        strXml += L"</TabItem> \n";
    }
    strXml += L"</TabSplitWnd> \n";
    return strXml;
}

DWORD CTabSplitWnd::FromXml(TiXmlElement* pElement)
{
    m_aActiveViews.RemoveAll();
    m_aGroupIds.RemoveAll();
    // Makes the first SetPage after the load take its loading branch, which clears the flag again.
    m_bLoading = TRUE;
    if (pElement == NULL || pElement->Value() == NULL || strcmp(pElement->Value(), GetXmlElementValue()) != 0)
        return 0;
    const char* pszStyle = pElement->Attribute("Style");
    const DWORD dwStyle = pszStyle != NULL ? (DWORD)_wtol(_A2W(pszStyle)) : 0x8001;
    m_wndTabs.StyleDispl(dwStyle);
    const char* pszCurrent = pElement->Attribute("Current");
    const int nCurrent = pszCurrent != NULL ? atoi(pszCurrent) : 0;
    for (TiXmlElement* pChild = pElement->FirstChildElement(); pChild != NULL; pChild = pChild->NextSiblingElement())
    {
        if (pChild->Value() == NULL || strcmp(pChild->Value(), "TabItem") != 0)
            continue;
        // A failing item ends the load with 0; the tabs added before it stay. Elements with
        // another name are skipped.
        if (!DoTabItemElement(pChild))
            return 0;
    }
    m_wndTabs.SetCurtab(nCurrent, false);
    // DoTabItemElement leaves the strip on tab 0, so a Current of 0 is no change of tab. SetPage
    // is called directly to activate the page's view and end the loading state.
    if (nCurrent == 0)
        SetPage(0);
    return 1;
}

CWnd* CTabSplitWnd::FindBuilder()
{
    // Each ancestor is asked in turn and the nearest one that answers other than 0 is used.
    for (CWnd* pWnd = GetParent(); pWnd != NULL; pWnd = pWnd->GetParent())
    {
        if (CLayoutHost::SendTo(pWnd, WM_LAYOUT_ISBUILDER) != 0)
            return pWnd;
    }
    return NULL;
}

DWORD CTabSplitWnd::DoTabItemElement(TiXmlElement* pElement)
{
    if (pElement == NULL || pElement->Value() == NULL || strcmp(pElement->Value(), "TabItem") != 0)
        return 0;
    CWnd* pBuilder = FindBuilder();
    if (pBuilder == NULL)
        return 0;
    const char* pszName = pElement->Attribute("Name");
    CString strTitle;
    if (pszName != NULL)
        strTitle = _A2W(pszName);
    else if (AfxGetApp() != NULL && AfxGetApp()->m_pszAppName != NULL)
        strTitle = AfxGetApp()->m_pszAppName;
    const char* pszGroup = pElement->Attribute("GroupId");
    // Added together with the tab, so that both keep the same index; a missing attribute counts as
    // 0. The range test of AddGroupID does not apply here.
    m_aGroupIds.Add(pszGroup != NULL ? atol(pszGroup) : 0);
    // Has to be read before Addtab raises the count.
    const bool bFirst = m_wndTabs.GetCount() == 0;
    m_wndTabs.Addtab(strTitle, strTitle, strTitle, strTitle, L"");
    m_wndTabs.SetCurtab(0, false);
    m_nCurPage = 0;
    for (TiXmlElement* pChild = pElement->FirstChildElement(); pChild != NULL; pChild = pChild->NextSiblingElement())
    {
        const CString strName = _A2W(pChild->Value());
        const bool bView = strName == L"TamselView";
        const bool bSplit = strName == _A2W(CBiSplitterWnd::GetXmlElementValue());
        if (!bView && !bSplit)
            continue;
        // The first page gets IdFromRowCol(1, 0), which is 0xE910, the shown id. A later one gets
        // the count after Addtab: the second tab gives 2, its index plus 1.
        T_LayoutCreateParam param = {pChild, this, bFirst ? IdFromRowCol(1, 0) : m_wndTabs.GetCount()};
        // Returns at the first view or splitter element, so a page has one content window and
        // further children are not read. The parameter block is on the stack, which works because
        // SendMessage returns only after the builder has handled it.
        return CLayoutHost::SendTo(pBuilder, bView ? WM_LAYOUT_CREATEVIEW : WM_LAYOUT_CREATESPLIT, (WPARAM)&param) != 0
                   ? 1
                   : 0;
    }
    return 0;
}
