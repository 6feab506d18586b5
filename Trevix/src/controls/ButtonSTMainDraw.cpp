// CButtonSTMain: images and painting.
#include <Trevix/ButtonSTMain.h>

// ---- Images -------------------------------------------------------------------------------------

void CButtonSTMain::FreeResources(BOOL bCheckForNULL)
{
    // With FALSE the handles are only forgotten, not destroyed, which suits a caller that has
    // passed them on or freed them itself.
    if (bCheckForNULL)
    {
        for (IconRecord& icon : m_csIcons)
        {
            if (icon.hIcon != NULL)
                ::DestroyIcon(icon.hIcon);
        }
        for (BitmapRecord& bitmap : m_csBitmaps)
        {
            if (bitmap.hBitmap != NULL)
                ::DeleteObject(bitmap.hBitmap);
            if (bitmap.hMask != NULL)
                ::DeleteObject(bitmap.hMask);
        }
    }
    // Zeroed handles keep a second call from destroying them again, and tell DrawItem that there
    // is no image.
    memset(m_csIcons, 0, sizeof(m_csIcons));
    memset(m_csBitmaps, 0, sizeof(m_csBitmaps));
}

DWORD CButtonSTMain::SetIcon(int nIconIn, int nIconOut)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCEW(nIconIn), RT_GROUP_ICON);
    // Size 0 without LR_DEFAULTSIZE keeps the size stored in the resource, and without LR_SHARED
    // the icon is a private copy that DestroyIcon may free.
    HICON hIconIn = (HICON)::LoadImageW(hInst, MAKEINTRESOURCEW(nIconIn), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR);
    HICON hIconOut = NULL;
    if (nIconOut == BTNST_AUTO_GRAY)
    {
        // The marker travels in the handle parameter; the other overload replaces it with a real
        // icon before using it as one.
        hIconOut = (HICON)(INT_PTR)BTNST_AUTO_GRAY;
    }
    else if (nIconOut != 0)
    {
        hInst = AfxFindResourceHandle(MAKEINTRESOURCEW(nIconOut), RT_GROUP_ICON);
        hIconOut = (HICON)::LoadImageW(hInst, MAKEINTRESOURCEW(nIconOut), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR);
    }
    return SetIcon(hIconIn, hIconOut);
}

DWORD CButtonSTMain::SetIcon(HICON hIconIn, HICON hIconOut)
{
    // The button takes over both handles and destroys them here at the next change. Do not pass a
    // handle it already holds, since it would be destroyed before being stored. Bitmaps go too, so
    // a button has either icons or bitmaps.
    FreeResources();
    if (hIconIn != NULL)
    {
        // If the grey copy cannot be made, the result is NULL, the loop skips it, and
        // ActiveImageIndex uses the first icon for both states.
        if (hIconOut == (HICON)(INT_PTR)BTNST_AUTO_GRAY)
            hIconOut = CreateGrayscaleIcon(hIconIn);
        HICON hIcons[2] = {hIconIn, hIconOut};
        for (int i = 0; i < 2; ++i)
        {
            if (hIcons[i] == NULL)
                continue;
            // GetIconInfo hands out new copies of the mask and colour bitmaps, which have to be
            // deleted on each pass or they would pile up.
            ICONINFO info;
            if (!::GetIconInfo(hIcons[i], &info))
            {
                FreeResources();
                return BTNST_INVALIDRESOURCE;
            }
            m_csIcons[i].hIcon = hIcons[i];
            // An icon's hot spot is its centre, so twice the hot spot gives the size: 16 becomes
            // 32.
            m_csIcons[i].cx = (int)(info.xHotspot * 2);
            m_csIcons[i].cy = (int)(info.yHotspot * 2);
            ::DeleteObject(info.hbmMask);
            ::DeleteObject(info.hbmColor);
        }
    }
    Invalidate();
    return BTNST_OK;
}

