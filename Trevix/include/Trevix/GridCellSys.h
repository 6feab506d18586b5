#pragma once
// CGridCellSys: the cell of the system grids (CGridCtrlSys's default cell class) and the base of
// the quote and trade cells. It keeps no fixed colours or fonts of its own by default: it names
// a colour index and a font index of the face scheme and resolves them at every use through the
// view that holds the grid (the grid's bound IIoViewBase, else the grid's parent when that is
// one) or, without a view, through CFaceScheme::Instance().
//
//     grid.SetDefaultCellType(CGridCellSys::GetThisClass());
//     CGridCellSys* pCell = (CGridCellSys*)grid.GetCell(1, 2);
//     pCell->SetDefaultTextColor(ESCRise);           // the view's rise colour
//     pCell->SetCellRectDrawFlag(0x80, 1);           // a solid line under the text
//     pCell->SetBlinkText(L"12.50", 1);              // fades in when the text changed
//
// What callers may rely on:
// - A colour field left at CLR_DEFAULT means "the colour of the default index"; the margin is
//   always 2 (SetMargin only stores its value).
// - GetFontObject of a cell with a font of its own answers one CFont shared by every system cell
//   of the process, made again whenever another description is asked for: select it at once and
//   keep no pointer to it. The view's and the face scheme's font objects belong to them.
// - Without a view and without a face scheme, colours are the face scheme's table defaults and
//   the cell has no font (the DC's font is used).
// - Assigning one system cell to another copies the base cell's values only (text, format,
//   colours, font, ...); the default indexes, edge lines, row colours and group texts stay.
// - User-interface thread only.
#include <Trevix/FaceSchemeDefs.h>
#include <Trevix/GridCellBase.h>
#include <fw/Collections.h>

class IIoViewBase;

// Edge lines of SetCellRectDrawFlag: one bit per side and style.
#define GRIDCELLSYS_LINE_LEFT_DOT 0x01
#define GRIDCELLSYS_LINE_LEFT 0x02
#define GRIDCELLSYS_LINE_RIGHT_DOT 0x04
#define GRIDCELLSYS_LINE_RIGHT 0x08
#define GRIDCELLSYS_LINE_TOP_DOT 0x10
#define GRIDCELLSYS_LINE_TOP 0x20
#define GRIDCELLSYS_LINE_BOTTOM_DOT 0x40
#define GRIDCELLSYS_LINE_BOTTOM 0x80

// Sets the pixels of a horizontal (y1 == y2) or vertical (x1 == x2) line from the first point up
// to but not including the second whose running coordinate is even. Nothing for a null DC.
TREVIX_API void DrawDottedLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr);

class TREVIX_API CGridCellSys : public CGridCellBase
{
    DECLARE_DYNCREATE(CGridCellSys)
public:
    CGridCellSys();
    virtual ~CGridCellSys();

    // The base cell's values only (see above).
    CGridCellSys& operator=(const CGridCellSys& cell);

    // ---- Overridden setters ----------------------------------------------------------------------
    void SetText(const wchar_t* pszText) override;
    void SetBlinkStep(long nStep) override { m_nBlinkStep = nStep; }
    // Unless bOnlyIfChanged is non-zero and the text is unchanged: state bit 0x100, blink step 3
    // and the new text.
    void SetBlinkText(const wchar_t* pszText, unsigned long bOnlyIfChanged) override;
    void SetImage(int nImage) override { m_nImage = nImage; }
    void SetData(LPARAM lParam) override { m_lParam = lParam; }
    void SetFormat(DWORD nFormat) override { m_nFormat = nFormat; }
    void SetTextClr(COLORREF clr) override { m_crFgClr = clr; }
    void SetBackClr(COLORREF clr) override { m_crBkClr = clr; }
    // System cells have no flicker colour of their own: GetFlickerClr answers the background.
    void SetFlickerClr(COLORREF) override {}
    // Copies the description into the cell's own block; null frees it (the default index applies).
    void SetFont(const LOGFONTW* plf) override;
    void SetMargin(UINT nMargin) override { m_nMargin = nMargin; }
    void SetGrid(CGridCtrl* pGrid) override { m_pGrid = pGrid; }
    void SetCoords(int, int) override {}

