// CFile, CStdioFile, CMemFile, CSharedFile and CFileFind, in the test's own working folder.
#include <fw/Core.h>
#include <fwtest/Files.h>
#include <fwtest/ScratchFolder.h>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <fwtest/Text.h>

using fwtest::Utf8;

using fwtest::ReadBytes;
using fwtest::WriteBytes;

namespace
{
// The cause of the CFileException the call throws; -1 when none or another exception.
int FileErrorOf(const std::function<void()>& f)
{
    // The handler for CFileException has to come first: handlers are tried in order, and
    // CException would catch the file exception too. The cause is copied before Delete, which may
    // free the object.
    try {
        f();
    } catch (CFileException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    } catch (CException* e) {
        e->Delete();
    }
    return -1;
}

// IsKindOf also accepts classes derived from pClass. The answer is taken before Delete, and a call
// that throws nothing gives false.
bool Throws(CRuntimeClass* pClass, const std::function<void()>& f)
{
    try {
        f();
    } catch (CException* e) {
        bool ok = e->IsKindOf(pClass);
        e->Delete();
        return ok;
    }
    return false;
}

// Each test in an empty scratch folder of its own name.
class FileTest : public ::testing::Test
{
protected:
    // The tests use bare relative names, so the folder has to be there before the body runs.
    // TearDown releases it only after the body's local file objects have been destroyed and their
    // handles closed.
    void SetUp() override { m_folder.reset(new fwtest::ScratchFolder(fwtest::CurrentTestName())); }
    void TearDown() override { m_folder.reset(); }

    std::unique_ptr<fwtest::ScratchFolder> m_folder;
};
} // namespace

