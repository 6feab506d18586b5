#pragma once
// CBiSplitterWnd: a child window that divides its client area between two panes, side by side
// (vertical split) or stacked, with a movable gap between them. Each pane holds one child window
// (a view or another CBiSplitterWnd, so splitters nest), an optional caption with a close button,
// an optional border and optionally a strip along one edge whose windowless button maximises one
// pane and restores the split. The gap may carry grip buttons that collapse a pane.
//
//     CBiSplitterWnd* pSplit = new CBiSplitterWnd;
//     pSplit->SetAutoDelete(TRUE);
//     pSplit->Create(pParent, CBiSplitterWnd::SS_VERT | CBiSplitterWnd::SS_POS_RELATIVE, nId);
//     pSplit->CreatePane(0, CBiSplitterWnd::PS_BORDER1 | CBiSplitterWnd::PS_SMALLCAPTION, L"行情", pView0);
//     pSplit->CreatePane(1, 0, L"", pView1);
//     pSplit->SetRadio(0.3, 0);
//
// The splitter keeps the split in pixels and as a ratio, maximises one pane by F9 (the host
// calls SetRadio(GetF9Ratio(view), 1)), deletes the views of a pane dragged against the edge
// through its host (WM_LAYOUT_DELETEVIEW; the host can lock the layout) and writes its subtree as
// a "DualSplitWnd" XML element. Views are never owned: deleting them is the host's work. With
// SetAutoDelete the object deletes itself after its window is destroyed.
// User-interface thread only.
#include <Trevix/NCButton.h>
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

class TiXmlElement;

class TREVIX_API CBiSplitterWnd : public CWnd
{
    DECLARE_DYNCREATE(CBiSplitterWnd)
public:
    // Splitter styles (Create, AcquireStyles, ChangeStyles).
    enum
    {
        SS_VERT = 0x0001,             // panes side by side, the gap moves horizontally
        SS_HORZ = 0x0002,             // panes stacked
        SS_ORIENTATION = 0x0003,
        SS_POS_SECOND_KEEPS = 0x0008, // on resize the second pane keeps its size
        SS_POS_RELATIVE = 0x0010,     // on resize the position scales with the window
        SS_POS_RULE = 0x001C,         // any other value: the first pane keeps its size
        SS_3D = 0x0020                // three-dimensional borders, captions and buttons
    };
    // Pane styles (CreatePane, AcquirePaneStyles, ChangePaneStyles).
    enum
    {
        PS_BORDER_MASK = 0x0003,      // border width 0-3
        PS_CAPBORDER_MASK = 0x000C,   // caption border 0-3 (0x4 single line, 0x8 double line)
        PS_SMALLCAPTION = 0x0010,
        PS_LARGECAPTION = 0x0020,
        PS_CAPTION_MASK = 0x0030,
        PS_LOOK_MASK = 0x01C0,        // look of the buttons: 0x40, 0x80 or 0x100
        PS_CLOSEBTN = 0x0200,
        PS_GRIP_LARGE = 0x0400,
        PS_GRIP_SMALL = 0x0800,
        PS_GRIP_MASK = 0x0C00,
        PS_STRIP_RIGHT = 0x1000,      // the strip styles act only as the whole style word
        PS_STRIP_LEFT = 0x2000,
        PS_STRIP_TOP = 0x4000,
        PS_STRIP_BOTTOM = 0x8000
    };
    enum
    {
        ID_STRIP_SIDE = 6600,         // the side strip's button (0x19C8)
        ID_STRIP_END = 6601           // the end strip's button (0x19C9)
    };
    // The F9 ratios: first pane maximised, second pane maximised (the float nearest 1e-8).
    static const double F9RatioFirst;
    static const double F9RatioSecond;

    // A button drawn by the splitter (no window); state 2 normal, 0 hot, 1 pressed.
    class TREVIX_API CBtn
    {
    public:
        CBtn();
        CBtn(const CBtn& other);
        CBtn& operator=(const CBtn& other);
        virtual ~CBtn();
        void MoveToX(int x);
        void MoveToY(int y);

        CRect m_rect;
        int m_nState;
    };

    // The gap between the panes and its two grip buttons (index = pane).
    class TREVIX_API CGap
    {
    public:
        CGap();
        void ShowGap(bool bShow) { m_bVisible = bShow; }
        void HideGap(bool bHide) { m_bVisible = bHide; }
        int IsVisible() const { return m_bVisible; }
        void MoveGapToX(int x);
        void MoveGapToY(int y);

        CRect m_rect;
        int m_bVisible;
        CBtn m_btn[2];
    };

    class TREVIX_API CPane
    {
    public:
        CPane();
        virtual ~CPane();
        BOOL IsGripped() const { return m_bGripped; }
        BOOL IsVisible() const { return m_bVisible; }
        // Marks or unmarks the pane for deletion; a nested splitter passes it to both its panes,
        // a layout-aware view gets WM_LAYOUT_TRACKDEL.
        void SetTrackDelFlag(DWORD dwFlag);

