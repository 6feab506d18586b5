// The sign-coloured cells and the level-2 cell: the mark rules (colour, hidden or kept mark,
// the stored colour), the cell's own colours, the level-2 texts and tips, copying, the run-time
// records, and a picture of a quote grid made of them.
#include "GridCellSysTestSupport.h"

#include <Trevix/GridCellLevel2.h>
#include <Trevix/GridCellSymbol.h>
#include <Trevix/GridCellSymbolColor.h>
#include <Trevix/SkinManager.h>
#include <fwtest/Canvas.h>

using fwtest::Canvas;
using namespace syscelltest;

namespace
{
// Remembers the text the cell had while it painted.
template <class TCell>
class CProbe : public TCell
{
public:
    // The cell asks for its text rectangle in the middle of Draw, when a hidden mark is already
    // off its text and not yet put back. Reading the text here is how a test sees what gets
    // painted; GetText after Draw gives the whole text again.
    BOOL GetTextRect(LPRECT pRect) override
    {
        // Qualified with TCell because the base depends on the template parameter, and an
        // unqualified name would not be searched for there. The CString keeps a copy that outlasts
        // the cell's return to its full text.
        m_strDrawn = TCell::GetText();
        return TCell::GetTextRect(pRect);
    }
    CString m_strDrawn;
};

std::string Narrow(const CString& text)
{
    std::string result;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        result += text[i] < 128 ? (char)text[i] : '?';
    }
    return result;
}

// A negative lfHeight asks GDI for a character height without the internal leading, so -18 means
// 18 pixels. The memset gives the fields not named here, such as width and slant, a defined zero.
LOGFONTW BoldArial(int nHeight)
{
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    lf.lfHeight = nHeight;
    lf.lfWeight = FW_BOLD;
    wcscpy(lf.lfFaceName, L"Arial");
    return lf;
}

// A window-less grid, bound to a test view unless a test unbinds it, and an 80 x 40 canvas.
class SymbolDraw : public ::testing::Test
{
protected:
    SymbolDraw() : m_grid(3, 3, 0, 0), m_canvas(80, 40)
    {
        // The grid is handed the address of m_view, which is declared ahead of it and so is
        // destroyed after it.
        m_grid.SetIoViewBase(&m_view);
    }
    template <class TCell>
    BOOL Draw(TCell& cell)
    {
        // The cell is a local of the test and is not stored in the grid, so it has to be told its
        // grid before it paints; (1, 1) is just the position passed along.
        cell.SetGrid(&m_grid);
        return cell.Draw(&m_canvas.DC(), 1, 1, CRect(5, 5, 75, 35), TRUE);
    }

    CTestScheme m_scheme;
    CTestView m_view;
    CGridCtrl m_grid;
    Canvas m_canvas;
};
}

// ---- Sign colours -----------------------------------------------------------------------------------

