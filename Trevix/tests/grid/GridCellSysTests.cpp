// The system cell without painting: its defaults and setters, blink text, edge-line flags,
// copying, the colour and font rules (bound view, parent view, face scheme, none), measuring
// with fonts read at run time, editing's hot-key flag, and creation through the grid.
#include "GridCellSysTestSupport.h"

#include <Trevix/GridCtrlSys.h>
#include <Trevix/SkinManager.h>
#include <fw/WndClass.h>
#include <fwtest/Pump.h>

using namespace syscelltest;

namespace
{
// The escapement counts tenths of a degree, so 900 turns the text upright. Fields not set here
// stay zero from the memset.
LOGFONTW ArialFont(int nHeight, int nEscapement = 0)
{
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    lf.lfHeight = nHeight;
    lf.lfEscapement = nEscapement;
    lf.lfWeight = FW_NORMAL;
    wcscpy(lf.lfFaceName, L"Arial");
    return lf;
}
}

// ---- Values ----------------------------------------------------------------------------------------------

TEST(GridCellSys, FreshCellDefaults)
{
    CProbeSysCell cell;
    EXPECT_EQ((DWORD)0x824, cell.GetFormat());
    EXPECT_EQ(CLR_DEFAULT, cell.GetTextClr());
    EXPECT_EQ(CLR_DEFAULT, cell.GetBackClr());
    EXPECT_EQ(ESCText, cell.GetDefaultTextColor());
    EXPECT_EQ(ESCBackground, cell.GetDefaultTextBkColor());
    // The unset line colour has a marker of its own, different from CLR_DEFAULT (0xFF000000).
    // ResolveLineColor answers it with the axis colour, as SelectionAndLineColours checks.
    EXPECT_EQ(0xFFFFFFFF, cell.LineColor());
    EXPECT_EQ(0u, cell.GetCellRectDrawFlag());
    // A cell without text must still give a valid pointer, since the string comparison below tells
    // null from an empty string.
    ASSERT_NE(nullptr, cell.GetText());
    EXPECT_STREQ(L"", cell.GetText());
    EXPECT_EQ(-1, cell.GetImage());
    EXPECT_EQ(0, (int)cell.GetData());
    EXPECT_EQ(nullptr, cell.GetGrid());
    EXPECT_EQ(nullptr, cell.GetEditWnd());
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_TRUE(cell.IsDefaultFont());
    EXPECT_EQ(1u, cell.StoredMargin());
}

TEST(GridCellSys, MarginIsAlwaysTwoAndFlickerColourIsTheBackground)
{
    CProbeSysCell cell;
    cell.SetMargin(5);
    EXPECT_EQ(5u, cell.StoredMargin());
    // The stored margin and the reported one are separate: the setter changes the first from 1 to
    // 5, while GetMargin still answers 2. The measuring tests below count on that 2 at both sides
    // of a text.
    EXPECT_EQ(2u, cell.GetMargin());

    cell.SetBackClr(RGB(1, 2, 3));
    cell.SetFlickerClr(RGB(9, 9, 9));
    // The flicker colour set above leaves no trace: the getter reads the background, and the
    // background keeps its own value.
    EXPECT_EQ(RGB(1, 2, 3), cell.GetFlickerClr());
    EXPECT_EQ(RGB(1, 2, 3), cell.GetBackClr());
}

// Covers when a new text starts a blink. With onlyIfChanged set, the old and new texts are
// compared first; with 0 the cell blinks even for 1.25 over 1.25. A null text is stored as empty,
// so over an empty cell it counts as unchanged.
TEST(GridCellSys, BlinkText)
{
    struct Case
    {
        const char* label;
        const wchar_t* before;
        const wchar_t* after;
        unsigned long onlyIfChanged;
        bool blinks;
    } cases[] = {
        {"same text, only if changed", L"1.25", L"1.25", 1, false},
        {"same text, always", L"1.25", L"1.25", 0, true},
        {"new text, only if changed", L"1.25", L"1.30", 1, true},
        {"null text is empty", L"", nullptr, 1, false},
    };
    for (const Case& c : cases)
    {
        CGridCellSys cell;
        // Plain SetText leaves the changed state off, otherwise the cases that expect no blink
        // would fail.
        cell.SetText(c.before);
        cell.SetBlinkText(c.after, c.onlyIfChanged);
        EXPECT_EQ(c.blinks, (cell.GetState() & CELL_STATE_CHANGED) != 0) << c.label;
        // A started blink stands at step 3; a cell that does not blink stays at 0.
        EXPECT_EQ(c.blinks ? 3 : 0, cell.GetBlinkStep()) << c.label;
        EXPECT_STREQ(c.after != nullptr ? c.after : L"", cell.GetText()) << c.label;
    }
}

