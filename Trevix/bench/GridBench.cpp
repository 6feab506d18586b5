// Painting a system grid of 1,000 rows by 20 columns in a 1,600 x 900 window.
//
//   trevix_grid_bench [repeats]
//
// The grid holds system cells (two text columns) and symbol cells (eighteen signed number
// columns), bound to a view with the default face colours. The program prints, in
// milliseconds per run (median of the repeats, and the mean):
// - a full repaint into the window (WM_PAINT through the double buffer) and into a memory DC
//   (OnDraw);
// - an update of 200 visible cells' texts and colours, repainted by the deferred-redraw tick
//   that draws only those cells, and the tick alone;
// - a batch insert of 1,000 rows;
// and beside each, measured in the same run, plain FillRect + DrawTextW of the same visible
// cells (all of them, or the 200) in the same font, without the grid. Two more lines split the
// repaint: the cells' own drawing alone, and the same grid made of plain text cells.
// Last, selecting many cells of a 5,000 x 20 grid: all 100,000 at once (select-all) and the
// same block one row shorter, as each mouse move of a drag selects it again, beside the same
// for a tenth of the rows (linear work gives a ratio of about 10).
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCellSymbol.h>
#include <Trevix/GridCellSys.h>
#include <Trevix/GridCtrlSys.h>
#include <Trevix/IIoViewBase.h>
#include <fw/WindowDC.h>
#include <fw/WndClass.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdio.h>
#include <stdlib.h>
#include <vector>

namespace
{
const int kWidth = 1600;
const int kHeight = 900;
const int kRows = 1000;
const int kCols = 20;
const int kTextCols = 2;
const int kUpdatedCells = 200;

double NowMs()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Figure
{
    double median;
    double mean;
};

// Runs prepare (untimed) and then work (timed) repeats times.
Figure Measure(int repeats, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; i++)
    {
        prepare();
        const double start = NowMs();
        work();
        ::GdiFlush();
        times.push_back(NowMs() - start);
    }
    double sum = 0;
    for (double t : times)
    {
        sum += t;
    }
    std::sort(times.begin(), times.end());
    return Figure{times[times.size() / 2], sum / times.size()};
}

void Print(const char* what, const Figure& grid, const Figure& reference)
{
    printf("%-44s grid %8.3f ms (mean %8.3f)   bare GDI %8.3f ms (mean %8.3f)   ratio %5.2f\n", what, grid.median,
           grid.mean, reference.median, reference.mean, reference.median > 0 ? grid.median / reference.median : 0.0);
}

// The view the grid takes its colours and fonts from: the face scheme's default colours.
class CBenchView : public CWnd, public IIoViewBase
{
public:
    CBenchView()
    {
        for (int i = 0; i < ESCCount && i < CFaceScheme::GetSysColorObjectCount(); i++)
        {
            m_aIoViewColor[i] = CFaceScheme::GetSysColorObject(i)->m_clrDefault;
        }
    }
    COLORREF GetIoViewColor(E_SysColor eIndex) override { return m_aIoViewColor[eIndex]; }
    LOGFONTW* GetIoViewFont(E_SysFont eIndex) override { return &m_aIoViewFont[eIndex < FontCount ? eIndex : 0]; }
    CFont* GetIoViewFontObject(E_SysFont eIndex) override
    {
        const int i = eIndex < FontCount ? eIndex : 0;
        if (m_fonts[i].GetSafeHandle() == NULL)
        {
            m_fonts[i].CreateFontIndirect(&m_aIoViewFont[i]);
        }
        return &m_fonts[i];
    }
    int GetIoViewExtValue() override { return 0; }

private:
    CFont m_fonts[FontCount];
};

CString NumberText(std::mt19937& random)
{
    std::uniform_int_distribution<int> value(-99999, 99999);
    CString text;
    text.Format(L"%+d.%02d", value(random) / 100, abs(value(random)) % 100);
    return text;
}

void FillRow(CGridCtrlSys& grid, int row, std::mt19937& random)
{
    CString code;
    code.Format(L"cu26%02d", row % 100);
    grid.SetItemText(row, 0, code);
    grid.SetItemText(row, 1, L"沪铜主力");
    for (int col = kTextCols; col < kCols; col++)
    {
        grid.SetItemText(row, col, NumberText(random));
    }
}

