#pragma once
// CButtonSTMain: an owner-drawn push button or check box for dialogs and forms. It takes over an
// existing button (subclassing, or Create), makes it owner-drawn and paints it with six state
// colours, an optional icon or transparent bitmap beside or above the caption, optional
// background bitmaps of two or four state rows, a flat look with a hover highlight and a
// tooltip. A click toggles a check box, drops down a menu (the chosen command is posted to the
// menu's callback window) or opens a URL with the shell.
//
//     CButtonSTMain button;
//     button.Create(L"查询", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, rect, pDialog, 10006);
//     button.SetColor(CButtonSTMain::BTNST_COLOR_BK_OUT, RGB(220, 220, 220));
//     button.SetShowText(TRUE);
//
// The kind (push button or check box) is the control's button type when it is taken over. The
// parent still receives BN_CLICKED. Icons, bitmaps, the cursor and the menu belong to the button
// and are destroyed with it. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TREVIX_API CButtonSTMain : public CButton
{
public:
    // Colour slots of SetColor / GetColor: even slots are backgrounds, odd slots texts.
    enum
    {
        BTNST_COLOR_BK_IN = 0,     // background while hovered or pressed
        BTNST_COLOR_FG_IN = 1,     // text while hovered or pressed
        BTNST_COLOR_BK_OUT = 2,    // background normal
        BTNST_COLOR_FG_OUT = 3,    // text normal
        BTNST_COLOR_BK_FOCUS = 4,  // background while focused
        BTNST_COLOR_FG_FOCUS = 5,  // text while focused (kept only)
        BTNST_MAX_COLORS = 6
    };
    // Image placement of SetAlign.
    enum
    {
        ST_ALIGN_HORIZ = 0,        // image left of the caption
        ST_ALIGN_VERT = 1,         // image above the caption
        ST_ALIGN_HORIZ_RIGHT = 2   // image right of the caption
    };
    // Results of the functions answering a DWORD.
    enum
    {
        BTNST_OK = 0,
        BTNST_INVALIDRESOURCE = 1,
        BTNST_FAILEDMASK = 2,
        BTNST_INVALIDINDEX = 3,
        BTNST_INVALIDALIGN = 4,
        BTNST_BADPARAM = 5
    };
    // A rest icon of this value is a grey copy of the active icon.
    static const int BTNST_AUTO_GRAY = -2;

    CButtonSTMain();
    virtual ~CButtonSTMain();

    static short GetVersionI() { return 35; }
    static const wchar_t* GetVersionC() { return L"3.5"; }

    // Images. The int forms load resources (found through the module states, the current one
    // first); a rest id of 0 means none.
    DWORD SetIcon(int nIconIn, int nIconOut);
    DWORD SetIcon(HICON hIconIn, HICON hIconOut);
    DWORD SetBitmaps(int nBitmapIn, COLORREF crTransColorIn, int nBitmapOut, COLORREF crTransColorOut);
    DWORD SetBitmaps(HBITMAP hBitmapIn, COLORREF crTransColorIn, HBITMAP hBitmapOut, COLORREF crTransColorOut);
    // A background stretched over the button: nRows 4 (disabled, normal, pressed, hovered) or
    // 2 (normal, hovered); TRUE when the bitmap loaded.
    BOOL SetBkBitmap(int nID, int nRows);

    // Look and behaviour. A nonzero bRepaint invalidates the button.
    DWORD SetFlat(BOOL bFlat = TRUE, BOOL bRepaint = TRUE);
    DWORD DrawBorder(BOOL bEnable = TRUE, BOOL bRepaint = TRUE);
    void SetDrawBorder(bool bDraw) { m_bDrawBorder = bDraw; }
    DWORD DrawFlatFocus(BOOL bDrawFlatFocus, BOOL bRepaint = FALSE);
    DWORD SetAlign(BYTE byAlign, BOOL bRepaint = TRUE);
    DWORD SetCheck(BOOL nCheck, BOOL bRepaint = TRUE);
    int GetCheck() const { return m_nCheck; }
    BOOL GetDefault() const { return m_bIsDefault; }
    DWORD SetColor(BYTE byColorIndex, COLORREF crColor, BOOL bRepaint = TRUE);
    DWORD GetColor(BYTE byColorIndex, COLORREF* crpColor) const;
    DWORD OffsetColor(BYTE byColorIndex, short shOffset, BOOL bRepaint = TRUE);
    DWORD SetDefaultColors(BOOL bRepaint = TRUE);
    DWORD SetAlwaysTrack(BOOL bAlwaysTrack = TRUE);
    DWORD SetBtnCursor(int nCursorId = 0, BOOL bRepaint = TRUE);
    void SetTooltipText(int nText, BOOL bActivate = TRUE);
    void SetTooltipText(const wchar_t* lpszText, BOOL bActivate = TRUE);
    void ActivateTooltip(BOOL bEnable = TRUE);
    DWORD DrawTransparent(BOOL bRepaint = FALSE);
    DWORD SetURL(const wchar_t* lpszURL = NULL);
    const wchar_t* GetURL() const { return m_szURL; }
    DWORD SetMenu(UINT nMenu, HWND hParentWnd, BOOL bRepaint = TRUE);
    // The caption is drawn only once shown.
    void SetShowText(BOOL bShow, BOOL bRepaint = TRUE);
    void SetEnable(BOOL bEnable);

    // Overridables
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The button's background and flat border; both answer BTNST_OK.
    virtual DWORD OnDrawBackground(CDC* pDC, const RECT* pRect);
    virtual DWORD OnDrawBorder(CDC* pDC, const RECT* pRect);

    // State, for owners and tests.
    BOOL IsHover() const { return m_bMouseOnButton; }
    BOOL IsCheckBox() const { return m_bIsCheckBox; }

protected:
    virtual void PreSubclassWindow();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnClicked();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnCancelMode();
    afx_msg UINT OnGetDlgCode();
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseLeave();
    afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    struct IconRecord
    {
        HICON hIcon;
        int cx, cy;
    };
    struct BitmapRecord
    {
        HBITMAP hBitmap;
        int cx, cy;
        HBITMAP hMask;
        COLORREF crTransparent;
    };

    void CancelHover();
    void FreeResources(BOOL bCheckForNULL = TRUE);
    void InitToolTip();
    void PaintBk(CDC* pDC);
    void PrepareImageRect(BOOL bHasTitle, RECT* rpItem, CRect* rpTitle, BOOL bIsPressed, DWORD dwWidth,
                          DWORD dwHeight, CRect* rpImage) const;
    void DrawTheIcon(CDC* pDC, BOOL bHasTitle, RECT* rpItem, CRect* rpCaption, BOOL bIsPressed, BOOL bIsDisabled);
    void DrawTheBitmap(CDC* pDC, BOOL bHasTitle, RECT* rpItem, CRect* rpCaption, BOOL bIsPressed, BOOL bIsDisabled);
    void DrawBkBitmap(CDC* pDC, CBitmap& bitmap, int nRow, int nRows);
    void DrawCaption(CDC* pDC, const CString& sTitle, CRect rpCaption);
    void DrawClassicEdge(CDC* pDC, const CRect& rect);
    int ActiveImageIndex() const;
    static HBITMAP CreateBitmapMask(HBITMAP hSourceBitmap, DWORD dwWidth, DWORD dwHeight, COLORREF crTransColor);
    static HICON CreateGrayscaleIcon(HICON hIcon);
    static BOOL IsCheckBoxType(UINT nType);
    void RepaintIf(BOOL bRepaint);

    BOOL m_bIsFlat;
    BOOL m_bMouseOnButton;
    BOOL m_bDrawTransparent;
    BOOL m_bIsPressed;
    BOOL m_bIsFocused;
    BOOL m_bIsDisabled;
    BOOL m_bIsDefault;
    BOOL m_bIsCheckBox;
    BYTE m_byAlign;
    BOOL m_bDrawBorder;
    BOOL m_bDrawFlatFocus;
    COLORREF m_crColors[BTNST_MAX_COLORS];
    HWND m_hParentWndMenu;
    BOOL m_bMenuDisplayed;
    BOOL m_bShowText;
    HMENU m_hMenu;
    HCURSOR m_hCursor;
    CToolTipCtrl m_ToolTip;
    CDC m_dcBk;
    CBitmap m_bmpBk;
    CBitmap* m_pbmpOldBk;
    BOOL m_bAlwaysTrack;
    int m_nCheck;
    UINT m_nTypeStyle;
    wchar_t m_szURL[MAX_PATH];
    IconRecord m_csIcons[2];
    BitmapRecord m_csBitmaps[2];
    CBitmap m_bmpBk4;
    CBitmap m_bmpBk2;
    int m_nBkRows;
    BITMAP m_bmBkSize;
    BOOL m_bIsGreyDisabledBitmap;
    BOOL m_bShiftWhenPressed;
};
