#pragma once
// CDlgFundCondition: the fund condition of the selected sub-account in every currency (request
// 114), shown as a fixed-width table. Only the answer to this dialog's own request is shown.
#include "hub/HttpDataNotifyInterface.h"

#include <fw/Controls.h>
#include <fw/Dialog.h>
#include <fw/Edit.h>
#include <fw/Font.h>

class CDlgFundCondition : public CDialog, public iHttpDataNotifyInterface
{
public:
    // subAccount: the sub-account number the frame has selected (empty: none).
    explicit CDlgFundCondition(const CString& subAccount, CWnd* parent = nullptr);
    ~CDlgFundCondition() override;

    void OnQueryFundCondition(CRespQueryFundCondition* resp) override;

    CEdit& GetResultBox() { return m_editResult; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCloseButton();
    DECLARE_MESSAGE_MAP()

private:
    void SendQuery();

    CButton m_btnClose;
    CEdit m_editResult;
    CFont m_tableFont;
    CString m_strSubAccount;
    long m_nTicket = 0;       // the number of this dialog's request among its type; 0: none sent
    bool m_bListening = false;
};