TEST_F(SymbolDraw, MarkChoosesTheColourAndIsHiddenUnlessKept)
{
    const COLORREF rise = ViewColor(ESCRise);
    const COLORREF fall = ViewColor(ESCFall);
    const COLORREF keep = ViewColor(ESCKeep);
    // The first character decides: '+' gives the rise colour, '-' the fall colour, a space or no
    // mark the keep colour. A mark is painted when its bit is set: 0x1 for '+', 0x2 for the space,
    // 0x4 for '-'. So "+1.25" with 0x6 loses its '+', as 0x6 holds the other two bits.
    struct Case
    {
        const wchar_t* text;
        long flags;
        // CLR_DEFAULT leaves the keep colour to the view. A colour set here replaces it for "
        // 3.00" and "3.00", but changes nothing for "+1.25", nor for an empty text, which still
        // takes the view's ESCKeep.
        COLORREF ownKeep;
        const wchar_t* drawn;
        COLORREF colour;
    } cases[] = {
        {L"+1.25", 0, CLR_DEFAULT, L"1.25", rise},
        {L"+1.25", 0x1, CLR_DEFAULT, L"+1.25", rise},
        {L"+1.25", 0x6, CLR_DEFAULT, L"1.25", rise},
        {L"-0.50", 0, CLR_DEFAULT, L"0.50", fall},
        {L"-0.50", 0x4, CLR_DEFAULT, L"-0.50", fall},
        {L" 3.00", 0, CLR_DEFAULT, L"3.00", keep},
        {L" 3.00", 0x2, CLR_DEFAULT, L" 3.00", keep},
        {L"3.00", 0, CLR_DEFAULT, L"3.00", keep},
        {L"-", 0, CLR_DEFAULT, L"", fall},
        {L" 3.00", 0, 0xA45700, L"3.00", 0xA45700},
        {L"3.00", 0, 0xA45700, L"3.00", 0xA45700},
        {L"", 0, 0xA45700, L"", keep},
        {L"+1.25", 0, 0xA45700, L"1.25", rise},
    };
    for (const Case& c : cases)
    {
        // A new cell for each case, because painting writes the sign colour into the cell and it
        // would still be there for the next one.
        CProbe<CGridCellSymbol> cell;
        cell.SetText(c.text);
        cell.SetShowSymbol(c.flags);
        cell.SetSymbolTextColor(c.ownKeep);
        ASSERT_TRUE(Draw(cell));
        const std::string label = Narrow(c.text) + " flags " + std::to_string(c.flags);
        EXPECT_STREQ(c.drawn, cell.m_strDrawn) << label;
        EXPECT_STREQ(c.text, cell.GetText()) << label << ": the mark stays in the text";
        // The test set no text colour before Draw, so a match here means that the painting stored
        // it.
        EXPECT_EQ(Hex(c.colour), Hex(cell.GetTextClr())) << label << ": stored after painting";
    }
}

TEST_F(SymbolDraw, TextIsPaintedInTheSignColour)
{
    CGridCellSymbol cell;
    // Large bold strokes leave pixels of the pure colour inside the glyphs even where their edges
    // are smoothed, and Count looks for the exact colour.
    const LOGFONTW lf = BoldArial(-18);
    cell.SetFont(&lf);
    cell.SetText(L"-8888");
    ASSERT_TRUE(Draw(cell));
    EXPECT_GT(m_canvas.Count(CRect(0, 0, 80, 40), ViewColor(ESCFall)), 0);
    EXPECT_EQ(0, m_canvas.Count(CRect(0, 0, 80, 40), ViewColor(ESCText)));
}

// Colour and mark are decided separately: the flag switches off the colour choice, while the show
// flags, still 0, go on hiding the '+'.
TEST_F(SymbolDraw, DefaultColourFlagKeepsTheTextColourButStillHidesTheMark)
{
    CProbe<CGridCellSymbol> cell;
    cell.SetText(L"+1.25");
    cell.SetTextClr(RGB(9, 9, 9));
    cell.SetUseDefaultColor(1);
    ASSERT_TRUE(Draw(cell));
    EXPECT_STREQ(L"1.25", cell.m_strDrawn);
    EXPECT_EQ(Hex(RGB(9, 9, 9)), Hex(cell.GetTextClr()));
}

TEST_F(SymbolDraw, WithoutAViewTheSchemeColours)
{
    // Undoes the binding made by the fixture, so the rise colour has to come from the scheme under
    // the same key.
    m_grid.SetIoViewBase(nullptr);
    CGridCellSymbol cell;
    cell.SetText(L"+1.25");
    ASSERT_TRUE(Draw(cell));
    EXPECT_EQ(Hex(SchemeColor(ESCRise)), Hex(cell.GetTextClr()));
}

