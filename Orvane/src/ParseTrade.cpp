#include <Orvane/RespTrade.h>

#include "AnswerReader.h"

#include <cstdlib>
#include <string>

using namespace orvane;

void ParseRespBuySellTrade(const char* text, CRespBuySellTrade* resp)
{
    ParseAnswer(text, resp, [](const Json::Value& result, CRespBuySellTrade& r) {
        const Json::Value& id = RequireObject(result)["orderid"];
        if (id.isArray() || id.isObject())
            throw CShapeError();
        // A decimal number in a string: leading blanks, a sign, digits; 0 without digits
        // (also when the key is missing).
        const std::string digits = id.asString();
        const long value = std::strtol(digits.c_str(), nullptr, 10);  // long is 32 bits: saturates
        r.orderId = static_cast<int>(value);
    });
}

void ParseRespCancelOrder(const char* text, CRespCancelOrder* resp)
{
    ParseAnswer(text, resp, [](const Json::Value&, CRespCancelOrder&) {});
}
