// CDC: regions and clipping, lines, rectangles and frames, shapes and bitmaps.
#include <fw/Gdi.h>

// Regions and clipping -----------------------------------------------------------------------
BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    // Drawing goes to the output context alone. A separate attribute context is sent state such as
    // clipping and the current position, never pixels.
    return ::FillRgn(m_hDC, (HRGN)pRgn->GetSafeHandle(), (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    return ::FrameRgn(m_hDC, (HRGN)pRgn->GetSafeHandle(), (HBRUSH)pBrush->GetSafeHandle(), nWidth, nHeight);
}

BOOL CDC::InvertRgn(CRgn* pRgn)
{
    return ::InvertRgn(m_hDC, (HRGN)pRgn->GetSafeHandle());
}

BOOL CDC::PaintRgn(CRgn* pRgn)
{
    return ::PaintRgn(m_hDC, (HRGN)pRgn->GetSafeHandle());
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    return ::GetClipBox(m_hDC, lpRect);
}

int CDC::GetClipRgn(CRgn* pRgn) const
{
    // Copies into a region that must already exist, so pRgn has to be created first. The result is
    // 1 if a clip region was copied, 0 if the context has none and -1 on error, not a complexity
    // code.
    return ::GetClipRgn(m_hDC, (HRGN)pRgn->GetSafeHandle());
}

BOOL CDC::PtVisible(int x, int y) const
{
    return ::PtVisible(m_hDC, x, y);
}

BOOL CDC::PtVisible(POINT point) const
{
    return ::PtVisible(m_hDC, point.x, point.y);
}

BOOL CDC::RectVisible(LPCRECT lpRect) const
{
    return ::RectVisible(m_hDC, lpRect);
}

// Sets the clip on both contexts, so queries and drawing agree. A null region handle removes
// clipping. GDI copies the region, so the caller still owns pRgn and may change or delete it
// afterwards.
int CDC::SelectClipRgn(CRgn* pRgn)
{
    // ERROR is the result when neither handle is set; otherwise the last call made decides it,
    // which is the attribute context's if there is one.
    int nRetVal = ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = ::SelectClipRgn(m_hDC, (HRGN)pRgn->GetSafeHandle());
    if (m_hAttribDC != NULL)
        nRetVal = ::SelectClipRgn(m_hAttribDC, (HRGN)pRgn->GetSafeHandle());
    return nRetVal;
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    return ExtSelectClipRgn(pRgn, nMode);
}

// Combines the region with the current clip as nMode says. A null region handle is accepted only
// with RGN_COPY, which then resets the clip.
int CDC::ExtSelectClipRgn(CRgn* pRgn, int nMode)
{
    int nRetVal = ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = ::ExtSelectClipRgn(m_hDC, (HRGN)pRgn->GetSafeHandle(), nMode);
    if (m_hAttribDC != NULL)
        nRetVal = ::ExtSelectClipRgn(m_hAttribDC, (HRGN)pRgn->GetSafeHandle(), nMode);
    return nRetVal;
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    int nRetVal = ERROR;
    // The coordinates are logical, so each context converts them with its own mapping; the two
    // mappings must match for the clips to match.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
    if (m_hAttribDC != NULL)
        nRetVal = ::ExcludeClipRect(m_hAttribDC, x1, y1, x2, y2);
    return nRetVal;
}

int CDC::ExcludeClipRect(LPCRECT lpRect)
{
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    int nRetVal = ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
    if (m_hAttribDC != NULL)
        nRetVal = ::IntersectClipRect(m_hAttribDC, x1, y1, x2, y2);
    return nRetVal;
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::OffsetClipRgn(int x, int y)
{
    int nRetVal = ERROR;
    // The move is relative: on a shared handle a second call would shift the clip by 10 for an x
    // of 5.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nRetVal = ::OffsetClipRgn(m_hDC, x, y);
    if (m_hAttribDC != NULL)
        nRetVal = ::OffsetClipRgn(m_hAttribDC, x, y);
    return nRetVal;
}

int CDC::OffsetClipRgn(SIZE size)
{
    return OffsetClipRgn(size.cx, size.cy);
}

// Lines ----------------------------------------------------------------------------------------
CPoint CDC::GetCurrentPosition() const
{
    // Read from the attribute context, which is why MoveTo and LineTo also update the position
    // there.
    POINT pt = {0, 0};
    ::GetCurrentPositionEx(m_hAttribDC, &pt);
    return pt;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT pt = {0, 0};
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        ::MoveToEx(m_hDC, x, y, &pt);
    if (m_hAttribDC != NULL)
        ::MoveToEx(m_hAttribDC, x, y, &pt);
    return pt;
}

CPoint CDC::MoveTo(POINT point)
{
    return MoveTo(point.x, point.y);
}

// The line is drawn on the output context only. A separate attribute context draws nothing but has
// its position moved to the end point, so GetCurrentPosition returns (x, y) after the line.
BOOL CDC::LineTo(int x, int y)
{
    if (m_hAttribDC != NULL && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, x, y, NULL);
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::LineTo(POINT point)
{
    return LineTo(point.x, point.y);
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    // The two points need not lie on the ellipse: each defines a ray from the centre, and the arc
    // starts and ends where the rays cross the curve.
    return ::Arc(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y, ptEnd.x,
                 ptEnd.y);
}

BOOL CDC::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::ArcTo(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::AngleArc(int x, int y, int nRadius, float fStartAngle, float fSweepAngle)
{
    // The radius must not be negative, as the cast would turn -1 into 4294967295.
    return ::AngleArc(m_hDC, x, y, (DWORD)nRadius, fStartAngle, fSweepAngle);
}

int CDC::GetArcDirection() const
{
    return ::GetArcDirection(m_hAttribDC);
}

int CDC::SetArcDirection(int nArcDirection)
{
    int nOld = 0;
    // The direction must reach the output context, which draws the arcs, as well as the attribute
    // context, which GetArcDirection reads.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nOld = ::SetArcDirection(m_hDC, nArcDirection);
    if (m_hAttribDC != NULL)
        nOld = ::SetArcDirection(m_hAttribDC, nArcDirection);
    return nOld;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    return ::Polyline(m_hDC, lpPoints, nCount);
}

BOOL CDC::PolylineTo(const POINT* lpPoints, int nCount)
{
    return ::PolylineTo(m_hDC, lpPoints, (DWORD)nCount);
}

BOOL CDC::PolyPolyline(const POINT* lpPoints, const DWORD* lpPolyPoints, int nCount)
{
    // nCount is the number of lines, not of points. Counts of {3, 2} with nCount 2 read five
    // points, the first three for one line and the other two for the next.
    return ::PolyPolyline(m_hDC, lpPoints, lpPolyPoints, (DWORD)nCount);
}

BOOL CDC::PolyBezier(const POINT* lpPoints, int nCount)
{
    // The first curve takes four points and each further one three, starting where the last ended,
    // so two curves need 7.
    return ::PolyBezier(m_hDC, lpPoints, (DWORD)nCount);
}

BOOL CDC::PolyBezierTo(const POINT* lpPoints, int nCount)
{
    // The current position serves as the first start point, so each curve takes exactly three
    // points and two curves need 6.
    return ::PolyBezierTo(m_hDC, lpPoints, (DWORD)nCount);
}

BOOL CDC::PolyDraw(const POINT* lpPoints, const BYTE* lpTypes, int nCount)
{
    return ::PolyDraw(m_hDC, lpPoints, lpTypes, nCount);
}

// Rectangles and frames ----------------------------------------------------------------------
void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    ::FillRect(m_hDC, lpRect, (HBRUSH)pBrush->GetSafeHandle());
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    ::FrameRect(m_hDC, lpRect, (HBRUSH)pBrush->GetSafeHandle());
}

void CDC::InvertRect(LPCRECT lpRect)
{
    ::InvertRect(m_hDC, lpRect);
}

// An opaque ExtTextOut of nothing fills with the background colour without a brush; the
// background colour is given back afterwards.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // The colour changes on the output context alone, where the fill happens, so a separate
    // attribute context keeps its own throughout.
    COLORREF crOld = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
    ::SetBkColor(m_hDC, crOld);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    // Right and bottom are exclusive: x 10 with cx 5 gives the edges 10 and 15 and fills the
    // columns 10 to 14.
    RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The first two strips stop one unit short, leaving the top right and bottom left corners to
    // the second colour. For a 10 by 6 box at the origin the top covers x 0 to 8 and the left side
    // y 0 to 4.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // These strips run the full length: in the same box, x 9 for y 0 to 5, and y 5 for x 0 to 9.
    // They share only the corner (9, 5), in one colour.
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags)
{
    return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
}

BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState)
{
    return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
}

void CDC::DrawFocusRect(LPCRECT lpRect)
{
    ::DrawFocusRect(m_hDC, lpRect);
}

// Moves a drag frame by inverting pixels, so drawing the same frame twice removes it. Pass a null
// lpRectLast for the first frame, then the previous rectangle, size and brush on each move. The
// rectangles go straight into clip regions, which are in device units, so they must be in device
// units too.
void CDC::DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush,
                       CBrush* pBrushLast)
{
    // The frame of a rectangle as a region: the rectangle less its inside.
    auto frameRegion = [](LPCRECT lpr, SIZE sz, CRgn& rgn) {
        rgn.CreateRectRgnIndirect(lpr);
        // Shrunk by the border size, then cut back to the outer rectangle. If the borders meet,
        // the inside is empty and the frame becomes solid: a 10 by 10 rectangle with a border of 6
        // would have left 6 and right 4.
        RECT inner = *lpr;
        ::InflateRect(&inner, -sz.cx, -sz.cy);
        ::IntersectRect(&inner, &inner, lpr);
        CRgn rgnInner;
        rgnInner.CreateRectRgnIndirect(&inner);
        // The inside lies wholly within the outer rectangle, so XOR removes just that part and
        // leaves the border.
        rgn.CombineRgn(&rgn, &rgnInner, RGN_XOR);
    };
    if (pBrush == NULL)
        pBrush = GetHalftoneBrush();
    // Equal brushes lead to the single-pass update below.
    if (pBrushLast == NULL)
        pBrushLast = pBrush;

    CRgn rgnNew, rgnLast, rgnUpdate;
    frameRegion(lpRect, size, rgnNew);
    if (lpRectLast != NULL) {
        frameRegion(lpRectLast, sizeLast, rgnLast);
        // CombineRgn needs an existing region as its destination, so an empty one is created
        // first.
        rgnUpdate.CreateRectRgn(0, 0, 0, 0);
        // Pixels common to both frames drop out. They would be inverted twice with the same brush
        // and end unchanged, so leaving them alone gives the same picture without flicker.
        rgnUpdate.CombineRgn(&rgnLast, &rgnNew, RGN_XOR);
    }

    // With equal brushes one fill erases the old frame and draws the new one. With different
    // brushes, or no previous frame, only the new frame is drawn here.
    SelectClipRgn(pBrush == pBrushLast && lpRectLast != NULL ? &rgnUpdate : &rgnNew);
    RECT rect;
    // The clip box comes back in logical units, as PatBlt expects, and encloses the whole region;
    // clipping limits the fill to the frame itself.
    GetClipBox(&rect);
    CBrush* pOld = SelectObject(pBrush);
    PatBlt(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATINVERT);
    if (pBrush != pBrushLast && lpRectLast != NULL) {
        // The old frame needs its own brush to cancel exactly. Where the two frames overlap the
        // order of the passes does not matter, since XOR gives the same result either way.
        SelectClipRgn(&rgnLast);
        GetClipBox(&rect);
        // The result is ignored on purpose: it is pBrush, while pOld must keep the brush that the
        // caller had selected.
        SelectObject(pBrushLast);
        PatBlt(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATINVERT);
    }
    // Removes clipping altogether and does not bring back an earlier clip region, so a caller that
    // had one must select it again.
    SelectClipRgn(NULL);
    if (pOld != NULL)
        SelectObject(pOld);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    return ::DrawIcon(m_hDC, x, y, hIcon);
}

