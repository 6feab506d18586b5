#pragma once
// Texts of the Orvane tests: wide texts as UTF-8, so that a failing check prints them readably
// and compares them with the UTF-8 literals of the test sources and the service's log.
#include <fw/Core.h>

#include <windows.h>

#include <string>

namespace orvane_test {

inline std::string Utf8(const CString& text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.GetString(), text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string out(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.GetString(), text.GetLength(), &out[0], n, nullptr, nullptr);
    return out;
}

} // namespace orvane_test
