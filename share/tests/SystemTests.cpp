/*
 * Runs the folder, file, version, keyboard, library-loading, ping and GDI+ helpers against the
 * real system, so most tests touch files in the current folder and leave state behind unless they
 * undo it. The folder tests clear their tree first, so leftovers from an aborted run cannot change
 * the result. Ping tests start Winsock themselves and skip when a raw socket is refused; the
 * matching of replies is tested with plain UDP sockets, which need no special rights. The GDI+
 * tests share a fixture that keeps a session open, and one 64 by 8 strip of four coloured frames.
 * The Winsock 2 header comes first because windows.h would otherwise bring in the older, clashing
 * one.
 */
#include <winsock2.h>
#include <gtest/gtest.h>
#include <share/ImageFuncs.h>
#include <share/LoadLibHelper.h>
#include <share/Ping.h>
#include <share/SysFuncs.h>
#include <fwtest/Files.h>
#include <fwtest/GdiplusSession.h>
#include <string>
#include <vector>
#include <fwtest/Text.h>

using fwtest::CurrentFolder;
using fwtest::PathExists;
using fwtest::ReadBytes;
using fwtest::RemoveTree;
using fwtest::WriteBytes;
using fwtest::Utf8;

namespace
{
// The same picture as images\strip.png: FileToBase64 compares the encoded file with this text
// character by character, so the two must change together.
const char StripBase64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAEAAAAAICAIAAADGAG6IAAAAI0lEQVR42mP4z8BAEmKgsQZSAcOoB0Y9MOqBUQ+MeoASDwAAxP39HzGfpUEAAAAASUVORK5CYII=";

std::wstring ModulePath()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

class GdiPlus : public testing::Test
{
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no GDI+ call is made without a
    // working session.
    void SetUp() override { ASSERT_EQ(Gdiplus::Ok, m_gdiplus.Status()); }

    static Gdiplus::Color PixelAt(Gdiplus::Bitmap& bitmap, int x, int y)
    {
        Gdiplus::Color c;
        bitmap.GetPixel(x, y, &c);
        return c;
    }
    // gtest builds a new fixture for each test, so each has its own session. Images must be
    // deleted inside the test body, before this member is destroyed.
    fwtest::GdiplusSession m_gdiplus;
};
}

TEST(Folders, CheckIfMkdirCreatesTheFoldersOfAPath)
{
    RemoveTree(L"a");
    wchar_t path[] = L"a/b/c.txt";
    // The last part of the path counts as a file name: a and a\b are made, c.txt is not.
    EXPECT_EQ(1, _tcheck_if_mkdir(path));
    EXPECT_TRUE(PathExists(L"a\\b"));
    EXPECT_FALSE(PathExists(L"a\\b\\c.txt"));
    // Folders that already exist are a success too.
    EXPECT_EQ(1, _tcheck_if_mkdir(path));
    // At 1,102 characters the path is refused as a whole: the result is 0 and not even the short
    // first folder x is made.
    std::wstring tooLong = L"x/" + std::wstring(1100, L'y');
    EXPECT_EQ(0, _tcheck_if_mkdir(&tooLong[0]));
    EXPECT_FALSE(PathExists(L"x"));
    RemoveTree(L"a");
}

