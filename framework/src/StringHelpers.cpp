// Small text helpers over CString.
#include <fw/String.h>

// Extracts one field from a separator-delimited string and fills the %1 to %9 placeholders of a
// string resource. The two AfxFormatString functions only gather their arguments into an array,
// and FormatStrings does the replacement in one left-to-right pass. Inserted text is not scanned
// again.
BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, TCHAR chSep)
{
    rString.Empty();
    if (lpszFullString == NULL || iSubString < 0)
        return FALSE;
    // For "a,b,c", index 1 stops at "b,c"; index 3 runs out of separators and returns FALSE with
    // rString already empty.
    while (iSubString-- > 0) {
        lpszFullString = wcschr(lpszFullString, chSep);
        if (lpszFullString == NULL)
            return FALSE;
        ++lpszFullString;  // past the separator
    }
    LPCTSTR lpchEnd = wcschr(lpszFullString, chSep);
    int nLength = lpchEnd == NULL ? (int)wcslen(lpszFullString) : (int)(lpchEnd - lpszFullString);
    rString.SetString(lpszFullString, nLength);
    return TRUE;
}

static void FormatStrings(CString& rString, UINT nIDS, LPCTSTR const* rglpsz, int nString)
{
    CString strFormat;
    strFormat.LoadString(nIDS);
    CString strResult;
    for (int i = 0; i < strFormat.GetLength(); ++i) {
        TCHAR c = strFormat[i];
        if (c == L'%' && i + 1 < strFormat.GetLength() && strFormat[i + 1] >= L'1' && strFormat[i + 1] <= L'9') {
            int nIndex = strFormat[i + 1] - L'1';
            // A placeholder without a matching argument disappears, because its digit is skipped
            // either way. Only one digit counts: "%12" is argument 1 followed by "2".
            if (nIndex < nString && rglpsz[nIndex] != NULL)
                strResult += rglpsz[nIndex];
            ++i;
        } else {
            strResult += c;
        }
    }
    rString = strResult;
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1)
{
    FormatStrings(rString, nIDS, &lpsz1, 1);
}

void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2)
{
    LPCTSTR rglpsz[2] = {lpsz1, lpsz2};
    FormatStrings(rString, nIDS, rglpsz, 2);
}