DWORD CButtonSTMain::SetBitmaps(int nBitmapIn, COLORREF crTransColorIn, int nBitmapOut, COLORREF crTransColorOut)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCEW(nBitmapIn), RT_BITMAP);
    HBITMAP hBitmapIn = (HBITMAP)::LoadImageW(hInst, MAKEINTRESOURCEW(nBitmapIn), IMAGE_BITMAP, 0, 0, 0);
    HBITMAP hBitmapOut = NULL;
    if (nBitmapOut != 0)
    {
        hInst = AfxFindResourceHandle(MAKEINTRESOURCEW(nBitmapOut), RT_BITMAP);
        hBitmapOut = (HBITMAP)::LoadImageW(hInst, MAKEINTRESOURCEW(nBitmapOut), IMAGE_BITMAP, 0, 0, 0);
    }
    return SetBitmaps(hBitmapIn, crTransColorIn, hBitmapOut, crTransColorOut);
}

DWORD CButtonSTMain::SetBitmaps(HBITMAP hBitmapIn, COLORREF crTransColorIn, HBITMAP hBitmapOut,
                                COLORREF crTransColorOut)
{
    // Here too the button takes ownership and drops any icons. The bitmaps passed in are changed
    // as well, because CreateBitmapMask blackens their transparent pixels.
    FreeResources();
    if (hBitmapIn != NULL)
    {
        const HBITMAP hBitmaps[2] = {hBitmapIn, hBitmapOut};
        const COLORREF crTrans[2] = {crTransColorIn, crTransColorOut};
        for (int i = 0; i < 2; ++i)
        {
            if (hBitmaps[i] == NULL)
                continue;
            BITMAP bm;
            // Stored before the checks, so that FreeResources also deletes this bitmap when one of
            // them fails.
            m_csBitmaps[i].hBitmap = hBitmaps[i];
            if (::GetObjectW(hBitmaps[i], sizeof(bm), &bm) == 0)
            {
                FreeResources();
                return BTNST_INVALIDRESOURCE;
            }
            m_csBitmaps[i].cx = bm.bmWidth;
            m_csBitmaps[i].cy = bm.bmHeight;
            m_csBitmaps[i].crTransparent = crTrans[i];
            m_csBitmaps[i].hMask = CreateBitmapMask(hBitmaps[i], bm.bmWidth, bm.bmHeight, crTrans[i]);
            if (m_csBitmaps[i].hMask == NULL)
            {
                FreeResources();
                return BTNST_FAILEDMASK;
            }
        }
    }
    Invalidate();
    return BTNST_OK;
}

BOOL CButtonSTMain::SetBkBitmap(int nID, int nRows)
{
    // Only 2 and 4 rows are known; any other count fails and leaves the present background bitmap
    // in use.
    CBitmap* pTarget = nRows == 4 ? &m_bmpBk4 : nRows == 2 ? &m_bmpBk2 : NULL;
    if (pTarget == NULL)
        return FALSE;
    m_nBkRows = nRows;
    // LoadBitmap attaches its handle to the object, which must be empty by then.
    pTarget->DeleteObject();
    if (!pTarget->LoadBitmap((UINT)nID))
        return FALSE;
    // Both bitmaps share this one size, so it describes the one loaded last, the same that
    // m_nBkRows selects for painting.
    pTarget->GetBitmap(&m_bmBkSize);
    return TRUE;
}

// A monochrome mask, 1 where the bitmap has the transparent colour; those pixels of the bitmap
// become black, so that AND with the mask and OR with the bitmap leave the background there.
HBITMAP CButtonSTMain::CreateBitmapMask(HBITMAP hSourceBitmap, DWORD dwWidth, DWORD dwHeight, COLORREF crTransColor)
{
    HBITMAP hMask = ::CreateBitmap((int)dwWidth, (int)dwHeight, 1, 1, NULL);
    if (hMask == NULL)
        return NULL;
    HDC hdcSrc = ::CreateCompatibleDC(NULL);
    HDC hdcDest = ::CreateCompatibleDC(NULL);
    // A bitmap can be selected into one device context at a time, so the source must not be in use
    // elsewhere during this call.
    HGDIOBJ hOldSrc = ::SelectObject(hdcSrc, hSourceBitmap);
    HGDIOBJ hOldDest = ::SelectObject(hdcDest, hMask);
    // When colour is copied to monochrome, pixels equal to the source's background colour become 1
    // and all others 0. With magenta as the transparent colour, a magenta pixel gives 1 and a red
    // one 0.
    const COLORREF crOldBk = ::SetBkColor(hdcSrc, crTransColor);
    ::BitBlt(hdcDest, 0, 0, (int)dwWidth, (int)dwHeight, hdcSrc, 0, 0, SRCCOPY);
    // Copying back from monochrome, 0 takes the text colour and 1 the background colour of the
    // target. White for 0 leaves image pixels unchanged under AND, and black for 1 clears the
    // transparent ones.
    const COLORREF crOldText = ::SetTextColor(hdcSrc, RGB(255, 255, 255));
    ::SetBkColor(hdcSrc, RGB(0, 0, 0));
    ::BitBlt(hdcSrc, 0, 0, (int)dwWidth, (int)dwHeight, hdcDest, 0, 0, SRCAND);
    ::SetTextColor(hdcSrc, crOldText);
    ::SetBkColor(hdcSrc, crOldBk);
    ::SelectObject(hdcDest, hOldDest);
    ::SelectObject(hdcSrc, hOldSrc);
    ::DeleteDC(hdcDest);
    ::DeleteDC(hdcSrc);
    return hMask;
}

