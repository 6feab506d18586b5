// CPolygonButton: state, mouse, settings, hit test and GDI+ painting of the slanted button.
#include <Trevix/FontFactory.h>
#include <Trevix/PolygonButton.h>
#include "WindowlessButton.h"

CPolygonButton::T_NcFont::T_NcFont()
    : m_Size(0.0f), m_iStyle(0), m_bHCenter(1), m_bVCenter(1)
{
}

// The button has no window of its own: it is drawn on the parent and reports to it. Until
// CreateButton supplies a parent, Refresh draws nothing and no command is posted.
CPolygonButton::CPolygonButton()
    : m_bHover(FALSE), m_bPressed(FALSE), m_bDisable(FALSE), m_bCheck(FALSE), m_nControlId(0xFFFFFFFF),
      m_pParent(NULL), m_lOpenCfm(0), m_bParentFocus(TRUE), m_bVisible(TRUE), m_clrBtnBkg(0xEAF7FA),
      m_bChangeTextColor(true), m_lShift(0), m_eStyle(eStyleParallelogram), m_bTabStyle(false),
      m_bTabLeftLine(true), m_bTabRightLine(true)
{
    // Colours are stored with an alpha byte of 0, which GDI+ would draw as fully transparent, so
    // the painting code passes them through ToDrawColor or a helper first. StateIndex() picks the
    // slot.
    for (int i = 0; i < 3; ++i)
        m_clrText[i] = Gdiplus::Color(0x00FFFFFF);
    m_clrFrame[0] = Gdiplus::Color(0x00646464);
    m_clrFrame[1] = Gdiplus::Color(0x00FFFFFF);
    m_clrFrame[2] = Gdiplus::Color(0x000245EE);
    m_clrBk[0] = Gdiplus::Color(0x00000000);
    m_clrBk[1] = Gdiplus::Color(0x00000000);
    m_clrBk[2] = Gdiplus::Color(0x000245EE);
    m_fontText.m_StrName = gFontFactory.GetExistFontName(L"微软雅黑");
    m_fontText.m_Size = 10.0f;
}

// There is no initialiser list here, so the plain members get their values from CopyFrom alone.
CPolygonButton::CPolygonButton(const CPolygonButton& other)
{
    CopyFrom(other);
}

