// CDC: construction and ownership, the handle map, drawing tools, colours, modes and mapping.
#include <fw/Window.h>
#include "HandleMap.h"
#include <stdlib.h>

using namespace fw::internal;

// Wraps a GDI device context as two handles: m_hDC receives output, while m_hAttribDC answers
// queries about colours, modes and mapping. Attach points both at one handle and registers the
// object in the handle map; Detach reverses this. The destructor deletes the output context still
// held, so a handle that belongs to someone else must be detached first. Setters such as
// SetTextColor write to both contexts when they differ, and the old value they return is then the
// attribute context's.
IMPLEMENT_DYNCREATE(CDC, CObject)

namespace
{
// Sets the handles directly instead of calling Attach, so a temporary wrapper never registers
// itself as the permanent object for the handle.
CObject* NewTempDC(void* h)
{
    CDC* pDC = new CDC;
    pDC->m_hDC = pDC->m_hAttribDC = (HDC)h;
    return pDC;
}

// The wrapper only borrows its handle. Clearing m_hDC first keeps the destructor from deleting a
// context that is still in use elsewhere.
void DeleteTempDC(CObject* p)
{
    CDC* pDC = static_cast<CDC*>(p);
    pDC->m_hDC = pDC->m_hAttribDC = NULL;
    delete pDC;
}
} // namespace

// Construction -------------------------------------------------------------------------------
CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE) {}

CDC::~CDC()
{
    // Detach runs before ::DeleteDC because it is the argument, so the map entry is gone before
    // the system can reuse the handle value for another context.
    if (m_hDC != NULL)
        ::DeleteDC(Detach());
}

CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    // The two callbacks let the map create a temporary wrapper for the handle and later dispose of
    // it without deleting the context.
    return static_cast<CDC*>(fw::internal::FromHandle(kindDC, hDC, NewTempDC, DeleteTempDC));
}

void PASCAL CDC::DeleteTempMap()
{
    DeleteTempObjects();
}

BOOL CDC::Attach(HDC hDC)
{
    // This test also serves the Create functions: when the system call fails it yields NULL, and
    // they return FALSE with the object unchanged.
    if (hDC == NULL)
        return FALSE;
    m_hDC = hDC;
    SetPermanent(kindDC, hDC, this);
    // Both members now hold the same handle, which the setters recognise by comparing them and
    // then make a single system call.
    SetAttribDC(m_hDC);
    return TRUE;
}

// Gives ownership of the output context to the caller, or returns NULL if there was none. The
// attribute handle is only forgotten: if it was a different context, whoever supplied it must
// still delete it.
HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    if (hDC != NULL)
        RemovePermanent(kindDC, hDC, this);
    ReleaseAttribDC();
    m_hDC = NULL;
    return hDC;
}

// Changes only where attributes are read and mirrored. The object does not take ownership, as the
// destructor looks at m_hDC alone.
void CDC::SetAttribDC(HDC hDC)
{
    m_hAttribDC = hDC;
}

// Bypasses the handle map, unlike Attach. The handle put here is the one that DeleteDC and the
// destructor will delete.
void CDC::SetOutputDC(HDC hDC)
{
    m_hDC = hDC;
}

void CDC::ReleaseAttribDC()
{
    m_hAttribDC = NULL;
}

// Drops the output handle without deleting it, so the destructor then has nothing to delete.
void CDC::ReleaseOutputDC()
{
    m_hDC = NULL;
}

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateDCW(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODEW*)lpInitData));
}

BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    // An information context answers queries such as GetDeviceCaps but cannot be drawn on.
    return Attach(::CreateICW(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODEW*)lpInitData));
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // Without a source the new memory context matches the screen. It starts with a one-pixel
    // monochrome bitmap, so a real bitmap must be selected before drawing.
    return Attach(::CreateCompatibleDC(pDC != NULL ? pDC->m_hDC : NULL));
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == NULL)
        return FALSE;
    // The object is emptied even if the system call fails, so a second call returns FALSE and
    // cannot delete the handle twice.
    return ::DeleteDC(Detach());
}

