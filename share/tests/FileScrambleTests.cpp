// The two file scramblers: EnCodeFile/DeCodeFile (in place, idempotent) and Encrypt/Decrypt
// (new file replacing the old). Round trips, plain files left alone, and failures that must
// leave the original untouched with no stray temporary file. Works only inside the test's own
// working folder.
#include <share/CodeFile.h>
#include <fwtest/Files.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Runs both scramblers over real files in one working folder and compares the bytes on disk before
// and after each call. The fixture empties that folder before every test, so a count of its
// entries also reveals stray temporary files. The two pairs report differently: EnCodeFile and
// DeCodeFile return 1 when the file ends up in the wanted form and 0 otherwise, while Encrypt and
// Decrypt return 0 for success and -1 for failure, and Decrypt returns 1 for a file that is not
// scrambled. The folder and the fixtures are found relative to the current directory.
const char kWork[] = "scramble_work";

std::string Path(const std::string& name)
{
    return std::string(kWork) + "\\" + name;
}

// The scramblers take ANSI paths; the files are read and written through their wide names.
std::wstring AnsiToWide(const std::string& path)
{
    // With -1 as the length the count includes the terminating zero: "abc" gives 4, so the string
    // gets 3 characters. A failed conversion gives 0 and ends as an empty string.
    const int n = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    std::wstring wide(n > 0 ? n - 1 : 0, L'\0');
    // The terminating zero written here lands on the string's own terminator, so the n characters
    // fit.
    if (n > 1)
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &wide[0], n);
    return wide;
}

// A failed ASSERT returns from this helper alone; the calling test carries on with whatever the
// file then holds.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    ASSERT_TRUE(fwtest::WriteBytes(AnsiToWide(path), bytes)) << path;
}

std::string ReadBytes(const std::string& path)
{
    return fwtest::ReadBytes(AnsiToWide(path));
}