        UINT m_nStyles;
        BOOL m_bGripped;
        BOOL m_bVisible;
        CWnd* m_pView;
        CString m_strCaption;
        CRect m_rcPane;
        CRect m_rcCaption;
        CBtn m_btnClose;
        CRect m_rcView;
        CRect m_rcSideStrip;
        CRect m_rcEndStrip;
        DWORD m_dwTrackDel;
    };

    CBiSplitterWnd();
    virtual ~CBiSplitterWnd();

    // Creation and panes
    virtual BOOL Create(CWnd* pParent, UINT nStyles, UINT nID);
    virtual BOOL CreatePane(UINT nPane, UINT nStyles, const wchar_t* pszCaption, CWnd* pView);
    virtual CWnd* CreateView(CRuntimeClass* pViewClass, UINT nID, CCreateContext* pContext);
    virtual CWnd* CreateView(CRuntimeClass* pWndClass, UINT nID);
    virtual CWnd* CreateView(CRuntimeClass* pSplitterClass, UINT nID, UINT nSplitterStyles);
    virtual UINT AcquireStyles();
    virtual void ChangeStyles(UINT nRemove, UINT nAdd);
    virtual UINT AcquirePaneStyles(UINT nPane);
    virtual void ChangePaneStyles(UINT nPane, UINT nRemove, UINT nAdd);
    virtual void AssignViewToPane(UINT nID, UINT nPane);
    virtual void RecalcLayout();
    virtual void HidePane(CWnd* pView);
    virtual void HidePane(UINT nPane);
    virtual void ShowPane(UINT nPane);
    virtual void ShowPane(CWnd* pView);
    virtual void GripPane(UINT nPane);
    virtual void SetActivePane(UINT nPane);
    virtual int GetActivePane() { return m_nActivePane; }
    virtual BOOL IsPaneVisible(UINT nPane);
    virtual BOOL IsWndVisible();
    virtual CWnd* GetView(UINT nID);

    BOOL IsAutoDelete() const { return m_bAutoDelete; }
    void SetAutoDelete(BOOL bAutoDelete) { m_bAutoDelete = bAutoDelete; }
    CWnd* GetPaneView(UINT nPane) const;
    UINT GetPaneViewID(UINT nPane) const;
    int GetViewPaneID(CWnd* pView) const;
    CString GetPaneCaptionText(UINT nPane) const;
    void SetPaneCaptionText(UINT nPane, const CString& strCaption);
    void SetSplitterPos(int nPos);
    int GetSplitterPos() const { return m_nSplitterPos; }
    void SetSplitterGap(UINT nGap);
    UINT GetSplitterGap() const { return m_nGapWidth; }
    void SetSplitterParam(long lRightRect, long lTopRect, DWORD dwCanDrag, DWORD dwShowFirst, DWORD dwNoGap);
    void SetCanDrag(bool bCanDrag) { m_dwCanDrag = bCanDrag ? 1 : 0; }
    void TestMaxPane(DWORD dwMax, UINT nPane);
    void OnlyShowFirst();
    bool BeVSplit() const { return (m_nStyles & SS_ORIENTATION) == SS_VERT; }
    bool BeTracking() const { return m_nTracking == 1; }

    // Ratio, F9 maximise, the layout lock, pane deletion and the layout XML
    void SetRadio(double dRatio, DWORD dwF9);
    void SetRadioXml(double dRatio) { m_dRatioXml = dRatio; }
    void AdjustLayoutByRadioXml();
    void RecalcRatio();
    double GetRatio() const { return m_dRatio; }
    double GetF9Ratio(CWnd* pView) const;
    CWnd* GetF9MaxPane() const;
    // True while a pane is maximised by F9 (its own flag: a saved ratio may be 0).
    bool IsF9Maximised() const { return m_bF9Max; }
    void SetF9LockSplit(DWORD dwLock);
    DWORD IsF9LockSplit();
    BOOL IsLockedSplit();
    void DelPane(UINT nPane);
    void DelAllChildTamselView(CBiSplitterWnd* pSplitter);
    CString ToXml(CView* pActiveView);
    DWORD FromXml(TiXmlElement* pElement);
    static const char* GetXmlElementValue() { return "DualSplitWnd"; }
    static const char* GetXmlElmAttrBiSplitIsH() { return "isH"; }
    static const char* GetXmlElmAttrBiSplitScale() { return "Scale"; }
    static const char* GetXmlElmAttrBiSplitRightRect() { return "RightRect"; }
    static const char* GetXmlElmAttrBiSplitTopRect() { return "TopRect"; }
    static const char* GetXmlElmAttrBiSplitCanDrag() { return "CanDrag"; }
    static const char* GetXmlElmAttrBiSplitShowFirst() { return "ShowFirst"; }

    // The deletion hatch, XOR-drawn: drawing it again erases it.
    void DrawDelPane(CDC* pDC, const CRect& rect);
    void DrawTrackerDelPane(const CRect& rcTracker);

    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    // A glyph of the Marlett font as a 1-bit device-independent bitmap.
    struct T_Glyph
    {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
        BYTE* pBits;
    };

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void PostNcDestroy();

