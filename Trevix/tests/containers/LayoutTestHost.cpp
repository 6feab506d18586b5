/*
 * Lets the layout containers run under test with the answers set by the test. Layout messages that
 * reach the frame go to one handler, which logs them, colour queries aside, and replies from
 * public fields filled beforehand. The two creation messages build real child windows inside the
 * container that asked, so a layout can be loaded from XML and its views inspected. Titles and XML
 * travel back as new[] arrays cast to LRESULT; nothing here keeps or frees them, so they belong to
 * the sender.
 */
#include "LayoutTestHost.h"
#include <Trevix/BiSplitterWnd.h>
#include <Trevix/TabSplitWnd.h>
#include <tinyxml.h>
#include <share/TextCoding.h>
#include "ControlTestApp.h"

IMPLEMENT_DYNCREATE(CTestView, CView)

BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_WM_GETMINMAXINFO()
    ON_MESSAGE(WM_LAYOUT_ISVIEW, &CTestView::OnIsView)
    ON_MESSAGE(WM_LAYOUT_GETXML, &CTestView::OnGetXml)
    ON_MESSAGE(WM_LAYOUT_TRACKDEL, &CTestView::OnTrackDel)
    ON_MESSAGE(WM_LAYOUT_VIEWCOMMAND, &CTestView::OnViewCommand)
END_MESSAGE_MAP()

CTestView::CTestView()
    : m_crFill(RGB(255, 255, 255)), m_nMinWidth(20), m_nMinHeight(20), m_nViewCommands(0)
{
}

CTestView* CTestView::Make(CWnd* pParent, UINT nID, const CString& strName, COLORREF crFill)
{
    CTestView* pView = new CTestView;
    pView->m_strName = strName;
    pView->m_crFill = crFill;
    if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pParent, nID))
    {
        delete pView;
        return NULL;
    }
    return pView;
}

void CTestView::OnDraw(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(&rect, m_crFill);
    // Without this the text would paint its own background colour over the fill. The name stays
    // near the corner, so a pixel from the middle of a pane shows m_crFill.
    pDC->SetBkMode(TRANSPARENT);
    pDC->TextOut(4, 4, m_strName);
}

void CTestView::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    lpMMI->ptMinTrackSize.x = m_nMinWidth;
    lpMMI->ptMinTrackSize.y = m_nMinHeight;
}

