/*
 * Lets a caller draw part of a device context off screen: the constructor copies the target's
 * pixels inside the rectangle into a memory bitmap, and the destructor copies the rectangle back.
 * Both copies use the same coordinates on either side, so drawing happens at the target's own
 * positions. The target DC must outlive this object.
 */
#include <Trevix/MemPartDC.h>

CMemPartDC::CMemPartDC(CDC* pDC, const RECT* pRect)
    : m_pDC(pDC), m_rect(pRect != NULL ? *pRect : CRect(0, 0, 0, 0)), m_hBitmap(NULL), m_hOldBitmap(NULL)
{
    if (m_pDC == NULL || m_pDC->GetSafeHdc() == NULL || !CreateCompatibleDC(m_pDC))
    {
        return;
    }
    int nWidth = 0;
    int nHeight = 0;
    BITMAP bm = {};
    HGDIOBJ hCurrent = ::GetCurrentObject(m_pDC->GetSafeHdc(), OBJ_BITMAP);
    if (hCurrent != NULL && ::GetObjectW(hCurrent, sizeof(bm), &bm) != 0)
    {
        nWidth = bm.bmWidth;
        nHeight = bm.bmHeight;
    }
    // A window or printer context has only a 1 x 1 stock bitmap: take the device's size then.
    if (nWidth <= 1 || nHeight <= 1)
    {
        nWidth = m_pDC->GetDeviceCaps(HORZRES);
        nHeight = m_pDC->GetDeviceCaps(VERTRES);
    }
    // Made from the target DC, since a bitmap compatible with the fresh memory DC would be
    // monochrome.
    m_hBitmap = ::CreateCompatibleBitmap(m_pDC->GetSafeHdc(), nWidth, nHeight);
    if (m_hBitmap == NULL)
    {
        return;
    }
    m_hOldBitmap = ::SelectObject(GetSafeHdc(), m_hBitmap);
    ::BitBlt(GetSafeHdc(), m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_pDC->GetSafeHdc(),
             m_rect.left, m_rect.top, SRCCOPY);
}

CMemPartDC::~CMemPartDC()
{
    if (GetSafeHdc() == NULL)
    {
        return;
    }
    // Without a bitmap nothing was drawn that could be copied back, and only the DC is freed.
    // Otherwise the old bitmap is selected again first, because a bitmap still selected into a DC
    // cannot be deleted.
    if (m_hBitmap != NULL)
    {
        ::BitBlt(m_pDC->GetSafeHdc(), m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), GetSafeHdc(),
                 m_rect.left, m_rect.top, SRCCOPY);
        ::SelectObject(GetSafeHdc(), m_hOldBitmap);
        ::DeleteObject(m_hBitmap);
    }
    DeleteDC();
}