TEST_F(FileTest, BinaryRoundTripWithSeekAndLength)
{
    CFile f;
    ASSERT_TRUE(f.Open(L"data.bin", CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    EXPECT_EQ(AfxFullPath(L"data.bin"), f.GetFilePath());
    EXPECT_EQ("data.bin", Utf8(f.GetFileName()));
    EXPECT_EQ("data", Utf8(f.GetFileTitle()));
    f.Write("0123456789", 10);
    EXPECT_EQ(10u, f.GetLength());
    EXPECT_EQ(10u, f.GetPosition());
    // The positions follow from each other: 3 plus 4 bytes read is 7, two back is 5, and two
    // before the end of 10 is 8, which leaves 2 bytes for the read of 8.
    EXPECT_EQ(3u, f.Seek(3, CFile::begin));
    // Zero-filled, so the four bytes read first are followed by a terminator and can be compared
    // as a string.
    char buf[8] = {};
    EXPECT_EQ(4u, f.Read(buf, 4));
    EXPECT_STREQ("3456", buf);
    EXPECT_EQ(5u, f.Seek(-2, CFile::current));
    EXPECT_EQ(8u, f.Seek(-2, CFile::end));
    EXPECT_EQ(2u, f.Read(buf, 8));  // short read at the end
    EXPECT_EQ(0u, f.Read(buf, 8));
    // The position was 10, past the new end, and must come back to 4 with the length.
    f.SetLength(4);
    EXPECT_EQ(4u, f.GetLength());
    EXPECT_EQ(4u, f.GetPosition());
    f.SeekToBegin();
    EXPECT_EQ(4u, f.SeekToEnd());
    f.Flush();
    f.Close();
    EXPECT_EQ(CFile::hFileNull, f.m_hFile);
    EXPECT_EQ("0123", ReadBytes(L"data.bin"));
    // After Close the object has no handle, and asking for the length throws instead of returning
    // 0.
    EXPECT_EQ(CFileException::invalidFile, FileErrorOf([&] { f.GetLength(); }));
}

TEST_F(FileTest, OpenModesTable)
{
    // Each row opens a file that already holds "oldrest". Writing "xy" at position 0 replaces two
    // bytes, giving "xydrest" unless the open emptied the file first.
    struct
    {
        const char* name;
        UINT flags;
        bool opens;
        const char* after;  // contents after writing "xy" at the start
    } cases[] = {
        {"create truncates", CFile::modeCreate | CFile::modeWrite, true, "xy"},
        {"create without truncation keeps", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, true, "xydrest"},
        {"open existing for writing keeps", CFile::modeWrite, true, "xydrest"},
        {"read only cannot write", CFile::modeRead, true, "oldrest"},
    };
    for (const auto& c : cases) {
        // Written afresh for each row, so that no row starts from what the previous one left.
        WriteBytes(L"modes.txt", "oldrest");
        CFile f;
        ASSERT_EQ(c.opens, f.Open(L"modes.txt", c.flags) != FALSE) << c.name;
        // FileErrorOf gives -1 when the write succeeds, so any other value counts as a failed
        // write.
        bool bWriteFailed = FileErrorOf([&] { f.Write("xy", 2); }) != -1;
        // The two low bits hold the access mode, and modeRead is zero, so it can't be tested as a
        // flag. Only the last row matches.
        EXPECT_EQ((c.flags & 3) == CFile::modeRead, bWriteFailed) << c.name;
        // Closed before the contents are read back, since the open modes here don't ask to share
        // the file.
        f.Close();
        EXPECT_EQ(c.after, ReadBytes(L"modes.txt")) << c.name;
    }
}

TEST_F(FileTest, FailuresReportTheirCause)
{
    CFileException e;
    CFile f;
    // Open reports a failure by its return value and fills in the exception passed to it. The
    // constructor has no return value and throws, as checked further down.
    EXPECT_FALSE(f.Open(L"missing.txt", CFile::modeRead, &e));
    EXPECT_EQ(CFileException::fileNotFound, e.m_cause);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, e.m_lOsError);
    EXPECT_EQ("missing.txt", Utf8(e.m_strFileName));
    // The missing folder is told apart from a missing file. The same exception object is reused,
    // so its cause must be overwritten.
    EXPECT_FALSE(f.Open(L"no-folder\\x.txt", CFile::modeRead, &e));
    EXPECT_EQ(CFileException::badPath, e.m_cause);

    EXPECT_EQ(CFileException::fileNotFound, FileErrorOf([] { CFile f2(L"missing.txt", CFile::modeRead); }));
    EXPECT_EQ(CFileException::fileNotFound, FileErrorOf([] { CFile::Remove(L"missing.txt"); }));
    EXPECT_EQ(CFileException::fileNotFound, FileErrorOf([] { CFile::Rename(L"missing.txt", L"other.txt"); }));

    // An exclusive opener keeps others out; shareDenyNone lets everyone in.
    WriteBytes(L"shared.txt", "x");
    // The sharing mode of the first opener decides: the second one denies nothing itself and is
    // still refused. The exclusive file has to be closed before the next two can open it.
    CFile exclusive(L"shared.txt", CFile::modeRead | CFile::shareExclusive);
    EXPECT_FALSE(f.Open(L"shared.txt", CFile::modeRead | CFile::shareDenyNone, &e));
    EXPECT_EQ(CFileException::sharingViolation, e.m_cause);
    exclusive.Close();
    // Both openers must deny nothing here, because the second one also asks for write access.
    CFile a(L"shared.txt", CFile::modeRead | CFile::shareDenyNone);
    CFile b(L"shared.txt", CFile::modeReadWrite | CFile::shareDenyNone);
    EXPECT_EQ(1u, b.GetLength());
}

TEST_F(FileTest, RenameAndRemove)
{
    WriteBytes(L"old.txt", "content");
    CFile::Rename(L"old.txt", L"new.txt");
    EXPECT_EQ("content", ReadBytes(L"new.txt"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"old.txt"));
    CFile::Remove(L"new.txt");
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"new.txt"));
}