BOOL CDC::DrawIcon(POINT point, HICON hIcon)
{
    return ::DrawIcon(m_hDC, point.x, point.y, hIcon);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush)
{
    // The overload chosen fixes the image type, which is combined with nFlags. Callers therefore
    // pass only state flags such as DSS_DISABLED; a second type flag would corrupt the type.
    return ::DrawStateW(m_hDC, hBrush, NULL, (LPARAM)hBitmap, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, (HBITMAP)pBitmap->GetSafeHandle(), nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush)
{
    return ::DrawStateW(m_hDC, hBrush, NULL, (LPARAM)hIcon, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_ICON);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, hIcon, nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    HBRUSH hBrush)
{
    // A length of 0 makes the system measure the text, which must then be null-terminated. With
    // bPrefixText an ampersand underlines the next character; without it, it is drawn as it
    // stands.
    return ::DrawStateW(m_hDC, hBrush, NULL, (LPARAM)lpszText, (WPARAM)nTextLen, pt.x, pt.y, size.cx, size.cy,
                        nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    CBrush* pBrush)
{
    return DrawState(pt, size, lpszText, nFlags, bPrefixText, nTextLen, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, HBRUSH hBrush)
{
    // Here lData is not an image: the system hands it unchanged to lpDrawProc, which draws the
    // content before the state effect is applied.
    return ::DrawStateW(m_hDC, hBrush, lpDrawProc, lData, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_COMPLEX);
}

BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, lpDrawProc, lData, nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

// Shapes ---------------------------------------------------------------------------------------
BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    // The start and end points set rays from the centre, as in Arc; the chord closes the curve
    // with a straight line between the crossings.
    return ::Chord(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y, ptEnd.x,
                   ptEnd.y);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    return ::Ellipse(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Ellipse(LPCRECT lpRect)
{
    return ::Ellipse(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    // Like Chord, but the shape is closed by two lines to the centre.
    return ::Pie(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y, ptEnd.x,
                 ptEnd.y);
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    return ::Polygon(m_hDC, lpPoints, nCount);
}

BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount)
{
    // Each entry in lpPolyCounts is the number of points of one polygon: {4, 3} with nCount 2
    // reads seven points. Each polygon is closed automatically, and overlaps follow the mode set
    // by SetPolyFillMode.
    return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    return ::Rectangle(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point)
{
    // The point is the full width and height of the corner ellipse, not its radius: (10, 10)
    // rounds each corner with a radius of 5.
    return ::RoundRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

// Bitmaps ------------------------------------------------------------------------------------
BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    // Pixels come from the source's output handle, so a separate attribute context there has no
    // effect.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    // When the sizes differ, pixels are merged or dropped according to the mode that
    // SetStretchBltMode set on this context. Width signs that differ between source and
    // destination mirror the image.
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth, nSrcHeight, dwRop);
}

BOOL CDC::MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, CBitmap& maskBitmap,
                  int xMask, int yMask, DWORD dwRop)
{
    // The mask must be monochrome. dwRop carries two operations, usually built with MAKEROP4: the
    // foreground one applies where the mask is 1, the background one where it is 0.
    return ::MaskBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, (HBITMAP)maskBitmap.m_hObject,
                     xMask, yMask, dwRop);
}

BOOL CDC::PlgBlt(LPPOINT lpPoint, CDC* pSrcDC, int xSrc, int ySrc, int nWidth, int nHeight, CBitmap& maskBitmap,
                 int xMask, int yMask)
{
    // lpPoint holds three corners: upper left, upper right and lower left. The fourth follows as
    // second plus third minus first: (0, 0), (10, 0) and (5, 8) give (15, 8).
    return ::PlgBlt(m_hDC, lpPoint, pSrcDC->GetSafeHdc(), xSrc, ySrc, nWidth, nHeight,
                    (HBITMAP)maskBitmap.m_hObject, xMask, yMask);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                         int nSrcWidth, int nSrcHeight, UINT clrTransparent)
{
    // Source pixels that match clrTransparent are skipped, leaving the destination visible there.
    return ::TransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc,
                            nSrcWidth, nSrcHeight, clrTransparent);
}

BOOL CDC::AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend)
{
    // With per-pixel alpha the source colours must already be multiplied by it: pure red at alpha
    // 128 is stored as 128, not 255.
    return ::AlphaBlend(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth,
                        nSrcHeight, blend);
}