LRESULT CTestView::OnIsView(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CTestView::OnGetXml(WPARAM wParam, LPARAM)
{
    m_xmlActive.push_back(wParam);
    CString strXml;
    // The element name is the one OnLayoutMessage looks for inside a split page, so this output
    // can serve as a view there.
    strXml.Format(L"<TamselView Name=\"%s\" />\n", ToXmlString(m_strName).GetString());
    wchar_t* pszXml = new wchar_t[strXml.GetLength() + 1];
    wcscpy(pszXml, strXml.GetString());
    return (LRESULT)pszXml;
}

LRESULT CTestView::OnTrackDel(WPARAM wParam, LPARAM)
{
    m_trackDel.push_back(wParam);
    return 0;
}

LRESULT CTestView::OnViewCommand(WPARAM, LPARAM)
{
    ++m_nViewCommands;
    return 0;
}

BEGIN_MESSAGE_MAP(CTestHostFrame, CFrameWnd)
    ON_MESSAGE(WM_LAYOUT_GETVIEW, &CTestHostFrame::OnLayoutMessage)
    ON_MESSAGE(WM_LAYOUT_RENAMETAB, &CTestHostFrame::OnLayoutMessage)
    ON_MESSAGE(WM_LAYOUT_TABDELETED, &CTestHostFrame::OnLayoutMessage)
    ON_MESSAGE(WM_LAYOUT_CREATEVIEW, &CTestHostFrame::OnLayoutMessage)
    ON_MESSAGE(WM_LAYOUT_CREATESPLIT, &CTestHostFrame::OnLayoutMessage)
    ON_MESSAGE(WM_LAYOUT_ISBUILDER, &CTestHostFrame::OnLayoutMessage)
    ON_MESSAGE(WM_LAYOUT_DELETEVIEW, &CTestHostFrame::OnLayoutMessage)
    ON_MESSAGE(WM_LAYOUT_ISLOCKED, &CTestHostFrame::OnLayoutMessage)
    ON_MESSAGE(WM_LAYOUT_SETF9LOCK, &CTestHostFrame::OnLayoutMessage)
    ON_MESSAGE(WM_LAYOUT_GETF9LOCK, &CTestHostFrame::OnLayoutMessage)
    ON_MESSAGE(WM_LAYOUT_GETCOLOR, &CTestHostFrame::OnLayoutMessage)
END_MESSAGE_MAP()

CTestHostFrame::CTestHostFrame()
    : m_bBuilder(true), m_bLocked(false), m_bDestroyDeleted(false), m_dwF9Lock(0), m_crStrip(RGB(30, 60, 90)),
      m_pViewAnswer(NULL), m_bRefuseCreate(false)
{
}

namespace
{
// Being called at all is the proof that the face exists, so the first hit sets the caller's flag
// and the 0 ends the enumeration.
int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM lParam)
{
    *reinterpret_cast<bool*>(lParam) = true;
    return 0;
}

bool IsFaceInstalled(const wchar_t* pszFace)
{
    LOGFONTW lf = {};
    // The zeroed struct would mean ANSI_CHARSET, which misses a symbol font such as Marlett;
    // DEFAULT_CHARSET matches the face in whatever character set it has.
    lf.lfCharSet = DEFAULT_CHARSET;
    wcscpy(lf.lfFaceName, pszFace);
    bool bFound = false;
    HDC hDC = ::GetDC(NULL);
    ::EnumFontFamiliesExW(hDC, &lf, FoundFace, (LPARAM)&bFound, 0);
    ::ReleaseDC(NULL, hDC);
    return bFound;
}

// The splitters draw their button glyphs with "Marlett" from Debian's fonts-wine. This Wine build
// looks for its own fonts in /usr/share/fonts, not where fonts-wine puts them: a prefix without
// Marlett gets it for this process from the package's folder. Tahoma is left as the prefix has
// it: Wine links no CJK font to a real Tahoma, so Chinese captions would show as boxes, while
// the prefix's substitute shows them.
void EnsureWineFonts()
{
    static bool s_bDone = false;
    if (s_bDone)
        return;
    // Set before the work, so a font that fails to load is not tried again for each host.
    s_bDone = true;
    const wchar_t* aFiles[][2] = {{L"Marlett", L"marlett.ttf"}};
    for (const auto& file : aFiles)
    {
        if (IsFaceInstalled(file[0]))
            continue;
        // Wine maps this prefix to the Unix root, so the path does not depend on the drive letters
        // configured.
        CString strPath(L"\\\\?\\unix\\usr\\share\\wine\\fonts\\");
        strPath += file[1];
        ::AddFontResourceExW(strPath.GetString(), FR_PRIVATE, NULL);
    }
}
} // namespace

BOOL CTestHostFrame::CreateHost(int cx, int cy)
{
    EnsureWineFonts();
    ::SetCursorPos(1500, 1000);
    return Create(NULL, L"host", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, cx, cy), &Stage());
}

std::vector<UINT> CTestHostFrame::Messages() const
{
    std::vector<UINT> messages;
    for (const LayoutCall& call : m_calls)
        messages.push_back(call.message);
    return messages;
}

// Gives 0 for WM_LAYOUT_GETCOLOR however often it was sent, since OnLayoutMessage leaves it out of
// m_calls.
size_t CTestHostFrame::Count(UINT message) const
{
    size_t nCount = 0;
    for (const LayoutCall& call : m_calls)
        nCount += call.message == message ? 1 : 0;
    return nCount;
}