TEST_F(FileTest, TextModeWritesCrLfInTheAnsiCodePage)
{
    {
        // The block ends the file's life, so buffered text is on disk before ReadBytes looks at
        // it.
        CStdioFile f(L"text.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        f.WriteString(L"第一行\n");
        f.WriteString(L"second 行\n\n");
        f.WriteString(L"한 last");  // Hangul is not in the code page
    }
    // Each \n has become \r\n, the Chinese characters take two bytes each, and the Hangul one is a
    // single question mark. The expected bytes hold only for an ANSI code page that encodes the
    // text this way.
    EXPECT_EQ("\xB5\xDA\xD2\xBB\xD0\xD0\r\nsecond \xD0\xD0\r\n\r\n? last", ReadBytes(L"text.txt"));

    CStdioFile f;
    ASSERT_TRUE(f.Open(L"text.txt", CFile::modeRead | CFile::typeText));
    CString line;
    // The blank line counts as a line of its own, and the last line is returned although no line
    // end follows it. The question mark stays, since the character was lost when writing.
    const wchar_t* expected[] = {L"第一行", L"second 行", L"", L"? last"};
    for (const wchar_t* e : expected) {
        ASSERT_TRUE(f.ReadString(line)) << e;
        EXPECT_EQ(Utf8(e), Utf8(line));
    }
    // At the end the call returns FALSE and also empties the string, so the previous line does not
    // linger in it.
    EXPECT_FALSE(f.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());

    // The buffer form keeps the line end and stops at the buffer's size.
    f.SeekToBegin();
    // Five elements leave room for four characters and the terminator. The first line fits exactly
    // with its line end; "second 行\n" takes three calls: "seco", "nd 行" and "\n". The count is in
    // wide characters, not in bytes of the file.
    wchar_t buffer[5];
    ASSERT_NE(nullptr, f.ReadString(buffer, 5));
    EXPECT_EQ("第一行\n", Utf8(buffer));
    ASSERT_NE(nullptr, f.ReadString(buffer, 5));
    EXPECT_EQ("seco", Utf8(buffer));
    ASSERT_NE(nullptr, f.ReadString(buffer, 5));
    EXPECT_EQ("nd 行", Utf8(buffer));
    ASSERT_NE(nullptr, f.ReadString(buffer, 5));
    EXPECT_EQ("\n", Utf8(buffer));
}

TEST_F(FileTest, BinaryStdioKeepsLineEndsAsWritten)
{
    {
        CStdioFile f(L"lines.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        f.WriteString(L"a\nb\r\nc");
    }
    EXPECT_EQ("a\nb\r\nc", ReadBytes(L"lines.txt"));
    CStdioFile f(L"lines.txt", CFile::modeRead | CFile::typeBinary);
    CString line;
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ("a", Utf8(line));
    // Only the \n is taken off. Without text mode nothing translates \r\n, so the \r stays at the
    // end of the line.
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ("b\r", Utf8(line));
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_EQ("c", Utf8(line));
    EXPECT_FALSE(f.ReadString(line));
}

TEST_F(FileTest, StdioFileAppendsAndCutsLikeATraceFile)
{
    // modeCreate with modeNoTruncate creates a missing file but keeps an existing one. It does not
    // move to the end, so the caller has to seek there before appending.
    const UINT flags = CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::typeBinary |
                       CFile::shareDenyNone;
    WriteBytes(L"trace.log", "old|");
    {
        CStdioFile f;
        ASSERT_TRUE(f.Open(L"trace.log", flags));
        EXPECT_EQ(4u, f.SeekToEnd());
        f.Write("new|", 4);
        // No Flush comes between the write and these checks, so the length of 4 + 4 bytes, and
        // what another reader sees, must already include the new text.
        EXPECT_EQ(8u, f.GetLength());
        // Others may read the file while it is open.
        EXPECT_EQ("old|new|", ReadBytes(L"trace.log"));
        // Cutting the file must also move the position from 8 to 0; otherwise "cut" would land
        // behind a gap of eight bytes.
        f.SetLength(0);
        EXPECT_EQ(0u, f.GetPosition());
        f.Write("cut", 3);
        f.Flush();
        EXPECT_EQ(3u, f.GetLength());
    }
    EXPECT_EQ("cut", ReadBytes(L"trace.log"));
}

TEST(MemFile, GrowsReadsAndSeeks)
{
    // The file grows in steps of 16 bytes, so the 6 + 34 = 40 bytes written next need several
    // steps and must survive each enlargement.
    CMemFile f(16);
    f.Write("hello ", 6);
    f.Write("world, and more than one grow step", 34);
    EXPECT_EQ(40u, f.GetLength());
    f.SeekToBegin();
    char buf[64] = {};
    EXPECT_EQ(11u, f.Read(buf, 11));
    EXPECT_STREQ("hello world", buf);
    // Seeking past the end is allowed and gives 40 + 5 = 45. The length changes only with the
    // write, which puts one byte at 45 and makes it 46.
    EXPECT_EQ(45u, f.Seek(5, CFile::end));
    f.Write("!", 1);  // past the end: the gap reads as zeros
    EXPECT_EQ(46u, f.GetLength());
    // Six before the end of 46 is 40, the old end, so the read covers the five gap bytes and the
    // "!".
    f.Seek(-6, CFile::end);
    char gap[6];
    EXPECT_EQ(6u, f.Read(gap, 6));
    EXPECT_EQ(0, memcmp(gap, "\0\0\0\0\0!", 6));
    EXPECT_EQ(0u, f.Read(gap, 6));
    EXPECT_EQ(CFileException::badSeek, FileErrorOf([&] { f.Seek(-1, CFile::begin); }));
    // Shortening pulls the position back to the new end.
    f.SetLength(5);
    EXPECT_EQ(5u, f.GetPosition());
    EXPECT_EQ(5u, f.GetLength());
    // Detach passes the storage to the caller, who releases it with free, and leaves the file
    // empty.
    BYTE* p = f.Detach();
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, memcmp(p, "hello", 5));
    free(p);
    EXPECT_EQ(0u, f.GetLength());
    EXPECT_TRUE(Throws(RUNTIME_CLASS(CNotSupportedException), [&] { f.Duplicate(); }));
}

TEST(MemFile, AttachedBuffers)
{
    // A fixed buffer is a file of its size that cannot grow.
    BYTE fixed[4] = {'a', 'b', 'c', 'd'};
    // With no grow step given, the bytes in the buffer count as the file's contents from the
    // start.
    CMemFile reader(fixed, sizeof(fixed));
    EXPECT_EQ(4u, reader.GetLength());
    char buf[4];
    EXPECT_EQ(4u, reader.Read(buf, 4));
    EXPECT_EQ(0, memcmp(buf, "abcd", 4));
    // The file works directly on the caller's array, so the write shows up in it. It leaves the
    // position at 2, and three more bytes would need a size of 5 where only 4 exist.
    reader.SeekToBegin();
    reader.Write("AB", 2);
    EXPECT_EQ('A', fixed[0]);
    EXPECT_TRUE(Throws(RUNTIME_CLASS(CMemoryException), [&] { reader.Write("xyz", 3); }));

    // A growable buffer is empty storage (from malloc) that the file may move.
    BYTE* storage = static_cast<BYTE*>(malloc(2));
    CMemFile writer;
    // A grow step other than zero makes the length start at 0 instead of 2. From here on the file
    // may reallocate the block, so only the pointer from Detach may be freed, not storage.
    writer.Attach(storage, 2, 8);
    EXPECT_EQ(0u, writer.GetLength());
    writer.Write("0123456789", 10);
    EXPECT_EQ(10u, writer.GetLength());
    BYTE* moved = writer.Detach();
    EXPECT_EQ(0, memcmp(moved, "0123456789", 10));
    free(moved);
}

TEST(SharedFile, HandsItsTextOverAsGlobalMemory)
{
    CSharedFile out;
    const char text[] = "代码\tname\r\n";
    // The size includes the terminator, which lets the locked memory be compared as a C string.
    out.Write(text, sizeof(text));
    HGLOBAL hMem = out.Detach();
    ASSERT_NE(nullptr, hMem);
    // GlobalSize may report more than was asked for, so only a lower bound can be checked.
    EXPECT_GE(GlobalSize(hMem), sizeof(text));
    const char* p = static_cast<const char*>(GlobalLock(hMem));
    EXPECT_STREQ(text, p);
    GlobalUnlock(hMem);

    CSharedFile in;
    // The detached block becomes the contents of a second file, with growing turned off, and is
    // read from its start.
    in.SetHandle(hMem, FALSE);
    char buf[sizeof(text)] = {};
    EXPECT_EQ(sizeof(text), in.Read(buf, sizeof(text)));
    EXPECT_STREQ(text, buf);
}

TEST_F(FileTest, FindListsTheFolderWithFullPaths)
{
    CreateDirectoryW(L"find", NULL);
    CreateDirectoryW(L"find\\sub", NULL);
    WriteBytes(L"find\\a.txt", "12345");
    WriteBytes(L"find\\b.dat", "");
    // The read-only attribute has to be cleared again at the end of the test, because DeleteFileW
    // refuses read-only files.
    SetFileAttributesW(L"find\\b.dat", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);

    const CString folder = AfxFullPath(L"find");
    CFileFind finder;
    EXPECT_EQ("", Utf8(finder.GetFilePath()));
    // The forward slash is accepted in the pattern, while the root and the paths come back in full
    // with backslashes.
    BOOL bMore = finder.FindFile(L"find/*.*");
    EXPECT_TRUE(bMore);
    EXPECT_EQ(folder, finder.GetRoot());
    CString seen;
    int nDots = 0, nNames = 0;
    // FindFile only prepares the first match. FindNextFile loads an entry and tells whether
    // another one follows, so the entry must still be handled when it returns FALSE. Testing the
    // result before using the entry would lose the last one.
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDots()) {
            ++nDots;
            continue;
        }
        CString name = finder.GetFileName();
        EXPECT_EQ(folder + L"\\" + name, finder.GetFilePath()) << name;
        if (name == L"a.txt") {
            EXPECT_EQ(5u, finder.GetLength());
            EXPECT_EQ("a", Utf8(finder.GetFileTitle()));
            EXPECT_FALSE(finder.IsDirectory());
            EXPECT_FALSE(finder.IsReadOnly());
        } else if (name == L"b.dat") {
            EXPECT_TRUE(finder.IsReadOnly());
            EXPECT_TRUE(finder.IsHidden());
        } else if (name == L"sub") {
            EXPECT_TRUE(finder.IsDirectory());
        }
        // Names are collected and looked up afterwards, because the order in which a folder is
        // listed is not fixed.
        seen += name + L";";
        ++nNames;
    }
    finder.Close();
    EXPECT_EQ(2, nDots);
    EXPECT_EQ(3, nNames) << seen.GetString();
    EXPECT_NE(-1, seen.Find(L"a.txt"));
    EXPECT_NE(-1, seen.Find(L"b.dat"));
    EXPECT_NE(-1, seen.Find(L"sub"));

    ASSERT_TRUE(finder.FindFile(L"find\\*.txt"));
    EXPECT_FALSE(finder.FindNextFile());  // the only match, and no further one
    EXPECT_EQ("a.txt", Utf8(finder.GetFileName()));
    EXPECT_FALSE(finder.FindFile(L"find\\*.none"));
    EXPECT_FALSE(finder.FindNextFile());

    // Files and the subfolder go first: RemoveDirectoryW works only on an empty folder.
    SetFileAttributesW(L"find\\b.dat", FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(L"find\\a.txt");
    DeleteFileW(L"find\\b.dat");
    RemoveDirectoryW(L"find\\sub");
    RemoveDirectoryW(L"find");
}
