/*
 * Ties a contract to its market and linked contracts, which it only points to, and owns its
 * real-time price.
 */
#include <Zephan/Merch.h>
#include <Zephan/Market.h>

CMerch::CMerch(CMarket& market)
    : m_pRealtimePrice(nullptr), m_pMarket(&market), m_nExtra1(0), m_nExtra2(0), m_nExtra3(0)
{
}

CMerch::~CMerch()
{
    FreeAllRealtimeData();
}

void CMerch::FreeAllRealtimeData()
{
    delete m_pRealtimePrice;
    // Nulled so that a repeated call deletes nothing and DoesNeedPushPrice sees no price.
    m_pRealtimePrice = nullptr;
}

void CMerch::OnMerchLinkMerchsUpdate(const CArray<CMerch*>& aLinkMerchs)
{
    if (&aLinkMerchs == &m_aLinkMerchs)
        return;
    m_aLinkMerchs.Copy(aLinkMerchs);
}

CString CMerch::GetMerchVarName()
{
    CString strName;
    strName.Format(L"%s_%s", static_cast<const wchar_t*>(m_pMarket->m_MarketInfo.m_strShowName),
                   static_cast<const wchar_t*>(m_MerchInfo.m_strMerchName));
    return strName;
}
