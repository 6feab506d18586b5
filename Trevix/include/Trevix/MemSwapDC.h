#pragma once
// CMemSwapDC: a device context over a memory bitmap that mirrors an area of a target context in
// the target's own coordinates. It is filled from the target, drawn into with the coordinates the
// target would take, and copied back (swapped) whole or by rectangles. The grid keeps one for its
// double buffering:
//
//     CMemSwapDC swap;
//     swap.CreateFromDC(&clientDC, rcClient, rcClient);   // again after every size change
//     ... draw into &swap ...
//     swap.SwapToDC(&paintDC);                           // or SwapToDC(&dc, rcCell) for one cell
//
// The bitmap covers (0, 0) to the size rectangle's width and height; the area is only the part
// filled from the target. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>
#include <fw/Gdi.h>

class TREVIX_API CMemSwapDC : public CDC
{
public:
    // Empty: no context, no bitmap, empty area.
    CMemSwapDC();
    virtual ~CMemSwapDC();

    // Releases an earlier context first, then makes a context and a bitmap of the size
    // rectangle's width and height compatible with pDC and copies pDC's area into it at the same
    // coordinates. 0 for a null target or when the copy failed.
    BOOL CreateFromDC(CDC* pDC, const CRect& rcArea, const CRect& rcSize);
    // Copies rect from the memory context to pDC at the same coordinates; 0 without a target or
    // before a successful CreateFromDC.
    BOOL SwapToDC(CDC* pDC, const CRect& rect);
    // The same over the area given to CreateFromDC.
    BOOL SwapToDC(CDC* pDC);

    const CRect& GetArea() const { return m_rcArea; }
    HBITMAP GetMemBitmap() const { return m_hBitmap; }

private:
    CMemSwapDC(const CMemSwapDC&);
    CMemSwapDC& operator=(const CMemSwapDC&);

    // Selects the previous bitmap back, deletes the bitmap and the context.
    void Release();

    CRect m_rcArea;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOldBitmap;
};
