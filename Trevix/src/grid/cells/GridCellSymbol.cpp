// CGridCellSymbol: the sign-coloured cell. The first character of the text chooses the colour;
// the mark is taken out of the text for the time of one paint.
#include <Trevix/GridCellSymbol.h>

// Colours a cell by the sign at the start of its text and leaves the painting to CGridCellSys.
// Draw gathers the view's colours and passes them to DrawSigned, which derived cells can call with
// other colours.
IMPLEMENT_DYNCREATE(CGridCellSymbol, CGridCellSys)

CGridCellSymbol::CGridCellSymbol() : m_ulShowSymbol(0), m_nUseDefaultColor(0), m_crKeep(CLR_DEFAULT)
{
}

CGridCellSymbol::~CGridCellSymbol()
{
}

CGridCellSymbol& CGridCellSymbol::operator=(const CGridCellSymbol& cell)
{
    if (this == &cell)
    {
        return *this;
    }
    CGridCellSys::operator=(cell);
    m_ulShowSymbol = cell.m_ulShowSymbol;
    m_nUseDefaultColor = cell.m_nUseDefaultColor;
    m_crKeep = cell.m_crKeep;
    return *this;
}

BOOL CGridCellSymbol::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    // Empty text takes the view's colour even when m_crKeep is set; m_crKeep replaces it only for
    // text without a sign.
    const COLORREF clrKeep = GetViewColor(ESCKeep);
    return DrawSigned(pDC, nRow, nCol, rect, bEraseBkgnd, clrKeep, GetViewColor(ESCRise), GetViewColor(ESCFall),
                      m_crKeep != CLR_DEFAULT ? m_crKeep : clrKeep);
}

BOOL CGridCellSymbol::DrawSigned(CDC* pDC, int nRow, int nCol, const CRect& rect, BOOL bEraseBkgnd,
                                 COLORREF clrEmpty, COLORREF clrRise, COLORREF clrFall, COLORREF clrKeep)
{
    // This full copy is needed to put the text back after painting. Unless its show bit is set, a
    // leading plus, minus or blank is hidden: +1.25 is painted as 1.25 in clrRise.
    const CString strText = m_strText;
    COLORREF clr = clrEmpty;
    bool bStrip = false;
    if (!strText.IsEmpty())
    {
        const wchar_t chMark = strText[0];
        if (chMark == L'+')
        {
            clr = clrRise;
            bStrip = (m_ulShowSymbol & GRIDCELLSYMBOL_SHOW_PLUS) == 0;
        }
        else if (chMark == L'-')
        {
            clr = clrFall;
            bStrip = (m_ulShowSymbol & GRIDCELLSYMBOL_SHOW_MINUS) == 0;
        }
        else
        {
            clr = clrKeep;
            bStrip = chMark == L' ' && (m_ulShowSymbol & GRIDCELLSYMBOL_SHOW_BLANK) == 0;
        }
    }
    if (bStrip)
    {
        SetTextOnly(strText.Mid(1));
    }
    // A non-zero m_nUseDefaultColor leaves the cell's text colour alone. Unlike the text, a colour
    // set here is not put back after the paint.
    if (m_nUseDefaultColor == 0)
    {
        SetTextClr(clr);
    }
    const BOOL bResult = CGridCellSys::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    if (bStrip)
    {
        SetTextOnly(strText);
    }
    return bResult;
}
