#pragma once
// CXTipWnd: a small popup showing a multi-line tip, with an optional title band, beside the
// mouse. The grid shows its cells' tips with it, the tab strip its tab tips.
//
//     CXTipWnd tip;                 // member of the owner
//     tip.Create(this);             // once the owner's window exists
//     tip.Show(point, L"line 1\nline 2", L"Title", ESTTDefault, false);
//     ...                           // while it is shown, the owner passes its messages to
//     tip.PreTranslateMessage(pMsg);// the tip, so clicks and keys reach their window
//
// The tip sizes itself to its text (lines in its own font, at most a third of the work area
// wide, at most eleven lines and "... ..."), stays inside the work area, hides itself at the
// first tick of its timer when shown with auto-hide or when its owner is no longer visible, and
// never swallows a click or a key: they go on to the window under the tip or to the owner.
// The owner must outlive the tip window. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

// When Show draws the title band.
enum E_ShowTitle
{
    ESTTDefault = 0,  // when the title is not empty (any value other than 1 and 2 means this)
    ESTTShow = 1,     // always, also an empty band
    ESTTHide = 2,     // never
};

class TREVIX_API CXTipWnd : public CWnd
{
public:
    // Registers the window class "XTipWnd" when the instance has none yet (a failed registration
    // throws the resource exception) and makes the tip font.
    CXTipWnd();
    virtual ~CXTipWnd();

    // The popup (WS_POPUP | WS_BORDER, tool window), hidden, owned by pOwner.
    virtual BOOL Create(CWnd* pOwner);

    // Shows text (lines split at line feeds) near point, given in the owner's client coordinates:
    // 15 pixels right of and below it, moved left or up to stay in the work area. Does nothing
    // when no window of the thread has the focus or the owner is missing or hidden. bAutoHide
    // hides the tip at the first tick of its timer (about 100 ms).
    void Show(CPoint point, const wchar_t* pszText, const wchar_t* pszTitle, E_ShowTitle eShowTitle,
              bool bAutoHide);
    // Hides the window (releasing the mouse capture when the tip holds it); nothing without one.
    void Hide();

    // Clicks are hidden-and-passed to the window under them, keys to the owner; the owner's
    // mouse leaving hides the tip. TRUE when the message was taken.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // State, for the owner and for tests ------------------------------------------------------------
    int GetLineCount() const { return (int)m_listStr.GetCount(); }
    CString GetLine(int nIndex) const;
    BOOL IsTitleShown() const { return m_bShowTitle; }
    int GetTipWidth() const { return m_nWidth; }
    int GetTipHeight() const { return m_nHeight; }
    int GetLineHeight() const { return m_nLineHeight; }
    CFont* GetTipFont() { return &m_font; }

    enum
    {
        HideTimerId = 11,
        HideTimerPeriod = 100,
        MaxLines = 11,  // lines shown at most before "... ..." takes the place of the rest
    };

    // Splits text into lines as Show does: at each line feed (a carriage return before it stays
    // in the line); a last piece of only carriage returns and line feeds is dropped; a twelfth
    // line becomes "... ..." and ends the list; a text without line feed is one line.
    static void SplitLines(const wchar_t* pszText, CStringList& lines);

protected:
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    CXTipWnd(const CXTipWnd&);
    CXTipWnd& operator=(const CXTipWnd&);

    void SetString(const wchar_t* pszText);
    // Line height, width and height from the lines, the title and the tip font.
    void CalcSize();
    BOOL HasFocusInThread() const;

    CWnd* m_pOwner;
    CFont m_font;
    int m_nLineHeight;
    COLORREF m_clrTitleBk;
    COLORREF m_clrBk;
    COLORREF m_clrTitleText;
    COLORREF m_clrText;
    CPoint m_ptPosition;
    int m_nWidth;
    int m_nHeight;
    BOOL m_bShowTitle;
    CString m_StrTitle;
    CStringList m_listStr;
    UINT m_nHideTimerId;
    bool m_bAutoHide;
    UINT m_nHideTimerPeriod;
};