    // ---- Overridden getters ----------------------------------------------------------------------
    // Never null: "" when empty.
    const wchar_t* GetText() const override;
    long GetBlinkStep() const override { return m_nBlinkStep; }
    // The tip text set with SetTipText (not the cell text).
    const wchar_t* GetTipText() const override;
    int GetImage() const override { return m_nImage; }
    LPARAM GetData() const override { return m_lParam; }
    DWORD GetFormat() const override { return m_nFormat; }
    COLORREF GetTextClr() const override { return m_crFgClr; }
    COLORREF GetBackClr() const override { return m_crBkClr; }
    COLORREF GetFlickerClr() const override { return m_crBkClr; }
    // The own font, else the view's (or the face scheme's) font of the default index: the fixed
    // font index for fixed cells, the plain one for the others.
    LOGFONTW* GetFont() const override;
    CFont* GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return m_pGrid; }
    CWnd* GetEditWnd() const override { return m_pEditWnd; }
    UINT GetMargin() const override { return 2; }
    BOOL IsDefaultFont() const override { return m_plfFont == NULL; }
    BOOL IsEditing() const override { return m_bEditing; }

    void Reset() override;

    // ---- Painting and measuring --------------------------------------------------------------
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // Reserves the image strip at the right of the rectangle when the cell shows an image.
    BOOL GetTextRect(LPRECT pRect) override;
    // The text's size in the cell's font plus the margins; (0, 0) without a grid or a DC.
    CSize GetTextExtent(const wchar_t* pszText, CDC* pDC = NULL) override;
    CSize GetCellExtent(CDC* pDC) override;

    // ---- Editing -----------------------------------------------------------------------------
    // Forwards the character to an editor that is open (TRUE). The in-place editor itself comes
    // with the grid's editing code: until then no editor is opened (FALSE) and the grid's
    // process-wide hot-key flag is left as it was.
    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;

    // ---- Own settings ------------------------------------------------------------------------
    void SetDefaultTextColor(E_SysColor eColor) { m_eDefTextColor = eColor; }
    E_SysColor GetDefaultTextColor() const { return m_eDefTextColor; }
    void SetDefaultTextBkColor(E_SysColor eColor) { m_eDefBkColor = eColor; }
    E_SysColor GetDefaultTextBkColor() const { return m_eDefBkColor; }
    void SetDefaultFont(E_SysFont eFont) { m_eDefFont = eFont; }
    void SetDefaultFontFix(E_SysFont eFont) { m_eDefFontFix = eFont; }
    // With the flag on, the own even and odd row colours take part in the grid's phase rows.
    void SetUserSettingColor(bool bUse) { m_bUserRowColor = bUse; }
    void SetClrEvenRow(COLORREF clr) { m_crEvenRow = clr; }
    void SetClrOddRow(COLORREF clr) { m_crOddRow = clr; }
    void SetParentActiveFlag(DWORD dwFlag) { m_dwParentActive = dwFlag; }
    void SetDrawParentActiveParams(long lParam1, long lParam2, DWORD dwParam3);
    void SetRectLineDot(DWORD dwDot) { m_dwRectLineDot = dwDot; }
    // Each stores its flag and the colour of the edge lines (0xFFFFFFFF: the view's axis colour).
    void DrawBottomLine(DWORD dwFlag, DWORD clr);
    void DrawLeftLine(DWORD dwFlag, DWORD clr);
    void DrawRightLine(DWORD dwFlag, DWORD clr);
    // Replaces the edge-line bits (non-zero bReplace) or adds them.
    void SetCellRectDrawFlag(UINT nFlags, DWORD bReplace);
    UINT GetCellRectDrawFlag() const { return m_nRectDrawFlag; }
    // Texts drawn side by side, each in its colour, instead of the cell text (nothing at all
    // when the two arrays differ in length).
    void SetGroupText(CStringArray& aTexts, CArray<DWORD, DWORD>& aColors);
    // The corner mark of the first visible row of a grid with polygon corners and no fixed row.
    void DrawVisbleFirstRowPolygonConner(CDC* pDC, CRect rect, int nRow, int nCol);
    void Test() {}

protected:
    void OnEndEdit() override;

    // The view whose colours and fonts the cell uses, looked up afresh at each call; null when
    // there is none.
    IIoViewBase* GetIoView() const;
    // Colour i of the view, else of the face scheme, else the scheme's table default.
    COLORREF GetViewColor(E_SysColor eColor) const;
    // The default text and background colours unless the cell has its own.
    COLORREF ResolveTextColor() const;
    COLORREF ResolveBackColor() const;
    // The selection background: the trade table's when the grid chose it for this cell.
    COLORREF ResolveSelectedColor() const;
    COLORREF ResolveLineColor() const;
    E_SysFont FontIndex() const { return IsFixed() ? m_eDefFontFix : m_eDefFont; }

private:
    // Painting steps (GridCellSysDraw.cpp).
    COLORREF DrawBackground(CDC* pDC, int nRow, const CRect& rect, BOOL bEraseBkgnd);
    COLORREF RowColor(int nRow, COLORREF clrBack) const;
    void DrawImage(CDC* pDC, const CRect& rcInner, CRect& rcText);
    void DrawFragmentary(CDC* pDC, CRect rect, const CRect& rcClient);
    void DrawFixedBorder(CDC* pDC, CRect& rect, const CRect& rcClient);
    void DrawSortArrowSys(CDC* pDC, const CRect& rect);
    void DrawCellText(CDC* pDC, const CRect& rcText);
    void DrawEdgeLines(CDC* pDC, const CRect& rect);

protected:
    bool m_bUserRowColor;
    COLORREF m_crEvenRow;
    COLORREF m_crOddRow;
    CString m_strText;
    LPARAM m_lParam;
    int m_nImage;
    DWORD m_nFormat;
    COLORREF m_crFgClr;
    COLORREF m_crBkClr;
    LOGFONTW* m_plfFont;
    UINT m_nMargin;
    BOOL m_bEditing;
    CGridCtrl* m_pGrid;
    CWnd* m_pEditWnd;
    DWORD m_dwBottomLine;
    DWORD m_dwLeftLine;
    DWORD m_dwRightLine;
    DWORD m_dwRectLineDot;
    COLORREF m_crLine;
    UINT m_nRectDrawFlag;
    E_SysColor m_eDefTextColor;
    E_SysColor m_eDefBkColor;
    E_SysFont m_eDefFont;
    E_SysFont m_eDefFontFix;
    DWORD m_dwParentActive;
    long m_lParentActive1;
    long m_lParentActive2;
    DWORD m_dwParentActive3;
    CStringArray m_aGroupText;
    CArray<DWORD, DWORD> m_aGroupColor;
};
