// Plain cells without painting: defaults and the default cell's fallbacks, state bits, blink
// text, user data, fonts, tips, the own cursor, merge data and copying between cell classes.
// The grid is a window-less CGridCtrl: the cells only read its default cells.
#include <gtest/gtest.h>
#include <Trevix/GridCell.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/GridDefaultCell.h>
#include <float.h>
#include <string>

namespace
{
// Turns the text into a std::wstring so that the EXPECT macros compare characters and not
// addresses. A null pointer becomes "(null)", so a getter that answers null fails its comparison
// with L"" and prints a readable value.
std::wstring W(const wchar_t* psz)
{
    return psz != nullptr ? std::wstring(psz) : std::wstring(L"(null)");
}

// Builds the description on zeroed memory. wcsncpy copies at most 31 characters, so the last zero
// of lfFaceName stays as the terminator. A negative height asks for a character height: -13 means
// characters 13 units high, without the internal leading.
LOGFONTW Font(const wchar_t* pszFace, int nHeight, int nEscapement = 0)
{
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    wcsncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    lf.lfHeight = nHeight;
    lf.lfEscapement = nEscapement;
    lf.lfWeight = FW_NORMAL;
    return lf;
}

// Asks GDI what the font object was really made from, while GetFont only shows the description a
// cell keeps. If the handle cannot be read, the zeroed structure comes back and its height 0
// matches none of the expected heights.
LOGFONTW FontOf(CFont* pFont)
{
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    ::GetObjectW(pFont->GetSafeHandle(), sizeof(lf), &lf);
    return lf;
}

// Reaches what the cells keep for themselves.
class CProbeCell : public CGridCell
{
public:
    // The stored tip text needs its own way out, because GetTipText of a plain cell answers the
    // cell's text.
    CString StoredTipText() const { return m_strTipText; }
    BOOL SetCursorNow() { return OnSetCursor(); }
    void EndEditNow() { OnEndEdit(); }
};

// Makes a 32 x 32 cursor that leaves the screen unchanged: AND bits 1 with XOR bits 0 are
// transparent. One row is 32 one-bit pixels, or 4 bytes, so each mask takes 32 * 4 = 128 bytes.
// The handle is a private one that may be destroyed, unlike the shared arrow from LoadCursor.
// Whoever receives it must destroy it; in these tests that is the cell.
HCURSOR MakeCursor()
{
    BYTE andMask[32 * 4];
    BYTE xorMask[32 * 4];
    memset(andMask, 0xFF, sizeof(andMask));
    memset(xorMask, 0, sizeof(xorMask));
    return ::CreateCursor(::GetModuleHandleW(nullptr), 0, 0, 32, 32, andMask, xorMask);
}

// Tells whether a cursor handle still exists: GetIconInfo fails on a destroyed one. On success it
// hands out fresh bitmap copies, which have to be deleted here or each check would leak them.
bool CursorAlive(HCURSOR hCursor)
{
    ICONINFO info;
    if (!::GetIconInfo(hCursor, &info))
    {
        return false;
    }
    ::DeleteObject(info.hbmMask);
    // A monochrome cursor such as the one from MakeCursor has no colour bitmap; both of its masks
    // lie in hbmMask.
    if (info.hbmColor != nullptr)
    {
        ::DeleteObject(info.hbmColor);
    }
    return true;
}

// A window-less grid whose four default cells tell apart by format, margin and colours.
class CellWithGrid : public ::testing::Test
{
protected:
    // Four rows and four columns with one fixed row and one fixed column, so all four kinds of
    // cell occur: the corner, the rest of row 0, the rest of column 0, and the plain cells.
    CellWithGrid() : m_grid(4, 4, 1, 1)
    {
        // Each kind gets values that no other kind has, so a cell that asks the wrong default cell
        // shows it at once. The tests below repeat these numbers; change them together.
        struct Kind { BOOL fixedRow, fixedCol; DWORD format; UINT margin; COLORREF text; } kinds[] = {
            {FALSE, FALSE, DT_LEFT | DT_SINGLELINE, 3, RGB(1, 1, 1)},
            {FALSE, TRUE, DT_CENTER | DT_SINGLELINE, 4, RGB(2, 2, 2)},
            {TRUE, FALSE, DT_RIGHT | DT_SINGLELINE, 5, RGB(3, 3, 3)},
            {TRUE, TRUE, DT_BOTTOM | DT_SINGLELINE, 6, RGB(4, 4, 4)},
        };
        for (const Kind& k : kinds)
        {
            CGridCellBase* pDefault = m_grid.GetDefaultCell(k.fixedRow, k.fixedCol);
            pDefault->SetFormat(k.format);
            pDefault->SetMargin(k.margin);
            pDefault->SetTextClr(k.text);
        }
    }

    // googletest builds a new fixture for each test, so a test may change the default cells
    // without disturbing the next one. As a fixture member the grid also outlives the cells in a
    // test body, which keep a pointer to it.
    CGridCtrl m_grid;
};
}

// ---- Defaults ------------------------------------------------------------------------------------------

