// CGridCtrl: printing.
#include <Trevix/GridCtrl.h>

void CGridCtrl::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
    m_fontPrint.DeleteObject();
}

// ---- Nothing is printed until the printing code joins ---------------------------------------------

void CGridCtrl::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
}

void CGridCtrl::OnPrint(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
}

void CGridCtrl::PrintFixedRowCells(int /*nStartColumn*/, int /*nStopColumn*/, int& /*row*/, CRect& /*rect*/,
                                   CDC* /*pDC*/, int& /*bFirstRow*/)
{
}

void CGridCtrl::PrintColumnHeadings(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
}

void CGridCtrl::PrintHeader(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
}

void CGridCtrl::PrintFooter(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
}

void CGridCtrl::PrintRowButtons(CDC* /*pDC*/, CPrintInfo* /*pInfo*/)
{
}