TEST(GridCellSys, EdgeLineFlagsAddOrReplace)
{
    CGridCellSys cell;
    cell.SetCellRectDrawFlag(0x10, 0);
    cell.SetCellRectDrawFlag(0x20, 0);
    // A second argument of 0 merges the bits, 0x10 | 0x20 = 0x30. With 1, as below, the new value
    // replaces them and 0x01 is left alone.
    EXPECT_EQ(0x30u, cell.GetCellRectDrawFlag());
    cell.SetCellRectDrawFlag(0x01, 1);
    EXPECT_EQ(0x01u, cell.GetCellRectDrawFlag());
}

TEST(GridCellSys, LineSettersShareOneColour)
{
    // The cell has one line colour for all its edges, so the setter called last decides the colour
    // of lines asked for earlier too.
    CProbeSysCell cell;
    cell.DrawBottomLine(1, RGB(1, 0, 0));
    EXPECT_EQ(RGB(1, 0, 0), cell.LineColor());
    cell.DrawLeftLine(1, RGB(2, 0, 0));
    EXPECT_EQ(RGB(2, 0, 0), cell.LineColor());
    cell.DrawRightLine(1, RGB(3, 0, 0));
    EXPECT_EQ(RGB(3, 0, 0), cell.LineColor());
    EXPECT_EQ(RGB(3, 0, 0), cell.ResolveLineColor());
}

TEST(GridCellSys, TipTextIsNotTheCellText)
{
    CGridCellSys cell;
    cell.SetText(L"IF2501");
    // An unset tip is empty and does not fall back to the cell's text.
    EXPECT_STREQ(L"", cell.GetTipText());
    cell.SetTipText(L"股指");
    EXPECT_STREQ(L"股指", cell.GetTipText());
}

// The source gets values that differ from a fresh cell's, so the target shows which ones
// assignment carried over. Text, format, text colour and font arrive; the default colour index,
// the edge flags and the line colour keep the target's fresh values.
TEST(GridCellSys, AssignmentCopiesTheBaseValuesOnly)
{
    CProbeSysCell source;
    source.SetText(L"3125.0");
    source.SetFormat(DT_RIGHT | DT_SINGLELINE);
    source.SetTextClr(RGB(1, 2, 3));
    source.SetDefaultTextColor(ESCRise);
    source.SetCellRectDrawFlag(0x80, 1);
    source.DrawBottomLine(1, RGB(4, 5, 6));
    const LOGFONTW lf = ArialFont(-15);
    source.SetFont(&lf);

    CProbeSysCell target;
    target = source;
    EXPECT_STREQ(L"3125.0", target.GetText());
    EXPECT_EQ((DWORD)(DT_RIGHT | DT_SINGLELINE), target.GetFormat());
    EXPECT_EQ(RGB(1, 2, 3), target.GetTextClr());
    // The font is dereferenced next, so the test stops here if the copy has none of its own.
    ASSERT_FALSE(target.IsDefaultFont());
    EXPECT_EQ(-15, target.GetFont()->lfHeight);
    EXPECT_EQ(ESCText, target.GetDefaultTextColor()) << "own settings stay";
    EXPECT_EQ(0u, target.GetCellRectDrawFlag());
    EXPECT_EQ(0xFFFFFFFF, target.LineColor());
}

