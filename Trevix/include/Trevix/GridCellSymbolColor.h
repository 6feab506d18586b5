#pragma once
// CGridCellSymbolColor: a sign-coloured cell (CGridCellSymbol) with rise, fall and keep colours
// of its own instead of the view's; all three are white until set.
#include <Trevix/GridCellSymbol.h>

class TREVIX_API CGridCellSymbolColor : public CGridCellSymbol
{
    DECLARE_DYNCREATE(CGridCellSymbolColor)
public:
    CGridCellSymbolColor();
    virtual ~CGridCellSymbolColor();

    // The sign-coloured cell's values, then the three colours.
    CGridCellSymbolColor& operator=(const CGridCellSymbolColor& cell);

    void SetKeepColor(const COLORREF& clr) { m_crKeepOwn = clr; }
    void SetRiseColor(const COLORREF& clr) { m_crRise = clr; }
    void SetFallColor(const COLORREF& clr) { m_crFall = clr; }
    COLORREF GetKeepColor() const { return m_crKeepOwn; }
    COLORREF GetRiseColor() const { return m_crRise; }
    COLORREF GetFallColor() const { return m_crFall; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

protected:
    COLORREF m_crKeepOwn;
    COLORREF m_crRise;
    COLORREF m_crFall;
};