TEST(GridCell, NewCellDefaults)
{
    CGridCell cell;
    EXPECT_TRUE(cell.IsReadOnly());
    // Compares the whole state word, so any further bit set by the constructor fails here.
    EXPECT_EQ((DWORD)CELL_STATE_READONLY, cell.GetState());
    EXPECT_EQ(-1, cell.GetImage());
    EXPECT_EQ(0u, cell.GetFormat()) << "no grid, no default cell";
    EXPECT_EQ(0u, cell.GetMargin());
    // An empty cell answers an empty string and not null, so callers can use the text without a
    // check. ASSERT stops the test here because the next line reads the text.
    ASSERT_NE(nullptr, cell.GetText());
    EXPECT_EQ(L"", W(cell.GetText()));
    EXPECT_EQ(0, cell.GetData());
    EXPECT_EQ(CLR_DEFAULT, cell.GetTextClr());
    EXPECT_EQ(CLR_DEFAULT, cell.GetBackClr());
    EXPECT_EQ(nullptr, cell.GetFont());
    EXPECT_EQ(nullptr, cell.GetFontObject());
    EXPECT_TRUE(cell.IsDefaultFont());
    EXPECT_EQ(nullptr, cell.GetGrid());
    EXPECT_EQ(nullptr, cell.GetDefaultCell());
    EXPECT_EQ(nullptr, cell.GetEditWnd());
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_EQ(0, cell.GetBlinkStep());
    EXPECT_EQ(0, cell.GetBlinkType());
    // The compare value starts at FLT_MAX and not at 0. Reset does not bring it back, as
    // ResetKeepsTipsAndSortKey shows.
    EXPECT_EQ(FLT_MAX, cell.GetCompareFloat());
    EXPECT_EQ(CPoint(-1, -1), cell.GetTipShowPos());
    EXPECT_EQ(nullptr, cell.GetTipFont());
    EXPECT_TRUE(cell.GetTextPadding().IsRectNull());
    EXPECT_EQ(0, cell.GetDrawMarkItem().nMarkType);
    EXPECT_EQ(CLR_DEFAULT, cell.GetDrawMarkItem().clrMark);
    EXPECT_TRUE(cell.GetMergeRange() == CCellRange());
    EXPECT_FALSE(cell.IsMerged());
    EXPECT_FALSE(cell.IsMergeWithOthers());
    EXPECT_TRUE(cell.GetMergeCellID() == CCellID());
    EXPECT_TRUE(cell.IsShow());
    EXPECT_FALSE(cell.IsVSeparatoLine());
    EXPECT_FALSE(cell.IsHSeparatoLine());
    EXPECT_FALSE(cell.IsIoViewRelative());
    EXPECT_FALSE(cell.GetIgnoreHideTextFlag());
    EXPECT_EQ(0, cell.GetSelItemClrRes());
    EXPECT_EQ(0, cell.SendMessageToParent(1, 1, -2)) << "no grid to send through";
    EXPECT_TRUE(cell.IsKindOf(RUNTIME_CLASS(CGridCellBase)));
    // IsKindOf also accepts base classes; this line pins the exact class.
    EXPECT_EQ(RUNTIME_CLASS(CGridCell), cell.GetRuntimeClass());
}

TEST(GridCell, CreatedByRuntimeClass)
{
    // Creation by runtime class hands the object to the caller, who deletes it through CObject's
    // virtual destructor.
    CObject* pObject = RUNTIME_CLASS(CGridCell)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CGridCellBase)));
    delete pObject;
    pObject = RUNTIME_CLASS(CGridDefaultCell)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CGridCell)));
    delete pObject;
}

TEST_F(CellWithGrid, UnsetValuesComeFromTheDefaultCellOfTheKind)
{
    // The state bits pick the default cell. For "fixed row" they lead to GetDefaultCell(TRUE,
    // FALSE), which the fixture gave margin 5 and RGB(3, 3, 3).
    struct Case { const char* label; DWORD state; DWORD format; UINT margin; COLORREF text; } cases[] = {
        {"normal", 0, DT_LEFT | DT_SINGLELINE, 3, RGB(1, 1, 1)},
        {"fixed column", CELL_STATE_FIXED | CELL_STATE_FIXEDCOL, DT_CENTER | DT_SINGLELINE, 4, RGB(2, 2, 2)},
        {"fixed row", CELL_STATE_FIXED | CELL_STATE_FIXEDROW, DT_RIGHT | DT_SINGLELINE, 5, RGB(3, 3, 3)},
        {"both", CELL_STATE_FIXED | CELL_STATE_FIXEDROW | CELL_STATE_FIXEDCOL, DT_BOTTOM | DT_SINGLELINE, 6,
         RGB(4, 4, 4)},
    };
    for (const Case& c : cases)
    {
        // A new cell for each case, since the own format and margin set at the end of the loop
        // would otherwise hide the next default cell's values.
        CGridCell cell;
        // The cell is never placed in the grid. The pointer to the grid and the state bits are
        // enough to find the default cell.
        cell.SetGrid(&m_grid);
        cell.SetState(c.state);
        CGridCellBase* pDefault = cell.GetDefaultCell();
        ASSERT_NE(nullptr, pDefault) << c.label;
        // The text colour serves as the mark that tells which of the four default cells was
        // answered.
        EXPECT_EQ(c.text, pDefault->GetTextClr()) << c.label;
        EXPECT_EQ(c.format, cell.GetFormat()) << c.label;
        EXPECT_EQ(c.margin, cell.GetMargin()) << c.label;
        // The colours stay unset: the painter decides.
        EXPECT_EQ(CLR_DEFAULT, cell.GetTextClr()) << c.label;
        // Equal pointers: a cell without a font of its own passes on the default cell's font and
        // does not copy it.
        EXPECT_EQ(pDefault->GetFont(), cell.GetFont()) << c.label;
        EXPECT_EQ(pDefault->GetFontObject(), cell.GetFontObject()) << c.label;
        EXPECT_TRUE(cell.IsDefaultFont()) << c.label;

        cell.SetFormat(DT_WORDBREAK);
        cell.SetMargin(9);
        EXPECT_EQ((DWORD)DT_WORDBREAK, cell.GetFormat()) << c.label << ": own value";
        EXPECT_EQ(9u, cell.GetMargin()) << c.label << ": own value";
    }
}