// The program keeps its contract records' pointers in system cells: on x64 a heap pointer lies
// above 4 GB, and no step may cut it to 32 bits.
TEST(GridCellSys, UserDataAbove32BitsIsKeptWhole)
{
    // The value is 0x123456789ABCDEF0. Cut to 32 bits it would come back as 0x9ABCDEF0, or with
    // its upper half filled by sign extension, and fail the comparison either way.
    const LPARAM wide = (LPARAM)(((unsigned long long)0x12345678 << 32) | 0x9ABCDEF0u);
    CGridCellSys cell;
    cell.SetData(wide);
    EXPECT_EQ(wide, cell.GetData()) << "the cell";
    CGridCellSys copy;
    copy = cell;
    EXPECT_EQ(wide, copy.GetData()) << "a copy";

    CGridCtrlSys grid(0, 0, 0, 0);
    grid.SetColumnCount(2);
    grid.SetRowCount(3);
    grid.SetFixedRowCount(1);
    // Makes sure the grid really created system cells; otherwise the checks below would test the
    // plain cell's storage.
    ASSERT_TRUE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellSys)));
    EXPECT_TRUE(grid.SetItemData(1, 1, wide));
    EXPECT_EQ(wide, grid.GetItemData(1, 1)) << "through the grid";
    GV_ITEM item;
    // The mask limits SetItem to the lParam field, so besides the mask only the row, the column
    // and the value are filled in.
    item.nMask = GVIF_PARAM;
    item.nRow = 2;
    item.nCol = 1;
    item.lParam = wide;
    EXPECT_TRUE(grid.SetItem(&item));
    EXPECT_EQ(wide, grid.GetCell(2, 1)->GetData()) << "through an item record";

    // A plain cell turned into a system cell keeps it too.
    CGridCtrl plainGrid(2, 2, 0, 0);
    plainGrid.SetItemData(1, 1, wide);
    ASSERT_TRUE(plainGrid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellSys)));
    EXPECT_EQ(wide, plainGrid.GetItemData(1, 1)) << "after the class change";
}

TEST(GridCellSys, ResetRestoresTheDefaults)
{
    CGridCtrl grid(2, 2, 0, 0);
    CProbeSysCell cell;
    // The cell needs a grid here, or the null check after Reset would hold without Reset doing
    // anything.
    cell.SetGrid(&grid);
    cell.SetText(L"x");
    cell.SetFormat(DT_RIGHT);
    cell.SetTextClr(RGB(1, 1, 1));
    cell.SetBackClr(RGB(2, 2, 2));
    cell.SetDefaultTextColor(ESCFall);
    cell.SetDefaultTextBkColor(ESCGridFixedBk);
    const LOGFONTW lf = ArialFont(-15);
    cell.SetFont(&lf);
    cell.Reset();
    EXPECT_STREQ(L"", cell.GetText());
    EXPECT_EQ((DWORD)0x824, cell.GetFormat());
    EXPECT_EQ(CLR_DEFAULT, cell.GetTextClr());
    EXPECT_EQ(CLR_DEFAULT, cell.GetBackClr());
    EXPECT_EQ(ESCText, cell.GetDefaultTextColor());
    EXPECT_EQ(ESCBackground, cell.GetDefaultTextBkColor());
    EXPECT_TRUE(cell.IsDefaultFont());
    EXPECT_EQ(nullptr, cell.GetGrid()) << "the grid gives its cells their grid after creating them";
}

// ---- Colour rules ------------------------------------------------------------------------------------

// Where a system cell's colours come from: the bound view, else a parent that is a view, else
// the face scheme; a cell's own colour wins over all of them.
class GridCellSysColours : public ViewGridTest
{
protected:
    // The bound view is left unset, so lookups start at the parent view. The fixture owns the new
    // grid, while m_cell is not one of the grid's cells: it only points to the grid to look up its
    // view.
    void SetUp() override
    {
        CreateGrid(new CGridCtrl(3, 3, 1, 0), 200, 100);
        m_cell.SetGrid(m_pGrid.get());
    }
    CTestScheme m_scheme;
    CProbeSysCell m_cell;
};