TEST(Folders, RemoveDirSkipsDotNamesAndRefusesRoots)
{
    RemoveTree(L"tree");
    CreateDirectoryW(L"tree", nullptr);
    CreateDirectoryW(L"tree\\sub", nullptr);
    // Windows removes only empty folders, so files on both levels force the function to empty sub
    // before tree.
    WriteBytes(L"tree\\sub\\f.txt", "x");
    WriteBytes(L"tree\\g.txt", "y");
    wchar_t tree[] = L"tree";
    _tremove_dir(tree);
    EXPECT_FALSE(PathExists(L"tree"));

    CreateDirectoryW(L"kept", nullptr);
    // The leading dot makes _tremove_dir pass over this file, and the folder then survives because
    // it is not empty.
    WriteBytes(L"kept\\.keep", "k");
    wchar_t kept[] = L"kept";
    _tremove_dir(kept);
    EXPECT_TRUE(PathExists(L"kept\\.keep"));
    RemoveTree(L"kept");

    // An empty name or a root would walk a whole drive.
    const std::wstring here = CurrentFolder();
    // The first two characters are the drive, such as C:, which assumes a working folder on a
    // lettered drive and not on a network share.
    const std::wstring drive = here.substr(0, 2);
    const std::wstring driveRoot = drive + L"\\", driveSlash = drive + L"/";
    // A bare drive name means the current folder on that drive, not its root, and is refused as
    // well. Six steps up end at the root from any folder at most six levels deep. A server and
    // share without a folder below them count as a root.
    const wchar_t* refused[] = {L"", L"\\", L"/", drive.c_str(), driveRoot.c_str(), driveSlash.c_str(),
                                L"..\\..\\..\\..\\..\\..", L"\\\\server\\share", L"\\\\server\\share\\"};
    for (const wchar_t* folder : refused)
        EXPECT_FALSE(IsDeletableFolder(folder)) << std::string(folder, folder + wcslen(folder));
    EXPECT_FALSE(IsDeletableFolder(nullptr));
    EXPECT_TRUE(IsDeletableFolder(L"tree"));
    // One level below the share is an ordinary folder again.
    EXPECT_TRUE(IsDeletableFolder(L"\\\\server\\share\\folder"));
    wchar_t empty[] = L"";
    _tremove_dir(empty);
    CString emptyName;
    DeleteDirectory(emptyName);
    EXPECT_TRUE(PathExists(L"."));
}

TEST(Folders, DeleteDirectoryClearsReadOnlyFiles)
{
    RemoveTree(L"ro");
    CreateDirectoryW(L"ro", nullptr);
    // Unlike _tremove_dir, DeleteDirectory must also remove names that begin with a dot, or the
    // parent would stay.
    CreateDirectoryW(L"ro\\.hidden", nullptr);
    WriteBytes(L"ro\\.hidden\\f.txt", "x");
    WriteBytes(L"ro\\r.txt", "y");
    // DeleteFileW fails on a read-only file, so the attribute has to be cleared before the
    // deletion.
    SetFileAttributesW(L"ro\\r.txt", FILE_ATTRIBUTE_READONLY);
    CString folder(L"ro");
    DeleteDirectory(folder);
    EXPECT_FALSE(PathExists(L"ro"));
}

// A link to a folder elsewhere is removed as a link; what it points to stays. Wine cannot make
// a junction or a symbolic link itself, but shows a Unix symbolic link as a folder link (a
// reparse point): the tree under links\ is made before this binary runs (make_links.sh). Wine
// cannot remove such a link either (RemoveDirectoryW fails on it), so only the targets are
// checked here.
TEST(Folders, DeletionRemovesLinksNotWhatTheyPointTo)
{
    // Without the prepared links the checks below would prove nothing, so the test is skipped
    // instead of passing or failing.
    if (!PathExists(L"links\\target1\\keep.txt"))
        GTEST_SKIP() << "no folder links prepared (run through CTest, which runs make_links.sh first)";
    wchar_t tree[] = L"links\\tree1";
    _tremove_dir(tree);
    EXPECT_FALSE(PathExists(L"links\\tree1\\a.txt"));
    EXPECT_FALSE(PathExists(L"links\\tree1\\sub"));
    // Following a link would empty its target. One file directly in the target and one a level
    // deeper show that neither was reached.
    EXPECT_TRUE(PathExists(L"links\\target1\\keep.txt"));
    EXPECT_TRUE(PathExists(L"links\\target1\\inner\\deep.txt"));

    // The second function needs its own tree and target, since the first call has used up tree1.
    CString tree2(L"links\\tree2");
    DeleteDirectory(tree2);
    EXPECT_FALSE(PathExists(L"links\\tree2\\a.txt"));
    EXPECT_TRUE(PathExists(L"links\\target2\\keep.txt"));
    EXPECT_TRUE(PathExists(L"links\\target2\\inner\\deep.txt"));

    // The folder named is itself a link.
    wchar_t top[] = L"links\\toplink1";
    _tremove_dir(top);
    EXPECT_TRUE(PathExists(L"links\\target3\\keep.txt"));
    CString top2(L"links\\toplink2");
    DeleteDirectory(top2);
    EXPECT_TRUE(PathExists(L"links\\target4\\keep.txt"));
}