TEST_F(CellWithGrid, CellsTheGridMakesTakeTheDefaultCellOfTheirPlace)
{
    // Here no state is set by hand; the grid itself has to mark its cells by their place. Cell (0,
    // 2) lies in the fixed row but not in the fixed column, so it takes margin 5.
    struct Case { int row, col; BOOL fixedRow, fixedCol; UINT margin; } cases[] = {
        {0, 0, TRUE, TRUE, 6}, {0, 2, TRUE, FALSE, 5}, {3, 0, FALSE, TRUE, 4}, {2, 3, FALSE, FALSE, 3},
    };
    for (const Case& c : cases)
    {
        CGridCellBase* pCell = m_grid.GetCell(c.row, c.col);
        ASSERT_NE(nullptr, pCell) << c.row << ", " << c.col;
        EXPECT_EQ(m_grid.GetDefaultCell(c.fixedRow, c.fixedCol), pCell->GetDefaultCell()) << c.row << ", " << c.col;
        EXPECT_EQ(c.margin, pCell->GetMargin()) << c.row << ", " << c.col;
        EXPECT_EQ(&m_grid, pCell->GetGrid());
    }
}

// ---- State bits and blink ----------------------------------------------------------------------------

TEST(GridCell, StateTestsAnswerTheMaskedBit)
{
    struct Case { DWORD bit; BOOL (CGridCellBase::*test)() const; const char* name; } cases[] = {
        {CELL_STATE_FOCUSED, &CGridCellBase::IsFocused, "IsFocused"},
        {CELL_STATE_SELECTED, &CGridCellBase::IsSelected, "IsSelected"},
        {CELL_STATE_DROPHILITED, &CGridCellBase::IsDropHighlighted, "IsDropHighlighted"},
        {CELL_STATE_READONLY, &CGridCellBase::IsReadOnly, "IsReadOnly"},
        {CELL_STATE_FIXED, &CGridCellBase::IsFixed, "IsFixed"},
        {CELL_STATE_FIXEDROW, &CGridCellBase::IsFixedRow, "IsFixedRow"},
        {CELL_STATE_FIXEDCOL, &CGridCellBase::IsFixedCol, "IsFixedCol"},
        {CELL_STATE_MODIFIED, &CGridCellBase::IsModified, "IsModified"},
    };
    for (const Case& c : cases)
    {
        CGridCell cell;
        cell.SetState(c.bit);
        // The state tests answer the masked bit itself and not TRUE. Callers may test the answer
        // for zero or nonzero, but a comparison with TRUE fails for any bit other than 1.
        EXPECT_EQ((BOOL)c.bit, (cell.*c.test)()) << c.name;
        // With every bit but its own set, a test that reads a wrong or additional bit answers
        // nonzero and fails.
        cell.SetState(~c.bit);
        EXPECT_EQ(0, (cell.*c.test)()) << c.name << " with every other bit";
    }
    CGridCell cell;
    // SetState replaces the whole word: the read-only bit of a new cell is gone afterwards because
    // it was not passed.
    cell.SetState(CELL_STATE_TIP | CELL_STATE_CHANGED);
    EXPECT_EQ((DWORD)(CELL_STATE_TIP | CELL_STATE_CHANGED), cell.GetState()) << "stored as given";
}

TEST(GridCell, BlinkText)
{
    // With onlyIfChanged set, equal text is ignored; with 0 even equal text blinks. The comparison
    // is of characters, not of numbers: "12.50" has the same value as "12.5" but counts as a
    // change.
    struct Case { const wchar_t* text; unsigned long onlyIfChanged; bool blinks; } cases[] = {
        {L"12.5", 1, false},
        {L"12.5", 0, true},
        {L"12.6", 1, true},
        {L"12.50", 1, true},
        {L"12.5 ", 0, true},
    };
    for (const Case& c : cases)
    {
        CGridCell cell;
        cell.SetText(L"12.5");
        // Sets a known state after SetText, so a changed bit found below can only come from
        // SetBlinkText.
        cell.SetState(CELL_STATE_READONLY);
        cell.SetBlinkText(c.text, c.onlyIfChanged);
        const std::string label = std::to_string(c.onlyIfChanged) + " " + std::to_string(wcslen(c.text));
        EXPECT_EQ(c.blinks, (cell.GetState() & CELL_STATE_CHANGED) != 0) << label;
        // An accepted text starts the blink at step 3. An ignored one leaves the step at 0, and
        // the text and the changed bit as they were.
        EXPECT_EQ(c.blinks ? 3 : 0, cell.GetBlinkStep()) << label;
        EXPECT_EQ(std::wstring(c.blinks ? c.text : L"12.5"), W(cell.GetText())) << label;
        EXPECT_TRUE(cell.IsReadOnly()) << "other bits stay";
    }
    CGridCell cell;
    // A new cell's text is already empty, so with the flag set nothing changes.
    cell.SetBlinkText(L"", 1);
    EXPECT_EQ(0u, cell.GetState() & CELL_STATE_CHANGED) << "empty equals empty";
    // Null is taken as empty text, just as in SetText.
    cell.SetBlinkText(nullptr, 0);
    EXPECT_EQ(L"", W(cell.GetText()));
}

