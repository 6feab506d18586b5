#pragma once
// CDlgStatic: an owner-drawn static (it turns itself owner-drawn when subclassed) that draws its
// text in its own colour and font, over a copy of its parent's background (transparent, the
// default) or over the brush the parent answers WM_CTLCOLORSTATIC with, through a CMemSwapDC.
// The alignment of the static it replaced (SS_RIGHT, SS_CENTER, SS_CENTERIMAGE) is kept.
//
// Made with new only: the object deletes itself when its window is gone (PostNcDestroy), so its
// owner never deletes it. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CDlgStatic : public CStatic
{
    DECLARE_DYNAMIC(CDlgStatic)
public:
    CDlgStatic();
    virtual ~CDlgStatic();

    // Nonzero copies the parent's background under the text; 0 fills with the parent's brush.
    void SetTransparentDrawText(DWORD dwTransparent) { m_dwTransparent = dwTransparent; }
    void SetMyTextColor(COLORREF clr) { m_clrText = clr; }
    // A font of height -nHeight and the face (at most 31 characters); without it the window's
    // font is used. nRedraw nonzero invalidates the window.
    void SetTextFont(int nHeight, const wchar_t* pszFace, int nRedraw);

    // Copies the part of the parent's background under the control into pDC at (0, 0), as the
    // parent paints it on WM_ERASEBKGND.
    void DrawTransparentBk(CDC* pDC);

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    DWORD GetTransparentDrawText() const { return m_dwTransparent; }
    COLORREF GetMyTextColor() const { return m_clrText; }
    CFont* GetTextFont() { return m_fontText.GetSafeHandle() ? &m_fontText : NULL; }
    DWORD GetSavedStyle() const { return m_dwSavedStyle; }
    // The DrawText format the saved style gives.
    static UINT TextFormatOfStyle(DWORD dwStyle);

protected:
    virtual void PreSubclassWindow();
    virtual void PostNcDestroy();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    DWORD m_dwTransparent;
    COLORREF m_clrText;
    LOGFONTW m_lfText;
    CFont m_fontText;
    DWORD m_dwSavedStyle;
};
