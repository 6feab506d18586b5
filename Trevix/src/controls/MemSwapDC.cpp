/*
 * Keeps an off-screen copy of part of a device context. CreateFromDC makes the bitmap and copies
 * the area into it, callers then draw on this object, and SwapToDC copies the result back. The DC
 * and bitmap last until Release, which the destructor and the next CreateFromDC run.
 */
#include <Trevix/MemSwapDC.h>

CMemSwapDC::CMemSwapDC() : m_rcArea(0, 0, 0, 0), m_hBitmap(NULL), m_hOldBitmap(NULL)
{
}

CMemSwapDC::~CMemSwapDC()
{
    Release();
}

void CMemSwapDC::Release()
{
    // GDI does not delete a bitmap that is still selected, so the old one goes back in first.
    if (m_hDC != NULL && m_hOldBitmap != NULL)
        ::SelectObject(m_hDC, m_hOldBitmap);
    m_hOldBitmap = NULL;
    if (m_hBitmap != NULL)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = NULL;
    if (m_hDC != NULL)
        DeleteDC();
}

BOOL CMemSwapDC::CreateFromDC(CDC* pDC, const CRect& rcArea, const CRect& rcSize)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return FALSE;
    Release();
    m_rcArea = rcArea;
    if (!CreateCompatibleDC(pDC))
        return FALSE;
    m_hBitmap = ::CreateCompatibleBitmap(pDC->GetSafeHdc(), rcSize.Width(), rcSize.Height());
    if (m_hBitmap == NULL)
        return FALSE;
    m_hOldBitmap = ::SelectObject(m_hDC, m_hBitmap);
    // Both sides use the same coordinates, so rcSize must reach the area's right and bottom edges:
    // area (10,10)-(60,40) needs a 60 by 40 bitmap.
    return ::BitBlt(m_hDC, rcArea.left, rcArea.top, rcArea.Width(), rcArea.Height(), pDC->GetSafeHdc(),
                    rcArea.left, rcArea.top, SRCCOPY);
}

BOOL CMemSwapDC::SwapToDC(CDC* pDC, const CRect& rect)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || m_hDC == NULL)
        return FALSE;
    return ::BitBlt(pDC->GetSafeHdc(), rect.left, rect.top, rect.Width(), rect.Height(), m_hDC, rect.left,
                    rect.top, SRCCOPY);
}

BOOL CMemSwapDC::SwapToDC(CDC* pDC)
{
    return SwapToDC(pDC, m_rcArea);
}