// ---- Values ------------------------------------------------------------------------------------------

TEST(GridCell, UserDataIsPointerSized)
{
    CGridCell cell;
    // A heap pointer on x64 lies above 4 GB; the program keeps its records here.
    const LPARAM wide = (LPARAM)(((unsigned long long)0x12345678 << 32) | 0x9ABCDEF0u);
    cell.SetData(wide);
    EXPECT_EQ(wide, cell.GetData());
    int record = 7;
    cell.SetData((LPARAM)&record);
    EXPECT_EQ(&record, (int*)cell.GetData());
    static_assert(sizeof(LPARAM) == sizeof(void*), "LPARAM carries a pointer");
}

TEST(GridCell, TextAndSimpleValues)
{
    CGridCell cell;
    cell.SetText(L"多头 1,000");
    EXPECT_EQ(L"多头 1,000", W(cell.GetText()));
    // Null clears the text, and GetText goes on answering a string, not null.
    cell.SetText(nullptr);
    EXPECT_EQ(L"", W(cell.GetText()));
    cell.SetImage(2);
    cell.SetTextClr(RGB(1, 2, 3));
    cell.SetBackClr(RGB(4, 5, 6));
    cell.SetFlickerClr(RGB(7, 8, 9));
    cell.SetBlinkStep(2);
    cell.SetUnderLine(1);
    // Four different numbers, so that swapped sides would show.
    cell.SetTextPadding(CRect(1, 2, 3, 4));
    cell.SetTipShowPos(CPoint(5, 6));
    cell.SetCompareFloat(1.5f);
    cell.SetVSeparatoLine(true);
    cell.SetHSeparatoLine(true);
    cell.SetIoViewRelative(true);
    cell.SetIgnoreHideTextFlag(true);
    cell.SetBlinkType(2);
    EXPECT_EQ(2, cell.GetImage());
    EXPECT_EQ(RGB(1, 2, 3), cell.GetTextClr());
    EXPECT_EQ(RGB(4, 5, 6), cell.GetBackClr());
    EXPECT_EQ(RGB(7, 8, 9), cell.GetFlickerClr());
    EXPECT_EQ(2, cell.GetBlinkStep());
    EXPECT_EQ(1, cell.GetUnderLine());
    EXPECT_EQ(CRect(1, 2, 3, 4), cell.GetTextPadding());
    EXPECT_EQ(CPoint(5, 6), cell.GetTipShowPos());
    EXPECT_EQ(1.5f, cell.GetCompareFloat());
    EXPECT_TRUE(cell.IsVSeparatoLine());
    EXPECT_TRUE(cell.IsHSeparatoLine());
    EXPECT_TRUE(cell.IsIoViewRelative());
    EXPECT_TRUE(cell.GetIgnoreHideTextFlag());
    EXPECT_EQ(2, cell.GetBlinkType());

    _GV_DRAWMARK_ITEM mark;
    mark.nMarkType = 2;
    mark.clrMark = RGB(9, 9, 9);
    mark.strMark = L"T+1";
    cell.SetDrawMarkItem(mark);
    // Changes only the local item after it was handed over; the cell must still answer "T+1".
    mark.strMark = L"changed";
    EXPECT_EQ(2, cell.GetDrawMarkItem().nMarkType);
    EXPECT_EQ(RGB(9, 9, 9), cell.GetDrawMarkItem().clrMark);
    EXPECT_EQ(L"T+1", std::wstring(cell.GetDrawMarkItem().strMark)) << "a copy";
}

TEST(GridCell, ResetKeepsTipsAndSortKey)
{
    // Each value is first moved away from its default, otherwise the checks after Reset would pass
    // without Reset doing anything.
    CGridCell cell;
    cell.SetText(L"x");
    cell.SetTipText(L"tip");
    cell.SetTipTitle(L"title");
    cell.SetCompareFloat(2.0f);
    cell.SetState(CELL_STATE_SELECTED | CELL_STATE_CHANGED);
    cell.SetBlinkStep(3);
    cell.SetBlinkType(1);
    cell.SetData(5);
    cell.SetFormat(DT_CENTER);
    cell.SetMergeRange(CCellRange(0, 0, 1, 1));
    cell.SetMergeCellID(CCellID(0, 0));
    cell.Show(false);
    LOGFONTW lf = Font(L"Arial", -12);
    cell.SetFont(&lf);
    cell.SetTipFont(&lf);

    cell.Reset();
    EXPECT_EQ((DWORD)CELL_STATE_READONLY, cell.GetState());
    EXPECT_EQ(L"", W(cell.GetText()));
    EXPECT_EQ(0, cell.GetBlinkStep());
    EXPECT_EQ(0, cell.GetBlinkType());
    EXPECT_EQ(0, cell.GetData());
    // The own format is forgotten, and without a grid there is no default cell to ask, so the
    // answer is 0 again.
    EXPECT_EQ(0u, cell.GetFormat());
    EXPECT_TRUE(cell.IsDefaultFont());
    // The tip font goes although the tip title stays: Reset treats the parts of a tip differently.
    EXPECT_EQ(nullptr, cell.GetTipFont());
    EXPECT_FALSE(cell.IsMerged());
    EXPECT_FALSE(cell.IsMergeWithOthers());
    EXPECT_TRUE(cell.IsShow());
    EXPECT_EQ(L"title", W(cell.GetTipTitle()));
    EXPECT_EQ(2.0f, cell.GetCompareFloat());
}

