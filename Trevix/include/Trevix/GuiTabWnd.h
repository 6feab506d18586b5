#pragma once
// CGuiTabWnd: an owner-drawn row (or column) of tabs in a child window of its own.
//
//     CGuiTabWnd tabs;
//     tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pParent, 2000);
//     tabs.Addtab(L"上海", L"SH", L"上", L"", L"");
//     // the parent gets WM_NOTIFY TCN_SELCHANGE (wParam = 2000) when the user picks a tab
//
// The strip keeps one CGuiTab per tab, lays them out over its client area by one of four
// layout styles, paints them double-buffered in plain colours, a vertical gradient or from
// bitmap or PNG strips, and tells its notify window (the parent given to Create) with
// WM_NOTIFY, sent: TCN_SELCHANGE after a selection by click, by SetCurtab, and after DeleteTab
// while a current tab remains; TABN_DELETING before DeleteTab removes a tab. A callback
// (CGuiTabWndCB) may consume a click before it selects. Layout changes lay out and repaint at
// once. User-interface thread only; the language status is shared by every strip.
#include <Trevix/GuiDrawLayer.h>
#include <Trevix/GuiTab.h>
#include <Trevix/GuiTabWndCB.h>
#include <Trevix/TrevixApi.h>
#include <Trevix/XTipWnd.h>
#include <fw/Core.h>
#include <fw/Gdi.h>
#include <fw/Window.h>

namespace Gdiplus
{
class Image;
}

// Sent before a tab is deleted (the tab still exists while the notify window handles it).
#define TABN_DELETING 6024

class TREVIX_API CGuiTabWnd : public CWnd
{
public:
    enum Style
    {
        STYLE_GRADIENT = 0,  // vertical gradient fill
        STYLE_SOLID = 1,     // any nonzero value: solid fill
    };
    enum AlingTab
    {
        ALN_TOP = 0,     // 0 and 1: side by side along the width
        ALN_BOTTOM = 1,
        ALN_LEFT = 2,    // 2 and 3: stacked along the height
        ALN_RIGHT = 3,
    };
    enum E_LayoutStyle
    {
        ELSEqualShare = 0,  // equal share, or the fixed tab length when one is set
        ELSImageSize = 1,
        ELSWishWidth = 2,
        ELSFitText = 3,
    };
    enum E_GrapicStyle
    {
        EGSBitmap = 0,
        EGSPng = 1,
    };

    CGuiTabWnd();
    virtual ~CGuiTabWnd();

    // Creation and records -------------------------------------------------------------------------
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void Addtab(CString strTitle, CString strAltTitle, CString strShortTitle, CString strTip, CString strValue);
    void DeleteTab(int nTab);
    void DeleteAll();
    void SetCurtab(int nTab, bool bNoNotify = false);
    int GetCount() const { return m_nCount; }
    int GetCurtab() const { return m_nCurrent; }
    BOOL IsValid() const { return m_nCurrent >= 0 && m_nCurrent < m_nCount; }
    CGuiTab GetTab(UINT nTab) const;
    BOOL GetTabRect(CRect& rect, long nTab) const;
    // Screen position of the tab's top-left corner; (-1, -1) for no such tab.
    CPoint GetLeftTopPoint(long nTab);
    // nTab must be an index of the records (else CInvalidArgException).
    CString GetTabsTitle(int nTab) const;
    void SetTabsTitle(int nTab, CString strTitle, CString strAltTitle);
    CString GetTabsValue(int nTab) const;
    void SetTabsValue(int nTab, CString strValue);
    void SetTabMenu(int nTab, UINT nMenuID);
    void SetTabIcon(int nTab, UINT nIcon);