TEST(Files, LoadAndSave)
{
    // The length argument decides, not the zero byte: all five bytes reach the file.
    EXPECT_TRUE(SaveToFile("f.bin", "ab\0cd", 5, false));
    EXPECT_EQ(5u, ReadBytes(L"f.bin").size());
    // Loading gives the text only up to the first zero byte, so two of the five bytes come back.
    EXPECT_EQ("ab", LoadFromFile("f.bin"));
    // With the last argument true the two new bytes follow the old five, giving seven.
    EXPECT_TRUE(SaveToFile("f.bin", "ef", 2, true));
    EXPECT_EQ(std::string("ab\0cdef", 7), ReadBytes(L"f.bin"));
    // A length of zero still opens the file for replacement: it is emptied and the call succeeds.
    EXPECT_TRUE(SaveToFile("f.bin", "zz", 0, false));
    EXPECT_EQ("", ReadBytes(L"f.bin"));
    EXPECT_FALSE(SaveToFile("no_such_folder\\f.bin", "x", 1, false));
    EXPECT_EQ("", LoadFromFile("missing.bin"));
    EXPECT_EQ("", LoadFromFile(nullptr));
}

TEST(Files, VersionOfThisProgram)
{
    const std::wstring self = ModulePath();
    // The numbers come from the version data of this test binary and must change with it. The
    // second function returns only the first three of the four parts.
    EXPECT_EQ("1.2.3.4", Utf8(GetExeVersion(self.c_str())));
    EXPECT_EQ("1.2.3", Utf8(GetSoftExternVersion(self.c_str())));
    EXPECT_EQ("", Utf8(GetExeVersion(L"missing.exe")));
    EXPECT_EQ("", Utf8(GetSoftExternVersion(nullptr)));
    // A file that exists but has no version data gives the same empty result as a missing one.
    WriteBytes(L"plain.txt", "no version here");
    EXPECT_EQ("", Utf8(GetExeVersion(L"plain.txt")));
}

TEST(SystemInfo, MacOsKeysAndRects)
{
    std::string mac = "unchanged";
    // Whether an address is found depends on the machine, so both outcomes are accepted. On
    // failure the output must be untouched.
    if (GetMacByGetAdaptersAddr(mac))
    {
        // Six pairs of digits and five dashes make 17 characters, with the dashes at 2, 5, 8, 11
        // and 14.
        ASSERT_EQ(17u, mac.size());
        for (size_t i = 2; i < mac.size(); i += 3)
            EXPECT_EQ('-', mac[i]);
    }
    else
    {
        EXPECT_EQ("unchanged", mac);
    }
    const std::string os = GetOsInfo();
    EXPECT_EQ(0u, os.find("Windows"));

    BYTE keys[256] = {};
    // This sets the key table of the calling thread only, so the test does not depend on what is
    // held down on the real keyboard.
    SetKeyboardState(keys);
    EXPECT_EQ(0u, IsShiftPressed());
    EXPECT_EQ(0u, IsCtrlPressed());
    EXPECT_EQ(0u, IsAltPressed());
    // The high bit, 0x80, marks a key as down. Ctrl stays up to show that each function reads its
    // own key.
    keys[VK_SHIFT] = 0x80;
    keys[VK_MENU] = 0x80;
    SetKeyboardState(keys);
    EXPECT_EQ(1u, IsShiftPressed());
    EXPECT_EQ(0u, IsCtrlPressed());
    EXPECT_EQ(1u, IsAltPressed());
    // Releases the keys again, because later tests on this thread would see the same table.
    keys[VK_SHIFT] = keys[VK_MENU] = 0;
    SetKeyboardState(keys);

    // Both directions are reversed: left 10 is greater than right 5, and top 40 is greater than
    // bottom 20. Each pair must be swapped.
    CRect r(10, 40, 5, 20);
    RectValidate(r);
    EXPECT_EQ(CRect(5, 20, 10, 40), r);
    // There is no result to compare; with a missing folder the call only has to return.
    PlaysWaveSound(L"no_such_folder\\");
}

