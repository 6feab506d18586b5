#pragma once
// CMemDC: the double buffer of a paint. A memory device context compatible with the target,
// holding a bitmap of rect.right x rect.bottom pixels so that it is drawn on in the target's own
// coordinates; the rectangle is filled at construction with the target's background colour and
// copied back to the target (SRCCOPY, same place) when the object is destroyed. Lives on the
// stack for one paint.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>
#include <fw/Gdi.h>

class TREVIX_API CMemDC : public CDC
{
public:
    CMemDC(CDC* pDC, const CRect& rect);
    virtual ~CMemDC();

private:
    CMemDC(const CMemDC&);
    CMemDC& operator=(const CMemDC&);

    CDC* m_pDC;
    CRect m_rect;
    HBITMAP m_hBitmap;
    HBITMAP m_hOldBitmap;
};
