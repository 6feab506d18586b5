// CCodeFile: RSA public encryption, AES-128-CBC, MD5 and random session keys.
#include <share/CodeFile.h>

#include <bcrypt.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Used only when a caller passes no key; every caller in the program passes its own. This is
// the public half of the test key pair kept with the tests (marked there as a test key).
const char kDefaultPublicKey[] =
    "-----BEGIN PUBLIC KEY-----\n"
    "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQC8WA5rUeBRjCEIzBge3fahkoDJ\n"
    "vU9PzsNavvOdaNgbL3QtwHxvJ2EESZVn2KGZMPddVbc91tubrcnk35QaNSDGpOrS\n"
    "Wkm9OrCGpBn9IZG/3t8Yr69haaA3sOEIG4ax+SC9nKkWE8I9AxfMG+mIU4Iswkqk\n"
    "vpCUykPMddOFY+88OwIDAQAB\n"
    "-----END PUBLIC KEY-----\n";

const int kAesBlock = 16;

struct BioFree { void operator()(BIO* p) const { BIO_free(p); } };
struct PkeyFree { void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); } };
struct PkeyCtxFree { void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); } };
struct CipherCtxFree { void operator()(EVP_CIPHER_CTX* p) const { EVP_CIPHER_CTX_free(p); } };

std::string ToBase64(const unsigned char* data, size_t length)
{
    std::vector<char> text(4 * ((length + 2) / 3) + 1);
    int written = CCodeFile::Base64Encode(text.data(), reinterpret_cast<const char*>(data),
                                          static_cast<int>(length));
    return std::string(text.data(), written);
}

// Two lower-case hexadecimal digits per byte: the form of the digest and of the session key.
std::string LowerHex(const unsigned char* bytes, size_t length)
{
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (size_t i = 0; i < length; ++i)
    {
        hex += kHex[bytes[i] >> 4];
        hex += kHex[bytes[i] & 15];
    }
    return hex;
}

// Key: bytes 0-15 of the text, vector: bytes 16-31, both zero-filled where the text is short.
void DeriveAesKey(const char* key, unsigned char aesKey[kAesBlock], unsigned char iv[kAesBlock])
{
    std::memset(aesKey, 0, kAesBlock);
    std::memset(iv, 0, kAesBlock);
    const size_t length = std::strlen(key);
    for (size_t i = 0; i < kAesBlock && i < length; ++i)
        aesKey[i] = static_cast<unsigned char>(key[i]);
    for (size_t i = 0; i < kAesBlock && kAesBlock + i < length; ++i)
        iv[i] = static_cast<unsigned char>(key[kAesBlock + i]);
}

// The length of the text given to AESEncrypt or AESDecrypt; 0 (nothing to do) for a null text
// or key, an empty text or one too long for the cipher's int counts.
size_t AesInputLength(const char* text, const char* key)
{
    if (text == nullptr || key == nullptr)
        return 0;
    const size_t length = std::strlen(text);
    return length > 0x7FFFFFF0u ? 0 : length;
}

// Whole blocks in, whole blocks out, no padding of the cipher's own.
bool AesCbc(bool encrypt, const char* key, const unsigned char* in, int length, unsigned char* out)
{
    unsigned char aesKey[kAesBlock];
    unsigned char iv[kAesBlock];
    DeriveAesKey(key, aesKey, iv);
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, aesKey, iv, encrypt ? 1 : 0) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int produced = 0;
    int last = 0;
    if (length > 0 && EVP_CipherUpdate(ctx.get(), out, &produced, in, length) != 1)
        return false;
    return EVP_CipherFinal_ex(ctx.get(), out + produced, &last) == 1;
}

} // namespace

std::string CCodeFile::RSAEncrypt(const std::string& data, const std::string& pemPublicKey)
{
    const char* pem = pemPublicKey.empty() ? kDefaultPublicKey : pemPublicKey.c_str();
    std::unique_ptr<BIO, BioFree> input(BIO_new_mem_buf(pem, -1));
    if (!input)
        return std::string();
    ERR_clear_error();
    std::unique_ptr<EVP_PKEY, PkeyFree> key(PEM_read_bio_PUBKEY(input.get(), nullptr, nullptr, nullptr));
    if (!key || !EVP_PKEY_is_a(key.get(), "RSA"))
    {
        OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
        char reason[512] = "";
        unsigned long code = ERR_get_error();
        if (code != 0)
            ERR_error_string_n(code, reason, sizeof(reason));
        else
            std::strcpy(reason, "not an RSA public key");
        std::printf("load public key failed[%s]\n", reason);
        std::fflush(stdout);
        ERR_clear_error();
        return std::string();
    }
    if (data.empty())
        return std::string();

    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
    {
        ERR_clear_error();
        return std::string();
    }
    size_t size = static_cast<size_t>(EVP_PKEY_get_size(key.get()));
    std::vector<unsigned char> cipher(size);
    if (EVP_PKEY_encrypt(ctx.get(), cipher.data(), &size,
                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
    {
        ERR_clear_error();
        return std::string();
    }
    return ToBase64(cipher.data(), size);
}

int CCodeFile::PadData(unsigned char* buffer, int length, int block)
{
    if (block <= 0 || length % block == 0)
        return length;
    const int pad = block - length % block;
    std::memset(buffer + length, 0, pad - 1);
    buffer[length + pad - 1] = static_cast<unsigned char>(pad);
    return length + pad;
}

std::string CCodeFile::AESEncrypt(const char* text, const char* key)
{
    const size_t length = AesInputLength(text, key);
    if (length == 0)
        return std::string();
    std::vector<unsigned char> plain(length + kAesBlock, 0);
    std::memcpy(plain.data(), text, length);
    const int padded = PadData(plain.data(), static_cast<int>(length), kAesBlock);
    std::vector<unsigned char> cipher(padded);
    if (!AesCbc(true, key, plain.data(), padded, cipher.data()))
        return std::string();
    return ToBase64(cipher.data(), padded);
}

// The text comes from the network: only whole blocks are decrypted, so a decoded length that
// is not a multiple of 16 never makes the cipher read past the decoded bytes; the partial last
// block is ignored.
std::string CCodeFile::AESDecrypt(const char* base64Text, const char* key)
{
    const size_t length = AesInputLength(base64Text, key);
    if (length == 0)
        return std::string();
    std::vector<char> decoded(length / 4 * 3 + 4, 0);
    const int count = Base64Decode(decoded.data(), base64Text, static_cast<int>(length));
    const int whole = count - count % kAesBlock;
    std::vector<unsigned char> plain(length + 1, 0);
    if (whole > 0 && !AesCbc(false, key, reinterpret_cast<const unsigned char*>(decoded.data()), whole, plain.data()))
        return std::string();
    return std::string(reinterpret_cast<const char*>(plain.data()));
}

std::string CCodeFile::md5(const char* text)
{
    if (text == nullptr)
        return std::string();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text, std::strlen(text), digest, &size, EVP_md5(), nullptr) != 1)
        return std::string();
    return LowerHex(digest, size);
}

// The result is the session key of a whole trading session: it must not be guessable, so it
// comes from the system's cryptographic generator, never from a clock-seeded one.
std::string CCodeFile::GenerateRandmd5()
{
    unsigned char random[16];
    if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, random, sizeof(random), BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return std::string();
    return LowerHex(random, sizeof(random));
}
