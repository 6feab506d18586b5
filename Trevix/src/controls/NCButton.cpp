// CNCButton: state, mouse, commands, settings and selection flags. Painting is in
// NCButtonDraw.cpp.
#include <Trevix/FontFactory.h>
#include <Trevix/NCButton.h>
#include "WindowlessButton.h"
#include <share/TextCoding.h>
#include <math.h>
#include <stdio.h>

// Shared by all buttons: while it is 0, ShowText prefers m_strCaption2 if that is not empty.
unsigned long CNCButton::m_bChooseSimpled = 1;

CNCButton::T_NcFont::T_NcFont() : m_Size(0.0f), m_iStyle(0), m_bHCenter(1), m_bVCenter(1)
{
}

CNCButton::T_NcFont::T_NcFont(const T_NcFont& other)
    : m_StrName(other.m_StrName), m_Size(other.m_Size), m_iStyle(other.m_iStyle), m_bHCenter(other.m_bHCenter),
      m_bVCenter(other.m_bVCenter)
{
}

CNCButton::T_NcFont& CNCButton::T_NcFont::operator=(const T_NcFont& other)
{
    m_StrName = other.m_StrName;
    m_Size = other.m_Size;
    m_iStyle = other.m_iStyle;
    m_bHCenter = other.m_bHCenter;
    m_bVCenter = other.m_bVCenter;
    return *this;
}

// Starts visible and enabled, with no parent and no owned images. Until a parent is set, IsWindow
// is false and the mouse handlers do nothing.
CNCButton::CNCButton()
    : m_bOffset(TRUE), m_bHover(FALSE), m_bPressed(FALSE), m_bDisable(FALSE), m_bCheck(FALSE), m_bShowCaption(TRUE),
      m_pImage(NULL), m_pImageOverlay(NULL), m_pImageAlternate(NULL), m_pImageBackup(NULL), m_nImageCount(0),
      m_nControlId(0xFFFFFFFF), m_pParent(NULL), m_bCreate(FALSE), m_nSysIndex(0), m_bParentFocus(TRUE),
      m_bVisible(TRUE), m_clrBtnBkg(0xEAF7FA), m_clrCustomLine(0x00000000), m_nBorderSize(1), m_nSubBorderSize(1),
      m_bClientDC(FALSE), m_bNoWrap(FALSE), m_pChildMenu(NULL), m_bDBuffering(TRUE), m_bTextVertical(false),
      m_bChangeTextColor(true), m_bChangeStatus(false), m_lUserData(0), m_nSelKind(0), m_nSelMask(0), m_nGroupId(-1),
      m_bAutoFreeImage(FALSE), m_ulSelectFlags(0), m_ulHotFlags(0), m_uIndexStatus(5), m_bCustomFrameLine(false),
      m_bDrawTop(true), m_bDrawLeft(true), m_bDrawRight(true), m_bDrawBottom(true), m_bStretchImage(true),
      m_bTabStyle(false), m_bTabLeftLine(true), m_bTabRightLine(true)
{
    // The arrays hold one colour per state, and painting picks the entry through
    // WindowlessButton::StateIndex. Many of these values have alpha 0, which GDI+ would draw as
    // fully transparent; DrawButton therefore passes its fill and frame colours through
    // ToDrawColor.
    for (int i = 0; i < 3; ++i)
    {
        m_clrText[i] = Gdiplus::Color(0x00FFFFFF);
        m_clrSubText[i] = Gdiplus::Color(0xFF000000);
    }
    m_clrFrame[0] = Gdiplus::Color(0x00646464);
    m_clrFrame[1] = Gdiplus::Color(0x00FFFFFF);
    m_clrFrame[2] = Gdiplus::Color(0x000245EE);
    m_clrBk[0] = Gdiplus::Color(0x00000000);
    m_clrBk[1] = Gdiplus::Color(0x00000000);
    m_clrBk[2] = Gdiplus::Color(0x000245EE);
    m_fontText.m_StrName = gFontFactory.GetExistFontName(L"微软雅黑");
    m_fontText.m_Size = 9.0f;
}

