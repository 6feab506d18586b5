/*
 * Shows one sub-account's risk notices in a read-only grid. OnInitDialog builds the grid, sizes
 * the window, lays it out, registers the dialog with the hub and only then sends the query, so the
 * dialog is already listening when the answer comes. OnQueryRiskRecord checks that answer against
 * the ticket kept by SendQuery, rebuilds the rows and runs LayOut again, because the number of
 * rows decides whether the vertical bar takes space. The header, the widths and the cell texts
 * follow the order given by Columns(), and the destructor undoes the registration.
 */
#include "dialogs/DlgRiskRecord.h"

#include "dialogs/AnswerTally.h"
#include "dialogs/DialogBackground.h"
#include "dialogs/RequestTurn.h"
#include "hub/HttpDataManager.h"
#include "../res/PalvexViewsResource.h"

#include <Orvane/ReqAccount.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCellSys.h>

namespace
{
// Used both to take the ticket and to test the answer; the two calls must name the same type or
// the ticket would be compared with another request's turn.
const int RiskRecordType = 112;
const UINT GridId = 5500;
const UINT VertBarId = 5510;
const UINT HorzBarId = 5511;
const int RowHeight = 22;
const UINT CellFormat = DT_VCENTER | DT_SINGLELINE;

// These are column ids, not grid positions: ColRiskName is 129 but stands at position 2. Columns()
// sets the position, FieldText picks the text by id.
enum
{
    ColTriggerDate = 127,
    ColAccount = 128,
    ColRiskName = 129,
    ColRiskContent = 130,
};

// An id without a case gives an empty text, so a column added to Columns() also needs a case here
// or its cells stay blank.
CString FieldText(const T_RiskRecordInfo& row, int columnId)
{
    switch (columnId)
    {
    case ColTriggerDate: return row.triggerDate;
    case ColAccount: return row.account;
    case ColRiskName: return row.riskName;
    case ColRiskContent: return row.riskContent;
    default: return CString();
    }
}
} // namespace

