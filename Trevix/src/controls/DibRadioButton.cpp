// CDibRadioButton: an owner-drawn radio button from a PNG strip.
#include <Trevix/DIBSectionLite.h>
#include <Trevix/DibRadioButton.h>
#include "TrackMouse.h"
#include <Trevix/TrevixResource.h>
#include <share/ImageFuncs.h>
#include <algorithm>
#include <vector>

namespace
{
// The second radio type taken over as a plain radio button, besides BS_AUTORADIOBUTTON.
const int kOtherRadioType = 13;
} // namespace

// BM_SETCHECK and BM_GETCHECK are answered here because the system keeps no check state for an
// owner-drawn button; m_bChecked is the one record of it. WM_RADIO_UNCHECK is how buttons of a
// group clear one another.
BEGIN_MESSAGE_MAP(CDibRadioButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_CTLCOLOR_REFLECT()
    ON_MESSAGE(BM_SETCHECK, &CDibRadioButton::OnSetCheck)
    ON_MESSAGE(BM_GETCHECK, &CDibRadioButton::OnGetCheck)
    ON_MESSAGE(BM_SETSTYLE, &CDibRadioButton::OnSetStyle)
    ON_MESSAGE(WM_RADIO_UNCHECK, &CDibRadioButton::OnRadioUncheck)
END_MESSAGE_MAP()

CDibRadioButton::CDibRadioButton()
    : m_nButtonType(0), m_bChecked(FALSE), m_bPostUncheck(true), m_nRestColumn(COLUMN_UNCHECKED), m_bDisabled(FALSE),
      m_bHovering(FALSE), m_bTracking(FALSE), m_bPressed(FALSE), m_bFocused(FALSE),
      m_crBack(::GetSysColor(COLOR_BTNFACE)), m_crTextBack(m_crBack), m_crFocusTextBack(::GetSysColor(COLOR_BTNFACE)),
      m_nImageId(0), m_nColumn(COLUMN_UNCHECKED), m_nGap(4), m_crNormalText(RGB(0x33, 0x33, 0x33)),
      m_crFocusText(RGB(0x33, 0x33, 0x33)), m_crCurrentText(RGB(0x33, 0x33, 0x33)),
      m_crDisabledText(RGB(0xC8, 0xC8, 0xC8)), m_bTransparentBk(TRUE), m_pImage(NULL)
{
    // The description is kept beside the font, so SetTextFont can change height, weight and face
    // and leave the other attributes alone.
    memset(&m_logFont, 0, sizeof(m_logFont));
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(m_logFont), &m_logFont);
    m_font.CreateFontIndirect(&m_logFont);
}

CDibRadioButton::~CDibRadioButton()
{
    m_font.DeleteObject();
    // The strip image belongs to this object; SetRadioBitmap frees the previous one in the same
    // way.
    delete m_pImage;
}

BOOL CDibRadioButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The caller's type bits are replaced because PreSubclassWindow, which runs inside
    // CButton::Create, reads the type to decide whether a click may check the button.
    dwStyle = (dwStyle & ~(DWORD)BS_TYPEMASK) | BS_AUTORADIOBUTTON;
    if (!CButton::Create(lpszCaption, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // The window has no text yet while it is taken over during creation.
    if (m_sText.IsEmpty())
        GetWindowText(m_sText);
    return TRUE;
}

// Takes over the control both when it is created and when an existing one is subclassed. Text,
// check state and type are read first, since the switch to owner-draw at the end overwrites the
// type bits.
void CDibRadioButton::PreSubclassWindow()
{
    GetWindowText(m_sText);
    // The control's own state: its procedure is not yet replaced here.
    m_bChecked = ::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // The type alone decides: an auto radio button is handled as a plain one, whose check this
    // class sets itself; BS_NOTIFY and the other style bits do not matter.
    m_nButtonType = (int)(GetStyle() & BS_TYPEMASK);
    // Later tests compare m_nButtonType with BS_RADIOBUTTON alone; a button of another type is
    // drawn the same way, but neither mouse nor space bar checks it.
    if (m_nButtonType == BS_AUTORADIOBUTTON || m_nButtonType == kOtherRadioType)
        m_nButtonType = BS_RADIOBUTTON;
    SetRadioBitmap(IDP_RADIO_BUTTON);
    CButton::PreSubclassWindow();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

// A double click is passed on as a second press.
LRESULT CDibRadioButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDBLCLK)
        message = WM_LBUTTONDOWN;
    return CButton::DefWindowProc(message, wParam, lParam);
}

