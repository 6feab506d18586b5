#pragma once
// CGridCellImage: a plain cell that shows a PNG picture of the resources (of the module the
// current resource handle names), drawn by a windowless button it owns, on a background and
// grid lines in the colours of the view that holds the grid. A press on the cell can post a
// command to the application's main window: once (style 1, command 35146) or at every press
// (style 2, command 35147). Its text is its tip text.
//
//     pCell->SetImage(IDP_MY_PICTURE, 3, CGridCellImage::CellStyle_Repeat);   // 3 states stacked
//     pCell->SetTipText(L"刷新");
//
// What callers may rely on:
// - The cell owns its picture. A later SetImage replaces it (the button shows the new one and
//   the old one is freed); copying a cell copies the picture, so each cell frees only its own.
// - A state count of 0 is taken as 1 (one picture, no states).
// - Commands are posted, never sent; without a main window nothing is posted.
// - User-interface thread only.
#include <Trevix/GridCell.h>
#include <Trevix/FaceSchemeDefs.h>
#include <Trevix/NCButton.h>

// The commands a press posts to the main window (WM_COMMAND, lParam 0).
#define ID_GRIDCELLIMAGE_ONCE 35146
#define ID_GRIDCELLIMAGE_REPEAT 35147

class TREVIX_API CGridCellImage : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellImage)
public:
    enum CELL_Style
    {
        CellStyle_None = 0,    // picture only
        CellStyle_Once = 1,    // posts ID_GRIDCELLIMAGE_ONCE at the first press, then none
        CellStyle_Repeat = 2,  // posts ID_GRIDCELLIMAGE_REPEAT at every press
    };

    CGridCellImage();
    virtual ~CGridCellImage();

    // The plain cell's values, the style, id, button and state count, and a copy of the picture.
    CGridCellImage& operator=(const CGridCellImage& cell);

    // Loads the PNG resource of that id (null when it cannot be read) and gives it to the
    // button, which is created at the first call.
    void SetImage(unsigned int nID, unsigned int nCount, CELL_Style eStyle);
    using CGridCell::SetImage;
    unsigned int GetUImgID() const { return m_nImageID; }
    CELL_Style GetStyle() const { return m_eStyle; }
    Gdiplus::Image* GetPicture() const { return m_pImage; }
    // Where the picture was last placed, kept for right-aligned pictures only.
    CRect GetButtonRect() const { return m_rcButton; }
    const CNCButton& GetButton() const { return m_button; }

    // The tip text; "" without one, never null.
    const wchar_t* GetText() const override;
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

protected:
    // Repaints the grid while a right-aligned picture is shown, so its hover look follows.
    void OnMouseOver() override;
    // A press anywhere in the cell posts the style's command.
    void OnClickDown(CPoint pointCellRelative) override;

private:
    void DrawButton(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd);
    // The view's colour i, else the face scheme's, else the scheme's table default.
    COLORREF ViewColor(E_SysColor eColor) const;
    // The picture handed to the button, which draws it but does not own it.
    void GiveButtonPicture();

    CELL_Style m_eStyle;
    unsigned int m_nImageID;
    CNCButton m_button;
    Gdiplus::Image* m_pImage;
    unsigned int m_nStateCount;
    CRect m_rcButton;
};
