#pragma once
// What the windowless buttons (CNCButton, CPolygonButton) share whatever their shape: the hover
// and press state moves, the state colour index, colour words, the caption's format, colour and
// cut, and the flat tab face.
#include <fw/Window.h>
#include <objidl.h>
#include <gdiplus.h>

namespace WindowlessButton
{
// The mouse is over the button; TRUE when it was not before (the look changes).
inline bool EnterHover(BOOL& bHover)
{
    const BOOL bWasHover = bHover;
    bHover = TRUE;
    return !bWasHover;
}

// The mouse has left: neither hovered nor pressed; TRUE when it was hovered before.
inline bool LeaveHover(BOOL& bHover, BOOL& bPressed)
{
    const BOOL bWasHover = bHover;
    bHover = FALSE;
    bPressed = FALSE;
    return bWasHover != FALSE;
}

// The index into the normal, hot and pressed colours: a checked button looks pressed.
inline int StateIndex(BOOL bPressed, BOOL bCheck, BOOL bHover)
{
    return (bPressed || bCheck) ? 2 : bHover ? 1 : 0;
}

inline void SetStateColors(Gdiplus::Color (&aColors)[3], const Gdiplus::Color& clrNormal,
                           const Gdiplus::Color& clrHot, const Gdiplus::Color& clrPress)
{
    aColors[0] = clrNormal;
    aColors[1] = clrHot;
    aColors[2] = clrPress;
}

// A colour word read like a COLORREF (red in the lowest byte, the top byte ignored), opaque.
inline Gdiplus::Color ToDrawColor(const Gdiplus::Color& clr)
{
    const Gdiplus::ARGB value = clr.GetValue();
    return Gdiplus::Color(255, (BYTE)(value & 0xFF), (BYTE)((value >> 8) & 0xFF), (BYTE)((value >> 16) & 0xFF));
}

// The caption's colour: the state's, or grey on a disabled button that changes its text colour.
inline Gdiplus::Color CaptionColor(const Gdiplus::Color& clrState, BOOL bDisable, bool bChangeTextColor)
{
    if (bDisable && bChangeTextColor)
        return Gdiplus::Color(0xFF808080);
    return ToDrawColor(clrState);
}

// Fills a caption font record (each button has its own record type of the same fields).
template <class TFont>
void SetCaptionFont(TFont& font, const wchar_t* pszFace, float fSize, Gdiplus::FontStyle style,
                    unsigned long bHCenter, unsigned long bVCenter)
{
    font.m_StrName = pszFace;
    font.m_Size = fSize;
    font.m_iStyle = style;
    font.m_bHCenter = bHCenter;
    font.m_bVCenter = bVCenter;
}

inline void SetCaptionAlignment(Gdiplus::StringFormat& format, unsigned long bHCenter, unsigned long bVCenter)
{
    format.SetAlignment(bHCenter ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(bVCenter ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
}

// A caption wider than the lines the layout holds is cut to keep characters and "...": keep is
// half the room in characters of the measured average width per ANSI byte, less one. A layout
// lower than one measured line counts as one line, or keeps the caption whole.
inline void CutCaption(CString& strText, const Gdiplus::RectF& rcLayout, const Gdiplus::RectF& rcMeasured,
                       bool bLowLayoutKeepsWhole)
{
    const int nBytes = ::WideCharToMultiByte(CP_ACP, 0, strText, -1, NULL, 0, NULL, NULL) - 1;
    if (nBytes < 1 || strText.IsEmpty() || rcMeasured.Width * rcMeasured.Height <= 0.0f)
        return;
    const int nPerByte = (int)(rcMeasured.Width / (float)nBytes);
    if (nPerByte == 0)
        return;
    int nLines = (int)(rcLayout.Height / rcMeasured.Height);
    if (nLines < 1)
    {
        if (bLowLayoutKeepsWhole)
            return;
        nLines = 1;
    }
    const int nRoom = (int)((float)nLines * rcLayout.Width);
    if (!(rcMeasured.Width > (float)nRoom))
        return;
    const int nKeep = (nRoom / nPerByte - 2) / 2;
    if (nKeep < 1)
        return;
    strText = strText.Left(nKeep) + L"...";
}

// The flat tab face: the state background and the chosen side lines in the normal frame colour.
inline void DrawTabFace(Gdiplus::Graphics* pGraphics, const CRect& rc, const Gdiplus::Color& clrBk,
                        const Gdiplus::Color& clrFrame, bool bLeftLine, bool bRightLine)
{
    Gdiplus::SolidBrush brush(ToDrawColor(clrBk));
    pGraphics->FillRectangle(&brush, (int)rc.left, (int)rc.top, rc.Width(), rc.Height());
    Gdiplus::Pen pen(ToDrawColor(clrFrame), 1.0f);
    if (bRightLine)
        pGraphics->DrawLine(&pen, (int)rc.right - 1, (int)rc.top, (int)rc.right - 1, (int)rc.bottom);
    if (bLeftLine)
        pGraphics->DrawLine(&pen, (int)rc.left, (int)rc.top, (int)rc.left, (int)rc.bottom);
}
} // namespace WindowlessButton
