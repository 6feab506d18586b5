// Grid printing: each page printed into an enhanced metafile (a memory printer context of the
// screen's size), with the texts that land on it read back from its records; the job itself
// driven through the print dialog's test hook.
#include "GridPaintSupport.h"

#include <fw/CommonDialog.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>

#include <set>
#include <string>
#include <vector>

using namespace painttest;

namespace
{
// The grid with its printing state in reach, counting the job's steps.
class CPrintGrid : public CGridCtrl
{
public:
    CPrintGrid() : CGridCtrl(0, 0, 0, 0) {}
    int RowsSpace() const { return m_nRowsSpace; }
    int ColsSpace() const { return m_nColsSpace; }
    int PagesAcross() const { return m_nPagesAcross; }
    int PageTotal() const { return m_nPageTotal; }
    bool HasPrintFont() const { return m_fontPrint.GetSafeHandle() != NULL; }

    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        // Each override notes its step before handing the call on, so m_steps shows the order in
        // which the job made its calls whatever the base class then does with them.
        m_steps += "begin ";
        CGridCtrl::OnBeginPrinting(pDC, pInfo);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_steps += "page ";
        CGridCtrl::OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        m_steps += "end ";
        CGridCtrl::OnEndPrinting(pDC, pInfo);
    }
    // One word and a space for each call: "begin end " stands for a job that was prepared and
    // ended with no page between.
    std::string m_steps;
};

// A printer context recording into a metafile of the screen's size.
class CPrintedPage
{
public:
    CPrintedPage()
    {
        // The frame is the whole page, so that a picture of it shows the page as laid out.
        HDC hScreen = ::GetDC(NULL);
        // HORZSIZE and VERTSIZE come in millimetres, while the frame of an enhanced metafile is
        // given in hundredths of a millimetre. A screen 508 mm wide thus gives a frame 50800 wide.
        const CRect frame(0, 0, ::GetDeviceCaps(hScreen, HORZSIZE) * 100, ::GetDeviceCaps(hScreen, VERTSIZE) * 100);
        m_dc.Attach(::CreateEnhMetaFileW(hScreen, NULL, frame, NULL));
        ::ReleaseDC(NULL, hScreen);
        // Set by hand because the context was made from the screen's and not by a print job.
        m_dc.m_bPrinting = TRUE;
    }
    ~CPrintedPage()
    {
        // Closing first turns a page still being recorded into a metafile handle, so a page whose
        // texts were never read is freed as well.
        Close();
        if (m_hMeta != NULL)
            ::DeleteEnhMetaFile(m_hMeta);
    }
    CDC& DC() { return m_dc; }
    void Close()
    {
        // Detach leaves m_dc empty, so a second call does nothing and keeps the handle from the
        // first. Texts, Save and the destructor can therefore each call Close, in whatever order
        // they come.
        if (m_dc.GetSafeHdc() != NULL)
            m_hMeta = ::CloseEnhMetaFile(m_dc.Detach());
    }
    // The texts drawn, in order.
    std::vector<std::string> Texts()
    {
        // The records can be read only from a finished metafile; nothing more can be drawn on this
        // page afterwards.
        Close();
        std::vector<std::string> texts;
        // With no buffer the call just returns the size needed, and the second call fills the
        // bytes.
        const UINT nSize = ::GetEnhMetaFileBits(m_hMeta, 0, NULL);
        std::vector<BYTE> bits(nSize);
        ::GetEnhMetaFileBits(m_hMeta, nSize, bits.data());
        // Records lie one after another, each starting with its type and its own size in bytes.
        // The condition makes sure that a whole record header is left before it is read.
        for (size_t nAt = 0; nAt + sizeof(EMR) <= bits.size();)
        {
            const EMR* pRecord = (const EMR*)&bits[nAt];
            if (pRecord->iType == EMR_EXTTEXTOUTW)
            {
                const EMREXTTEXTOUTW* pText = (const EMREXTTEXTOUTW*)pRecord;
                // offString counts bytes from the start of the record, not from emrtext, hence the
                // step through a byte pointer.
                const wchar_t* psz = (const wchar_t*)((const BYTE*)pText + pText->emrtext.offString);
                // The length comes from nChars; the string in the record need not end in a zero.
                texts.push_back(fwtest::Utf8(std::wstring(psz, pText->emrtext.nChars)));
            }
            // A record of size zero would leave nAt where it is and the loop would never end.
            if (pRecord->nSize == 0)
                break;
            nAt += pRecord->nSize;
        }
        return texts;
    }
    // Saves a picture of the page (half size) for looking at.
    void Save(const wchar_t* pszName)
    {
        Close();
        fwtest::Canvas canvas(960, 540);
        // Playing the metafile stretches its frame to this rectangle, so a screen that is not 16
        // by 9 gives a picture with changed proportions.
        CRect rect(0, 0, 960, 540);
        ::PlayEnhMetaFile(canvas.DC().GetSafeHdc(), m_hMeta, rect);
        // The window shows a copy, so the canvas keeps its own bitmap. The copy is deleted after
        // the window that displays it is gone.
        HBITMAP hCopy = (HBITMAP)::CopyImage(canvas.Bitmap(), IMAGE_BITMAP, 0, 0, 0);
        HWND hShow = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_BITMAP, 0, 0, 960, 540, NULL, NULL,
                                       NULL, NULL);
        ::SendMessageW(hShow, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hCopy);
        ::UpdateWindow(hShow);
        fwtest::PumpPending();
        fwtest::SaveWindowPng(hShow, pszName);
        ::DestroyWindow(hShow);
        ::DeleteObject(hCopy);
    }

