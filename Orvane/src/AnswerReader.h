#pragma once
// The steps every answer parser shares (not exported).
//
// The JSON is parsed as the UTF-8 it arrives in; each text value is then converted to GBK and
// widened with the system's multibyte code page. (Converting the whole document to GBK first
// would let a GBK trail byte 0x5C act as a backslash inside a string.)
//
// Values are read as jsoncpp converts them: text from strings, numbers and booleans; int and
// double from numbers and booleans; null or an absent key as empty text or 0. A value jsoncpp
// cannot convert (a string where a number belongs, an int out of range, an object where text
// belongs) or a container of the wrong kind (a "list" that is not an array, a "result" object
// that is an array) makes the whole answer unparsed: code -1, the answer text as message, no
// rows. Nothing of that kind may end the worker thread.
#include <fw/Core.h>
#include <json/json.h>

#include <exception>
#include <string>
#include <vector>

namespace orvane {

// Thrown by the readers below when a value or container cannot be read into its record.
struct CShapeError
{
};

// bytes in the system's multibyte code page, widened.
CString WidenAcp(const char* bytes);

CString TextValue(const Json::Value& v);
int IntValue(const Json::Value& v);
long long Int64Value(const Json::Value& v);
double DoubleValue(const Json::Value& v);

// obj is an object or null (an absent member reads as null).
inline CString Text(const Json::Value& obj, const char* key) { return TextValue(obj[key]); }
inline int Int(const Json::Value& obj, const char* key) { return IntValue(obj[key]); }
inline long long Int64(const Json::Value& obj, const char* key) { return Int64Value(obj[key]); }
inline double Double(const Json::Value& obj, const char* key) { return DoubleValue(obj[key]); }

// The value itself when it is an object; throws CShapeError otherwise.
const Json::Value& RequireObject(const Json::Value& v);

// Appends one row per item of list (read only when present, not null and not empty). Items must
// be objects (a null item gives a row of defaults).
template <class Row, class ReadRow>
void ReadList(const Json::Value& list, std::vector<Row>& rows, ReadRow readRow)
{
    if (list.isNull())
        return;
    if (!list.isArray())
        throw CShapeError();
    const Json::ArrayIndex n = list.size();
    rows.reserve(rows.size() + n);
    for (Json::ArrayIndex i = 0; i < n; ++i)
    {
        const Json::Value& item = list[i];
        if (!item.isObject() && !item.isNull())
            throw CShapeError();
        rows.emplace_back();
        readRow(item, rows.back());
    }
}

// Parses text into root: false when it is not one JSON document.
bool ParseDocument(const char* text, Json::Value& root);

// The common steps: parse, take an integer "code" and the "message", stop unless code is 0 or
// when "result" is absent or null, else hand "result" to readResult(result, record).
template <class Record, class ReadResult>
void ParseAnswer(const char* text, Record* resp, ReadResult readResult)
{
    if (!resp)
        return;
    if (!text)
        text = "";
    try
    {
        Json::Value root;
        if (!ParseDocument(text, root) || !root.isObject())
            throw CShapeError();
        const Json::Value& code = root["code"];
        resp->code = code.isInt() ? code.asInt() : -1;
        resp->message = TextValue(root["message"]);
        if (resp->code != 0)
            return;
        const Json::Value& result = root["result"];
        if (result.isNull())
            return;
        readResult(result, *resp);
    }
    catch (const CShapeError&)
    {
        *resp = Record();
        resp->message = WidenAcp(text);
    }
    catch (const std::exception&)  // jsoncpp's own errors, e.g. a document nested too deeply
    {
        *resp = Record();
        resp->message = WidenAcp(text);
    }
}

// "result" is an object whose "list" array holds the rows.
template <class Record, class ReadRow>
void ParseListAnswer(const char* text, Record* resp, ReadRow readRow)
{
    ParseAnswer(text, resp, [&readRow](const Json::Value& result, Record& r) {
        ReadList(RequireObject(result)["list"], r.list, readRow);
    });
}

} // namespace orvane
