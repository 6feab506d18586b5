#pragma once
// Resource ids of Palvex.exe.
#define IDP_OLE_INIT_FAILED 100

// The main frame: menu, accelerators, title string and icon.
#define IDR_MAINFRAME 128
// The login dialog's template and its two template controls.
#define IDD_MONITOR_LOGIN 312
#define IDC_LOGIN_STATUS 1007
#define IDC_LOGIN_LINK 1008
// Commands of the frame's menu.
#define ID_QUERY_FUND_CONDITION 32772
#define ID_QUERY_TRADE_BILL 32773
#define ID_QUERY_RISK_RECORD 32774
#define ID_TOOL_MODIFY_HOLD 32775
#define ID_PAGE_NEW 32784
#define ID_PAGE_SAVE 32785
#define ID_PAGE_SAVE_AS 32786
#define ID_PAGE_MANAGE 32787
#define ID_PAGE_CLOSE_WINDOW 32788
#define ID_PAGE_AUTO_SAVE 32789
#define ID_PAGE_IMPORT 32790
#define ID_PAGE_SPLIT_HORZ 32793
#define ID_PAGE_SPLIT_VERT 32794
