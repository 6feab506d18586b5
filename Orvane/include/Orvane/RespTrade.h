#pragma once
// Answers of the requests that change an account (types 113, 115, 116, 117).
#include <Orvane/RespSession.h>

// 113
struct CRespBuySellTrade
{
    int orderId = -1;      // from the text "orderid" of the result
    int code = -1;
    CString message;
};

// 115, 116: never parsed; they reach the notifier in their initial state unless the transport
// failed.
struct CRespModifyHold
{
    int code = -1;
    CString message;
};

struct CRespCloseOrder
{
    int code = -1;
    CString message;
};

// 117
struct CRespCancelOrder
{
    int code = -1;
    CString message;
};

ORVANE_API void ParseRespBuySellTrade(const char* text, CRespBuySellTrade* resp);
ORVANE_API void ParseRespCancelOrder(const char* text, CRespCancelOrder* resp);