    static int BorderWidth(UINT nStyles) { return nStyles & PS_BORDER_MASK; }
    static int CaptionBorderWidth(UINT nStyles) { return (nStyles >> 2) & 3; }
    static int OtherPane(int nPane) { return nPane ^ 1; }
    void SetPaneEmpty(CPane* pPane);
    void RecalcGap(int nLeft, int nTop, int nRight, int nBottom);
    void RecalcPane(int nPane, const CRect& rcPane);
    void RecalcSplit(const CRect& rcClient, bool bStacked);
    void GetPaneMinMaxInfo(int nPane, MINMAXINFO& info);
    void InitMinMaxInfo(MINMAXINFO& info);
    int CaptionHeight(UINT nStyles) const;
    // The pane for a strip button command or paint: exactly one strip style.
    static bool IsSideStrip(UINT nStyles) { return nStyles == PS_STRIP_RIGHT || nStyles == PS_STRIP_LEFT; }
    static bool IsEndStrip(UINT nStyles) { return nStyles == PS_STRIP_TOP || nStyles == PS_STRIP_BOTTOM; }
    bool IsCreatedStripButton(const CNCButton& button) const { return button.m_pParent != NULL; }

    // Drawing resources
    void UpdateSysColors();
    void UpdateSysMetrics();
    void UpdateSysImages();
    void InitImageRes();
    void LoadStripImages(bool bSide);
    void FreeGlyphs();
    void DrawPane(CDC* pDC, int nPane);
    void DrawCaption(CDC* pDC, int nPane);
    void DrawCloseBtn(CDC* pDC, int nPane);
    void DrawGripBtn(CDC* pDC, int nPane);
    void DrawBtn(CDC* pDC, CBtn* pBtn, int nGlyph, UINT nPaneStyles, BYTE bSmallGlyph);
    void DrawSplitterGap(CDC* pDC, const CRect& rcGap);
    void DrawRightRect(CDC* pDC, int nPane);
    void DrawTopRect(CDC* pDC, int nPane);
    void DrawTracker(const CRect& rect);
    void Draw3dRect(CDC* pDC, CRect& rect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void RedrawBtn(CBtn* pBtn);
    Gdiplus::Image* SideStripImage() const;
    Gdiplus::Image* EndStripImage() const;

    // Mouse and tracking
    void StartTracking(int nHit);
    void TrackSplitter(CPoint point);
    DWORD StopTracking();
    int HitTest(CPoint point) const;
    long TRightBtnHitTest(CPoint point);
    long TTopBtnHitTest(CPoint point);
    CBtn* TrackedButton();
    void MarkPaneForDelete(int nPane, bool bMark);
    // Takes back every deletion mark and its hatch; the views paint again.
    void UnmarkPanes();

    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnPaint();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnCancelMode();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    DECLARE_MESSAGE_MAP()

    // Strip buttons and their state
    CNCButton m_btnSide;
    Gdiplus::Image* m_pImgLeft;
    Gdiplus::Image* m_pImgRight;
    int m_bSideToggled;
    int m_bSideShown;
    int m_nSideHoverId;
    int m_nSideStripWidth;
    CNCButton m_btnEnd;
    Gdiplus::Image* m_pImgTop;
    Gdiplus::Image* m_pImgBottom;
    int m_bEndToggled;
    int m_bEndShown;
    int m_nEndHoverId;
    int m_nEndStripHeight;

    CPane m_aPane[2];
    BOOL m_bAutoDelete;
    UINT m_nStyles;
    int m_nActivePane;

    COLORREF m_clrShadow;
    COLORREF m_clrHighlight;
    COLORREF m_clrWindowFrame;
    COLORREF m_clrFace;
    COLORREF m_clrLine;
    COLORREF m_clrLight;
    COLORREF m_clrDark;

    UINT m_nGapWidth;
    CGap m_gap;
    int m_nSplitterPos;
    int m_nRecordedPos;
    int m_nRecordedExtent;

    HCURSOR m_hcurSizeWE;
    HCURSOR m_hcurSizeNS;
    HCURSOR m_hcurArrow;
    int m_nSmCaptionHeight;
    int m_nCaptionHeight;
    CSize m_sizeCaptionBtn;
    CFont m_fontSmCaption;
    CFont m_fontSmGlyph;
    CFont m_fontCaption;
    CFont m_fontGlyph;
    int m_nTracking;
    CRect m_rcTracker;
    wchar_t m_aGlyphChars[5];
    T_Glyph m_aGlyphLarge[5];
    T_Glyph m_aGlyphSmall[5];
    BOOL m_bMouseLeaveArmed;

    double m_dRatio;
    double m_dRatioF9;
    double m_dRatioXml;
    bool m_bF9Max;

    long m_lRightRect;
    long m_lTopRect;
    DWORD m_dwCanDrag;
    DWORD m_dwShowFirst;
    DWORD m_dwNoGap;
};
