// CNCButton: painting with GDI+ into the parent's device context or the owner's graphics.
#include <Trevix/NCButton.h>
#include "WindowlessButton.h"

Gdiplus::Color CNCButton::ToDrawColor(const Gdiplus::Color& clr)
{
    return WindowlessButton::ToDrawColor(clr);
}

// Picks the image row for the current state, falling back when the image has too few rows.
// Disabled wins over pressed, and pressed over hover. With a two-row image, a pressed button shows
// row 1 if hovered and row 0 otherwise.
int CNCButton::StateRow(bool bCheckedCounts) const
{
    const BOOL bDown = m_bPressed || (bCheckedCounts && m_bCheck);
    if (m_bDisable && m_nImageCount >= 4)
        return 3;
    if (bDown && m_nImageCount >= 3)
        return 2;
    if (m_bHover && m_nImageCount >= 2)
        return 1;
    return 0;
}

// Draws straight away on the parent's DC instead of waiting for a paint message.
void CNCButton::Refresh()
{
    if (!m_bVisible || !IsWindow())
        return;
    // A window DC starts at the window's corner and a client DC at the client area's, so m_rcRect
    // must be in the coordinates that m_bClientDC selects.
    CDC* pDC = m_bClientDC ? m_pParent->GetDC() : m_pParent->GetWindowDC();
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;

    auto dispatch = [this](Gdiplus::Graphics* pGraphics) {
        // Index 0 or below means an ordinary button; positive values select a glyph column in
        // DrawSysButton.
        if (m_nSysIndex <= 0)
        {
            DrawButton(pGraphics);
            return;
        }
        // Restore and maximise share a glyph pair: column 2 while normal, 3 while maximised.
        if (m_nSysIndex == 2 && m_pParent->IsZoomed())
            m_nSysIndex = 3;
        DrawSysButton(pGraphics, m_nSysIndex);
    };

    if (!m_bDBuffering)
    {
        Gdiplus::Graphics graphics(pDC->m_hDC);
        dispatch(&graphics);
    }
    else
    {
        // The drawing methods read m_rcRect directly, so it is moved to the bitmap's origin for a
        // while: (100,5)-(130,25) becomes (0,0)-(30,20). It must be put back before returning, or
        // hit testing and later paints would use the wrong place.
        const CRect rcKept = m_rcRect;
        m_rcRect = CRect(0, 0, rcKept.Width(), rcKept.Height());
        CDC memDC;
        memDC.CreateCompatibleDC(pDC);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(pDC, rcKept.Width(), rcKept.Height());
        CBitmap* pOld = memDC.SelectObject(&bitmap);
        // The new bitmap has no defined background, and transparent parts of an image will show
        // this colour.
        memDC.FillSolidRect(m_rcRect, m_clrBtnBkg);
        memDC.SetBkMode(TRANSPARENT);
        {
            // The inner scope destroys the Graphics object before the BitBlt, so that GDI+ has
            // finished its output to the bitmap.
            Gdiplus::Graphics graphics(memDC.m_hDC);
            dispatch(&graphics);
        }
        pDC->BitBlt(rcKept.left, rcKept.top, rcKept.Width(), rcKept.Height(), &memDC, 0, 0, SRCCOPY);
        pDC->SelectClipRgn(NULL);
        m_rcRect = rcKept;
        // bitmap is destroyed before memDC and can be deleted only once it is no longer selected.
        memDC.SelectObject(pOld);
    }
    m_pParent->ReleaseDC(pDC);
}