void CDibRadioButton::SetRadioBitmap(UINT nId)
{
    // The old image goes first, so a failed load leaves NULL, and DrawButton then draws the text
    // without a picture.
    delete m_pImage;
    m_pImage = NULL;
    m_nImageId = nId;
    // Makes AfxGetResourceHandle refer to this module's resources instead of those of the calling
    // program.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (ImageFromIDResource(AfxGetResourceHandle(), nId, L"PNG", m_pImage) == 0)
        m_pImage = NULL;
}

void CDibRadioButton::InvalidateAll()
{
    // The setters may be called before the window exists; the value is then stored and shows at
    // the first paint.
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CDibRadioButton::SetBackColor(COLORREF cr)
{
    m_crBack = cr;
    InvalidateAll();
}

void CDibRadioButton::SetTextBackColor(COLORREF cr)
{
    m_crTextBack = cr;
    InvalidateAll();
}

void CDibRadioButton::SetTextColor(COLORREF cr)
{
    // This lasts until the focus next changes, when m_crFocusText or m_crNormalText takes its
    // place. SetOriginalTxtColor also sets the normal colour, so its choice returns after the
    // focus is lost.
    m_crCurrentText = cr;
    InvalidateAll();
}

void CDibRadioButton::SetTextFoucusColor(COLORREF cr)
{
    m_crFocusText = cr;
    InvalidateAll();
}

void CDibRadioButton::SetTextDisableColor(COLORREF cr)
{
    m_crDisabledText = cr;
    InvalidateAll();
}

void CDibRadioButton::SetFocusTxtBackColor(COLORREF cr)
{
    m_crFocusTextBack = cr;
    InvalidateAll();
}

void CDibRadioButton::SetOriginalTxtColor(COLORREF cr)
{
    m_crNormalText = cr;
    m_crCurrentText = cr;
    InvalidateAll();
}

void CDibRadioButton::SetTextFont(int nHeight, const wchar_t* pszFace, int nWeight, BOOL bRedraw)
{
    m_font.DeleteObject();
    // A negative lfHeight asks for a character height, not a cell height: 14 is stored as -14.
    m_logFont.lfHeight = -nHeight;
    m_logFont.lfWeight = nWeight;
    memset(m_logFont.lfFaceName, 0, sizeof(m_logFont.lfFaceName));
    // The array was zeroed and at most LF_FACESIZE - 1 characters are copied, so a long name is
    // cut but still terminated.
    if (pszFace != NULL)
        wcsncpy(m_logFont.lfFaceName, pszFace, LF_FACESIZE - 1);
    if (!m_font.CreateFontIndirect(&m_logFont))
        m_font.CreateFontIndirect(&m_logFont);
    if (bRedraw && m_hWnd != NULL)
        Invalidate();
}

void CDibRadioButton::InvalidateThumbRect()
{
    CRect rect;
    GetClientRect(rect);
    const int nCentre = rect.CenterPoint().y;
    // The image sits at the left edge, centred vertically: with an image of 16 in a client height
    // of 20, the rows 2 to 18 are invalidated.
    CRect thumb(0, nCentre - kImageSize / 2, kImageSize, nCentre + kImageSize / 2);
    InvalidateRect(thumb, TRUE);
}

// ---- Messages -----------------------------------------------------------------------------------

void CDibRadioButton::OnMouseMove(UINT, CPoint)
{
    // Tracking is requested once per visit of the pointer; OnMouseLeave clears the flag so that
    // the next entry asks again.
    if (!m_bTracking)
    {
        m_bTracking = TrackMouse(m_hWnd, TME_HOVER | TME_LEAVE);
    }
    Default();
}

void CDibRadioButton::OnMouseHover(UINT, CPoint)
{
    m_bHovering = TRUE;
    // m_nRestColumn is left alone, so OnMouseLeave can go back to the picture that matches the
    // check state.
    m_nColumn = m_bChecked ? COLUMN_HOVER_CHECKED : COLUMN_HOVER_UNCHECKED;
    Invalidate();
}

void CDibRadioButton::OnMouseLeave()
{
    m_bHovering = FALSE;
    m_bTracking = FALSE;
    m_nColumn = m_nRestColumn;
    Invalidate();
}

void CDibRadioButton::OnLButtonDown(UINT, CPoint)
{
    m_nColumn = COLUMN_PRESSED;
    m_bFocused = TRUE;
    m_bPressed = TRUE;
    Invalidate();
    Default();
}

void CDibRadioButton::OnLButtonUp(UINT, CPoint point)
{
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // The press must have begun on this button and the pointer must still be over it, so dragging
    // away before the release cancels the click.
    if (::WindowFromPoint(ptScreen) == m_hWnd && m_bPressed && m_nButtonType == BS_RADIOBUTTON)
    {
        // Sent, not posted: OnSetCheck has already set m_nColumn to COLUMN_CHECKED on return, and
        // the hover column has to be set after it because the pointer is still here.
        SendMessage(BM_SETCHECK, 1);
        m_nColumn = COLUMN_HOVER_CHECKED;
        m_nRestColumn = COLUMN_CHECKED;
    }
    m_bPressed = FALSE;
    Invalidate();
    Default();
}

void CDibRadioButton::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (m_nButtonType == BS_RADIOBUTTON && nChar == VK_SPACE)
        SendMessage(BM_SETCHECK, 1);
    Default();
}

