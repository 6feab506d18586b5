// CGridCtrl: printing. A job asks for a printer and prints every page; a page is laid out in the
// grid's own pixel units (the logical page) and scaled to the paper by the mapping mode: the
// header band, the column headings, the row headings, the cells of the page and the footer band.
// The bands and headings are drawn in GridCtrlPrintBands.cpp.
#include <Trevix/FontFactory.h>
#include <Trevix/GridCtrl.h>

#include <fw/Ids.h>

#include <functional>
#include <memory>

namespace
{
// The characters whose extent gives the print font's average character.
const wchar_t kAverageChars[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
const int kAverageCount = 52;
} // namespace

CString CGridCtrl::GetPrintWindowTitle() const
{
    CString strTitle;
    for (CWnd* pWnd = GetParent(); pWnd != NULL && strTitle.IsEmpty(); pWnd = pWnd->GetParent())
    {
        pWnd->GetWindowText(strTitle);
    }
    return strTitle;
}

CString CGridCtrl::GetPrintAppTitle()
{
    // The program's title: its string table, looked up in the current module's resources first.
    CString strTitle;
    strTitle.LoadString(AFX_IDS_APP_TITLE);
    return strTitle;
}

// ---- The job -----------------------------------------------------------------------------------------

void CGridCtrl::Print(CPrintDialog* pPrntDialog)
{
    // Without a window nothing can be laid out, and the job would run through the print
    // information's default of 65,535 pages.
    if (GetSafeHwnd() == NULL)
    {
        return;
    }
    std::unique_ptr<CPrintDialog> pOwnDialog;
    CPrintDialog* pDialog = pPrntDialog;
    if (pDialog == NULL)
    {
        pOwnDialog.reset(
            new CPrintDialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE, this));
        if (pOwnDialog->DoModal() != IDOK)
        {
            return;
        }
        pDialog = pOwnDialog.get();
    }
    HDC hPrinter = pDialog->GetPrinterDC();
    if (hPrinter == NULL)
    {
        return;
    }
    // The dialog keeps its printer context: the grid only borrows it.
    CDC dc;
    dc.Attach(hPrinter);
    dc.m_bPrinting = TRUE;

    CString strDocName = GetPrintAppTitle();
    if (strDocName.IsEmpty())
    {
        strDocName = GetPrintWindowTitle();
    }
    DOCINFOW info = {};
    info.cbSize = sizeof(info);
    info.lpszDocName = strDocName;
    BOOL bPrinting = dc.StartDoc(&info) > 0;

    CPrintInfo printInfo;
    printInfo.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    OnBeginPrinting(&dc, &printInfo);
    for (UINT nPage = printInfo.GetMinPage(); nPage <= printInfo.GetMaxPage() && bPrinting; nPage++)
    {
        dc.StartPage();
        printInfo.m_nCurPage = nPage;
        OnPrint(&dc, &printInfo);
        bPrinting = dc.EndPage() > 0;
    }
    OnEndPrinting(&dc, &printInfo);
    if (bPrinting)
    {
        dc.EndDoc();
    }
    else
    {
        dc.AbortDoc();
    }
    dc.Detach();
}

// ---- Preparation ---------------------------------------------------------------------------------------

// The first item of a band: items from nFirst fill bands of nSpace; a band ends where the sum of
// sizes passes the space, and the next begins with the item that did not fit.
static int FirstItemOfBand(int nFirst, int nCount, int nBand, int nSpace, const std::function<int(int)>& sizeOf)
{
    int nItem = nFirst;
    int nSum = 0;
    int nBandsPassed = 0;
    while (nItem < nCount && nBandsPassed < nBand)
    {
        nSum += sizeOf(nItem);
        if (nSum > nSpace)
        {
            nBandsPassed++;
            if (nBandsPassed == nBand)
            {
                break;
            }
            nSum = sizeOf(nItem);
        }
        nItem++;
    }
    return nItem;
}

