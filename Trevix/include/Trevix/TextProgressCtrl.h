#pragma once
// CTextProgressCtrl: a progress bar that keeps its own range, position and step and paints the
// bar and a centred text ("position/maximum", or the caller's text) whose colour changes where
// the bar lies under it. The native control's own range and position are never set. A position
// change repaints only when the bar's pixel width changes. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CTextProgressCtrl : public CProgressCtrl
{
public:
    CTextProgressCtrl();
    virtual ~CTextProgressCtrl();

    // The old position; -1 and nothing else before the window exists.
    int SetPos(int nPos);
    int GetPos() const { return m_nPos; }
    int OffsetPos(int nPos) { return SetPos(m_nPos + nPos); }
    int StepIt() { return SetPos(m_nPos + m_nStep); }
    // The old step.
    int SetStep(int nStep);
    void SetRange(int nLower, int nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& nLower, int& nUpper) const;

    // An empty text shows "position/maximum".
    void SetText(CString StrText) { m_StrText = StrText; }
    void SetShowText(int nShow);
    CString GetPosText() const;

    void SetForeColour(COLORREF clr) { m_clrBar = clr; }
    COLORREF GetForeColour() const { return m_clrBar; }
    void SetBkColour(COLORREF clr) { m_clrBk = clr; }
    COLORREF GetBkColour() const { return m_clrBk; }
    void SetTextForeColour(COLORREF clr) { m_clrTextOverBk = clr; }
    COLORREF GetTextForeColour() const { return m_clrTextOverBk; }
    void SetTextBkColour(COLORREF clr) { m_clrTextOverBar = clr; }
    COLORREF GetTextBkColour() const { return m_clrTextOverBar; }
    // Copies the font's description; null changes nothing.
    void SetTextFont(CFont* pFont);

    // The bar's width in pixels at the last position change (-1 after a size change).
    int GetBarWidth() const { return m_nBarWidth; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Width x (position - minimum) / (maximum - minimum) without overflow, truncated; 0 for an
    // empty range.
    int BarWidthFor(int nWidth) const;

    int m_nPos;
    int m_nStep;
    int m_nMax;
    int m_nMin;
    CString m_StrText;
    BOOL m_bShowText;
    int m_nBarWidth;
    COLORREF m_clrBar;
    COLORREF m_clrBk;
    COLORREF m_clrTextOverBk;
    COLORREF m_clrTextOverBar;
    CFont m_font;
};
