/*
 * Starts a contract with zeroed numbers, so that without a trade-time id it follows the periods of
 * its market.
 */
#include <Zephan/MerchInfo.h>

CMerchInfo::CMerchInfo()
    : m_nMarketId(0), m_nDecimal(0), m_nValue1(0), m_fValue1(0.0f), m_nValue2(0), m_nValue3(0),
      m_nValue4(0), m_fValue2(0.0f), m_nValue5(0), m_nTradeTimeId(0), m_nShiftMode(0),
      m_nValue6(0), m_nValue7(0), m_nRefreshFlag(0)
{
}

CMerchInfo::CMerchInfo(const CMerchInfo& other) = default;
CMerchInfo::~CMerchInfo() = default;
CMerchInfo& CMerchInfo::operator=(const CMerchInfo& other) = default;
