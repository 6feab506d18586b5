#pragma once
// CSpecialCEdit: an edit over a GDI+ background image (not owned: the caller keeps and frees
// it), with white text on a hollow background, a label text drawn over it on every paint, a
// fixed text area (10, 5, 240, 33), an optional password character and length limit, and a
// message posted to the parent on a left click. Resizing from outside leaves the text area as
// it is (the edit never sees WM_SIZE); SetEditArea sizes the window itself. The text area is
// the edit's formatting rectangle, which an edit keeps only when its creator makes it
// multi-line (ES_MULTILINE); the style stays the creator's, since a multi-line edit ignores the
// password character.
// User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>
#include <objidl.h>
#include <gdiplus.h>

class TREVIX_API CSpecialCEdit : public CEdit
{
    DECLARE_DYNAMIC(CSpecialCEdit)
public:
    CSpecialCEdit();
    virtual ~CSpecialCEdit();

    void SetButtonClickedMessageId(UINT nMessage) { m_nClickMessage = nMessage; }
    // 0 and nothing changed for a null image; drawn stretched unless bNaturalSize.
    BOOL SetImage(Gdiplus::Image* pImage, bool bNaturalSize = false);
    // Label margins, then the window's size.
    void SetEditArea(int nLeft, int nTop, int nRight, int nBottom, int nWidth, int nHeight);
    void SetTipFont(LOGFONT* pFont);
    // Reaches the edit only when the window is subclassed: set it before.
    void SetEditFont(LOGFONT* pFont);
    void SetTipText(CString StrTip) { m_StrTip = StrTip; }
    CString GetTipText() const { return m_StrTip; }
    void SetTipColor(COLORREF clr) { m_clrTip = clr; }
    void SetPasswordCharEx(wchar_t ch) { m_chPassword = ch; }
    void SetBkColorref(COLORREF clr) { m_clrBk = clr; }
    void SetEditMaxLength(int nLength) { m_nMaxLength = nLength; }

    static const CRect& TextArea();
    enum { DefaultClickMessage = 1624 };

    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Font, password character and length limit into the edit.
    void ApplyEditSettings();

    UINT m_nClickMessage;
    Gdiplus::Image* m_pImage;
    CSize m_szWindow;
    CRect m_rcText;
    CFont m_fontTip;
    CFont m_fontEdit;
    CString m_StrTip;
    COLORREF m_clrTip;
    wchar_t m_chPassword;
    CRect m_rcTipMargins;
    COLORREF m_clrBk;
    int m_nMaxLength;
    bool m_bNaturalSize;
};
