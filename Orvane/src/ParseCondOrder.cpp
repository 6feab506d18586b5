/*
 * Turns the condition orders of an answer into rows ready for display. ParseRespQueryCond gives
 * ReadCondOrder to ReadList, and ReadCondOrder joins the words returned by the small text
 * functions into the row's strings. The numeric codes themselves are not stored, and a code
 * without a case gets an "unknown" wording instead of failing the answer.
 */
#include <Orvane/RespAccount.h>

#include "AnswerReader.h"

#include <ctime>

using namespace orvane;

namespace {

const wchar_t* StatusText(int status)
{
    switch (status)
    {
    case 0: return L"未触发";
    case 1: return L"已触发";
    case 2: return L"已撤";
    default: return L"未知";
    }
}

const wchar_t* PriceTypeText(int type)
{
    switch (type)
    {
    case 0: return L" 最新价";
    case 1: return L" 买一价";
    case 2: return L" 卖一价";
    default: return L" 未知价格类型";
    }
}

// The spaces on both sides are part of the sentence built in ReadCondOrder. Codes start at 1 here,
// so 0 counts as unknown.
const wchar_t* CalcTypeText(int type)
{
    switch (type)
    {
    case 1: return L" >= ";
    case 2: return L" <= ";
    default: return L" 未知计算方式 ";
    }
}

const wchar_t* OrderPriceTypeText(int type)
{
    switch (type)
    {
    case 0: return L"限价";
    case 1: return L"市价";
    default: return L"未知委托方式";
    }
}

// Takes the JSON value itself so that its type can be tested first: asString throws on an array or
// object. The match is case-sensitive.
const wchar_t* DirectionText(const Json::Value& direction)
{
    if (direction.isString())
    {
        const std::string d = direction.asString();
        if (d == "B")
            return L"买";
        if (d == "S")
            return L"卖";
    }
    return L"未知方向";
}

const wchar_t* BuildTypeText(int type)
{
    switch (type)
    {
    case 1: return L"开";
    case 2: return L"平";
    default: return L"未知开平";
    }
}

// Milliseconds since 1970 UTC as local time; empty under one second and for a moment the
// runtime cannot convert (it answers null past the year 3000).
CString TimeText(long long milliseconds)
{
    CString text;
    // Whole seconds only: 1999 gives 1, while 999 gives 0 and so an empty text.
    const __time64_t seconds = milliseconds / 1000;
    if (seconds <= 0)
        return text;
    const struct tm* local = _localtime64(&seconds);
    if (!local)
        return text;
    text.Format(L"%04d-%02d-%02d %2d:%2d:%2d", local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
                local->tm_hour, local->tm_min, local->tm_sec);
    return text;
}

void ReadCondOrder(const Json::Value& o, T_CondOrderInfo& row)
{
    row.id = Int(o, "id");
    row.orderId = Int(o, "orderId");
    row.subAccountId = Int(o, "subAccountId");

    const int status = Int(o, "conditionStatus");
    row.statusText = StatusText(status);

    CString price;
    price.Format(L"%f", Double(o, "conditionPrice"));
    // Code "X1", price type 0, calculation type 1 and price 3500.5 give "X1 最新价 >= 3500.500000";
    // %f always writes six decimals.
    row.conditionText = Text(o, "contractCode") + PriceTypeText(Int(o, "conditionPriceType")) +
                        CalcTypeText(Int(o, "conditionCalcType")) + price;

    row.orderPriceTypeText = OrderPriceTypeText(Int(o, "orderPriceType"));

    CString volume;
    volume.Format(L"%d", Int(o, "conditionVolume"));
    // "B", build type 1 and volume 2 give "买开2手". The first part is made a CString because two
    // plain character pointers cannot be added.
    row.orderText = CString(DirectionText(o["direction"])) + BuildTypeText(Int(o, "buildType")) + volume + L"手";

    row.tradeDay = Text(o, "tradeDay");
    row.createTimeText = TimeText(Int64(o, "createTime"));
    // Only a triggered order gets an update time; for the others the field is left untouched.
    if (status == 1)
        row.updateTimeText = TimeText(Int64(o, "updateTime"));
}

} // namespace

void ParseRespQueryCond(const char* text, CRespQueryCond* resp)
{
    // "result" is the array itself, without a "list" key.
    ParseAnswer(text, resp, [](const Json::Value& result, CRespQueryCond& r) {
        ReadList(result, r.list, ReadCondOrder);
    });
}
