#pragma once
// The order panel's state that outlives one message, without a window: which contract the panel
// shows and the code the contract box shows for it (the one an order goes to, whose prices the
// buttons and the ladder show and whose pushes refresh it), the chosen price type and whether
// the operator typed a price of his own. The contract box only shows the code and reports what
// the operator chose or typed; the model alone keeps it.
#include "views/panel/PanelPrices.h"

class CMerch;

class COrderPanelModel
{
public:
    // A contract put into the panel (quote board, hold, contract boxes, a typed code) with the
    // code the box shows for it; a null contract with a code that names none (or an empty
    // code). From now on pushes for any other contract leave the panel alone. True when the
    // contract changed: the operator's typed price then goes (the price type stays).
    bool ShowContract(CMerch* merch, const CString& code);
    CMerch* GetContract() const { return m_pContract; }
    const CString& GetCode() const { return m_strCode; }
    // The code of the panel's contract, known only now (the service's market data came after
    // the contract); the contract stays.
    void NameContract(const CString& code) { m_strCode = code; }
    // True when a push for this contract refreshes the panel.
    bool RefreshesOnPush(const CMerch* merch) const { return merch != nullptr && merch == m_pContract; }

    // The operator typed into the price box, or stepped the price: the text is his price until
    // he chooses a price type again or the contract changes.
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
    CString m_strCode;
    int m_nPriceType = PtOpposite;
    bool m_bPriceTyped = false;
    CString m_strTypedPrice;
};
