// RSA and AES checked against Python's cryptography package (crypto_oracle.py): what we
// encrypt, it decrypts, and what it encrypts, we decrypt.
#include "CryptoOracle.h" // WinSock before anything that brings in windows.h

#include <share/CodeFile.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class Crypto : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_oracle = new CryptoOracle;
        s_connectError = s_oracle->Connect();
    }
    static void TearDownTestSuite()
    {
        delete s_oracle;
        s_oracle = nullptr;
    }
    void SetUp() override { ASSERT_EQ("", s_connectError); }

    // The oracle's answer payload; fails the test on an "ERR" answer.
    static std::string Ask(const std::string& request)
    {
        const std::string answer = s_oracle->Ask(request);
        bool ok = false;
        std::string payload = CryptoOracle::Payload(answer, ok);
        EXPECT_TRUE(ok) << request.substr(0, 80) << " -> " << answer;
        return payload;
    }

    static std::string RsaDecrypt(const char* which, const std::string& base64)
    {
        return FromHex(Ask(std::string("RSADEC ") + which + " " + base64));
    }

    static std::string AesDecrypt(const std::string& key, const std::string& iv, const std::string& base64)
    {
        return FromHex(Ask("AESDEC " + HexBytes(key) + " " + HexBytes(iv) + " " + base64));
    }

    static std::string AesEncrypt(const std::string& key, const std::string& iv, const std::string& plain)
    {
        return Ask("AESENC " + HexBytes(key) + " " + HexBytes(iv) + " " + HexBytes(plain));
    }

    static std::string ToBase64(const std::string& bytes) { return Ask("B64 " + HexBytes(bytes)); }
    static std::string FromBase64(const std::string& text) { return FromHex(Ask("UNB64 " + text)); }

    static CryptoOracle* s_oracle;
    static std::string s_connectError;
};

CryptoOracle* Crypto::s_oracle = nullptr;
std::string Crypto::s_connectError;

const std::string kSessionKey = "0123456789abcdef" "fedcba9876543210";
const std::string kKeyPart = kSessionKey.substr(0, 16);
const std::string kVectorPart = kSessionKey.substr(16, 16);

TEST_F(Crypto, RsaWithTheCallersKeyDecryptsOutside)
{
    const std::string pem = FromHex(Ask("PUBKEY"));
    ASSERT_NE(std::string::npos, pem.find("-----BEGIN PUBLIC KEY-----"));
    const std::string session = CCodeFile::GenerateRandmd5();

    const std::string first = CCodeFile::RSAEncrypt(session, pem);
    ASSERT_EQ(172u, first.size()); // 128 cipher bytes of a 1024-bit key
    EXPECT_EQ(session, RsaDecrypt("fresh", first));

    // The padding is random: the same data encrypts differently and still decrypts.
    const std::string second = CCodeFile::RSAEncrypt(session, pem);
    EXPECT_NE(first, second);
    EXPECT_EQ(session, RsaDecrypt("fresh", second));

    const std::string longest(117, '\xA5'); // key size minus 11
    EXPECT_EQ(longest, RsaDecrypt("fresh", CCodeFile::RSAEncrypt(longest, pem)));
    EXPECT_EQ("", CCodeFile::RSAEncrypt(longest + "x", pem));
    EXPECT_EQ("", CCodeFile::RSAEncrypt("", pem));
}

TEST_F(Crypto, RsaWithoutKeyUsesTheBuiltInKey)
{
    const std::string data = "built-in key";
    const std::string cipher = CCodeFile::RSAEncrypt(data, "");
    ASSERT_EQ(172u, cipher.size());
    EXPECT_EQ(data, RsaDecrypt("fixed", cipher));
}

TEST_F(Crypto, RsaRefusesAKeyItCannotRead)
{
    const std::string pem = FromHex(Ask("PUBKEY"));
    const std::string cut = pem.substr(0, pem.size() / 2);
    const char* bad[] = {"garbage", "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"};
    for (const char* key : bad)
        EXPECT_EQ("", CCodeFile::RSAEncrypt("data", key)) << key;
    EXPECT_EQ("", CCodeFile::RSAEncrypt("data", cut));
}

