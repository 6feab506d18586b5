#pragma once
// CDlgModifyHold: the position correction of the selected sub-account. The operator picks a
// contract (a variety, then one of its codes, or a typed trading code), buy or sell, open, close
// or close today, a quantity and a price; after a question an order marked as a correction goes
// to the service (request 113), which records it as a deal. The dialog closes once the request
// is sent; otherwise it stays open and says why.
#include <Trevix/BeautifulStatic.h>
#include <Trevix/ComboBoxCheck.h>
#include <Trevix/DibRadioButton.h>
#include <Trevix/NewSpinButtonCtrl.h>
#include <Trevix/SkinEdit.h>
#include <fw/Controls.h>
#include <fw/Dialog.h>
#include <fw/Font.h>

class CQuoteDataManager;
struct T_CorrectionChoice;

class CDlgModifyHold : public CDialog
{
public:
    // subAccount: the selected sub-account's number; quotes: the market model the trading code
    // is looked up in (null: no correction can be sent).
    CDlgModifyHold(const CString& subAccount, CQuoteDataManager* quotes, CWnd* parent = nullptr);
    ~CDlgModifyHold() override;

    // Fills the contract box with the codes of the variety box's selected variety.
    void FillContractList();
    // Moves the price one tick of the chosen contract down or up.
    void StepPrice(bool up);
    // Checks the choices, asks, and sends the correction; true when it was sent.
    bool SubmitCorrection();

    CComboBoxCheck& GetVarietyBox() { return m_comboVariety; }
    CComboBoxCheck& GetContractBox() { return m_comboContract; }
    CSkinEdit& GetVolumeBox() { return m_editVolume; }
    CSkinEdit& GetPriceBox() { return m_editPrice; }
    CDibRadioButton& GetRadio(UINT id);

    enum { ChoiceTimerId = 12600 };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSubmit();
    afx_msg void OnCancelButton();
    afx_msg void OnVarietyChosen();
    afx_msg void OnCodeChosen();
    afx_msg void OnVolumeStep(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnPriceStep(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRadio(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void CreateLabel(CBeautifulStatic& label, const wchar_t* text, UINT id, const CString& face);
    void CreateCombo(CComboBoxCheck& combo, DWORD style, UINT id);
    void CreateEdit(CSkinEdit& edit, UINT id);
    void LayOut();
    // The trading code the request carries and whose tick the price steps by: the variety
    // box's text.
    CString ChosenCode() const;
    // The market id (decimal) of the code's contract in the market model, with its tick and
    // decimals; false when the code names no contract.
    bool LookUpContract(const CString& code, CString& marketId, double& tick, int& decimals) const;
    T_CorrectionChoice ReadChoice() const;
    void Tell(const CString& text);

    CBeautifulStatic m_staticCode;
    CComboBoxCheck m_comboVariety;
    CComboBoxCheck m_comboContract;
    CBeautifulStatic m_staticSide;
    CDibRadioButton m_radioBuy;
    CDibRadioButton m_radioSell;
    CBeautifulStatic m_staticOpenClose;
    CDibRadioButton m_radioOpen;
    CDibRadioButton m_radioClose;
    CDibRadioButton m_radioCloseToday;
    CBeautifulStatic m_staticPrice;
    CNewSpinButtonCtrl m_spinPrice;
    CSkinEdit m_editPrice;
    CBeautifulStatic m_staticVolume;
    CNewSpinButtonCtrl m_spinVolume;
    CSkinEdit m_editVolume;
    CButton m_btnOk;
    CButton m_btnCancel;
    CBeautifulStatic m_staticNote;
    CFont m_font;
    CString m_strSubAccount;
    CQuoteDataManager* m_pQuotes;
};
