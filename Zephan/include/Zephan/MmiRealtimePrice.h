#pragma once
// Real-time price request, push registration, their answers and pushed prices.
#include <Zephan/MmiQuotePluginBase.h>
#include <Zephan/MarketRecords.h>
#include <Zephan/RealtimePrice.h>
#include <Zephan/PushPriceRecords.h>
#include <fw/Core.h>

class ZEPHAN_API CMmiReqRealtimePrice : public CMmiQuotePluginBase
{
public:
    CMmiReqRealtimePrice();
    ~CMmiReqRealtimePrice() override;
    const CMmiReqRealtimePrice& operator=(const CMmiReqRealtimePrice& other);

    int m_nMarketId;                  // the first contract
    CString m_strMerchCode;
    CArray<CMerchKey> m_aMerchKeys;   // further contracts

private:
    CMmiReqRealtimePrice(const CMmiReqRealtimePrice&) = delete;
};

class ZEPHAN_API CMmiRespRealtimePrice : public CMmiQuotePluginBase
{
public:
    CMmiRespRealtimePrice();
    ~CMmiRespRealtimePrice() override;   // deletes every record

    CArray<CRealtimePrice*> m_aPrices;   // owned

private:
    CMmiRespRealtimePrice(const CMmiRespRealtimePrice&) = delete;
    CMmiRespRealtimePrice& operator=(const CMmiRespRealtimePrice&) = delete;
};

class ZEPHAN_API CMmiRegisterPushPrice : public CMmiQuotePluginBase
{
public:
    CMmiRegisterPushPrice();
    ~CMmiRegisterPushPrice() override;
    const CMmiRegisterPushPrice& operator=(const CMmiRegisterPushPrice& other);

    int m_nMarketId;                  // the first contract; -1, empty and no keys: no contracts
    CString m_strMerchCode;
    CArray<CMerchKey> m_aMerchKeys;

private:
    CMmiRegisterPushPrice(const CMmiRegisterPushPrice&) = delete;
};

class ZEPHAN_API CMmiRespRegisterPushPrice : public CMmiQuotePluginBase
{
public:
    CMmiRespRegisterPushPrice();
    CMmiRespRegisterPushPrice(const CMmiRespRegisterPushPrice& other);
    ~CMmiRespRegisterPushPrice() override;

private:
    CMmiRespRegisterPushPrice& operator=(const CMmiRespRegisterPushPrice&) = delete;
};

class ZEPHAN_API CMmiPushPrice : public CMmiQuotePluginBase
{
public:
    CMmiPushPrice();
    ~CMmiPushPrice() override;   // deletes every record

    // The pushed prices. In the whole form (the default) m_aPrices holds them and m_records is
    // empty; in the compact form (E_PushRecordForm) m_records holds them and m_aPrices is empty.
    CArray<CRealtimePrice*> m_aPrices;   // owned
    CPushPriceRecords m_records;

private:
    CMmiPushPrice(const CMmiPushPrice&) = delete;
    CMmiPushPrice& operator=(const CMmiPushPrice&) = delete;
};