void CNCButton::DrawButton(Gdiplus::Graphics* pGraphics)
{
    if (!m_bVisible || pGraphics == NULL)
        return;
    if (m_bTabStyle)
    {
        DrawButtonEx(pGraphics);
        return;
    }
    m_bCreate = TRUE;
    // Must run before the image and state are chosen, since it can change both m_bChangeStatus and
    // m_bDisable.
    UpdateSelStockStatus();

    Gdiplus::RectF rc((float)m_rcRect.left, (float)m_rcRect.top, (float)m_rcRect.Width(), (float)m_rcRect.Height());
    Gdiplus::Image* pImage = m_pImage;
    // The alternate image is used only if it loaded properly and the button is enabled; otherwise
    // the main image stays.
    if (m_bChangeStatus && m_pImageAlternate != NULL && m_pImageAlternate->GetLastStatus() == Gdiplus::Ok &&
        !m_bDisable)
        pImage = m_pImageAlternate;

    if (pImage != NULL)
    {
        if (m_nImageCount > 0)
        {
            const int nWidth = (int)pImage->GetWidth();
            // An 80-pixel-high image with 4 rows has rows of 20, so the pressed state, row 2, is
            // read from y = 40.
            const int nHeight = (int)(pImage->GetHeight() / m_nImageCount);
            const int nRow = StateRow(true);
            if (!m_bOffset)
                rc.Y = (float)(m_rcRect.top + (int)(m_nImageCount - 1) * nHeight);
            // Without stretching, the row keeps its own pixel size at the top left of the target.
            // dest is a copy, so the later changes ShowText makes to rc do not reach it.
            const Gdiplus::RectF dest = m_bStretchImage ? rc : Gdiplus::RectF(rc.X, rc.Y, (float)nWidth, (float)nHeight);
            pGraphics->DrawImage(pImage, dest, 0.0f, (float)(nRow * nHeight), (float)nWidth, (float)nHeight,
                                 Gdiplus::UnitPixel);
            ShowText(pGraphics, rc);
            if (m_pImageOverlay != NULL)
                pGraphics->DrawImage(m_pImageOverlay, rc, 0.0f, 0.0f, (float)nWidth, (float)nHeight, Gdiplus::UnitPixel);
        }
        else
        {
            // With no rows the image is skipped and the caption stands alone, which also avoids
            // dividing the height by zero.
            ShowText(pGraphics, rc);
        }
        return;
    }

    // Without an image the button is a filled rectangle with either chosen sides or a full frame.
    const int nState = WindowlessButton::StateIndex(m_bPressed, m_bCheck, m_bHover);
    Gdiplus::SolidBrush brush(ToDrawColor(m_clrBk[nState]));
    pGraphics->FillRectangle(&brush, (int)m_rcRect.left, (int)m_rcRect.top, m_rcRect.Width(), m_rcRect.Height());
    if (m_bCustomFrameLine)
    {
        Gdiplus::Pen pen(ToDrawColor(m_clrCustomLine), (float)m_nBorderSize);
        // Right and bottom are exclusive, so the last pixel is one less: a button from 0 to 100
        // has its right line at x = 99.
        const int l = m_rcRect.left, t = m_rcRect.top, r = m_rcRect.right - 1, b = m_rcRect.bottom - 1;
        if (m_bDrawTop)
            pGraphics->DrawLine(&pen, l, t, r, t);
        if (m_bDrawLeft)
            pGraphics->DrawLine(&pen, l, t, l, b);
        if (m_bDrawRight)
            pGraphics->DrawLine(&pen, r, t, r, b);
        if (m_bDrawBottom)
            pGraphics->DrawLine(&pen, l, b, r, b);
    }
    else
    {
        Gdiplus::Pen pen(ToDrawColor(m_clrFrame[nState]), (float)m_nBorderSize);
        // GDI+ draws a rectangle's outline at x + width, so one is subtracted to keep a one-pixel
        // frame inside the button.
        pGraphics->DrawRectangle(&pen, (int)m_rcRect.left, (int)m_rcRect.top, m_rcRect.Width() - 1, m_rcRect.Height() - 1);
    }
    ShowText(pGraphics, rc);
}

void CNCButton::DrawSysButton(Gdiplus::Graphics* pGraphics, int nIndex)
{
    if (!m_bVisible || pGraphics == NULL)
        return;
    m_bCreate = TRUE;
    Gdiplus::RectF rc((float)m_rcRect.left, (float)m_rcRect.top, (float)m_rcRect.Width(), (float)m_rcRect.Height());
    if (!m_bOffset)
        rc.Y = (float)(m_rcRect.top + m_rcRect.Height() * (int)m_nImageCount - 1);
    // Indexes outside 1 to 4 have no column and leave just the caption.
    if (m_pImage != NULL && m_nImageCount > 0 && nIndex >= 1 && nIndex <= 4)
    {
        // The image is a grid with four glyph columns and one row per state. At 120 by 60 with 3
        // rows, a cell is 30 by 20, and index 3 while hovered is read from x = 60, y = 20.
        const int nColumnWidth = (int)m_pImage->GetWidth() / 4;
        const int nHeight = (int)(m_pImage->GetHeight() / m_nImageCount);
        // The check state does not count here, so just a real press selects the pressed row.
        const int nRow = StateRow(false);
        pGraphics->DrawImage(m_pImage, rc, (float)((nIndex - 1) * nColumnWidth), (float)(nRow * nHeight),
                             (float)nColumnWidth, (float)nHeight, Gdiplus::UnitPixel);
    }
    ShowText(pGraphics, rc);
}