TEST_F(SymbolDraw, OwnColourCellIgnoresTheView)
{
    struct Case
    {
        const wchar_t* text;
        // When false, the three setters are skipped and the case shows what a new cell starts
        // with: white for rise, fall and keep alike.
        bool coloured;
        // Texts without a mark take the cell's own keep colour, the empty one included. That
        // differs from CGridCellSymbol, where an empty text ignores the cell's keep colour and
        // takes the view's.
        COLORREF expected;
    } cases[] = {
        {L"+1", false, RGB(255, 255, 255)},
        {L"-1", false, RGB(255, 255, 255)},
        {L" 1", false, RGB(255, 255, 255)},
        {L"+1", true, RGB(200, 0, 0)},
        {L"-1", true, RGB(0, 200, 0)},
        {L" 1", true, RGB(0, 0, 200)},
        {L"1", true, RGB(0, 0, 200)},
        {L"", true, RGB(0, 0, 200)},
    };
    for (const Case& c : cases)
    {
        CProbe<CGridCellSymbolColor> cell;
        cell.SetSymbolTextColor(RGB(1, 1, 1));  // the inherited keep colour plays no part
        if (c.coloured)
        {
            cell.SetRiseColor(RGB(200, 0, 0));
            cell.SetFallColor(RGB(0, 200, 0));
            cell.SetKeepColor(RGB(0, 0, 200));
        }
        cell.SetText(c.text);
        ASSERT_TRUE(Draw(cell));
        EXPECT_EQ(Hex(c.expected), Hex(cell.GetTextClr())) << Narrow(c.text) << " coloured " << c.coloured;
    }
}

TEST(GridCellSymbol, CopiesTakeTheSettings)
{
    CGridCellSymbol source;
    source.SetText(L"+2");
    // 0x5 is 0x1 and 0x4 together. Like the other values set here it differs from the default of a
    // new cell, so an assignment that forgot one of them would show.
    source.SetShowSymbol(0x5);
    source.SetUseDefaultColor(1);
    source.SetSymbolTextColor(0xA45700);
    CGridCellSymbol target;
    // Written as an assignment to an existing cell, so it runs operator= and not a copy
    // constructor.
    target = source;
    EXPECT_STREQ(L"+2", target.GetText());
    EXPECT_EQ(0x5u, target.GetShowSymbol());
    EXPECT_EQ(1, target.GetUseDefaultColor());
    EXPECT_EQ(Hex(0xA45700), Hex(target.GetSymbolTextColor()));

    CGridCellSymbolColor colourSource;
    colourSource.SetRiseColor(RGB(1, 0, 0));
    colourSource.SetFallColor(RGB(2, 0, 0));
    colourSource.SetKeepColor(RGB(3, 0, 0));
    // An inherited setting: the derived class's assignment has to carry the base's part as well as
    // its own three colours.
    colourSource.SetShowSymbol(0x2);
    CGridCellSymbolColor colourTarget;
    colourTarget = colourSource;
    EXPECT_EQ(RGB(1, 0, 0), colourTarget.GetRiseColor());
    EXPECT_EQ(RGB(2, 0, 0), colourTarget.GetFallColor());
    EXPECT_EQ(RGB(3, 0, 0), colourTarget.GetKeepColor());
    EXPECT_EQ(0x2u, colourTarget.GetShowSymbol());

    CGridCellSymbol fresh;
    EXPECT_EQ(0u, fresh.GetShowSymbol());
    EXPECT_EQ(0, fresh.GetUseDefaultColor());
    EXPECT_EQ(CLR_DEFAULT, fresh.GetSymbolTextColor());
}

// ---- Level-2 cell -------------------------------------------------------------------------------------

TEST(GridCellLevel2, ContentChoosesTheTextAndBuildsTheTip)
{
    struct Case
    {
        const char* label;
        // 0 shows the code and 1 the name; 5 stands for a value that is neither. It leaves text
        // and colour key alone, yet the tip is still built and the type still stored.
        int type;
        const wchar_t* shown;
    } cases[] = {
        {"code", 0, L"cu2501"},
        {"name", 1, L"沪铜2501"},
        {"other type keeps the text", 5, L"before"},
    };
    for (const Case& c : cases)
    {
        CGridCellLevel2 cell;
        cell.SetText(L"before");
        // A key other than ESCText, to tell whether SetContent touches it: for types 0 and 1 it
        // goes back to ESCText, for 5 it stays ESCRise.
        cell.SetDefaultTextColor(ESCRise);
        cell.SetContent(L"cu2501", L"沪铜2501", (CGridCellLevel2::E_ShowType)c.type);
        EXPECT_STREQ(c.shown, cell.GetText()) << c.label;
        EXPECT_EQ(c.type == 5 ? ESCRise : ESCText, cell.GetDefaultTextColor()) << c.label;
        EXPECT_STREQ(L"号: cu2501\n 名: 沪铜2501\n", cell.GetTipText()) << c.label;
        EXPECT_STREQ(L"Level2详情", cell.GetTipTitle()) << c.label;
        EXPECT_STREQ(L"cu2501", cell.GetCode()) << c.label;
        EXPECT_EQ(c.type, (int)cell.GetShowType()) << c.label;
    }
}

