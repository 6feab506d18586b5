#pragma once
// CCheckBox: a check box that paints itself completely from two PNG strips of the library (or
// the caller's), a caption colour that changes while the mouse is over it, and a background
// colour. Its checked flag is its own: it flips on every left-button release, and the parent
// still gets the button's BN_CLICKED.
//
//     CCheckBox check;
//     check.Create(L"锁定", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, rect, pPanel, 8403);
//     check.SetUseDefImge();
//     check.SetTextBkColor(RGB(239, 239, 239));
//
// The images and the font belong to the check box. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

namespace Gdiplus
{
class Image;
}

class TREVIX_API CCheckBox : public CButton
{
    DECLARE_DYNAMIC(CCheckBox)
public:
    CCheckBox();
    virtual ~CCheckBox();

    // The library's own strips (checked 6052, unchecked 6051, three rows each).
    void SetUseDefImge();
    // PNG resources of the library; rows 0 draws no image.
    void SetImage(int nCheckedId, int nUncheckedId, int nRows);
    void SetTextColor(COLORREF crNormal, COLORREF crHover);
    void SetTextBkColor(COLORREF crBack);
    void SetFont(LOGFONTW* pLogFont);
    void SetChecked(BOOL bChecked);
    BOOL GetChecked() const { return m_bChecked; }
    BOOL IsHover() const { return m_bHover; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

private:
    void FreeImages();

    CFont m_font;
    COLORREF m_crText;
    COLORREF m_crHoverText;
    COLORREF m_crBack;
    BOOL m_bChecked;
    BOOL m_bHover;
    Gdiplus::Image* m_pCheckedImage;
    Gdiplus::Image* m_pUncheckedImage;
    UINT m_nRows;
};
