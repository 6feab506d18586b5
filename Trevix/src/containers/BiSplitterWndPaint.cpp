// CBiSplitterWnd: system colours, metrics, fonts and glyphs, the strip images, and painting of
// the gap, the panes, their captions, buttons and strips.
#include <Trevix/BiSplitterWnd.h>
#include <Trevix/LayoutMessages.h>
#include <Trevix/SkinManager.h>

namespace
{
// Rebuilds one font in place, so it can run again whenever the metrics change. A positive nHeight
// is matched by GDI against the cell height, not the character height.
void CreateCaptionFont(CFont& font, const wchar_t* pszFace, int nHeight, int nWeight, BYTE nCharSet, BYTE nQuality)
{
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    lf.lfHeight = nHeight;
    lf.lfWeight = nWeight;
    lf.lfCharSet = nCharSet;
    lf.lfQuality = nQuality;
    // The copy leaves the last element alone, and the memset above has zeroed it, so even a face
    // name that is too long stays terminated.
    wcsncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    // A CFont can take a new handle only when it holds none, so the font of an earlier call is
    // deleted first.
    if (font.GetSafeHandle() != NULL)
        font.DeleteObject();
    font.CreateFontIndirect(&lf);
}

// Returns a new image that the caller owns and must delete, or NULL when the skin has no path for
// the key or the file does not load.
Gdiplus::Image* LoadSkinImage(E_SkinImgPath eKey)
{
    CString strPath;
    if (!CSkinManager::Ins()->GetImagePath(eKey, strPath, CString()))
        return NULL;
    Gdiplus::Image* pImage = Gdiplus::Image::FromFile(strPath.GetString());
    // GDI+ can hand back an object even when loading failed; only its status tells, so a failed
    // object is deleted here and callers need test for NULL only.
    if (pImage != NULL && pImage->GetLastStatus() != Gdiplus::Ok)
    {
        delete pImage;
        pImage = NULL;
    }
    return pImage;
}
} // namespace

// m_clrLine, m_clrDark and m_clrLight, which the drawing below also uses, are not refreshed here.
void CBiSplitterWnd::UpdateSysColors()
{
    m_clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_clrHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrWindowFrame = ::GetSysColor(COLOR_WINDOWFRAME);
    m_clrFace = ::GetSysColor(COLOR_BTNFACE);
}

// Reads the caption heights and builds the four fonts from them. It has to run before
// UpdateSysImages, which takes its glyph outlines from the two Marlett fonts.
void CBiSplitterWnd::UpdateSysMetrics()
{
    NONCLIENTMETRICSW metrics;
    memset(&metrics, 0, sizeof(metrics));
    OSVERSIONINFOW version;
    memset(&version, 0, sizeof(version));
    version.dwOSVersionInfoSize = sizeof(version);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ::GetVersionExW(&version);
#pragma GCC diagnostic pop
    // The structure grew by the padded border width (4 bytes) with version 6.
    metrics.cbSize = version.dwMajorVersion >= 6 ? 504 : 500;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 504, &metrics, 0);
    m_nSmCaptionHeight = metrics.iSmCaptionHeight;
    m_nCaptionHeight = metrics.iCaptionHeight;
    CreateCaptionFont(m_fontSmCaption, L"Tahoma", m_nSmCaptionHeight - 2, FW_NORMAL, DEFAULT_CHARSET, ANTIALIASED_QUALITY);
    CreateCaptionFont(m_fontSmGlyph, L"Marlett", m_nSmCaptionHeight - 4, FW_THIN, SYMBOL_CHARSET, DEFAULT_QUALITY);
    CreateCaptionFont(m_fontCaption, L"Tahoma", m_nSmCaptionHeight - 2, FW_NORMAL, DEFAULT_CHARSET, ANTIALIASED_QUALITY);
    CreateCaptionFont(m_fontGlyph, L"Marlett", m_nCaptionHeight - 4, FW_THIN, SYMBOL_CHARSET, DEFAULT_QUALITY);
    // This size comes from GetSystemMetrics and not from the structure read above, so it does not
    // depend on that call.
    m_sizeCaptionBtn = CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
}