// ---- Fonts ---------------------------------------------------------------------------------------------

TEST_F(CellWithGrid, OwnFontIsACopyAndNullGoesBackToTheDefault)
{
    CGridCell cell;
    // The grid is needed for the second half: once the own font is gone, the default cell has to
    // answer for it.
    cell.SetGrid(&m_grid);
    LOGFONTW lf = Font(L"Arial", -17);
    cell.SetFont(&lf);
    lf.lfHeight = -30;
    ASSERT_NE(nullptr, cell.GetFont());
    EXPECT_EQ(-17, cell.GetFont()->lfHeight) << "the cell keeps its own copy";
    EXPECT_FALSE(cell.IsDefaultFont());

    cell.SetFont(nullptr);
    EXPECT_TRUE(cell.IsDefaultFont());
    EXPECT_EQ(m_grid.GetDefaultCell(FALSE, FALSE)->GetFont(), cell.GetFont());
}

// One font object for every cell with a font of its own, made for the asking cell's description.
// Painting selects it and then asks again to measure (the trade cell's sort arrow): the font
// still selected must be the one answered, never deleted under the DC.
TEST_F(CellWithGrid, CellsWithOwnFontsShareOneFontObjectMadeForEachDescription)
{
    CGridCell first;
    CGridCell second;
    first.SetGrid(&m_grid);
    second.SetGrid(&m_grid);
    LOGFONTW lfFirst = Font(L"Arial", -13);
    LOGFONTW lfSecond = Font(L"Arial", -21);
    first.SetFont(&lfFirst);
    second.SetFont(&lfSecond);

    CFont* pFirst = first.GetFontObject();
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(-13, FontOf(pFirst).lfHeight);
    // Keeps the handle and not only the CFont pointer. The pointer is the same for every own font,
    // so only the handle shows whether the font was made again.
    const HGDIOBJ hFirst = pFirst->GetSafeHandle();
    HDC hDC = ::GetDC(nullptr);
    ASSERT_NE(nullptr, hDC);
    // Selects the font as painting does. The old font has to be selected back before the DC is
    // released.
    const HGDIOBJ hOld = ::SelectObject(hDC, hFirst);
    EXPECT_EQ(hFirst, first.GetFontObject()->GetSafeHandle()) << "same description, same font";
    EXPECT_EQ(hFirst, ::GetCurrentObject(hDC, OBJ_FONT));
    EXPECT_EQ(OBJ_FONT, (int)::GetObjectType(hFirst)) << "still a font";
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(nullptr, hDC);

    // From here on pFirst describes the second cell's font as well: reading it now would give -21.
    // A font object taken from a cell with its own font therefore counts only until a cell with
    // another font asks.
    CFont* pSecond = second.GetFontObject();
    EXPECT_EQ(pFirst, pSecond) << "one object for the process";
    EXPECT_EQ(-21, FontOf(pSecond).lfHeight) << "made again from the asking cell's font";
    // Asking through the first cell makes the shared object anew, so the height goes from -21 back
    // to -13.
    EXPECT_EQ(-13, FontOf(first.GetFontObject()).lfHeight);
}

// ---- Default cells -------------------------------------------------------------------------------------

TEST(GridDefaultCell, DefaultsAndSizeFromTheMessageFont)
{
    // A default cell needs no grid: it brings its own format, font, margin and size.
    CGridDefaultCell cell;
    EXPECT_EQ((DWORD)(DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX), cell.GetFormat());
    EXPECT_EQ(CLR_DEFAULT, cell.GetTextClr());
    EXPECT_EQ(CLR_DEFAULT, cell.GetBackClr());
    EXPECT_EQ(0u, cell.GetStyle());
    ASSERT_NE(nullptr, cell.GetFont()) << "the system's message font";
    ASSERT_NE(nullptr, cell.GetFontObject());

    // Margin and size follow the font, measured here the same way.
    HDC hDC = ::GetDC(nullptr);
    ASSERT_NE(nullptr, hDC);
    HGDIOBJ hOld = ::SelectObject(hDC, cell.GetFontObject()->GetSafeHandle());
    SIZE space, sample;
    ::GetTextExtentPoint32W(hDC, L" ", 1, &space);
    // Must be the same sample the default cell measures: a space, ten X, two Chinese characters
    // and a space, 14 characters in all. Another string here would give another width.
    const wchar_t* pszSample = L" XXXXXXXXXX高度 ";
    ::GetTextExtentPoint32W(hDC, pszSample, (int)wcslen(pszSample), &sample);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(nullptr, hDC);
    // The margin is the width of one space in the cell's font.
    EXPECT_EQ((UINT)space.cx, cell.GetMargin());
    EXPECT_EQ(sample.cx, cell.GetWidth());
    // The height is the text height plus 10, so a font with lines of 16 pixels gives 26.
    EXPECT_EQ(sample.cy + 10, cell.GetHeight());
    EXPECT_GT(cell.GetWidth(), 30) << "larger than the size before the font";
}

