#pragma once
// CGridCellSymbol: a system cell whose text starts with a direction mark, '+' (rise), '-' (fall)
// or anything else (keep, usually a blank). It paints the text in the view's rise, fall or keep
// colour and, unless told to keep it, hides the mark: "+1.25" shows as "1.25" in the rise colour.
//
//     grid.SetCellType(nRow, nCol, CGridCellSymbol::GetThisClass());
//     CGridCellSymbol* pCell = (CGridCellSymbol*)grid.GetCell(nRow, nCol);
//     pCell->SetBlinkText(L"+3125.0", 1);           // blinks, shows 3125.0 in the rise colour
//     pCell->SetCompareFloat(3125.0f);              // sorts by value
//
// What callers may rely on: the cell keeps its text with the mark (GetText answers it); only the
// painted text loses it. Painting stores the direction colour as the cell's text colour (what
// GetTextClr answers afterwards) unless SetUseDefaultColor was given a non-zero value.
#include <Trevix/GridCellSys.h>

// SetShowSymbol bits: marks that stay in the painted text.
#define GRIDCELLSYMBOL_SHOW_PLUS 0x1
#define GRIDCELLSYMBOL_SHOW_BLANK 0x2
#define GRIDCELLSYMBOL_SHOW_MINUS 0x4

class TREVIX_API CGridCellSymbol : public CGridCellSys
{
    DECLARE_DYNCREATE(CGridCellSymbol)
public:
    CGridCellSymbol();
    virtual ~CGridCellSymbol();

    // The system cell's values, then the three settings below.
    CGridCellSymbol& operator=(const CGridCellSymbol& cell);

    void SetShowSymbol(long nFlags) { m_ulShowSymbol = (unsigned long)nFlags; }
    unsigned long GetShowSymbol() const { return m_ulShowSymbol; }
    // Non-zero: painting leaves the text colour alone (the mark still chooses nothing else).
    void SetUseDefaultColor(const int& nUse) { m_nUseDefaultColor = nUse; }
    int GetUseDefaultColor() const { return m_nUseDefaultColor; }
    // The colour of texts that begin neither with '+' nor with '-'; CLR_DEFAULT: the view's keep colour.
    void SetSymbolTextColor(COLORREF clr) { m_crKeep = clr; }
    COLORREF GetSymbolTextColor() const { return m_crKeep; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

protected:
    // Replaces the text only (no blink, no colour): the painted text without its mark.
    void SetTextOnly(const wchar_t* pszText) { CGridCellSys::SetText(pszText); }
    // Paints in the colour its mark chooses: clrEmpty for an empty text, then the rise, fall and
    // keep colours (the view's or the cell's own).
    BOOL DrawSigned(CDC* pDC, int nRow, int nCol, const CRect& rect, BOOL bEraseBkgnd, COLORREF clrEmpty,
                    COLORREF clrRise, COLORREF clrFall, COLORREF clrKeep);

    unsigned long m_ulShowSymbol;
    int m_nUseDefaultColor;
    COLORREF m_crKeep;
};