void CDibRadioButton::OnSetFocus(CWnd* pOldWnd)
{
    m_bFocused = TRUE;
    m_crCurrentText = m_crFocusText;
    Invalidate();
    CWnd::OnSetFocus(pOldWnd);
}

void CDibRadioButton::OnKillFocus(CWnd*)
{
    // Losing the focus in the middle of a press gives up the capture and clears m_bPressed, so a
    // later release does not check the button.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_bPressed = FALSE;
    m_bFocused = FALSE;
    m_bHovering = FALSE;
    m_crCurrentText = m_crNormalText;
    Invalidate();
    Default();
}

HBRUSH CDibRadioButton::CtlColor(CDC* pDC, UINT)
{
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crCurrentText);
    if (m_font.GetSafeHandle() != NULL)
        pDC->SelectObject(&m_font);
    // The hollow brush fills nothing, so what is already painted behind the text stays visible.
    return (HBRUSH)::GetStockObject(NULL_BRUSH);
}

// Checking walks the parent's dialog group from this button and posts WM_RADIO_UNCHECK to
// every other control of it once.
LRESULT CDibRadioButton::OnSetCheck(WPARAM wParam, LPARAM)
{
    m_bChecked = wParam != 0;
    if (m_bChecked)
    {
        CWnd* pParent = GetParent();
        if (pParent != NULL)
        {
            // The list starts with this button, so the walk ends when the group wraps round. In a
            // group A, B, C, checking B visits C and A, then meets B again and stops. Searching
            // the whole list also ends a loop that never returns to this button.
            std::vector<HWND> seen(1, m_hWnd);
            CWnd* pNext = pParent->GetNextDlgGroupItem(this);
            while (pNext != NULL && std::find(seen.begin(), seen.end(), pNext->m_hWnd) == seen.end())
            {
                seen.push_back(pNext->m_hWnd);
                // Posted, so the other buttons clear themselves after this handler has returned.
                if (m_bPostUncheck)
                    ::PostMessageW(pNext->m_hWnd, WM_RADIO_UNCHECK, 0, 0);
                pNext = pParent->GetNextDlgGroupItem(pNext);
            }
        }
        m_nColumn = COLUMN_CHECKED;
        m_nRestColumn = COLUMN_CHECKED;
    }
    else
    {
        // Clearing a button tells no other one, so a group can be left with none checked.
        m_nColumn = COLUMN_UNCHECKED;
        m_nRestColumn = COLUMN_UNCHECKED;
    }
    InvalidateAll();
    return 0;
}

LRESULT CDibRadioButton::OnGetCheck(WPARAM, LPARAM)
{
    return m_bChecked;
}

// The style stays owner-drawn whatever type the caller sets.
LRESULT CDibRadioButton::OnSetStyle(WPARAM wParam, LPARAM lParam)
{
    // The message goes straight to the base procedure; sending it again would come back to this
    // handler. m_nButtonType does not change here.
    return CButton::DefWindowProc(BM_SETSTYLE, ((UINT)wParam & ~BS_TYPEMASK) | BS_OWNERDRAW, lParam);
}