private:
    CDC m_dc;
    HENHMETAFILE m_hMeta = NULL;
};

std::string CellText(int nRow, int nCol)
{
    // Must give the same form as the format string in Build, for instance "r2c3" for row 2 and
    // column 3, or no comparison of cell texts can succeed.
    return "r" + std::to_string(nRow) + "c" + std::to_string(nCol);
}

class PrintTest : public PaintTest
{
protected:
    // Rows by columns of the given sizes, the first row and column fixed, each cell "r<row>c<col>".
    CPrintGrid& Build(int nRows, int nCols, int nColWidth = 60)
    {
        m_pPrint = new CPrintGrid;
        Make(m_pPrint);
        StandardLayout(*m_pPrint, nRows, nCols);
        for (int col = 0; col < nCols; col++)
            m_pPrint->SetColumnWidth(col, nColWidth);
        // The fixed cells get texts too, which is how the tests recognise the headings repeated on
        // a page.
        for (int row = 0; row < nRows; row++)
            for (int col = 0; col < nCols; col++)
                m_pPrint->SetItemTextFmt(row, col, L"r%dc%d", row, col);
        return *m_pPrint;
    }
    void Begin(CPrintInfo& info)
    {
        // This context serves for measuring only and is dropped at the end of the call. What
        // OnBeginPrinting works out stays in the grid and in info, and PrintPage relies on both,
        // so Begin has to come first.
        CPrintedPage setup;
        m_pPrint->OnBeginPrinting(&setup.DC(), &info);
    }
    std::vector<std::string> PrintPage(CPrintInfo& info, UINT nPage, const wchar_t* pszPicture = NULL)
    {
        // A fresh metafile for each page keeps the texts of one page apart from those of the next.
        CPrintedPage page;
        // OnPrint learns from the print information which page to draw; here the test sets it in
        // place of the job's own loop.
        info.m_nCurPage = nPage;
        m_pPrint->OnPrint(&page.DC(), &info);
        std::vector<std::string> texts = page.Texts();
        if (pszPicture != NULL)
            page.Save(pszPicture);
        return texts;
    }
    // The cell texts of a page: what it should hold is the fixed row over its columns, the fixed
    // column beside its rows and its cells.
    static std::set<std::string> CellTexts(const std::vector<std::string>& texts)
    {
        // A set forgets order and repeats, so these comparisons show which cells are on a page but
        // not whether one was drawn twice.
        std::set<std::string> cells;
        for (const std::string& text : texts)
            if (text.size() > 1 && text[0] == 'r' && isdigit((unsigned char)text[1]))
                cells.insert(text);
        return cells;
    }
    static std::set<std::string> Expected(int nFirstRow, int nLastRow, int nFirstCol, int nLastCol)
    {
        // The corner cell belongs to every page. Both ends of the ranges count: rows 1 to 2 with
        // column 1 give r0c0, r0c1, r1c0, r1c1, r2c0 and r2c1.
        std::set<std::string> cells = {CellText(0, 0)};
        for (int col = nFirstCol; col <= nLastCol; col++)
            cells.insert(CellText(0, col));
        for (int row = nFirstRow; row <= nLastRow; row++)
        {
            cells.insert(CellText(row, 0));
            for (int col = nFirstCol; col <= nLastCol; col++)
                cells.insert(CellText(row, col));
        }
        return cells;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text)
    {
        // The whole text has to match, so a footer drawn in several pieces would not be found.
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Set by Build, which must run before Begin or PrintPage.
    CPrintGrid* m_pPrint = nullptr;
};
} // namespace

