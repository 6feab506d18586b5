#pragma once
// Base of the quote messages that the application and the quote engine exchange. Messages are
// told apart by m_nType; requests are packed into packets at once, answers are built from
// packets and handed over in answer nodes.
#include <Zephan/ZephanApi.h>

// Message type ids (m_nType).
enum E_MmiMessageType
{
    EMMT_HeartPing = 1,
    EMMT_RespHeart = 2,
    EMMT_ReqAuth = 3,
    EMMT_RespAuth = 4,
    EMMT_ReqMarketInfo = 5,
    EMMT_RespMarketInfo = 6,
    EMMT_ReqMerchInfo = 7,
    EMMT_RespMerchInfo = 8,
    EMMT_ReqRealtimePrice = 9,
    EMMT_RespRealtimePrice = 10,
    EMMT_RegisterPushPrice = 11,
    EMMT_RespRegisterPushPrice = 12,
    EMMT_RespError = 13,
    EMMT_PushPrice = 14,
    EMMT_Base = 15,
};

class ZEPHAN_API CMmiQuotePluginBase
{
public:
    CMmiQuotePluginBase();
    CMmiQuotePluginBase(const CMmiQuotePluginBase& other);
    virtual ~CMmiQuotePluginBase();
    CMmiQuotePluginBase& operator=(const CMmiQuotePluginBase& other);

    int m_nType;
    int m_nTag;   // carried with the message; the engine neither sets nor reads it
};
