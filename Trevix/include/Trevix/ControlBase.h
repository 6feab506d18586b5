#pragma once
// CControlBase: a static-based base for custom controls that can take the place of a static of
// a dialog (CreateFromStatic). Key-down, character and key-up messages meant for the control are
// first offered to three tests, before the window sees them; a derived control answers nonzero
// to swallow one (say TestChar for VK_ESCAPE, so Escape never reaches the dialog). The base
// paints its client area green through a memory DC. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CControlBase : public CStatic
{
    DECLARE_DYNAMIC(CControlBase)
public:
    CControlBase();
    virtual ~CControlBase();

    // The static window with an empty text; the parent is kept.
    BOOL Create(DWORD dwStyle, CWnd* pParent, RECT* pRect, UINT nID);
    // Takes the place of the parent's child nStaticID (hidden) with id nID; FALSE without a
    // parent or without that child.
    BOOL CreateFromStatic(DWORD dwStyle, CWnd* pParent, UINT nStaticID, UINT nID);

    // WM_KEYDOWN and WM_SYSKEYDOWN go to TestKeyDown, WM_CHAR to TestChar, WM_KEYUP to TestKeyUp
    // with (wParam, repeat count, flags); a nonzero answer keeps the message from the window.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Overridables: nonzero swallows the message; 0 here.
    virtual int TestKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual int TestChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual int TestKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);

    CWnd* GetParentWnd() const { return m_pParent; }

    // The colour the base paints its client area with.
    static const COLORREF FillColor = 0x0000FF00;

protected:
    afx_msg void OnPaint();
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pParent;
};
