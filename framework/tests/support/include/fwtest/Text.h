#pragma once
// Wide texts in checks. The one way to compare them: as UTF-8, against a UTF-8 literal of the
// test source, so that a failing check prints Chinese readably instead of \x escapes:
//     EXPECT_EQ("中文", fwtest::Utf8(text));
#include <fw/Core.h>
#include <string>

namespace fwtest
{
// UTF-8 of the text. Exact: a lone surrogate keeps its own bytes, so different texts never
// compare equal; a null pointer gives "(null)", which no expected text should be.
std::string Utf8(const wchar_t* text);
std::string Utf8(const std::wstring& text);
std::string Utf8(const CString& text);
// The wide text of UTF-8 bytes.
std::wstring Wide(const std::string& utf8);
}
