/*
 * Wraps the GDI calls that draw on, measure with and configure a device context. The usual course
 * is to obtain a context, select tools and set modes, draw, and then put the earlier tools back
 * before those tools or the context are deleted, since GDI does not delete a pen or brush that is
 * still selected. Coordinates are logical unless noted, so the mapping members affect nearly every
 * drawing and measuring call that follows. Printing and paths are bracketed sequences whose calls
 * must come in order.
 */
#pragma once
// CDC: a device context. The object owns a context it made (CreateDC, CreateCompatibleDC) and
// deletes it when destroyed; Attach takes ownership of a context, Detach gives it back.
// FromHandle gives the object that owns a context or a temporary wrapper that the calling
// thread's message loop deletes at idle (without deleting the context).
//
// Output goes to m_hDC, attribute queries (text extents, colours, device caps) to m_hAttribDC;
// both are the same context except for special contexts that set them apart. Setters apply to
// both.
//
// SelectObject returns the object that was selected before, as the object that owns its handle
// or as a temporary wrapper: keep it only until the next idle, to select it back.
#include <fw/GdiObject.h>
#include <fw/Pen.h>
#include <fw/Brush.h>
#include <fw/Font.h>
#include <fw/Bitmap.h>
#include <fw/Rgn.h>
#include <fw/Palette.h>

class CWnd;

class FW_API CDC : public CObject
{
    DECLARE_DYNCREATE(CDC)
public:
    // Construction ---------------------------------------------------------------------------
    CDC();
    virtual ~CDC();

