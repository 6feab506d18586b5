/*
 * Stores the panel's contract, its code and the operator's price. TypePrice sets a price that
 * ButtonTexts prefers to the price type until ChoosePriceType or a changed contract clears it. The
 * contract is held as a plain pointer and not owned.
 */
#include "views/panel/OrderPanelModel.h"

bool COrderPanelModel::ShowContract(CMerch* merch, const CString& code)
{
    // Without a contract the code is all there is to tell one choice from another.
    const bool changed = merch != m_pContract || (merch == nullptr && code != m_strCode);
    // The same contract with a new code updates the code but returns false.
    m_pContract = merch;
    m_strCode = code;
    if (changed && m_bPriceTyped)
    {
        m_bPriceTyped = false;
        m_strTypedPrice.Empty();
    }
    return changed;
}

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
