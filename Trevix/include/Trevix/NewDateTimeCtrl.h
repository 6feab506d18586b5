#pragma once
// CNewDateTimeCtrl: a date picker that paints only its date ("%04d/%02d/%02d") in its own font
// and colours, a drop-down arrow picture that lights up under the mouse, and a two-pixel frame.
// The native control still opens its calendar, keeps the date and tells the parent that the
// date changed (DTN_DATETIMECHANGE). Created with the picker's own Create. User-interface
// thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CNewDateTimeCtrl : public CDateTimeCtrl
{
    DECLARE_DYNAMIC(CNewDateTimeCtrl)
public:
    // Arrow pictures: 0 follows the skin (the first picture in the black skin, the second in
    // the white one), 1 the second picture, 2 the first; other values show no arrow.
    enum { ArrowBySkin = 0, ArrowSecond = 1, ArrowFirst = 2 };
    // Width of the arrow strip at the right.
    enum { ArrowWidth = 17 };

    CNewDateTimeCtrl();
    virtual ~CNewDateTimeCtrl();

    void ChangeArrowColorRes(int nChoice) { m_nArrowChoice = nChoice; }
    void SetBorderColor(COLORREF clr) { m_clrBorder = clr; }
    void SetTextColor(COLORREF clr) { m_clrText = clr; }
    void SetBkgndColor(COLORREF clr) { m_clrBkgnd = clr; }
    // Reads the three colours from the skin's trade colours again.
    void UpdateRes();

    BOOL IsHover() const { return m_bHover; }
    COLORREF GetBorderColor() const { return m_clrBorder; }
    COLORREF GetTextColor() const { return m_clrText; }
    COLORREF GetBkgndColor() const { return m_clrBkgnd; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnDateTimeChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // Invalidates the arrow strip in the parent and in the picker, without erasing.
    void UpdateRect();

    BOOL m_bHover;
    CBitmap m_bmpFirst;
    CBitmap m_bmpSecond;
    CFont m_font;
    int m_nArrowChoice;
    COLORREF m_clrBorder;
    COLORREF m_clrText;
    COLORREF m_clrBkgnd;
};
