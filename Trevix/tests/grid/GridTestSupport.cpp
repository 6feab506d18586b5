/*
 * Carries out the shared test support: cells measured by text length, a parent window that logs
 * what the grid sends, and the setup and teardown of a real grid window. CreateGrid makes the
 * hidden parent first and the grid as its child, so notifications arrive in WindowProc, which
 * stores them in m_notices in order of arrival. TearDown takes the two apart in reverse.
 */
#include "GridTestSupport.h"

#include <fw/WndClass.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include <fwtest/Pointer.h>

#include <cwchar>

namespace gridtest
{
IMPLEMENT_DYNCREATE(CKnownExtentCell, CGridCell)

int CKnownExtentCell::WidthOf(const wchar_t* pszText)
{
    // A null text measures 0, like an empty one.
    return pszText != NULL ? 10 * (int)wcslen(pszText) : 0;
}

CSize CKnownExtentCell::GetTextExtent(const wchar_t* pszText, CDC* /*pDC*/)
{
    return CSize(WidthOf(pszText), kHeight);
}

CSize CKnownExtentCell::GetCellExtent(CDC* /*pDC*/)
{
    return CSize(WidthOf(GetText()), kHeight);
}

BOOL CGridTestParent::CreateHidden(int cx, int cy)
{
    return CreateEx(0, AfxRegisterWndClass(0), L"grid test", WS_POPUP, 0, 0, cx, cy, NULL, NULL);
}

LRESULT CGridTestParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam != 0)
    {
        const NMHDR* pHeader = (const NMHDR*)lParam;
        // Row and column start as -1, which stays for a cache hint, as that carries a range
        // instead.
        GridNotice notice = {(UINT)pHeader->idFrom, (int)pHeader->code, -1, -1, 0, 0, CCellRange()};
        if ((int)pHeader->code == GRIDN_GETDISPINFO)
        {
            tagGV_DISPINFO* pInfo = (tagGV_DISPINFO*)lParam;
            notice.nRow = pInfo->item.nRow;
            notice.nCol = pInfo->item.nCol;
            if (m_bAnswerDisplay)
            {
                pInfo->item.strText.Format(L"r%dc%d", pInfo->item.nRow, pInfo->item.nCol);
            }
        }
        else if ((int)pHeader->code == GRIDN_ODCACHEHINT)
        {
            notice.range = ((const GV_CACHEHINT*)lParam)->range;
        }
        else
        {
            // Any other code is read as GV_NOTIFYINFO, so the sender must pass that record.
            const GV_NOTIFYINFO* pInfo = (const GV_NOTIFYINFO*)lParam;
            notice.nRow = pInfo->iRow;
            notice.nCol = pInfo->iColumn;
            notice.nExtra1 = pInfo->nExtra1;
            notice.nExtra2 = pInfo->nExtra2;
        }
        m_notices.push_back(notice);
        // Each notification is answered with 0, whatever its code.
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void GridWindowTest::CreateGrid(int cx, int cy, int nRows, int nCols, int nFixedRows, int nFixedCols)
{
    ASSERT_TRUE(m_parent.CreateHidden(cx, cy));
    m_pGrid = new CProbeGrid(nRows, nCols, nFixedRows, nFixedCols);
    ASSERT_TRUE(m_pGrid->Create(CRect(0, 0, cx, cy), &m_parent, 1001, WS_CHILD | WS_VISIBLE));
    // Expected sizes in the tests rest on the full client area, so a border or scroll bar taking
    // space fails here.
    CRect rect;
    m_pGrid->GetClientRect(rect);
    ASSERT_EQ(cx, rect.Width());
    ASSERT_EQ(cy, rect.Height());
}

void GridWindowTest::TearDown()
{
    // The grid goes before the parent window that holds it. The null pointer and the handle check
    // allow a second call.
    delete m_pGrid;
    m_pGrid = nullptr;
    if (m_parent.GetSafeHwnd() != NULL)
    {
        m_parent.DestroyWindow();
    }
    fwtest::PumpPending();
}

void GridWindowTest::Shoot(const wchar_t* pszName)
{
    fwtest::ParkPointer();
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_parent.GetSafeHwnd(), pszName);
    m_parent.ShowWindow(SW_HIDE);
}

std::string Narrow(const CString& text)
{
    std::string result;
    for (int i = 0; i < text.GetLength(); i++)
    {
        const wchar_t ch = text[i];
        // Characters outside ASCII become a question mark.
        result += (ch < 128) ? (char)ch : '?';
    }
    return result;
}
} // namespace gridtest