TEST(LoadLibHelper, LibraryAndProcedure)
{
    {
        CLoadLibHelper helper(L"kernel32.dll", "GetTickCount");
        EXPECT_NE(nullptr, helper.m_hModule);
        EXPECT_NE(nullptr, helper.m_pProc);
    }
    // A missing procedure does not undo the loading: the module stays set, so callers must check
    // m_pProc and not just m_hModule.
    CLoadLibHelper noProc(L"kernel32.dll", "NoSuchProcedure");
    EXPECT_NE(nullptr, noProc.m_hModule);
    EXPECT_EQ(nullptr, noProc.m_pProc);
    CLoadLibHelper noLib(L"no_such_library.dll", "x");
    EXPECT_EQ(nullptr, noLib.m_hModule);
    EXPECT_EQ(nullptr, noLib.m_pProc);
}

// A library is found beside the program or in the system folder, never in the current folder,
// where anyone who can leave a file could plant one.
TEST(LoadLibHelper, LoadsFromTheProgramsFolderNotTheCurrentOne)
{
    wchar_t exe[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, exe, MAX_PATH), 0u);
    std::wstring programFolder(exe);
    // Keeps everything up to and including the last separator, so a file name can be appended
    // directly.
    programFolder.resize(programFolder.find_last_of(L"\\/") + 1);
    const std::wstring probe = programFolder + L"share_load_probe.dll";
    // The planted file is a working copy of the probe under another name, so a refusal below
    // cannot come from a bad file. FALSE lets it overwrite a copy left by an earlier run.
    ASSERT_TRUE(CopyFileW(probe.c_str(), L"planted_probe.dll", FALSE));

    typedef int(__cdecl * ProbeProc)();
    {
        CLoadLibHelper beside(L"share_load_probe.dll", "ShareLoadProbe");
        // Fatal on failure, because the next line calls through this pointer.
        ASSERT_NE(nullptr, beside.m_pProc);
        EXPECT_EQ(42, reinterpret_cast<ProbeProc>(beside.m_pProc)());
    }
    {
        CLoadLibHelper planted(L"planted_probe.dll", "ShareLoadProbe");
        EXPECT_EQ(nullptr, planted.m_hModule);
        EXPECT_EQ(nullptr, planted.m_pProc);
        CLoadLibHelper relative(L".\\planted_probe.dll", "ShareLoadProbe");
        EXPECT_EQ(nullptr, relative.m_hModule);
    }
    {
        // A full path is taken as given: no search is involved.
        CLoadLibHelper named((CurrentFolder() + L"\\planted_probe.dll").c_str(), "ShareLoadProbe");
        // The same file loads here, which proves that the two refusals above came from where it
        // was looked for.
        EXPECT_NE(nullptr, named.m_pProc);
    }
    DeleteFileW(L"planted_probe.dll");
}

TEST(Ping, ChecksumOfTheRfcExample)
{
    CPing ping;
    // Read as little-endian words, the first eight bytes add up to 0x1F2DC. Folding the carry back
    // gives 0xF2DD, and its complement is 0x0D22. The last two bytes are room for that checksum.
    unsigned char data[] = {0x00, 0x01, 0xf2, 0x03, 0xf4, 0xf5, 0xf6, 0xf7, 0x00, 0x00};
    EXPECT_EQ(0x0d22, ping.in_cksum(reinterpret_cast<unsigned short*>(data), 8));
    const unsigned short sum = ping.in_cksum(reinterpret_cast<unsigned short*>(data), 8);
    memcpy(data + 8, &sum, 2);
    // With the checksum in place the sum is 0xF2DD + 0x0D22 = 0xFFFF, whose complement is 0. This
    // is how a receiver verifies a packet.
    EXPECT_EQ(0, ping.in_cksum(reinterpret_cast<unsigned short*>(data), 10));
    unsigned char odd[] = {0x01, 0x02, 0x03};
    // The odd last byte is added as a word of its own with a zero high byte: 0x0201 + 0x03 =
    // 0x0204, complement 0xFDFB.
    EXPECT_EQ(static_cast<unsigned short>(~(0x0201 + 0x03)), ping.in_cksum(reinterpret_cast<unsigned short*>(odd), 3));
}

