#pragma once
// Resource ids of the views and dialogs (range 3000-3999; controls inside a dialog use the
// dialog's own numbers).
#define IDD_ABOUT_MONITOR 3314
#define IDD_RISK_RECORD 3316
#define IDD_FUND_CONDITION 3318

// Fund-condition dialog controls.
#define IDC_FUND_CLOSE 1003
#define IDC_FUND_RESULT 1009

// Settlement-bill and position-correction dialogs (range 5000-5999).
#define IDD_TRADE_BILL 5320
#define IDD_MODIFY_HOLD 5322

// Settlement-bill dialog controls.
#define IDC_BILL_TEXT 1009
#define IDC_BILL_TYPE_LABEL 10000
#define IDC_BILL_TYPE 10001
#define IDC_BILL_BY_TRADE 10002
#define IDC_BILL_BY_MARKET 10003
#define IDC_BILL_DATE_LABEL 10004
#define IDC_BILL_DATE 10005
#define IDC_BILL_QUERY 10006
#define IDC_BILL_SAVE_AS 10007
#define IDC_BILL_PRINT 10008
#define IDC_BILL_EXIT 10009
#define IDC_BILL_MONTH 10010

// Position-correction dialog controls.
#define IDC_HOLD_OK 1004
#define IDC_HOLD_CANCEL 1005
#define IDC_HOLD_CODE_LABEL 8800
#define IDC_HOLD_CONTRACT 8801
#define IDC_HOLD_VARIETY 8802
#define IDC_HOLD_SIDE_LABEL 8805
#define IDC_HOLD_BUY 8806
#define IDC_HOLD_SELL 8807
#define IDC_HOLD_OC_LABEL 8810
#define IDC_HOLD_OPEN 8811
#define IDC_HOLD_CLOSE 8812
#define IDC_HOLD_CLOSE_TODAY 8813
#define IDC_HOLD_VOLUME_LABEL 8820
#define IDC_HOLD_VOLUME 8821
#define IDC_HOLD_VOLUME_SPIN 8822
#define IDC_HOLD_PRICE_LABEL 8830
#define IDC_HOLD_PRICE 8831
#define IDC_HOLD_PRICE_SPIN 8832
#define IDC_HOLD_NOTE 8835
