#include "views/panel/OrderPanelModel.h"

void COrderPanelModel::TypePrice(const CString& text)
{
    m_bPriceTyped = true;
    m_strTypedPrice = text;
}

void COrderPanelModel::ChoosePriceType(int priceType)
{
    m_nPriceType = priceType;
    m_bPriceTyped = false;
    m_strTypedPrice.Empty();
}

bool COrderPanelModel::ButtonTexts(const CRealtimePrice* price, float tick, int decimals, CString& buyText,
                                   CString& sellText) const
{
    if (m_bPriceTyped)
    {
        buyText = sellText = m_strTypedPrice;
        return true;
    }
    return TradeButtonPrices(m_nPriceType, price, tick, decimals, buyText, sellText);
}