TEST_F(PrintTest, RowsFlowOverPagesWithTheHeadingsOnEachAndAllColumnsOnOne)
{
    const int nRows = 41;  // 40 data rows
    CPrintGrid& grid = Build(nRows, 4);
    CPrintInfo info;
    Begin(info);
    // Rows are taken as 20 high, and the division drops a row that would fit only in part.
    const int nPerPage = grid.RowsSpace() / 20;
    ASSERT_GT(nPerPage, 0) << "rows space " << grid.RowsSpace();
    // Rounded up so that a last, partly filled page counts: with 15 rows a page, (40 + 14) / 15
    // gives 3.
    const int nPages = (40 + nPerPage - 1) / nPerPage;
    EXPECT_EQ(nPages, grid.PageTotal());
    EXPECT_EQ((UINT)nPages, info.GetMaxPage());
    EXPECT_EQ(1, grid.PagesAcross()) << "the page is as wide as the grid";
    EXPECT_EQ(1u, info.m_nCurPage);
    EXPECT_TRUE(grid.HasPrintFont());

    for (int nPage = 1; nPage <= nPages; nPage++)
    {
        SCOPED_TRACE("page " + std::to_string(nPage));
        const std::vector<std::string> texts = PrintPage(info, nPage, nPage == 2 ? L"grid_print_page2.png" : NULL);
        // With 15 rows a page, page 2 holds rows 16 to 30, and page 3 starts at 31 and is cut off
        // at row 40 by the minimum below.
        const int nFirst = 1 + (nPage - 1) * nPerPage;
        const int nLast = std::min(nRows - 1, nFirst + nPerPage - 1);
        // Comparing whole sets catches a cell that strayed onto the page as well as one that is
        // missing.
        EXPECT_EQ(Expected(nFirst, nLast, 1, 3), CellTexts(texts));
        EXPECT_TRUE(Has(texts, "Page " + std::to_string(nPage) + " of " + std::to_string(nPages)));
        EXPECT_TRUE(Has(texts, "grid test")) << "the parent's title in the header";
    }
    // Ending the job has to release the print font even when no context is passed.
    grid.OnEndPrinting(NULL, &info);
    EXPECT_FALSE(grid.HasPrintFont());
}