CPolygonButton& CPolygonButton::operator=(const CPolygonButton& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CPolygonButton::~CPolygonButton()
{
    // The parent is borrowed, never deleted here.
    m_pParent = NULL;
}

// Every new member needs a line here, or it stays uninitialised after copy construction and stale
// after assignment. Parent and control id are copied too, so both buttons report to the same
// window under the same id.
void CPolygonButton::CopyFrom(const CPolygonButton& o)
{
    m_rcRect = o.m_rcRect;
    m_bHover = o.m_bHover;
    m_bPressed = o.m_bPressed;
    m_bDisable = o.m_bDisable;
    m_bCheck = o.m_bCheck;
    m_nControlId = o.m_nControlId;
    m_pParent = o.m_pParent;
    m_strCaption = o.m_strCaption;
    m_strValue = o.m_strValue;
    m_lOpenCfm = o.m_lOpenCfm;
    m_ptTextOff = o.m_ptTextOff;
    m_ptSubTextOff = o.m_ptSubTextOff;
    m_fontText.m_StrName = o.m_fontText.m_StrName;
    m_fontText.m_Size = o.m_fontText.m_Size;
    m_fontText.m_iStyle = o.m_fontText.m_iStyle;
    m_fontText.m_bHCenter = o.m_fontText.m_bHCenter;
    m_fontText.m_bVCenter = o.m_fontText.m_bVCenter;
    m_bParentFocus = o.m_bParentFocus;
    m_bVisible = o.m_bVisible;
    m_clrBtnBkg = o.m_clrBtnBkg;
    for (int i = 0; i < 3; ++i)
    {
        m_clrText[i] = o.m_clrText[i];
        m_clrFrame[i] = o.m_clrFrame[i];
        m_clrBk[i] = o.m_clrBk[i];
    }
    m_bChangeTextColor = o.m_bChangeTextColor;
    m_lShift = o.m_lShift;
    m_eStyle = o.m_eStyle;
    m_bTabStyle = o.m_bTabStyle;
    m_bTabLeftLine = o.m_bTabLeftLine;
    m_bTabRightLine = o.m_bTabRightLine;
}

// Stores the place, parent, id and shape; no window is created and nothing is drawn. A NULL
// caption keeps the present text.
void CPolygonButton::CreateButton(const wchar_t* pszCaption, LPRECT pRect, CWnd* pParent, unsigned int nID,
                                  long lShift, CBtn_Style eStyle)
{
    if (pszCaption != NULL)
        m_strCaption = pszCaption;
    SetRect(pRect);
    m_pParent = pParent;
    m_nControlId = nID;
    m_lShift = lShift;
    m_eStyle = eStyle;
}

// Covers a button without a parent as well as a parent whose window is already destroyed. The CWnd
// object itself must still exist, since its handle is read from it.
BOOL CPolygonButton::IsWindow() const
{
    return m_pParent != NULL && ::IsWindow(m_pParent->GetSafeHwnd());
}

// ---- Mouse and commands: only a visible, enabled button acts; the parent is tested only
// where a message is posted or the focus given.

void CPolygonButton::LButtonDown(int bRedraw)
{
    if (m_bDisable || !m_bVisible)
        return;
    // The position is not checked, so the caller must have used PtInButton before.
    m_bPressed = TRUE;
    if (m_bParentFocus && IsWindow())
        m_pParent->SetFocus();
    if (bRedraw)
        Refresh();
}

void CPolygonButton::LButtonUp(int bRedraw)
{
    // A release counts only after a press on this button, so dragging in from elsewhere and
    // letting go posts nothing.
    if (m_bDisable || !m_bVisible || !m_bPressed)
        return;
    m_bPressed = FALSE;
    // The command is posted, not sent, so the parent's handler runs after this method has finished
    // with the button. The lParam of 0 marks a left click.
    if (IsWindow())
        m_pParent->PostMessage(WM_COMMAND, m_nControlId, 0);
    if (bRedraw)
        Refresh();
}

void CPolygonButton::RButtonUp(int bRedraw)
{
    if (m_bDisable || !m_bVisible)
        return;
    // The same id with an lParam of 1 lets the parent tell a right click from a left one. No
    // earlier press is required.
    if (IsWindow())
        m_pParent->PostMessage(WM_COMMAND, m_nControlId, 1);
    if (bRedraw)
        Refresh();
}

void CPolygonButton::MouseHover(int bRedraw)
{
    if (m_bDisable || !m_bVisible)
        return;
    // The helper stands first in the condition so that the hover state is updated even when no
    // redraw is wanted.
    if (WindowlessButton::EnterHover(m_bHover) && bRedraw)
        Refresh();
}

void CPolygonButton::MouseLeave(int bRedraw)
{
    if (m_bDisable || !m_bVisible)
        return;
    if (WindowlessButton::LeaveHover(m_bHover, m_bPressed) && bRedraw)
        Refresh();
}

// Resets the state like MouseLeave but never repaints, and it also works on a disabled or hidden
// button.
void CPolygonButton::SetMouseLeave()
{
    WindowlessButton::LeaveHover(m_bHover, m_bPressed);
}

// Looks at the mouse state only; a checked or disabled button can still be normal.
BOOL CPolygonButton::IsNormal() const
{
    return !m_bHover && !m_bPressed;
}

// Acts like a click made by the program: the check flips and the parent gets the left-click
// command. Without a parent window only the check changes.
void CPolygonButton::DoCommand()
{
    if (m_bDisable || !m_bVisible)
        return;
    m_bCheck = !m_bCheck;
    if (IsWindow())
    {
        m_pParent->PostMessage(WM_COMMAND, m_nControlId, 0);
        Refresh();
    }
}

// Works in stages. The check is stored in any case, the focus moves if there is a parent window,
// and only a visible, enabled button posts the command. Setting the same value again posts again.
// SetCheckStatus changes the check without telling the parent.
void CPolygonButton::SetCheck(BOOL bCheck, int bRedraw)
{
    m_bCheck = bCheck;
    if (!IsWindow())
        return;
    if (m_bParentFocus)
        m_pParent->SetFocus();
    if (m_bDisable || !m_bVisible)
        return;
    m_pParent->PostMessage(WM_COMMAND, m_nControlId, 0);
    if (bRedraw)
        Refresh();
}

void CPolygonButton::SetCheckStatus(BOOL bCheck, int bRedraw)
{
    m_bCheck = bCheck;
    if (bRedraw)
        Refresh();
}

void CPolygonButton::EnableButton(BOOL bEnable, int bRedraw)
{
    m_bDisable = !bEnable;
    if (bRedraw)
        Refresh();
}

// ---- Settings

void CPolygonButton::SetCaption(CString strCaption, int bRedraw)
{
    m_strCaption = strCaption;
    if (bRedraw)
        Refresh();
}

// A NULL face leaves the whole font as it was, size and alignment included. Otherwise the area is
// invalidated, so the new font appears with the parent's next paint rather than at once.
void CPolygonButton::SetFont(const wchar_t* pszFace, float fSize, Gdiplus::FontStyle style, unsigned long bHCenter,
                             unsigned long bVCenter)
{
    if (pszFace == NULL)
        return;
    WindowlessButton::SetCaptionFont(m_fontText, pszFace, fSize, style, bHCenter, bVCenter);
    if (IsWindow())
        m_pParent->InvalidateRect(m_rcRect, FALSE);
}

// Like the two setters below, this only stores the colours; they show at the next drawing.
void CPolygonButton::SetTextColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress)
{
    WindowlessButton::SetStateColors(m_clrText, clrNormal, clrHot, clrPress);
}