BOOL CDC::GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements, DWORD dwMode)
{
    // dwMode decides how pMesh is read: two vertex indexes per rectangle or three per triangle.
    // nMeshElements counts those shapes, so two triangles pass 2, not 6.
    return ::GradientFill(m_hDC, pVertices, nVertices, pMesh, nMeshElements, dwMode);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    // A point outside the clip region gives CLR_INVALID, so check for it before using the result
    // as a colour.
    return ::GetPixel(m_hDC, x, y);
}

COLORREF CDC::GetPixel(POINT point) const
{
    return ::GetPixel(m_hDC, point.x, point.y);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    // Returns the colour really set, which may be only the nearest the device can show.
    return ::SetPixel(m_hDC, x, y, crColor);
}

COLORREF CDC::SetPixel(POINT point, COLORREF crColor)
{
    return ::SetPixel(m_hDC, point.x, point.y, crColor);
}

BOOL CDC::SetPixelV(int x, int y, COLORREF crColor)
{
    // Reports only success and need not return the colour drawn, so it suits loops that ignore the
    // result.
    return ::SetPixelV(m_hDC, x, y, crColor);
}

BOOL CDC::SetPixelV(POINT point, COLORREF crColor)
{
    return ::SetPixelV(m_hDC, point.x, point.y, crColor);
}

BOOL CDC::FloodFill(int x, int y, COLORREF crColor)
{
    // crColor is the border here: filling spreads from the point until it meets that colour.
    return ::FloodFill(m_hDC, x, y, crColor);
}

BOOL CDC::ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType)
{
    // nFillType gives crColor its meaning: with FLOODFILLBORDER it is the boundary, as in
    // FloodFill; with FLOODFILLSURFACE it is the colour of the area to replace.
    return ::ExtFloodFill(m_hDC, x, y, crColor, nFillType);
}
