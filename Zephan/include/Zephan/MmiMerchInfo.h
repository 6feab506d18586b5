#pragma once
// Contract-information request and its answer.
#include <Zephan/MmiQuotePluginBase.h>
#include <Zephan/MerchInfo.h>
#include <fw/Core.h>

class ZEPHAN_API CMmiReqMerchInfo : public CMmiQuotePluginBase
{
public:
    CMmiReqMerchInfo();
    CMmiReqMerchInfo(const CMmiReqMerchInfo& other);
    ~CMmiReqMerchInfo() override;
    CMmiReqMerchInfo& operator=(const CMmiReqMerchInfo& other);

    int m_nMarketId;
    CArray<long> m_aMarketIds;   // further markets
};

class ZEPHAN_API CMmiRespMerchInfo : public CMmiQuotePluginBase
{
public:
    CMmiRespMerchInfo();
    ~CMmiRespMerchInfo() override;   // deletes every record

    int m_nMarketId;                      // the market of the last record
    CArray<CMerchInfo*> m_aMerchInfos;    // owned

private:
    CMmiRespMerchInfo(const CMmiRespMerchInfo&) = delete;
    CMmiRespMerchInfo& operator=(const CMmiRespMerchInfo&) = delete;
};