BEGIN_MESSAGE_MAP(CDlgRiskRecord, CDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CDlgRiskRecord::CDlgRiskRecord(const CString& subAccount, CWnd* parent)
    : CDialog(IDD_RISK_RECORD, parent),
      m_grid(0, 0, 0, 0),
      m_strSubAccount(subAccount)
{
}

// Deregisters only if OnInitDialog got as far as registering; otherwise the hub would keep a
// listener that no longer exists. The hub is fetched again because it may be gone by now.
CDlgRiskRecord::~CDlgRiskRecord()
{
    if (m_bListening)
    {
        if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
            hub->RemoveListener(this);
    }
}

// Built once on the first call and shared from then on. An entry's index is its grid column; the
// last entry's width is not used, since LayOut gives that column whatever is left.
const std::vector<T_GridColumn>& CDlgRiskRecord::Columns()
{
    static const std::vector<T_GridColumn> columns = {
        {L"触发时间", 150, ColTriggerDate, CellFormat},
        {L"账号", 75, ColAccount, CellFormat},
        {L"名称", 75, ColRiskName, CellFormat},
        {L"内容", 500, ColRiskContent, CellFormat},
    };
    return columns;
}

void CDlgRiskRecord::DoDataExchange(CDataExchange*)
{
}

BOOL CDlgRiskRecord::OnInitDialog()
{
    CDialog::OnInitDialog();
    CreateGrid();
    // The final size must be set before LayOut, which works from the client area.
    MoveWindow(0, 0, 1200, 600);
    CenterWindow();
    LayOut();
    if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
    {
        CAnswerTally::Ensure(*hub);
        hub->AddListener(this);
        m_bListening = true;
    }
    SendQuery();
    return TRUE;
}

void CDlgRiskRecord::CreateGrid()
{
    CRect empty(0, 0, 0, 0);
    m_vertBar.Create(0x50000101, this, &empty, VertBarId);
    m_vertBar.SetScrollRange(0, 10, TRUE);
    m_horzBar.Create(0x50000100, this, &empty, HorzBarId);
    m_horzBar.SetScrollRange(0, 10, TRUE);
    m_grid.Create(empty, this, GridId, 0x50010000);
    m_grid.SetTextColor(RGB(160, 160, 160));
    m_grid.GetDefaultCell(FALSE, FALSE)->SetFormat(DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    m_grid.EnablePolygonCorner(false);
    m_grid.SetHeaderSort(FALSE);
    m_grid.SetDonotScrollToNonExistCell(3);
    m_grid.SetEditable(FALSE);
    // The bars are created as children of the dialog, beside the grid; making the grid their owner
    // and handing them over ties them to its scrolling.
    m_vertBar.SetOwner(&m_grid);
    m_horzBar.SetOwner(&m_grid);
    m_grid.SetScrollBar(&m_horzBar, &m_vertBar);
    m_grid.SetDrawFixRowExtentBk(true);
    m_grid.SetDrawFixRowSplit(true);
    m_grid.ShowGridLine(0);
    m_grid.SetDrawFixedCellGridLineAsNormal(FALSE);
    m_grid.SetRowHeightFixed(TRUE);
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetDrawSelectedCellStyle(0);
    m_grid.SetUsePaseRow(false);
    // Until an answer comes there is one header row and nine blank ones; OnQueryRiskRecord
    // replaces this count.
    m_grid.SetRowCount(10);
    m_grid.SetColumnCount(static_cast<int>(Columns().size()));
    m_grid.SetFixedRowCount(1);
    m_grid.SetRowHeight(0, RowHeight);

    CFaceScheme* scheme = CFaceScheme::Instance();
    if (scheme != nullptr)
    {
        m_grid.GetDefaultCell(FALSE, FALSE)->SetFont(scheme->GetSysFont(ESFBig));
        m_grid.GetDefaultCell(FALSE, TRUE)->SetFont(scheme->GetSysFont(ESFNormal));
        m_grid.GetDefaultCell(TRUE, FALSE)->SetFont(scheme->GetSysFont(ESFNormal));
        m_grid.GetDefaultCell(TRUE, TRUE)->SetFont(scheme->GetSysFont(ESFNormal));
    }
    m_grid.SetAutoHideFragmentaryCell(FALSE);
    if (!::IsWindow(m_grid.GetSafeHwnd()))
        return;
    if (scheme != nullptr)
        m_grid.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(scheme->GetSysFontObject(ESFNormal)->GetSafeHandle()), TRUE);
    const std::vector<T_GridColumn>& columns = Columns();
    for (size_t i = 0; i < columns.size(); ++i)
    {
        const int column = static_cast<int>(i);
        // The type is set before the cell is fetched, so that the format, text and font below go
        // to the cell of the new type.
        m_grid.SetCellType(0, column, RUNTIME_CLASS(CGridCellSys), false);
        CGridCellBase* cell = m_grid.GetCell(0, column);
        if (cell == nullptr)
            continue;
        cell->SetFormat(columns[i].format);
        cell->SetText(columns[i].title);
        cell->SetTextClr(scheme != nullptr ? scheme->GetSysColor(ESCText) : RGB(0, 0, 0));
        cell->SetTextPadding(CRect(10, 0, 0, 0));
        if (scheme != nullptr)
            cell->SetFont(scheme->GetSysFont(ESFNormal));
    }
}

// Needs the current row count, so it must run after each change of the rows. If the grid has no
// window, one row is assumed and only the bar is dealt with.
void CDlgRiskRecord::LayOut()
{
    CRect client;
    GetClientRect(&client);
    int rows = 1;
    if (::IsWindow(m_grid.GetSafeHwnd()))
    {
        rows = m_grid.GetRowCount();
        for (int row = 0; row < rows; ++row)
            m_grid.SetRowHeight(row, RowHeight);
    }
    int right = client.right - 10;
    // The grid has the client height less a margin of 10 above and below. With a client height of
    // 560 that is 540: 24 rows take 528 and need no bar, 25 take 550 and bring it up.
    if (rows * RowHeight > client.Height() - 20)
    {
        CRect bar(client.right - 22, client.top + 10, client.right - 10, client.bottom - 10);
        if (::IsWindow(m_vertBar.GetSafeHwnd()))
        {
            m_vertBar.ShowWindow(SW_SHOW);
            m_vertBar.SetSBRect(&bar, TRUE);
        }
        // Gives up 12 more pixels on the right, exactly the width of the bar, so the grid does not
        // lie under it.
        right = client.right - 22;
    }
    else if (::IsWindow(m_vertBar.GetSafeHwnd()))
    {
        m_vertBar.ShowWindow(SW_HIDE);
    }
    if (!::IsWindow(m_grid.GetSafeHwnd()))
        return;
    const int width = right - (client.left + 10);
    m_grid.MoveWindow(client.left + 10, client.top + 10, width, client.Height() - 20);
    const std::vector<T_GridColumn>& columns = Columns();
    int used = 0;
    for (size_t i = 0; i + 1 < columns.size(); ++i)
    {
        m_grid.SetColumnWidth(static_cast<int>(i), columns[i].width);
        used += columns[i].width;
    }
    // The content column fills the rest. In a client area 1180 wide the grid gets 1160, the first
    // three columns use 300 and 860 remain, or 848 beside the bar.
    m_grid.SetColumnWidth(static_cast<int>(columns.size()) - 1, width - used);
}

void CDlgRiskRecord::SendQuery()
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (hub == nullptr)
        return;
    CReqQueryRiskRecord request;
    request.m_token = hub->GetLoginToken();
    request.m_subAccount = m_strSubAccount;
    // A ticket is taken only for a request that went out; after a failed send m_nTicket keeps its
    // old value.
    if (hub->SendWithToken(&request))
        m_nTicket = CRequestTurn::TakeTicket(RiskRecordType);
}

void CDlgRiskRecord::OnQueryRiskRecord(CRespQueryRiskRecord* resp)
{
    if (resp == nullptr || !CRequestTurn::IsAnswerTo(RiskRecordType, m_nTicket))
        return;
    if (!::IsWindow(m_grid.GetSafeHwnd()))
        return;
    const int fixed = m_grid.GetFixedRowCount();
    // The old rows go first, so a shorter answer leaves none of them behind. With three notices
    // the count becomes 1 + 3 = 4 and notice 0 lands in row 1; an empty list leaves the header
    // alone.
    m_grid.DeleteNonFixedRows();
    m_grid.SetRowCount(fixed + static_cast<int>(resp->list.size()));
    const std::vector<T_GridColumn>& columns = Columns();
    for (size_t k = 0; k < resp->list.size(); ++k)
    {
        for (size_t i = 0; i < columns.size(); ++i)
        {
            CGridCellBase* cell = m_grid.GetCell(fixed + static_cast<int>(k), static_cast<int>(i));
            if (cell == nullptr)
                continue;
            cell->SetFormat(columns[i].format);
            cell->SetText(FieldText(resp->list[k], columns[i].id));
        }
    }
    // More rows may now need the vertical bar, fewer may not.
    LayOut();
    // Comes last, so that the new texts are drawn with the final sizes.
    m_grid.Refresh();
}

void CDlgRiskRecord::OnPaint()
{
    PaintDialogBackground(this);
}

// Reports the background as erased and leaves all painting to OnPaint, which avoids a flicker
// between the two.
BOOL CDlgRiskRecord::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
