#pragma once
// CDlgRiskRecord: the risk notices of the selected sub-account (request 112) in a grid. Only
// the answer to this dialog's own request is shown; the vertical bar is shown or hidden again
// whenever the rows change.
#include "hub/HttpDataNotifyInterface.h"
#include "views/GridColumn.h"

#include <Trevix/GridCtrlSys.h>
#include <Trevix/XScrollBar.h>
#include <fw/Dialog.h>

#include <vector>

class CDlgRiskRecord : public CDialog, public iHttpDataNotifyInterface
{
public:
    explicit CDlgRiskRecord(const CString& subAccount, CWnd* parent = nullptr);
    ~CDlgRiskRecord() override;

    static const std::vector<T_GridColumn>& Columns();

    void OnQueryRiskRecord(CRespQueryRiskRecord* resp) override;

    CGridCtrlSys& GetGrid() { return m_grid; }
    CXScrollBar& GetVertBar() { return m_vertBar; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void CreateGrid();
    void LayOut();
    void SendQuery();

    CGridCtrlSys m_grid;
    CXScrollBar m_vertBar;
    CXScrollBar m_horzBar;
    CString m_strSubAccount;
    long m_nTicket = 0;
    bool m_bListening = false;
};