TEST(Ping, EchoFromTheLoopback)
{
    WSADATA wsa;
    ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &wsa));
    CPing ping;
    // Bytes 0 to 3 receive the round-trip time as an int, byte 4 the time to live of the reply.
    char out[5] = {0, 0, 0, 0, 0};
    const int result = ping.Ping(3, "127.0.0.1", nullptr, out);
    if (result == -1)
    {
        // GTEST_SKIP returns from the test, so the cleanup that balances WSAStartup has to come
        // before it.
        WSACleanup();
        GTEST_SKIP() << "raw ICMP sockets are not open to this process";
    }
    EXPECT_EQ(0, result);
    int roundTrip = -1;
    memcpy(&roundTrip, out, 4);
    // Zero is a valid time, as the loopback can answer within one clock tick. The -1 set above
    // would show a value that was never copied.
    EXPECT_GE(roundTrip, 0);
    EXPECT_LT(roundTrip, 5000);
    EXPECT_NE(0, static_cast<unsigned char>(out[4]));
    EXPECT_EQ(-1, ping.Ping(1, nullptr, nullptr, out));
    WSACleanup();
}

// A request the system will not send (the broadcast address, without the broadcast option)
// never gets an answer: the unreachable host's -2, not a failure of the socket.
TEST(Ping, UnsendableRequestIsNoAnswer)
{
    WSADATA wsa;
    ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &wsa));
    CPing ping;
    char out[5] = {1, 2, 3, 4, 5};
    // The loopback call shows first whether a raw socket can be opened at all, so that the -2
    // below can be told from the -1 of a refused socket.
    if (ping.Ping(1, "127.0.0.1", nullptr, out) == -1)
    {
        WSACleanup();
        GTEST_SKIP() << "raw ICMP sockets are not open to this process";
    }
    // The successful call above has overwritten the buffer, so the marker is put back before the
    // call that must not write.
    out[0] = 1;
    EXPECT_EQ(-2, ping.Ping(1, "255.255.255.255", nullptr, out));
    EXPECT_EQ(1, out[0]);  // nothing written without an answer
    WSACleanup();
}

namespace
{
std::string Reply(unsigned char type, unsigned short id, unsigned short sequence, DWORD sendTime, unsigned char ttl)
{
    // A 20-byte IPv4 header followed by an echo message of 45 bytes, the size that SendEchoRequest
    // produces.
    std::string packet(20 + 45, '\0');
    packet[0] = 0x45;  // IPv4, 20-byte header
    packet[8] = static_cast<char>(ttl);
    packet[20] = static_cast<char>(type);
    memcpy(&packet[24], &id, 2);
    memcpy(&packet[26], &sequence, 2);
    // The send time sits at byte 9 of the message, an odd address, hence the memcpy. RecvEchoReply
    // returns this value for the packet it accepts.
    memcpy(&packet[29], &sendTime, 4);
    return packet;
}
}

