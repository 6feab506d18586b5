// The grid's column layout block and its text files, on temporary files of each test's scratch
// folder: the block's contents and the blocks refused, the bytes Save writes, how Load splits
// lines into columns and rows, lines of any length, round trips of texts with separators, line
// ends and quotes, and the failures.
#include "GridTestSupport.h"

#include <fw/MessageBox.h>
#include <fwtest/Files.h>
#include <fwtest/ScratchFolder.h>
#include <fwtest/Text.h>

#include <string>
#include <vector>

using namespace gridtest;

namespace
{
// The first int of a layout block. GetLayer writes it and SetLayer ignores a block that starts
// with anything else, so the tests spell it out instead of reading it from the grid.
const int kMagic = 0x05FD4E64;

// Message boxes are recorded instead of shown.
std::vector<std::string> g_boxes;
// The hook is a plain function with no context argument, so the texts go to a global. Returning
// IDOK at once lets the code that raised the box run on without anyone to press a button.
int CALLBACK RecordBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    g_boxes.push_back(fwtest::Utf8(CString(lpszText)));
    return IDOK;
}

class GridFileTest : public GridWindowTest
{
protected:
    void SetUp() override
    {
        m_scratch.reset(new fwtest::ScratchFolder(fwtest::CurrentTestName()));
        // The list outlives a single test, so it is emptied here; the counts the tests expect
        // start from zero.
        g_boxes.clear();
        m_pfnPreviousHook = AfxSetMessageBoxHook(RecordBox);
    }
    // The hook goes back before the base class takes the grid down, and the scratch folder is
    // released last, after the window that worked with its files.
    void TearDown() override
    {
        AfxSetMessageBoxHook(m_pfnPreviousHook);
        GridWindowTest::TearDown();
        m_scratch.reset();
    }

    // A grid of the texts given row by row (no fixed rows or columns).
    void Fill(const std::vector<std::vector<CString>>& rows)
    {
        // The first row sets the column count, so no later row may be longer than it. Both counts
        // are set before the texts, because a cell must exist to take one.
        m_pGrid->SetRowCount((int)rows.size());
        m_pGrid->SetColumnCount(rows.empty() ? 0 : (int)rows[0].size());
        for (size_t row = 0; row < rows.size(); row++)
            for (size_t col = 0; col < rows[row].size(); col++)
                m_pGrid->SetItemText((int)row, (int)col, rows[row][col]);
    }
    // The grid's texts row by row, as UTF-8.
    std::vector<std::vector<std::string>> Texts() const
    {
        // Columns are read by display position, the one GetItemText takes. UTF-8 strings let the
        // results be compared with plain literals.
        std::vector<std::vector<std::string>> result;
        for (int row = 0; row < m_pGrid->GetRowCount(); row++)
        {
            result.emplace_back();
            for (int col = 0; col < m_pGrid->GetColumnCount(); col++)
                result.back().push_back(fwtest::Utf8(m_pGrid->GetItemText(row, col)));
        }
        return result;
    }
    // GetLayer allocates the array and returns its length in ints; the caller owns it. The ints
    // are copied into the vector before delete[] frees them.
    std::vector<int> Layer() const
    {
        int* pBlock = nullptr;
        const int nCount = m_pGrid->GetLayer(&pBlock);
        std::vector<int> result(pBlock, pBlock + nCount);
        delete[] pBlock;
        return result;
    }

    std::unique_ptr<fwtest::ScratchFolder> m_scratch;
    // Whatever hook was set before the test, kept so that TearDown can restore it.
    AFX_MESSAGEBOX_HOOK m_pfnPreviousHook = nullptr;
};

typedef std::vector<std::vector<std::string>> Table;
} // namespace

// ---- Column layout -------------------------------------------------------------------------------------