TEST(GridDefaultCell, FontChangesObjectMarginAndSize)
{
    CGridDefaultCell cell;
    // The width under the message font, kept for comparison. The test counts on that font being
    // smaller than 40 pixels.
    const int nWidth = cell.GetWidth();
    LOGFONTW lf = Font(L"Arial", -40);
    cell.SetFont(&lf);
    EXPECT_EQ(-40, cell.GetFont()->lfHeight);
    EXPECT_EQ(-40, FontOf(cell.GetFontObject()).lfHeight);
    EXPECT_GT(cell.GetWidth(), nWidth);
    EXPECT_GT(cell.GetHeight(), 40);

    const int nHeight = cell.GetHeight();
    // Null means something else here than for a plain cell: a plain cell drops its own font and
    // falls back, while a default cell has nothing to fall back to and keeps the font it has.
    cell.SetFont(nullptr);
    EXPECT_EQ(-40, cell.GetFont()->lfHeight) << "null changes nothing";
    EXPECT_EQ(nHeight, cell.GetHeight());

    // The explicit sizes come after the font, because SetFont sets the width and height from the
    // new font.
    cell.SetWidth(77);
    cell.SetHeight(19);
    cell.SetStyle(5);
    EXPECT_EQ(77, cell.GetWidth());
    EXPECT_EQ(19, cell.GetHeight());
    EXPECT_EQ(5u, cell.GetStyle());
}

TEST(GridDefaultCell, TakesNoDataOrStateAndIsReadOnly)
{
    CGridDefaultCell cell;
    // Both setters are accepted without an error and have no effect. Code that works through a
    // CGridCellBase pointer must not expect to read back what it stored.
    cell.SetData(42);
    cell.SetState(CELL_STATE_SELECTED);
    EXPECT_EQ(0, cell.GetData());
    EXPECT_EQ((DWORD)CELL_STATE_READONLY, cell.GetState());
    EXPECT_TRUE(cell.IsReadOnly());
    EXPECT_FALSE(cell.IsSelected());
}

// ---- Tips ----------------------------------------------------------------------------------------------

TEST(GridCell, TipTextOfAPlainCellIsItsText)
{
    // Three strings are kept apart: the text, the stored tip text and the tip title. The tip of a
    // plain cell shows the first, so the stored one is visible only through the probe.
    CProbeCell cell;
    cell.SetText(L"1234.5");
    cell.SetTipText(L"成交价");
    cell.SetTipTitle(L"详情");
    EXPECT_EQ(L"1234.5", W(cell.GetTipText()));
    EXPECT_EQ(L"详情", W(cell.GetTipTitle()));
    EXPECT_EQ(L"成交价", std::wstring(cell.StoredTipText()));
}

TEST(GridCell, TipFontIsAnOwnedCopy)
{
    CGridCell cell;
    LOGFONTW lf = Font(L"Arial", -15);
    cell.SetTipFont(&lf);
    lf.lfHeight = -99;
    ASSERT_NE(nullptr, cell.GetTipFont());
    EXPECT_NE(&lf, cell.GetTipFont());
    EXPECT_EQ(-15, cell.GetTipFont()->lfHeight);
    // A pointer from GetTipFont stays valid across another SetTipFont, but what it points to
    // changes, here from -15 to -99.
    LOGFONTW* pFirstBlock = cell.GetTipFont();
    cell.SetTipFont(&lf);
    EXPECT_EQ(pFirstBlock, cell.GetTipFont()) << "the block is reused";
    EXPECT_EQ(-99, cell.GetTipFont()->lfHeight);
    // Null gives up the block, so pFirstBlock must not be read after this line.
    cell.SetTipFont(nullptr);
    EXPECT_EQ(nullptr, cell.GetTipFont());
}

// ---- Own cursor ----------------------------------------------------------------------------------------

TEST(GridCell, OwnCursorIsShownAndOwned)
{
    CProbeCell cell;
    // FALSE only says that the cell has no cursor of its own. The call has set the arrow all the
    // same, as the next line checks.
    EXPECT_FALSE(cell.SetCursorNow()) << "no own cursor: the arrow";
    EXPECT_EQ(::LoadCursor(nullptr, IDC_ARROW), ::GetCursor());

    HCURSOR hFirst = MakeCursor();
    HCURSOR hSecond = MakeCursor();
    ASSERT_NE(nullptr, hFirst);
    ASSERT_NE(nullptr, hSecond);
    // The cell takes over the handle, so the test itself never destroys a cursor. A handle given
    // to one cell must not be given to a second, which would destroy it again.
    cell.SetOwnCursor(hFirst);
    EXPECT_TRUE(cell.SetCursorNow());
    EXPECT_EQ(hFirst, ::GetCursor());
    EXPECT_TRUE(cell.SetCursorNow()) << "kept for the next time";
    EXPECT_EQ(hFirst, cell.GetOwnCursor());

    // Without a check for the same handle, the cell would destroy the old cursor and then keep the
    // dead handle as the new one.
    cell.SetOwnCursor(hFirst);
    EXPECT_TRUE(CursorAlive(hFirst)) << "setting the same cursor again keeps it";
    cell.SetOwnCursor(hSecond);
    EXPECT_FALSE(CursorAlive(hFirst)) << "a replaced cursor is destroyed, not leaked";
    EXPECT_TRUE(CursorAlive(hSecond));
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));

    cell.Reset();
    EXPECT_EQ(nullptr, cell.GetOwnCursor());
    EXPECT_FALSE(CursorAlive(hSecond)) << "Reset destroys the cursor it forgets";

    HCURSOR hThird = MakeCursor();
    {
        // The inner block ends the cell's life before the check, so its destructor has run by
        // then.
        CGridCell owner;
        owner.SetOwnCursor(hThird);
    }
    EXPECT_FALSE(CursorAlive(hThird)) << "destroyed with the cell";
}