LRESULT CTestHostFrame::OnLayoutMessage(WPARAM wParam, LPARAM)
{
    const MSG* pMsg = GetCurrentMessage();
    // ON_MESSAGE handlers get no message number, so it comes from the framework's current message.
    // It is copied at once, because creating or destroying windows below sends further messages.
    const UINT message = pMsg->message;
    // The colour is asked at every paint: not worth recording.
    if (message != WM_LAYOUT_GETCOLOR)
        m_calls.push_back({message, wParam});
    switch (message)
    {
    case WM_LAYOUT_GETVIEW:
        return (LRESULT)m_pViewAnswer;
    case WM_LAYOUT_RENAMETAB:
    {
        if (m_strRename.IsEmpty())
            return 0;
        wchar_t* pszTitle = new wchar_t[m_strRename.GetLength() + 1];
        wcscpy(pszTitle, m_strRename.GetString());
        return (LRESULT)pszTitle;
    }
    case WM_LAYOUT_ISBUILDER:
        return m_bBuilder ? 1 : 0;
    case WM_LAYOUT_ISLOCKED:
        return m_bLocked ? 1 : 0;
    case WM_LAYOUT_SETF9LOCK:
        m_dwF9Lock = (DWORD)wParam;
        return 0;
    case WM_LAYOUT_GETF9LOCK:
        return m_dwF9Lock;
    case WM_LAYOUT_GETCOLOR:
        return m_crStrip;
    // By default the request is only logged and the window lives on. With m_bDestroyDeleted a
    // CTestView is gone after this call, object included, so a test must not use its pointer
    // again.
    case WM_LAYOUT_DELETEVIEW:
        if (m_bDestroyDeleted)
            reinterpret_cast<CWnd*>(wParam)->DestroyWindow();
        return 0;
    case WM_LAYOUT_CREATEVIEW:
    case WM_LAYOUT_CREATESPLIT:
    {
        // A refused request is already in m_calls but adds nothing to m_created.
        if (m_bRefuseCreate)
            return 0;
        T_LayoutCreateParam* pParam = reinterpret_cast<T_LayoutCreateParam*>(wParam);
        CWnd* pParent = static_cast<CSplitterWnd*>(pParam->pTabSplitWnd);
        if (message == WM_LAYOUT_CREATEVIEW)
        {
            const char* pszName = pParam->pElement->Attribute("Name");
            // Logged before the window exists, so a view that fails to create still leaves its
            // name here.
            m_created.push_back(pszName != NULL ? pszName : "");
            return CTestView::Make(pParent, (UINT)pParam->nCtrlId, _A2W(pszName != NULL ? pszName : ""),
                                   RGB(200, 220, 240)) != NULL;
        }
        // A split page: a splitter with two views, the ratio from the element.
        m_created.push_back("DualSplitWnd");
        CBiSplitterWnd* pSplit = new CBiSplitterWnd;
        pSplit->SetAutoDelete(TRUE);
        // Scale is a percentage: 30 becomes a ratio of 0.3. A missing attribute leaves the 50
        // untouched, which gives an even split.
        double dScale = 50;
        pParam->pElement->QueryDoubleAttribute("Scale", &dScale);
        pSplit->SetRadioXml(dScale / 100);
        if (!pSplit->Create(pParent, CBiSplitterWnd::SS_VERT, (UINT)pParam->nCtrlId))
        {
            delete pSplit;
            return 0;
        }
        // Takes the first two TamselView children and ignores the rest. Children named A and B go
        // to panes 0 and 1 with ids 100 and 101, and m_created gains DualSplitWnd, A, B in that
        // order.
        int nPane = 0;
        for (TiXmlElement* pChild = pParam->pElement->FirstChildElement("TamselView"); pChild != NULL && nPane < 2;
             pChild = pChild->NextSiblingElement("TamselView"), ++nPane)
        {
            const char* pszName = pChild->Attribute("Name");
            m_created.push_back(pszName != NULL ? pszName : "");
            CTestView* pView = CTestView::Make(pSplit, 100 + nPane, _A2W(pszName != NULL ? pszName : ""),
                                               RGB(240, 220, 200));
            pSplit->CreatePane(nPane, 0, L"", pView);
        }
        return 1;
    }
    // WM_LAYOUT_TABDELETED ends here too: it is logged and answered with 0.
    default:
        return 0;
    }
}