// Frees both glyph sets and zeroes each entry. The NULL pBits left behind makes DrawBtn skip the
// glyph and makes a second call harmless.
void CBiSplitterWnd::FreeGlyphs()
{
    for (int i = 0; i < 5; ++i)
    {
        delete[] m_aGlyphLarge[i].pBits;
        delete[] m_aGlyphSmall[i].pBits;
        memset(&m_aGlyphLarge[i], 0, sizeof(T_Glyph));
        memset(&m_aGlyphSmall[i], 0, sizeof(T_Glyph));
    }
}

// Renders the five characters of m_aGlyphChars once per font into 1-bit bitmaps kept for DrawBtn.
// Without a window there is no DC to render with, and the present glyphs stay as they are.
void CBiSplitterWnd::UpdateSysImages()
{
    if (m_hWnd == NULL)
        return;
    HDC hDC = ::GetWindowDC(m_hWnd);
    if (hDC == NULL)
        return;
    // Each FIXED lists its fraction before its whole part, so {0, 1} is 1.0 and the matrix leaves
    // the outline unscaled.
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    // The two arrays run in parallel: set 0 pairs the large font with the large glyphs, set 1 the
    // small font with the small ones.
    CFont* aFonts[2] = {&m_fontGlyph, &m_fontSmGlyph};
    T_Glyph* aSets[2] = {m_aGlyphLarge, m_aGlyphSmall};
    for (int nSet = 0; nSet < 2; ++nSet)
    {
        HGDIOBJ hOldFont = ::SelectObject(hDC, aFonts[nSet]->GetSafeHandle());
        for (int i = 0; i < 5; ++i)
        {
            T_Glyph& glyph = aSets[nSet][i];
            // The old bits go before the entry is cleared; clearing first would lose the pointer
            // and leak the buffer.
            delete[] glyph.pBits;
            memset(&glyph, 0, sizeof(glyph));
            GLYPHMETRICS metrics;
            memset(&metrics, 0, sizeof(metrics));
            // With no buffer the call only reports the bytes needed. On an error or an empty
            // outline the entry stays zeroed, so that glyph is simply not drawn.
            const DWORD nSize = ::GetGlyphOutlineW(hDC, m_aGlyphChars[i], GGO_BITMAP, &metrics, 0, NULL, &identity);
            if (nSize == GDI_ERROR || nSize == 0)
                continue;
            // GGO_BITMAP pads its rows to 32 bits, the same alignment a DIB expects, so the buffer
            // can later go to StretchDIBits unchanged.
            glyph.pBits = new BYTE[nSize];
            ::GetGlyphOutlineW(hDC, m_aGlyphChars[i], GGO_BITMAP, &metrics, nSize, glyph.pBits, &identity);
            // The rows come top-down but the height is declared positive (bottom-up): every glyph
            // shows mirrored top to bottom, which is how the characters are chosen.
            glyph.header.biSize = sizeof(BITMAPINFOHEADER);
            glyph.header.biWidth = (LONG)metrics.gmBlackBoxX;
            glyph.header.biHeight = (LONG)metrics.gmBlackBoxY;
            glyph.header.biPlanes = 1;
            glyph.header.biBitCount = 1;
            glyph.header.biCompression = BI_RGB;
            glyph.header.biClrUsed = 2;
        }
        ::SelectObject(hDC, hOldFont);
    }
    ::ReleaseDC(m_hWnd, hDC);
}

// Replaces one pair of strip images, which this window owns. The strip buttons hold plain copies
// of these pointers, so after a reload they must be given the new ones, as InitImageRes does.
void CBiSplitterWnd::LoadStripImages(bool bSide)
{
    if (bSide)
    {
        delete m_pImgLeft;
        delete m_pImgRight;
        m_pImgLeft = LoadSkinImage(ESIPSpliterLeft);
        m_pImgRight = LoadSkinImage(ESIPSpliterRight);
    }
    else
    {
        delete m_pImgTop;
        delete m_pImgBottom;
        m_pImgTop = LoadSkinImage(ESIPSpliterTop);
        m_pImgBottom = LoadSkinImage(ESIPSpliterBottom);
    }
}