// ---- Merge data ----------------------------------------------------------------------------------------

TEST(GridCell, MergeData)
{
    // The row alone decides, and only -1 means "not covered": (3, -1) is covered in spite of its
    // column, and (-2, -2) in spite of its negative row.
    struct Case { CCellID cell; bool covered; } cases[] = {
        {CCellID(-1, 4), false}, {CCellID(0, 0), true}, {CCellID(3, -1), true}, {CCellID(-2, -2), true},
    };
    for (const Case& c : cases)
    {
        CGridCell cell;
        cell.SetMergeCellID(c.cell);
        EXPECT_EQ(c.covered, cell.IsMergeWithOthers()) << c.cell.row << ", " << c.cell.col;
        EXPECT_TRUE(cell.GetMergeCellID() == c.cell);
    }

    CGridCell cell;
    cell.SetMergeRange(CCellRange(1, 1, 1, 1));
    EXPECT_FALSE(cell.IsMerged()) << "a one-cell range is no block";
    // Rows 1 to 2 and columns 1 to 3, a block of six cells.
    cell.SetMergeRange(CCellRange(1, 1, 2, 3));
    EXPECT_TRUE(cell.IsMerged());
    // Hidden on purpose, so that UnMerge has something to show again.
    cell.Show(false);
    EXPECT_FALSE(cell.IsShow());
    EXPECT_TRUE(cell.IsHide());
    cell.SetMergeCellID(CCellID(1, 1));

    // Undoes both roles of a cell in a merge, the range it spans and the cell that covers it, and
    // makes it visible. A cell left hidden would stay blank after its block is dissolved.
    cell.UnMerge();
    EXPECT_TRUE(cell.IsShow());
    EXPECT_FALSE(cell.IsHide());
    EXPECT_FALSE(cell.IsMerged());
    EXPECT_TRUE(cell.GetMergeRange() == CCellRange());
    EXPECT_FALSE(cell.IsMergeWithOthers());
    EXPECT_TRUE(cell.GetMergeCellID() == CCellID());
}

// ---- Copying -------------------------------------------------------------------------------------------

namespace
{
// Gives the source values that differ from those of a new cell, so a value left out of the copy
// shows up in the target. A value added to the cells needs a line here and a check in
// CopyCarriesEveryValueAndTheStoredTipText.
void FillSource(CGridCell& source, CGridCtrl* pGrid)
{
    source.SetGrid(pGrid);
    source.SetText(L"卖 12");
    source.SetTipText(L"stored tip");
    source.SetTipTitle(L"tip title");
    source.SetTextPadding(CRect(1, 2, 3, 4));
    source.SetBlinkStep(2);
    source.SetImage(4);
    // Larger than 32 bits can hold, so a copy that narrows the user data is noticed.
    source.SetData((LPARAM)0x7FFF00001234LL);
    // Leaves out the read-only bit that a new cell has, so the target's state matches only if it
    // is replaced and not merged.
    source.SetState(CELL_STATE_SELECTED | CELL_STATE_TIP);
    source.SetFormat(DT_RIGHT);
    source.SetTextClr(RGB(10, 20, 30));
    source.SetBackClr(RGB(40, 50, 60));
    source.SetFlickerClr(RGB(70, 80, 90));
    LOGFONTW lf = Font(L"Arial", -19);
    source.SetFont(&lf);
    source.SetMargin(7);
    _GV_DRAWMARK_ITEM mark;
    mark.nMarkType = 2;
    mark.clrMark = RGB(1, 1, 1);
    mark.strMark = L"M";
    source.SetDrawMarkItem(mark);
    source.SetMergeCellID(CCellID(0, 1));
    source.SetMergeRange(CCellRange(2, 2, 3, 3));
    source.Show(false);
    source.SetIoViewRelative(true);
}
}

