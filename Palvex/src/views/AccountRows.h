#pragma once
// The rows of the main-account and sub-account views, decided without a window: the texts and
// colours of every cell from an answer's rows, then the totals. Totals add amounts of one
// currency only (one totals row per currency, in the order the currencies first appear) and
// add no percentages. Every account row carries its key (the main account's id, the
// sub-account's number), so a view can keep its selection on the account when rows move.
#include "views/GridColumn.h"

#include <Orvane/RespAccount.h>

#include <vector>

// A cell colour that means "none of its own" (the grid's text colour applies).
const COLORREF NoOwnColor = 0xFF000000;

struct T_AccountCell
{
    CString text;
    COLORREF color;   // NoOwnColor: the grid's own text colour
};

struct T_AccountRow
{
    std::vector<T_AccountCell> cells;   // one per column of the view's table
    bool totals = false;
    CString key;                        // empty in a totals row
};

// The currency shown in the totals row when the rows are of one currency (or none).
extern const wchar_t BaseCurrencyText[];
// The text of the row-number cell of a totals row.
extern const wchar_t TotalsText[];

const std::vector<T_GridColumn>& MainAccountColumns();
const std::vector<T_GridColumn>& SubAccountColumns();

// hideFigures: the login level that sees no figures (every cell but the row number and the
// account shows "-"; a totals row still names its currency).
std::vector<T_AccountRow> BuildMainAccountRows(const std::vector<T_PrimaryFund>& funds, bool hideFigures);
std::vector<T_AccountRow> BuildSubAccountRows(const std::vector<T_SubFund>& funds);

// The key of a main account row.
CString MainAccountKey(const T_PrimaryFund& fund);

// The index of the first account row with that key, -1 for none (or an empty key).
int FindAccountRow(const std::vector<T_AccountRow>& rows, const CString& key);

// Profit colours: red above zero, green below, none for zero.
COLORREF ProfitColor(double value);
