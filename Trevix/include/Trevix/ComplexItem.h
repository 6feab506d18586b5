#pragma once
// CComplexItem: one item of a complex cell (CGridCellComplex): a short text, a user value
// copied into the cell's data when the item is clicked, and the rectangle the item was last
// drawn in, relative to the cell's top-left corner. A plain value; copies are independent.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>
#include <fw/Gdi.h>

class TREVIX_API CComplexItem
{
public:
    CComplexItem();
    CComplexItem(const CComplexItem& item);
    CComplexItem& operator=(const CComplexItem& item);
    virtual ~CComplexItem();

    void SetText(CString strText) { m_strText = strText; }
    CString GetText() const { return m_strText; }
    void SetData(long lData) { m_lData = lData; }
    long GetData() const { return m_lData; }
    void SetRectPos(CRect rect) { m_rect = rect; }
    CRect GetRectPos() const { return m_rect; }

private:
    CString m_strText;
    long m_lData;
    CRect m_rect;
};