TEST_F(GridCellSysColours, ViewOrSchemeByIndex)
{
    // A second view to bind, with colours of its own; a plain window as a parent that is no view.
    CTestView bound;
    for (int i = 0; i < IIoViewBase::ColorCount; ++i)
    {
        // Gives the bound view a third range, RGB(50, i, 52), which neither the parent view's
        // colours nor the scheme's contain, so a wrong source cannot pass by chance.
        bound.m_aIoViewColor[i] = RGB(50, i, 52);
    }
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), L"plain", WS_POPUP, 0, 0, 10, 10, NULL, NULL));

    enum Source { Bound, Parent, Scheme };
    auto colourOf = [&](Source source, int i) {
        return source == Bound ? bound.m_aIoViewColor[i] : source == Parent ? ViewColor(i) : SchemeColor(i);
    };
    struct Case
    {
        const char* label;
        Source source;
        E_SysColor textIndex;
        E_SysColor backIndex;
        COLORREF ownText;
    } cases[] = {
        {"bound view", Bound, ESCText, ESCBackground, CLR_DEFAULT},
        {"bound view, rise on fixed background", Bound, ESCRise, ESCGridFixedBk, CLR_DEFAULT},
        {"parent view", Parent, ESCText, ESCBackground, CLR_DEFAULT},
        {"parent view, keep", Parent, ESCKeep, ESCBackground, CLR_DEFAULT},
        {"face scheme", Scheme, ESCFall, ESCBackground, CLR_DEFAULT},
        {"own text colour over the view", Bound, ESCText, ESCBackground, RGB(9, 8, 7)},
        {"own text colour over the scheme", Scheme, ESCText, ESCBackground, RGB(9, 8, 7)},
    };
    // All three sources exist throughout the loop, and a case only changes which of them the cell
    // can reach. In the bound cases the parent is still a view, so they prove the order as well as
    // the lookup.
    for (const Case& c : cases)
    {
        m_pGrid->SetIoViewBase(c.source == Bound ? static_cast<IIoViewBase*>(&bound) : nullptr);
        // The scheme is reached only when nothing is bound and the parent is no view, so the
        // scheme cases change both settings.
        m_pGrid->SetParent(c.source == Scheme ? &plain : static_cast<CWnd*>(&m_view));
        m_cell.SetDefaultTextColor(c.textIndex);
        m_cell.SetDefaultTextBkColor(c.backIndex);
        // CLR_DEFAULT stands for no colour of its own and makes the cell use its index again.
        m_cell.SetTextClr(c.ownText);
        EXPECT_EQ(c.source == Scheme, m_cell.GetIoView() == nullptr) << c.label;
        // An own text colour replaces only the text lookup. In the last case the text is RGB(9, 8,
        // 7), while the background still comes from the scheme by its index.
        const COLORREF expectedText = c.ownText != CLR_DEFAULT ? c.ownText : colourOf(c.source, c.textIndex);
        EXPECT_EQ(Hex(expectedText), Hex(m_cell.ResolveTextColor())) << c.label;
        EXPECT_EQ(Hex(colourOf(c.source, c.backIndex)), Hex(m_cell.ResolveBackColor())) << c.label;
    }
    // The last case leaves the grid under the plain window. It has to move back first, because
    // destroying a window destroys its child windows too.
    m_pGrid->SetParent(&m_view);
    plain.DestroyWindow();
}

TEST_F(GridCellSysColours, BoundViewWinsOverTheParentView)
{
    CTestView bound;
    // Both views start with the same table, so this one changed entry is what tells them apart.
    bound.m_aIoViewColor[ESCText] = RGB(1, 1, 1);
    m_pGrid->SetIoViewBase(&bound);
    EXPECT_EQ(Hex(RGB(1, 1, 1)), Hex(m_cell.ResolveTextColor()));
    m_pGrid->SetIoViewBase(nullptr);
    EXPECT_EQ(Hex(ViewColor(ESCText)), Hex(m_cell.ResolveTextColor())) << "back to the parent";
}

TEST_F(GridCellSysColours, SelectionAndLineColours)
{
    EXPECT_EQ(Hex(ViewColor(ESCGridSelected)), Hex(m_cell.ResolveSelectedColor()));
    // With 1 the selection colour comes from the skin manager's trade colours instead of the view.
    m_pGrid->ChangeSelItemClrRes(&m_cell, 1);
    EXPECT_EQ(Hex(CSkinManager::Ins()->GetTradeColor(ESCTradeGridSel)), Hex(m_cell.ResolveSelectedColor()));
    EXPECT_EQ(Hex(ViewColor(ESCChartAxisLine)), Hex(m_cell.ResolveLineColor())) << "no line colour: the axis colour";
}

