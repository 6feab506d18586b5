#include <Orvane/ReqDataBase.h>

#include "ReqSupport.h"

#include <share/CodeFile.h>
#include <share/TextCoding.h>

#include <cstdio>

CReqDataBase::CReqDataBase() : m_reqType(0) {}
CReqDataBase::CReqDataBase(const CReqDataBase& other) = default;
CReqDataBase::CReqDataBase(CReqDataBase&& other) = default;
CReqDataBase& CReqDataBase::operator=(const CReqDataBase& other) = default;
CReqDataBase& CReqDataBase::operator=(CReqDataBase&& other) = default;
CReqDataBase::~CReqDataBase() = default;

void UrlEncodeGbk(const char* bytes, int length, std::string& out)
{
    if (!bytes || length <= 0)
        return;
    // share's encoder takes the length as it is; a form value ends at its first zero byte.
    int used = 0;
    while (used < length && bytes[used] != '\0')
        ++used;
    CCodeFile::UrlEncode(bytes, static_cast<unsigned int>(used), out);
}

void AppendFormPair(std::string& body, const char* key, const std::string& value, bool last)
{
    UrlEncodeGbk(key, key ? static_cast<int>(std::char_traits<char>::length(key)) : 0, body);
    body += '=';
    UrlEncodeGbk(value.c_str(), static_cast<int>(value.size()), body);
    if (!last)
        body += '&';
}

void AppendFormPair(std::string& body, const char* key, int value, bool last)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    AppendFormPair(body, key, std::string(digits), last);
}

namespace orvane {

std::string GbkOf(const CString& text)
{
    std::string gbk;
    UnicodeToGbk32(text.GetString(), gbk);
    return gbk;
}

// Not share's ToJsonString on purpose: that one leaves control characters other than \b \t \n
// \f \r raw, which makes invalid JSON for the service's parser; this one also adds the quotes.
CString JsonStringLiteral(const CString& text)
{
    CString out(L"\"");
    const int n = text.GetLength();
    for (int i = 0; i < n; ++i)
    {
        const wchar_t c = text[i];
        switch (c)
        {
        case L'"': out += L"\\\""; break;
        case L'\\': out += L"\\\\"; break;
        case L'\b': out += L"\\b"; break;
        case L'\f': out += L"\\f"; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        case L'\t': out += L"\\t"; break;
        default:
            if (c < 0x20)
            {
                CString escaped;
                escaped.Format(L"\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            }
            else
            {
                out += c;
            }
        }
    }
    out += L'"';
    return out;
}

} // namespace orvane