TEST(GridCellLevel2, TipTextAndTitleSetAlone)
{
    CGridCellLevel2 cell;
    EXPECT_STREQ(L"", cell.GetTipText());
    // The form with one argument fills the tip and leaves the cell's text empty.
    cell.SetContent(L"10% 仓位");
    EXPECT_STREQ(L"10% 仓位", cell.GetTipText());
    EXPECT_STREQ(L"", cell.GetText());
    // A title set by hand survives the SetContent with three arguments below; the copy's title at
    // the end confirms it.
    cell.SetTiPTitle(L"详情");
    EXPECT_STREQ(L"详情", cell.GetTipTitle());
    cell.SetContent(L"a%sb", L"%d", CGridCellLevel2::EST_Code);
    EXPECT_STREQ(L"号: a%sb\n 名: %d\n", cell.GetTipText()) << "texts are not formats";

    CGridCellLevel2 copy;
    copy = cell;
    EXPECT_STREQ(L"a%sb", copy.GetText());
    EXPECT_STREQ(L"%d", copy.GetName());
    EXPECT_STREQ(L"号: a%sb\n 名: %d\n", copy.GetTipText());
    EXPECT_STREQ(L"详情", copy.GetTipTitle());
}

// ---- Run-time records -----------------------------------------------------------------------------------

TEST(GridCellSymbolClasses, RecordsAndCreation)
{
    struct Case
    {
        CRuntimeClass* cls;
        const char* name;
        CRuntimeClass* base;
    } cases[] = {
        {CGridCellSymbol::GetThisClass(), "CGridCellSymbol", CGridCellSys::GetThisClass()},
        {CGridCellSymbolColor::GetThisClass(), "CGridCellSymbolColor", CGridCellSymbol::GetThisClass()},
        {CGridCellLevel2::GetThisClass(), "CGridCellLevel2", CGridCellSys::GetThisClass()},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.name, c.cls->m_lpszClassName);
        // 0xFFFF is the schema MFC gives to classes that can be created dynamically but are not
        // declared serializable.
        EXPECT_EQ(0xFFFFu, c.cls->m_wSchema) << c.name;
        EXPECT_EQ(c.base, c.cls->GetBaseClass()) << c.name;
        // CreateObject returns a new heap object that the caller has to delete, hence the
        // unique_ptr.
        std::unique_ptr<CObject> pObject(c.cls->CreateObject());
        ASSERT_NE(nullptr, pObject) << c.name;
        EXPECT_EQ(c.cls, pObject->GetRuntimeClass()) << c.name;
    }

    CGridCtrl grid(0, 0, 0, 0);
    // Chosen while the grid has no cells, so those that come with the counts below are system
    // cells.
    grid.SetDefaultCellType(CGridCellSys::GetThisClass());
    grid.SetColumnCount(2);
    grid.SetRowCount(2);
    grid.SetItemText(1, 1, L"-3.5");
    ASSERT_TRUE(grid.SetCellType(1, 1, CGridCellSymbol::GetThisClass()));
    // Fetched after the type change, so this is the cell the grid now holds. It has taken over the
    // text set before the change and the link to the grid.
    CGridCellBase* pCell = grid.GetCell(1, 1);
    EXPECT_TRUE(pCell->IsKindOf(RUNTIME_CLASS(CGridCellSymbol)));
    EXPECT_STREQ(L"-3.5", pCell->GetText());
    EXPECT_EQ(&grid, pCell->GetGrid());
}

// ---- A quote grid ----------------------------------------------------------------------------------

class SymbolGrid : public ViewGridTest
{
};

