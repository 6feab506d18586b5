#pragma once
// CGridCellTrade: the cell of the trade tables. It paints in the skin's trade colours
// (alternating odd and even row backgrounds, the trade selection colour, the header colours of
// the grid's fixed default cells), draws separator lines along the right and bottom of its text
// area, a red sort arrow beside the sorted column's header text and, when enabled, a rounded
// push button behind its text that follows the mouse pointer.
//
//     grid.SetDefaultCellType(CGridCellTrade::GetThisClass());
//     CGridCellTrade* pCell = (CGridCellTrade*)grid.GetCell(2, 5);
//     pCell->EnableDrawButton(true);                    // the text becomes the button's caption
//     // on a click: if (pCell->GetDrawButtonRect().PtInRect(pt) && !pCell->GetDisable()) ...
//
// What callers may rely on:
// - The cell handles no click itself: its owner hit-tests GetDrawButtonRect (grid client
//   coordinates, recomputed at each paint while the button is on) and GetDisable.
// - The owner string, user data and extended record are only stored, never drawn.
// - Underlining draws with a copy of the cell's font description: the shared default font
//   of the grid (and of every other cell) is never changed.
// - The three button colours are read from the skin once, at construction.
// - User-interface thread only.
#include <Trevix/GridCell.h>

class TREVIX_API CGridCellTrade : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellTrade)
public:
    CGridCellTrade();
    virtual ~CGridCellTrade();

    // The base cell, then every own field (the button rectangle and both flags included).
    CGridCellTrade& operator=(const CGridCellTrade& cell);

    void SetString(const CString& str) { m_strOwner = str; }
    CString GetString() const { return m_strOwner; }
    void EnableDrawButton(bool bEnable) { m_bDrawButton = bEnable; }
    // Only operator= from a cell that is not disabled clears the flag again.
    void SetDisable() { m_bDisable = true; }
    bool GetDisable() const { return m_bDisable; }
    CRect GetDrawButtonRect() const { return m_rcButton; }
    void SetButtonColor(const unsigned long& clrNormal, const unsigned long& clrHover, const unsigned long& clrDisable);
    // Pointer-sized, so a record pointer an owner keeps here survives on x64.
    void SetUserData(LPARAM lData) { m_lUserData = lData; }
    LPARAM GetUserData() const { return m_lUserData; }
    void SetUserExtendData(long l1, double d1, double d2, long l2);
    void GetUserExtendData(long& l1, double& d1, double& d2, long& l2) const;

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // The text's size in the cell's font plus twice the margin (word-break formats measured
    // as DrawText wraps them); width and height swapped for vertical fonts. (0, 0) without a DC.
    CSize GetTextExtent(const wchar_t* pszText, CDC* pDC = NULL) override;

    // Places the button, centred in rect and sized to the text, and paints it in the normal,
    // hover or disabled colour (nRow, nCol and bEraseBkgnd are not used).
    void DrawButton(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd);
    // A sort arrow beside the cell text in rect (nothing calls it in the library).
    void DrawArrow(CDC* pDC, int bAscending, const CRect& rect);

protected:
    // Each repaints the button (no erase) so that its colour follows the pointer.
    void OnMouseEnter() override;
    void OnMouseOver() override;
    void OnMouseLeave() override;

private:
    void InvalidateButton();
    void DrawSortArrow(CDC* pDC, const CRect& rcArea);

    CString m_strOwner;
    COLORREF m_clrButtonNormal;
    COLORREF m_clrButtonHover;
    COLORREF m_clrButtonDisable;
    bool m_bDrawButton;
    bool m_bDisable;
    CRect m_rcButton;
    LPARAM m_lUserData;
    long m_lExtend1;
    double m_dExtend1;
    double m_dExtend2;
    long m_lExtend2;
};
