/*
 * Turns bytes into Base64 text and back in memory the caller supplies, allocating nothing. Two
 * byte-level coders do the work and return the count they wrote; the two image functions settle
 * null input and length first, call them, then add the terminating zero. Output room is not
 * checked, so the caller must reserve it, with one byte more for that zero.
 */
#include "Base64Core.h"

#include <cstring>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

namespace share_detail {

int Base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

size_t Base64EncodeBytes(char* out, const unsigned char* in, size_t length)
{
    size_t o = 0;
    size_t i = 0;
    for (; i + 3 <= length; i += 3)
    {
        const unsigned v = in[i] << 16 | in[i + 1] << 8 | in[i + 2];
        out[o++] = kAlphabet[v >> 18 & 63];
        out[o++] = kAlphabet[v >> 12 & 63];
        out[o++] = kAlphabet[v >> 6 & 63];
        out[o++] = kAlphabet[v & 63];
    }
    const size_t rest = length - i;
    if (rest > 0)
    {
        // One or two bytes are left. A lone "M" (0x4D) gives v = 0x4D0000, so the digits are 19
        // and 16 and the text is "TQ==".
        const unsigned v = in[i] << 16 | (rest > 1 ? in[i + 1] << 8 : 0);
        out[o++] = kAlphabet[v >> 18 & 63];
        out[o++] = kAlphabet[v >> 12 & 63];
        out[o++] = rest > 1 ? kAlphabet[v >> 6 & 63] : '=';
        out[o++] = '=';
    }
    return o;
}

size_t Base64DecodeGroups(char* out, const unsigned char* in, size_t length, bool skipSpaces)
{
    size_t i = 0;
    size_t o = 0;
    while (i < length)
    {
        if (skipSpaces && (in[i] == ' ' || in[i] == '\r' || in[i] == '\n'))
        {
            ++i;
            continue;
        }
        const size_t count = length - i < 4 ? length - i : 4;
        unsigned v[4] = {0, 0, 0, 0};
        bool fill[4] = {true, true, true, true};
        for (size_t k = 0; k < count; ++k)
        {
            fill[k] = in[i + k] == '=';
            const int value = Base64Value(in[i + k]);
            // A character outside the alphabet counts as 0 but still takes its place, so later
            // groups stay aligned.
            v[k] = value < 0 ? 0 : static_cast<unsigned>(value);
        }
        i += count;
        if (count == 1)
            break;
        // "TWE=" has the values 19, 22 and 4: 19 << 2 | 22 >> 4 is 77 ("M"), and 22 << 4 | 4 >> 2
        // is 353, which the mask cuts to 97 ("a").
        out[o++] = static_cast<char>((v[0] << 2 | v[1] >> 4) & 0xFF);
        if (!fill[1] && !fill[2])
            out[o++] = static_cast<char>((v[1] << 4 | v[2] >> 2) & 0xFF);
        if (!fill[2] && !fill[3])
            out[o++] = static_cast<char>((v[2] << 6 | v[3]) & 0xFF);
    }
    return o;
}

int ImageBase64Encode(char* out, const char* in, int length)
{
    if (out == nullptr)
        return 0;
    // Set before the input is looked at, so the early return below leaves an empty text.
    out[0] = '\0';
    if (in == nullptr || length == 0)
        return 0;
    const size_t n = length < 0 ? std::strlen(in) : static_cast<size_t>(length);
    const size_t written = Base64EncodeBytes(out, reinterpret_cast<const unsigned char*>(in), n);
    out[written] = '\0';
    return static_cast<int>(written);
}

int ImageBase64Decode(char* out, const char* in, int length)
{
    if (out == nullptr || in == nullptr)
        return 0;
    const size_t n = length < 0 ? std::strlen(in) : static_cast<size_t>(length);
    if (n == 0)
        return 0;
    const size_t written =
        Base64DecodeGroups(out, reinterpret_cast<const unsigned char*>(in), n, false);
    out[written] = '\0';
    return static_cast<int>(written);
}

} // namespace share_detail