// The text is zero-padded up to whole blocks: p - 1 zero bytes and then p; a text that
// already fills its blocks gets no extra block.
TEST_F(Crypto, AesEncryptionDecryptsOutsideWithItsPadding)
{
    const struct
    {
        std::string text;
        std::string padding;
    } cases[] = {
        {std::string(20, 'a'), std::string(11, '\0') + "\x0C"},
        {std::string(32, 'b'), ""},
        {"x", std::string(14, '\0') + "\x0F"},
        {std::string(15, 'c'), "\x01"},
        {"{\"code\":0,\"message\":\"\xE6\x88\x90\xE5\x8A\x9F\"}", std::string(2, '\0') + "\x03"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::string cipher = CCodeFile::AESEncrypt(c.text.c_str(), kSessionKey.c_str());
        ASSERT_FALSE(cipher.empty());
        EXPECT_EQ(c.text + c.padding, AesDecrypt(kKeyPart, kVectorPart, cipher));
    }
    EXPECT_EQ("", CCodeFile::AESEncrypt("", kSessionKey.c_str()));
    EXPECT_EQ("", CCodeFile::AESEncrypt(nullptr, kSessionKey.c_str()));
}

// Key: bytes 0-15 of the key text, vector: bytes 16-31, zero where the text is shorter.
TEST_F(Crypto, AesKeyAndVectorComeFromTheKeyText)
{
    const std::string z(16, '\0');
    const struct
    {
        std::string keyText;
        std::string key;
        std::string vector;
    } cases[] = {
        {kSessionKey, kKeyPart, kVectorPart},
        {"0123456789abcdefWXYZ", "0123456789abcdef", "WXYZ" + std::string(12, '\0')},
        {"short", "short" + std::string(11, '\0'), z},
        {"", z, z},
        {kSessionKey + "ignored", kKeyPart, kVectorPart},
    };
    const std::string text = "sixteen bytes!!!";
    for (const auto& c : cases)
    {
        SCOPED_TRACE("key text \"" + c.keyText + "\"");
        EXPECT_EQ(text, AesDecrypt(c.key, c.vector, CCodeFile::AESEncrypt(text.c_str(), c.keyText.c_str())));
        const std::string cipher = AesEncrypt(c.key, c.vector, text);
        EXPECT_EQ(text, CCodeFile::AESDecrypt(cipher.c_str(), c.keyText.c_str()));
    }
}

// The trading service's answers: zero-padded JSON. Zero padding drops out at the first zero
// byte; any other padding stays in the text.
TEST_F(Crypto, AesDecryptionCutsAtTheFirstZeroByte)
{
    const std::string json = "{\"code\":0,\"message\":\"\",\"result\":\"t\"}"; // 36 bytes
    const std::string zeroPadded = json + std::string(12, '\0');
    EXPECT_EQ(json, CCodeFile::AESDecrypt(AesEncrypt(kKeyPart, kVectorPart, zeroPadded).c_str(),
                                          kSessionKey.c_str()));

    const std::string pkcs7 = json + std::string(12, '\x0C');
    EXPECT_EQ(pkcs7, CCodeFile::AESDecrypt(AesEncrypt(kKeyPart, kVectorPart, pkcs7).c_str(),
                                           kSessionKey.c_str()));

    EXPECT_EQ("", CCodeFile::AESDecrypt(nullptr, kSessionKey.c_str()));
    EXPECT_EQ("", CCodeFile::AESDecrypt("", kSessionKey.c_str()));
}

// Base64 from the network whose bytes do not fill whole blocks: the whole blocks decrypt,
// the rest is ignored, and nothing past the input is read.
TEST_F(Crypto, AesDecryptionIgnoresAPartialLastBlock)
{
    const std::string plain = "first block 16b!second block 16b";
    const std::string cipher = FromBase64(AesEncrypt(kKeyPart, kVectorPart, plain));
    ASSERT_EQ(32u, cipher.size());

    const struct
    {
        size_t keep;      // cipher bytes kept
        std::string tail; // bytes appended
        std::string expected;
    } cases[] = {
        {32, "12345", plain},
        {32, std::string(15, '\x7F'), plain},
        {16, "x", plain.substr(0, 16)},
        {0, "abc", ""},
        {0, std::string(15, '\x01'), ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keep);
        const std::string bytes = cipher.substr(0, c.keep) + c.tail;
        EXPECT_EQ(c.expected, CCodeFile::AESDecrypt(ToBase64(bytes).c_str(), kSessionKey.c_str()));
    }
}

} // namespace