CNCButton::CNCButton(const CNCButton& other)
{
    // CopyFrom overwrites the image pointers without freeing what they held. A new object has
    // nothing to free, so the fields just start out empty.
    m_bAutoFreeImage = FALSE;
    m_pImage = m_pImageOverlay = m_pImageAlternate = NULL;
    CopyFrom(other);
}

CNCButton& CNCButton::operator=(const CNCButton& other)
{
    if (this != &other)
    {
        // The old images must go before CopyFrom replaces their pointers. The self-assignment test
        // is essential, because otherwise the images would be deleted first and cloned afterwards.
        FreeOwnedImages();
        CopyFrom(other);
    }
    return *this;
}

CNCButton::~CNCButton()
{
    FreeOwnedImages();
    // Parent and menu are only forgotten here, not deleted; the button does not own them.
    m_pImage = NULL;
    m_pParent = NULL;
    m_pChildMenu = NULL;
}

// Deletes the main, overlay and alternate images if m_bAutoFreeImage is set; otherwise they are
// borrowed and stay alive. Clearing the pointers makes a second call harmless.
void CNCButton::FreeOwnedImages()
{
    if (!m_bAutoFreeImage)
        return;
    delete m_pImage;
    delete m_pImageOverlay;
    delete m_pImageAlternate;
    m_pImage = m_pImageOverlay = m_pImageAlternate = NULL;
}

// Every field. A button that owns its images gives the copy clones, so that each deletes its own.
void CNCButton::CopyFrom(const CNCButton& o)
{
    m_bOffset = o.m_bOffset;
    m_rcRect = o.m_rcRect;
    m_rcArea = o.m_rcArea;
    m_bHover = o.m_bHover;
    m_bPressed = o.m_bPressed;
    m_bDisable = o.m_bDisable;
    m_bCheck = o.m_bCheck;
    m_bShowCaption = o.m_bShowCaption;
    // The ownership flag is copied together with the images: clones belong to the copy, while
    // borrowed pointers are shared and neither button deletes them in FreeOwnedImages.
    m_bAutoFreeImage = o.m_bAutoFreeImage;
    if (o.m_bAutoFreeImage)
    {
        m_pImage = o.m_pImage != NULL ? o.m_pImage->Clone() : NULL;
        m_pImageOverlay = o.m_pImageOverlay != NULL ? o.m_pImageOverlay->Clone() : NULL;
        m_pImageAlternate = o.m_pImageAlternate != NULL ? o.m_pImageAlternate->Clone() : NULL;
    }
    else
    {
        m_pImage = o.m_pImage;
        m_pImageOverlay = o.m_pImageOverlay;
        m_pImageAlternate = o.m_pImageAlternate;
    }
    // The backup pointer is shared even when the other images are cloned; FreeOwnedImages leaves
    // it alone.
    m_pImageBackup = o.m_pImageBackup;
    m_nImageCount = o.m_nImageCount;
    // The copy keeps the same id and parent, so commands from both buttons look alike to the
    // parent until one is given another id.
    m_nControlId = o.m_nControlId;
    m_pParent = o.m_pParent;
    m_strCaption = o.m_strCaption;
    m_strCaption2 = o.m_strCaption2;
    m_strSubCaption = o.m_strSubCaption;
    m_strDescription = o.m_strDescription;
    m_bCreate = o.m_bCreate;
    m_nSysIndex = o.m_nSysIndex;
    m_ptTextOff = o.m_ptTextOff;
    m_ptSubTextOff = o.m_ptSubTextOff;
    for (int i = 0; i < 3; ++i)
    {
        m_clrText[i] = o.m_clrText[i];
        m_clrSubText[i] = o.m_clrSubText[i];
        m_clrFrame[i] = o.m_clrFrame[i];
        m_clrBk[i] = o.m_clrBk[i];
    }
    m_fontText = o.m_fontText;
    m_fontSubText = o.m_fontSubText;
    m_bParentFocus = o.m_bParentFocus;
    m_bVisible = o.m_bVisible;
    m_clrBtnBkg = o.m_clrBtnBkg;
    m_clrCustomLine = o.m_clrCustomLine;
    m_strValue = o.m_strValue;
    m_nBorderSize = o.m_nBorderSize;
    m_nSubBorderSize = o.m_nSubBorderSize;
    m_bClientDC = o.m_bClientDC;
    m_bNoWrap = o.m_bNoWrap;
    m_pChildMenu = o.m_pChildMenu;
    m_bDBuffering = o.m_bDBuffering;
    m_bTextVertical = o.m_bTextVertical;
    m_bChangeTextColor = o.m_bChangeTextColor;
    m_bChangeStatus = o.m_bChangeStatus;
    m_lUserData = o.m_lUserData;
    m_strExtraData = o.m_strExtraData;
    m_nSelKind = o.m_nSelKind;
    m_nSelMask = o.m_nSelMask;
    m_nGroupId = o.m_nGroupId;
    m_ulSelectFlags = o.m_ulSelectFlags;
    m_ulHotFlags = o.m_ulHotFlags;
    m_uIndexStatus = o.m_uIndexStatus;
    m_bCustomFrameLine = o.m_bCustomFrameLine;
    m_bDrawTop = o.m_bDrawTop;
    m_bDrawLeft = o.m_bDrawLeft;
    m_bDrawRight = o.m_bDrawRight;
    m_bDrawBottom = o.m_bDrawBottom;
    m_bStretchImage = o.m_bStretchImage;
    m_bTabStyle = o.m_bTabStyle;
    m_bTabLeftLine = o.m_bTabLeftLine;
    m_bTabRightLine = o.m_bTabRightLine;
}

