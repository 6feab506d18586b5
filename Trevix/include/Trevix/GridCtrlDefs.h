#pragma once
// The records, codes and function types that a CGridCtrl exchanges with its owner: the item
// record of SetItem/GetItem, the display request of virtual mode, the notification record sent
// with WM_NOTIFY, the cache hint, and the constants that name mask bits, search flags, grid
// lines, auto-size styles and mouse modes.
#include <Trevix/CellRange.h>
#include <Trevix/GridCellBase.h>
#include <fw/Core.h>
#include <fw/Geometry.h>

// Mask bits of _GV_ITEM::nMask.
#define GVIF_TEXT 0x0001
#define GVIF_IMAGE 0x0002
#define GVIF_PARAM 0x0004
#define GVIF_STATE 0x0008
#define GVIF_BKCLR 0x0010
#define GVIF_FGCLR 0x0020
#define GVIF_FORMAT 0x0040
#define GVIF_FONT 0x0080
#define GVIF_MARGIN 0x0100
#define GVIF_ALL 0x01FF

// GetNextItem: the states looked for (any of them) and the direction of the search.
#define GVNI_FOCUSED 0x0001
#define GVNI_SELECTED 0x0002
#define GVNI_DROPHILITED 0x0004
#define GVNI_READONLY 0x0008
#define GVNI_FIXED 0x0010
#define GVNI_MODIFIED 0x0020
#define GVNI_ABOVE 0x0100
#define GVNI_BELOW 0x0200
#define GVNI_TOLEFT 0x0400
#define GVNI_TORIGHT 0x0800
#define GVNI_ALL (GVNI_BELOW | GVNI_TOLEFT | GVNI_TORIGHT)
#define GVNI_AREA (GVNI_BELOW | GVNI_TORIGHT)

// Grid lines (SetGridLines).
#define GVL_NONE 0
#define GVL_HORZ 1
#define GVL_VERT 2
#define GVL_BOTH 3

// Auto-size styles: which rows a column measurement looks at.
#define GVS_DEFAULT 0
#define GVS_HEADER 1
#define GVS_DATA 2
#define GVS_BOTH 3

// Notification codes (WM_NOTIFY from the grid; the common NM_CLICK -2, NM_DBLCLK -3 and
// NM_RCLICK -5 too).
#define GRIDN_SELCHANGING (-100)
#define GRIDN_SELCHANGED (-101)
#define GRIDN_BEGINDRAG (-109)
#define GRIDN_ODCACHEHINT (-113)
#define GRIDN_BEGINLABELEDIT (-175)
#define GRIDN_ENDLABELEDIT (-176)
#define GRIDN_GETDISPINFO (-177)
#define GRIDN_COLUMNWIDTHCHANGED (-612)
#define GRIDN_DOWNATBOTTOM (-613)
#define GRIDN_UPATTOP (-614)
#define GRIDN_EDITING (-615)

// Mouse modes of the grid.
#define GMM_IDLE 0
#define GMM_SELECT_ALL 1
#define GMM_SELECT_COLUMNS 2
#define GMM_SELECT_ROWS 3
#define GMM_SELECT_CELLS 4
#define GMM_RESERVED 5
#define GMM_OVER_ROW_EDGE 6
#define GMM_SIZING_ROW 7
#define GMM_OVER_COLUMN_EDGE 8
#define GMM_SIZING_COLUMN 9
#define GMM_EDIT_PENDING 10
#define GMM_DRAG_PENDING 11
#define GMM_DRAGGING 12

// Sent (not posted) to the grid's parent after a left click whose press was in column 0 below
// row 0: wParam the grid (CGridCtrl*), lParam 0; the answer is not used. Not sent to a dialog,
// where the number is DM_SETDEFID and would change the dialog's default button.
#define WM_GRID_FIRSTCOLCLICK (WM_USER + 1)

// The id of the in-place editor window, a child of the grid.
#define IDC_INPLACE_CONTROL 8

// The values of one cell, read or written at once. nMask names the members meant (GVIF_...);
// a virtual-mode display request carries every bit.
struct TREVIX_API _GV_ITEM
{
    int nRow;
    int nCol;
    UINT nMask;
    UINT nState;
    DWORD nFormat;
    int nImage;
    COLORREF clrBack;
    COLORREF clrText;
    LPARAM lParam;  // pointer-sized: the program keeps object pointers here
    LOGFONTW lfFont;
    UINT nMargin;
    CString strText;
    CString strTipText;
    CString strTipTitle;
    CString strExtra;  // carried for the owner; the grid neither reads nor writes it
    CRect rcPadding;
    _GV_DRAWMARK_ITEM drawMark;

    _GV_ITEM();
};
typedef _GV_ITEM GV_ITEM;

// The display request of virtual mode: the owner fills item for item.nRow, item.nCol (data
// coordinates while the request runs).
struct tagGV_DISPINFO
{
    NMHDR hdr;
    _GV_ITEM item;
};
typedef tagGV_DISPINFO GV_DISPINFO;

// Sent with every WM_NOTIFY to the parent: the cell and two values whose meaning is the code's.
struct GV_NOTIFYINFO
{
    NMHDR hdr;
    int iRow;
    int iColumn;
    int nExtra1;
    int nExtra2;
};
typedef GV_NOTIFYINFO NM_GRIDVIEW;

// GRIDN_ODCACHEHINT: the cells a virtual-mode grid is about to read; (-1, -1, -1, -1) ends it.
struct GV_CACHEHINT
{
    NMHDR hdr;
    CCellRange range;
};

// The display callback of virtual mode: fills the record; the answer is not used.
typedef int(CALLBACK* GRIDCALLBACK)(tagGV_DISPINFO* pDispInfo, LPARAM lParam);
// Compare function of the normal sort: the two cells as LPARAMs and the caller's value; below 0
// sorts the first before the second.
typedef int(CALLBACK* PFNLVCOMPARE)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
// Compare function of the virtual-mode sort: true when data row nRow1 sorts before nRow2.
typedef bool (*PVIRTUALCOMPARE)(int nRow1, int nRow2);
