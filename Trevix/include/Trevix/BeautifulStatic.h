#pragma once
// CBeautifulStatic: a static that paints its window text itself with GDI+, in its own face,
// size (pixels), style, colour and alignment over its own background colour, double-buffered
// (WM_ERASEBKGND erases nothing). Text wider than the control wraps at word boundaries and is
// never shortened. It can size itself to its text (AdjustStaticSize, AdjustStaticHeight).
// GDI+ must have been started by the program. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>
#include <objidl.h>
#include <gdiplus.h>

// Stored for the owner; the drawing uses the centre switches.
enum E_TextHorizentalAlign
{
    ETHALeft = 0,
    ETHACenter = 1,
    ETHARight = 2,
};

class TREVIX_API CBeautifulStatic : public CStatic
{
    DECLARE_DYNAMIC(CBeautifulStatic)
public:
    CBeautifulStatic();
    virtual ~CBeautifulStatic();

    // Attributes: each setter stores; those that say so redraw at once ---------------------------
    void SetFontSize(float fSize);           // the absolute value, pixels
    void SetFontName(CString StrFace);
    void SetTextColor(COLORREF clr);         // opaque; redraws
    void SetBKColor(COLORREF clr);           // redraws
    void SetTipMsgCenter(bool bCenter) { m_bHorCenter = bCenter; }
    void SetHorCent(bool bCenter) { m_bHorCenter = bCenter; }
    void SetTipMsgVerticalCenter(bool bCenter) { m_bVerCenter = bCenter; }
    void SetFontStyle(Gdiplus::FontStyle eStyle) { m_eFontStyle = eStyle; }
    void SetTextHorizentalAlign(E_TextHorizentalAlign eAlign) { m_eHorAlign = eAlign; }
    void SetUserData(double dValue) { m_dUserData = dValue; }
    double GetUserData() const { return m_dUserData; }   // 0 before the first SetUserData

    float GetFontSize() const { return m_fFontSize; }
    const CString& GetFontName() const { return m_StrFace; }
    Gdiplus::Color GetTextColor() const { return m_clrText; }
    COLORREF GetBKColor() const { return m_clrBk; }
    bool GetHorCent() const { return m_bHorCenter; }
    bool GetVerticalCenter() const { return m_bVerCenter; }
    Gdiplus::FontStyle GetFontStyle() const { return m_eFontStyle; }
    E_TextHorizentalAlign GetTextHorizentalAlign() const { return m_eHorAlign; }

    // Sets the window text and redraws at once.
    void SetWindowTextW(const wchar_t* pszText);

    // Measuring and sizing ------------------------------------------------------------------------
    // Width of the window text in the face and size (regular style), + 1, as an integer.
    int GetTextWidth();
    // Height of the window text wrapped in the client width, + the font size, as an integer.
    int GetTextHeight();
    // Window size (GetTextWidth, font size + 1); the new width through pWidth when not null.
    // Returns the window rectangle (screen coordinates).
    CRect AdjustStaticSize(int* pWidth);
    // Window height GetTextHeight at the same width; returns that height.
    int AdjustStaticHeight();

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void RedrawNow();
    // The text's layout box, measured with GDI+ on the window's DC.
    Gdiplus::RectF MeasureText(const Gdiplus::RectF& layout, Gdiplus::FontStyle eStyle);

    float m_fFontSize;
    CString m_StrFace;
    Gdiplus::Color m_clrText;
    COLORREF m_clrBk;
    bool m_bHorCenter;
    bool m_bVerCenter;
    Gdiplus::FontStyle m_eFontStyle;
    E_TextHorizentalAlign m_eHorAlign;
    double m_dUserData;
};