// Creates no window: the button is just a rectangle on pParent, which has to pass on mouse events
// and receives the commands. Images are stored as given, without cloning, and m_bAutoFreeImage
// alone decides whether they are deleted later. A null caption keeps the present one.
void CNCButton::CreateButton(const wchar_t* pszCaption, LPRECT pRect, CWnd* pParent, Gdiplus::Image* pImage,
                             unsigned int nCount, unsigned int nID, Gdiplus::Image* pImgOverlay,
                             Gdiplus::Image* pImgAlternate, CString strSelFlags)
{
    if (pszCaption != NULL)
        m_strCaption = pszCaption;
    m_pParent = pParent;
    SetRect(pRect);
    m_pImage = pImage;
    m_pImageOverlay = pImgOverlay;
    m_pImageAlternate = pImgAlternate;
    m_nImageCount = nCount;
    m_nControlId = nID;
    m_bCreate = TRUE;
    SpliterSelStockFlags(strSelFlags);
}

BOOL CNCButton::IsWindow() const
{
    // The button has no handle of its own, so it counts as a window while its parent's handle is
    // valid.
    return m_pParent != NULL && ::IsWindow(m_pParent->GetSafeHwnd()) == 1;
}

// ---- Mouse and commands ---------------------------------------------------------------------------

void CNCButton::LButtonDown(int bRedraw)
{
    if (!IsWindow() || m_bDisable || !m_bVisible)
        return;
    m_bPressed = TRUE;
    // Moving the focus to the parent makes a focused child edit receive its focus loss before the
    // command that follows on release.
    if (m_bParentFocus)
        m_pParent->SetFocus();
    if (bRedraw)
        Refresh();
}

void CNCButton::LButtonUp(int bRedraw)
{
    // m_bPressed is required, so releasing a button that was pressed elsewhere sends no command.
    if (!IsWindow() || m_bDisable || !m_bVisible || !m_bPressed)
        return;
    m_bPressed = FALSE;
    // Posted, so the handler runs after this method has returned, when it may change the button
    // freely. lParam is 0 here and 1 for the right button, which lets the parent tell them apart.
    m_pParent->PostMessage(WM_COMMAND, m_nControlId, 0);
    if (bRedraw)
        Refresh();
}

