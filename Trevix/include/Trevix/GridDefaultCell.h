#pragma once
// CGridDefaultCell: one of the four cells a grid keeps per kind of cell (normal, fixed column,
// fixed row, both) to supply the values that cells leave unset. Its width and height are the
// grid's default column width and row height; its font object is made from its font.
// It carries no user data and no state of its own: SetData and SetState do nothing and
// GetState always includes the read-only bit.
#include <Trevix/GridCell.h>

class TREVIX_API CGridDefaultCell : public CGridCell
{
    DECLARE_DYNCREATE(CGridDefaultCell)
public:
    CGridDefaultCell();
    virtual ~CGridDefaultCell();

    void SetData(LPARAM) override {}
    void SetState(DWORD) override {}
    // Null changes nothing. Otherwise the font object is made again and the margin and size
    // follow the font: margin the width of a space, size that of " XXXXXXXXXX高度 " plus 10 in height.
    void SetFont(const LOGFONTW* plf) override;
    void SetCoords(int, int) override {}

    DWORD GetState() const override { return CGridCell::GetState() | CELL_STATE_READONLY; }
    LOGFONTW* GetFont() const override { return m_plfFont; }
    CFont* GetFontObject() const override;

    virtual DWORD GetStyle() const { return m_dwStyle; }
    virtual void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    virtual int GetWidth() const { return m_Size.cx; }
    virtual int GetHeight() const { return m_Size.cy; }
    virtual void SetWidth(int nWidth) { m_Size.cx = nWidth; }
    virtual void SetHeight(int nHeight) { m_Size.cy = nHeight; }

protected:
    CSize m_Size;
    CFont m_Font;
    DWORD m_dwStyle;
};