// A raw socket sees every ICMP packet of the host: the reply is found among others by its type,
// identifier, sequence and sender, and short packets are passed over. Datagrams over the loopback
// stand in for the raw socket here.
TEST(Ping, OnlyTheMatchingReplyCounts)
{
    WSADATA wsa;
    ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &wsa));
    CPing ping;  // a fresh object: the request it sends names the host it expects the reply from
    SOCKET receiver = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    SOCKET sender = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    sockaddr_in address = {};
    // The port stays zero, so bind picks a free one and getsockname below reads it back for the
    // sender.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(0, bind(receiver, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    int length = sizeof(address);
    getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length);

    // The request itself tells which identifier and sequence the reply must carry.
    ASSERT_EQ(45, ping.SendEchoRequest(static_cast<unsigned int>(sender), &address));
    unsigned char request[64];
    // The 45 bytes are an 8-byte ICMP header, one byte, the 4-byte send time and 32 bytes of
    // filler.
    ASSERT_EQ(45, recv(receiver, reinterpret_cast<char*>(request), sizeof(request), 0));
    // Type 8 is an echo request; the reply to it has type 0.
    EXPECT_EQ(8, request[0]);
    unsigned short id, sequence;
    memcpy(&id, request + 4, 2);
    memcpy(&sequence, request + 6, 2);
    EXPECT_EQ(0, ping.in_cksum(reinterpret_cast<unsigned short*>(request), 45));  // a valid checksum sums to 0
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(32 + i, request[13 + i]);

    // Each of the first four packets fails for a different reason, and the first is too short even
    // for an IP header. The matching one comes last, so the others must be passed over to reach
    // it, and the distinct times tell which packet was taken.
    const std::string packets[] = {
        std::string(12, 'x'),
        Reply(3, id, sequence, 111, 9),                                 // destination unreachable
        Reply(0, static_cast<unsigned short>(id + 1), sequence, 222, 9),  // someone else's reply
        Reply(0, id, static_cast<unsigned short>(sequence + 1), 333, 9),
        Reply(0, id, sequence, 4242, 77),
    };
    for (const std::string& packet : packets)
        sendto(sender, packet.data(), static_cast<int>(packet.size()), 0, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    sockaddr_in from = {};
    unsigned char ttl = 0;
    EXPECT_EQ(4242u, ping.RecvEchoReply(static_cast<unsigned int>(receiver), &from, &ttl));
    EXPECT_EQ(77, ttl);
    EXPECT_EQ(htonl(INADDR_LOOPBACK), from.sin_addr.s_addr);
    closesocket(receiver);
    closesocket(sender);
    WSACleanup();
}

TEST_F(GdiPlus, ImagesFromResourcesBytesAndBase64)
{
    Gdiplus::Image* image = nullptr;
    // The picture is a resource of this test binary. On success the caller owns the image and must
    // delete it.
    ASSERT_EQ(1u, ImageFromIDResource(GetModuleHandleW(nullptr), 201, L"PNG", image));
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(64u, image->GetWidth());
    EXPECT_EQ(8u, image->GetHeight());
    delete image;

    // An address that is never dereferenced: it only shows that a failed call leaves the caller's
    // pointer as it was.
    Gdiplus::Image* untouched = reinterpret_cast<Gdiplus::Image*>(0x1);
    EXPECT_EQ(0u, ImageFromIDResource(GetModuleHandleW(nullptr), 999, L"PNG", untouched));
    EXPECT_EQ(reinterpret_cast<Gdiplus::Image*>(0x1), untouched);
    EXPECT_EQ(0u, ImageFromByte(nullptr, 10, untouched));
    unsigned char one = 0;
    EXPECT_EQ(0u, ImageFromByte(&one, 0, untouched));

    // sizeof counts the terminator, so the vector is a writable, zero-terminated copy. The
    // overload with a length gets one byte less, without the zero.
    std::vector<char> text(StripBase64, StripBase64 + sizeof(StripBase64));
    Gdiplus::Image* decoded = TransBase64CodeToImage(text.data());
    ASSERT_NE(nullptr, decoded);
    EXPECT_EQ(64u, decoded->GetWidth());
    delete decoded;
    decoded = TransBase64CodeToImage(reinterpret_cast<unsigned char*>(text.data()), static_cast<int>(text.size() - 1));
    ASSERT_NE(nullptr, decoded);
    delete decoded;
    char empty[] = "";
    EXPECT_EQ(nullptr, TransBase64CodeToImage(empty));
    EXPECT_EQ(nullptr, TransBase64CodeToImage(static_cast<char*>(nullptr)));
    EXPECT_EQ(nullptr, TransBase64CodeToImage(reinterpret_cast<unsigned char*>(text.data()), 0));
    // Text in the base64 alphabet that yields no image must give null, not an empty image object.
    char notAPicture[] = "aGVsbG8gd29ybGQ=";
    EXPECT_EQ(nullptr, TransBase64CodeToImage(notAPicture));
}

TEST_F(GdiPlus, FileToBase64)
{
    char* text = TransImageToBase64Code(L"images\\strip.png");
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ(StripBase64, text);
    delete[] text;
    // An empty file gives an allocated empty string that still needs delete[]; null is kept for a
    // file that cannot be read.
    WriteBytes(L"empty.bin", "");
    text = TransImageToBase64Code(L"empty.bin");
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ("", text);
    delete[] text;
    EXPECT_EQ(nullptr, TransImageToBase64Code(L"missing.png"));
}