// The tab look: state background, side lines, a top line while checked; no frame rectangle.
void CNCButton::DrawButtonEx(Gdiplus::Graphics* pGraphics)
{
    if (!m_bVisible || pGraphics == NULL)
        return;
    Gdiplus::RectF rc((float)m_rcRect.left, (float)m_rcRect.top, (float)m_rcRect.Width(), (float)m_rcRect.Height());
    if (m_pImage != NULL)
    {
        // A count of 0 is treated as one full-height row, whereas DrawButton would skip the image.
        const unsigned int nCount = m_nImageCount == 0 ? 1 : m_nImageCount;
        const int nWidth = (int)m_pImage->GetWidth();
        const int nHeight = (int)(m_pImage->GetHeight() / nCount);
        const int nRow = StateRow(true);
        const Gdiplus::RectF dest = m_bStretchImage ? rc : Gdiplus::RectF(rc.X, rc.Y, (float)nWidth, (float)nHeight);
        pGraphics->DrawImage(m_pImage, dest, 0.0f, (float)(nRow * nHeight), (float)nWidth, (float)nHeight,
                             Gdiplus::UnitPixel);
    }
    else
    {
        WindowlessButton::DrawTabFace(pGraphics, m_rcRect,
                                      m_clrBk[WindowlessButton::StateIndex(m_bPressed, m_bCheck, m_bHover)],
                                      m_clrFrame[0], m_bTabLeftLine, m_bTabRightLine);
    }
    // Comes after the image or face, so the line for the checked tab stays on top of either.
    if (m_bCheck)
    {
        Gdiplus::Pen pen(ToDrawColor(m_clrFrame[2]), (float)m_nBorderSize);
        const int l = m_rcRect.left, t = m_rcRect.top, r = m_rcRect.right;
        pGraphics->DrawLine(&pen, l, t, r, t);
    }
    ShowText(pGraphics, rc);
}

// Draws the sub caption above the main one. rc is the caller's own rectangle and is moved and
// shrunk here, so anything that needs the original bounds must copy them before the call.
void CNCButton::ShowText(Gdiplus::Graphics* pGraphics, Gdiplus::RectF& rc)
{
    if (!m_bShowCaption)
        return;
    CString strText = m_strCaption;
    // An empty second caption falls back to the main one instead of leaving the button blank.
    if (m_bChooseSimpled == 0 && !m_strCaption2.IsEmpty())
        strText = m_strCaption2;
    if (strText.IsEmpty() && m_strSubCaption.IsEmpty())
        return;

    Gdiplus::StringFormat format;
    WindowlessButton::SetCaptionAlignment(format, m_fontText.m_bHCenter, m_fontText.m_bVCenter);
    if (m_bTextVertical)
        format.SetFormatFlags(Gdiplus::StringFormatFlagsDirectionVertical);
    if (m_bNoWrap)
        format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);

    const int nState = WindowlessButton::StateIndex(m_bPressed, m_bCheck, m_bHover);
    Gdiplus::SolidBrush brush(WindowlessButton::CaptionColor(m_clrText[nState], m_bDisable, m_bChangeTextColor));

    if (!m_strSubCaption.IsEmpty())
    {
        Gdiplus::Font font(m_fontSubText.m_StrName, m_fontSubText.m_Size, m_fontSubText.m_iStyle, Gdiplus::UnitPoint);
        // The sub caption takes a third of the height and the main text the rest. With a height of
        // 60 at y = 0 and no sub offset, the sub text gets y = 5 and height 20; the main rectangle
        // starts at 21 with height 39, and the offset of 5 then moves it to 26.
        const float fThird = rc.Height / 3;
        Gdiplus::RectF rcSub(rc.X + (float)m_ptSubTextOff.x, rc.Y + (float)m_ptSubTextOff.y + 5, rc.Width, fThird);
        rc.Y += fThird + 1;
        rc.Height -= fThird + 1;
        m_ptTextOff.y = 5;
        // CheckCaptionLen takes the string by reference and may change it, so it works on a copy
        // and the member keeps the full text.
        CString strSub = m_strSubCaption;
        Gdiplus::RectF rcMeasured;
        pGraphics->MeasureString(strSub, -1, &font, Gdiplus::PointF(rcSub.X, rcSub.Y), &format, &rcMeasured);
        CheckCaptionLen(strSub, rcSub, rcMeasured);
        pGraphics->DrawString(strSub, -1, &font, rcSub, &format, &brush);
    }
    if (!strText.IsEmpty())
    {
        Gdiplus::Font font(m_fontText.m_StrName, m_fontText.m_Size, m_fontText.m_iStyle, Gdiplus::UnitPoint);
        rc.X += (float)m_ptTextOff.x;
        rc.Y += (float)m_ptTextOff.y;
        Gdiplus::RectF rcMeasured;
        // Measured with the same font and format as the drawing below, so that the length check
        // judges the text as it will appear.
        pGraphics->MeasureString(strText, -1, &font, Gdiplus::PointF(rc.X, rc.Y), &format, &rcMeasured);
        CheckCaptionLen(strText, rc, rcMeasured);
        pGraphics->DrawString(strText, -1, &font, rc, &format, &brush);
    }
}

void CNCButton::CheckCaptionLen(CString& strText, const Gdiplus::RectF& rcLayout,
                                const Gdiplus::RectF& rcMeasured) const
{
    // The shortening itself is shared code; rcMeasured must describe the present strText, which is
    // why ShowText measures each caption just before calling this.
    WindowlessButton::CutCaption(strText, rcLayout, rcMeasured, false);
}
