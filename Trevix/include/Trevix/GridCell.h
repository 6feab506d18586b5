#pragma once
// CGridCell: the plain text cell, the grid's default cell class and the base of most other
// cells. A value left unset (colour CLR_DEFAULT, format or margin -1, no own font) is taken from
// the grid's default cell for the cell's kind, and answered 0 or null without a grid.
//
// GetFontObject of a cell with its own font answers one CFont shared by every CGridCell of the
// process, made again only when a cell asks with another font description (asking again with the
// same one, as painting does to measure, answers the font still selected): select it at once and
// do not keep the pointer past the next call for any cell (user-interface thread only).
#include <Trevix/GridCellBase.h>

class TREVIX_API CGridCell : public CGridCellBase
{
    DECLARE_DYNCREATE(CGridCell)
public:
    CGridCell();
    virtual ~CGridCell();

    // Assigns the base cell (every value through the virtual getters and setters).
    CGridCell& operator=(const CGridCell& cell);

    void SetText(const wchar_t* pszText) override;
    void SetBlinkStep(long nStep) override { m_nBlinkStep = nStep; }
    void SetBlinkText(const wchar_t* pszText, unsigned long bOnlyIfChanged) override;
    void SetImage(int nImage) override { m_nImage = nImage; }
    void SetData(LPARAM lParam) override { m_lParam = lParam; }
    void SetFormat(DWORD nFormat) override { m_nFormat = nFormat; }
    void SetTextClr(COLORREF clr) override { m_crFgClr = clr; }
    void SetBackClr(COLORREF clr) override { m_crBkClr = clr; }
    void SetFlickerClr(COLORREF clr) override { m_crFlickerClr = clr; }
    // Copies the description into the cell's own block; null frees it (the default cell's font applies).
    void SetFont(const LOGFONTW* plf) override;
    void SetMargin(UINT nMargin) override { m_nMargin = nMargin; }
    void SetGrid(CGridCtrl* pGrid) override { m_pGrid = pGrid; }
    void SetCoords(int, int) override {}

    const wchar_t* GetText() const override;
    long GetBlinkStep() const override { return m_nBlinkStep; }
    int GetImage() const override { return m_nImage; }
    LPARAM GetData() const override { return m_lParam; }
    DWORD GetFormat() const override;
    COLORREF GetTextClr() const override { return m_crFgClr; }
    COLORREF GetBackClr() const override { return m_crBkClr; }
    COLORREF GetFlickerClr() const override { return m_crFlickerClr; }
    LOGFONTW* GetFont() const override;
    CFont* GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return m_pGrid; }
    CWnd* GetEditWnd() const override { return m_pEditWnd; }
    UINT GetMargin() const override;

    BOOL IsDefaultFont() const override { return m_plfFont == NULL; }
    BOOL IsEditing() const override { return m_bEditing; }

    void Reset() override;

    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    void EndEdit() override;

protected:
    void OnEndEdit() override;

    CString m_strText;
    LPARAM m_lParam;
    int m_nImage;
    DWORD m_nFormat;
    COLORREF m_crFgClr;
    COLORREF m_crBkClr;
    COLORREF m_crFlickerClr;
    LOGFONTW* m_plfFont;
    UINT m_nMargin;
    BOOL m_bEditing;
    CGridCtrl* m_pGrid;
    CWnd* m_pEditWnd;
};