    static CDC* PASCAL FromHandle(HDC hDC);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HDC hDC);
    HDC Detach();
    virtual void SetAttribDC(HDC hDC);
    virtual void SetOutputDC(HDC hDC);
    virtual void ReleaseAttribDC();
    virtual void ReleaseOutputDC();

    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    // An information context answers queries such as GetDeviceCaps but cannot be drawn on.
    BOOL CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    // A memory context compatible with pDC (the screen when NULL).
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    // For changing paper or orientation between pages; GDI does not accept it between StartPage
    // and EndPage.
    BOOL ResetDC(const DEVMODE* lpDevMode);

    // Attributes -----------------------------------------------------------------------------
    HDC m_hDC;
    HDC m_hAttribDC;
    BOOL m_bPrinting;

    // Both may be called through a null pointer and then give NULL.
    operator HDC() const;
    HDC GetSafeHdc() const;
    CWnd* GetWindow() const;
    BOOL IsPrinting() const { return m_bPrinting; }
    int GetDeviceCaps(int nIndex) const;

    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;
    CPalette* GetCurrentPalette() const;

    // Returns the number of the saved state, 0 on failure. States form a stack: after saves 1 and
    // 2, RestoreDC(1) goes back to the first and discards both, while RestoreDC(-1) goes back to
    // the latest.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);
    CPoint GetBrushOrg() const;
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT point);

    // Drawing tools --------------------------------------------------------------------------
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    // Works on memory contexts only, and a bitmap can be selected into just one context at a time.
    // A new memory context holds a 1 x 1 monochrome bitmap, so select a real one before drawing,
    // and put the old one back before deleting either.
    CBitmap* SelectObject(CBitmap* pBitmap);
    int SelectObject(CRgn* pRgn);  // the region's type, like SelectClipRgn
    CGdiObject* SelectObject(CGdiObject* pObject);
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    // Stock objects belong to the system and need no deletion.
    CGdiObject* SelectStockObject(int nIndex);
    // Selecting alone leaves the device's colours as they are; RealizePalette must follow to map
    // the entries.
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette();
    void UpdateColors();

    // Colours and modes ----------------------------------------------------------------------
    COLORREF GetBkColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    int GetBkMode() const;
    int SetBkMode(int nBkMode);
    COLORREF GetTextColor() const;
    COLORREF SetTextColor(COLORREF crColor);
    int GetPolyFillMode() const;
    int SetPolyFillMode(int nPolyFillMode);
    int GetROP2() const;
    int SetROP2(int nDrawMode);
    int GetStretchBltMode() const;
    int SetStretchBltMode(int nStretchMode);
    COLORREF GetNearestColor(COLORREF crColor) const;
    int GetGraphicsMode() const;
    int SetGraphicsMode(int iMode);
    // GDI refuses a world transform unless SetGraphicsMode(GM_ADVANCED) was called first. To
    // return to GM_COMPATIBLE, the transform must be reset to identity beforehand.
    BOOL SetWorldTransform(const XFORM* pXform);
    BOOL ModifyWorldTransform(const XFORM* pXform, DWORD iMode);
    BOOL GetWorldTransform(XFORM* pXform) const;
    DWORD SetLayout(DWORD dwLayout);
    DWORD GetLayout() const;

    // Mapping --------------------------------------------------------------------------------
    int GetMapMode() const;
    int SetMapMode(int nMapMode);
    CPoint GetViewportOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point);
    CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CSize GetViewportExt() const;
    // Extents take effect in MM_ISOTROPIC and MM_ANISOTROPIC; the fixed mapping modes ignore the
    // call. In MM_ISOTROPIC set the window extent first, because GDI adjusts the viewport extent
    // to keep both axes at one scale.
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size);
    // Multiplies before dividing: an x extent of 200 with 3 and 2 becomes 200 * 3 / 2 = 300.
    // Neither denominator may be zero.
    CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
    CPoint GetWindowOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CSize GetWindowExt() const;
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size);
    CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);
    // The inverse of LPtoDP, needed for instance to compare mouse positions with drawn
    // coordinates. With the numbers given at LPtoDP, device x 105 becomes (105 - 5) * 100 / 200 +
    // 10 = 60.
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;
    void DPtoLP(LPSIZE lpSize) const;
    // Without a world transform, device = (logical - window origin) * viewport extent / window
    // extent + viewport origin. With window origin 10, window extent 100, viewport extent 200 and
    // viewport origin 5, logical x 60 gives (60 - 10) * 200 / 100 + 5 = 105.
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void LPtoDP(LPSIZE lpSize) const;

    // Regions and clipping -------------------------------------------------------------------
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);
    BOOL InvertRgn(CRgn* pRgn);
    BOOL PaintRgn(CRgn* pRgn);
    // The smallest rectangle round the visible area, in logical units. The result is the region
    // type; NULLREGION means there is nothing to paint.
    int GetClipBox(LPRECT lpRect) const;
    // Copies the clipping region into pRgn (which must hold a region): 1 with one, 0 without.
    int GetClipRgn(CRgn* pRgn) const;
    BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const;
    BOOL RectVisible(LPCRECT lpRect) const;
    int SelectClipRgn(CRgn* pRgn);  // NULL removes the clipping region
    // GDI works with a copy of the region, so the caller may change or delete pRgn afterwards. The
    // region is in device units, not logical ones, and a NULL region is accepted only with
    // RGN_COPY.
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int ExtSelectClipRgn(CRgn* pRgn, int nMode);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    int ExcludeUpdateRgn(CWnd* pWnd);
    // Can only shrink the clipping area. Bracket it with SaveDC and RestoreDC to get the wider
    // area back.
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int OffsetClipRgn(int x, int y);
    int OffsetClipRgn(SIZE size);

    // Lines ----------------------------------------------------------------------------------
    CPoint GetCurrentPosition() const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point);
    // Draws up to but not including the end point, then makes that point the current position, so
    // consecutive calls join without painting a shared pixel twice.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    // The first four values bound the full ellipse; the last two points only give directions from
    // its centre, so they need not lie on the curve.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Angles are in degrees, counterclockwise from the x axis. A line is drawn from the current
    // position to the start of the arc.
    BOOL AngleArc(int x, int y, int nRadius, float fStartAngle, float fSweepAngle);
    int GetArcDirection() const;
    int SetArcDirection(int nArcDirection);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL PolylineTo(const POINT* lpPoints, int nCount);
    BOOL PolyPolyline(const POINT* lpPoints, const DWORD* lpPolyPoints, int nCount);
    // Needs a start point plus three points per curve, so two curves take 7. PolyBezierTo starts
    // at the current position and takes 6 for the same two.
    BOOL PolyBezier(const POINT* lpPoints, int nCount);
    BOOL PolyBezierTo(const POINT* lpPoints, int nCount);
    BOOL PolyDraw(const POINT* lpPoints, const BYTE* lpTypes, int nCount);

    // Rectangles and frames ------------------------------------------------------------------
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    // Inverting the same rectangle twice restores the pixels.
    void InvertRect(LPCRECT lpRect);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    // Top and left edges in the first colour, bottom and right in the second, one pixel wide.
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    // Takes a width and height, not a second corner: 10, 20, 30, 40 reaches to x 40 and y 60.
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    // With BF_ADJUST in nFlags, lpRect is shrunk to the area inside the edges, so pass a copy if
    // the outer rectangle is still needed.
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);
    void DrawFocusRect(LPCRECT lpRect);
    // The tracking rectangle of a drag: draws the frame of lpRect (size) in XOR, erasing the
    // frame of lpRectLast (sizeLast) drawn before.
    void DrawDragRect(LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast, CBrush* pBrush = NULL,
                      CBrush* pBrushLast = NULL);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon);

    // DrawState: a bitmap, icon or text drawn normal, disabled (DSS_DISABLED) or as a mono mask.
    BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush);
    // An nTextLen of 0 takes the length from the terminator. With bPrefixText, an ampersand
    // underlines the character after it instead of being drawn.
    BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText = TRUE, int nTextLen = 0,
                   HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                   CBrush* pBrush);
    BOOL DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush* pBrush);

    // Shapes ---------------------------------------------------------------------------------
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    // lpPolyCounts gives the number of points of each polygon in turn, at least 2 each, and
    // lpPoints must hold their sum: counts 3 and 4 need 7 points.
    BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    // x3 and y3 are the width and height of the ellipse that rounds the corners, not a position.
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point);

    // Bitmaps --------------------------------------------------------------------------------
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    // Extents of opposite sign in source and destination mirror the image. Quality when shrinking
    // depends on SetStretchBltMode.
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    BOOL MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, CBitmap& maskBitmap,
                 int xMask, int yMask, DWORD dwRop);
    // lpPoint holds three corners of the target parallelogram: upper left A, upper right B and
    // lower left C. The fourth is B + C - A: (0,0), (10,0) and (0,5) give (10,5).
    BOOL PlgBlt(LPPOINT lpPoint, CDC* pSrcDC, int xSrc, int ySrc, int nWidth, int nHeight, CBitmap& maskBitmap,
                int xMask, int yMask);
    BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                        int nSrcWidth, int nSrcHeight, UINT clrTransparent);
    // With AC_SRC_ALPHA the source's colours must already be multiplied by their alpha. Unlike
    // StretchBlt, negative extents are not accepted, and the source rectangle must lie within the
    // source bitmap.
    BOOL AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend);
    // pMesh holds indices into pVertices: two per element for rectangles, three for triangles.
    BOOL GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements, DWORD dwMode);
    // CLR_INVALID when the point lies outside the clipping area.
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF SetPixel(POINT point, COLORREF crColor);
    // Faster than SetPixel because it does not report the colour actually set.
    BOOL SetPixelV(int x, int y, COLORREF crColor);
    BOOL SetPixelV(POINT point, COLORREF crColor);
    // Here crColor is the boundary at which the filling stops. ExtFloodFill with FLOODFILLSURFACE
    // treats it instead as the colour to be replaced.
    BOOL FloodFill(int x, int y, COLORREF crColor);
    BOOL ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType);

    // Text -----------------------------------------------------------------------------------
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    // lpDxWidths, if given, holds the distance from each character cell to the next, so it needs
    // an entry per character; NULL uses the font's own spacing.
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths);
    CSize TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions,
                        int nTabOrigin);
    CSize TabbedTextOut(int x, int y, const CString& str, int nTabPositions, LPINT lpnTabStopPositions,
                        int nTabOrigin);
    // nCount -1: up to the terminator. The height of the text, 0 on failure.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    // With DT_MODIFYSTRING, ellipses are written into lpszString itself, which may grow by up to
    // four characters; the buffer needs that room.
    int DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams);
    int DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams);
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    // Measures on m_hDC, whereas GetTextExtent asks m_hAttribDC; the results can differ only while
    // the two handles differ.
    CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetOutputTextExtent(const CString& str) const;
    CSize GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const;
    CSize GetTabbedTextExtent(const CString& str, int nTabPositions, LPINT lpnTabStopPositions) const;
    BOOL GrayString(CBrush* pBrush, BOOL(CALLBACK* lpfnOutput)(HDC, LPARAM, int), LPARAM lpData, int nCount, int x,
                    int y, int nWidth, int nHeight);
    UINT GetTextAlign() const;
    // With TA_UPDATECP, text output starts at the current position and moves it, and the x and y
    // passed to TextOut are ignored.
    UINT SetTextAlign(UINT nFlags);
    int GetTextFace(int nCount, LPTSTR lpszFacename) const;
    int GetTextFace(CString& rString) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const;
    // Spreads nBreakExtra over nBreakCount break characters in later output: 12 units over 3
    // spaces widen each by 4. Call it with 0, 0 after the line, or the setting and its rounding
    // error carry into the next.
    int SetTextJustification(int nBreakExtra, int nBreakCount);
    int GetTextCharacterExtra() const;
    int SetTextCharacterExtra(int nCharExtra);
    BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const;
    BOOL GetCharABCWidths(UINT nFirstChar, UINT nLastChar, LPABC lpabc) const;
    DWORD GetFontData(DWORD dwTable, DWORD dwOffset, LPVOID lpData, DWORD cbData) const;
    // Call it first with a NULL buffer to learn the size needed, since the structure is followed
    // by strings of varying length.
    UINT GetOutlineTextMetrics(UINT cbData, LPOUTLINETEXTMETRIC lpotm) const;
    DWORD GetGlyphOutline(UINT nChar, UINT nFormat, LPGLYPHMETRICS lpgm, DWORD cbBuffer, LPVOID lpBuffer,
                          const MAT2* lpmat2) const;
    DWORD SetMapperFlags(DWORD dwFlag);

    // Scrolling ------------------------------------------------------------------------------
    BOOL ScrollDC(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* pRgnUpdate, LPRECT lpRectUpdate);

    // Printing -------------------------------------------------------------------------------
    int StartDoc(LPDOCINFO lpDocInfo);
    int StartDoc(LPCTSTR lpszDocName);
    int StartPage();
    int EndPage();
    int EndDoc();
    // Ends the job and drops what it can of the output; it takes the place of EndDoc.
    int AbortDoc();
    // Install it before StartDoc. GDI calls the function while printing, and a FALSE from it
    // cancels the job.
    int SetAbortProc(BOOL(CALLBACK* lpfn)(HDC, int));
    int Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData);

    // Paths ----------------------------------------------------------------------------------
    BOOL BeginPath();
    BOOL EndPath();
    BOOL AbortPath();
    BOOL CloseFigure();
    BOOL FillPath();
    BOOL StrokePath();
    BOOL StrokeAndFillPath();
    // Replaces the path by the outline its stroke would cover, so the selected pen must be a
    // geometric one or wider than one device unit.
    BOOL WidenPath();
    BOOL FlattenPath();
    BOOL SelectClipPath(int nMode);
    // An nCount of 0 returns the number of points without writing any, which gives the size for
    // both arrays; -1 is failure.
    int GetPath(LPPOINT lpPoints, LPBYTE lpTypes, int nCount) const;

    // Helpers --------------------------------------------------------------------------------
    // An 8 x 8 checker brush (alternate pixels), shared by the process; do not delete it.
    static CBrush* PASCAL GetHalftoneBrush();
};
