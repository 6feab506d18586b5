#pragma once
// CXScrollBar: a scroll bar drawn from skin bitmaps, a child static placed beside a window that
// scrolls (a grid uses a pair of them instead of its own scroll bars).
//
//     CXScrollBar bar;
//     bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, pGrid->GetParent(), &rcScreen, nID);
//     bar.SetScrollRange(0, nRows, TRUE);
//     bar.AddMsgListener(hOtherWnd);      // also told of changes made from code
//
// It keeps its own range, position and step. The user's arrow steps and thumb moves reach the
// owner (the parent given at creation) as WM_HSCROLL / WM_VSCROLL (SB_LINEUP, SB_LINEDOWN, or
// SB_THUMBTRACK with the position in the high word; lParam the bar's window) and are sent on to
// the listeners. Range and position set from code are posted to the listeners as WM_XSB_CHANGED
// (wParam the bar's window; lParam 1 for the range, 0 for the position), never to the owner.
//
// Arrow steps stay within [minimum, maximum]; a position set from code is kept as given (the
// thumb stays inside the channel). A vertical bar shows the horizontal bitmaps turned onto the
// vertical axis. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>
#include <map>

// Posted to the listeners when the range or the position is set from code.
#define WM_XSB_CHANGED 0x0700

class TREVIX_API CXScrollBar : public CStatic
{
public:
    CXScrollBar();
    virtual ~CXScrollBar();

    // Creation ---------------------------------------------------------------------------------------
    // pRect in screen coordinates. Style bit 0x1 (SBS_VERT) makes a vertical bar. FALSE without
    // a parent or when the window could not be made.
    BOOL Create(DWORD dwStyle, CWnd* pParent, RECT* pRect, UINT nID);
    // Takes the place of the parent's child nStaticID (hidden); FALSE without either.
    BOOL CreateFromStatic(DWORD dwStyle, CWnd* pParent, UINT nStaticID, UINT nID);

    // Range, position, step ------------------------------------------------------------------------
    void SetScrollRange(int nMin, int nMax, BOOL bRedraw);
    void GetScrolRange(int& nMin, int& nMax) const { nMin = m_nMinPos; nMax = m_nMaxPos; }
    // Returns the previous position; the new one is stored as given.
    int SetScrollPos(int nPos, BOOL bRedraw);
    int GetScrollPos() const { return m_nPos; }
    void SetScrollStep(DWORD dwStep) { m_dwStep = dwStep; }
    DWORD GetScrollStep() const { return m_dwStep; }
    // Moves the bar (parent client coordinates) and keeps its position.
    void SetSBRect(RECT* pRect, BOOL bRedraw);

    // One arrow step (a message to the owner and the listeners), or to an end (listeners only).
    void ScrollLeft();
    void ScrollRight();
    void ScrollUp();
    void ScrollDown();
    void ScrollToMax();
    void ScrollToMin();