// A grey copy of the icon: every pixel that is not pure black becomes its luminance.
HICON CButtonSTMain::CreateGrayscaleIcon(HICON hIcon)
{
    ICONINFO info;
    if (hIcon == NULL || !::GetIconInfo(hIcon, &info))
        return NULL;
    // The hot spot is the centre of the icon, so doubling it gives the size, as in SetIcon.
    const int cx = (int)info.xHotspot * 2;
    const int cy = (int)info.yHotspot * 2;
    HICON hGray = NULL;
    HDC hdcScreen = ::GetDC(NULL);
    HDC hdcSrc = ::CreateCompatibleDC(hdcScreen);
    HDC hdcDst = ::CreateCompatibleDC(hdcScreen);
    HBITMAP hGrayBmp = ::CreateCompatibleBitmap(hdcScreen, cx, cy);
    // A purely monochrome icon has no colour bitmap; it gets no grey copy and the result is NULL.
    if (info.hbmColor != NULL && hGrayBmp != NULL)
    {
        HGDIOBJ hOldSrc = ::SelectObject(hdcSrc, info.hbmColor);
        HGDIOBJ hOldDst = ::SelectObject(hdcDst, hGrayBmp);
        ::BitBlt(hdcDst, 0, 0, cx, cy, hdcSrc, 0, 0, SRCCOPY);
        for (int y = 0; y < cy; ++y)
        {
            for (int x = 0; x < cx; ++x)
            {
                const COLORREF cr = ::GetPixel(hdcDst, x, y);
                // Black is also what the colour bitmap holds where the icon's mask lets the
                // background through, and it must stay black there.
                if (cr != RGB(0, 0, 0))
                {
                    // The weights add up to 1, so the value stays in 0..255. Pure red gives 0.299
                    // * 255 = 76.2, cut to 76.
                    const int g = (int)(0.299 * GetRValue(cr) + 0.587 * GetGValue(cr) + 0.114 * GetBValue(cr));
                    ::SetPixel(hdcDst, x, y, RGB(g, g, g));
                }
            }
        }
        ::SelectObject(hdcDst, hOldDst);
        ::SelectObject(hdcSrc, hOldSrc);
        // The mask is taken over unchanged, so the grey icon has the same outline.
        // CreateIconIndirect copies both bitmaps, which is why they can all be deleted below.
        ICONINFO gray = info;
        gray.hbmColor = hGrayBmp;
        hGray = ::CreateIconIndirect(&gray);
    }
    if (hGrayBmp != NULL)
        ::DeleteObject(hGrayBmp);
    ::DeleteDC(hdcDst);
    ::DeleteDC(hdcSrc);
    ::ReleaseDC(NULL, hdcScreen);
    ::DeleteObject(info.hbmMask);
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    return hGray;
}

// ---- Painting -----------------------------------------------------------------------------------

// 0 (the active image) while a check box is checked or a push button is pressed or hovered,
// else the rest image when there is one.
int CButtonSTMain::ActiveImageIndex() const
{
    // m_bIsPressed already includes the check value, since DrawItem works it out first; call this
    // only after that. Hovering does not change the image of a check box.
    const BOOL bActive = m_bIsCheckBox ? m_bIsPressed : (m_bIsPressed || m_bMouseOnButton);
    if (bActive)
        return 0;
    // Without a rest image the active one serves for both states, so a single image is enough.
    const BOOL bHasRest = m_csIcons[1].hIcon != NULL || m_csBitmaps[1].hBitmap != NULL;
    return bHasRest ? 1 : 0;
}