void CPolygonButton::SetTextFrameColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress)
{
    WindowlessButton::SetStateColors(m_clrFrame, clrNormal, clrHot, clrPress);
}

void CPolygonButton::SetTextBkgColor(Gdiplus::Color clrNormal, Gdiplus::Color clrHot, Gdiplus::Color clrPress)
{
    WindowlessButton::SetStateColors(m_clrBk, clrNormal, clrHot, clrPress);
}

// The two lines are read only by DrawButtonEx, so they matter only in tab style.
void CPolygonButton::SetDrawExLine(bool bLeft, bool bRight)
{
    m_bTabLeftLine = bLeft;
    m_bTabRightLine = bRight;
}

// ---- Outline and hit test

void CPolygonButton::GetOutline(Gdiplus::Point (&aPoints)[4]) const
{
    const int l = m_rcRect.left, t = m_rcRect.top, r = m_rcRect.right, b = m_rcRect.bottom;
    const int s = (int)m_lShift;
    // An unknown style keeps all four points at the origin, so the shape has no area to fill or
    // hit.
    for (Gdiplus::Point& point : aPoints)
        point = Gdiplus::Point(0, 0);
    switch (m_eStyle)
    {
    // The corners run clockwise from the top left. For a rectangle 0, 0, 100, 20 and a shift of 10
    // they are (0,0), (90,0), (100,20) and (10,20), so both sides lean the same way.
    case eStyleParallelogram:
        aPoints[0] = Gdiplus::Point(l, t);
        aPoints[1] = Gdiplus::Point(r - s, t);
        aPoints[2] = Gdiplus::Point(r, b);
        aPoints[3] = Gdiplus::Point(l + s, b);
        break;
    // Only the left side leans: with the same numbers the bottom left corner moves to (10,20).
    case eStyleLeftSlant:
        aPoints[0] = Gdiplus::Point(l, t);
        aPoints[1] = Gdiplus::Point(r, t);
        aPoints[2] = Gdiplus::Point(r, b);
        aPoints[3] = Gdiplus::Point(l + s, b);
        break;
    // Only the right side leans: here the bottom right corner moves to (90,20).
    case eStyleRightSlant:
        aPoints[0] = Gdiplus::Point(l, t);
        aPoints[1] = Gdiplus::Point(r, t);
        aPoints[2] = Gdiplus::Point(r - s, b);
        aPoints[3] = Gdiplus::Point(l, b);
        break;
    default:
        break;
    }
}

// Tests the slanted outline instead of the rectangle, so neighbours whose rectangles overlap at
// the slant can be told apart. Visibility and the disabled state play no part.
BOOL CPolygonButton::PtInButton(CPoint& point) const
{
    Gdiplus::Point aPoints[4];
    GetOutline(aPoints);
    Gdiplus::GraphicsPath path;
    path.AddPolygon(aPoints, 4);
    Gdiplus::Region region;
    // A new GDI+ region is infinite. Without this the union would stay infinite and every point
    // would hit.
    region.MakeEmpty();
    region.Union(&path);
    return region.IsVisible(Gdiplus::Point(point.x, point.y)) ? TRUE : FALSE;
}