// Loads images only for the strips in use, then points both buttons at the picture for their
// current state, so that neither keeps a pointer to an image just deleted.
void CBiSplitterWnd::InitImageRes()
{
    if (m_lRightRect > 0)
        LoadStripImages(true);
    if (m_lTopRect >= 1)
        LoadStripImages(false);
    m_btnSide.m_pImage = SideStripImage();
    m_btnEnd.m_pImage = EndStripImage();
}

// Toggling swaps the picture, and the two strip positions start from opposite ones: with
// m_lRightRect 1 the untoggled button shows the right image, with 2 the left one.
Gdiplus::Image* CBiSplitterWnd::SideStripImage() const
{
    const bool bLeft = (m_lRightRect == 1 && m_bSideToggled) || (m_lRightRect == 2 && !m_bSideToggled);
    return bLeft ? m_pImgLeft : m_pImgRight;
}

// The same rule for the end strip: with m_lTopRect 1 the untoggled button shows the top image and
// the toggled one the bottom image; with 2 it is the reverse.
Gdiplus::Image* CBiSplitterWnd::EndStripImage() const
{
    const bool bBottom = (m_lTopRect == 1 && m_bEndToggled) || (m_lTopRect == 2 && !m_bEndToggled);
    return bBottom ? m_pImgBottom : m_pImgTop;
}

// The order matters: the metrics step rebuilds the fonts, the image step renders glyphs from them,
// and the layout is recalculated last, when the new caption heights are in place.
LRESULT CBiSplitterWnd::OnDisplayChange(WPARAM, LPARAM)
{
    UpdateSysMetrics();
    UpdateSysColors();
    UpdateSysImages();
    RecalcLayout();
    return 0;
}

void CBiSplitterWnd::OnSettingChange(UINT, LPCTSTR)
{
    OnDisplayChange(0, 0);
}

// Painting --------------------------------------------------------------------------------------

void CBiSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    DrawSplitterGap(&dc, m_gap.m_rect);
    DrawPane(&dc, 0);
    DrawPane(&dc, 1);
}

// Draws a one-pixel frame and shrinks the caller's rectangle by that pixel, so calls in a row
// nest. A rectangle of (0, 0, 10, 10) comes back as (1, 1, 9, 9), ready for the next frame or the
// fill.
void CBiSplitterWnd::Draw3dRect(CDC* pDC, CRect& rect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    pDC->Draw3dRect(&rect, clrTopLeft, clrBottomRight);
    rect.DeflateRect(1, 1);
}

// Fills the whole gap in the border colour and then its inside in the main frame's colour, which
// leaves a one-pixel border. A gap of two pixels or less has no inside and stays in the border
// colour.
void CBiSplitterWnd::DrawSplitterGap(CDC* pDC, const CRect& rcGap)
{
    if (!m_gap.IsVisible())
        return;
    unsigned long clrBorder = 0;
    CSkinManager::Ins()->GetOneColor(ESOCSplitterGap, clrBorder);
    pDC->FillSolidRect(&rcGap, (COLORREF)clrBorder);
    CRect rcInner(rcGap);
    rcInner.DeflateRect(1, 1);
    if (!rcInner.IsRectEmpty())
        pDC->FillSolidRect(&rcInner, (COLORREF)CLayoutHost::SendToMainFrame(WM_LAYOUT_GETCOLOR, 15));
    // The grip buttons lie in the gap, so they are drawn after its fill, which would otherwise
    // cover them.
    if ((m_aPane[0].m_nStyles & PS_GRIP_MASK) != 0)
        DrawGripBtn(pDC, 0);
    if ((m_aPane[1].m_nStyles & PS_GRIP_MASK) != 0)
        DrawGripBtn(pDC, 1);
}

