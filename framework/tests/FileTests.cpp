// CFile, CStdioFile, CMemFile, CSharedFile and CFileFind, in the test's own working folder.
#include <fw/Core.h>
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace
{
std::string ReadAll(LPCTSTR name)
{
    CFile f;
    if (!f.Open(name, CFile::modeRead | CFile::shareDenyNone))
        return "<cannot open>";
    std::string s((size_t)f.GetLength(), '\0');
    UINT n = f.Read(&s[0], (UINT)s.size());
    s.resize(n);
    return s;
}

void WriteAll(LPCTSTR name, const std::string& bytes)
{
    CFile f(name, CFile::modeCreate | CFile::modeWrite);
    f.Write(bytes.data(), (UINT)bytes.size());
}

// The cause of the CFileException the call throws; -1 when none or another exception.
int FileErrorOf(const std::function<void()>& f)
{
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

class FileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDirectoryW(L"files", NULL);
        SetCurrentDirectoryW(L"files");
    }
    void TearDown() override
    {
        CFileFind finder;
        BOOL bMore = finder.FindFile(L"*.*");
        while (bMore) {
            bMore = finder.FindNextFile();
            if (!finder.IsDirectory()) {
                SetFileAttributesW(finder.GetFilePath(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(finder.GetFilePath());
            }
        }
        finder.Close();
        SetCurrentDirectoryW(L"..");
    }
};
} // namespace

TEST_F(FileTest, BinaryRoundTripWithSeekAndLength)
{
    CFile f;
    ASSERT_TRUE(f.Open(L"data.bin", CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    EXPECT_EQ(AfxFullPath(L"data.bin"), f.GetFilePath());
    EXPECT_STREQ(L"data.bin", f.GetFileName().GetString());
    EXPECT_STREQ(L"data", f.GetFileTitle().GetString());
    f.Write("0123456789", 10);
    EXPECT_EQ(10u, f.GetLength());
    EXPECT_EQ(10u, f.GetPosition());
    EXPECT_EQ(3u, f.Seek(3, CFile::begin));
    char buf[8] = {};
    EXPECT_EQ(4u, f.Read(buf, 4));
    EXPECT_STREQ("3456", buf);
    EXPECT_EQ(5u, f.Seek(-2, CFile::current));
    EXPECT_EQ(8u, f.Seek(-2, CFile::end));
    EXPECT_EQ(2u, f.Read(buf, 8));  // short read at the end
    EXPECT_EQ(0u, f.Read(buf, 8));
    f.SetLength(4);
    EXPECT_EQ(4u, f.GetLength());
    EXPECT_EQ(4u, f.GetPosition());
    f.SeekToBegin();
    EXPECT_EQ(4u, f.SeekToEnd());
    f.Flush();
    f.Close();
    EXPECT_EQ(CFile::hFileNull, f.m_hFile);
    EXPECT_EQ("0123", ReadAll(L"data.bin"));
    EXPECT_EQ(CFileException::invalidFile, FileErrorOf([&] { f.GetLength(); }));
}

TEST_F(FileTest, OpenModesTable)
{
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
        WriteAll(L"modes.txt", "oldrest");
        CFile f;
        ASSERT_EQ(c.opens, f.Open(L"modes.txt", c.flags) != FALSE) << c.name;
        bool bWriteFailed = FileErrorOf([&] { f.Write("xy", 2); }) != -1;
        EXPECT_EQ((c.flags & 3) == CFile::modeRead, bWriteFailed) << c.name;
        f.Close();
        EXPECT_EQ(c.after, ReadAll(L"modes.txt")) << c.name;
    }
}

TEST_F(FileTest, FailuresReportTheirCause)
{
    CFileException e;
    CFile f;
    EXPECT_FALSE(f.Open(L"missing.txt", CFile::modeRead, &e));
    EXPECT_EQ(CFileException::fileNotFound, e.m_cause);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, e.m_lOsError);
    EXPECT_STREQ(L"missing.txt", e.m_strFileName.GetString());
    EXPECT_FALSE(f.Open(L"no-folder\\x.txt", CFile::modeRead, &e));
    EXPECT_EQ(CFileException::badPath, e.m_cause);

    EXPECT_EQ(CFileException::fileNotFound, FileErrorOf([] { CFile f2(L"missing.txt", CFile::modeRead); }));
    EXPECT_EQ(CFileException::fileNotFound, FileErrorOf([] { CFile::Remove(L"missing.txt"); }));
    EXPECT_EQ(CFileException::fileNotFound, FileErrorOf([] { CFile::Rename(L"missing.txt", L"other.txt"); }));

    // An exclusive opener keeps others out; shareDenyNone lets everyone in.
    WriteAll(L"shared.txt", "x");
    CFile exclusive(L"shared.txt", CFile::modeRead | CFile::shareExclusive);
    EXPECT_FALSE(f.Open(L"shared.txt", CFile::modeRead | CFile::shareDenyNone, &e));
    EXPECT_EQ(CFileException::sharingViolation, e.m_cause);
    exclusive.Close();
    CFile a(L"shared.txt", CFile::modeRead | CFile::shareDenyNone);
    CFile b(L"shared.txt", CFile::modeReadWrite | CFile::shareDenyNone);
    EXPECT_EQ(1u, b.GetLength());
}

TEST_F(FileTest, RenameAndRemove)
{
    WriteAll(L"old.txt", "content");
    CFile::Rename(L"old.txt", L"new.txt");
    EXPECT_EQ("content", ReadAll(L"new.txt"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"old.txt"));
    CFile::Remove(L"new.txt");
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(L"new.txt"));
}