TEST_F(CellWithGrid, CopyCarriesEveryValueAndTheStoredTipText)
{
    CGridCell source;
    FillSource(source, &m_grid);
    CProbeCell target;
    // An old value in the target proves that the tip text is overwritten and not just filled in
    // when empty.
    target.SetTipText(L"old tip");
    // The cast picks the base class operator. CProbeCell's own assignment takes only another
    // CProbeCell and hides the inherited ones.
    static_cast<CGridCellBase&>(target) = source;

    EXPECT_EQ(&m_grid, target.GetGrid());
    EXPECT_EQ(L"卖 12", W(target.GetText()));
    EXPECT_EQ(L"stored tip", std::wstring(target.StoredTipText())) << "not the display text";
    EXPECT_EQ(L"tip title", W(target.GetTipTitle()));
    EXPECT_EQ(CRect(1, 2, 3, 4), target.GetTextPadding());
    EXPECT_EQ(2, target.GetBlinkStep());
    EXPECT_EQ(4, target.GetImage());
    EXPECT_EQ((LPARAM)0x7FFF00001234LL, target.GetData());
    EXPECT_EQ((DWORD)(CELL_STATE_SELECTED | CELL_STATE_TIP), target.GetState());
    EXPECT_EQ((DWORD)DT_RIGHT, target.GetFormat());
    EXPECT_EQ(RGB(10, 20, 30), target.GetTextClr());
    EXPECT_EQ(RGB(40, 50, 60), target.GetBackClr());
    EXPECT_EQ(RGB(70, 80, 90), target.GetFlickerClr());
    ASSERT_FALSE(target.IsDefaultFont());
    EXPECT_EQ(-19, target.GetFont()->lfHeight);
    // Each cell must hold its own block, or changing or freeing the font of one would reach the
    // other.
    EXPECT_NE(source.GetFont(), target.GetFont()) << "a copy of the font";
    EXPECT_EQ(7u, target.GetMargin());
    EXPECT_EQ(L"M", std::wstring(target.GetDrawMarkItem().strMark));
    EXPECT_TRUE(target.GetMergeCellID() == CCellID(0, 1));
    EXPECT_TRUE(target.IsMergeWithOthers());
    EXPECT_TRUE(target.GetMergeRange() == CCellRange(2, 2, 3, 3));
    EXPECT_FALSE(target.IsShow());
    EXPECT_TRUE(target.IsIoViewRelative());
}

TEST_F(CellWithGrid, CopyHandsOverInheritedValuesAsOwn)
{
    CGridCell source;
    // The source sets neither format, margin nor font; what it answers for them comes from the
    // grid's plain default cell.
    source.SetGrid(&m_grid);
    source.SetText(L"x");
    CGridCell target;
    target.SetFont(nullptr);
    LOGFONTW lf = Font(L"Arial", -25);
    // The target needs a font of its own first, so that the copy has something to clear.
    target.SetFont(&lf);
    // The copy takes what the source answers, not whether it was set. Margin 3 belongs to the
    // default cell, but in the target it becomes an own value.
    target = source;
    EXPECT_EQ((DWORD)(DT_LEFT | DT_SINGLELINE), target.GetFormat()) << "the default cell's format";
    EXPECT_EQ(3u, target.GetMargin());
    EXPECT_TRUE(target.IsDefaultFont()) << "a source on the default font clears the own font";

    // Changing the default cell now no longer changes the copy's format.
    m_grid.GetDefaultCell(FALSE, FALSE)->SetFormat(DT_CENTER);
    EXPECT_EQ((DWORD)(DT_LEFT | DT_SINGLELINE), target.GetFormat());
    // The source still has no own format and follows the default cell to DT_CENTER, while the
    // target keeps what it was given.
    EXPECT_EQ((DWORD)DT_CENTER, source.GetFormat());
}

TEST_F(CellWithGrid, CopyIntoADefaultCellKeepsItsOwnRules)
{
    CGridCell source;
    FillSource(source, &m_grid);
    CGridDefaultCell target;
    // The copy goes through the base class, yet the target's rules for data and state still hold:
    // the source's 0x7FFF00001234 and its selected bit do not arrive.
    static_cast<CGridCellBase&>(target) = source;
    EXPECT_EQ(0, target.GetData()) << "a default cell takes no data";
    EXPECT_EQ((DWORD)CELL_STATE_READONLY, target.GetState()) << "nor state";
    EXPECT_EQ(L"卖 12", W(target.GetText()));
    EXPECT_EQ(-19, FontOf(target.GetFontObject()).lfHeight) << "its font object follows";
}

TEST(GridCell, CopyOntoItselfChangesNothing)
{
    CProbeCell cell;
    cell.SetText(L"same");
    cell.SetTipText(L"tip");
    LOGFONTW lf = Font(L"Arial", -14);
    cell.SetFont(&lf);
    // Source and target are one object here. A copy that released the old font or text before
    // reading the new one would lose both.
    static_cast<CGridCellBase&>(cell) = static_cast<CGridCellBase&>(cell);
    EXPECT_EQ(L"same", W(cell.GetText()));
    EXPECT_EQ(L"tip", std::wstring(cell.StoredTipText()));
    EXPECT_EQ(-14, cell.GetFont()->lfHeight);
}

// ---- Editing -------------------------------------------------------------------------------------------

TEST(GridCell, EditingStateWithoutAnEditor)
{
    CProbeCell cell;
    CGridCellBase& base = cell;
    EXPECT_TRUE(base.ValidateEdit(L"anything"));
    EXPECT_FALSE(cell.IsEditing());
    // Ending an edit that never began must do no harm, both through EndEdit and through the
    // handler called directly, while there is no edit window.
    cell.EndEdit();
    cell.EndEditNow();
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_EQ(nullptr, cell.GetEditWnd());
}
