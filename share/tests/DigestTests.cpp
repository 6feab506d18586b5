// MD5, CRC-32, URL coding and random session keys.
#include <share/CodeFile.h>
#include <fwtest/Files.h>
#include <fwtest/Text.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace {

// Checks the digest, checksum and URL functions of CCodeFile against fixed expected values, so
// these tests need no peer process. Most cases sit in tables of input and expected output that one
// loop runs through. The file checksum is tied to the memory checksum by running both over the
// same bytes. UrlEncode and UrlDecode append to the caller's string, which is why each table row
// starts with a fresh one. The file test writes into crc_work below the current directory and
// leaves its files there.
TEST(Md5, MeetsTheReferenceSuite)
{
    const struct
    {
        const char* text;
        const char* digest;
    } suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& v : suite)
        EXPECT_EQ(v.digest, CCodeFile::md5(v.text)) << "md5 of \"" << v.text << "\"";
    // Null gives an empty string, while empty text has a real digest, the first row of the table.
    EXPECT_EQ("", CCodeFile::md5(nullptr));
}

TEST(Md5, RandomKeysAreHexAndNeverRepeat)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
    {
        const std::string key = CCodeFile::GenerateRandmd5();
        ASSERT_EQ(32u, key.size()) << key;
        // Upper-case hex digits would fail here too: the key text is used byte for byte, so its
        // case matters.
        ASSERT_EQ(std::string::npos, key.find_first_not_of("0123456789abcdef")) << key;
        // insert reports false in second when the set already holds the key.
        EXPECT_TRUE(seen.insert(key).second) << "repeated key " << key;
    }
}

TEST(Crc32, MeetsTheCheckValues)
{
    EXPECT_EQ(0xCBF43926UL, CCodeFile::crc_32("123456789", 9));
    EXPECT_EQ(0x414FA339UL, CCodeFile::crc_32("The quick brown fox jumps over the lazy dog", 43));
    // No bytes sum to 0, but a null pointer gives all ones, whatever length comes with it.
    EXPECT_EQ(0UL, CCodeFile::crc_32("", 0));
    EXPECT_EQ(0xFFFFFFFFUL, CCodeFile::crc_32(nullptr, 9));
    const char high[] = "\xFF\x80\x7F";
    EXPECT_EQ(0xBAE01919UL, CCodeFile::crc_32(high, 3)); // bytes above 0x7F are not sign-extended
}

TEST(Crc32, FileSumMatchesTheMemorySum)
{
    // The result is ignored because the folder may remain from an earlier run.
    CreateDirectoryW(L"crc_work", nullptr);
    // A failed ASSERT leaves just this lambda, not the test; the sum compared afterwards then
    // fails as well.
    auto writeFile = [](const char* path, const std::string& bytes) {
        ASSERT_TRUE(fwtest::WriteBytes(fwtest::Wide(path), bytes)) << path;
    };
    writeFile("crc_work/check.bin", "123456789");
    EXPECT_EQ(0xCBF43926UL, CCodeFile::GetFileCRC32(CString(L"crc_work/check.bin")));

    // Larger than one read piece: the sum runs across pieces.
    std::string big;
    // The shifted term keeps the data from repeating every 256 bytes: byte 0 is 0, byte 256 is
    // 1792 + 1, so 1. Pieces summed twice or in the wrong order therefore change the result.
    for (int i = 0; i < 200000; ++i)
        big += static_cast<char>(i * 7 + (i >> 8));
    writeFile("crc_work/big.bin", big);
    EXPECT_EQ(CCodeFile::crc_32(big.data(), static_cast<int>(big.size())),
              CCodeFile::GetFileCRC32(CString(L"crc_work/big.bin")));

    writeFile("crc_work/empty.bin", "");
    EXPECT_EQ(0UL, CCodeFile::GetFileCRC32(CString(L"crc_work/empty.bin")));
    // A missing file gives the same 0 as an empty one, so the sum alone cannot tell them apart.
    EXPECT_EQ(0UL, CCodeFile::GetFileCRC32(CString(L"crc_work/missing.bin")));
}

TEST(Url, EncodeKeepsUnreservedAndAppends)
{
    const struct
    {
        std::string text;
        const char* encoded;
    } cases[] = {
        {"a b&c", "a%20b%26c"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"+/=?%", "%2B%2F%3D%3F%25"},
        {"\xD6\xD0\xCE\xC4", "%D6%D0%CE%C4"}, // GBK bytes, upper-case hex
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const auto& c : cases)
    {
        std::string out;
        // The length is passed explicitly so that the zero byte inside the last row is encoded
        // instead of ending the text.
        CCodeFile::UrlEncode(c.text.data(), static_cast<unsigned int>(c.text.size()), out);
        EXPECT_EQ(c.encoded, out) << "text \"" << c.text << "\"";
    }
    std::string out = "k=";
    EXPECT_STREQ("k=a%20b", CCodeFile::UrlEncode("a b", out));
    CCodeFile::UrlEncode(nullptr, out);
    EXPECT_EQ("k=a%20b", out);
}

TEST(Url, DecodeTakesOnlyWholeEscapes)
{
    const struct
    {
        const char* text;
        bool keepPlus;
        std::string decoded;
    } cases[] = {
        {"a+b%2", false, "a b%2"},
        {"a+b%2", true, "a+b%2"},
        {"%41%4a%4A", false, "AJJ"},
        {"%zz%", false, "%zz%"},
        {"%%41", false, "%A"},
        {"100%", false, "100%"},
        {"%D6%D0", false, "\xD6\xD0"},
        {"%\xC1\xC1", false, "%\xC1\xC1"}, // bytes above 0x7F are never hex digits
        {"%00x", false, std::string("\0x", 2)},
    };
    // A percent sign without two hex digits behind it is copied and reading goes on at the next
    // character: in "%%41" the first percent stays and "%41" becomes A.
    for (const auto& c : cases)
    {
        std::string out;
        CCodeFile::UrlDecode(c.text, static_cast<unsigned int>(std::strlen(c.text)), out, c.keepPlus);
        EXPECT_EQ(c.decoded, out) << "text \"" << c.text << "\" keep plus " << c.keepPlus;
    }
    std::string out = "x";
    EXPECT_STREQ("xa b", CCodeFile::UrlDecode("a+b", out));
    // Only the given length is read.
    out.clear();
    // Four bytes cover "%41%". The second percent has no digits within that length and is copied,
    // although "42" follows it in memory.
    CCodeFile::UrlDecode("%41%42", 4, out, false);
    EXPECT_EQ("A%", out);
}

} // namespace