LRESULT CDibRadioButton::OnRadioUncheck(WPARAM, LPARAM)
{
    // Unlike BM_SETCHECK with 0, this repaints only when the button was checked, so the rest of
    // the group does not flicker.
    if (m_bChecked)
    {
        m_bChecked = FALSE;
        m_nColumn = COLUMN_UNCHECKED;
        m_nRestColumn = COLUMN_UNCHECKED;
        Invalidate();
    }
    return 0;
}

// ---- Painting -----------------------------------------------------------------------------------

void CDibRadioButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    // DrawButton changes text colour, background mode and font; the saved state puts them all back
    // for the owner of the context.
    const int nSaved = pDC->SaveDC();
    DrawButton(pDC, lpDIS->itemState);
    pDC->RestoreDC(nSaved);
}

void CDibRadioButton::DrawButton(CDC* pDC, UINT nState)
{
    CRect rect;
    GetClientRect(rect);
    // Measured in the context's font of this moment, before the button's own is selected.
    const CSize extent = pDC->GetTextExtent(m_sText);
    const int y = (rect.Height() - kImageSize) / 2;

    if ((nState & ODS_DISABLED) != 0)
    {
        m_bDisabled = TRUE;
        // Only the shown column is replaced. m_nRestColumn still holds the checked or unchecked
        // picture for when the button is enabled again.
        m_nColumn = COLUMN_DISABLED;
    }
    else
    {
        // Enabled again: back to the column the mouse and check state call for.
        if (m_bDisabled && m_nColumn == COLUMN_DISABLED)
            m_nColumn = m_nRestColumn;
        m_bDisabled = FALSE;
    }

    if (m_bTransparentBk)
        DrawTransparentBk(pDC);
    else
        pDC->FillSolidRect(rect, m_crBack);

    if (m_pImage != NULL)
    {
        // The columns lie side by side, so column n starts at n * kImageSize in the strip.
        CDIBSectionLite::DrawImageGp(pDC, m_pImage, CRect(0, y, kImageSize, y + kImageSize), m_nColumn * kImageSize, 0,
                                     kImageSize, kImageSize);
        // COLUMN_DISABLED has taken the place of the checked column, so the mark is drawn over it
        // as a second layer.
        if (m_bDisabled && m_bChecked)
            CDIBSectionLite::DrawImageGp(pDC, m_pImage, CRect(0, y, kImageSize, y + kImageSize),
                                         COLUMN_DISABLED_MARK * kImageSize, 0, kImageSize, kImageSize);
    }

    if (!m_sText.IsEmpty())
    {
        CFont* pOldFont = NULL;
        if (m_font.GetSafeHandle() != NULL)
            pOldFont = pDC->SelectObject(&m_font);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(m_bDisabled ? m_crDisabledText : m_crCurrentText);
        pDC->DrawState(CPoint(kImageSize + m_nGap, y), extent, (LPCTSTR)m_sText, DSS_NORMAL, TRUE, 0, (HBRUSH)NULL);
        if (pOldFont != NULL)
            pDC->SelectObject(pOldFont);
    }
}

// Imitates transparency by having the parent erase its background into a bitmap and copying the
// part that lies behind this button.
void CDibRadioButton::DrawTransparentBk(CDC* pDC)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL || pDC == NULL)
        return;
    CRect rect;
    GetClientRect(rect);
    CRect mapped = rect;
    // For a button of 100 by 24 at (50, 20) in the parent, mapped is (50, 20) to (150, 44), and
    // the copy below reads from (50, 20).
    MapWindowPoints(pParent, mapped);
    CRect parentClient;
    pParent->GetClientRect(parentClient);

    CDC* pParentDC = pParent->GetDC();
    CDC memDC;
    memDC.CreateCompatibleDC(pParentDC);
    CBitmap bitmap;
    // The bitmap covers the parent's whole client area because the parent paints in its own
    // coordinates. It is made from the parent's context, since a new memory context holds a
    // monochrome bitmap and would give another one.
    bitmap.CreateCompatibleBitmap(pParentDC, parentClient.Width(), parentClient.Height());
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    // Clipping limits the parent's painting to the part that is copied.
    memDC.IntersectClipRect(mapped);
    pParent->SendMessage(WM_ERASEBKGND, (WPARAM)memDC.m_hDC, 0);
    pDC->BitBlt(0, 0, rect.Width(), rect.Height(), &memDC, mapped.left, mapped.top, SRCCOPY);
    // The bitmap must leave the context before its destructor can delete it.
    memDC.SelectObject(pOld);
    pParent->ReleaseDC(pParentDC);
}
