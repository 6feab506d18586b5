#pragma once
// T_GridColumn: one column of a grid's static column table. The fill code dispatches on the
// column id, so the order of a table is the order of the columns on screen.
#include <fw/Core.h>

struct T_GridColumn
{
    CString title;
    int width;      // pixels
    int id;
    UINT format;    // DrawText flags
};
