#pragma once
// CNCButton: a button without a window of its own. It lives inside a parent window, keeps a
// rectangle in that window's coordinates (window coordinates, so it can sit in a caption or
// frame; client coordinates with SetClientDC) and is painted with GDI+, either by itself into
// the parent's device context (Refresh) or by its owner into a Graphics the owner supplies
// (DrawButton). The owner forwards the mouse (MouseHover, MouseLeave, LButtonDown, LButtonUp,
// PtInButton); a click posts WM_COMMAND (wParam the control id, lParam 0) to the parent.
//
//     CNCButton button;
//     button.CreateButton(L"复位", &rect, this, NULL, 1, 8440);
//     button.SetFont(L"微软雅黑", 10, Gdiplus::FontStyleRegular, 1, 1);
//     // in OnLButtonDown: if (button.PtInButton(point, 0)) button.LButtonDown(TRUE);
//     // in OnPaint:       Gdiplus::Graphics graphics(dc.m_hDC); button.DrawButton(&graphics);
//
// Colour words: every Gdiplus::Color of the button is read like a COLORREF (red in the lowest
// byte, the top byte ignored) and drawn opaque. Images stay the caller's unless SetAutoFreeImage
// is on; a copy of a button that owns its images gets images of its own. The fields are public:
// owners set colours and flags directly. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>
#include <objidl.h>
#include <gdiplus.h>
#include <string>

class TREVIX_API CNCButton
{
public:
    // A caption font: face, size in points, GDI+ style and the alignment of the captions.
    struct TREVIX_API T_NcFont
    {
        T_NcFont();
        T_NcFont(const T_NcFont& other);
        T_NcFont& operator=(const T_NcFont& other);

        CString m_StrName;
        float m_Size;
        int m_iStyle;              // Gdiplus::FontStyle bits
        unsigned long m_bHCenter;  // nonzero: centred horizontally, else near
        unsigned long m_bVCenter;  // nonzero: centred vertically, else near
    };

    CNCButton();
    CNCButton(const CNCButton& other);
    CNCButton& operator=(const CNCButton& other);
    virtual ~CNCButton();

    // Creation: stores the caption (when given), rectangle, parent, images, state count and id,
    // and reads the selection flags text.
    void CreateButton(const wchar_t* pszCaption, LPRECT pRect, CWnd* pParent, Gdiplus::Image* pImage = NULL,
                      unsigned int nCount = 4, unsigned int nID = 0, Gdiplus::Image* pImgOverlay = NULL,
                      Gdiplus::Image* pImgAlternate = NULL, CString strSelFlags = L"");

    // Mouse and commands, forwarded by the owner. A nonzero redraw paints the button at once.
    void LButtonDown(int bRedraw = TRUE);
    void LButtonUp(int bRedraw = TRUE);
    void RButtonUp(int bRedraw = TRUE);
    void MouseHover(int bRedraw = TRUE);
    void MouseLeave(int bRedraw = TRUE);
    void SetMouseLeave();
    BOOL IsNormal() const;
    void DoCommand();
    void DoCommandNoUI();
    void SetCheck(BOOL bCheck, int bRedraw = TRUE);
    void SetCheckStatus(BOOL bCheck, int bRedraw = TRUE);
    BOOL GetCheck() const { return m_bCheck; }
    void EnableButton(BOOL bEnable, int bRedraw = TRUE);
    BOOL IsEnable() const { return m_bDisable != 1; }
    void SetPressed(BOOL bPressed) { m_bPressed = bPressed; }
    BOOL PtInButton(CPoint& point, unsigned long ulIgnoreState = 0) const;

    // Geometry
    void SetRect(LPCRECT pRect) { m_rcRect = pRect != NULL ? CRect(pRect) : CRect(); }
    // The rectangle, empty while the button is disabled or invisible.
    void GetRect(CRect& rect) const;
    CRect GetRect() const { return m_rcRect; }
    void SetAreaOffset(const CRect& rcInsets) { m_rcArea = rcInsets; }
    CRect GetAreaOffset() const { return m_rcArea; }
    void SetOffsetEnable(BOOL bEnable) { m_bOffset = bEnable; }