TEST_F(GdiPlus, DrawImageFramesOfAStrip)
{
    Gdiplus::Image* strip = nullptr;
    ASSERT_EQ(1u, ImageFromIDResource(GetModuleHandleW(nullptr), 201, L"PNG", strip));
    // Four frames of a 64-pixel strip are 16 pixels wide each, so index 3 covers x 48 to 63 and
    // index 4 would start past the end. A count of zero must be caught before it divides the
    // width. The colours are those expected in the middle of the target.
    struct { long count, index; unsigned long isStrip; BYTE r, g, b; } cases[] = {
        {4, 3, 1, 255, 255, 255},  // the last frame: white
        {4, 1, 1, 0, 255, 0},
        {4, 4, 1, 0, 0, 0},        // no such frame: nothing drawn
        {0, 0, 1, 0, 0, 0},
        {4, -1, 1, 0, 0, 0},
        {1, 0, 0, 255, 0, 0},      // unscaled top-left part: red
    };
    for (auto& c : cases)
    {
        Gdiplus::Bitmap target(16, 8, PixelFormat32bppARGB);
        {
            Gdiplus::Graphics g(&target);
            // Opaque black is the mark for nothing drawn, so each case needs a fresh, cleared
            // target.
            g.Clear(Gdiplus::Color(255, 0, 0, 0));
            DrawImage(g, strip, CRect(0, 0, 16, 8), c.count, c.index, c.isStrip);
        }
        // The centre of the frame, away from edges where scaling could mix neighbouring colours.
        const Gdiplus::Color pixel = PixelAt(target, 8, 4);
        EXPECT_EQ(c.r, pixel.GetR()) << "count " << c.count << " index " << c.index;
        EXPECT_EQ(c.g, pixel.GetG()) << "count " << c.count << " index " << c.index;
        EXPECT_EQ(c.b, pixel.GetB()) << "count " << c.count << " index " << c.index;
    }
    {
        Gdiplus::Bitmap target(16, 8, PixelFormat32bppARGB);
        Gdiplus::Graphics g(&target);
        DrawImage2(g, strip, CRect(0, 0, 16, 8), 32, 0, 1);  // unscaled piece from x 32: blue
        EXPECT_EQ(255, PixelAt(target, 8, 4).GetB());
        // A null image must be ignored without a crash; there is nothing to compare.
        DrawImage2(g, nullptr, CRect(0, 0, 16, 8), 0, 0, 1);
    }
    {
        // Scaled: the whole 64-pixel strip squeezed into 16 pixels, a quarter per colour.
        Gdiplus::Bitmap target(16, 8, PixelFormat32bppARGB);
        Gdiplus::Graphics g(&target);
        DrawImage2(g, strip, CRect(0, 0, 16, 8), 0, 0, 0);
        // The quarters are four pixels wide, so x 1 lies inside the first and x 14 inside the
        // last.
        const Gdiplus::Color first = PixelAt(target, 1, 4), last = PixelAt(target, 14, 4);
        EXPECT_EQ(255, first.GetR());
        EXPECT_EQ(0, first.GetG());
        EXPECT_EQ(255, last.GetR());
        EXPECT_EQ(255, last.GetG());
        EXPECT_EQ(255, last.GetB());
    }
    // The bitmap is a separate object with its own delete; the strip is still deleted on its own
    // below.
    Gdiplus::Bitmap* bitmap = BitmapFromImage(strip);
    ASSERT_NE(nullptr, bitmap);
    EXPECT_EQ(64u, bitmap->GetWidth());
    delete bitmap;
    EXPECT_EQ(nullptr, BitmapFromImage(nullptr));
    delete strip;

    CLSID clsid;
    // The result is the encoder's index, where 0 is valid, so only a negative value means not
    // found.
    EXPECT_GE(GetEncoderClsid(L"image/png", &clsid), 0);
    EXPECT_EQ(-1, GetEncoderClsid(L"image/none", &clsid));
}
