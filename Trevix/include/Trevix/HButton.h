#pragma once
// CHButton: an owner-drawn button that looks like a hyperlink: its caption (with a small icon in
// front when one is set) on the parent's background, a colour that can change while the mouse
// is over it, an underline that is permanent or shows on hover, its own cursor and a tooltip.
// It sizes itself to its caption: a paint that finds the caption's box changed moves the window
// so that it just encloses the caption, centred where the button was.
//
//     CHButton link;
//     link.Create(L"忘记密码", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, pDialog, 1001);
//     link.SetButtonFont(L"微软雅黑", 14);
//     link.SetTextColor(RGB(0, 0, 255));
//     link.SetHoverTextColor(RGB(255, 0, 0), 1);
//     link.SetUnderline(CHButton::UNDERLINE_HOVER);
//
// The control must carry BS_OWNERDRAW itself. The fonts, brush and tooltip belong to the button;
// the icon and cursor stay the caller's. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CHButton : public CButton
{
    DECLARE_DYNAMIC(CHButton)
public:
    enum
    {
        UNDERLINE_NEVER = 0,
        UNDERLINE_ALWAYS = 1,
        UNDERLINE_HOVER = 2
    };

    CHButton();
    virtual ~CHButton();

    void SetTextColor(COLORREF crText);
    // The hover colour is used while bit 0 of nHoverColouring is set.
    void SetHoverTextColor(COLORREF crHover, int nHoverColouring);
    void SetUnderline(UINT nMode);
    // The cursor shown over the button from now on (the caller keeps it).
    void SetCursor(HICON hCursor);
    // An icon drawn in front of the caption (the caller keeps it).
    void SetIcon(HICON hIcon);
    void SetButtonFont(const wchar_t* pszFace, int nHeight);
    void SetToolTip(const wchar_t* pszText, BOOL bActivate = TRUE);

    BOOL IsHover() const { return m_bHover; }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    virtual void PreSubclassWindow();

    afx_msg LRESULT OnMouseButton(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    // The window's font with the underline on, made once per window font.
    CFont* UnderlineFont(CFont* pWindowFont);
    void ShowCustomCursor();

    HCURSOR m_hCursor;
    BOOL m_bCustomCursor;
    CToolTipCtrl m_ToolTip;
    BOOL m_bHover;
    COLORREF m_crHover;
    BOOL m_bIconShown;
    int m_nHoverColouring;
    COLORREF m_crText;
    UINT m_nUnderline;
    int m_nIconSize;
    HICON m_hIcon;
    CFont m_font;
    CBrush m_brush;
    CFont m_fontUnderline;
    HGDIOBJ m_hUnderlineSource;  // the window font m_fontUnderline was made from
};
