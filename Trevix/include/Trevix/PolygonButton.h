#pragma once
// CPolygonButton: a windowless button like CNCButton whose face is a four-cornered polygon (a
// parallelogram, or a trapezoid with one slanted side), so that several can be laid edge to edge
// like slanted tabs. It lives in a parent window, is painted with GDI+ by itself (Refresh, into
// the parent's window DC) or by its owner (DrawButton), and is driven by its owner's mouse
// handlers; a click posts WM_COMMAND (wParam the id, lParam 0; a right click lParam 1).
//
//     CPolygonButton tab;
//     tab.CreateButton(L"持仓", &rect, this, 9001, 10, CPolygonButton::eStyleParallelogram);
//     // in OnLButtonDown: if (tab.PtInButton(point)) tab.LButtonDown(TRUE);
//
// One caption, no images. Colour words are read like COLORREFs (red in the lowest byte) and drawn
// opaque. The hit test follows the outline and ignores the state. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>
#include <objidl.h>
#include <gdiplus.h>

class TREVIX_API CPolygonButton
{
public:
    // A caption font: face, size in points, GDI+ style and the alignment.
    struct TREVIX_API T_NcFont
    {
        T_NcFont();
        CString m_StrName;
        float m_Size;
        int m_iStyle;
        unsigned long m_bHCenter;
        unsigned long m_bVCenter;
    };

    // The outline from the rectangle and the shift s.
    enum CBtn_Style
    {
        eStyleParallelogram = 0,  // (l, t), (r - s, t), (r, b), (l + s, b)
        eStyleLeftSlant = 1,      // (l, t), (r, t), (r, b), (l + s, b)
        eStyleRightSlant = 2      // (l, t), (r, t), (r - s, b), (l, b)
    };

    CPolygonButton();
    CPolygonButton(const CPolygonButton& other);
    CPolygonButton& operator=(const CPolygonButton& other);
    virtual ~CPolygonButton();

    void CreateButton(const wchar_t* pszCaption, LPRECT pRect, CWnd* pParent, unsigned int nID, long lShift,
                      CBtn_Style eStyle);

    // Mouse and commands, forwarded by the owner; a nonzero redraw paints at once.
    void LButtonDown(int bRedraw = TRUE);
    void LButtonUp(int bRedraw = TRUE);
    void RButtonUp(int bRedraw = TRUE);
    void MouseHover(int bRedraw = TRUE);
    void MouseLeave(int bRedraw = TRUE);
    void SetMouseLeave();
    BOOL IsNormal() const;
    void DoCommand();
    void SetCheck(BOOL bCheck, int bRedraw = TRUE);
    void SetCheckStatus(BOOL bCheck, int bRedraw = TRUE);
    BOOL GetCheck() const { return m_bCheck; }
    void EnableButton(BOOL bEnable, int bRedraw = TRUE);
    BOOL IsEnable() const { return m_bDisable != 1; }
    void SetPressed(BOOL bPressed) { m_bPressed = bPressed; }
    BOOL PtInButton(CPoint& point) const;

    void SetRect(LPCRECT pRect) { m_rcRect = pRect != NULL ? CRect(pRect) : CRect(); }
    CRect GetRect() const { return m_rcRect; }
    unsigned int GetControlId() const { return m_nControlId; }
    void SetParentWnd(CWnd* pParent) { m_pParent = pParent; }
    void SetCaption(CString strCaption, int bRedraw = FALSE);
    CString GetCaption() const { return m_strCaption; }
    void SetValue(const CString& str) { m_strValue = str; }
    CString GetValue() const { return m_strValue; }
    void SetOpenCfm(long lOpen) { m_lOpenCfm = lOpen; }
    long GetOpenCfm() const { return m_lOpenCfm; }
    void SetTextOffPos(CPoint pt) { m_ptTextOff = pt; }
    void SetSubTextOffPos(CPoint pt) { m_ptSubTextOff = pt; }
    void SetTextColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress);
    void SetTextFrameColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress);
    void SetTextBkgColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress);
    // The size is kept as given.
    void SetFont(const wchar_t* pszFace, float fSize, Gdiplus::FontStyle style, unsigned long bHCenter,
                 unsigned long bVCenter);
    void SetFont(const T_NcFont& font) { m_fontText = font; }
    void SetParentFocus(BOOL bFocus) { m_bParentFocus = bFocus; }
    void SetVisiable(BOOL bVisible) { m_bVisible = bVisible; }
    BOOL IsVisiable() const { return m_bVisible; }
    void SetBtnBkgColor(COLORREF clr) { m_clrBtnBkg = clr; }
    void SetChangeTextColor(bool bChange) { m_bChangeTextColor = bChange; }
    void SetShift(long lShift) { m_lShift = lShift; }
    void EnableDrawEx(bool bTabStyle) { m_bTabStyle = bTabStyle; }
    void SetDrawExLine(bool bLeft, bool bRight);

    void Refresh();
    virtual void DrawButton(Gdiplus::Graphics* pGraphics);

protected:
    BOOL IsWindow() const;
    // The four corners of the style; all at (0, 0) for an unknown style.
    void GetOutline(Gdiplus::Point (&aPoints)[4]) const;
    int StateIndex() const { return (m_bPressed || m_bCheck) ? 2 : m_bHover ? 1 : 0; }
    void DrawButtonEx(Gdiplus::Graphics* pGraphics);
    static Gdiplus::Color ToDrawColor(const Gdiplus::Color& clr);
    void ShowText(Gdiplus::Graphics* pGraphics, Gdiplus::RectF rcLayout);
    // Cuts a caption wider than its layout to characters and "..."; a layout lower than one
    // measured line keeps it whole.
    void CheckCaptionLen(CString& strText, const Gdiplus::RectF& rcLayout, const Gdiplus::RectF& rcMeasured) const;

private:
    void CopyFrom(const CPolygonButton& other);

public:
    CRect m_rcRect;
    BOOL m_bHover;
    BOOL m_bPressed;
    BOOL m_bDisable;
    BOOL m_bCheck;
    unsigned int m_nControlId;
    CWnd* m_pParent;
    CString m_strCaption;
    CString m_strValue;
    long m_lOpenCfm;
    CPoint m_ptTextOff;
    CPoint m_ptSubTextOff;
    Gdiplus::Color m_clrText[3];
    T_NcFont m_fontText;
    BOOL m_bParentFocus;
    BOOL m_bVisible;
    COLORREF m_clrBtnBkg;
    Gdiplus::Color m_clrFrame[3];
    Gdiplus::Color m_clrBk[3];
    bool m_bChangeTextColor;
    long m_lShift;
    CBtn_Style m_eStyle;
    bool m_bTabStyle;
    bool m_bTabLeftLine;
    bool m_bTabRightLine;
};