void CNCButton::RButtonUp(int bRedraw)
{
    if (!IsWindow() || m_bDisable || !m_bVisible)
        return;
    // Unlike the left button, no earlier press is needed.
    m_pParent->PostMessage(WM_COMMAND, m_nControlId, 1);
    if (bRedraw)
        Refresh();
}

void CNCButton::MouseHover(int bRedraw)
{
    if (!IsWindow() || m_bDisable || !m_bVisible)
        return;
    // EnterHover's result gates the repaint, so repeated mouse moves need not redraw the button
    // each time.
    if (WindowlessButton::EnterHover(m_bHover) && bRedraw)
        Refresh();
}

void CNCButton::MouseLeave(int bRedraw)
{
    if (!IsWindow() || m_bDisable || !m_bVisible)
        return;
    if (WindowlessButton::LeaveHover(m_bHover, m_bPressed) && bRedraw)
        Refresh();
}

// Drops the hover state without repainting. It also works on a disabled or hidden button, where
// MouseLeave returns early.
void CNCButton::SetMouseLeave()
{
    WindowlessButton::LeaveHover(m_bHover, m_bPressed);
}

BOOL CNCButton::IsNormal() const
{
    // Looks at the mouse state alone; a checked or disabled button can still be normal.
    return !m_bHover && !m_bPressed;
}

void CNCButton::DoCommand()
{
    if (m_bDisable || !m_bVisible)
        return;
    // The check mark flips even without a valid parent window; just the command and the repaint
    // depend on it.
    m_bCheck = !m_bCheck;
    if (IsWindow())
    {
        m_pParent->PostMessage(WM_COMMAND, m_nControlId, 0);
        Refresh();
    }
}

// Sends the same command as a click but leaves the check state, the focus and the picture as they
// are.
void CNCButton::DoCommandNoUI()
{
    if (!IsWindow() || m_bDisable || !m_bVisible)
        return;
    m_pParent->PostMessage(WM_COMMAND, m_nControlId, 0);
}

// Acts like a click: it takes the focus and posts the command even if the value does not change. A
// command handler for the same id that calls this would trigger itself again; SetCheckStatus
// changes the state quietly.
void CNCButton::SetCheck(BOOL bCheck, int bRedraw)
{
    m_bCheck = bCheck;
    if (!IsWindow())
        return;
    if (m_bParentFocus)
        m_pParent->SetFocus();
    m_pParent->PostMessage(WM_COMMAND, m_nControlId, 0);
    if (bRedraw)
        Refresh();
}

void CNCButton::SetCheckStatus(BOOL bCheck, int bRedraw)
{
    m_bCheck = bCheck;
    if (bRedraw)
        Refresh();
}

void CNCButton::EnableButton(BOOL bEnable, int bRedraw)
{
    m_bDisable = !bEnable;
    if (bRedraw)
        Refresh();
}

// A nonzero ulIgnoreState also lets disabled and hidden buttons be hit.
BOOL CNCButton::PtInButton(CPoint& point, unsigned long ulIgnoreState) const
{
    if (ulIgnoreState == 0 && (m_bDisable || !m_bVisible))
        return FALSE;
    // m_rcArea holds inward margins, not a rectangle. A button at (10,10)-(110,40) with margins 5,
    // 2, 5, 2 reacts within (15,12)-(105,38), and PtInRect leaves out the right and bottom edges,
    // so x = 104 still hits and 105 does not.
    const CRect area(m_rcRect.left + m_rcArea.left, m_rcRect.top + m_rcArea.top, m_rcRect.right - m_rcArea.right,
                     m_rcRect.bottom - m_rcArea.bottom);
    return area.PtInRect(point);
}

// Gives an empty rectangle for a disabled or hidden button, so the result suits hit areas rather
// than layout.
void CNCButton::GetRect(CRect& rect) const
{
    if (m_bDisable || !m_bVisible)
        rect.SetRectEmpty();
    else
        rect = m_rcRect;
}

// ---- Settings -------------------------------------------------------------------------------------