// The number of bands the items from nFirst fill (at least 1).
static int BandCount(int nFirst, int nCount, int nSpace, const std::function<int(int)>& sizeOf)
{
    int nBands = 1;
    int nSum = 0;
    for (int nItem = nFirst; nItem < nCount; nItem++)
    {
        nSum += sizeOf(nItem);
        if (nSum > nSpace)
        {
            nBands++;
            nSum = sizeOf(nItem);
        }
    }
    return nBands;
}

void CGridCtrl::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == NULL || pInfo == NULL)
    {
        return;
    }
    CDC* pScreenDC = GetSafeHwnd() != NULL ? GetDC() : NULL;
    if (pScreenDC == NULL)
    {
        return;
    }

    m_fontPrint.DeleteObject();
    m_fontPrint.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, gFontFactory.GetExistFontName(L"微软雅黑"));
    CFont* pOldFont = pDC->SelectObject(&m_fontPrint);
    m_szAvgChar = pDC->GetTextExtent(kAverageChars, kAverageCount);
    m_szAvgChar.cx /= kAverageCount;

    m_szPaperPx = CSize(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    const int nMargins = (m_nLeftChars + m_nRightChars) * m_szAvgChar.cx;
    if (m_bWysiwygPrinting)
    {
        // Three quarters of the size on screen.
        m_szPrintArea.cx = pScreenDC->GetDeviceCaps(LOGPIXELSX) * m_szPaperPx.cx / pDC->GetDeviceCaps(LOGPIXELSX) * 3 / 4;
        m_szPrintArea.cy = pScreenDC->GetDeviceCaps(LOGPIXELSY) * m_szPaperPx.cy / pDC->GetDeviceCaps(LOGPIXELSY) * 3 / 4;
    }
    else
    {
        // The whole grid's width on one page.
        m_szPrintArea.cx = GetVirtualWidth() + nMargins;
        m_szPrintArea.cy = m_szPaperPx.cx != 0 ? MulDiv(m_szPrintArea.cx, m_szPaperPx.cy, m_szPaperPx.cx) : 0;
    }

    m_nRowsSpace = m_szPrintArea.cy - GetFixedRowHeight()
                   - (m_nHeaderLines + m_nFooterLines + 2 * m_nGapLines) * m_szAvgChar.cy;
    const int nPagesDown = BandCount(GetFixedRowCount(), GetRowCount(), m_nRowsSpace,
                                     [this](int row) { return GetRowHeight(row); });
    m_nColsSpace = m_szPrintArea.cx - GetFixedColumnWidth() - nMargins;
    m_nPagesAcross = 1;
    if (m_bWysiwygPrinting)
    {
        m_nPagesAcross = BandCount(GetFixedColumnCount(), GetColumnCount(), m_nColsSpace,
                                   [this](int col) { return GetColumnWidth(col); });
    }
    m_nPageTotal = nPagesDown * m_nPagesAcross;

    pInfo->SetMaxPage(m_nPageTotal);
    pInfo->m_nCurPage = 1;
    ReleaseDC(pScreenDC);
    pDC->SelectObject(pOldFont);
}

void CGridCtrl::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
    m_fontPrint.DeleteObject();
}

// ---- One page ------------------------------------------------------------------------------------------

void CGridCtrl::PrintCellAt(CDC* pDC, int nRow, int nCol, const CRect& rect)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL || pCell->IsMergeWithOthers())
    {
        return;  // a cell covered by another cell's block prints nothing
    }
    CRect rcCell = rect;
    CRect rcBlock;
    if (pCell->IsMerged() && GetCellRangeRect(pCell->GetMergeRange(), rcBlock))
    {
        rcCell = rcBlock;
        rcCell.OffsetRect(rect.left - rcBlock.left, rect.top - rcBlock.top);
    }
    pCell->PrintCell(pDC, nRow, nCol, rcCell);
}