// ---- Painting

Gdiplus::Color CPolygonButton::ToDrawColor(const Gdiplus::Color& clr)
{
    return WindowlessButton::ToDrawColor(clr);
}

// Draws at once on the parent's window, outside its paint cycle, so a state change shows without
// waiting for WM_PAINT.
void CPolygonButton::Refresh()
{
    if (!m_bVisible || !IsWindow())
        return;
    CWindowDC dc(m_pParent);
    if (dc.GetSafeHdc() == NULL)
        return;
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    DrawButton(&graphics);
}

void CPolygonButton::DrawButton(Gdiplus::Graphics* pGraphics)
{
    if (!m_bVisible || pGraphics == NULL)
        return;
    // Tab style replaces the slanted drawing completely, so nothing below runs for it.
    if (m_bTabStyle)
    {
        DrawButtonEx(pGraphics);
        return;
    }
    pGraphics->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::Point aPoints[4];
    GetOutline(aPoints);
    const int nState = StateIndex();
    Gdiplus::SolidBrush brush(ToDrawColor(m_clrBk[nState]));
    // The fill comes before the frame, or it would cover the inner part of the line.
    pGraphics->FillPolygon(&brush, aPoints, 4);
    Gdiplus::Pen pen(ToDrawColor(m_clrFrame[nState]), 1.0f);
    pGraphics->DrawPolygon(&pen, aPoints, 4);
    // The caption is laid out in the full rectangle, not in the slanted outline.
    ShowText(pGraphics, Gdiplus::RectF((float)m_rcRect.left, (float)m_rcRect.top, (float)m_rcRect.Width(),
                                       (float)m_rcRect.Height()));
}

void CPolygonButton::DrawButtonEx(Gdiplus::Graphics* pGraphics)
{
    // The fill follows the state, but the frame colour is slot 0 throughout. A checked tab stands
    // out by the top line in slot 2, which is drawn after the face so that it stays visible.
    WindowlessButton::DrawTabFace(pGraphics, m_rcRect, m_clrBk[StateIndex()], m_clrFrame[0], m_bTabLeftLine,
                                  m_bTabRightLine);
    const int l = m_rcRect.left, t = m_rcRect.top, r = m_rcRect.right;
    if (m_bCheck)
    {
        Gdiplus::Pen penTop(ToDrawColor(m_clrFrame[2]), 1.0f);
        pGraphics->DrawLine(&penTop, l, t, r, t);
    }
    ShowText(pGraphics, Gdiplus::RectF((float)l, (float)t, (float)m_rcRect.Width(), (float)m_rcRect.Height()));
}

void CPolygonButton::ShowText(Gdiplus::Graphics* pGraphics, Gdiplus::RectF rc)
{
    if (m_strCaption.IsEmpty())
        return;
    Gdiplus::StringFormat format;
    WindowlessButton::SetCaptionAlignment(format, m_fontText.m_bHCenter, m_fontText.m_bVCenter);
    Gdiplus::SolidBrush brush(WindowlessButton::CaptionColor(m_clrText[StateIndex()], m_bDisable, m_bChangeTextColor));
    // The size is in points: 10 points at 96 dpi make about 13.3 pixels.
    Gdiplus::Font font(m_fontText.m_StrName, m_fontText.m_Size, m_fontText.m_iStyle, Gdiplus::UnitPoint);
    // The rectangle was passed by value, so the offset moves this caption only.
    rc.X += (float)m_ptTextOff.x;
    rc.Y += (float)m_ptTextOff.y;
    // Any shortening happens on a copy. m_strCaption stays whole, so each drawing starts from the
    // full text.
    CString strText = m_strCaption;
    Gdiplus::RectF rcMeasured;
    pGraphics->MeasureString(strText, -1, &font, Gdiplus::PointF(rc.X, rc.Y), &format, &rcMeasured);
    CheckCaptionLen(strText, rc, rcMeasured);
    pGraphics->DrawString(strText, -1, &font, rc, &format, &brush);
}

void CPolygonButton::CheckCaptionLen(CString& strText, const Gdiplus::RectF& rcLayout,
                                     const Gdiplus::RectF& rcMeasured) const
{
    WindowlessButton::CutCaption(strText, rcLayout, rcMeasured, true);
}
