// CCodeFile: Base64 forms, string and XML coding, CRC-32 and URL coding.
#include <share/CodeFile.h>

#include "Base64Core.h"

#include <tinyxml.h>

#include <climits>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Entry n is what eight single-bit steps make of the byte n, so CrcUpdate can take a whole byte
// per lookup. For n = 128, seven shifts leave 1 and the eighth step gives 0xEDB88320.
struct CrcTable
{
    unsigned long entry[256];
    CrcTable()
    {
        for (unsigned long n = 0; n < 256; ++n)
        {
            unsigned long c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320UL ^ (c >> 1) : c >> 1;
            entry[n] = c;
        }
    }
};
const CrcTable kCrcTable;

// Takes and returns the raw register, so a long input can be fed in pieces. The caller starts with
// 0xFFFFFFFF and inverts the bits once after the last piece.
unsigned long CrcUpdate(unsigned long reg, const unsigned char* p, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        reg = kCrcTable.entry[(reg ^ p[i]) & 0xFF] ^ (reg >> 8);
    return reg;
}

bool IsHexDigit(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Valid only for characters that IsHexDigit accepts. Setting bit 0x20 folds upper case to lower,
// so "B" and "b" both give 11.
int HexValue(unsigned char c)
{
    if (c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// The input length of Base64Encode and Base64Decode, where 0 means the zero-terminated length.
// False for no output area; false with an empty text in it for a null input or a negative length.
bool UpperFormLength(char* out, const char* in, int length, size_t& n)
{
    if (out == nullptr)
        return false;
    if (in == nullptr || length < 0)
    {
        out[0] = '\0';
        return false;
    }
    n = length == 0 ? std::strlen(in) : static_cast<size_t>(length);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Base64

int CCodeFile::Base64Encode(char* out, const char* in, int length)
{
    size_t n = 0;
    if (!UpperFormLength(out, in, length, n))
        return 0;
    const size_t written = share_detail::Base64EncodeBytes(out, reinterpret_cast<const unsigned char*>(in), n);
    out[written] = '\0';
    return static_cast<int>(written);
}

// White space is passed over only between groups of four. The area must hold 3 x n / 4 bytes and
// the terminating zero; its size is not a parameter, so it cannot be checked here.
int CCodeFile::Base64Decode(char* out, const char* in, int length)
{
    size_t n = 0;
    if (!UpperFormLength(out, in, length, n))
        return 0;
    const size_t o = share_detail::Base64DecodeGroups(out, reinterpret_cast<const unsigned char*>(in), n, true);
    out[o] = '\0';
    return static_cast<int>(o);
}

// Meant for two calls: with a null or too small area it stores the size needed in outLength and
// returns -16, and the caller comes back with enough room. An empty or null input returns 0 and
// leaves both outputs untouched.
long CCodeFile::base64_encode(unsigned char* out, long* outLength, const unsigned char* in, long length)
{
    if (length <= 0 || in == nullptr)
        return 0;
    // The size asked for includes the terminating zero, the length reported on success does not: 4
    // bytes ask for 9 and report 8. The sum is 64-bit because long has 32 bits on Windows.
    const long long needed = 4LL * ((length + 2LL) / 3);
    if (outLength == nullptr || needed + 1 > LONG_MAX)
        return -16;
    if (out == nullptr || *outLength < needed + 1)
    {
        *outLength = static_cast<long>(needed + 1);
        return -16;
    }
    const size_t written = share_detail::Base64EncodeBytes(reinterpret_cast<char*>(out), in, static_cast<size_t>(length));
    out[written] = 0;
    *outLength = static_cast<long>(written);
    return 0;
}

// Works in two passes, one to size the result and one to decode. Unlike Base64Decode it skips line
// breaks anywhere, checks the room, adds no terminating zero and drops a last group of fewer than
// four characters.
long CCodeFile::base64_decode(unsigned char* out, long* outLength, const unsigned char* in, long length)
{
    if (length <= 0 || in == nullptr)
        return 0;
    long long significant = 0;
    for (long i = 0; i < length; ++i)
    {
        if (in[i] == '\n')
            continue;
        if (in[i] == '\r' && i + 1 < length && in[i + 1] == '\n')
            continue;
        ++significant;
    }
    if (significant == 0)
        return 0;
    // An upper bound, since "=" is counted like a digit: "TWE=" asks for (24 + 7) / 8 = 3 bytes,
    // yet 2 are written and reported.
    const long long needed = (6 * significant + 7) / 8;
    if (outLength == nullptr)
        return -16;
    if (out == nullptr || *outLength < needed)
    {
        *outLength = static_cast<long>(needed);
        return -16;
    }

    // Bytes to write per group, less one for each "=" met. It runs over the whole text and is not
    // set back between groups.
    int fillCounter = 3;
    int inGroup = 0;
    unsigned long bits = 0;
    long written = 0;
    for (long i = 0; i < length; ++i)
    {
        const unsigned char c = in[i];
        if (c == '\r' || c == '\n')
            continue;
        int value;
        if (c == '=')
        {
            --fillCounter;
            value = 0;
        }
        else
        {
            value = share_detail::Base64Value(c);
            // Other characters count as 63 here, whereas Base64DecodeGroups counts them as 0.
            if (value < 0)
                value = 63;
        }
        bits = bits << 6 | static_cast<unsigned long>(value);
        if (++inGroup == 4)
        {
            if (fillCounter > 0)
                out[written++] = static_cast<unsigned char>(bits >> 16 & 0xFF);
            if (fillCounter > 1)
                out[written++] = static_cast<unsigned char>(bits >> 8 & 0xFF);
            if (fillCounter > 2)
                out[written++] = static_cast<unsigned char>(bits & 0xFF);
            inGroup = 0;
            bits = 0;
        }
    }
    *outLength = written;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// String and XML coding

void CCodeFile::SwitchHiLoByte(char& byte)
{
    // Without the unsigned copy a negative char would shift in one bits from the left and spoil
    // the swap. 0x1F becomes 0xF1, and a second call restores it.
    const unsigned char b = static_cast<unsigned char>(byte);
    byte = static_cast<char>((b << 4 | b >> 4) & 0xFF);
}

// Gives 1 unless base64_encode reports -16; outLength then holds the size to retry with. An empty
// input also gives 1, with nothing written.
unsigned long CCodeFile::EnCodeString(char* in, long length, char* out, long* outLength, E_CodeFileType kind)
{
    if (kind != ECFT_BASE64)
        return 0;
    return base64_encode(reinterpret_cast<unsigned char*>(out), outLength,
                         reinterpret_cast<const unsigned char*>(in), length) != -16
               ? 1
               : 0;
}

// The incoming value of outLength is not read as a limit, so out must have the room Base64Decode
// needs. A length of 0 means the zero-terminated length.
unsigned long CCodeFile::DeCodeString(char* in, long length, char* out, long* outLength, E_CodeFileType kind)
{
    if (kind != ECFT_BASE64 || outLength == nullptr)
        return 0;
    *outLength = Base64Decode(out, in, static_cast<int>(length));
    return 1;
}

// Encodes each child element on its own and joins the pieces; the element's own tag is not
// included. "=" can therefore stand in the middle of the text, which DeCodeString handles because
// it judges fill group by group. The caller frees the result with delete[]; it is null when there
// is no child element.
char* CCodeFile::EnCodeXmlNode(TiXmlElement* element, E_CodeFileType kind)
{
    if (element == nullptr || kind != ECFT_BASE64)
        return nullptr;
    std::string joined;
    bool anyChild = false;
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
    {
        anyChild = true;
        TiXmlPrinter printer;
        printer.SetIndent("    ");
        printer.SetLineBreak("\n");
        child->Accept(&printer);
        std::string printed = printer.Str();
        if (printed.empty())
            continue;
        // Room for the text and its zero: 10 printed bytes take 17. EnCodeString then lowers size
        // to 16, so the append below leaves the zero out.
        long size = static_cast<long>(4 * ((printed.size() + 2) / 3) + 1);
        std::unique_ptr<char[]> encoded(new (std::nothrow) char[size]);
        if (!encoded)
            return nullptr;
        if (EnCodeString(&printed[0], static_cast<long>(printed.size()), encoded.get(), &size, kind) == 0)
            return nullptr;
        joined.append(encoded.get(), size);
    }
    if (!anyChild)
        return nullptr;
    char* result = new (std::nothrow) char[joined.size() + 1];
    if (result != nullptr)
        std::memcpy(result, joined.c_str(), joined.size() + 1);
    return result;
}

// ---------------------------------------------------------------------------------------------
// CRC-32 (IEEE 802.3)

unsigned long CCodeFile::crc_32(const char* data, int length)
{
    // Null gives 0xFFFFFFFF, while an empty input gives 0, which is also the true CRC-32 of no
    // data.
    if (data == nullptr)
        return 0xFFFFFFFFUL;
    if (length <= 0)
        return 0;
    return CrcUpdate(0xFFFFFFFFUL, reinterpret_cast<const unsigned char*>(data),
                     static_cast<size_t>(length)) ^ 0xFFFFFFFFUL;
}

// Reads the file in pieces rather than whole: the same sum without holding a large file in
// memory.
unsigned long CCodeFile::GetFileCRC32(const CString& path)
{
    HANDLE file = CreateFileW(path.GetString(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    LARGE_INTEGER size;
    unsigned long result = 0;
    // The result stays 0 for an empty file, for one of 0xFFFFFFFF bytes or more and for any
    // failure, so callers cannot tell these apart by the value.
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < 0xFFFFFFFFLL)
    {
        const DWORD kPiece = 64 * 1024;
        std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kPiece]);
        unsigned long reg = 0xFFFFFFFFUL;
        long long remaining = size.QuadPart;
        bool ok = buffer != nullptr;
        while (ok && remaining > 0)
        {
            DWORD got = 0;
            // At the end of a file ReadFile succeeds with 0 bytes. Counting that as failure ends
            // the loop when the file has shrunk since its size was taken.
            ok = ReadFile(file, buffer.get(), kPiece, &got, nullptr) && got > 0;
            if (ok)
            {
                reg = CrcUpdate(reg, buffer.get(), got);
                remaining -= got;
            }
        }
        if (ok)
            result = reg ^ 0xFFFFFFFFUL;
    }
    CloseHandle(file);
    return result;
}

// ---------------------------------------------------------------------------------------------
// URL coding

const char* CCodeFile::UrlEncode(const char* text, unsigned int length, std::string& out)
{
    // The encoded text is appended to whatever out already holds, and the returned pointer belongs
    // to out, so it lasts only until out changes.
    static const char kHex[] = "0123456789ABCDEF";
    if (text == nullptr)
        return out.c_str();
    for (unsigned int i = 0; i < length; ++i)
    {
        // Unsigned, so that c >> 4 stays within 0 to 15 for bytes above 0x7F: 0xC3 becomes "%C3".
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~')
        {
            out += static_cast<char>(c);
        }
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out.c_str();
}

const char* CCodeFile::UrlEncode(const char* text, std::string& out)
{
    return UrlEncode(text, text == nullptr ? 0u : static_cast<unsigned int>(std::strlen(text)), out);
}

const char* CCodeFile::UrlDecode(const char* text, unsigned int length, std::string& out, bool keepPlus)
{
    if (text == nullptr)
        return out.c_str();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    for (unsigned int i = 0; i < length; ++i)
    {
        // A "%" without two hexadecimal digits inside the given length is copied as it stands, so
        // "%4" at the end stays "%4".
        if (p[i] == '%' && i + 2 < length && IsHexDigit(p[i + 1]) && IsHexDigit(p[i + 2]))
        {
            // Appended directly, so "%2B" gives "+" whatever keepPlus says; only a literal plus
            // sign is subject to it.
            out += static_cast<char>(HexValue(p[i + 1]) << 4 | HexValue(p[i + 2]));
            i += 2;
        }
        else if (p[i] == '+')
        {
            out += keepPlus ? '+' : ' ';
        }
        else
        {
            out += static_cast<char>(p[i]);
        }
    }
    return out.c_str();
}

const char* CCodeFile::UrlDecode(const char* text, std::string& out)
{
    // This form turns "+" into a space: "a+b%21" gives "a b!".
    return UrlDecode(text, text == nullptr ? 0u : static_cast<unsigned int>(std::strlen(text)), out, false);
}