// Painting a pane also moves, shows or hides its child window, so the view follows the pane
// rectangles at each paint. The frame, caption and strips are then drawn around it.
void CBiSplitterWnd::DrawPane(CDC* pDC, int nPane)
{
    CPane& pane = m_aPane[nPane];
    CWnd* pView = pane.m_pView;
    const bool bViewAlive = pView != NULL && ::IsWindow(pView->m_hWnd);
    // A hidden or gripped pane draws nothing of its own; its view is hidden too, or it would stay
    // on screen over the other pane.
    if (!pane.m_bVisible || pane.m_bGripped)
    {
        if (bViewAlive)
            pView->ShowWindow(SW_HIDE);
        return;
    }
    if (bViewAlive)
    {
        // A pane marked for deletion stops painting until the drag leaves the edge.
        if (pane.m_dwTrackDel != 0)
        {
            pView->SendMessage(WM_SETREDRAW, FALSE);
        }
        else
        {
            // Redrawing is switched back on before the view is placed, which undoes the FALSE sent
            // while the pane was marked for deletion.
            pView->SendMessage(WM_SETREDRAW, TRUE);
            pView->SetWindowPos(NULL, pane.m_rcView.left, pane.m_rcView.top, pane.m_rcView.Width(),
                                pane.m_rcView.Height(), SWP_SHOWWINDOW | SWP_NOZORDER);
            pView->UpdateWindow();
        }
    }
    const bool b3D = (m_nStyles & SS_3D) != 0;
    CRect rect(pane.m_rcPane);
    // The width picks the number of nested frames: one or two, in 3D colours or in m_clrLine. For
    // another width no frame is drawn.
    switch (BorderWidth(pane.m_nStyles))
    {
    case 1:
        if (b3D)
            Draw3dRect(pDC, rect, m_clrShadow, m_clrHighlight);
        else
        {
            CBrush brush(m_clrLine);
            pDC->FrameRect(&rect, &brush);
        }
        break;
    case 2:
        if (b3D)
        {
            Draw3dRect(pDC, rect, m_clrShadow, m_clrHighlight);
            Draw3dRect(pDC, rect, m_clrWindowFrame, m_clrFace);
        }
        else
        {
            CBrush brush(m_clrLine);
            pDC->FrameRect(&rect, &brush);
            rect.DeflateRect(1, 1);
            pDC->FrameRect(&rect, &brush);
        }
        break;
    default:
        break;
    }
    const UINT nCaption = pane.m_nStyles & PS_CAPTION_MASK;
    // The close button comes after the caption because DrawCaption fills the full caption width,
    // including the area under the button.
    if (nCaption == PS_SMALLCAPTION || nCaption == PS_LARGECAPTION)
    {
        DrawCaption(pDC, nPane);
        if ((pane.m_nStyles & PS_CLOSEBTN) != 0)
            DrawCloseBtn(pDC, nPane);
    }
    if ((pane.m_nStyles & (PS_STRIP_RIGHT | PS_STRIP_LEFT)) != 0)
        DrawRightRect(pDC, nPane);
    if ((pane.m_nStyles & (PS_STRIP_TOP | PS_STRIP_BOTTOM)) != 0)
        DrawTopRect(pDC, nPane);
}

