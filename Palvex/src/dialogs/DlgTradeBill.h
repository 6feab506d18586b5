#pragma once
// CDlgTradeBill: the settlement bill of the selected sub-account for a trading day or a month
// (request 120), shown as fixed-width text in either settlement mode and saved as a text file.
// The answer holds both modes' values; the mode buttons choose which the text shows, also after
// the answer has come. Only the answer to the dialog's last query is shown (CRequestTurn).
//
// A bill keeps the question that brought it: its heading and the proposed file name carry the
// kind and the day or month of that query. Choosing another day, month or kind clears the bill
// shown and leaves an awaited answer unshown: the text box never shows a bill under choices it
// was not asked for, and the operator asks for the new one with "查询".
#include "hub/HttpDataNotifyInterface.h"

#include <Orvane/RespTradeBill.h>
#include <Trevix/BeautifulStatic.h>
#include <Trevix/ButtonSTMain.h>
#include <Trevix/ComboBoxCheck.h>
#include <Trevix/DibRadioButton.h>
#include <Trevix/NewDateTimeCtrl.h>
#include <fw/Dialog.h>
#include <fw/Edit.h>
#include <fw/Font.h>

class CDlgTradeBill : public CDialog, public iHttpDataNotifyInterface
{
public:
    // customerNo, customerName: the selected sub-account's number and name.
    CDlgTradeBill(const CString& customerNo, const CString& customerName, CWnd* parent = nullptr);
    ~CDlgTradeBill() override;

    void OnQueryTradeBill(CRespQueryTradeBill* resp) override;

    // Sends the query of the current choices (button "查询").
    void QueryBill();
    // Renders the stored bill in the chosen mode.
    void ShowBill();
    // Switches between the date picker (daily bill) and the month box (monthly bill).
    void OnBillTypeChange();
    // Saves the shown text (button "另存为").
    void SaveBillAs();

    CEdit& GetBillBox() { return m_editBill; }
    CComboBoxCheck& GetBillTypeBox() { return m_comboType; }
    CComboBoxCheck& GetMonthBox() { return m_comboMonth; }
    CNewDateTimeCtrl& GetDatePicker() { return m_dateTime; }
    CDibRadioButton& GetByTradeButton() { return m_radioByTrade; }
    CDibRadioButton& GetByMarketButton() { return m_radioByMarket; }

protected:
    // The path the operator chose for proposedName in a save dialog owned by this dialog; false
    // when cancelled. Tests answer here.
    virtual bool ChooseSavePath(const CString& proposedName, CString& path);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnByTrade();
    afx_msg void OnByMarket();
    afx_msg void OnExit();
    DECLARE_MESSAGE_MAP()

private:
    // What a query asked for: the kind and the day ("2024-06-07") or month ("202406").
    struct T_Question
    {
        bool monthly = false;
        CString dateText;
        bool operator==(const T_Question& other) const { return monthly == other.monthly && dateText == other.dateText; }
        bool operator!=(const T_Question& other) const { return !(*this == other); }
    };

    void CreateLabel(CBeautifulStatic& label, const wchar_t* text, UINT id, const CString& face);
    void CreateCombo(CComboBoxCheck& combo, UINT id);
    void CreateModeButton(CDibRadioButton& button, const wchar_t* text, UINT id, const CString& face, bool checked);
    void CreateButton(CButtonSTMain& button, const wchar_t* text, UINT id);
    void LayOut();
    void ChooseMode(bool byMarket);
    bool IsByMarket() const;
    bool IsMonthly() const;
    // The day ("yyyy-mm-dd") or month ("yyyymm") the current choices name.
    CString ChosenDateText();
    T_Question ChosenQuestion();
    // The day, month or kind chosen may have changed: a bill or an awaited answer of another
    // question is dropped.
    void OnChoiceChanged();

    CBeautifulStatic m_staticType;
    CBeautifulStatic m_staticDate;
    CDibRadioButton m_radioByTrade;
    CDibRadioButton m_radioByMarket;
    CComboBoxCheck m_comboType;
    CComboBoxCheck m_comboMonth;
    CNewDateTimeCtrl m_dateTime;
    CEdit m_editBill;
    CButtonSTMain m_btnQuery;
    CButtonSTMain m_btnSaveAs;
    CButtonSTMain m_btnPrint;
    CButtonSTMain m_btnExit;
    CFont m_font;
    CFont m_billFont;
    CRespQueryTradeBill m_bill;
    bool m_bHasBill = false;
    T_Question m_shown;       // the question of the bill shown
    T_Question m_asked;       // the question of the last query sent
    CString m_strCustomerNo;
    CString m_strCustomerName;
    long m_nTicket = 0;       // the turn of this dialog's last query (CRequestTurn), 0 before
    bool m_bListening = false;
};
