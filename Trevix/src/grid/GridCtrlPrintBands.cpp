// CGridCtrl: the parts of a printed page around the cells: the header and footer bands, the
// column headings (the fixed rows) and the row headings (the fixed columns).
#include <Trevix/GridCtrl.h>

#include <ctime>
#include <cwchar>

namespace
{
// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX prints an ampersand in a
// window title as it stands instead of underlining the next letter.
const UINT kBandText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// The print font made bold, selected with a transparent background until it goes.
class CBoldPrintFont
{
public:
    // Copies the print font's description and changes only the weight, so fontPrint must already
    // be created, as OnBeginPrinting does. pDC is used unchecked and must outlive the object.
    CBoldPrintFont(CDC* pDC, CFont& fontPrint) : m_pDC(pDC)
    {
        LOGFONTW lf = {};
        fontPrint.GetLogFont(&lf);
        lf.lfWeight = FW_BOLD;
        m_font.CreateFontIndirect(&lf);
        m_pOldFont = m_pDC->SelectObject(&m_font);
        m_nOldBkMode = m_pDC->SetBkMode(TRANSPARENT);
    }
    ~CBoldPrintFont()
    {
        // The old font goes back before m_font is destroyed, which happens after this body: GDI
        // must not delete a font that is still selected.
        m_pDC->SetBkMode(m_nOldBkMode);
        m_pDC->SelectObject(m_pOldFont);
    }

private:
    CDC* m_pDC;
    CFont m_font;
    CFont* m_pOldFont;
    int m_nOldBkMode;
};

// LineTo leaves out its end point, so the line covers nLeft to nRight - 1. The pen is one logical
// unit wide and is scaled to the paper with the rest of the page.
void BlackLine(CDC* pDC, int nLeft, int nRight, int y)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(nLeft, y);
    pDC->LineTo(nRight, y);
    pDC->SelectObject(pOldPen);
}
} // namespace

// OnPrint sets m_rectDraw to the band and puts y = 0 at the top of the page. Both titles share one
// rectangle, one centred and one at the right, and an empty title is skipped. The inner block ends
// the bold font before the line is drawn under the band.
void CGridCtrl::PrintHeader(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rect(pInfo->m_rectDraw);
    {
        CBoldPrintFont bold(pDC, m_fontPrint);
        const CString strWindow = GetPrintWindowTitle();
        if (!strWindow.IsEmpty())
        {
            pDC->DrawText(strWindow, -1, rect, DT_CENTER | kBandText);
        }
        const CString strApp = GetPrintAppTitle();
        if (!strApp.IsEmpty())
        {
            pDC->DrawText(strApp, -1, rect, DT_RIGHT | kBandText);
        }
    }
    BlackLine(pDC, rect.left, rect.right, rect.bottom);
}

// OnPrint first moves the window origin so that y = 0 is the top of the footer: with a print area
// 1000 high and a footer of 32, the origin is -968 and the band fills the last 32 units.
void CGridCtrl::PrintFooter(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rect(pInfo->m_rectDraw);
    BlackLine(pDC, rect.left, rect.right, rect.top);

    CBoldPrintFont bold(pDC, m_fontPrint);
    const COLORREF clrOldText = pDC->SetTextColor(RGB(0, 0, 0));
    CString strPage;
    strPage.Format(L"Page %d of %d", (int)pInfo->m_nCurPage, m_nPageTotal);
    pDC->DrawText(strPage, -1, rect, DT_LEFT | kBandText);

    wchar_t szDate[128] = L"";
    const time_t now = time(NULL);
    const struct tm* pLocal = localtime(&now);
    if (pLocal != NULL)
    {
        wcsftime(szDate, sizeof(szDate) / sizeof(szDate[0]), L"%c", pLocal);
    }
    pDC->DrawText(szDate, -1, rect, DT_RIGHT | kBandText);
    pDC->SetTextColor(clrOldText);
}

