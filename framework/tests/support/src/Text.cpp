/*
 * Converts text between UTF-16 and UTF-8. Each Utf8 overload works out a pointer and a length,
 * then shares one loop that joins surrogate pairs and has AppendUnit write the bytes. Wide goes
 * the other way through the Windows API.
 */
#include <fwtest/Text.h>
#include <windows.h>

namespace fwtest
{
namespace
{
void AppendUnit(std::string& out, unsigned long code)
{
    if (code < 0x80)
    {
        out += static_cast<char>(code);
    }
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Surrogate pairs become one character; a lone surrogate keeps its own three bytes instead of
// a replacement character, so that two different texts never give the same bytes.
std::string Utf8Of(const wchar_t* text, size_t length)
{
    std::string out;
    if (text == nullptr)
        return out;
    // Enough for the worst case: one unit gives at most three bytes, and a pair gives four for two
    // units.
    out.reserve(length * 3);
    for (size_t i = 0; i < length; ++i)
    {
        const unsigned long unit = text[i];
        const bool lead = unit >= 0xD800 && unit <= 0xDBFF;
        if (lead && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        {
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F
            // 98 80.
            AppendUnit(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        }
        else
        {
            AppendUnit(out, unit);
        }
    }
    return out;
}
}

std::string Utf8(const wchar_t* text)
{
    // wcslen must not see a null pointer; the marker also keeps null apart from an empty text.
    return text == nullptr ? std::string("(null)") : Utf8Of(text, wcslen(text));
}

std::string Utf8(const std::wstring& text)
{
    return Utf8Of(text.data(), text.size());
}

std::string Utf8(const CString& text)
{
    // Passing the stored length keeps zeros inside the text.
    return Utf8Of(text.GetString(), static_cast<size_t>(text.GetLength()));
}

std::wstring Wide(const std::string& utf8)
{
    if (utf8.empty())
        return std::wstring();
    const int length = static_cast<int>(utf8.size());
    // The first call only counts the units; with an explicit length no terminating zero is
    // included.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring out(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, &out[0], n);
    return out;
}
}