BOOL CDC::ResetDC(const DEVMODE* lpDevMode)
{
    return ::ResetDCW(m_hAttribDC, lpDevMode) != NULL;
}

// Attributes ---------------------------------------------------------------------------------
CDC::operator HDC() const
{
    return this == NULL ? NULL : m_hDC;
}

HDC CDC::GetSafeHdc() const
{
    return this == NULL ? NULL : m_hDC;
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return ::GetDeviceCaps(m_hAttribDC, nIndex);
}

CPen* CDC::GetCurrentPen() const
{
    return CPen::FromHandle((HPEN)::GetCurrentObject(m_hDC, OBJ_PEN));
}

CBrush* CDC::GetCurrentBrush() const
{
    return CBrush::FromHandle((HBRUSH)::GetCurrentObject(m_hDC, OBJ_BRUSH));
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle((HFONT)::GetCurrentObject(m_hDC, OBJ_FONT));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle((HBITMAP)::GetCurrentObject(m_hDC, OBJ_BITMAP));
}

CPalette* CDC::GetCurrentPalette() const
{
    return CPalette::FromHandle((HPALETTE)::GetCurrentObject(m_hDC, OBJ_PAL));
}

// With one shared handle this returns the real save level, for example 1. With two contexts the
// levels may differ, say 3 and 1, so no single positive number would suit both; -1 tells RestoreDC
// to undo the latest save on each.
int CDC::SaveDC()
{
    int nRetVal = 0;
    if (m_hAttribDC != NULL)
        nRetVal = ::SaveDC(m_hAttribDC);
    if (m_hDC != m_hAttribDC && ::SaveDC(m_hDC) != 0)
        nRetVal = -1;  // both were saved: restore with -1
    return nRetVal;
}

// A distinct output context is restored first, and the attribute context follows only if that
// worked. With two contexts pass the -1 that SaveDC returned, since a positive level would be
// applied to both.
BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL bRetVal = TRUE;
    if (m_hDC != m_hAttribDC)
        bRetVal = ::RestoreDC(m_hDC, nSavedDC);
    if (m_hAttribDC != NULL)
        bRetVal = (bRetVal && ::RestoreDC(m_hAttribDC, nSavedDC));
    return bRetVal;
}

CPoint CDC::GetBrushOrg() const
{
    // Preset so that a failed call returns (0, 0) and not stack contents. The other origin and
    // extent functions rely on the same step.
    POINT pt = {0, 0};
    ::GetBrushOrgEx(m_hDC, &pt);
    return pt;
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    POINT pt = {0, 0};
    ::SetBrushOrgEx(m_hDC, x, y, &pt);
    return pt;
}

CPoint CDC::SetBrushOrg(POINT point)
{
    return SetBrushOrg(point.x, point.y);
}

// Drawing tools ------------------------------------------------------------------------------
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    // Nothing is selected for a null handle, so the current tool stays in place.
    if (hObject == NULL)
        return NULL;
    HGDIOBJ hOld = NULL;
    // Runs only when the contexts differ. With one shared handle, a second selection would return
    // the object just selected, and the caller would lose the real old one.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        hOld = ::SelectObject(m_hDC, hObject);
    // Overwrites the value from the output context, so callers get back what the attribute context
    // held.
    if (m_hAttribDC != NULL)
        hOld = ::SelectObject(m_hAttribDC, hObject);
    return hOld;
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(SelectObject(pObject->GetSafeHandle()));
}

CPen* CDC::SelectObject(CPen* pPen)
{
    // The cast relies on GDI handing back the replaced object of the same kind: selecting a pen
    // returns the former pen. The brush, font and bitmap versions depend on this too.
    return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pPen)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(pBrush)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(pFont)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return static_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(pBitmap)));
}

