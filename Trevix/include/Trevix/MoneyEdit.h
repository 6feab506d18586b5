#pragma once
// CMoneyEdit: an amount field that paints itself completely into a memory bitmap: background,
// a grey tip text while it is empty and unfocused, the typed text with a selection highlight
// it computes itself (every character one digit wide but the '.'), a right-aligned unit text
// in a strip at the right end, and a frame whose colour follows the focus. It posts WM_COMMAND
// (command id, 2) to its parent on gaining the focus, (command id, 1) on losing it and
// (command id, 0) after every typed character, and can take only digits and one '.'.
//
// The edit must be multi-line for its text area (EM_SETRECT) to hold: Create makes it so; a
// control of a dialog template must have ES_MULTILINE in the template, since an edit does not
// take the style after it was created. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CMoneyEdit : public CEdit
{
    DECLARE_DYNAMIC(CMoneyEdit)
public:
    CMoneyEdit();
    virtual ~CMoneyEdit();

    // Insets of the text area from the client rectangle (left, top, right, bottom).
    void SetEditArea(const CRect& rcMargins);
    void SetBkgnd(COLORREF clr) { m_clrBkgnd = clr; }
    // Repaints (without erasing) when the window exists.
    void SetTipText(CString StrTip);
    void SetTipTextColor(COLORREF clr) { m_clrTip = clr; }
    void SetActiveFrameColor(COLORREF clr) { m_clrActiveFrame = clr; }
    void SetNormalFrameColor(COLORREF clr) { m_clrNormalFrame = clr; }
    void SetTipFont(LOGFONT* pFont) { Remake(m_fontTip, pFont); }
    void SetEditFont(LOGFONT* pFont) { Remake(m_fontEdit, pFont); }
    void SetRTextFont(LOGFONT* pFont) { Remake(m_fontUnit, pFont); }
    void SetRTextClor(COLORREF clr) { m_clrUnit = clr; }
    void SetRText(CString StrUnit) { m_StrUnit = StrUnit; }
    void SetCenterTextColor(const COLORREF& clr) { m_clrText = clr; }
    void SetButtonClickedMessageId(UINT nID) { m_nCommandId = nID; }
    void SetRTextWidth(int nWidth) { m_nUnitWidth = nWidth; }
    void SetBorderWidth(int nWidth) { m_nBorderWidth = nWidth; }
    // Digits and one '.' only, no minus sign.
    void SetOnlyShowFloat() { m_bFilterInput = true; }

    UINT GetCommandId() const { return m_nCommandId; }
    CFont& GetEditFont() { return m_fontEdit; }

    enum { DefaultCommandId = 4124, FocusGained = 2, FocusLost = 1, CharTyped = 0 };

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    static void Remake(CFont& font, LOGFONT* pFont);
    void PostCommand(LPARAM lParam);
    // The highlight behind the selection, from the measured text.
    CRect HighlightRect(CDC& dc, const CString& StrText, const CRect& rcText, const CRect& rcClient);

    CRect m_rcMargins;
    COLORREF m_clrBkgnd;
    CString m_StrTip;
    COLORREF m_clrTip;
    COLORREF m_clrActiveFrame;
    COLORREF m_clrNormalFrame;
    BOOL m_bFocused;
    CFont m_fontTip;
    CFont m_fontEdit;
    CFont m_fontUnit;
    COLORREF m_clrUnit;
    CString m_StrUnit;
    COLORREF m_clrText;
    UINT m_nCommandId;
    int m_nUnitWidth;
    int m_nBorderWidth;
    bool m_bFilterInput;
    HBRUSH m_hBkBrush;
};
