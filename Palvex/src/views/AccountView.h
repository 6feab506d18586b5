#pragma once
// CAccountView: what the main-account and sub-account views share: the currency radio buttons,
// the caption button, the funds grid with a totals row, the one-second query, the export on the
// context menu, and a selection that stays on the selected account (its key) when the next
// answer reorders or inserts rows.
#include "hub/HttpDataManager.h"
#include "views/AccountRows.h"
#include "views/BaseView.h"

#include <Trevix/DibRadioButton.h>
#include <Trevix/GridCtrlSys.h>
#include <Trevix/XScrollBar.h>
#include <fw/Controls.h>

class CAccountView : public CBaseView
{
public:
    // The ids and texts that tell the two views apart.
    struct T_Ids
    {
        UINT vertBar, horzBar, grid, radioBase, radioAll, caption, exportCommand, timer;
        const wchar_t* captionText;
        const wchar_t* exportPrefix;
        int rowHeight;   // the height of the rows drawn from an answer; 0 keeps the grid's
    };

    // 0 base currency, 1 all currencies, from the radio buttons.
    int GetCurrencyChoice() const;
    // The key of the selected account row, empty when none (or the totals row) is selected.
    const CString& GetSelectedKey() const { return m_strSelectedKey; }
    CGridCtrlSys& GetGrid() { return m_grid; }
    // The rows as last drawn (account rows, then the totals rows).
    const std::vector<T_AccountRow>& GetRows() const { return m_rows; }

    // The query this view repeats every second, asked by the operator (a currency radio button,
    // a selection elsewhere: always sent) or by the timer (not again while the same one waits).
    virtual void Query(int currencyChoice, CHttpDataManager::E_Asker asker) = 0;

protected:
    CAccountView();

    virtual const T_Ids& Ids() const = 0;
    virtual const std::vector<T_GridColumn>& Columns() const = 0;
    // The rows shown before the first answer: the totals row of nothing.
    virtual std::vector<T_AccountRow> RowsOfNoAnswer() const = 0;
    // The selection moved to another account (or off every account).
    virtual void OnSelectedAccountChanged() = 0;

    // Draws the rows and puts the selection back on the selected account.
    void ShowRows(const std::vector<T_AccountRow>& rows);
    // Shows the rows of no answer with nothing selected; a selection it clears is told.
    void ShowNoAccounts();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void CreateRadio(CDibRadioButton& radio, const wchar_t* text, UINT id, bool checked);
    void DrawRow(int gridRow, const T_AccountRow& row);
    void OnGridSelectionChanged();
    void OpenContextMenu();

    CGridCtrlSys m_grid;
    CXScrollBar m_vertBar;
    CXScrollBar m_horzBar;
    CDibRadioButton m_radioBase;
    CDibRadioButton m_radioAll;
    CButton m_captionButton;
    CRect m_rcHeader;
    std::vector<T_AccountRow> m_rows;
    CString m_strSelectedKey;
    bool m_bRestoringSelection = false;
};