// A region selected into a context becomes its clip region, so the result is the region's
// complexity code and not a previous object to restore.
int CDC::SelectObject(CRgn* pRgn)
{
    return SelectClipRgn(pRgn);
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    // Stock objects belong to the system, so the one selected here need not be deleted by the
    // caller.
    return CGdiObject::FromHandle(SelectObject(::GetStockObject(nIndex)));
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    // Selecting does not yet map the colours; RealizePalette must follow for the palette to take
    // effect. Both act on the output context alone.
    return CPalette::FromHandle(::SelectPalette(m_hDC, (HPALETTE)pPalette->GetSafeHandle(), bForceBackground));
}

UINT CDC::RealizePalette()
{
    return ::RealizePalette(m_hDC);
}

void CDC::UpdateColors()
{
    ::UpdateColors(m_hDC);
}

// Colours and modes: set on both contexts, read from the attribute context --------------------
COLORREF CDC::GetBkColor() const
{
    return ::GetBkColor(m_hAttribDC);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    // Returned as it is when there is no context at all, since CLR_INVALID cannot be mistaken for
    // a real colour.
    COLORREF crOld = CLR_INVALID;
    // Skipped for a shared handle, where setting twice would return the new colour as the old one:
    // going from white to red would report red.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        crOld = ::SetBkColor(m_hDC, crColor);
    if (m_hAttribDC != NULL)
        crOld = ::SetBkColor(m_hAttribDC, crColor);
    return crOld;
}

int CDC::GetBkMode() const
{
    return ::GetBkMode(m_hAttribDC);
}

int CDC::SetBkMode(int nBkMode)
{
    // Zero is not a valid background mode, so it marks failure or the absence of a context. The
    // other mode setters use it the same way.
    int nOld = 0;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nOld = ::SetBkMode(m_hDC, nBkMode);
    if (m_hAttribDC != NULL)
        nOld = ::SetBkMode(m_hAttribDC, nBkMode);
    return nOld;
}

COLORREF CDC::GetTextColor() const
{
    return ::GetTextColor(m_hAttribDC);
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    COLORREF crOld = CLR_INVALID;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        crOld = ::SetTextColor(m_hDC, crColor);
    if (m_hAttribDC != NULL)
        crOld = ::SetTextColor(m_hAttribDC, crColor);
    return crOld;
}

int CDC::GetPolyFillMode() const
{
    return ::GetPolyFillMode(m_hAttribDC);
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    int nOld = 0;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nOld = ::SetPolyFillMode(m_hDC, nPolyFillMode);
    if (m_hAttribDC != NULL)
        nOld = ::SetPolyFillMode(m_hAttribDC, nPolyFillMode);
    return nOld;
}

int CDC::GetROP2() const
{
    return ::GetROP2(m_hAttribDC);
}

int CDC::SetROP2(int nDrawMode)
{
    int nOld = 0;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nOld = ::SetROP2(m_hDC, nDrawMode);
    if (m_hAttribDC != NULL)
        nOld = ::SetROP2(m_hAttribDC, nDrawMode);
    return nOld;
}

int CDC::GetStretchBltMode() const
{
    return ::GetStretchBltMode(m_hAttribDC);
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    int nOld = 0;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nOld = ::SetStretchBltMode(m_hDC, nStretchMode);
    if (m_hAttribDC != NULL)
        nOld = ::SetStretchBltMode(m_hAttribDC, nStretchMode);
    return nOld;
}

COLORREF CDC::GetNearestColor(COLORREF crColor) const
{
    return ::GetNearestColor(m_hAttribDC, crColor);
}

int CDC::GetGraphicsMode() const
{
    return ::GetGraphicsMode(m_hAttribDC);
}

