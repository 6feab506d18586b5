/*
 * Passes a typed character to the edit only when CNumericInputFilter admits it, then calls
 * TakeBackLateMinus whether it was admitted or not.
 */
#include <Trevix/FloatEdit.h>
#include <Trevix/NumericInputFilter.h>

CFloatEdit::CFloatEdit()
{
}

CFloatEdit::~CFloatEdit()
{
}

BEGIN_MESSAGE_MAP(CFloatEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CFloatEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (CNumericInputFilter::Admit(this, nChar, true))
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    CNumericInputFilter::TakeBackLateMinus(this, true);
}
