#pragma once
// CEditFlat: a flat edit with an optional bitmap at its left end, a grey tip text while it is
// empty and unfocused, a one-pixel frame (two pixels in the active colour while focused), a
// rounded window region, and a message sent to the parent when it gains the focus (wParam 7,
// lParam the control's id). The text area is the edit's formatting rectangle, which an edit
// keeps only when its creator makes it multi-line (ES_MULTILINE); the style stays the creator's,
// since a multi-line edit ignores the password character.
// User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CEditFlat : public CEdit
{
    DECLARE_DYNAMIC(CEditFlat)
public:
    CEditFlat();
    virtual ~CEditFlat();

    // A bitmap resource (found the usual way, the application's first); 0 removes it. Returns 1.
    BOOL SetBitmaps(UINT nID);
    void SetBitmapBeginPos(CSize pos) { m_szBitmapPos = pos; }
    // Margins, then the size the text area is computed from (height 0: the bitmap's + 2).
    void SetEditArea(int nLeft, int nTop, int nRight, int nBottom, int nWidth, int nHeight);
    void SetButtonExistsAlways(int nAlways) { m_nButtonAlways = nAlways; }
    void SetButtonClickedMessageId(UINT nMessage) { m_nFocusMessage = nMessage; }
    void SetTipFont(LOGFONT* pFont);
    // Also hands the font to the edit when the window exists.
    void SetEditFont(LOGFONT* pFont);
    void SetTipText(CString StrTip) { m_StrTip = StrTip; }
    void SetTipTextColor(COLORREF clr) { m_clrTip = clr; }
    void SetActiveFrameColor(COLORREF clr) { m_clrActiveFrame = clr; }
    void SetNormalFrameColor(COLORREF clr) { m_clrNormalFrame = clr; }
    // Applied when the window is subclassed.
    void SetPasswordCharEx(wchar_t ch) { m_chPassword = ch; }
    void SetUseRgn(bool bUse) { m_bUseRgn = bUse; }
    void SetBkgndColor(COLORREF clr);
    void SetTextColor(COLORREF clr) { m_clrText = clr; }

    const CRect& GetTextArea() const { return m_rcText; }
    CSize GetBitmapSize() const { return m_szBitmap; }

    enum { DefaultFocusMessage = 4024, FocusWParam = 7 };

    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    virtual void PreSubclassWindow();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    // Font, password character and text area into the edit.
    void ApplyEditSettings();
    void RecalcTextArea();
    void SendTextArea();

    CBitmap m_bitmap;
    CSize m_szWindow;
    CSize m_szBitmap;
    CSize m_szBitmapPos;
    CRect m_rcText;
    int m_nButtonAlways;
    UINT m_nFocusMessage;
    BOOL m_bFocused;
    CFont m_fontTip;
    CFont m_fontEdit;
    CString m_StrTip;
    COLORREF m_clrTip;
    COLORREF m_clrActiveFrame;
    COLORREF m_clrNormalFrame;
    wchar_t m_chPassword;
    bool m_bUseRgn;
    int m_nMarginLeft;
    int m_nMarginTop;
    int m_nMarginRight;
    int m_nMarginBottom;
    CBrush m_brush;
    COLORREF m_clrBkgnd;
    COLORREF m_clrText;
};