    // Look and layout (the starred ones lay out again) -------------------------------------------
    void SetALingTabs(AlingTab eAlign);  // *
    int SetTabSpace(int nSpace);         // *, answers the previous space
    void SetLayoutStyle(E_LayoutStyle eStyle) { m_eLayoutStyle = eStyle; }
    void SetGraphicStyle(E_GrapicStyle eStyle) { m_eGraphicStyle = eStyle; }
    void SetStyle(Style eStyle) { m_eStyle = eStyle; }
    void SetTabLength(int nLength) { m_nTabLength = nLength; }
    void SetCustomWishWidth(int nWidth) { m_fWishWidth = static_cast<float>(nWidth); }
    void SetVSpliterLineWidth(int nWidth) { m_nSplitterLineWidth = nWidth; }
    void SetTipTitle(CString strTitle) { m_strTipTitle = strTitle; }
    void SetUserCB(CGuiTabWndCB* pCallback) { m_pCallback = pCallback; }
    void SetTabBkColor(COLORREF clrNormal, COLORREF clrSelected);
    void GetTabBkColor(DWORD& clrNormal, DWORD& clrSelected) const;
    void SetTabTextColor(COLORREF clrNormal, COLORREF clrSelected);
    void GetTabTextColor(DWORD& clrNormal, DWORD& clrSelected) const;
    void SetTabFrameColor(DWORD clrFrame) { m_clrFrame = clrFrame; }
    void GetTabFrameColor(DWORD& clrFrame) const { clrFrame = m_clrFrame; }
    // Mode 0: a plain background colour. Otherwise tabs are drawn from the tab bitmap, which
    // holds nStates states stacked (normal, hot, selected), over the background bitmap.
    void SetBkGround(DWORD dwImageMode, DWORD clrBk, UINT nTabBitmapID, UINT nSecondBitmapID, int nStates,
                     UINT nBkBitmapID);
    // Tabs from a PNG image of nStates stacked states (not owned); ignored unless both are set.
    void SetPngBkGround(Gdiplus::Image* pImage, Gdiplus::Image* pSecondImage, DWORD nStates, UINT nBkBitmapID);
    // Icons cx wide from a bitmap resource, crMask transparent.
    void SetImageList(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    // Tabs from nBegin on are laid out, hit and drawn; nEnd ends the drawn range of PNG tabs.
    void SetShowBeginIndex(long nBegin, long nEnd);
    bool SetFontHeight(int nHeight);
    bool SetFontByName(const CString& strFace, BYTE nCharSet);
    bool SetFontByLF(const LOGFONT& font);
    virtual void StyleDispl(DWORD dwStyle);
    DWORD GetStyleDispl() const { return m_dwDisplayStyle; }
    static void SetLanguageStatus(long nStatus) { m_bChooseSimpled = static_cast<unsigned long>(nStatus); }
    static bool GetLanguageStatus() { return m_bChooseSimpled != 0; }

    // Measuring ------------------------------------------------------------------------------------------
    int GetFitFontW();
    int GetFitHorW();
    CSize GetWindowWishSize();

    // Layout and drawing ------------------------------------------------------------------------------
    void RecalLayout();
    virtual void Drawtabs(CDC* pDC);
    virtual void AjustTabs(CRect& rect);
    void DrawTab(CDC* pDC, long nTab);
    void DrawImageTab(CDC* pDC, long nTab);
    void FillWithBitmap(CDC* pDC, UINT nBitmapID, const CRect& rect);

    // The language status of every strip: nonzero shows titles, 0 alternate titles.
    static unsigned long m_bChooseSimpled;

protected:
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSysColorChange();
    afx_msg void OnDestroy();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

private:
    CGuiTabWnd(const CGuiTabWnd&);
    CGuiTabWnd& operator=(const CGuiTabWnd&);

    CSize GetTabWishSize(long nTab);
    void GetSuitableDisplayShortName(CDC* pDC, const CRect& rect, const CString& strText, CString& strOut);
    bool IsHorizontal() const { return m_eAlign == ALN_TOP || m_eAlign == ALN_BOTTOM; }
    const CString& ShownTitle(const CGuiTab* pTab) const;
    int HitTab(CPoint point) const;
    void Notify(int nCode);
    void FillTab(CDC* pDC, const CRect& rcTab, long nTab, bool bCurrent);
    void DrawTabText(CDC* pDC, const CRect& rcTab, const CGuiTab* pTab, bool bCurrent);

    DWORD m_dwDisplayStyle;
    CPtrArray m_pArray;           // CGuiTab*, owned
    CSize m_sizeImage;
    int m_nCount;
    int m_nCurrent;
    CRect m_rectClient;
    CRect m_rectLayout;
    CImageList m_imageList;
    Style m_eStyle;
    GuiDrawLayer m_drawLayer;
    CWnd* m_pNotifyWnd;
    AlingTab m_eAlign;
    E_LayoutStyle m_eLayoutStyle;
    E_GrapicStyle m_eGraphicStyle;
    CXTipWnd m_tipWnd;
    CString m_strTipTitle;
    CPoint m_ptLastMouse;
    CFont m_font;
    CFont m_fontBold;
    BOOL m_bImageMode;
    COLORREF m_clrBackground;
    UINT m_nTabBitmapID;
    UINT m_nSecondBitmapID;
    UINT m_nBkBitmapID;
    CBitmap m_bmpTabs;            // the tab bitmap's states, loaded by SetBkGround
    Gdiplus::Image* m_pPngImage;
    Gdiplus::Image* m_pSecondPngImage;
    COLORREF m_clrTabBk;
    COLORREF m_clrTabBkSelected;
    COLORREF m_clrTabText;
    COLORREF m_clrTabTextSelected;
    COLORREF m_clrFrame;
    int m_nTabSpace;
    int m_nImageTabWidth;
    int m_nImageTabHeight;
    int m_nSplitterLineWidth;
    int m_nTabLength;
    float m_fWishWidth;
    int m_nHotTab;
    int m_nShowBegin;
    int m_nShowEnd;
    CGuiTabWndCB* m_pCallback;
};