void CNCButton::SetCaption(CString strCaption, int bRedraw, int nWhich)
{
    // Nonzero nWhich sets the main caption, 0 the second one that ShowText may choose instead.
    if (nWhich != 0)
        m_strCaption = strCaption;
    else
        m_strCaption2 = strCaption;
    if (bRedraw)
        Refresh();
}

void CNCButton::SetWindowTextW(const CString& strText)
{
    // Setting both makes the text independent of m_bChooseSimpled. Nothing is repainted here.
    m_strCaption = strText;
    m_strCaption2 = strText;
}

void CNCButton::SetSubCaption(CString strSubCaption, int bRedraw)
{
    m_strSubCaption = strSubCaption;
    if (bRedraw)
        Refresh();
}

void CNCButton::SetImage(Gdiplus::Image* pImage, int bRedraw)
{
    if (pImage == NULL)
        return;
    // The replaced image is kept, not deleted as in ChangeImage. There is one backup slot, so a
    // further call overwrites it.
    if (m_pImage != NULL)
        m_pImageBackup = m_pImage;
    m_pImage = pImage;
    if (bRedraw)
        Refresh();
}

// Deletes the old image whatever m_bAutoFreeImage says. The current image must therefore have been
// allocated with new and must not be in use by another button. A null pImage changes nothing.
void CNCButton::ChangeImage(Gdiplus::Image* pImage, int bRedraw)
{
    if (pImage == NULL)
        return;
    // Handing the button its own image again replaces nothing: deleting it would leave the
    // button painting a freed image.
    if (pImage != m_pImage)
        delete m_pImage;
    m_pImage = pImage;
    if (bRedraw)
        Refresh();
}

void CNCButton::SetImageCount(unsigned int nCount, int bRedraw)
{
    // The count is the number of equal state rows stacked in the image. With 0, DrawButton shows
    // the caption without the image.
    m_nImageCount = nCount;
    if (bRedraw)
        Refresh();
}

void CNCButton::SetShowCaption(BOOL bShow, int bRedraw)
{
    m_bShowCaption = bShow;
    if (bRedraw)
        Refresh();
}

void CNCButton::SetFont(const wchar_t* pszFace, float fSize, Gdiplus::FontStyle style, unsigned long bHCenter,
                        unsigned long bVCenter)
{
    if (pszFace == NULL)
        return;
    // A negative size is taken as its absolute value, so -9 gives 9 points. A null face leaves the
    // whole font unchanged.
    WindowlessButton::SetCaptionFont(m_fontText, pszFace, fabsf(fSize), style, bHCenter, bVCenter);
    // Invalidates the rectangle in client coordinates and leaves the drawing to the parent's next
    // paint, whereas Refresh draws at once.
    if (IsWindow())
        m_pParent->InvalidateRect(m_rcRect, FALSE);
}

void CNCButton::SetTextColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress)
{
    // The new colours appear at the next paint; none of the colour setters redraws.
    WindowlessButton::SetStateColors(m_clrText, clrNormal, clrHot, clrPress);
}

void CNCButton::SetSubTextColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress)
{
    WindowlessButton::SetStateColors(m_clrSubText, clrNormal, clrHot, clrPress);
}

void CNCButton::SetTextFrameColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress)
{
    WindowlessButton::SetStateColors(m_clrFrame, clrNormal, clrHot, clrPress);
}

void CNCButton::SetTextBkgColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress)
{
    WindowlessButton::SetStateColors(m_clrBk, clrNormal, clrHot, clrPress);
}

void CNCButton::SetBorderSize(int nSize)
{
    // Zero and negative widths are ignored and the last valid width stays.
    if (nSize > 0)
        m_nBorderSize = nSize;
}

void CNCButton::SetSubBorderSize(int nSize)
{
    if (nSize > 0)
        m_nSubBorderSize = nSize;
}

// Chooses sides for the custom frame. DrawButton reads them only while m_bCustomFrameLine is set,
// and this setter does not turn that on.
void CNCButton::SetDrawCustomLine(bool bTop, bool bLeft, bool bRight, bool bBottom)
{
    m_bDrawTop = bTop;
    m_bDrawLeft = bLeft;
    m_bDrawRight = bRight;
    m_bDrawBottom = bBottom;
}