// Expects y = 0 at the top of the headings and m_nColsSpace already widened by the fixed columns,
// which OnPrint does around the call. With m_nFirstPrintCol at 0 a single run covers the fixed
// columns and the rest; with two fixed columns and a part starting at column 9, columns 0 and 1
// are printed, then 9 onwards.
void CGridCtrl::PrintColumnHeadings(CDC* pDC, CPrintInfo* /*pInfo*/)
{
    CFont* pOldFont = pDC->SelectObject(&m_fontPrint);
    CRect rect;
    rect.bottom = -1;
    int bFirstRow = TRUE;
    for (int row = 0; row < GetFixedRowCount(); row++)
    {
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + GetRowHeight(row) - 1;
        rect.right = -1;
        // On later parts across, the fixed columns come first, then the part's own columns.
        if (m_nFirstPrintCol != 0)
        {
            PrintFixedRowCells(0, GetFixedColumnCount(), row, rect, pDC, bFirstRow);
        }
        PrintFixedRowCells(m_nFirstPrintCol, GetColumnCount(), row, rect, pDC, bFirstRow);
        bFirstRow = FALSE;
    }
    pDC->SelectObject(pOldFont);
}

// rect carries the position between calls: each cell starts at rect.right + 1, so a second call
// for the same row continues where the first ended.
void CGridCtrl::PrintFixedRowCells(int nStartColumn, int nStopColumn, int& row, CRect& rect, CDC* pDC,
                                   int& /*bFirstRow*/)
{
    for (int col = nStartColumn; col < nStopColumn; col++)
    {
        rect.left = rect.right + 1;
        rect.right = rect.left + GetColumnWidth(col) - 1;
        // Right edges are inclusive: widths 60 and 40 end at 99 and fit a space of 100, one unit
        // more does not. This agrees with BandCount and FirstItemOfBand, so the column refused
        // here is the one that opens the next part.
        if (rect.right >= m_nColsSpace)
        {
            break;
        }
        PrintCellAt(pDC, row, col, rect);
    }
}

void CGridCtrl::PrintRowButtons(CDC* pDC, CPrintInfo* /*pInfo*/)
{
    CFont* pOldFont = pDC->SelectObject(&m_fontPrint);
    const bool bHorzLines = m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH;
    const bool bVertLines = m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH;
    bool bFirst = true;
    CRect rect;
    rect.bottom = -1;
    for (int row = m_nFirstPrintRow; row < GetRowCount(); row++)
    {
        const int nTop = rect.bottom + 1;
        const int nBottom = nTop + GetRowHeight(row) - 1;
        // The same test as in OnPrint's cell loop, so row headings and cells stop at the same row.
        if (nBottom >= m_nRowsSpace)
        {
            break;
        }
        rect.top = nTop;
        rect.bottom = nBottom;
        rect.right = -1;
        for (int col = 0; col < GetFixedColumnCount(); col++)
        {
            rect.left = rect.right + 1;
            rect.right = rect.left + GetColumnWidth(col) - 1;
            PrintCellAt(pDC, row, col, rect);
            if (bHorzLines)
            {
                // LineTo stops short of rect.right, so the next column's line starts one unit
                // early to close the gap: after a column at 0 to 49 the line ends at 48 and the
                // next begins at 49.
                const int nOverlap = (col == 0) ? 0 : 1;
                pDC->MoveTo(rect.left - nOverlap, rect.bottom);
                pDC->LineTo(rect.right, rect.bottom);
                // Only the first row needs a line above it; for later rows, rect.top - 1 is the
                // bottom line of the row before.
                if (bFirst)
                {
                    pDC->MoveTo(rect.left - nOverlap, rect.top - 1);
                    pDC->LineTo(rect.right, rect.top - 1);
                }
            }
            if (bVertLines)
            {
                pDC->MoveTo(rect.right, rect.top);
                pDC->LineTo(rect.right, rect.bottom);
                if (col == 0)
                {
                    pDC->MoveTo(rect.left, rect.top);
                    pDC->LineTo(rect.left, rect.bottom);
                }
            }
        }
        bFirst = false;
    }
    pDC->SelectObject(pOldFont);
}