void CGridCtrl::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == NULL || pInfo == NULL || m_nPagesAcross < 1)
    {
        return;
    }
    CFont* pOldFont = pDC->SelectObject(&m_fontPrint);
    const int nMargins = (m_nLeftChars + m_nRightChars) * m_szAvgChar.cx;
    const int nLeft = m_nLeftChars * m_szAvgChar.cx;

    // x = 0 is the left margin.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(m_szPrintArea);
    pDC->SetViewportExt(m_szPaperPx);
    pDC->SetWindowOrg(-nLeft, 0);

    pInfo->m_rectDraw.SetRect(0, 0, m_szPrintArea.cx - nMargins, m_nHeaderLines * m_szAvgChar.cy);
    PrintHeader(pDC, pInfo);
    // y = 0 becomes the top of the page's first data row.
    pDC->OffsetWindowOrg(0, -m_nHeaderLines * m_szAvgChar.cy);
    pDC->OffsetWindowOrg(0, -m_nGapLines * m_szAvgChar.cy);
    pDC->OffsetWindowOrg(0, -GetFixedRowHeight());

    // Pages go across first: page p is band (p - 1) / across down, part (p - 1) % across across.
    const int nPage = (int)pInfo->m_nCurPage;
    const int nBandDown = (nPage - 1) / m_nPagesAcross;
    const int nPartAcross = (nPage - 1) % m_nPagesAcross;
    m_nFirstPrintRow = FirstItemOfBand(GetFixedRowCount(), GetRowCount(), nBandDown, m_nRowsSpace,
                                       [this](int row) { return GetRowHeight(row); });
    m_nFirstPrintCol = FirstItemOfBand(GetFixedColumnCount(), GetColumnCount(), nPartAcross, m_nColsSpace,
                                       [this](int col) { return GetColumnWidth(col); });

    PrintRowButtons(pDC, pInfo);

    // The headings are as wide as the fixed columns and the page's columns together.
    pDC->OffsetWindowOrg(0, GetFixedRowHeight());
    m_nColsSpace += GetFixedColumnWidth();
    if (nPartAcross == 0)
    {
        const int nFirstCol = m_nFirstPrintCol;
        m_nFirstPrintCol = 0;
        PrintColumnHeadings(pDC, pInfo);
        m_nFirstPrintCol = nFirstCol;
    }
    else
    {
        PrintColumnHeadings(pDC, pInfo);
    }
    m_nColsSpace -= GetFixedColumnWidth();
    // (0, 0) becomes the top-left data cell of the page.
    pDC->OffsetWindowOrg(-GetFixedColumnWidth(), -GetFixedRowHeight());

    if (m_nFirstPrintRow >= GetRowCount())
    {
        pDC->SelectObject(pOldFont);
        return;
    }

    // A cell's rectangle is inclusive and starts one unit after the previous cell's edges.
    CRect rect;
    rect.bottom = -1;
    for (int row = m_nFirstPrintRow; row < GetRowCount(); row++)
    {
        const int nTop = rect.bottom + 1;
        const int nBottom = nTop + GetRowHeight(row) - 1;
        if (nBottom >= m_nRowsSpace)
        {
            break;
        }
        rect.top = nTop;
        rect.bottom = nBottom;
        rect.right = -1;
        for (int col = m_nFirstPrintCol; col < GetColumnCount(); col++)
        {
            rect.left = rect.right + 1;
            rect.right = rect.left + GetColumnWidth(col) - 1;
            if (rect.right >= m_nColsSpace)
            {
                break;
            }
            PrintCellAt(pDC, row, col, rect);
        }
    }

    // Merged blocks may reach below the last row printed: white covers them to the page's end.
    const int nPageBottom = m_szPrintArea.cy - (m_nHeaderLines + m_nGapLines) * m_szAvgChar.cy - GetFixedRowHeight();
    pDC->FillSolidRect(CRect(-GetFixedColumnWidth() - nLeft, rect.bottom + 1, m_szPrintArea.cx, nPageBottom),
                       RGB(255, 255, 255));

    pInfo->m_rectDraw.SetRect(0, 0, m_szPrintArea.cx - nMargins, m_nFooterLines * m_szAvgChar.cy);
    pDC->SetWindowOrg(-nLeft, -m_szPrintArea.cy + m_nFooterLines * m_szAvgChar.cy);
    PrintFooter(pDC, pInfo);
    pDC->SetWindowOrg(0, 0);
    pDC->SelectObject(pOldFont);
}