    // Listeners: windows told of every change ----------------------------------------------------------
    void AddMsgListener(HWND hWnd);
    void RemoveMsgListener(HWND hWnd);
    int GetMsgListenerCount() const { return (int)m_aListener.GetSize(); }
    // Sends the message to the owner, then to the listeners (FireListener).
    void FireMsg(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // Drops listeners that are gone or are the owner; posts WM_XSB_CHANGED, sends the others.
    void FireListener(UINT nMsg, WPARAM wParam, LPARAM lParam);

    // Look -----------------------------------------------------------------------------------------------
    // 0 the current skin, 1 the white trade set, 2 the black trade set.
    void ChangeScrolBarRes(int nSet);
    int GetScrolBarRes() const { return m_nResSet; }
    // Bitmap ids; -1 for an arrow means the bar has none.
    void SetScrollBarLeftArrowH(int nID) { m_aHorzID[LeftArrow] = nID; }
    void SetScrollBarRightArrowH(int nID) { m_aHorzID[RightArrow] = nID; }
    void SetScrollBarChannelH(int nID) { m_aHorzID[Channel] = nID; }
    void SetScrollBarThumbH(int nID) { m_aHorzID[Thumb] = nID; }
    void SetScrollBarThumbNoColorH(int nID) { m_aHorzID[ThumbPlain] = nID; }
    void SetScrollBarDownArrowV(int nID) { m_aVertID[LeftArrow] = nID; }
    void SetScrollBarUpArrowV(int nID) { m_aVertID[RightArrow] = nID; }
    void SetScrollBarChannelV(int nID) { m_aVertID[Channel] = nID; }
    void SetScrollBarThumbV(int nID) { m_aVertID[Thumb] = nID; }
    void SetScrollBarThumbNoColorV(int nID) { m_aVertID[ThumbPlain] = nID; }
    // TRUE loads the bitmaps from the caller's resources instead of the library's.
    void UseAppRes(BOOL bUse) { m_bUseAppRes = bUse; m_mapBitmapSize.clear(); }
    // Outline of a bar without arrows.
    void SetBorderColor(COLORREF clr) { m_clrBorder = clr; }
    COLORREF GetFrameColor() const { return m_clrFrame; }
    // Nonzero: the thumb's length follows the range.
    void SetDynThumbLength(DWORD dwDyn) { m_dwDynThumbLength = dwDyn; }
    // On: the coloured thumb bitmap; off: the plain one.
    void EnableThumbColor(BOOL bEnable) { m_bThumbColor = bEnable; }
    // Kept for callers; the bitmaps decide the look.
    void SetThumbColor(COLORREF clr) { m_clrThumb = clr; m_bThumbColor = TRUE; }
    void SetThumbHoverColor(COLORREF clr) { m_clrThumbHover = clr; }
    void EnableChannelColor(BOOL bEnable) { m_bChannelColor = bEnable; }
    void EnableThumbGripper(BOOL bEnable) { m_bThumbGripper = bEnable; }
    void SetFaceChemeColor(const COLORREF&) {}

    // State --------------------------------------------------------------------------------------------
    BOOL IsMouseDrag() const { return m_bDragging; }
    BOOL IsHorz() const { return m_bHorizontal; }
    BOOL IsHover() const { return m_bHover; }
    // The bar thickness for a horizontal bar, 16 for a vertical one.
    int GetFitHorW() const { return m_bHorizontal ? m_nThickness : 16; }
    // Client coordinates; (-1, -1, -1, -1) before the first layout or (thumb) without a range.
    CRect GetThumbRect() const { return m_rcThumb; }
    CRect GetFirstArrowRect() const { return m_rcArrow1; }
    CRect GetSecondArrowRect() const { return m_rcArrow2; }
    int GetThumbOffset() const { return m_bHorizontal ? m_nHorzThumbOffset : m_nVertThumbOffset; }

    // Timers of the bar.
    enum
    {
        RepeatTimer = 1,       // 100 ms: one step per pressed arrow
        FirstDelayTimer = 2,   // 150 ms after an arrow was pressed, then the repeat starts
        HoverTimer = 3,        // 50 ms: hover ends when the cursor left the thumb
    };

    // Bitmap slots, horizontal and vertical sets alike (for a vertical set: down, up, ...).
    enum { LeftArrow = 0, RightArrow = 1, Channel = 2, Thumb = 3, ThumbPlain = 4, ImageCount = 5 };

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    CXScrollBar(const CXScrollBar&);
    CXScrollBar& operator=(const CXScrollBar&);

    void InitResurceId(BOOL bRedraw);
    BOOL CreateBar(DWORD dwStyle, CWnd* pParent, const CRect& rcParentClient, UINT nID);
    void LoadHoverCursor();
    // Size of a bitmap resource of the bar ((0, 0) for -1 or when it cannot be loaded); each id
    // is loaded once for its size.
    CSize BitmapSize(int nID) const;
    BOOL LoadBarBitmap(int nID, CBitmap& bitmap) const;

    // Geometry along the bar (x for a horizontal bar, y for a vertical one). Both orientations
    // draw the horizontal bitmaps, so their widths give the arrow and thumb lengths.
    int BarLength() const;
    int ArrowLength(int nSlot) const;
    int ThumbLength() const;
    int& ThumbOffset() { return m_bHorizontal ? m_nHorzThumbOffset : m_nVertThumbOffset; }
    // Arrow and thumb rectangles from the client size, the bitmaps and the offset.
    void CalcLayout();
    void UpdateThumbPosition();
    void LimitThumbPosition();
    void SetPositionFromThumb();
    // The position one step down (-1) or up (+1), within [minimum, maximum]; a message to the owner.
    void StepBy(int nDirection);
    // No arrow pressed, no thumb held or dragged.
    void EndPress();

    // Drawing: the horizontal look into pDC of size cx x cy (a vertical bar draws turned).
    void Draw(CDC* pDC);
    void DrawHorizontal(CDC* pDC, int cx, int cy, int nOffset);
    // The horizontal look drawn sideways and turned onto the vertical axis.
    void DrawVertical(CDC* pDC, int cx, int cy);
    void DrawBitmap(CDC* pDC, int nID, const CRect& rcDest, int nSrcInset) const;
    void DrawNow();

    BOOL m_bUseAppRes;
    int m_aHorzID[ImageCount];
    int m_aVertID[ImageCount];
    CWnd* m_pOwner;
    int m_nHorzThumbOffset;
    int m_nVertThumbOffset;
    int m_nThickness;
    int m_nPos;
    int m_nMinPos;
    int m_nMaxPos;
    int m_nRange;
    DWORD m_dwStep;
    CRect m_rcThumb;
    CRect m_rcArrow1;   // left (horizontal) or top (vertical)
    CRect m_rcArrow2;   // right or bottom
    CRect m_rcClient;
    HCURSOR m_hHoverCursor;
    BOOL m_bHoverCursorCopied;
    COLORREF m_clrThumb;
    COLORREF m_clrThumbHover;
    BOOL m_bThumbColor;
    BOOL m_bChannelColor;
    BOOL m_bThumbGripper;
    BOOL m_bHover;
    BOOL m_bRightPressed;
    BOOL m_bLeftPressed;
    BOOL m_bUpPressed;
    BOOL m_bDownPressed;
    BOOL m_bThumbPressed;
    BOOL m_bDragging;
    BOOL m_bHorizontal;
    int m_nGrabOffset;
    CArray<HWND, HWND> m_aListener;
    COLORREF m_clrBorder;
    COLORREF m_clrFrame;
    DWORD m_dwDynThumbLength;
    int m_nResSet;
    mutable std::map<int, CSize> m_mapBitmapSize;
};
