#pragma once
// Market-information request and its answer.
#include <Zephan/MmiQuotePluginBase.h>
#include <Zephan/MarketInfo.h>
#include <fw/Core.h>

// One further market of a market-information request.
class ZEPHAN_API CMarketKey
{
public:
    CMarketKey();
    CMarketKey(int nScope, int nMarketId);
    CMarketKey(const CMarketKey& other);
    CMarketKey& operator=(const CMarketKey& other);

    int m_nScope;       // one byte on the wire
    int m_nMarketId;    // two bytes on the wire
};

class ZEPHAN_API CMmiReqMarketInfo : public CMmiQuotePluginBase
{
public:
    CMmiReqMarketInfo();
    CMmiReqMarketInfo(const CMmiReqMarketInfo& other);
    ~CMmiReqMarketInfo() override;
    CMmiReqMarketInfo& operator=(const CMmiReqMarketInfo& other);

    int m_nScope;
    int m_nMarketId;
    CArray<CMarketKey> m_aMarketKeys;   // further markets
};

class ZEPHAN_API CMmiRespMarketInfo : public CMmiQuotePluginBase
{
public:
    CMmiRespMarketInfo();
    ~CMmiRespMarketInfo() override;   // deletes every record

    CArray<CMarketInfo*> m_aMarketInfos;   // owned

private:
    CMmiRespMarketInfo(const CMmiRespMarketInfo&) = delete;
    CMmiRespMarketInfo& operator=(const CMmiRespMarketInfo&) = delete;
};