TEST_F(GridFileTest, TheLayoutBlockHoldsTheOrderAndTheWidths)
{
    CreateGrid(300, 200, 2, 3);
    m_pGrid->SetColumnWidth(0, 50);
    m_pGrid->SetColumnWidth(1, 60);
    m_pGrid->SetColumnWidth(2, 70);
    // The block is the magic number, the column count n, n order entries and n widths: 2 + 2 * 3 =
    // 8 ints here.
    EXPECT_EQ(std::vector<int>({kMagic, 3, 0, 1, 2, 50, 60, 70}), Layer());

    // Shown as storage columns 2, 0, 1: the widths stay in storage order.
    m_pGrid->ColOrder() = {2, 0, 1};
    EXPECT_EQ(std::vector<int>({kMagic, 3, 2, 0, 1, 50, 60, 70}), Layer());

    // With no columns, only the two leading ints remain. A null out pointer gives the answer 0 and
    // no block.
    m_pGrid->SetColumnCount(0);
    EXPECT_EQ(std::vector<int>({kMagic, 0}), Layer());
    EXPECT_EQ(0, m_pGrid->GetLayer(nullptr));
}

TEST_F(GridFileTest, SetLayerAppliesABlockOfTheSameColumns)
{
    // The texts are set while display and storage order are still the same, so "s2" marks storage
    // column 2 wherever it is shown later.
    CreateGrid(300, 200, 2, 3);
    for (int col = 0; col < 3; col++)
        m_pGrid->SetItemTextFmt(1, col, L"s%d", col);
    int block[] = {kMagic, 3, 2, 0, 1, 50, 60, 70};
    m_pGrid->SetLayer(block);
    EXPECT_EQ(std::vector<int>({2, 0, 1}), m_pGrid->ColOrder());
    // Display column 0 shows storage column 2, with its text and its width.
    EXPECT_EQ("s2", Narrow(m_pGrid->GetItemText(1, 0)));
    // GetColumnWidth takes a display column: 0 shows storage column 2, whose width is the third in
    // the block, 70. Display columns 1 and 2 then show storage columns 0 and 1, with 50 and 60.
    EXPECT_EQ(70, m_pGrid->GetColumnWidth(0));
    EXPECT_EQ(50, m_pGrid->GetColumnWidth(1));
    EXPECT_EQ(60, m_pGrid->GetColumnWidth(2));
    EXPECT_EQ(std::vector<int>(block, block + 8), Layer());
}

TEST_F(GridFileTest, SetLayerRefusesBlocksThatDoNotFit)
{
    struct Case
    {
        const char* label;
        std::vector<int> block;
    };
    // Each block breaks one rule and is otherwise well formed. The four-column one, for example,
    // has the 2 + 2 * 4 = 10 ints its own count asks for, so only the mismatch with the grid's
    // three columns can refuse it.
    const std::vector<Case> cases = {
        {"wrong magic number", {kMagic + 1, 3, 2, 0, 1, 50, 60, 70}},
        {"four columns", {kMagic, 4, 3, 2, 1, 0, 50, 60, 70, 80}},
        {"a column named twice", {kMagic, 3, 1, 1, 0, 50, 60, 70}},
        {"a column past the last", {kMagic, 3, 0, 1, 3, 50, 60, 70}},
        {"a negative column", {kMagic, 3, 0, -1, 1, 50, 60, 70}},
        {"a negative width", {kMagic, 3, 2, 0, 1, 50, -60, 70}},
    };
    CreateGrid(300, 200, 2, 3);
    // Widths that appear in none of the blocks, so a block applied only in part would show up in
    // the comparison.
    m_pGrid->SetColumnWidth(0, 11);
    m_pGrid->SetColumnWidth(1, 22);
    m_pGrid->SetColumnWidth(2, 33);
    const std::vector<int> before = Layer();
    for (const Case& c : cases)
    {
        // The cases are const, so SetLayer is handed a writable copy.
        std::vector<int> block = c.block;
        m_pGrid->SetLayer(block.data());
        EXPECT_EQ(before, Layer()) << c.label;
    }
    m_pGrid->SetLayer(nullptr);
    EXPECT_EQ(before, Layer()) << "no block";
}

// ---- Saving and loading ----------------------------------------------------------------------------------

