#pragma once
// Resource ids of the views and dialogs (range 3000-3999; controls inside a dialog use the
// dialog's own numbers).
#define IDD_ABOUT_MONITOR 3314
#define IDD_RISK_RECORD 3316
#define IDD_FUND_CONDITION 3318

// Fund-condition dialog controls.
#define IDC_FUND_CLOSE 1003
#define IDC_FUND_RESULT 1009