TEST_F(FileTest, TextModeWritesCrLfInTheAnsiCodePage)
{
    {
        CStdioFile f(L"text.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        f.WriteString(L"第一行\n");
        f.WriteString(L"second 行\n\n");
        f.WriteString(L"한 last");  // Hangul is not in the code page
    }
    EXPECT_EQ("\xB5\xDA\xD2\xBB\xD0\xD0\r\nsecond \xD0\xD0\r\n\r\n? last", ReadAll(L"text.txt"));

    CStdioFile f;
    ASSERT_TRUE(f.Open(L"text.txt", CFile::modeRead | CFile::typeText));
    CString line;
    const wchar_t* expected[] = {L"第一行", L"second 行", L"", L"? last"};
    for (const wchar_t* e : expected) {
        ASSERT_TRUE(f.ReadString(line)) << e;
        EXPECT_STREQ(e, line.GetString());
    }
    EXPECT_FALSE(f.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());

    // The buffer form keeps the line end and stops at the buffer's size.
    f.SeekToBegin();
    wchar_t buffer[5];
    ASSERT_NE(nullptr, f.ReadString(buffer, 5));
    EXPECT_STREQ(L"第一行\n", buffer);
    ASSERT_NE(nullptr, f.ReadString(buffer, 5));
    EXPECT_STREQ(L"seco", buffer);
    ASSERT_NE(nullptr, f.ReadString(buffer, 5));
    EXPECT_STREQ(L"nd 行", buffer);
    ASSERT_NE(nullptr, f.ReadString(buffer, 5));
    EXPECT_STREQ(L"\n", buffer);
}

TEST_F(FileTest, BinaryStdioKeepsLineEndsAsWritten)
{
    {
        CStdioFile f(L"lines.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        f.WriteString(L"a\nb\r\nc");
    }
    EXPECT_EQ("a\nb\r\nc", ReadAll(L"lines.txt"));
    CStdioFile f(L"lines.txt", CFile::modeRead | CFile::typeBinary);
    CString line;
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_STREQ(L"a", line.GetString());
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_STREQ(L"b\r", line.GetString());
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_STREQ(L"c", line.GetString());
    EXPECT_FALSE(f.ReadString(line));
}

TEST_F(FileTest, StdioFileAppendsAndCutsLikeATraceFile)
{
    const UINT flags = CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::typeBinary |
                       CFile::shareDenyNone;
    WriteAll(L"trace.log", "old|");
    {
        CStdioFile f;
        ASSERT_TRUE(f.Open(L"trace.log", flags));
        EXPECT_EQ(4u, f.SeekToEnd());
        f.Write("new|", 4);
        EXPECT_EQ(8u, f.GetLength());
        // Others may read the file while it is open.
        EXPECT_EQ("old|new|", ReadAll(L"trace.log"));
        f.SetLength(0);
        EXPECT_EQ(0u, f.GetPosition());
        f.Write("cut", 3);
        f.Flush();
        EXPECT_EQ(3u, f.GetLength());
    }
    EXPECT_EQ("cut", ReadAll(L"trace.log"));
}

TEST(MemFile, GrowsReadsAndSeeks)
{
    CMemFile f(16);
    f.Write("hello ", 6);
    f.Write("world, and more than one grow step", 34);
    EXPECT_EQ(40u, f.GetLength());
    f.SeekToBegin();
    char buf[64] = {};
    EXPECT_EQ(11u, f.Read(buf, 11));
    EXPECT_STREQ("hello world", buf);
    EXPECT_EQ(45u, f.Seek(5, CFile::end));
    f.Write("!", 1);  // past the end: the gap reads as zeros
    EXPECT_EQ(46u, f.GetLength());
    f.Seek(-6, CFile::end);
    char gap[6];
    EXPECT_EQ(6u, f.Read(gap, 6));
    EXPECT_EQ(0, memcmp(gap, "\0\0\0\0\0!", 6));
    EXPECT_EQ(0u, f.Read(gap, 6));
    EXPECT_EQ(CFileException::badSeek, FileErrorOf([&] { f.Seek(-1, CFile::begin); }));
    f.SetLength(5);
    EXPECT_EQ(5u, f.GetPosition());
    EXPECT_EQ(5u, f.GetLength());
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
    CMemFile reader(fixed, sizeof(fixed));
    EXPECT_EQ(4u, reader.GetLength());
    char buf[4];
    EXPECT_EQ(4u, reader.Read(buf, 4));
    EXPECT_EQ(0, memcmp(buf, "abcd", 4));
    reader.SeekToBegin();
    reader.Write("AB", 2);
    EXPECT_EQ('A', fixed[0]);
    EXPECT_TRUE(Throws(RUNTIME_CLASS(CMemoryException), [&] { reader.Write("xyz", 3); }));

    // A growable buffer is empty storage (from malloc) that the file may move.
    BYTE* storage = static_cast<BYTE*>(malloc(2));
    CMemFile writer;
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
    out.Write(text, sizeof(text));
    HGLOBAL hMem = out.Detach();
    ASSERT_NE(nullptr, hMem);
    EXPECT_GE(GlobalSize(hMem), sizeof(text));
    const char* p = static_cast<const char*>(GlobalLock(hMem));
    EXPECT_STREQ(text, p);
    GlobalUnlock(hMem);

    CSharedFile in;
    in.SetHandle(hMem, FALSE);
    char buf[sizeof(text)] = {};
    EXPECT_EQ(sizeof(text), in.Read(buf, sizeof(text)));
    EXPECT_STREQ(text, buf);
}

TEST_F(FileTest, FindListsTheFolderWithFullPaths)
{
    CreateDirectoryW(L"find", NULL);
    CreateDirectoryW(L"find\\sub", NULL);
    WriteAll(L"find\\a.txt", "12345");
    WriteAll(L"find\\b.dat", "");
    SetFileAttributesW(L"find\\b.dat", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);

    const CString folder = AfxFullPath(L"find");
    CFileFind finder;
    EXPECT_EQ(L"", finder.GetFilePath());
    BOOL bMore = finder.FindFile(L"find/*.*");
    EXPECT_TRUE(bMore);
    EXPECT_EQ(folder, finder.GetRoot());
    CString seen;
    int nDots = 0, nNames = 0;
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
            EXPECT_STREQ(L"a", finder.GetFileTitle().GetString());
            EXPECT_FALSE(finder.IsDirectory());
            EXPECT_FALSE(finder.IsReadOnly());
        } else if (name == L"b.dat") {
            EXPECT_TRUE(finder.IsReadOnly());
            EXPECT_TRUE(finder.IsHidden());
        } else if (name == L"sub") {
            EXPECT_TRUE(finder.IsDirectory());
        }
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
    EXPECT_STREQ(L"a.txt", finder.GetFileName().GetString());
    EXPECT_FALSE(finder.FindFile(L"find\\*.none"));
    EXPECT_FALSE(finder.FindNextFile());

    SetFileAttributesW(L"find\\b.dat", FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(L"find\\a.txt");
    DeleteFileW(L"find\\b.dat");
    RemoveDirectoryW(L"find\\sub");
    RemoveDirectoryW(L"find");
}