TEST_F(GridFileTest, SaveWritesOneLinePerRowWithTheSeparatorBetweenCells)
{
    CreateGrid(300, 200);
    Fill({{L"a", L"b"}, {L"c", L"d"}});
    EXPECT_TRUE(m_pGrid->Save(L"grid.txt", L','));
    // The last row ends with CR LF too, and texts without special characters are written without
    // quotes.
    EXPECT_EQ("a,b\r\nc,d\r\n", fwtest::ReadBytes(L"grid.txt"));

    // A file that exists is emptied first.
    Fill({{L"x"}});
    // The old file had 10 bytes and the new one has 3, so anything left of the old content would
    // show. A single column writes no separator.
    EXPECT_TRUE(m_pGrid->Save(L"grid.txt", L';'));
    EXPECT_EQ("x\r\n", fwtest::ReadBytes(L"grid.txt"));
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(GridFileTest, LoadMakesColumnsFromTheFirstLineAndRowsFromTheRest)
{
    // The grid starts larger than the file and with a fixed row and column, so the 2 x 2 result
    // without fixed cells can only come from Load. The first line sets the column count and is
    // also kept as row 0.
    CreateGrid(300, 200, 4, 4, 1, 1);
    m_pGrid->SetDefaultCellType(RUNTIME_CLASS(CKnownExtentCell));
    ASSERT_TRUE(fwtest::WriteBytes(L"grid.txt", "a,b\r\nc,d\r\n"));
    EXPECT_TRUE(m_pGrid->Load(L"grid.txt", L','));
    EXPECT_EQ(Table({{"a", "b"}, {"c", "d"}}), Texts());
    EXPECT_EQ(0, m_pGrid->GetFixedRowCount());
    EXPECT_EQ(0, m_pGrid->GetFixedColumnCount());
    EXPECT_EQ((UINT)(DT_CENTER | DT_VCENTER | DT_SINGLELINE), m_pGrid->GetItemFormat(0, 0));

    // The columns were auto-sized: doing it again changes nothing.
    const int nWidth0 = m_pGrid->GetColumnWidth(0);
    const int nWidth1 = m_pGrid->GetColumnWidth(1);
    EXPECT_GT(nWidth0, 0);
    m_pGrid->AutoSizeColumns(m_pGrid->GetAutoSizeStyle());
    EXPECT_EQ(nWidth0, m_pGrid->GetColumnWidth(0));
    EXPECT_EQ(nWidth1, m_pGrid->GetColumnWidth(1));
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(GridFileTest, HowLoadSplitsLines)
{
    struct Case
    {
        const char* label;
        const char* bytes;
        Table texts;
    };
    // A separator before a line end opens one more, empty text, but at the very end of the file it
    // does not: "a,b,\r\n" gives three columns and "a,b," two. Quotes count only at the start of a
    // text, where they protect separators and line ends; a doubled quote inside them stands for
    // one, and CR LF inside them is read as a single LF.
    const std::vector<Case> cases = {
        {"an empty text between separators", "a,,b\r\n1,2,3\r\n", {{"a", "", "b"}, {"1", "2", "3"}}},
        {"a separator before the line end", "a,b,\r\n", {{"a", "b", ""}}},
        {"a separator at the end of the file", "a,b,", {{"a", "b"}}},
        {"an empty line", "a,b\r\n\r\nc,d\r\n", {{"a", "b"}, {"", ""}, {"c", "d"}}},
        {"texts past the last column are dropped", "a,b\r\n1,2,3,4\r\n", {{"a", "b"}, {"1", "2"}}},
        {"a short row", "a,b,c\r\n1\r\n", {{"a", "b", "c"}, {"1", "", ""}}},
        {"no line end at the end", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"quotes inside a text stay", "a\"b,c\"\r\n", {{"a\"b", "c\""}}},
        {"a quoted text with the separator", "\"a,b\",c\r\n", {{"a,b", "c"}}},
        {"a quoted text over two lines", "\"a\r\nb\",c\r\nd,e\r\n", {{"a\nb", "c"}, {"d", "e"}}},
        {"doubled quotes", "\"say \"\"hi\"\"\",x\r\n", {{"say \"hi\"", "x"}}},
        {"a file that ends inside quotes", "\"open,x", {{"open,x"}}},
    };
    CreateGrid(300, 200);
    // One grid serves all cases, so each Load must also replace the size and texts the previous
    // case left, such as three columns followed by two.
    for (const Case& c : cases)
    {
        ASSERT_TRUE(fwtest::WriteBytes(L"grid.txt", c.bytes));
        EXPECT_TRUE(m_pGrid->Load(L"grid.txt", L',')) << c.label;
        EXPECT_EQ(c.texts, Texts()) << c.label;
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(GridFileTest, LoadReadsLinesOfAnyLengthWhole)
{
    // The lines come to 2511 and 5005 characters. The short texts after the long ones, "last" and
    // "z", would land in the wrong cell or row if a line were read in pieces.
    const std::string longHeading(2500, 'h');
    const std::string longCell(5000, 'x');
    CreateGrid(300, 200);
    ASSERT_TRUE(fwtest::WriteBytes(L"grid.txt", "first," + longHeading + ",last\r\nr1," + longCell + ",z\r\n"));
    EXPECT_TRUE(m_pGrid->Load(L"grid.txt", L','));
    EXPECT_EQ(Table({{"first", longHeading, "last"}, {"r1", longCell, "z"}}), Texts());
}

TEST_F(GridFileTest, TextsRoundTripWhateverTheyHold)
{
    struct Case
    {
        const char* label;
        wchar_t separator;
        std::vector<std::vector<CString>> rows;
        const char* firstLine;  // the bytes of the first line on disk, when the case says
    };
    const std::vector<Case> cases = {
        {"a TAB inside a TAB-separated text", L'\t', {{L"a\tb", L"c"}, {L"d", L"e"}}, "\"a\tb\"\tc\r\n"},
        {"a comma inside a comma-separated text", L',', {{L"1,5", L"x"}, {L"y", L"z"}}, "\"1,5\",x\r\n"},
        {"line feeds and CR LF", L'\t', {{L"two\nlines", L"c"}, {L"dos\r\nline", L"end\n"}}, nullptr},
        {"leading and inner quotes", L',', {{L"\"quoted\"", L"in\"side"}, {L"\"", L"\"\""}}, nullptr},
        {"Chinese and empty texts", L',', {{L"资金", L""}, {L"", L"可用 资金"}}, nullptr},
        {"only separators", L';', {{L";", L";;"}, {L"", L";x;"}}, nullptr},
    };
    CreateGrid(300, 200);
    for (const Case& c : cases)
    {
        Fill(c.rows);
        // The expected texts are read back from the grid, not taken from the case, so the check
        // compares the grid before saving with the grid after loading.
        const Table expected = Texts();
        ASSERT_TRUE(m_pGrid->Save(L"round.txt", c.separator)) << c.label;
        if (c.firstLine != nullptr)
        {
            // Only the start of the file is compared, up to the length of firstLine. In "1,5"
            // beside x, just the text that holds the separator gets quotes.
            const std::string bytes = fwtest::ReadBytes(L"round.txt");
            EXPECT_EQ(c.firstLine, bytes.substr(0, std::string(c.firstLine).size())) << c.label;
        }
        // The grid is emptied so that the texts read after Load must come from the file and cannot
        // be left over from Fill.
        m_pGrid->DeleteAllItems();
        ASSERT_TRUE(m_pGrid->Load(L"round.txt", c.separator)) << c.label;
        EXPECT_EQ(expected, Texts()) << c.label;
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(GridFileTest, FailuresLeaveTheGridAsItWas)
{
    CreateGrid(300, 200);
    Fill({{L"a", L"b"}, {L"c", L"d"}});

    // The load fails without touching the rows and columns already there, and the error raises one
    // message box.
    EXPECT_FALSE(m_pGrid->Load(L"missing.txt", L','));
    EXPECT_EQ(Table({{"a", "b"}, {"c", "d"}}), Texts());
    EXPECT_EQ(1u, g_boxes.size()) << "the file error is reported";

    EXPECT_FALSE(m_pGrid->Save(L"no such folder\\grid.txt", L','));
    // The count runs on from the failed Load, so 2 means one more box for the Save.
    EXPECT_EQ(2u, g_boxes.size());
    EXPECT_FALSE(fwtest::PathExists(L"no such folder"));

    // The file is present and well formed, so virtual mode is the only reason for Load to fail. It
    // holds one row while the grid has three, so a partial load would change the row count.
    ASSERT_TRUE(fwtest::WriteBytes(L"grid.txt", "x,y\r\n"));
    m_pGrid->SetVirtualMode(TRUE);
    m_pGrid->SetRowCount(3);
    m_pGrid->SetColumnCount(2);
    EXPECT_FALSE(m_pGrid->Load(L"grid.txt", L','));
    EXPECT_EQ(3, m_pGrid->GetRowCount());
    EXPECT_EQ(2, m_pGrid->GetColumnCount());
    EXPECT_EQ(2u, g_boxes.size()) << "a virtual grid is refused without a message";
}