int CDC::SetGraphicsMode(int iMode)
{
    // GM_ADVANCED must be set here before a world transform can be used; going back to
    // GM_COMPATIBLE needs the identity transform restored first.
    int nOld = 0;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nOld = ::SetGraphicsMode(m_hDC, iMode);
    if (m_hAttribDC != NULL)
        nOld = ::SetGraphicsMode(m_hAttribDC, iMode);
    return nOld;
}

BOOL CDC::SetWorldTransform(const XFORM* pXform)
{
    BOOL bResult = TRUE;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        bResult = ::SetWorldTransform(m_hDC, pXform);
    if (m_hAttribDC != NULL)
        bResult = ::SetWorldTransform(m_hAttribDC, pXform);
    return bResult;
}

BOOL CDC::ModifyWorldTransform(const XFORM* pXform, DWORD iMode)
{
    BOOL bResult = TRUE;
    // The comparison matters for more than the return value here: a multiply by 2 applied twice to
    // a shared handle would scale by 4.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        bResult = ::ModifyWorldTransform(m_hDC, pXform, iMode);
    if (m_hAttribDC != NULL)
        bResult = ::ModifyWorldTransform(m_hAttribDC, pXform, iMode);
    return bResult;
}

BOOL CDC::GetWorldTransform(XFORM* pXform) const
{
    return ::GetWorldTransform(m_hAttribDC, pXform);
}

DWORD CDC::SetLayout(DWORD dwLayout)
{
    // GDI_ERROR stands for failure because 0 is a valid layout, the ordinary left-to-right one.
    DWORD dwOld = GDI_ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        dwOld = ::SetLayout(m_hDC, dwLayout);
    if (m_hAttribDC != NULL)
        dwOld = ::SetLayout(m_hAttribDC, dwLayout);
    return dwOld;
}

DWORD CDC::GetLayout() const
{
    return ::GetLayout(m_hDC);
}

// Mapping ------------------------------------------------------------------------------------
int CDC::GetMapMode() const
{
    return ::GetMapMode(m_hAttribDC);
}

int CDC::SetMapMode(int nMapMode)
{
    int nOld = 0;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nOld = ::SetMapMode(m_hDC, nMapMode);
    if (m_hAttribDC != NULL)
        nOld = ::SetMapMode(m_hAttribDC, nMapMode);
    return nOld;
}

CPoint CDC::GetViewportOrg() const
{
    POINT pt = {0, 0};
    ::GetViewportOrgEx(m_hAttribDC, &pt);
    return pt;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT pt = {0, 0};
    // Both contexts need the same origin: drawing is placed by the output mapping, while DPtoLP
    // and LPtoDP convert with the attribute mapping.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        ::SetViewportOrgEx(m_hDC, x, y, &pt);
    if (m_hAttribDC != NULL)
        ::SetViewportOrgEx(m_hAttribDC, x, y, &pt);
    return pt;
}

CPoint CDC::SetViewportOrg(POINT point)
{
    return SetViewportOrg(point.x, point.y);
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT pt = {0, 0};
    // An offset is relative, so a shared handle must be moved only once: an offset of 10 made
    // twice would shift the origin by 20.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &pt);
    if (m_hAttribDC != NULL)
        ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &pt);
    return pt;
}

CSize CDC::GetViewportExt() const
{
    SIZE size = {0, 0};
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE size = {0, 0};
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        ::SetViewportExtEx(m_hDC, cx, cy, &size);
    if (m_hAttribDC != NULL)
        ::SetViewportExtEx(m_hAttribDC, cx, cy, &size);
    return size;
}

CSize CDC::SetViewportExt(SIZE size)
{
    return SetViewportExt(size.cx, size.cy);
}

CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE size = {0, 0};
    // Scaling multiplies the current extent. With 3/2 an extent of 200 becomes 300; a second pass
    // on a shared handle would make it 450.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        ::ScaleViewportExtEx(m_hDC, xNum, xDenom, yNum, yDenom, &size);
    if (m_hAttribDC != NULL)
        ::ScaleViewportExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &size);
    return size;
}

