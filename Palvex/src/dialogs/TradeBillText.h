#pragma once
// The settlement bill as the settlement-bill dialog shows and saves it, built without a window:
// the fixed-width bill text of either settlement mode, the list of months a monthly bill can be
// asked for, the proposed file name and the text written to the file.
#include <Orvane/RespTradeBill.h>

#include <vector>

extern const wchar_t NoTradeBillText[];

struct T_BillHeading
{
    CString customerNo;
    CString customerName;
    CString dateText;   // the day "2024-06-07" or the month "202406" the bill is for
};

// True when the answer holds no row in any of its five lists.
bool IsTradeBillEmpty(const CRespQueryTradeBill& bill);

// The whole bill text (line ends are line feeds, as the rich edit takes them); byMarket chooses
// the mark-to-market values, else the by-trade ones. NoTradeBillText for an empty bill.
CString FormatTradeBill(const CRespQueryTradeBill& bill, bool byMarket, const T_BillHeading& heading);

// The twelve months a monthly bill offers, newest first, as "yyyymm", from year/month on.
std::vector<CString> BillMonthList(int year, int month);

// The proposed file name: "<kind>_<mode>_<date>.txt", the date being the day ("2024-06-07"
// gives 20240607) or the month ("202406") the bill is for.
CString BillFileName(bool monthly, bool byMarket, const CString& dateText);

// The text as it goes into the file: every line end (CR LF, bare CR or bare LF, as the text box
// hands them) becomes CR LF.
CString BillFileText(const CString& shown);

// Writes the text to path in the system's multibyte code page, replacing a file that is there.
// False when the file cannot be written.
bool WriteBillFile(const CString& path, const CString& text);
