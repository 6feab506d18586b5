// The export text and file: quoting, formula neutralising, signs kept, the contract column, the
// file name, writing and replacing a file, and a failure reported.
#include "export/ExportFile.h"
#include "export/ExportTable.h"

#include <fwtest/Text.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using fwtest::Utf8;

namespace
{
// Binary mode keeps carriage returns as written. Bytes are joined in pairs, low byte first, and
// the byte order mark stays as the first character. A file that cannot be opened gives an empty
// text.
std::wstring ReadUtf16(const wchar_t* path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::wstring text;
    // The bound i + 1 leaves out an unpaired last byte. The casts to unsigned char stop bytes from
    // 0x80 up from being sign-extended into the other half.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}
} // namespace

TEST(ExportTable, CellEscaping)
{
    // A leading sign is kept when the whole text is a number or a lone dash; otherwise a leading
    // =, +, - or @ gets an apostrophe. Contract cells are trimmed and set between tabs, with the
    // apostrophe inside them.
    struct Case
    {
        const wchar_t* text;
        bool contract;
        const char* written;
    } cases[] = {
        {L"-3.50", false, "\"-3.50\""},            // a negative amount stays a number
        {L"+1.00", false, "\"+1.00\""},
        {L"12.5%", false, "\"12.5%\""},
        {L"-", false, "\"-\""},                    // no figure
        {L" -", false, "\"-\""},
        {L"=1+2", false, "\"'=1+2\""},
        {L"+cmd", false, "\"'+cmd\""},
        {L"-2+3", false, "\"'-2+3\""},
        {L"@SUM(A1)", false, "\"'@SUM(A1)\""},
        {L"say \"hi\"", false, "\"say \"\"hi\"\"\""},
        {L"a\tb", false, "\"a\tb\""},
        {L"  cu2601 ", true, "\"\tcu2601\t\""},
        {L"=HYPERLINK()", true, "\"\t'=HYPERLINK()\t\""},
        {L"", false, "\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written, Utf8(CExportTable::EscapeCell(c.text, c.contract))) << Utf8(c.text);
}

TEST(ExportTable, EveryRowWrittenWithTheContractColumn)
{
    CExportTable table;
    table.SetHeader({L"序号", L"名称", L" 合约 ", L"最新"});
    for (int i = 1; i <= 40; ++i)
    {
        CString number;
        number.Format(L"%d", i);
        table.AddRow({number, L"铜", L"cu", L"-3.5"});
    }
    const CString text = table.Format();
    int lines = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        lines += text[i] == L'\n';
    // The last row ends with a line break too, hence 1 + 40.
    EXPECT_EQ(41, lines) << "header and all forty rows, visible or not";
    // Position 0 shows that nothing precedes the header, not even a byte order mark; that is added
    // when the file is written.
    EXPECT_EQ(0, text.Find(L"\"序号\"\t\"名称\"\t\"\t合约\t\"\t\"最新\"\r\n"));
    EXPECT_NE(-1, text.Find(L"\"40\"\t\"铜\"\t\"\tcu\t\"\t\"-3.5\"\r\n"));
    EXPECT_EQ(40, table.GetRowCount());
    // A table with no header and no rows gives no text at all, not a lone line break.
    EXPECT_TRUE(CExportTable().Format().IsEmpty());
}

TEST(ExportFile, NameFromPrefixAndTime)
{
    // Single-digit values, and a zero second, show that the name's parts are not padded.
    SYSTEMTIME t = {};
    t.wYear = 2026;
    t.wMonth = 3;
    t.wDay = 7;
    t.wHour = 9;
    t.wMinute = 5;
    t.wSecond = 0;
    EXPECT_EQ("主账号2026年3月7日9时5分0秒.csv", Utf8(MakeExportFileName(L"主账号", t)));
}

TEST(ExportFile, WritesReplacesAndReportsFailure)
{
    const wchar_t* path = L"export_test.csv";
    ASSERT_TRUE(WriteExportFile(path, L"\"a\"\r\n\"b\"\r\n"));
    EXPECT_EQ(L"\xFEFF\"a\"\r\n\"b\"\r\n", ReadUtf16(path));
    // The second text is shorter than the first, so leftovers of the old content would show in the
    // comparison below.
    ASSERT_TRUE(WriteExportFile(path, L"\"c\"\r\n")) << "an existing file is replaced, not appended to";
    EXPECT_EQ(L"\xFEFF\"c\"\r\n", ReadUtf16(path));
    DeleteFileW(path);

    EXPECT_FALSE(WriteExportFile(L"no_such_folder\\x.csv", L"x")) << "a failure is reported";
    // A folder that already has the file's name makes the write fail.
    CreateDirectoryW(L"a_folder.csv", nullptr);
    EXPECT_FALSE(WriteExportFile(L"a_folder.csv", L"x"));
    RemoveDirectoryW(L"a_folder.csv");
}
