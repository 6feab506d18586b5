#pragma once
// CCodeFile: share's codecs as static functions (Base64 in six forms, MD5, CRC-32, RSA public
// encryption, AES-128-CBC, URL coding, random keys, the in-place file scrambler). No state; any
// function may run on any thread at once. Failures are reported only by the results.
// Encrypt/Decrypt: the second file scrambler, which writes a new file and replaces the old.
#include <share/ShareApi.h>
#include <fw/Core.h>

#include <string>

class TiXmlElement;

class SHARE_API CCodeFile
{
public:
    enum E_CodeFileType
    {
        ECFT_BASE64 = 0, // EnCodeString, DeCodeString, EnCodeXmlNode
        ECFT_FILE = 1,   // EnCodeFile, DeCodeFile
    };

    // Base64, standard alphabet with "=" fill, no line breaks.
    // Writes 4 x ceil(n/3) characters and a zero; out must hold that plus one. length 0 means
    // the zero-terminated length of in. Returns the characters written.
    static int Base64Encode(char* out, const char* in, int length);
    // Skips spaces and line ends between groups of four; returns the bytes written (a zero
    // follows). out must hold three quarters of the length plus one. Does not validate.
    static int Base64Decode(char* out, const char* in, int length);
    // 0, or -16 with *outLength set to the size needed (the terminating zero included).
    static long base64_encode(unsigned char* out, long* outLength, const unsigned char* in, long length);
    // 0, or -16 with *outLength set to the size needed. Writes no terminating zero.
    static long base64_decode(unsigned char* out, long* outLength, const unsigned char* in, long length);

    // The in-place scrambler of kind ECFT_FILE: 1 when the file is (now) scrambled, also when it
    // already was; 0 for another kind, an empty path or a file that cannot be opened.
    static unsigned long EnCodeFile(const CString& path, E_CodeFileType kind);
    // 1 when a scrambled file was restored; 0 and the file untouched otherwise (a plain file).
    static unsigned long DeCodeFile(const CString& path, E_CodeFileType kind);
    static void SwitchHiLoByte(char& byte);

    static unsigned long EnCodeString(char* in, long length, char* out, long* outLength, E_CodeFileType kind);
    static unsigned long DeCodeString(char* in, long length, char* out, long* outLength, E_CodeFileType kind);
    // The Base64 of every child element as printed, joined; new[]-allocated (the caller frees
    // it with delete[]), or null for a null element, another kind or no child element.
    static char* EnCodeXmlNode(TiXmlElement* element, E_CodeFileType kind);

    static unsigned long crc_32(const char* data, int length);
    // 0 when the file cannot be opened, is empty or has 0xFFFFFFFF bytes or more.
    static unsigned long GetFileCRC32(const CString& path);

    // Base64 of the PKCS#1 v1.5 encryption of data with a PEM SubjectPublicKeyInfo RSA key (the
    // built-in key when pemPublicKey is empty); empty on failure.
    static std::string RSAEncrypt(const std::string& data, const std::string& pemPublicKey);
    // AES-128-CBC; key bytes 0-15 are the key and 16-31 the vector, zero-filled when short.
    // The text is zero-padded to whole blocks (no extra block when it fills them).
    static std::string AESEncrypt(const char* text, const char* key);
    // The plaintext up to its first zero byte; padding is neither checked nor removed. A last
    // block that is not whole is ignored.
    static std::string AESDecrypt(const char* base64Text, const char* key);

    static std::string md5(const char* text);
    // 32 lower-case hex digits from 16 bytes of the system's cryptographic random generator;
    // empty if the generator fails.
    static std::string GenerateRandmd5();

    // Append to out and return out's text.
    static const char* UrlEncode(const char* text, unsigned int length, std::string& out);
    static const char* UrlEncode(const char* text, std::string& out);
    static const char* UrlDecode(const char* text, unsigned int length, std::string& out, bool keepPlus);
    static const char* UrlDecode(const char* text, std::string& out);

private:
    static int PadData(unsigned char* buffer, int length, int block);
};

// Scrambles the file behind a 32-byte check header: 0 done, -1 on any failure (the original
// file then stays as it was). Scrambles again when called twice.
SHARE_API int Encrypt(const char* path);
// 0 done, 1 not scrambled (file unchanged), -1 on any failure (file unchanged).
SHARE_API int Decrypt(const char* path);
