#pragma once
// CGridCellNormalSys: a quote-table cell. Like CGridCellSymbol it colours its text by the sign it
// starts with (the view's rise, keep or fall colour) and hides that sign unless told to keep it;
// it paints with the system cells' look (view colours, selection colour, fixed-cell frames in the
// grid-line colour, a red sort arrow, the draw mark, dotted or solid edges). A draw style turns
// a numeric text (a fraction: 0.25 is a quarter) into a graphic.
//
//     grid.SetDefaultCellType(CGridCellNormalSys::GetThisClass());
//     CGridCellNormalSys* pCell = (CGridCellNormalSys*)grid.GetCell(2, 3);
//     pCell->SetDrawTextNormalStyle(EDTNS_BarPercent);  // a bar and " 25.0%" for "0.25"
//     pCell->Set2ClrForStick(RGB(246, 1, 0), RGB(0, 153, 1));
//
// What callers may rely on:
// - The sign colour is chosen at every paint from the text the cell has then; a cell without a
//   text colour of its own keeps none after painting (GetTextClr still answers CLR_DEFAULT), so
//   a text whose sign changed is painted in its new colour. The stored text keeps its sign.
// - Painting stores the view's fixed background colour as a fixed-row cell's background colour.
// - Copying through the virtual cell assignment copies only the base cell's values; operator=
//   between two such cells also copies the style and its colours.
#include <Trevix/GridCellSymbol.h>

enum E_DrawTextNormalStyle
{
    EDTNS_Text = 0,          // plain text
    EDTNS_Bar = 1,           // a bar of the text's fraction, no text
    EDTNS_TwoClrStick = 2,   // the fraction in the first stick colour over the second
    EDTNS_Percent = 3,       // the fraction as a percentage
    EDTNS_TwoClrPercent = 4, // "first:second" percentages in the stick colours
    EDTNS_BarPercent = 5,    // a bar and its percentage
    EDTNS_TwoClrBar = 6,     // both percentages with a two-coloured bar between them
    EDTNS_TextInBox = 7,     // the text on a coloured box
};

class TREVIX_API CGridCellNormalSys : public CGridCellSymbol
{
    DECLARE_DYNCREATE(CGridCellNormalSys)
public:
    CGridCellNormalSys();
    virtual ~CGridCellNormalSys();

    CGridCellNormalSys& operator=(const CGridCellNormalSys& cell);
    CGridCellNormalSys& operator=(CGridCellNormalSys&& cell);

    void SetDrawTextNormalStyle(E_DrawTextNormalStyle eStyle) { m_eDrawStyle = eStyle; }
    E_DrawTextNormalStyle GetDrawTextNormalStyle() const { return m_eDrawStyle; }
    void Set2ClrForStick(COLORREF clrFirst, COLORREF clrSecond)
    {
        m_crStickFirst = clrFirst;
        m_crStickSecond = clrSecond;
    }
    void Set2ClrForBkAndText(COLORREF clrBack, COLORREF clrText)
    {
        m_crBoxBack = clrBack;
        m_crBoxText = clrText;
    }
    // With the flag, a bar-with-percentage of a tiny fraction reads " <0.01%" instead of "0.0%".
    void SetNeedChangeScaleZeroValue(bool bChange) { m_bChangeZeroValue = bChange; }

    // The sign colour and hidden sign around DoDraw, then the corner marks.
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // The painting itself: TRUE when painted; FALSE without a grid or a DC, for an empty
    // rectangle and for a fixed cell cut by the client edge.
    BOOL DoDraw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd);

private:
    // Background by state; bFragment: the cell is cut by the client edge.
    void DrawNormalSysBackground(CDC* pDC, CRect rect, BOOL bHasFocus, BOOL bFragment, BOOL bErase,
                                 COLORREF& clrText);
    void DrawNormalSysFixedFrame(CDC* pDC, CRect& rect);
    void DrawNormalSysSortArrow(CDC* pDC, const CRect& rect, CRect& rcText, int nTextWidth);
    // The draw style into the text rectangle (GridCellNormalSysStyles.cpp).
    void DrawStyled(CDC* pDC, const CRect& rect, CRect rcText, COLORREF clrText, BOOL bFragment);
    void DrawPlainText(CDC* pDC, const CRect& rect, CRect rcText);
    void DrawNormalSysEdges(CDC* pDC, int nRow, const CRect& rect);
    BOOL DrawScale(CDC* pDC, CRect rcCell, CRect rcText, CString text, COLORREF clr);
    BOOL DrawScaleTwoClr(CDC* pDC, CRect rcCell, CRect rcText, CString first, CString second, COLORREF clrFirst,
                         COLORREF clrSecond, COLORREF clrColon);

    E_DrawTextNormalStyle m_eDrawStyle;
    COLORREF m_crStickFirst;
    COLORREF m_crStickSecond;
    COLORREF m_crBoxBack;
    COLORREF m_crBoxText;
    bool m_bChangeZeroValue;
};
