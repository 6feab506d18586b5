#pragma once
// CDibRadioButton: an owner-drawn radio button drawn from a seven-image PNG strip (checked,
// unchecked, hovered checked, hovered unchecked, pressed, disabled, and the mark drawn over a
// disabled checked button), with state text colours and a background copied from its parent.
// When it becomes checked it posts WM_RADIO_UNCHECK to the other controls of its dialog group,
// and a radio button that receives it clears its own check.
//
//     CDibRadioButton open;
//     open.Create(L"开仓", WS_CHILD | WS_VISIBLE | WS_GROUP, rect, pPanel, 8411);
//     open.SetTextFont(12, L"微软雅黑", FW_SEMIBOLD, TRUE);
//     open.SendMessage(BM_SETCHECK, 1);
//
// Only radio types take clicks and the space bar; the type is the control's button type
// (BS_TYPEMASK), whatever other style bits it carries. The parent gets BN_CLICKED as from any
// button. The image and the font belong to the button. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

// Posted (wParam 0, lParam 0) to the other controls of a group when a radio button is checked.
#define WM_RADIO_UNCHECK (WM_USER + 256)

namespace Gdiplus
{
class Image;
}

class TREVIX_API CDibRadioButton : public CButton
{
public:
    // Image columns of the strip.
    enum
    {
        COLUMN_CHECKED = 0,
        COLUMN_UNCHECKED = 1,
        COLUMN_HOVER_CHECKED = 2,
        COLUMN_HOVER_UNCHECKED = 3,
        COLUMN_PRESSED = 4,
        COLUMN_DISABLED = 5,
        COLUMN_DISABLED_MARK = 6
    };
    static const int kImageSize = 18;

    CDibRadioButton();
    virtual ~CDibRadioButton();

    // Creates an auto radio button (the type in the style is replaced).
    virtual BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // A PNG strip of the library in place of the default one.
    void SetRadioBitmap(UINT nId);
    void SetBackColor(COLORREF cr);
    void SetTextBackColor(COLORREF cr);
    void SetTextColor(COLORREF cr);
    void SetTextFoucusColor(COLORREF cr);
    void SetFocusTxtColor(COLORREF cr) { SetTextFoucusColor(cr); }
    void SetTextDisableColor(COLORREF cr);
    void SetFocusTxtBackColor(COLORREF cr);
    void SetOriginalTxtColor(COLORREF cr);
    COLORREF GetOriginalTxtColor() const { return m_crNormalText; }
    COLORREF GetFocusTxtColor() const { return m_crFocusText; }
    COLORREF GetCurrentTxtColor() const { return m_crCurrentText; }
    void SetText(const CString& sText) { m_sText = sText; }
    void SetTransparentBk(int bTransparent) { m_bTransparentBk = bTransparent; }
    void SetNeedPostUnchekMessage(bool bPost) { m_bPostUncheck = bPost; }
    // A font of height -nHeight (so nHeight is the character height) of the face and weight.
    void SetTextFont(int nHeight, const wchar_t* pszFace, int nWeight, BOOL bRedraw);
    void InvalidateThumbRect();
    // The parent's background under the button, drawn into pDC.
    void DrawTransparentBk(CDC* pDC);

    // State, for owners and tests.
    int GetButtonType() const { return m_nButtonType; }
    int GetColumn() const { return m_nColumn; }
    BOOL IsChecked() const { return m_bChecked; }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS);

protected:
    virtual void PreSubclassWindow();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseHover(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRadioUncheck(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void DrawButton(CDC* pDC, UINT nState);
    void InvalidateAll();

    int m_nButtonType;
    BOOL m_bChecked;
    bool m_bPostUncheck;
    int m_nRestColumn;
    BOOL m_bDisabled;
    BOOL m_bHovering;
    BOOL m_bTracking;
    BOOL m_bPressed;
    BOOL m_bFocused;
    COLORREF m_crBack;
    COLORREF m_crTextBack;
    COLORREF m_crFocusTextBack;
    UINT m_nImageId;
    int m_nColumn;
    int m_nGap;
    COLORREF m_crNormalText;
    COLORREF m_crFocusText;
    COLORREF m_crCurrentText;
    COLORREF m_crDisabledText;
    CString m_sText;
    BOOL m_bTransparentBk;
    CFont m_font;
    LOGFONTW m_logFont;
    Gdiplus::Image* m_pImage;
};
