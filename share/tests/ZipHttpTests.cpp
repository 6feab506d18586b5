/*
 * Tests two separate things: packing and unpacking zip archives on real folders below the current
 * one, and HTTP requests to a peer on the loopback address whose port comes from the environment.
 * The zip tests use minizip directly as a second opinion, both to list what the packer wrote and
 * to build archives it would not make. ZipFolders lays out the same source tree before each of its
 * tests and clears it afterwards. The HTTP tests build addresses with PeerUrl and compare answers
 * through Text.
 */
#include <gtest/gtest.h>
#include <share/HttpReq.h>
#include <share/MyZip.h>
#include <fwtest/Files.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <algorithm>
#include <set>
#include <stdlib.h>
#include <string>
#include <vector>

using fwtest::CurrentFolder;
using fwtest::PathExists;
using fwtest::ReadBytes;
using fwtest::RemoveTree;
using fwtest::WriteBytes;

namespace
{
// The zip class is given full paths while the checks use relative ones; both meet in the current
// folder, which must not change during a test.
std::wstring Absolute(const wchar_t* relative)
{
    return CurrentFolder() + L"\\" + relative;
}

// An archive that cannot be opened gives an empty set, so comparing with the expected names fails.
// Names that occur twice are listed once.
std::set<std::string> EntryNames(const std::string& zipPath)
{
    std::set<std::string> names;
    unzFile zip = unzOpen(zipPath.c_str());
    if (!zip)
        return names;
    // Ends at the end of the list, but also at the first error, which then shows as missing names.
    for (int r = unzGoToFirstFile(zip); r == UNZ_OK; r = unzGoToNextFile(zip))
    {
        // Names must stay shorter than this buffer, because minizip adds the terminating zero only
        // when there is room for it.
        char name[512];
        unz_file_info info;
        unzGetCurrentFileInfo(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0);
        names.insert(name);
    }
    unzClose(zip);
    return names;
}

// An archive written directly, for entry names the packer never makes.
void WriteArchive(const char* path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    zipFile zip = zipOpen(path, APPEND_STATUS_CREATE);
    // An ASSERT needs a function that returns void and leaves only that function: after a failure
    // here the calling test still goes on.
    ASSERT_NE(nullptr, zip);
    for (auto& e : entries)
    {
        zip_fileinfo info = {};
        ASSERT_EQ(ZIP_OK, zipOpenNewFileInZip(zip, e.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                              Z_DEFAULT_COMPRESSION));
        zipWriteInFileInZip(zip, e.second.data(), static_cast<unsigned>(e.second.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the central directory; until then the file cannot be opened as an archive.
    zipClose(zip, nullptr);
}

class ZipFolders : public testing::Test
{
protected:
    void SetUp() override
    {
        // Clears what an interrupted run may have left, so that old files cannot satisfy a check.
        TearDown();
        // Each call creates just one level, so parents come before children. The empty folder is
        // there to show that it gets an entry of its own.
        CreateDirectoryW(L"src", nullptr);
        CreateDirectoryW(L"src\\logs", nullptr);
        CreateDirectoryW(L"src\\logs\\x", nullptr);
        CreateDirectoryW(L"src\\logs\\empty", nullptr);
        WriteBytes(L"src\\logs\\b.txt", "bee");
        WriteBytes(L"src\\logs\\x\\a.txt", std::string(5000, 'a'));
        WriteBytes(L"src\\logs\\x\\中文.txt", "zh");
    }
    void TearDown() override
    {
        for (const wchar_t* folder : {L"src", L"out", L"unpacked", L"evil_dest"})
            RemoveTree(folder);
        DeleteFileW(L"evil.txt");
        DeleteFileW(L"stream.bin");
        DeleteFileW(L"evil.zip");
    }
};
}

TEST_F(ZipFolders, PackNamesEntriesAfterTheSourceFolder)
{
    // Names start with the last folder of the source path and use forward slashes. Folders below
    // it have their own entry ending in a slash, while the top folder has none. The last name is
    // in UTF-8. These five entries are also the total in the progress messages tested further
    // down.
    const std::set<std::string> expected = {"logs/b.txt", "logs/empty/", "logs/x/", "logs/x/a.txt",
                                            "logs/x/\xE4\xB8\xAD\xE6\x96\x87.txt"};
    // A backslash at the end must not change the names, although the text after the last separator
    // is then empty.
    for (const wchar_t* source : {L"src\\logs", L"src\\logs\\"})
    {
        CMyZip zip;
        CString src(Absolute(source).c_str());
        CString target(Absolute(L"out\\sub\\logs.zip").c_str());
        // Neither out nor out\sub exists yet, so packing has to create the folders for its target.
        ASSERT_EQ(1, zip.Zip_PackFiles(src, target));
        EXPECT_EQ(expected, EntryNames("out\\sub\\logs.zip"));
        // Without this the second pass could find the archive of the first one.
        RemoveTree(L"out");
    }
}

TEST_F(ZipFolders, PackRefusesMissingSourceOrNames)
{
    CMyZip zip;
    CString missing(Absolute(L"nothing").c_str()), target(Absolute(L"out\\x.zip").c_str()), empty;
    EXPECT_EQ(0, zip.Zip_PackFiles(missing, target));
    CString src(Absolute(L"src\\logs").c_str());
    EXPECT_EQ(0, zip.Zip_PackFiles(src, empty));
    EXPECT_EQ(0, zip.Zip_PackFiles(empty, target));
    EXPECT_EQ(1, CMyZip::FolderExist(src));
    EXPECT_EQ(0, CMyZip::FolderExist(missing));
}

TEST_F(ZipFolders, UnpackCreatesTheDestinationAndReportsProgress)
{
    CMyZip zip;
    CString src(Absolute(L"src\\logs").c_str()), archive(Absolute(L"out\\logs.zip").c_str());
    ASSERT_EQ(1, zip.Zip_PackFiles(src, archive));

    // A message-only window is never shown but still has messages queued for it, which is all that
    // the progress reports need.
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    CString dest(Absolute(L"unpacked\\deep").c_str());
    // Both levels of the destination are missing beforehand.
    ASSERT_EQ(1, zip.Zip_UnPackFiles(archive, dest, window));
    EXPECT_EQ("bee", ReadBytes(L"unpacked\\deep\\logs\\b.txt"));
    EXPECT_EQ(std::string(5000, 'a'), ReadBytes(L"unpacked\\deep\\logs\\x\\a.txt"));
    EXPECT_EQ("zh", ReadBytes(L"unpacked\\deep\\logs\\x\\中文.txt"));
    EXPECT_TRUE(PathExists(L"unpacked\\deep\\logs\\empty"));

    std::vector<std::pair<WPARAM, LPARAM>> progress;
    MSG msg;
    // No message loop runs during unpacking, so posted reports wait in this thread's queue until
    // they are fetched here. Messages that were sent instead of posted would not appear.
    while (PeekMessageW(&msg, window, WM_ZIP_UNPACK_PROGRESS, WM_ZIP_UNPACK_PROGRESS, PM_REMOVE))
        progress.emplace_back(msg.wParam, msg.lParam);
    // One report for each entry, folders included: the index runs from 0 to 4 and the total is 5
    // each time, so the last report reads 4 of 5.
    ASSERT_EQ(5u, progress.size());
    for (size_t i = 0; i < progress.size(); ++i)
    {
        EXPECT_EQ(i, progress[i].first);
        EXPECT_EQ(5, progress[i].second);
    }
    DestroyWindow(window);

    // A destroyed window gets nothing; unpacking into an existing folder still succeeds.
    ASSERT_EQ(1, zip.Zip_UnPackFiles(archive, dest, window));
    // The null window makes this look at messages for the whole thread, not only for the destroyed
    // window.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_ZIP_UNPACK_PROGRESS, WM_ZIP_UNPACK_PROGRESS, PM_REMOVE));
    CString missing(Absolute(L"out\\none.zip").c_str());
    EXPECT_EQ(0, zip.Zip_UnPackFiles(missing, dest, nullptr));
}

// Entry names come from whoever made the archive: none may place a file outside the destination.
TEST_F(ZipFolders, UnpackRefusesEntriesThatLeaveTheDestination)
{
    // With evil_dest\inner as destination, "../evil.txt" and "ok/../../evil.txt" both lead to
    // evil_dest\evil.txt: the second goes one level down and two up.
    const char* unsafe[] = {"../evil.txt", "ok/../../evil.txt", "/evil.txt", "\\evil.txt", "C:/evil.txt", "..\\evil.txt"};
    for (const char* name : unsafe)
    {
        // The harmless entry comes first, so an unpacker that checked names only as it reached
        // them would already have written it.
        WriteArchive("evil.zip", {{"first.txt", "1"}, {name, "evil"}});
        CMyZip zip;
        CString archive(Absolute(L"evil.zip").c_str()), dest(Absolute(L"evil_dest\\inner").c_str());
        EXPECT_EQ(0, zip.Zip_UnPackFiles(archive, dest, nullptr)) << name;
        EXPECT_FALSE(PathExists(L"evil.txt")) << name;
        EXPECT_FALSE(PathExists(L"evil_dest\\evil.txt")) << name;
        EXPECT_FALSE(PathExists(L"evil_dest\\inner\\first.txt")) << name;  // refused before writing anything
    }
    // Two dots inside a name are no step to the parent folder, so this one must unpack normally.
    WriteArchive("evil.zip", {{"a..b.txt", "dots"}});
    CMyZip zip;
    CString archive(Absolute(L"evil.zip").c_str()), dest(Absolute(L"evil_dest").c_str());
    EXPECT_EQ(1, zip.Zip_UnPackFiles(archive, dest, nullptr));
    EXPECT_EQ("dots", ReadBytes(L"evil_dest\\a..b.txt"));
}

// A name that would open a device, or that does not fit an entry's name whole, refuses the
// archive before anything is written; names that only look alike are files like any other.
TEST_F(ZipFolders, UnpackRefusesDeviceAndOverlongNames)
{
    const std::string longName(1100, 'n');
    // Both names have 305 characters and differ only in the 301st. Cut to 300 they would name the
    // same file, and the second would overwrite the first.
    const std::string cutAlike1 = std::string(300, 'c') + "1.txt", cutAlike2 = std::string(300, 'c') + "2.txt";
    // The refused rows cover a device name in any case, with an extension, with a space before the
    // dot, and as a folder. The accepted row holds the near misses: CONSOLE is longer than CON,
    // com10 has two digits, nul2 has a digit that nul does not take, and dir.con has the word only
    // as an extension.
    const struct
    {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        int result;
    } cases[] = {
        {"CON", {{"first.txt", "1"}, {"CON", "x"}}, 0},
        {"nul.txt in a folder", {{"first.txt", "1"}, {"dir/nul.txt", "x"}}, 0},
        {"COM1.log", {{"first.txt", "1"}, {"COM1.log", "x"}}, 0},
        {"lpt9 as a folder", {{"first.txt", "1"}, {"lpt9/a.txt", "x"}}, 0},
        {"aux with a space", {{"first.txt", "1"}, {"aux .txt", "x"}}, 0},
        {"CONOUT$", {{"first.txt", "1"}, {"conout$", "x"}}, 0},
        {"a name past 1,024 bytes", {{"first.txt", "1"}, {longName, "x"}}, 0},
        {"two names alike in their first 300 characters", {{cutAlike1, "1"}, {cutAlike2, "2"}}, 0},
        {"names that only look like devices", {{"first.txt", "1"}, {"CONSOLE.txt", "c"}, {"com10.txt", "d"},
                                                {"nul2", "e"}, {"dir.con/x.txt", "f"}}, 1},
    };
    for (const auto& c : cases)
    {
        WriteArchive("evil.zip", c.entries);
        CMyZip zip;
        CString archive(Absolute(L"evil.zip").c_str()), dest(Absolute(L"evil_dest").c_str());
        EXPECT_EQ(c.result, zip.Zip_UnPackFiles(archive, dest, nullptr)) << c.what;
        // Ties the file to the result: first.txt exists exactly when the archive was accepted, so
        // a refusal halfway through would fail here.
        EXPECT_EQ(c.result == 1, PathExists(L"evil_dest\\first.txt")) << c.what;
        RemoveTree(L"evil_dest");
    }
    // The stream unpacker reads the same catalogue: a long name does not overrun it.
    WriteArchive("evil.zip", {{longName, "x"}});
    // The unpacker takes a pointer to bytes that are not const, so the archive is held in a string
    // whose buffer may be written to.
    std::string image = ReadBytes(L"evil.zip");
    EXPECT_EQ(0, UnZipStreamToFile(L"stream.bin", reinterpret_cast<unsigned char*>(&image[0]), static_cast<int>(image.size())));
}

// A file that cannot be read leaves its entry out: the packing fails instead of reporting a
// whole archive.
TEST_F(ZipFolders, PackFailsWhenAnEntryCannotBeAdded)
{
    // Share mode 0 makes every further attempt to open the file fail while this handle is open,
    // even within the same process.
    HANDLE locked = CreateFileW(L"src\\logs\\x\\a.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, locked);
    CMyZip zip;
    CString src(Absolute(L"src\\logs").c_str()), target(Absolute(L"out\\logs.zip").c_str());
    EXPECT_EQ(0, zip.Zip_PackFiles(src, target));
    CloseHandle(locked);
    // Removes whatever the failed packing may have left, so that the next one starts without a
    // target.
    RemoveTree(L"out");
    EXPECT_EQ(1, zip.Zip_PackFiles(src, target));   // the same object packs again once it can
}

TEST_F(ZipFolders, StreamToFileKeepsTheLastItem)
{
    // Every file entry goes to the same output file, so the later one replaces the earlier:
    // "second" remains. The folder entry in between must not disturb this.
    WriteArchive("evil.zip", {{"one.txt", "first"}, {"dir/", ""}, {"two.txt", "second"}});
    std::string image = ReadBytes(L"evil.zip");
    // Has to hold before the address of the first byte is taken below.
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(1, UnZipStreamToFile(L"stream.bin", reinterpret_cast<unsigned char*>(&image[0]), static_cast<int>(image.size())));
    EXPECT_EQ("second", ReadBytes(L"stream.bin"));
    DeleteFileW(L"stream.bin");

    std::string garbage = "this is not an archive at all";
    // Bytes that are no archive must fail without leaving an output file behind.
    EXPECT_EQ(0, UnZipStreamToFile(L"stream.bin", reinterpret_cast<unsigned char*>(&garbage[0]), static_cast<int>(garbage.size())));
    EXPECT_FALSE(PathExists(L"stream.bin"));
    // A null buffer is refused even though the length claims ten bytes.
    EXPECT_EQ(0, UnZipStreamToFile(L"stream.bin", nullptr, 10));
}

namespace
{
// Without the variable the port is 1, which keeps the address well formed. Tests that need an
// answer from the peer assert the variable first, so that a missing peer is reported as such.
std::wstring PeerUrl(const wchar_t* path, const wchar_t* scheme = L"http")
{
    const char* port = getenv("PALVEX_PEER_PORT");
    std::wstring url = std::wstring(scheme) + L"://127.0.0.1:";
    url += port ? std::wstring(port, port + strlen(port)) : L"1";
    return url + path;
}

// Takes the length from the buffer and not from a terminating zero, because the large answer
// contains zero bytes. A null buffer has to come with length 0, since the substitute text is
// empty.
std::string Text(const CBuf& buffer)
{
    return std::string(buffer.GetBuffer() ? buffer.GetBuffer() : "", buffer.GetDataLen());
}
}

TEST(CHttpReq, GetPostAndLargeAnswers)
{
    ASSERT_NE(nullptr, getenv("PALVEX_PEER_PORT"));
    {
        CHttpReq request;
        ASSERT_TRUE(request.Connect(PeerUrl(L"/hello").c_str(), false));
        CBuf answer;
        EXPECT_TRUE(request.SendRequest(nullptr, nullptr, 0, answer));
        EXPECT_EQ("hello", Text(answer));
    }
    {
        CHttpReq request;
        ASSERT_TRUE(request.Connect(PeerUrl(L"/echo").c_str(), true));
        CBuf answer;
        const char body[] = "a=1&b=2";
        // The length 7 leaves out the terminating zero of the array. The peer answers with the
        // body, a bar and the value of X-Test, which shows that both body and header arrived.
        EXPECT_TRUE(request.SendRequest(L"X-Test: yes\r\n", body, 7, answer));
        EXPECT_EQ("a=1&b=2|yes", Text(answer));
    }
    {
        CHttpReq request;
        ASSERT_TRUE(request.Connect(PeerUrl(L"/big").c_str(), false));
        CBuf answer;
        EXPECT_TRUE(request.SendRequest(nullptr, nullptr, 0, answer));
        const std::string big = Text(answer);
        ASSERT_EQ(100000u, big.size());
        // Each byte is its index modulo 251. As 251 is prime, a block lost or repeated at a usual
        // buffer size shifts the pattern: 4096 modulo 251 is 80. The cast matters for values above
        // 127, such as 244 at index 997, because char may be signed.
        for (size_t i = 0; i < big.size(); i += 997)
            ASSERT_EQ(static_cast<char>(i % 251), big[i]) << i;
        // A second Connect replaces the handles.
        ASSERT_TRUE(request.Connect(PeerUrl(L"/hello").c_str(), false));
        CBuf again;
        EXPECT_TRUE(request.SendRequest(nullptr, nullptr, 0, again));
        EXPECT_EQ("hello", Text(again));
    }
}

TEST(CHttpReq, ErrorStatusAndBrokenAnswersFail)
{
    struct { const wchar_t* path; const char* body; } cases[] = {{L"/missing", "not here"}, {L"/error", "failed"}};
    for (auto& c : cases)
    {
        CHttpReq request;
        ASSERT_TRUE(request.Connect(PeerUrl(c.path).c_str(), false));
        CBuf answer;
        // An error status makes the call return false, yet the answer is filled, so callers must
        // not take text in the buffer as a sign of success.
        EXPECT_FALSE(request.SendRequest(nullptr, nullptr, 0, answer));
        EXPECT_EQ(c.body, Text(answer));  // the body is still there to read
    }
    CHttpReq reset;
    ASSERT_TRUE(reset.Connect(PeerUrl(L"/reset").c_str(), false));
    CBuf answer;
    EXPECT_FALSE(reset.SendRequest(nullptr, nullptr, 0, answer));

    CHttpReq bad;
    EXPECT_FALSE(bad.Connect(L"not a url", false));
    EXPECT_FALSE(bad.Connect(nullptr, true));
    CBuf none;
    // After a Connect that failed, sending has to fail as well instead of using handles that were
    // never opened.
    EXPECT_FALSE(bad.SendRequest(nullptr, nullptr, 0, none));
    // The secure flag is set for an HTTPS address; opening needs no server.
    CHttpReq secure;
    // Connect only prepares the request and returns true with no server at that port; an
    // unreachable host shows up in SendRequest.
    EXPECT_TRUE(secure.Connect(L"https://127.0.0.1:9/x", true));
}

// An HTTPS address makes the request speak TLS: the plain peer, which answers the same path
// over http, cannot complete it.
TEST(CHttpReq, HttpsAddressRequiresTls)
{
    ASSERT_NE(nullptr, getenv("PALVEX_PEER_PORT"));
    CHttpReq secure;
    // Succeeds because nothing has been exchanged yet; the handshake with the plain peer fails
    // only when the request is sent.
    ASSERT_TRUE(secure.Connect(PeerUrl(L"/hello", L"https").c_str(), false));
    CBuf answer;
    EXPECT_FALSE(secure.SendRequest(nullptr, nullptr, 0, answer));
    // An empty answer shows that the peer's "hello" was not fetched by falling back to plain http.
    EXPECT_EQ("", Text(answer));
}