TEST_F(PrintTest, WysiwygPagesGoAcrossFirst)
{
    const int nRows = 61;
    const int nCols = 7;  // 6 data columns of 400
    CPrintGrid& grid = Build(nRows, nCols, 400);
    // The fixed column comes back on each page, so it is kept narrow here and the data columns
    // alone have the width of 400.
    grid.SetColumnWidth(0, 60);
    // Has to be set before Begin, where the division into pages is worked out.
    grid.EnableWysiwygPrinting(TRUE);
    CPrintInfo info;
    Begin(info);
    const int nRowsPerBand = grid.RowsSpace() / 20;
    const int nColsPerPart = grid.ColsSpace() / 400;
    ASSERT_GT(nRowsPerBand, 0);
    ASSERT_GT(nColsPerPart, 0);
    const int nBands = (nRows - 1 + nRowsPerBand - 1) / nRowsPerBand;
    // Rounded up like the bands: 6 data columns at 4 to a page need (6 + 3) / 4 = 2 parts.
    const int nParts = (nCols - 1 + nColsPerPart - 1) / nColsPerPart;
    ASSERT_GT(nParts, 1) << "the grid is wider than a page";
    EXPECT_EQ(nParts, grid.PagesAcross());
    EXPECT_EQ(nBands * nParts, grid.PageTotal());

    for (int nPage = 1; nPage <= nBands * nParts; nPage++)
    {
        SCOPED_TRACE("page " + std::to_string(nPage));
        // Pages run through all parts of one band before the next band starts. With 2 parts, page
        // 1 is band 0 part 0, page 2 is band 0 part 1 and page 3 is band 1 part 0.
        const int nBand = (nPage - 1) / nParts;
        const int nPart = (nPage - 1) % nParts;
        const int nFirstRow = 1 + nBand * nRowsPerBand;
        const int nLastRow = std::min(nRows - 1, nFirstRow + nRowsPerBand - 1);
        const int nFirstCol = 1 + nPart * nColsPerPart;
        const int nLastCol = std::min(nCols - 1, nFirstCol + nColsPerPart - 1);
        const std::vector<std::string> texts = PrintPage(info, nPage, nPage == 2 ? L"grid_print_across.png" : NULL);
        EXPECT_EQ(Expected(nFirstRow, nLastRow, nFirstCol, nLastCol), CellTexts(texts));
    }
}

TEST_F(PrintTest, AGridOfHeadingsOnlyPrintsOnePageWithoutFooter)
{
    // The single row is the fixed one, so there are no data rows to divide into pages, and the
    // count must still come to 1 and not 0.
    CPrintGrid& grid = Build(1, 3);
    CPrintInfo info;
    Begin(info);
    EXPECT_EQ(1, grid.PageTotal());
    const std::vector<std::string> texts = PrintPage(info, 1);
    EXPECT_EQ((std::set<std::string>{"r0c0", "r0c1", "r0c2"}), CellTexts(texts));
    EXPECT_TRUE(Has(texts, "grid test"));
    for (const std::string& text : texts)
        EXPECT_EQ(std::string::npos, text.find("Page")) << "no footer: " << text;
}

TEST_F(PrintTest, AMergedBlockPrintsOnceWithItsFirstCell)
{
    CPrintGrid& grid = Build(5, 4);
    // The block covers rows 1 to 2 and columns 1 to 2. Build gave all four cells a text, so the
    // three missing ones were held back by the merge and were not just empty.
    grid.MergeCells(1, 1, 2, 2);
    CPrintInfo info;
    Begin(info);
    const std::vector<std::string> texts = PrintPage(info, 1, L"grid_print_merged.png");
    const std::set<std::string> cells = CellTexts(texts);
    EXPECT_EQ(1u, cells.count("r1c1"));
    EXPECT_EQ(0u, cells.count("r1c2")) << "covered by the block";
    EXPECT_EQ(0u, cells.count("r2c1"));
    EXPECT_EQ(0u, cells.count("r2c2"));
    EXPECT_EQ(1u, cells.count("r3c3"));
}