TEST_F(SymbolGrid, PictureOfAQuoteGrid)
{
    CSkinManager::Purge();
    CGridCtrl* pGrid = new CGridCtrl(0, 0, 0, 0);
    pGrid->SetDefaultCellType(CGridCellSys::GetThisClass());
    CreateGrid(pGrid, 330, 130);
    m_pGrid->SetIoViewBase(&m_view);
    m_pGrid->SetGridLines(GVL_NONE);
    m_pGrid->SetColumnCount(5);
    m_pGrid->SetRowCount(6);
    m_pGrid->SetFixedRowCount(1);
    // The widths add up to 330, the width of the window, and six rows of 21 take 126 of its 130
    // pixels. Row r therefore covers y = 21r to 21r + 21, which the checks at the end rely on.
    const int widths[] = {50, 70, 70, 70, 70};
    for (int c = 0; c < 5; ++c)
    {
        m_pGrid->SetColumnWidth(c, widths[c]);
    }
    for (int r = 0; r < 6; ++r)
    {
        m_pGrid->SetRowHeight(r, 21);
    }
    const wchar_t* heads[] = {L"序号", L"最新价", L"涨跌", L"买价", L"卖价"};
    const wchar_t* rows[][5] = {
        {L"1", L"+3925.4", L"+12.6", L"+3925.2", L"+3925.6"},
        {L"2", L"-75210", L"-340", L"-75200", L"-75220"},
        {L"3", L" 612.30", L" 0.00", L" 612.28", L" 612.32"},
        {L"4", L"+4102.0", L"+8.0", L"+4101.8", L"+4102.2"},
        {L"总计", L"", L"", L"", L""},
    };
    for (int c = 0; c < 5; ++c)
    {
        m_pGrid->SetItemText(0, c, heads[c]);
        m_pGrid->SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        for (int r = 1; r < 6; ++r)
        {
            ASSERT_TRUE(m_pGrid->SetCellType(r, c, CGridCellSymbol::GetThisClass()));
            // The plain cast is valid because the type was set just above.
            CGridCellSymbol* pCell = (CGridCellSymbol*)m_pGrid->GetCell(r, c);
            pCell->SetText(rows[r - 1][c]);
            // The two formats differ by DT_RIGHT (0x2): the first column is left-aligned, the
            // prices stand at the right, 4 pixels off the edge through the padding.
            pCell->SetFormat(c == 0 ? 0x824 : 0x826);
            pCell->SetUserSettingColor(true);
            pCell->SetTextPadding(CRect(0, 0, c == 0 ? 0 : 4, 0));
        }
    }
    m_pGrid->SetUsePaseRow(true);
    m_pGrid->SetClrSettingEvenRow(RGB(28, 28, 40));
    // A price that changed: it blinks from the row colour towards the skin's blink colour.
    CGridCellSymbol* pChanged = (CGridCellSymbol*)m_pGrid->GetCell(1, 1);
    pChanged->SetBlinkType(1);
    pChanged->SetBlinkText(L"+3925.8", 1);
    // Step 2 lies in the middle of the fade, where the background is a mix of the two colours.
    pChanged->SetBlinkStep(2);
    for (int c = 0; c < 5; ++c)
    {
        CGridCellBase* pCell = m_pGrid->GetCell(2, c);
        // The new bit is added to the state already there, so other state bits are kept.
        pCell->SetState(pCell->GetState() | CELL_STATE_SELECTED);
    }

    Canvas canvas(330, 130);
    PaintCells(*m_pGrid, &canvas.DC());
    // x from 50 leaves out the number column, whose texts have no mark and would add the keep
    // colour.
    EXPECT_GT(canvas.Count(CRect(50, 21, 330, 42), ViewColor(ESCRise)), 0) << "rising row";
    EXPECT_GT(canvas.Count(CRect(50, 42, 330, 63), ViewColor(ESCFall)), 0) << "falling row";
    EXPECT_GT(canvas.Count(CRect(50, 63, 330, 84), ViewColor(ESCKeep)), 0) << "unchanged row";
    // Five pixels into the second column and two below the top of row 2, clear of the
    // right-aligned price.
    EXPECT_EQ(Hex(ViewColor(ESCGridSelected)), Hex(canvas.Pixel(55, 44))) << "selected row";
    EXPECT_STREQ(L"+3925.8", m_pGrid->GetCell(1, 1)->GetText());
    Shoot(L"syscell_quote_grid.png");
}