// These side lines belong to the tab look and are used when it is drawn without an image.
void CNCButton::SetDrawExLine(bool bLeft, bool bRight)
{
    m_bTabLeftLine = bLeft;
    m_bTabRightLine = bRight;
}

void CNCButton::SetUserData(long lData, std::string strExtra)
{
    m_lUserData = lData;
    m_strExtraData = strExtra;
}

// ---- Selection flags --------------------------------------------------------------------------------

void CNCButton::SpliterSelStockFlags(CString strFlags)
{
    // Parses a kind, then a number between a colon and the closing parenthesis. In
    // "hotselect(x:64)" the marks are at 9, 11 and 14, so the kind is the first 9 characters and
    // the number is the 2 characters from position 12, giving kind 2 and mask 64.
    if (strFlags.IsEmpty())
        return;
    const int nOpen = strFlags.Find(L'(');
    const int nClose = strFlags.Find(L')');
    const int nColon = strFlags.Find(L':');
    // Text lacking one of the three marks leaves kind and mask untouched.
    if (nOpen < 0 || nClose < 0 || nColon < 0)
        return;
    const CString strKind = strFlags.Left(nOpen);
    // A colon behind the closing parenthesis would give a negative length, so the number becomes
    // empty and the mask 0.
    const CString strNumber = nClose > nColon ? strFlags.Mid(nColon + 1, nClose - nColon - 1) : CString();
    const std::string number = _Unicode2MultiChar(strNumber, 0);
    int nMask = 0;
    if (sscanf(number.c_str(), "%d", &nMask) != 1)
        nMask = 0;
    if (strKind.CompareNoCase(L"indexselect") == 0 || strKind.CompareNoCase(L"dynamicselect") == 0)
        m_nSelKind = 1;
    else if (strKind.CompareNoCase(L"hotselect") == 0)
        m_nSelKind = 2;
    // An unknown kind keeps the previous m_nSelKind, yet the mask is still replaced.
    m_nSelMask = nMask;
}

void CNCButton::UpdateSelStockStatus()
{
    if (m_nSelKind == 1)
    {
        // One common bit is enough: mask 24 is 16 + 8, so flags of 8 or 16 both match. The result
        // makes DrawButton use the alternate image.
        m_bChangeStatus = (m_nSelMask & m_ulSelectFlags) != 0;
        struct MaskCode
        {
            int nMask;
            unsigned int uCode;
        };
        // Pairs an exact mask with the status code that enables it. Each mask is 8 plus one bit of
        // its own, so flag 8 matches all five. Masks outside the table leave the enabled state
        // alone.
        static const MaskCode codes[] = {{24, 0}, {40, 3}, {72, 2}, {136, 1}, {264, 4}};
        for (const MaskCode& code : codes)
        {
            if (code.nMask == m_nSelMask)
            {
                // A button with mask 40 is enabled only while m_uIndexStatus is 3; the initial
                // status 5 fits no entry and disables the listed masks. Redrawing must stay off,
                // because DrawButton calls this method and a Refresh would re-enter it.
                EnableButton(m_uIndexStatus == code.uCode, FALSE);
                break;
            }
        }
    }
    else if (m_nSelKind == 2)
    {
        // This kind switches the image only and never enables or disables the button.
        m_bChangeStatus = (m_nSelMask & m_ulHotFlags) != 0;
    }
}

void CNCButton::SetSelectStockFlagAndDaPanStatus(unsigned long ulSelectFlags, unsigned long ulHotFlags,
                                                 unsigned int uIndexStatus)
{
    // The values are just stored. They take effect when UpdateSelStockStatus runs, which
    // DrawButton does before it picks an image.
    m_ulSelectFlags = ulSelectFlags;
    m_ulHotFlags = ulHotFlags;
    m_uIndexStatus = uIndexStatus;
}