    // Texts and look
    void SetCaption(CString strCaption, int bRedraw = FALSE, int nWhich = 1);
    CString GetCaption(int nWhich = 1) const { return nWhich != 0 ? m_strCaption : m_strCaption2; }
    void SetWindowTextW(const CString& strText);
    void SetSubCaption(CString strSubCaption, int bRedraw = FALSE);
    CString GetSubCaption() const { return m_strSubCaption; }
    void SetDescription(const CString& str) { m_strDescription = str; }
    CString GetDescription() const { return m_strDescription; }
    void SetValue(const CString& str) { m_strValue = str; }
    CString GetValue() const { return m_strValue; }
    // Keeps the replaced image as the backup image; null is ignored.
    void SetImage(Gdiplus::Image* pImage, int bRedraw = FALSE);
    // Deletes the replaced image; null is ignored.
    void ChangeImage(Gdiplus::Image* pImage, int bRedraw = FALSE);
    Gdiplus::Image* GetImage() const { return m_pImage; }
    void SetBackupImage(Gdiplus::Image* pImage) { m_pImageBackup = pImage; }
    Gdiplus::Image* GetBackupImage() const { return m_pImageBackup; }
    void SetImageCount(unsigned int nCount, int bRedraw = FALSE);
    void SetShowCaption(BOOL bShow, int bRedraw = FALSE);
    BOOL IsShowCaption() const { return m_bShowCaption; }
    void SetFont(const wchar_t* pszFace, float fSize, Gdiplus::FontStyle style, unsigned long bHCenter,
                 unsigned long bVCenter);
    void SetFont(const T_NcFont& font) { m_fontText = font; }
    void SetSubFont(const T_NcFont& font) { m_fontSubText = font; }
    void SetTextColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress);
    void SetSubTextColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress);
    void SetTextFrameColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress);
    void SetTextBkgColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress);
    void SetCustomLineColor(Gdiplus::Color clr) { m_clrCustomLine = clr; }
    void SetBtnBkgColor(COLORREF clr) { m_clrBtnBkg = clr; }
    void SetTextOffPos(CPoint pt) { m_ptTextOff = pt; }
    void SetSubTextOffPos(CPoint pt) { m_ptSubTextOff = pt; }
    void SetBorderSize(int nSize);
    void SetSubBorderSize(int nSize);
    void SetClientDC(BOOL bClient) { m_bClientDC = bClient; }
    void SetNoWrap() { m_bNoWrap = TRUE; }
    void SetNeedDBuffering(BOOL bNeed) { m_bDBuffering = bNeed; }
    void SetTextVertical(bool bVertical) { m_bTextVertical = bVertical; }
    void SetChangeTextColor(bool bChange) { m_bChangeTextColor = bChange; }
    void SetChangeStatus(bool bChange) { m_bChangeStatus = bChange; }
    bool GetChangeStatus() const { return m_bChangeStatus; }
    void SetCustomFrameLineSign(bool bCustom) { m_bCustomFrameLine = bCustom; }
    void SetDrawCustomLine(bool bTop, bool bLeft, bool bRight, bool bBottom);
    void SetDrawBkImageMode(bool bStretch) { m_bStretchImage = bStretch; }
    void EnableDrawEx(bool bTabStyle) { m_bTabStyle = bTabStyle; }
    void SetDrawExLine(bool bLeft, bool bRight);
    void SetParentWnd(CWnd* pParent) { m_pParent = pParent; }
    void SetParentFocus(BOOL bFocus) { m_bParentFocus = bFocus; }
    void SetVisiable(BOOL bVisible) { m_bVisible = bVisible; }
    BOOL IsVisiable() const { return m_bVisible; }
    void SetSysIndex(int nIndex) { m_nSysIndex = nIndex; }
    int GetSysIndex() const { return m_nSysIndex; }
    void SetAutoFreeImage(BOOL bAutoFree) { m_bAutoFreeImage = bAutoFree; }
    void SetGroupId(int nId) { m_nGroupId = nId; }
    int GetGroupId() const { return m_nGroupId; }
    void SetUserData(long lData, std::string strExtra = std::string());
    long GetUserData() const { return m_lUserData; }
    std::string GetExtraData() const { return m_strExtraData; }
    void AddChildMenu(CWnd* pMenu) { m_pChildMenu = pMenu; }
    CWnd* GetChildMenu() const { return m_pChildMenu; }
    unsigned int GetControlId() const { return m_nControlId; }
    BOOL GetCreate() const { return m_bCreate; }
    void SetCreate() { m_bCreate = TRUE; }
    void SetNotCreate() { m_bCreate = FALSE; }

    // Painting: now into the parent's DC, or into the caller's graphics.
    void Refresh();
    virtual void DrawButton(Gdiplus::Graphics* pGraphics);
    virtual void DrawSysButton(Gdiplus::Graphics* pGraphics, int nIndex);

    // Selection flags: "kind(any text:number)" with kind indexselect, dynamicselect or hotselect.
    void SpliterSelStockFlags(CString strFlags);
    void UpdateSelStockStatus();
    void SetSelectStockFlagAndDaPanStatus(unsigned long ulSelectFlags, unsigned long ulHotFlags,
                                          unsigned int uIndexStatus);

    // The language of the captions, shared by every button: 1 the caption always, 0 the second
    // caption when it is not empty.
    static void SetLanguageStatus(long lStatus) { m_bChooseSimpled = (unsigned long)lStatus; }
    static bool GetLanguageStatus() { return m_bChooseSimpled != 0; }
    static unsigned long m_bChooseSimpled;