CPoint CDC::GetWindowOrg() const
{
    POINT pt = {0, 0};
    ::GetWindowOrgEx(m_hAttribDC, &pt);
    return pt;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT pt = {0, 0};
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        ::SetWindowOrgEx(m_hDC, x, y, &pt);
    if (m_hAttribDC != NULL)
        ::SetWindowOrgEx(m_hAttribDC, x, y, &pt);
    return pt;
}

CPoint CDC::SetWindowOrg(POINT point)
{
    return SetWindowOrg(point.x, point.y);
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    POINT pt = {0, 0};
    // Relative as well, so the test for distinct handles again prevents a double move.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        ::OffsetWindowOrgEx(m_hDC, nWidth, nHeight, &pt);
    if (m_hAttribDC != NULL)
        ::OffsetWindowOrgEx(m_hAttribDC, nWidth, nHeight, &pt);
    return pt;
}

CSize CDC::GetWindowExt() const
{
    SIZE size = {0, 0};
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE size = {0, 0};
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        ::SetWindowExtEx(m_hDC, cx, cy, &size);
    if (m_hAttribDC != NULL)
        ::SetWindowExtEx(m_hAttribDC, cx, cy, &size);
    return size;
}

CSize CDC::SetWindowExt(SIZE size)
{
    return SetWindowExt(size.cx, size.cy);
}

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE size = {0, 0};
    // As with the viewport, a repeated call on one handle would apply the fraction twice.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        ::ScaleWindowExtEx(m_hDC, xNum, xDenom, yNum, yDenom, &size);
    if (m_hAttribDC != NULL)
        ::ScaleWindowExtEx(m_hAttribDC, xNum, xDenom, yNum, yDenom, &size);
    return size;
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    ::DPtoLP(m_hAttribDC, lpPoints, nCount);
}

// A RECT is four LONGs in the order of two POINTs, so its corners convert as an array of two. In a
// mapping with y upwards, top may come out greater than bottom; the result is not normalised.
void CDC::DPtoLP(LPRECT lpRect) const
{
    ::DPtoLP(m_hAttribDC, (LPPOINT)lpRect, 2);
}

// A size is a distance: converted as the difference of two converted points.
void CDC::DPtoLP(LPSIZE lpSize) const
{
    // Subtracting the converted origin cancels any offset. In MM_TEXT with the viewport origin at
    // (100, 50), a size of 30 by 20 gives the points (-100, -50) and (-70, -30), and again 30 by
    // 20.
    POINT pts[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::DPtoLP(m_hAttribDC, pts, 2);
    lpSize->cx = abs(pts[1].x - pts[0].x);
    // Where the y axis points upwards the difference is negative; the absolute value keeps the
    // height positive.
    lpSize->cy = abs(pts[1].y - pts[0].y);
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    ::LPtoDP(m_hAttribDC, lpPoints, nCount);
}

void CDC::LPtoDP(LPRECT lpRect) const
{
    ::LPtoDP(m_hAttribDC, (LPPOINT)lpRect, 2);
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    // With a scale of 2 and a viewport origin of (10, 10), a size of 30 by 20 gives (10, 10) and
    // (70, 50), so 60 by 40 device units.
    POINT pts[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::LPtoDP(m_hAttribDC, pts, 2);
    lpSize->cx = abs(pts[1].x - pts[0].x);
    lpSize->cy = abs(pts[1].y - pts[0].y);
}

// The window of a window's context ------------------------------------------------------------
CWnd* CDC::GetWindow() const
{
    // A memory context belongs to no window, so the handle looked up is then NULL.
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

int CDC::ExcludeUpdateRgn(CWnd* pWnd)
{
    // Removes the window's invalid area from the clip region, so drawing here leaves alone what a
    // later paint will cover.
    return ::ExcludeUpdateRgn(m_hDC, pWnd->GetSafeHwnd());
}