void MakeSymbolCells(CGridCtrlSys& grid, int nFirstRow)
{
    for (int row = nFirstRow; row < grid.GetRowCount(); row++)
    {
        for (int col = kTextCols; col < kCols; col++)
        {
            grid.SetCellType(row, col, RUNTIME_CLASS(CGridCellSymbol));
        }
    }
}

void FillGrid(CGridCtrlSys& grid, std::mt19937& random)
{
    grid.SetColumnCount(kCols);
    grid.SetFixedRowCount(1);
    grid.SetRowCount(kRows + 1);
    MakeSymbolCells(grid, 1);
    for (int col = 0; col < kCols; col++)
    {
        CString title;
        title.Format(L"列%d", col);
        grid.SetItemText(0, col, title);
        grid.SetColumnWidth(col, kWidth / kCols);
    }
    for (int row = 1; row <= kRows; row++)
    {
        FillRow(grid, row, random);
        grid.SetRowHeight(row, 22);
    }
    grid.SetRowHeight(0, 24);
}

// The bare reference: each cell's rectangle filled and its text drawn, in the grid's font.
struct BareCell
{
    CRect rect;
    CString text;
    COLORREF back;
    COLORREF fore;
};

std::vector<BareCell> VisibleCells(CGridCtrlSys& grid)
{
    std::vector<BareCell> cells;
    const CCellRange range = grid.GetVisibleNonFixedCellRange();
    auto add = [&](int row, int col) {
        CRect rect;
        if (grid.GetCellRect(row, col, rect))
        {
            const bool bOdd = (row % 2) != 0;
            cells.push_back(BareCell{rect, grid.GetItemText(row, col), bOdd ? RGB(20, 20, 24) : RGB(0, 0, 0), RGB(230, 230, 230)});
        }
    };
    for (int col = 0; col < kCols; col++)
    {
        add(0, col);
    }
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); row++)
    {
        for (int col = range.GetMinCol(); col <= range.GetMaxCol(); col++)
        {
            add(row, col);
        }
    }
    return cells;
}

void DrawBare(HDC hdc, HFONT hFont, const std::vector<BareCell>& cells)
{
    HGDIOBJ hOldFont = ::SelectObject(hdc, hFont);
    ::SetBkMode(hdc, TRANSPARENT);
    for (const BareCell& cell : cells)
    {
        HBRUSH hBrush = ::CreateSolidBrush(cell.back);
        ::FillRect(hdc, &cell.rect, hBrush);
        ::DeleteObject(hBrush);
        ::SetTextColor(hdc, cell.fore);
        RECT rcText = cell.rect;
        ::DrawTextW(hdc, cell.text, cell.text.GetLength(), &rcText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    ::SelectObject(hdc, hOldFont);
}

// Selecting every cell of a rows x 20 grid, then the block one row shorter (a drag's move).
struct SelectionFigures
{
    Figure all;
    Figure again;
};

SelectionFigures MeasureSelection(CWnd& parent, int repeats, int rows)
{
    CGridCtrl grid;
    grid.Create(CRect(0, 0, kWidth, kHeight), &parent, 1003, WS_CHILD);
    grid.SetColumnCount(kCols);
    grid.SetFixedRowCount(1);
    grid.SetRowCount(rows + 1);
    const int last = rows;
    auto clear = [&] { grid.SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE); };
    SelectionFigures figures;
    figures.all = Measure(repeats, clear, [&] { grid.SetSelectedRange(1, 0, last, kCols - 1, FALSE, TRUE); });
    figures.again = Measure(
        repeats, [&] { grid.SetSelectedRange(1, 0, last, kCols - 1, FALSE, TRUE); },
        [&] { grid.SetSelectedRange(1, 0, last - 1, kCols - 1, FALSE, TRUE); });
    if (grid.GetSelectedCount() != (rows - 1) * kCols)
    {
        fprintf(stderr, "selection: %d cells selected, %d expected\n", grid.GetSelectedCount(), (rows - 1) * kCols);
    }
    grid.DestroyWindow();
    return figures;
}

void PrintSelection(const char* what, const Figure& many, const Figure& tenth)
{
    printf("%-44s 100,000 cells %8.3f ms (mean %8.3f)   10,000 cells %8.3f ms   ratio %5.2f\n", what, many.median,
           many.mean, tenth.median, tenth.median > 0 ? many.median / tenth.median : 0.0);
}

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}
} // namespace

