#pragma once
// CFloatEdit: an edit that takes only a decimal number as typed: the numeric filter
// (CNumericInputFilter) always on, a leading minus sign allowed.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CFloatEdit : public CEdit
{
public:
    CFloatEdit();
    virtual ~CFloatEdit();

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CFloatEdit(const CFloatEdit&);
    CFloatEdit& operator=(const CFloatEdit&);
};