TEST(GridCellSysNoScheme, ColoursFallBackToTheTableDefaults)
{
    // The fallback shows only while no face scheme is alive; a CTestScheme in scope would supply
    // its own colours.
    ASSERT_EQ(nullptr, CFaceScheme::Instance());
    CGridCtrl grid(1, 1, 0, 0);
    CProbeSysCell cell;
    cell.SetGrid(&grid);
    EXPECT_EQ(Hex(CFaceScheme::GetSysColorObject(ESCText)->m_clrDefault), Hex(cell.ResolveTextColor()));
    // Colours have built-in defaults but fonts have none: without an own font, a view or a scheme
    // both getters return null, and callers must be ready for it.
    EXPECT_EQ(nullptr, cell.GetFont());
    EXPECT_EQ(nullptr, cell.GetFontObject());
}

// ---- Font rules -------------------------------------------------------------------------------------

TEST(GridCellSysFonts, OwnFontViewFontOrSchemeFontByIndex)
{
    CTestScheme scheme;
    CTestView view;
    CGridCtrl grid(2, 2, 0, 0);
    CGridCellSys cell;
    cell.SetGrid(&grid);
    // The two indexes differ so that the result shows which one was used; the fixed state set in
    // the loop chooses between them.
    cell.SetDefaultFont(ESFBig);
    cell.SetDefaultFontFix(ESFSmall);

    struct Case
    {
        const char* label;
        bool bound;
        bool fixed;
        bool own;
        LONG expectedHeight;
    } cases[] = {
        {"scheme, plain index", false, false, false, -(20 + ESFBig)},
        {"scheme, fixed index", false, true, false, -(20 + ESFSmall)},
        {"view, plain index", true, false, false, -(12 + ESFBig)},
        {"view, fixed index", true, true, false, -(12 + ESFSmall)},
        {"own font", true, false, true, -30},
    };
    for (const Case& c : cases)
    {
        grid.SetIoViewBase(c.bound ? &view : nullptr);
        cell.SetState(c.fixed ? CELL_STATE_FIXED : 0);
        const LOGFONTW lf = ArialFont(-30);
        // A null description drops the cell's own font, so a case does not inherit one from the
        // case before.
        cell.SetFont(c.own ? &lf : nullptr);
        ASSERT_NE(nullptr, cell.GetFont()) << c.label;
        EXPECT_EQ(c.expectedHeight, cell.GetFont()->lfHeight) << c.label;
        CFont* pFont = cell.GetFontObject();
        ASSERT_NE(nullptr, pFont) << c.label;
        // Reads the description back from the GDI font itself. The cases run on one cell, so a
        // font object kept from an earlier case would show the wrong height here.
        LOGFONTW made;
        ASSERT_TRUE(pFont->GetLogFont(&made)) << c.label;
        EXPECT_EQ(c.expectedHeight, made.lfHeight) << c.label;
        EXPECT_EQ(!c.own, cell.IsDefaultFont() != FALSE) << c.label;
    }
}

TEST(GridCellSysFonts, SharedOwnFontIsMadeAgainOnlyForAnotherDescription)
{
    CGridCellSys first;
    CGridCellSys second;
    const LOGFONTW small = ArialFont(-12);
    const LOGFONTW big = ArialFont(-30);
    first.SetFont(&small);
    second.SetFont(&big);

    CFont* pFont = first.GetFontObject();
    // The handle is kept for the comparison, not the CFont pointer, because a CFont can be given a
    // new handle while its address stays the same.
    const HGDIOBJ hSmall = pFont->GetSafeHandle();
    // Painting selects the font, then measures with it: the selected handle must stay alive.
    CDC* pScreen = CDC::FromHandle(::GetDC(nullptr));
    CFont* pOld = pScreen->SelectObject(pFont);
    EXPECT_EQ(hSmall, first.GetFontObject()->GetSafeHandle()) << "same description, same font";
    EXPECT_EQ(hSmall, ::GetCurrentObject(pScreen->GetSafeHdc(), OBJ_FONT));
    // Deselects the font before the other cell asks for its own, since that request may replace
    // the font and GDI cannot delete one that is still selected.
    pScreen->SelectObject(pOld);
    ::ReleaseDC(nullptr, pScreen->GetSafeHdc());

    LOGFONTW made;
    ASSERT_TRUE(second.GetFontObject()->GetLogFont(&made));
    EXPECT_EQ(-30, made.lfHeight) << "another cell's description";
    // Going back to the first description must give -12 again. Only the height is compared, since
    // the handle may be a new one.
    ASSERT_TRUE(first.GetFontObject()->GetLogFont(&made));
    EXPECT_EQ(-12, made.lfHeight);
}

