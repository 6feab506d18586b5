#pragma once
// The order panel's state that outlives one message, without a window: which contract the panel
// shows (the one an order goes to and the one whose pushes refresh it), the chosen price type
// and whether the operator typed a price of his own.
#include "views/panel/PanelPrices.h"

class CMerch;

class COrderPanelModel
{
public:
    // A contract put into the panel (quote board, hold, contract boxes): from now on it is the
    // panel's contract, and pushes for any other contract leave the panel alone.
    void ShowContract(CMerch* merch) { m_pContract = merch; }
    CMerch* GetContract() const { return m_pContract; }
    // True when a push for this contract refreshes the panel.
    bool RefreshesOnPush(const CMerch* merch) const { return merch != nullptr && merch == m_pContract; }

    // The operator typed into the price box, or stepped the price: the text is his price until
    // he chooses a price type again.
    void TypePrice(const CString& text);
    // A price type chosen (also by a reset or a hold's double click): the typed price is gone.
    void ChoosePriceType(int priceType);
    int GetPriceType() const { return m_nPriceType; }
    bool HasTypedPrice() const { return m_bPriceTyped; }
    const CString& GetTypedPrice() const { return m_strTypedPrice; }

    // The buttons' texts after new prices of the panel's contract: the typed price when there
    // is one, else the price type's prices. False when the texts stay as they are.
    bool ButtonTexts(const CRealtimePrice* price, float tick, int decimals, CString& buyText,
                     CString& sellText) const;

private:
    CMerch* m_pContract = nullptr;
    int m_nPriceType = PtOpposite;
    bool m_bPriceTyped = false;
    CString m_strTypedPrice;
};
