#pragma once
// Hexadecimal texts for checks, so that a failing comparison of bytes or colours prints digits.
#include <windows.h>
#include <string>
#include <vector>

namespace fwtest
{
// Two lower-case digits per byte, no separators: "d6d061".
std::string HexBytes(const std::string& bytes);
std::string HexBytes(const std::vector<unsigned char>& bytes);
// A COLORREF as its value 0x00BBGGRR in six upper-case digits: "0x0000FF" is red.
std::string HexColor(COLORREF color);
// The colour of a palette or pixel entry, in the same form.
std::string HexColor(RGBQUAD quad);
}