// Paints from back to front: frame, background, border, image, row bitmap, caption, focus
// rectangle. The state flags are worked out first, because the helpers read the members and not
// lpDIS.
void CButtonSTMain::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    // A checked box is shown as held down, and so is a button whose menu is open, though neither
    // is selected for the system.
    if (m_bIsCheckBox)
        m_bIsPressed = (lpDIS->itemState & ODS_SELECTED) != 0 || m_nCheck != 0;
    else
        m_bIsPressed = (lpDIS->itemState & ODS_SELECTED) != 0 || m_bMenuDisplayed;
    m_bIsFocused = (lpDIS->itemState & ODS_FOCUS) != 0;
    m_bIsDisabled = (lpDIS->itemState & ODS_DISABLED) != 0;

    CRect itemRect = lpDIS->rcItem;
    pDC->SetBkMode(TRANSPARENT);

    if (!m_bIsFlat && (m_bIsFocused || m_bIsDefault))
    {
        CBrush br(RGB(0, 0, 0));
        pDC->FrameRect(&itemRect, &br);
        // Shrinking by one pixel keeps the background and the edge from covering the black frame
        // just drawn.
        itemRect.DeflateRect(1, 1);
    }

    // The snapshot covers the whole client area, whereas the fill keeps to itemRect.
    if (m_bDrawTransparent)
        PaintBk(pDC);
    else
        OnDrawBackground(pDC, &itemRect);

    if (m_bIsPressed)
    {
        if (m_bIsFlat)
        {
            if (m_bDrawBorder)
                OnDrawBorder(pDC, &itemRect);
        }
        else
        {
            CBrush brBtnShadow(::GetSysColor(COLOR_BTNSHADOW));
            pDC->FrameRect(&itemRect, &brBtnShadow);
        }
    }
    else if (!m_bIsFlat)
    {
        DrawClassicEdge(pDC, itemRect);
    }
    else if (m_bMouseOnButton && m_bDrawBorder)
    {
        OnDrawBorder(pDC, &itemRect);
    }

    CString sTitle;
    if (m_bShowText)
        GetWindowText(sTitle);
    // Starts as the whole item; the image helpers cut off the part their image needs, so the
    // caption must be drawn after them.
    CRect captionRect = lpDIS->rcItem;

    if (m_csIcons[0].hIcon != NULL)
    {
        DrawTheIcon(pDC, !sTitle.IsEmpty(), &lpDIS->rcItem, &captionRect, m_bIsPressed, m_bIsDisabled);
    }
    else if (m_csBitmaps[0].hBitmap != NULL)
    {
        // DrawTheBitmap copies a monochrome mask to this context, where 1 turns into the
        // background colour and 0 into the text colour, black by default. White for 1 is what lets
        // the AND keep the background.
        pDC->SetBkColor(RGB(255, 255, 255));
        DrawTheBitmap(pDC, !sTitle.IsEmpty(), &lpDIS->rcItem, &captionRect, m_bIsPressed, m_bIsDisabled);
    }

    if (m_nBkRows == 4 && m_bmpBk4.GetSafeHandle() != NULL)
    {
        // Rows from the top: disabled, normal, pressed, hovered. The hover test comes before the
        // pressed one, so row 2 needs both flags; a press by keyboard without a hover shows row 1.
        const int nRow = m_bIsDisabled ? 0 : !m_bMouseOnButton ? 1 : m_bIsPressed ? 2 : 3;
        DrawBkBitmap(pDC, m_bmpBk4, nRow, 4);
    }
    else if (m_nBkRows == 2 && m_bmpBk2.GetSafeHandle() != NULL)
    {
        DrawBkBitmap(pDC, m_bmpBk2, m_bMouseOnButton ? 1 : 0, 2);
    }

    // The row bitmap fills the client area, so the caption has to come after it to stay visible.
    if (!sTitle.IsEmpty())
        DrawCaption(pDC, sTitle, captionRect);

    // A flat button shows its focus only if DrawFlatFocus turned that on.
    if (m_bIsFocused && (!m_bIsFlat || m_bDrawFlatFocus))
    {
        CRect focusRect = itemRect;
        focusRect.DeflateRect(3, 3);
        pDC->DrawFocusRect(&focusRect);
    }
}

