#pragma once
// CDialogEx: the library's skinned dialog base. It takes the system frame away from a dialog
// and paints its own non-client area: a 30-pixel caption band with a vertical gradient and the
// window text, 4-pixel frames at the left, right and bottom, and up to three caption buttons
// (minimise, maximise or restore, close) drawn as "Marlett" glyphs whose colour follows the
// pointer. A click on a button posts the matching WM_SYSCOMMAND to the dialog. It answers the
// non-client hit test itself (the frame sizes the window, the caption moves it), keeps its own
// copy of the window text once WM_SETTEXT was sent, fills its client area with one colour and
// holds the window to at least 400 x 300 pixels.
//
// Usage: derive and pass the template id and parent:
//     class CMyDlg : public CDialogEx { CMyDlg(CWnd* p) : CDialogEx(IDD_MY, p) {} ... };
// Colours come from the skin manager by key unless set; setters take effect at the next frame
// paint. The framework has no class of this name: this is the one dialogs derive from.
// User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>
#include <objidl.h>
#include <gdiplus.h>

class TREVIX_API CDialogEx : public CDialog
{
    DECLARE_DYNCREATE(CDialogEx)
public:
    // Button states.
    enum
    {
        StateNone = 0,
        StateMaxHot = 1,
        StateMinHot = 2,
        StateCloseHot = 3,
        StateMaxPressed = 4,
        StateMinPressed = 5,
        StateClosePressed = 6,
    };
    // Timer the dialog kills when it fires (it starts none itself).
    enum { IdleTimerId = 123454 };

    CDialogEx(UINT nIDTemplate, CWnd* pParent, DWORD dwSkinBackground = 1, COLORREF clrBackground = 0xFFFFFF);
    CDialogEx(DWORD dwSkinBackground = 0, COLORREF clrBackground = 0xFFFFFF);
    virtual ~CDialogEx();

    // Set-up again after a skin change, then lay out and paint the frame.
    void ResetSkin(DWORD dwSkinBackground, COLORREF clrBackground);

    // Setters (none repaints).
    void SetIsNeedDragScale(bool bNeed) { m_bNeedDragScale = bNeed; }
    void SetCaptionGradient(COLORREF clrStart, COLORREF clrEnd)
    {
        m_clrCaptionStart = clrStart;
        m_clrCaptionEnd = clrEnd;
    }
    void SetCaptionText(COLORREF clr) { m_clrCaptionText = clr; }
    void SetFrameColor(COLORREF clr) { m_clrFrame = clr; }
    void SetCaptionBKColor(COLORREF clr) { m_clrCaptionBk = clr; }
    void SetCaptionColor(COLORREF clr) { m_clrCaption = clr; }
    void SetNeedChangeColor(DWORD dwNeed) { m_dwNeedChangeColor = dwNeed; }
    void SetNeedDrawSpliter(DWORD dwNeed) { m_dwNeedDrawSpliter = dwNeed; }
    COLORREF GetBkgndColor() const { return m_clrBackground; }

    // Sets the window text (into the own copy) and repaints the caption at once.
    void SetWindowTextEx(const CString& StrText);
    // Lays out the caption, frames and buttons again from the window's geometry and styles.
    void CalcNcSize();
    // Paints the whole non-client area.
    virtual void DrawMyNcPaint(CWindowDC& dc);
    // The caption buttons: cells of the button strip with a GDI+ surface, glyphs without.
    void DrawSCButtons(CWindowDC& dc, Gdiplus::Graphics* pGraphics);

    // Read-only views for owners and tests.
    int GetButtonState() const { return m_nButtonState; }
    DWORD GetHover() const { return m_dwHover; }
    bool IsCloseOnly() const { return m_bCloseOnly; }
    bool IsToolWindow() const { return m_bToolWindow; }
    const CRect& GetMinRect() const { return m_rcMin; }
    const CRect& GetMaxRect() const { return m_rcMax; }
    const CRect& GetCloseRect() const { return m_rcClose; }
    const CRect& GetCaptionRect() const { return m_rcCaption; }
    bool HasStripImage() const { return m_pStripImage != NULL; }

    enum { CaptionHeight = 30 };

protected:
    void Construct(DWORD dwSkinBackground, COLORREF clrBackground);
    COLORREF GetBackColor();
    // Runs on WM_CLOSE before the default handling.
    virtual void OnClickClose() {}
    virtual void DoDataExchange(CDataExchange* pDX);

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnNcPaint();
    afx_msg void OnPaint();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnNcMouseLeave();
    afx_msg LRESULT OnSetWindowText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetWindowText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetWindowTextLength(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // A screen point in window coordinates, as the layout rectangles are.
    CPoint ScreenToWindowPoint(CPoint point) const;
    // Repaints the caption from 5 pixels left of the minimise button to its right end, now.
    void RedrawButtonArea();
    void DrawGlyph(CDC& dc, const wchar_t* pszGlyph, CRect rect, COLORREF clr);
    COLORREF SkinColor(int nKey, COLORREF clrDefault) const;

    bool m_bNeedDragScale;
    COLORREF m_clrCaptionStart;
    COLORREF m_clrCaptionEnd;
    COLORREF m_clrCaptionText;
    COLORREF m_clrButtonGlyph;
    COLORREF m_clrCaptionBk;
    COLORREF m_clrFrame;
    COLORREF m_clrCaption;
    COLORREF m_clrBackground;
    DWORD m_dwNeedChangeColor;
    DWORD m_dwNeedDrawSpliter;
    DWORD m_dwFitWorkArea;
    DWORD m_dwSkinBackground;
    CString m_StrOwnText;
    DWORD m_dwOwnText;
    CRect m_rcMin;
    CRect m_rcMax;
    CRect m_rcClose;
    CRect m_rcCaption;
    CRect m_rcLeft;
    CRect m_rcRight;
    CRect m_rcBottom;
    CRect m_rcTop;
    Gdiplus::Image* m_pStripImage;
    HBRUSH m_hBackBrush;
    HBRUSH m_hWhiteBrush;
    bool m_bToolWindow;
    bool m_bStaticTextColor;
    DWORD m_dwHover;
    int m_nBorderWidth;
    bool m_bCloseOnly;
    int m_nButtonState;
};
