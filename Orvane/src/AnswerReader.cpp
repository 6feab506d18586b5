#include "AnswerReader.h"

#include <share/TextCoding.h>

#include <windows.h>

#include <cstring>
#include <limits>

namespace orvane {

namespace {

CString WidenAcpRange(const char* bytes, int length)
{
    CString out;
    if (length <= 0)
        return out;
    const int chars = MultiByteToWideChar(CP_ACP, 0, bytes, length, nullptr, 0);
    if (chars <= 0)
        return out;
    wchar_t* buffer = out.GetBuffer(chars);
    MultiByteToWideChar(CP_ACP, 0, bytes, length, buffer, chars);
    out.ReleaseBuffer(chars);
    return out;
}

// A JSON string value (UTF-8) as the record keeps it: GBK, widened with the system code page.
CString FromUtf8(const char* begin, const char* end)
{
    const int length = static_cast<int>(end - begin);
    bool ascii = true;
    for (const char* p = begin; p != end; ++p)
    {
        if (static_cast<unsigned char>(*p) >= 0x80 || *p == '\0')
        {
            ascii = false;
            break;
        }
    }
    if (ascii)
    {
        // Every code page the system may have widens ASCII alike; skip both conversions.
        CString out;
        if (length > 0)
        {
            wchar_t* buffer = out.GetBuffer(length);
            for (int i = 0; i < length; ++i)
                buffer[i] = static_cast<wchar_t>(begin[i]);
            out.ReleaseBuffer(length);
        }
        return out;
    }
    std::string gbk;
    Utf8ToGbk32(std::string(begin, end).c_str(), gbk);
    return WidenAcpRange(gbk.data(), static_cast<int>(gbk.size()));
}

} // namespace

CString WidenAcp(const char* bytes)
{
    return bytes ? WidenAcpRange(bytes, static_cast<int>(std::strlen(bytes))) : CString();
}

CString TextValue(const Json::Value& v)
{
    switch (v.type())
    {
    case Json::nullValue:
        return CString();
    case Json::stringValue:
    {
        const char* begin = nullptr;
        const char* end = nullptr;
        if (!v.getString(&begin, &end))
            return CString();
        return FromUtf8(begin, end);
    }
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
    case Json::booleanValue:
    {
        const std::string s = v.asString();
        return FromUtf8(s.data(), s.data() + s.size());
    }
    default:
        throw CShapeError();
    }
}

namespace {

// An integer field of type Int: a number cut toward zero as long as the result fits, a boolean
// as 1 or 0, null as 0; anything else cannot be read.
template <class Int>
Int IntegerValue(const Json::Value& v)
{
    typedef std::numeric_limits<Int> Limits;
    switch (v.type())
    {
    case Json::nullValue:
        return 0;
    case Json::booleanValue:
        return v.asBool() ? 1 : 0;
    case Json::intValue:
    case Json::uintValue:
        if (v.isInt64())
        {
            const Json::Int64 n = v.asInt64();
            if (n >= Limits::min() && n <= Limits::max())
                return static_cast<Int>(n);
        }
        throw CShapeError();
    case Json::realValue:
    {
        // -2^(bits-1) and 2^(bits-1) are exact doubles.
        const double d = v.asDouble();
        const double limit = -static_cast<double>(Limits::min());
        if (d >= -limit && d < limit)
            return static_cast<Int>(d);
        throw CShapeError();
    }
    default:
        throw CShapeError();
    }
}

} // namespace

int IntValue(const Json::Value& v)
{
    return IntegerValue<int>(v);
}

long long Int64Value(const Json::Value& v)
{
    return IntegerValue<long long>(v);
}

double DoubleValue(const Json::Value& v)
{
    switch (v.type())
    {
    case Json::nullValue:
        return 0.0;
    case Json::booleanValue:
        return v.asBool() ? 1.0 : 0.0;
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
        return v.asDouble();
    default:
        throw CShapeError();
    }
}

const Json::Value& RequireObject(const Json::Value& v)
{
    if (!v.isObject())
        throw CShapeError();
    return v;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
bool ParseDocument(const char* text, Json::Value& root)
{
    // The classic reader: comments are tolerated, and the root may be any value.
    Json::Reader reader;
    return reader.parse(text, text + std::strlen(text), root, true);
}
#pragma GCC diagnostic pop

} // namespace orvane
