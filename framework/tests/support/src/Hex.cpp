/*
 * Formats bytes and colours as hexadecimal text, with both byte overloads sharing HexOf and the
 * RGBQUAD overload going through the COLORREF one.
 */
#include <fwtest/Hex.h>
#include <stdio.h>

namespace fwtest
{
namespace
{
std::string HexOf(const unsigned char* bytes, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (size_t i = 0; i < size; ++i)
    {
        // High half first: 0xD6 picks digits 13 and 6, giving "d6".
        hex += digits[bytes[i] >> 4];
        hex += digits[bytes[i] & 15];
    }
    return hex;
}
}

std::string HexBytes(const std::string& bytes)
{
    return HexOf(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string HexBytes(const std::vector<unsigned char>& bytes)
{
    return HexOf(bytes.data(), bytes.size());
}

std::string HexColor(COLORREF color)
{
    char text[16];
    snprintf(text, sizeof(text), "0x%06lX", static_cast<unsigned long>(color));
    return text;
}

std::string HexColor(RGBQUAD quad)
{
    // An RGBQUAD stores blue first, so the colour is rebuilt by channel instead of being
    // reinterpreted.
    return HexColor(RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue));
}
}
