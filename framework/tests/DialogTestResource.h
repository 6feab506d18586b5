#pragma once
// Ids of the dialog tests' template.
#define IDD_TEST_FORM 41200
#define IDC_NAME 1001
#define IDC_COUNT 1002
#define IDC_PRICE 1003
#define IDC_REMEMBER 1004
#define IDC_MODE_A 1005
#define IDC_MODE_B 1006
#define IDC_MODE_C 1007
#define IDC_MARKET 1008
#define IDC_ACCOUNTS 1009
#define IDC_NOTE 1010