// The classic raised edge of a button that is not flat.
void CButtonSTMain::DrawClassicEdge(CDC* pDC, const CRect& r)
{
    struct Line
    {
        int nSysColor;
        POINT pts[3];
    };
    // LineTo leaves out its end point, so the last points lie one pixel further on. For a 100 by
    // 30 rectangle at 0,0 the highlight ends at x = 99. The dark lines come later and win the
    // shared corners, such as pixel (99, 0).
    const Line lines[] = {
        {COLOR_3DHILIGHT, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right, r.top}}},
        {COLOR_3DLIGHT, {{r.left + 1, r.bottom - 1}, {r.left + 1, r.top + 1}, {r.right, r.top + 1}}},
        {COLOR_3DDKSHADOW, {{r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, {r.right - 1, r.top - 1}}},
        {COLOR_3DSHADOW, {{r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2}, {r.right - 2, r.top}}},
    };
    for (const Line& line : lines)
    {
        CPen pen(PS_SOLID, 1, ::GetSysColor(line.nSysColor));
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(line.pts[0]);
        pDC->LineTo(line.pts[1]);
        pDC->LineTo(line.pts[2]);
        // The pen must leave the context before it is destroyed at the end of this pass.
        pDC->SelectObject(pOldPen);
    }
}

void CButtonSTMain::DrawCaption(CDC* pDC, const CString& sTitle, CRect captionRect)
{
    // The same condition as in PrepareImageRect, so that image and caption move together. The
    // rectangle is a copy, and the caller's is not changed.
    if (m_bIsPressed && m_bShiftWhenPressed && !m_bIsCheckBox)
        captionRect.OffsetRect(1, 1);
    CRect centerRect = captionRect;
    // DT_CALCRECT draws nothing but shrinks the rectangle to the wrapped text, so the full area is
    // kept in centerRect for centring.
    pDC->DrawText(sTitle, &captionRect, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    // A 50 pixel wide text in an 80 pixel area moves right by (80 - 50) / 2 = 15. Text higher than
    // the area gets a negative offset and sticks out equally at top and bottom.
    captionRect.OffsetRect((centerRect.Width() - captionRect.Width()) / 2,
                           (centerRect.Height() - captionRect.Height()) / 2);
    pDC->SetBkMode(TRANSPARENT);
    if (m_bIsDisabled)
    {
        // The engraved look is a light copy one pixel down and right with a dark copy over it;
        // drawn the other way round, the light one would cover the dark.
        captionRect.OffsetRect(1, 1);
        pDC->SetTextColor(::GetSysColor(COLOR_3DHILIGHT));
        pDC->DrawText(sTitle, &captionRect, DT_WORDBREAK | DT_CENTER);
        captionRect.OffsetRect(-1, -1);
        pDC->SetTextColor(::GetSysColor(COLOR_3DSHADOW));
        pDC->DrawText(sTitle, &captionRect, DT_WORDBREAK | DT_CENTER);
        return;
    }
    const BOOL bActive = m_bMouseOnButton || m_bIsPressed;
    pDC->SetTextColor(m_crColors[bActive ? BTNST_COLOR_FG_IN : BTNST_COLOR_FG_OUT]);
    pDC->SetBkColor(m_crColors[bActive ? BTNST_COLOR_BK_IN : BTNST_COLOR_BK_OUT]);
    pDC->DrawText(sTitle, &captionRect, DT_WORDBREAK | DT_CENTER);
}

DWORD CButtonSTMain::OnDrawBackground(CDC* pDC, const RECT* pRect)
{
    COLORREF crColor;
    // Hover and press come before focus, so a focused button still reacts visibly to the mouse.
    if (m_bMouseOnButton || m_bIsPressed)
        crColor = m_crColors[BTNST_COLOR_BK_IN];
    else if (m_bIsFocused)
        crColor = m_crColors[BTNST_COLOR_BK_FOCUS];
    else
        crColor = m_crColors[BTNST_COLOR_BK_OUT];
    pDC->FillSolidRect(pRect, crColor);
    return BTNST_OK;
}

DWORD CButtonSTMain::OnDrawBorder(CDC* pDC, const RECT* pRect)
{
    // Draw3dRect takes the top-left colour first: dark there looks sunken, light looks raised.
    if (m_bIsPressed)
        pDC->Draw3dRect(pRect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHILIGHT));
    else
        pDC->Draw3dRect(pRect, ::GetSysColor(COLOR_BTNHILIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    return BTNST_OK;
}

// The parent's client area under the button, copied once after the snapshot was dropped.
void CButtonSTMain::PaintBk(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    // The copy is kept until DrawTransparent or OnSysColorChange deletes the context; moving the
    // button does not renew it.
    if (m_dcBk.GetSafeHdc() == NULL)
    {
        CWnd* pParent = GetParent();
        if (pParent == NULL)
            return;
        CRect rect1;
        GetWindowRect(rect1);
        // The button's place is needed in the parent's client coordinates, since the copy reads
        // from a context on the parent's client area.
        pParent->ScreenToClient(rect1);
        CClientDC clDC(pParent);
        m_dcBk.CreateCompatibleDC(&clDC);
        m_bmpBk.CreateCompatibleBitmap(&clDC, rect.Width(), rect.Height());
        // The bitmap that was in the context is kept, so that it can be put back before m_bmpBk is
        // deleted.
        m_pbmpOldBk = m_dcBk.SelectObject(&m_bmpBk);
        m_dcBk.BitBlt(0, 0, rect.Width(), rect.Height(), &clDC, rect1.left, rect1.top, SRCCOPY);
    }
    pDC->BitBlt(0, 0, rect.Width(), rect.Height(), &m_dcBk, 0, 0, SRCCOPY);
}

void CButtonSTMain::PrepareImageRect(BOOL bHasTitle, RECT* rpItem, CRect* rpTitle, BOOL bIsPressed, DWORD dwWidth,
                                     DWORD dwHeight, CRect* rpImage) const
{
    // Signed sizes let the centring go negative: a 32 pixel image in a 20 pixel button starts at
    // (20 - 32) / 2 = -6. Unsigned arithmetic would give a huge number.
    const int w = (int)dwWidth;
    const int h = (int)dwHeight;
    CRect rBtn;
    ::GetClientRect(m_hWnd, &rBtn);
    // Only the top-left corner of the result is placed; right and bottom stay those of the item,
    // and the callers take the size from the image record.
    rpImage->CopyRect(rpItem);
    switch (m_byAlign)
    {
    case ST_ALIGN_HORIZ:
        if (bHasTitle)
        {
            rpImage->left += 3;
            // With a 16 pixel image at x = 3, the caption area starts at x = 19, right after it.
            rpTitle->left += w + 3;
        }
        else
        {
            rpImage->left += (rpImage->Width() - w) / 2;
        }
        rpImage->top += (rpImage->Height() - h) / 2;
        break;
    case ST_ALIGN_VERT:
        rpImage->left += (rpImage->Width() - w) / 2;
        if (bHasTitle)
        {
            rpImage->top = 3;
            // The caption is centred in what remains below the image's height.
            rpTitle->top += h;
        }
        else
        {
            rpImage->top += (rpImage->Height() - h) / 2;
        }
        break;
    case ST_ALIGN_HORIZ_RIGHT:
        if (bHasTitle)
        {
            // The right edge must be set before the left one, because Width() depends on both. For
            // a 100 pixel wide button and a 16 pixel image the caption runs from 3 to 81, and the
            // image starts at 100 - 16 - 3 = 81.
            rpTitle->right = rpTitle->Width() - w - 3;
            rpTitle->left = 3;
            rpImage->left = rBtn.right - w - 3;
            rpImage->top += (rpImage->Height() - h) / 2;
        }
        else
        {
            rpImage->left += (rpImage->Width() - w) / 2;
        }
        break;
    }
    if (bIsPressed && m_bShiftWhenPressed && !m_bIsCheckBox)
        rpImage->OffsetRect(1, 1);
}

void CButtonSTMain::DrawTheIcon(CDC* pDC, BOOL bHasTitle, RECT* rpItem, CRect* rpCaption, BOOL bIsPressed,
                                BOOL bIsDisabled)
{
    const int nIndex = ActiveImageIndex();
    CRect rImage;
    // Must run before the caption is drawn, since it also narrows rpCaption.
    PrepareImageRect(bHasTitle, rpItem, rpCaption, bIsPressed, m_csIcons[nIndex].cx, m_csIcons[nIndex].cy, &rImage);
    // The HICON overload adds the icon type to the flags itself. The cast on NULL chooses between
    // the HBRUSH and CBrush* overloads.
    pDC->DrawState(rImage.TopLeft(), CSize(m_csIcons[nIndex].cx, m_csIcons[nIndex].cy), m_csIcons[nIndex].hIcon,
                   (bIsDisabled ? DSS_DISABLED : DSS_NORMAL), (HBRUSH)NULL);
}

void CButtonSTMain::DrawTheBitmap(CDC* pDC, BOOL bHasTitle, RECT* rpItem, CRect* rpCaption, BOOL bIsPressed,
                                  BOOL bIsDisabled)
{
    const int nIndex = ActiveImageIndex();
    const BitmapRecord& bmp = m_csBitmaps[nIndex];
    CRect rImage;
    PrepareImageRect(bHasTitle, rpItem, rpCaption, bIsPressed, bmp.cx, bmp.cy, &rImage);

    // Two contexts, one for the image and one for its mask. Where the mask is 1, AND with white
    // keeps the target and OR with black leaves it; where it is 0, AND clears the target and OR
    // puts the image pixel in.
    HDC hdcBmpMem = ::CreateCompatibleDC(pDC->m_hDC);
    HGDIOBJ hOldBmp = ::SelectObject(hdcBmpMem, bmp.hBitmap);
    HDC hdcMem = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOldMask = ::SelectObject(hdcMem, bmp.hMask);
    if (bIsDisabled && m_bIsGreyDisabledBitmap)
    {
        // The bitmap composed onto white, then drawn embossed.
        HDC hDC = ::CreateCompatibleDC(pDC->m_hDC);
        // Made compatible with the target and not with the new memory context, which holds a
        // monochrome bitmap at first and would give a monochrome one.
        HBITMAP hBitmap = ::CreateCompatibleBitmap(pDC->m_hDC, bmp.cx, bmp.cy);
        HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
        RECT rWhite = {0, 0, bmp.cx, bmp.cy};
        ::FillRect(hDC, &rWhite, (HBRUSH)::GetStockObject(WHITE_BRUSH));
        ::BitBlt(hDC, 0, 0, bmp.cx, bmp.cy, hdcMem, 0, 0, SRCAND);
        ::BitBlt(hDC, 0, 0, bmp.cx, bmp.cy, hdcBmpMem, 0, 0, SRCPAINT);
        ::SelectObject(hDC, hOld);
        ::DeleteDC(hDC);
        // The bitmap has been taken out of its context above, because DrawState must be able to
        // select it. White counts as empty in the embossing, hence the white ground.
        pDC->DrawState(rImage.TopLeft(), CSize(bmp.cx, bmp.cy), hBitmap, DST_BITMAP | DSS_DISABLED, (HBRUSH)NULL);
        ::DeleteObject(hBitmap);
    }
    else
    {
        ::BitBlt(pDC->m_hDC, rImage.left, rImage.top, bmp.cx, bmp.cy, hdcMem, 0, 0, SRCAND);
        ::BitBlt(pDC->m_hDC, rImage.left, rImage.top, bmp.cx, bmp.cy, hdcBmpMem, 0, 0, SRCPAINT);
    }
    ::SelectObject(hdcMem, hOldMask);
    ::DeleteDC(hdcMem);
    ::SelectObject(hdcBmpMem, hOldBmp);
    ::DeleteDC(hdcBmpMem);
}

// One row of a background bitmap stretched over the client area.
void CButtonSTMain::DrawBkBitmap(CDC* pDC, CBitmap& bitmap, int nRow, int nRows)
{
    CRect rClient;
    GetClientRect(rClient);
    // A height of 80 in 4 rows gives 20 each, and row 2 starts at y = 40. The height comes from
    // the bitmap loaded last, so pass that one; pixels left over by the division are not shown.
    const int nRowHeight = m_bmBkSize.bmHeight / nRows;
    CDC dcMem;
    dcMem.CreateCompatibleDC(pDC);
    CBitmap* pOld = dcMem.SelectObject(&bitmap);
    pDC->StretchBlt(rClient.left, rClient.top, rClient.Width(), rClient.Height(), &dcMem, 0, nRow * nRowHeight,
                    m_bmBkSize.bmWidth, nRowHeight, SRCCOPY);
    // Takes the member bitmap out again, so that SetBkBitmap can delete it later.
    dcMem.SelectObject(pOld);
}