bool Exists(const std::string& path)
{
    // True for folders as well as files.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Lists every entry except the two dot names. A folder that does not exist gives an empty list,
// which SetUp relies on at the very first run.
std::vector<std::string> FolderContents()
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((std::string(kWork) + "\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        std::string name = data.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return names;
}

// Widens byte by byte without a code page, which is right for ASCII names alone. The in-place
// tests pass no others; a name outside ASCII has to go through AnsiToWide.
CString WidePath(const std::string& path)
{
    return CString(std::wstring(path.begin(), path.end()).c_str());
}

class Scramble : public testing::Test
{
protected:
    // Clearing happens before a test, not after it, so leftovers of an aborted run cannot disturb
    // the counts of folder entries. CreateDirectoryA may fail because the folder is there already,
    // and that is fine.
    void SetUp() override
    {
        for (const std::string& name : FolderContents())
        {
            // DeleteFileA refuses a read-only file, so the attributes are reset first.
            SetFileAttributesA(Path(name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(Path(name).c_str());
        }
        CreateDirectoryA(kWork, nullptr);
    }
};

// Since 131 is odd, every run of 256 bytes holds each byte value once, zero and line ends
// included. The first three bytes are 0x07, 0x8A and 0x0D.
std::string Binary(size_t size)
{
    std::string bytes;
    for (size_t i = 0; i < size; ++i)
        bytes += static_cast<char>((i * 131 + 7) & 0xFF);
    return bytes;
}

// Content shared by both round-trip tests. The lengths 0, 3, 8 and 9 lie below, on and just past
// eight bytes, and the user row carries UTF-8 text.
const struct
{
    const char* name;
    std::string content;
} kContents[] = {
    {"empty", ""},
    {"three", "abc"},
    {"eight", "12345678"},
    {"nine", "123456789"},
    {"user", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<User name=\"\xE5\xBC\xA0\xE4\xB8\x89\" save=\"1\" />\n"},
    {"binary", Binary(100000)},
};

TEST_F(Scramble, InPlaceRoundTripChangesTheFileOnce)
{
    for (const auto& c : kContents)
    {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        WriteBytes(path, c.content);

        ASSERT_EQ(1u, CCodeFile::EnCodeFile(WidePath(path), CCodeFile::ECFT_FILE));
        const std::string scrambled = ReadBytes(path);
        // Scrambling in place adds seven bytes whatever the content: "abc" grows from 3 to 10, the
        // empty file from 0 to 7.
        EXPECT_EQ(c.content.size() + 7, scrambled.size());
        // Searching for an empty string succeeds at position 0, so the empty row would fail this
        // check.
        if (!c.content.empty())
        {
            EXPECT_EQ(std::string::npos, scrambled.find(c.content.substr(0, 3)));
        }

        EXPECT_EQ(1u, CCodeFile::EnCodeFile(WidePath(path), CCodeFile::ECFT_FILE));
        EXPECT_EQ(scrambled, ReadBytes(path)) << "a scrambled file is left as it is";

        EXPECT_EQ(1u, CCodeFile::DeCodeFile(WidePath(path), CCodeFile::ECFT_FILE));
        EXPECT_EQ(c.content, ReadBytes(path));
        // The second decode answers 0, unlike the second encode above, which answers 1 for a file
        // it leaves alone.
        EXPECT_EQ(0u, CCodeFile::DeCodeFile(WidePath(path), CCodeFile::ECFT_FILE));
        EXPECT_EQ(c.content, ReadBytes(path)) << "a plain file is left as it is";
    }
}

TEST_F(Scramble, InPlaceRefusalsLeaveTheFileAlone)
{
    const std::string path = Path("plain.txt");
    WriteBytes(path, "plain text");
    // The in-place functions refuse ECFT_BASE64 for an existing file in both directions.
    EXPECT_EQ(0u, CCodeFile::EnCodeFile(WidePath(path), CCodeFile::ECFT_BASE64));
    EXPECT_EQ(0u, CCodeFile::DeCodeFile(WidePath(path), CCodeFile::ECFT_BASE64));
    EXPECT_EQ("plain text", ReadBytes(path));
    EXPECT_EQ(0u, CCodeFile::EnCodeFile(CString(), CCodeFile::ECFT_FILE));
    EXPECT_EQ(0u, CCodeFile::DeCodeFile(CString(), CCodeFile::ECFT_FILE));
    EXPECT_EQ(0u, CCodeFile::EnCodeFile(WidePath(Path("missing.txt")), CCodeFile::ECFT_FILE));
    EXPECT_EQ(0u, CCodeFile::DeCodeFile(WidePath(Path("missing.txt")), CCodeFile::ECFT_FILE));
    EXPECT_FALSE(Exists(Path("missing.txt")));
}

// Files scrambled by earlier builds must stay readable: the fixtures were written once and
// are never regenerated.
TEST_F(Scramble, FixturesFromEarlierBuildsStillOpen)
{
    // Were this empty, the comparisons below could pass with nothing decoded at all.
    const std::string plain = ReadBytes("crypto\\plain_user.xml");
    ASSERT_FALSE(plain.empty());

    // Decoding changes its file, so it works on a copy and the fixture keeps its bytes. FALSE lets
    // the copy overwrite an existing file.
    CopyFileA("crypto\\scrambled_user.xml", Path("user.xml").c_str(), FALSE);
    EXPECT_EQ(1u, CCodeFile::DeCodeFile(WidePath(Path("user.xml")), CCodeFile::ECFT_FILE));
    EXPECT_EQ(plain, ReadBytes(Path("user.xml")));

    CopyFileA("crypto\\encrypted_user.xml", Path("enc.xml").c_str(), FALSE);
    EXPECT_EQ(0, Decrypt(Path("enc.xml").c_str()));
    EXPECT_EQ(plain, ReadBytes(Path("enc.xml")));
}

TEST_F(Scramble, EncryptRoundTripAddsTheHeader)
{
    for (const auto& c : kContents)
    {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        WriteBytes(path, c.content);

        ASSERT_EQ(0, Encrypt(path.c_str()));
        const std::string once = ReadBytes(path);
        // Each Encrypt adds 32 bytes: "abc" becomes 35 bytes and, after the second call, 67.
        EXPECT_EQ(c.content.size() + 32, once.size());
        ASSERT_EQ(0, Encrypt(path.c_str())) << "no check: a second call scrambles again";
        EXPECT_EQ(c.content.size() + 64, ReadBytes(path).size());

        // Each Decrypt takes off one layer. The third call finds plain content, answers 1 and
        // leaves the file as it is.
        EXPECT_EQ(0, Decrypt(path.c_str()));
        EXPECT_EQ(once, ReadBytes(path));
        EXPECT_EQ(0, Decrypt(path.c_str()));
        EXPECT_EQ(c.content, ReadBytes(path));
        EXPECT_EQ(1, Decrypt(path.c_str()));
        EXPECT_EQ(c.content, ReadBytes(path));
    }
    // Only the scrambled files themselves: every temporary file went beside its target and
    // became it.
    EXPECT_EQ(std::size(kContents), FolderContents().size());
}

TEST_F(Scramble, EncryptFailuresKeepTheOriginal)
{
    EXPECT_EQ(-1, Encrypt(Path("missing.txt").c_str()));
    EXPECT_EQ(-1, Decrypt(Path("missing.txt").c_str()));
    EXPECT_EQ(-1, Encrypt(nullptr));
    EXPECT_EQ(-1, Decrypt(nullptr));
    EXPECT_EQ(-1, Encrypt(kWork)) << "a folder is no file";
    EXPECT_EQ(-1, Encrypt("no_such_folder\\file.txt"));

    // Another program holds the file open without letting it be replaced: the new file cannot
    // take its place, so nothing may change.
    const std::string path = Path("held.txt");
    WriteBytes(path, "original");
    // The share mode leaves out FILE_SHARE_DELETE: others can still open the file to read or
    // write, but it cannot be deleted or replaced while this handle is open.
    HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    EXPECT_EQ(-1, Encrypt(path.c_str()));
    // The handle has to go before the next Encrypt, which must be able to replace the file.
    CloseHandle(holder);
    EXPECT_EQ("original", ReadBytes(path));

    // Decrypt needs a scrambled file to reach the failure wanted here; for a plain one it would
    // answer 1 instead of -1.
    ASSERT_EQ(0, Encrypt(path.c_str()));
    const std::string scrambled = ReadBytes(path);
    holder = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, holder);
    EXPECT_EQ(-1, Decrypt(path.c_str()));
    CloseHandle(holder);
    EXPECT_EQ(scrambled, ReadBytes(path));

    std::vector<std::string> left = FolderContents();
    EXPECT_EQ(1u, left.size()) << "a temporary file was left behind";
}

// The path is text of the ANSI code page (936 here), as the program's own paths are.
TEST_F(Scramble, EncryptTakesAnAnsiPath)
{
    // The same name twice, as UTF-16 and as code page 936 bytes. Under another ANSI code page the
    // two would name different files.
    const std::wstring wide = L"scramble_work\\\u7528\u6237.xml";
    const std::string ansi = std::string(kWork) + "\\\xD3\xC3\xBB\xA7.xml";
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Wine stores file names in the Linux locale's character set; without the zh_CN.UTF-8
    // locale installed on the host it cannot create a name outside ASCII at all.
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND)
        GTEST_SKIP() << "this system cannot create non-ASCII file names";
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    DWORD written = 0;
    WriteFile(file, "named", 5, &written, nullptr);
    // The file was opened without sharing, so Encrypt could not open it before this close.
    CloseHandle(file);

    ASSERT_EQ(0, Encrypt(ansi.c_str()));
    EXPECT_EQ(5u + 32u, ReadBytes(ansi).size());
    ASSERT_EQ(0, Decrypt(ansi.c_str()));
    EXPECT_EQ("named", ReadBytes(ansi));
    // A result stored under a differently converted name would show up as a second entry.
    EXPECT_EQ(1u, FolderContents().size());
}

// Covers a file of 18 bytes, shorter than the 32 that Encrypt adds, one of 100 bytes that is long
// enough but was not scrambled, and an empty one.
TEST_F(Scramble, DecryptLeavesOtherFilesAlone)
{
    const struct
    {
        const char* name;
        std::string content;
    } others[] = {
        {"short", "less than a header"},
        {"long", std::string(100, 'p')},
        {"empty", ""},
    };
    for (const auto& c : others)
    {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(c.name), c.content);
        EXPECT_EQ(1, Decrypt(Path(c.name).c_str()));
        EXPECT_EQ(c.content, ReadBytes(Path(c.name)));
    }
}

} // namespace
