#pragma once
// COrderPanel: the trade view's order panel. Its controls are children of the trade view (ids
// 8300 to 8449); the view forwards its commands, notifications, mouse, paint and timer to it
// through ITradeViewPanel. The panel listens to the hub for the contract list and for what the
// sub-account may open and close. What it sends is decided by OrderDraft, PanelPrices and
// COrderPanelModel; this class only reads and writes the controls.
//
//     view.SetPanelFactory([] { return std::unique_ptr<ITradeViewPanel>(new COrderPanel); });
//
// User-interface thread only.
#include "hub/HttpDataNotifyInterface.h"
#include "views/TradeViewPanel.h"
#include "views/panel/OrderDraft.h"
#include "views/panel/OrderPanelModel.h"

#include <Trevix/BeautifulStatic.h>
#include <Trevix/CheckBox.h>
#include <Trevix/ComboBoxCheck.h>
#include <Trevix/DibRadioButton.h>
#include <Trevix/GridCtrlSys.h>
#include <Trevix/NCButton.h>
#include <Trevix/NewSpinButtonCtrl.h>
#include <Trevix/SkinEdit.h>
#include <fw/Font.h>

#include <Orvane/RespMarket.h>

namespace Gdiplus
{
class Image;
}

enum
{
    IDC_PANEL_LADDER = 8300,
    IDC_PANEL_CONTRACT_LABEL = 8400,
    IDC_PANEL_CONTRACT = 8401,
    IDC_PANEL_CONTRACT_LIST = 8402,
    IDC_PANEL_LOCK = 8403,
    IDC_PANEL_OPENCLOSE_LABEL = 8410,
    IDC_PANEL_OPEN = 8411,
    IDC_PANEL_CLOSE = 8412,
    IDC_PANEL_CLOSE_TODAY = 8413,
    IDC_PANEL_AUTO = 8414,
    IDC_PANEL_VOLUME_LABEL = 8420,
    IDC_PANEL_VOLUME = 8421,
    IDC_PANEL_VOLUME_SPIN = 8422,
    IDC_PANEL_PRICE_LABEL = 8430,
    IDC_PANEL_PRICE_SPIN = 8432,
    IDC_PANEL_PRICE = 8433,
    IDC_PANEL_RESET = 8440,
    IDC_PANEL_BUY = 8441,
    IDC_PANEL_SELL = 8442,
};

class COrderPanel : public ITradeViewPanel, public iHttpDataNotifyInterface
{
public:
    COrderPanel();
    ~COrderPanel() override;