// Works inwards on one rectangle: the caption border takes its share, the face colour fills the
// rest, and the text goes into what is left beside the close button.
void CBiSplitterWnd::DrawCaption(CDC* pDC, int nPane)
{
    CPane& pane = m_aPane[nPane];
    const int b = BorderWidth(pane.m_nStyles);
    const bool b3D = (m_nStyles & SS_3D) != 0;
    CRect rect(pane.m_rcPane);
    rect.DeflateRect(b, b);
    // The caption is clipped to the inside of the pane's frame so that its fill cannot paint over
    // the frame drawn before it.
    rect &= pane.m_rcCaption;
    const UINT nCapBorder = pane.m_nStyles & PS_CAPBORDER_MASK;
    const bool bWide = rect.Width() >= 2 * b;
    // In 3D mode the border runs round the caption; in flat mode it is only a line along the
    // bottom edge, one pixel thick for 0x4 and two for 0x8. A caption narrower than both pane
    // borders together gets none.
    if (nCapBorder == 0x4 && bWide)
    {
        if (b3D)
        {
            Draw3dRect(pDC, rect, m_clrHighlight, m_clrShadow);
        }
        else
        {
            pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, m_clrLine);
            rect.bottom -= 1;
        }
    }
    else if (nCapBorder == 0x8 && bWide)
    {
        if (b3D)
        {
            Draw3dRect(pDC, rect, m_clrHighlight, m_clrWindowFrame);
            Draw3dRect(pDC, rect, m_clrFace, m_clrShadow);
        }
        else
        {
            pDC->FillSolidRect(rect.left, rect.bottom - 2, rect.Width(), 2, m_clrLine);
            rect.bottom -= 2;
        }
    }
    pDC->FillSolidRect(&rect, m_clrFace);
    // Only the text is kept clear of the button, so a long title ends in an ellipsis before it. An
    // empty button rectangle has no width and takes nothing away.
    rect.right -= pane.m_btnClose.m_rect.Width();
    rect.left += b;
    CFont* pOldFont = pDC->SelectObject((pane.m_nStyles & PS_CAPTION_MASK) == PS_LARGECAPTION ? &m_fontCaption
                                                                                              : &m_fontSmCaption);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(pane.m_strCaption, &rect, DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

void CBiSplitterWnd::DrawCloseBtn(CDC* pDC, int nPane)
{
    CPane& pane = m_aPane[nPane];
    const UINT nCaption = pane.m_nStyles & PS_CAPTION_MASK;
    if (pane.m_btnClose.m_rect.IsRectEmpty() || (nCaption != PS_SMALLCAPTION && nCaption != PS_LARGECAPTION) ||
        (pane.m_nStyles & PS_CLOSEBTN) == 0)
        return;
    DrawBtn(pDC, &pane.m_btnClose, 4, pane.m_nStyles, nCaption == PS_SMALLCAPTION ? 1 : 0);
}

// Picks the arrow from the orientation, the pane and whether the pane is gripped. Gripping flips
// it, so in a SS_VERT splitter pane 0 uses glyph 0 when open and 1 when gripped, and pane 1 the
// opposite.
void CBiSplitterWnd::DrawGripBtn(CDC* pDC, int nPane)
{
    CPane& pane = m_aPane[nPane];
    const UINT nGrip = pane.m_nStyles & PS_GRIP_MASK;
    if (nGrip != PS_GRIP_LARGE && nGrip != PS_GRIP_SMALL)
        return;
    int nGlyph = 0;
    const UINT nOrientation = m_nStyles & SS_ORIENTATION;
    const bool bGripped = pane.m_bGripped != FALSE;
    if (nOrientation == SS_VERT)
        nGlyph = (nPane == 0) != bGripped ? 0 : 1;
    else if (nOrientation == SS_HORZ)
        nGlyph = (nPane == 0) != bGripped ? 2 : 3;
    DrawBtn(pDC, &m_gap.m_btn[nPane], nGlyph, pane.m_nStyles, nGrip == PS_GRIP_SMALL ? 1 : 0);
}

// Draws the frame and face for the button's state, then centres the glyph on top. State 0 looks
// raised, 1 pressed and 2 is a plain face without a frame.
void CBiSplitterWnd::DrawBtn(CDC* pDC, CBtn* pBtn, int nGlyph, UINT nPaneStyles, BYTE bSmallGlyph)
{
    if (pBtn->m_rect.IsRectEmpty())
        return;
    CRect rect(pBtn->m_rect);
    const UINT nLook = nPaneStyles & PS_LOOK_MASK;
    // With a look outside these three, states 0 and 1 draw no background at all and only the glyph
    // appears.
    const bool bKnownLook = nLook == 0x40 || nLook == 0x80 || nLook == 0x100;
    if (pBtn->m_nState == 0 && bKnownLook)
    {
        if (nLook == 0x40)
        {
            Draw3dRect(pDC, rect, m_clrHighlight, m_clrShadow);
            pDC->FillSolidRect(&rect, m_clrFace);
        }
        else if (nLook == 0x80)
        {
            Draw3dRect(pDC, rect, m_clrHighlight, m_clrWindowFrame);
            Draw3dRect(pDC, rect, m_clrFace, m_clrShadow);
            pDC->FillSolidRect(&rect, m_clrFace);
        }
        else
        {
            Draw3dRect(pDC, rect, m_clrDark, m_clrDark);
            pDC->FillSolidRect(&rect, m_clrLight);
        }
    }
    else if (pBtn->m_nState == 1 && bKnownLook)
    {
        if (nLook == 0x40)
        {
            // Pressed looks use the light and dark edges of the raised ones the other way round,
            // which makes the button appear sunken.
            Draw3dRect(pDC, rect, m_clrShadow, m_clrHighlight);
        }
        else if (nLook == 0x80)
        {
            Draw3dRect(pDC, rect, m_clrWindowFrame, m_clrHighlight);
            Draw3dRect(pDC, rect, m_clrShadow, m_clrFace);
        }
        else
        {
            Draw3dRect(pDC, rect, m_clrLine, m_clrLine);
        }
        pDC->FillSolidRect(&rect, m_clrFace);
    }
    else if (pBtn->m_nState == 2)
    {
        pDC->FillSolidRect(&rect, m_clrFace);
    }
    if (nGlyph < 0 || nGlyph > 4)
        return;
    T_Glyph& glyph = (bSmallGlyph ? m_aGlyphSmall : m_aGlyphLarge)[nGlyph];
    if (glyph.pBits == NULL)
        return;
    // Entry 0 colours the clear bits and entry 1 the set bits, so the character is black on a box
    // of m_clrLight. The entries are filled at each draw, so a changed m_clrLight shows at the
    // next paint.
    glyph.colours[0].rgbRed = GetRValue(m_clrLight);
    glyph.colours[0].rgbGreen = GetGValue(m_clrLight);
    glyph.colours[0].rgbBlue = GetBValue(m_clrLight);
    glyph.colours[0].rgbReserved = 0;
    memset(&glyph.colours[1], 0, sizeof(RGBQUAD));
    const int cx = glyph.header.biWidth;
    const int cy = glyph.header.biHeight;
    // The glyph is centred in the full button rectangle, not in the one the frames have shrunk: a
    // glyph 8 wide in a button 18 wide starts 5 pixels from the left.
    const int x = pBtn->m_rect.left + (pBtn->m_rect.Width() - cx) / 2;
    const int y = pBtn->m_rect.top + (pBtn->m_rect.Height() - cy) / 2;
    ::StretchDIBits(pDC->GetSafeHdc(), x, y, cx, cy, 0, 0, cx, cy, glyph.pBits,
                    reinterpret_cast<BITMAPINFO*>(&glyph.header), DIB_RGB_COLORS, SRCCOPY);
}

// Also places the side button, so its position is settled while painting. The strip is filled
// first, and the button is drawn only once it has been created.
void CBiSplitterWnd::DrawRightRect(CDC* pDC, int nPane)
{
    CPane& pane = m_aPane[nPane];
    CRect rcStrip;
    rcStrip.IntersectRect(&pane.m_rcPane, &pane.m_rcSideStrip);
    pDC->FillSolidRect(&rcStrip, (COLORREF)CLayoutHost::SendToMainFrame(WM_LAYOUT_GETCOLOR, 15));
    // The button is a third of the image's height and centred: with an image 60 high in a strip
    // 100 high it is 20 high and starts 40 below the top. Without an image its height is 0.
    const int h = m_pImgRight != NULL ? (int)m_pImgRight->GetHeight() / 3 : 0;
    CRect rcButton(rcStrip.left, rcStrip.top + (rcStrip.Height() - h) / 2, rcStrip.right, 0);
    rcButton.bottom = rcButton.top + h;
    m_btnSide.SetRect(&rcButton);
    m_btnSide.m_pImage = SideStripImage();
    if (!IsCreatedStripButton(m_btnSide))
        return;
    Gdiplus::Graphics graphics(pDC->GetSafeHdc());
    m_btnSide.DrawButton(&graphics);
}

// The counterpart of DrawRightRect for the end strip, centred across the width. The button takes
// the image's full width and the strip's height: an image 50 wide in a strip 200 wide starts at
// 75.
void CBiSplitterWnd::DrawTopRect(CDC* pDC, int nPane)
{
    CPane& pane = m_aPane[nPane];
    CRect rcStrip;
    rcStrip.IntersectRect(&pane.m_rcPane, &pane.m_rcEndStrip);
    pDC->FillSolidRect(&rcStrip, (COLORREF)CLayoutHost::SendToMainFrame(WM_LAYOUT_GETCOLOR, 15));
    const int w = m_pImgTop != NULL ? (int)m_pImgTop->GetWidth() : 0;
    CRect rcButton(rcStrip.left + (rcStrip.Width() - w) / 2, rcStrip.top, 0, rcStrip.bottom);
    rcButton.right = rcButton.left + w;
    m_btnEnd.SetRect(&rcButton);
    m_btnEnd.m_pImage = EndStripImage();
    if (!IsCreatedStripButton(m_btnEnd))
        return;
    Gdiplus::Graphics graphics(pDC->GetSafeHdc());
    m_btnEnd.DrawButton(&graphics);
}

// Only invalidates the button's area, without erasing the background; the drawing itself happens
// in the next OnPaint.
void CBiSplitterWnd::RedrawBtn(CBtn* pBtn)
{
    if (m_hWnd != NULL)
        InvalidateRect(&pBtn->m_rect, FALSE);
}

// Inverts the pixels under a checkerboard, so a second call with the same rectangle restores the
// screen. Calls must therefore come in pairs with equal rectangles.
void CBiSplitterWnd::DrawTracker(const CRect& rect)
{
    if (m_hWnd == NULL || rect.IsRectEmpty())
        return;
    HDC hDC = ::GetDC(m_hWnd);
    if (hDC == NULL)
        return;
    // The halftone brush of the platform: a 50 % checkerboard.
    static const WORD aPattern[8] = {0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA, 0x5555, 0xAAAA};
    HBITMAP hPattern = ::CreateBitmap(8, 8, 1, 1, aPattern);
    HBRUSH hBrush = ::CreatePatternBrush(hPattern);
    HGDIOBJ hOld = ::SelectObject(hDC, hBrush);
    ::PatBlt(hDC, rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBrush);
    ::DeleteObject(hPattern);
    ::ReleaseDC(m_hWnd, hDC);
}

// Hatches the pane with an XOR pen, so drawing it again over the same rectangle removes the
// hatching.
void CBiSplitterWnd::DrawDelPane(CDC* pDC, const CRect& rect)
{
    if (pDC == NULL)
        return;
    CPen pen(PS_SOLID, 1, RGB(128, 128, 128));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const int nOldRop = pDC->SetROP2(R2_XORPEN);
    // Every second row is drawn, and a one-pixel margin stays free: for top 0 and bottom 10 the
    // rows are 1, 3, 5 and 7. LineTo leaves out its end point, so the right margin stays free as
    // well.
    for (int y = rect.top + 1; y < rect.bottom - 1; y += 2)
    {
        pDC->MoveTo(rect.left + 1, y);
        pDC->LineTo(rect.right - 1, y);
    }
    pDC->SetROP2(nOldRop);
    pDC->SelectObject(pOldPen);
}