TEST_F(PrintTest, MarginsKeepWhatANegativeValueLeaves)
{
    CPrintGrid& grid = Build(2, 2);
    // Only the second value, the footer, is given; the expected numbers below show the other six
    // still at their defaults.
    grid.SetPrintMarginInfo(-1, 5, -1, -1, -1, -1, -1);
    int n[7] = {};
    grid.GetPrintMarginInfo(n[0], n[1], n[2], n[3], n[4], n[5], n[6]);
    EXPECT_EQ((std::vector<int>{2, 5, 4, 4, 1, 1, 1}), std::vector<int>(n, n + 7));

    // A taller footer leaves less room for rows.
    CPrintInfo info;
    Begin(info);
    const int nSpace = grid.RowsSpace();
    grid.SetPrintMarginInfo(-1, 2, -1, -1, -1, -1, -1);
    // The room for rows is worked out at the beginning of a job, so the smaller footer shows only
    // after a second Begin.
    Begin(info);
    EXPECT_GT(grid.RowsSpace(), nSpace);
}

namespace
{
// The hook is a plain function and can capture nothing, so the test hands it the answer, and reads
// back the flags and the number of calls, through these globals.
DWORD g_dwDialogFlags = 0;
INT_PTR g_nDialogAnswer = IDCANCEL;
int g_nDialogs = 0;

INT_PTR CALLBACK AnswerPrintDialog(CCommonDialog* pDialog)
{
    g_nDialogs++;
    // Holds as long as print dialogs are the only common dialogs opened while the hook is set.
    CPrintDialog* pPrint = static_cast<CPrintDialog*>(pDialog);
    g_dwDialogFlags = pPrint->m_pd.Flags;
    if (g_nDialogAnswer == IDOK)
    {
        // A metafile context: it takes drawing but no document, as a printer that refuses the job.
        HDC hScreen = ::GetDC(NULL);
        pPrint->m_pd.hDC = ::CreateEnhMetaFileW(hScreen, NULL, NULL, NULL);
        ::ReleaseDC(NULL, hScreen);
    }
    return g_nDialogAnswer;
}
} // namespace

TEST_F(PrintTest, TheJobAsksForAPrinterAndPrintsNothingWhenRefused)
{
    CPrintGrid& grid = Build(5, 4);
    AFX_COMMONDIALOG_HOOK pOldHook = AfxSetCommonDialogHook(AnswerPrintDialog);

    g_nDialogs = 0;
    g_nDialogAnswer = IDCANCEL;
    grid.Print();
    EXPECT_EQ(1, g_nDialogs);
    const DWORD dwWanted = PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE;
    // The mask checks that these four flags are present and lets the dialog carry others.
    EXPECT_EQ(dwWanted, g_dwDialogFlags & dwWanted);
    EXPECT_EQ("", grid.m_steps) << "a cancelled dialog ends the job before it starts";

    // A document that does not start prints no page.
    g_nDialogAnswer = IDOK;
    grid.Print();
    // The preparation is still followed by its end although no document started, and that is what
    // frees the print font.
    EXPECT_EQ("begin end ", grid.m_steps);
    EXPECT_FALSE(grid.HasPrintFont());

    // A given dialog without a printer context: nothing.
    grid.m_steps.clear();
    // This dialog is never shown, so nothing has given it a printer context.
    CPrintDialog dialog(FALSE);
    grid.Print(&dialog);
    EXPECT_EQ("", grid.m_steps);
    EXPECT_EQ(2, g_nDialogs) << "a given dialog is not shown again";

    // A grid without a window asks for nothing and prints nothing.
    CPrintGrid unshown;
    unshown.Print();
    EXPECT_EQ("", unshown.m_steps);
    EXPECT_EQ(2, g_nDialogs);

    // The checks above are all EXPECT, which carry on after a failure, so this line is reached and
    // later tests do not inherit the hook.
    AfxSetCommonDialogHook(pOldHook);
}

TEST_F(PrintTest, NothingIsPreparedOrPrintedWithoutAContext)
{
    CPrintGrid& grid = Build(5, 4);
    CPrintInfo info;
    // Both steps have to cope with a null context: no font is made and the range of pages in info
    // is left alone.
    grid.OnBeginPrinting(NULL, &info);
    grid.OnPrint(NULL, &info);
    EXPECT_FALSE(grid.HasPrintFont());
    EXPECT_EQ(0xFFFFu, info.GetMaxPage()) << "the page count stays as the print information had it";
}