    // ITradeViewPanel
    void Create(CWnd* view) override;
    void Layout(const RECT& area) override;
    void Paint(HDC dc, const RECT& clip) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool OnMouse(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer() override;
    bool PreTranslateKey(MSG* msg) override;
    void OnQuoteUpdate(CMerch* merch, T_PushDetail* detail) override;
    void OnQuoteRowSelected(CMerch* merch) override;
    void OnHoldChosen(const T_HoldInfo& hold) override;
    void OnSubAccountSelected() override;

    // Hub answers (delivered on the user-interface thread).
    void OnQueryContracts(CRespQueryContracts* resp) override;
    void OnQueryCanOpenClose(CRespQueryCanOpenClose* resp) override;

    // Puts a contract into the panel: its code, the buttons' prices and the ladder.
    void ShowMerchInPanel(CMerch* merch);
    // The contract the panel shows (and an order goes to), or null.
    CMerch* GetPanelMerch() const { return m_model.GetContract(); }
    // A buy (true) or sell press: the contract box's code taken, rights, the checked contract,
    // volume and price, confirmation, the request.
    void PressTradeButton(bool buy);
    // What the panel would send for a press now (for the press itself and for tests).
    T_OrderDraft DraftOrder(bool buy);

    // Controls, for the view's tests.
    CComboBoxCheck& ContractBox() { return m_comboContract; }
    CComboBoxCheck& ContractListBox() { return m_comboContractList; }
    CComboBoxCheck& PriceBox() { return m_comboPrice; }
    CSkinEdit& VolumeEdit() { return m_editVolume; }
    CNCButton* TradeButton(bool buy) { return buy ? &m_btnBuy : &m_btnSell; }
    CNCButton& ResetButton() { return m_btnReset; }
    CGridCtrlSys& Ladder() { return m_gridLadder; }
    // The last answer on what the sub-account may open and close.
    const CRespQueryCanOpenClose& GetCanOpenClose() const { return m_respCanOpenClose; }

private:
    void CreateLabel(CBeautifulStatic& label, const wchar_t* text, UINT id);
    void StyleBox(CComboBoxCheck& box);
    void CreateRadio(CDibRadioButton& radio, const wchar_t* text, COLORREF colour, UINT id, bool checked);
    void CreateCheck(CCheckBox& check, const wchar_t* text, UINT id);
    void CreateTradeButton(CNCButton& button, const wchar_t* caption, UINT id, COLORREF colour);
    void CreateLadder();
    void SetLadderLabels();
    void FillPriceTypes();
    void Hide();

    void CheckOpenClose(E_OpenClose openClose);
    E_OpenClose GetOpenClose() const;
    void ChoosePriceType(int index);
    // The price box shows the chosen price type again (a typed price went).
    void ShowPriceType();
    void SetButtonTexts(const CString& buy, const CString& sell);
    // The contract (null: the code names none) and its code become the panel's: the box, the
    // price box when a typed price went, the buttons and the ladder follow.
    void TakeContract(CMerch* merch, const CString& code);
    // A code chosen in the list or typed: the contract it names in the sub-account's contract
    // list, else none; the code stays as the operator gave it.
    void TakeCode(const CString& code);
    // The contract box was left (or a press needs the panel's contract): its text, when the
    // operator changed it, is taken as a code. Nothing while a product's contracts are listed.
    void TakeTypedCode();
    // The contract of the sub-account's contract list with this code, through the market data
    // and the market model; null for none.
    CMerch* FindListedMerch(const CString& code) const;
    // The contract box shows the model's code (the list of codes hidden).
    void ShowContractCode();
    // The buttons and the ladder show the contract's prices; a contract without a record, or
    // none, shows none.
    void ShowPrices(CMerch* merch);
    void RefreshButtonTexts(CMerch* merch);
    void ShowLadder(CMerch* merch, const CRealtimePrice& price, float tick, int decimals);
    // The operator is choosing a contract: the list of codes is up, or the contract box is
    // dropped down or has the keyboard.
    bool IsChoosingContract() const;

    void OnProductChosen();
    void OnContractChosen();
    void OnPriceStep(int delta);
    void OnVolumeStep(int delta);
    void OnReset();

    // The hub's market-data row of a trading code, or null.
    bool FindMarketRow(const CString& code, T_MarketDataInfo& row) const;
    // The contract of a market-data row through the quote data manager, or null.
    static CMerch* FindMerch(const CString& hqCode, const CString& marketId);
    // The trading code shown for a contract.
    static CString DisplayCode(CMerch* merch);
    // The contract's record (zero when none), tick and decimals (PriceDecimals), under the
    // model's lock; false for no contract.
    static bool ReadMerch(CMerch* merch, CRealtimePrice& price, float& tick, int& decimals, bool& hasRecord);
    CString SelectedSubAccount() const;

    CWnd* m_pView = nullptr;
    COrderPanelModel m_model;
    CRespQueryContracts m_respContracts;
    CRespQueryCanOpenClose m_respCanOpenClose;
    bool m_bListening = false;
    bool m_bSettingPrice = false; // the panel itself writes the price box: no operator change

    CBeautifulStatic m_staticContract, m_staticOpenClose, m_staticVolume, m_staticPrice;
    CComboBoxCheck m_comboContract, m_comboContractList, m_comboPrice;
    CCheckBox m_checkLock, m_checkAuto;
    CDibRadioButton m_radioOpen, m_radioClose, m_radioCloseToday;
    CSkinEdit m_editVolume;
    CNewSpinButtonCtrl m_spinVolume, m_spinPrice;
    CNCButton m_btnReset, m_btnBuy, m_btnSell;
    CNCButton* m_pPressed = nullptr;
    Gdiplus::Image* m_pBtnImage = nullptr;
    CGridCtrlSys m_gridLadder;
    CFont m_fontCombo, m_fontEdit;
    LOGFONTW m_baseFont = {};
    CRect m_rcLadder;
};
