#pragma once
// CMemPartDC: a memory device context covering the whole surface of a target context, whose
// pixels are copied back to the target only inside one rectangle. Paint into it with the
// target's coordinates; the destructor copies the rectangle back. The grid's blink tick paints
// many changed cells through one of these.
//
//     CMemPartDC* pMemDC = new CMemPartDC(pDC, &rcClient);
//     ... draw on pMemDC ...
//     delete pMemDC;   // copies rcClient back to pDC
#include <Trevix/TrevixApi.h>
#include <fw/Gdi.h>

class TREVIX_API CMemPartDC : public CDC
{
public:
    // The surface is the size of the bitmap selected into pDC, or the device's size when pDC has
    // no bitmap; the target's pixels inside rect are copied in first.
    CMemPartDC(CDC* pDC, const RECT* pRect);
    virtual ~CMemPartDC();

private:
    CMemPartDC(const CMemPartDC&) = delete;
    CMemPartDC& operator=(const CMemPartDC&) = delete;

    CDC* m_pDC;
    CRect m_rect;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOldBitmap;
};