int main(int argc, char** argv)
{
    const int repeats = argc > 1 ? std::max(3, atoi(argv[1])) : 30;
    std::mt19937 random(20261217);

    CFaceScheme scheme;
    for (int i = 0; i < ESCCount && i < CFaceScheme::GetSysColorObjectCount(); i++)
    {
        scheme.m_aSysColor[i] = CFaceScheme::GetSysColorObject(i)->m_clrDefault;
    }
    CBenchView view;
    if (!view.CreateEx(0, AfxRegisterWndClass(0), L"grid bench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kWidth,
                       kHeight, NULL, NULL))
    {
        fprintf(stderr, "no window\n");
        return 1;
    }
    CGridCtrlSys grid;
    if (!grid.Create(CRect(0, 0, kWidth, kHeight), &view, 1001, WS_CHILD | WS_VISIBLE))
    {
        fprintf(stderr, "no grid\n");
        return 1;
    }
    grid.SetIoViewBase(&view);
    grid.KillTimer(CGridCtrl::TimerBlink);  // ticks come only from the benchmark
    grid.KillTimer(CGridCtrl::TimerDeferredRedraw);
    FillGrid(grid, random);
    Pump();

    CFont* pFont = view.GetIoViewFontObject(ESFNormal);
    HFONT hFont = (HFONT)pFont->GetSafeHandle();
    const std::vector<BareCell> visible = VisibleCells(grid);
    printf("system grid %d x %d (%d text, %d symbol columns) in %d x %d, %d visible cells, %d repeats\n", kRows, kCols,
           kTextCols, kCols - kTextCols, kWidth, kHeight, (int)visible.size(), repeats);

    auto nothing = [] {};

    // Full repaint into the window.
    const Figure windowGrid = Measure(repeats, [&] { grid.Invalidate(FALSE); }, [&] { grid.UpdateWindow(); });
    const Figure windowBare = Measure(repeats, nothing, [&] {
        CClientDC dc(&grid);
        DrawBare(dc.GetSafeHdc(), hFont, visible);
    });
    Print("full repaint, window", windowGrid, windowBare);

    // Full repaint into a memory DC.
    CClientDC screen(&grid);
    CDC memDC;
    memDC.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    const Figure memGrid = Measure(repeats, nothing, [&] { grid.OnDraw(&memDC); });
    const Figure memBare = Measure(repeats, nothing, [&] { DrawBare(memDC.GetSafeHdc(), hFont, visible); });
    Print("full repaint, memory DC", memGrid, memBare);
    // Where the repaint's time goes: the cells' own drawing of the same visible cells.
    const Figure cellsOnly = Measure(repeats, nothing, [&] {
        for (const BareCell& cell : visible)
        {
            const CCellID id = grid.GetCellFromPt(cell.rect.CenterPoint());
            CGridCellBase* pCell = grid.GetCell(id.row, id.col);
            if (pCell != NULL)
            {
                pCell->Draw(&memDC, id.row, id.col, cell.rect, TRUE);
            }
        }
    });
    Print("  of which the cells' own Draw", cellsOnly, memBare);
    {
        // The same repaint with the grid's plain text cells, to tell the grid's share from the
        // system cells'.
        CGridCtrl plain;
        plain.Create(CRect(0, 0, kWidth, kHeight), &view, 1002, WS_CHILD);
        plain.SetColumnCount(kCols);
        plain.SetFixedRowCount(1);
        plain.SetRowCount(kRows + 1);
        for (int col = 0; col < kCols; col++)
        {
            plain.SetColumnWidth(col, kWidth / kCols);
        }
        for (int row = 0; row <= kRows; row++)
        {
            plain.SetRowHeight(row, row == 0 ? 24 : 22);
            for (int col = 0; col < kCols; col++)
            {
                plain.SetItemText(row, col, grid.GetItemText(row, col));
            }
        }
        const Figure plainGrid = Measure(repeats, nothing, [&] { plain.OnDraw(&memDC); });
        Print("  the same with plain text cells", plainGrid, memBare);
        plain.DestroyWindow();
    }
    memDC.SelectObject(pOldBitmap);

    // 200 visible cells change text and colour; the deferred tick repaints them.
    const CCellRange range = grid.GetVisibleNonFixedCellRange();
    std::vector<CCellID> picked;
    std::vector<BareCell> pickedBare;
    std::uniform_int_distribution<int> pickRow(range.GetMinRow(), range.GetMaxRow());
    std::uniform_int_distribution<int> pickCol(kTextCols, range.GetMaxCol());
    const Figure updateGrid = Measure(
        repeats,
        [&] {
            picked.clear();
            for (int i = 0; i < kUpdatedCells; i++)
            {
                picked.push_back(CCellID(pickRow(random), pickCol(random)));
            }
        },
        [&] {
            for (size_t i = 0; i < picked.size(); i++)
            {
                const CCellID& cell = picked[i];
                grid.SetItemText(cell.row, cell.col, NumberText(random));
                grid.SetItemFgColour(cell.row, cell.col, (i % 2) ? RGB(246, 1, 0) : RGB(0, 153, 1));
                grid.DeferRedrawCell(cell);
            }
            grid.SendMessage(WM_TIMER, CGridCtrl::TimerDeferredRedraw, 0);
        });
    const Figure updateBare = Measure(
        repeats,
        [&] {
            pickedBare.clear();
            for (int i = 0; i < kUpdatedCells; i++)
            {
                const int row = pickRow(random);
                const int col = pickCol(random);
                CRect rect;
                grid.GetCellRect(row, col, rect);
                pickedBare.push_back(BareCell{rect, L"", RGB(0, 0, 0), (i % 2) ? RGB(246, 1, 0) : RGB(0, 153, 1)});
            }
        },
        [&] {
            for (BareCell& cell : pickedBare)
            {
                cell.text = NumberText(random);
            }
            CClientDC dc(&grid);
            DrawBare(dc.GetSafeHdc(), hFont, pickedBare);
        });
    Print("200-cell update, changed cells repainted", updateGrid, updateBare);
    // Where the update's time goes: the deferred tick alone, after the same changes untimed,
    // beside the bare drawing of the same cells without their new texts' formatting.
    const Figure tickGrid = Measure(
        repeats,
        [&] {
            for (int i = 0; i < kUpdatedCells; i++)
            {
                const CCellID cell(pickRow(random), pickCol(random));
                grid.SetItemText(cell.row, cell.col, NumberText(random));
                grid.SetItemFgColour(cell.row, cell.col, (i % 2) ? RGB(246, 1, 0) : RGB(0, 153, 1));
                grid.DeferRedrawCell(cell);
            }
        },
        [&] { grid.SendMessage(WM_TIMER, CGridCtrl::TimerDeferredRedraw, 0); });
    const Figure tickBare = Measure(
        repeats,
        [&] {
            for (BareCell& cell : pickedBare)
            {
                cell.text = NumberText(random);
            }
        },
        [&] {
            CClientDC dc(&grid);
            DrawBare(dc.GetSafeHdc(), hFont, pickedBare);
        });
    Print("  of which the deferred tick", tickGrid, tickBare);

    // A batch insert of 1,000 rows at the end.
    const Figure insertGrid = Measure(
        std::max(3, repeats / 5), [&] { grid.SetRowCount(kRows + 1); },
        [&] {
            grid.InsertRowBatchBegin();
            for (int i = 0; i < kRows; i++)
            {
                grid.InsertRowBatchForOne(L"new");
            }
            grid.InsertRowBatchEnd();
        });
    Print("batch insert of 1,000 rows (bare: full paint)", insertGrid, windowBare);
    const Figure insertFillGrid = Measure(
        std::max(3, repeats / 5), [&] { grid.SetRowCount(kRows + 1); },
        [&] {
            grid.InsertRowBatchBegin();
            for (int i = 0; i < kRows; i++)
            {
                const int row = grid.InsertRowBatchForOne(L"new");
                FillRow(grid, row, random);
            }
            grid.InsertRowBatchEnd();
            grid.UpdateWindow();
        });
    Print("batch insert of 1,000 filled rows + paint", insertFillGrid, windowBare);

    // Selecting many cells: 5,000 x 20 against 500 x 20.
    const int selectionRepeats = std::max(3, repeats / 5);
    const SelectionFigures many = MeasureSelection(view, selectionRepeats, 5000);
    const SelectionFigures tenth = MeasureSelection(view, selectionRepeats, 500);
    PrintSelection("select all cells of 5,000 x 20", many.all, tenth.all);
    PrintSelection("  a drag's move: the block one row shorter", many.again, tenth.again);

    grid.DestroyWindow();
    view.DestroyWindow();
    Pump();
    return 0;
}