// ---- Measuring --------------------------------------------------------------------------------------

TEST(GridCellSysMeasure, NoGridOrNoDCMeasuresNothing)
{
    CGridCellSys cell;
    // Without a DC argument the extent is measured on the grid window's DC, so a missing grid and
    // a grid without a window both end in an empty size.
    EXPECT_EQ(CSize(0, 0), cell.GetTextExtent(L"abc"));
    CGridCtrl windowless(1, 1, 0, 0);
    cell.SetGrid(&windowless);
    EXPECT_EQ(CSize(0, 0), cell.GetTextExtent(L"abc")) << "no window gives no DC";
}

// Follows one text through the size rules. If it measured 40 x 18, the text extent would be 44 x
// 22 with a margin of 2 on both sides, the cell extent 45 x 23, and a fixed cell's 46 x 24.
TEST(GridCellSysMeasure, TextAndCellExtents)
{
    CTestScheme scheme;
    CGridCtrl grid(2, 2, 0, 0);
    CGridCellSys cell;
    cell.SetGrid(&grid);
    const LOGFONTW lf = ArialFont(-16);
    cell.SetFont(&lf);
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    CDC* pScreen = CDC::FromHandle(::GetDC(nullptr));

    const CSize text = Measure(&font, L"3125.0");
    EXPECT_EQ(CSize(text.cx + 4, text.cy + 4), cell.GetTextExtent(L"3125.0", pScreen));

    cell.SetText(L"3125.0");
    EXPECT_EQ(CSize(text.cx + 4 + 1, text.cy + 4 + 1), cell.GetCellExtent(pScreen));
    cell.SetState(CELL_STATE_FIXED);
    EXPECT_EQ(CSize(text.cx + 4 + 2, text.cy + 4 + 2), cell.GetCellExtent(pScreen)) << "fixed cells add one";
    cell.SetState(0);

    CStringArray texts;
    texts.Add(L"买");
    texts.Add(L"12");
    CArray<DWORD, DWORD> colours;
    colours.Add(RGB(255, 0, 0));
    colours.Add(RGB(0, 255, 0));
    // The group texts take the place of the cell's own text in the measurement. The margins and
    // the extra unit are added once for the joined string, not per piece.
    cell.SetGroupText(texts, colours);
    const CSize joined = Measure(&font, L"买12");
    EXPECT_EQ(CSize(joined.cx + 4 + 1, joined.cy + 4 + 1), cell.GetCellExtent(pScreen)) << "group texts joined";

    const LOGFONTW vertical = ArialFont(-16, 900);
    cell.SetFont(&vertical);
    CFont verticalFont;
    ASSERT_TRUE(verticalFont.CreateFontIndirect(&vertical));
    // GDI measures as if the line were horizontal, so cx is still the length of the text. A
    // measured 40 x 18 becomes 22 wide and 40 + 4 + 8 = 52 high.
    const CSize turned = Measure(&verticalFont, L"3125.0");
    EXPECT_EQ(CSize(turned.cy + 4, turned.cx + 4 + 8), cell.GetTextExtent(L"3125.0", pScreen))
        << "an upright font swaps width and height";
    ::ReleaseDC(nullptr, pScreen->GetSafeHdc());
}

TEST_F(GridCellSysColours, TextExtentTakesTheGridWindowsDC)
{
    // Binding the view fixes where the font comes from, so the expected size can be measured with
    // that view's normal font.
    m_pGrid->SetIoViewBase(&m_view);
    const CSize text = Measure(m_view.GetIoViewFontObject(ESFNormal), L"总计");
    EXPECT_EQ(CSize(text.cx + 4, text.cy + 4), m_cell.GetTextExtent(L"总计"));
}

