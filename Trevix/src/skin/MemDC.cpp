/*
 * Paints off screen: drawing goes to a bitmap in this memory DC, and the destructor copies the
 * rect to the target DC in one blit.
 */
#include <Trevix/MemDC.h>

CMemDC::CMemDC(CDC* pDC, const CRect& rect) : m_pDC(pDC), m_rect(rect), m_hBitmap(NULL), m_hOldBitmap(NULL)
{
    if (pDC == NULL)
        return;
    CreateCompatibleDC(pDC);
    // Sized by right and bottom because drawing keeps the target's coordinates.
    m_hBitmap = ::CreateCompatibleBitmap(pDC->GetSafeHdc(), rect.right, rect.bottom);
    if (m_hBitmap != NULL)
        m_hOldBitmap = static_cast<HBITMAP>(::SelectObject(m_hDC, m_hBitmap));
    FillSolidRect(&m_rect, pDC->GetBkColor());
}

CMemDC::~CMemDC()
{
    if (m_pDC != NULL && m_hDC != NULL)
    {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                      SRCCOPY);
        if (m_hBitmap != NULL)
        {
            ::SelectObject(m_hDC, m_hOldBitmap);
            ::DeleteObject(m_hBitmap);
        }
    }
    DeleteDC();
}