protected:
    BOOL IsWindow() const;
    void DrawButtonEx(Gdiplus::Graphics* pGraphics);
    void ShowText(Gdiplus::Graphics* pGraphics, Gdiplus::RectF& rcLayout);
    // Cuts the text to fit the layout, ending it with "..." (see the source for the rule).
    void CheckCaptionLen(CString& strText, const Gdiplus::RectF& rcLayout, const Gdiplus::RectF& rcMeasured) const;
    // The image row of the state: disabled, pressed (or checked), hovered, normal.
    int StateRow(bool bCheckedCounts) const;
    // A colour word drawn opaque, its lowest byte the red.
    static Gdiplus::Color ToDrawColor(const Gdiplus::Color& clr);

private:
    void CopyFrom(const CNCButton& other);
    void FreeOwnedImages();

public:
    BOOL m_bOffset;
    CRect m_rcRect;
    CRect m_rcArea;
    BOOL m_bHover;
    BOOL m_bPressed;
    BOOL m_bDisable;
    BOOL m_bCheck;
    BOOL m_bShowCaption;
    Gdiplus::Image* m_pImage;
    Gdiplus::Image* m_pImageOverlay;
    Gdiplus::Image* m_pImageAlternate;
    Gdiplus::Image* m_pImageBackup;
    unsigned int m_nImageCount;
    unsigned int m_nControlId;
    CWnd* m_pParent;
    CString m_strCaption;
    CString m_strCaption2;
    CString m_strSubCaption;
    CString m_strDescription;
    BOOL m_bCreate;
    int m_nSysIndex;
    CPoint m_ptTextOff;
    CPoint m_ptSubTextOff;
    Gdiplus::Color m_clrText[3];
    Gdiplus::Color m_clrSubText[3];
    T_NcFont m_fontText;
    T_NcFont m_fontSubText;
    BOOL m_bParentFocus;
    BOOL m_bVisible;
    COLORREF m_clrBtnBkg;
    Gdiplus::Color m_clrFrame[3];
    Gdiplus::Color m_clrBk[3];
    Gdiplus::Color m_clrCustomLine;
    CString m_strValue;
    int m_nBorderSize;
    int m_nSubBorderSize;
    BOOL m_bClientDC;
    BOOL m_bNoWrap;
    CWnd* m_pChildMenu;
    BOOL m_bDBuffering;
    bool m_bTextVertical;
    bool m_bChangeTextColor;
    bool m_bChangeStatus;
    long m_lUserData;
    std::string m_strExtraData;
    int m_nSelKind;
    int m_nSelMask;
    int m_nGroupId;
    BOOL m_bAutoFreeImage;
    unsigned long m_ulSelectFlags;
    unsigned long m_ulHotFlags;
    unsigned int m_uIndexStatus;
    bool m_bCustomFrameLine;
    bool m_bDrawTop, m_bDrawLeft, m_bDrawRight, m_bDrawBottom;
    bool m_bStretchImage;
    bool m_bTabStyle;
    bool m_bTabLeftLine, m_bTabRightLine;
};