TEST(GridCellSysMeasure, ImageStripAtTheRight)
{
    CGridCtrl grid(1, 1, 0, 0);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 12, ILC_COLOR24, 1, 1));
    CBitmap bitmap;
    CDC* pScreen = CDC::FromHandle(::GetDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(pScreen, 16, 12));
    ::ReleaseDC(nullptr, pScreen->GetSafeHdc());
    // The returned index is the image number that the cell is given below.
    ASSERT_EQ(0, images.Add(&bitmap, (CBitmap*)nullptr));
    grid.SetImageList(&images);

    CGridCellSys cell;
    cell.SetGrid(&grid);
    CRect rect(10, 0, 110, 20);
    cell.GetTextRect(rect);
    EXPECT_EQ(CRect(10, 0, 110, 20), rect) << "no image";
    cell.SetImage(0);
    cell.GetTextRect(rect);
    // The strip is 2 + 16 + 1 = 19 wide, so the right edge moves from 110 to 91 and the other
    // edges stay. The rectangle still had its full width, because the call without an image left
    // it alone.
    EXPECT_EQ(CRect(10, 0, 110 - (2 + 16 + 1), 20), rect);
    // The list is declared after the grid and so is destroyed first; the grid must let go of it
    // before that.
    grid.SetImageList(nullptr);
}

// ---- Editing and creation ----------------------------------------------------------------------------

TEST(GridCellSysEditing, EndingAnEditAllowsTypingToStartOne)
{
    CGridCtrl grid(1, 1, 0, 0);
    CProbeSysCell cell;
    cell.SetGrid(&grid);
    // The flag is static and shared by all grids. It is cleared before both calls so that the 1
    // read afterwards can only come from the call under test.
    CGridCtrl::SetBindHotkey(0);
    cell.EndEdit();
    EXPECT_EQ(1u, CGridCtrl::IsBindHotKey());

    CGridCtrl::SetBindHotkey(0);
    cell.OnEndEdit();
    EXPECT_EQ(1u, CGridCtrl::IsBindHotKey());
    EXPECT_FALSE(cell.IsEditing());

    // A grid without a window gets no editor: nothing changes, the flag included.
    EXPECT_FALSE(cell.Edit(0, 0, CRect(0, 0, 50, 20), CPoint(-1, -1), 100, L'5'));
    // The flag was still 1 from OnEndEdit, so this shows that a refused edit does not clear it.
    EXPECT_EQ(1u, CGridCtrl::IsBindHotKey());
    EXPECT_FALSE(cell.IsEditing());
}

TEST(GridCellSysClass, RunTimeRecordAndCreationThroughTheGrid)
{
    CRuntimeClass* pClass = CGridCellSys::GetThisClass();
    EXPECT_STREQ("CGridCellSys", pClass->m_lpszClassName);
    EXPECT_EQ(0xFFFFu, pClass->m_wSchema);
    EXPECT_EQ(RUNTIME_CLASS(CGridCellBase), pClass->GetBaseClass());

    CGridCtrl grid(0, 0, 0, 0);
    // The class is set while the grid is empty, because it decides what the cells added by the
    // next two calls are made of.
    ASSERT_TRUE(grid.SetDefaultCellType(pClass));
    grid.SetColumnCount(2);
    grid.SetRowCount(2);
    grid.SetFixedRowCount(1);
    CGridCellBase* pCell = grid.GetCell(1, 1);
    ASSERT_NE(nullptr, pCell);
    EXPECT_TRUE(pCell->IsKindOf(pClass));
    EXPECT_EQ(&grid, pCell->GetGrid());
    // Row 0 became fixed only after its cells existed, so the fixed state must reach cells already
    // made.
    EXPECT_TRUE(grid.GetCell(0, 1)->IsFixedRow());

    // A plain cell changed into a system cell keeps its values.
    CGridCtrl plainGrid(2, 2, 0, 0);
    plainGrid.SetItemText(1, 1, L"+1.25");
    plainGrid.SetItemFormat(1, 1, DT_RIGHT | DT_SINGLELINE);
    ASSERT_TRUE(plainGrid.SetCellType(1, 1, pClass));
    // Fetched after the change, since a cell of another class is another object.
    pCell = plainGrid.GetCell(1, 1);
    EXPECT_TRUE(pCell->IsKindOf(pClass));
    EXPECT_STREQ(L"+1.25", pCell->GetText());
    EXPECT_EQ((DWORD)(DT_RIGHT | DT_SINGLELINE), pCell->GetFormat());
}
