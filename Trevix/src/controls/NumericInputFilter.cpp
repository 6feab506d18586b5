/*
 * Decides which typed characters a numeric edit accepts and removes a minus that landed behind
 * other text. An edit calls Admit before its default character handling and TakeBackLateMinus
 * after it. The string versions hold the rules, and the window versions read and write the
 * control.
 */
#include <Trevix/NumericInputFilter.h>
#include <fw/Window.h>

namespace
{
void SystemBeep(UINT nType)
{
    ::MessageBeep(nType);
}
}

CNumericInputFilter::BeepFunction CNumericInputFilter::s_pfnBeep = SystemBeep;

CNumericInputFilter::E_Verdict CNumericInputFilter::Judge(UINT nChar, const CString& strText, bool bMinusAllowed)
{
    if (nChar >= L'0' && nChar <= L'9')
        return EVPass;
    // A second minus is dropped silently, while one that is not allowed falls through to the beep.
    if (nChar == L'-' && bMinusAllowed)
        return strText.Find(L'-') < 0 ? EVPass : EVDrop;
    if (nChar == L'.' && strText.Find(L'.') < 0)
        return EVPass;
    if (nChar == VK_BACK)
        return EVPass;
    return EVBeep;
}

bool CNumericInputFilter::TakeBackLateMinus(CString& strText)
{
    const int nMinus = strText.Find(L'-');
    // No minus (-1) and a leading one (0) both stay; "12-3" has it at 2 and becomes "123".
    if (nMinus <= 0)
        return false;
    strText.Delete(nMinus, 1);
    return true;
}

bool CNumericInputFilter::Admit(CWnd* pEdit, UINT nChar, bool bMinusAllowed)
{
    CString strText;
    pEdit->GetWindowText(strText);
    const E_Verdict eVerdict = Judge(nChar, strText, bMinusAllowed);
    if (eVerdict == EVBeep)
        s_pfnBeep(MB_ICONASTERISK);
    return eVerdict == EVPass;
}

void CNumericInputFilter::TakeBackLateMinus(CWnd* pEdit, bool bUpdateWindow)
{
    CString strText;
    pEdit->GetWindowText(strText);
    if (!TakeBackLateMinus(strText))
        return;
    pEdit->SetWindowText(strText);
    if (bUpdateWindow)
        pEdit->UpdateWindow();
}

void CNumericInputFilter::SetBeepFunction(BeepFunction pfnBeep)
{
    // NULL restores the default, so Admit can call the pointer unchecked.
    s_pfnBeep = pfnBeep != NULL ? pfnBeep : SystemBeep;
}
