#pragma once
// CGradient: a colour gradient of 256 bands painted into a memory bitmap of a given size, in one
// of several recipes for captions and tabs, and copied to a device context on demand. Each band
// covers its share of the strip, so the whole strip is painted whatever its size.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>
#include <fw/Gdi.h>

class TREVIX_API CGradient
{
public:
    explicit CGradient(CSize size = CSize(800, 600));
    CGradient(const CGradient& other);
    CGradient& operator=(const CGradient& other);
    virtual ~CGradient();

    CSize GetDimensions() const { return m_size; }
    // Takes effect at the next preparation.
    void SetDimensions(CSize size) { m_size = size; }

    // Top (r1, g1, b1) to bottom (r2, g2, b2).
    virtual void PrepareVertical(CDC* pDC, unsigned int r1, unsigned int g1, unsigned int b1, unsigned int r2,
                                 unsigned int g2, unsigned int b2);
    // Recipes: a style of 0x8001 or 0x8002 and a base colour.
    virtual void PrepareVertical(CDC* pDC, unsigned long nStyle, unsigned long clr, int nUnused);
    virtual void PrepareHorizontal(CDC* pDC, unsigned long nStyle, unsigned long clr);
    virtual void PrepareReverseHor(CDC* pDC, unsigned long nStyle, unsigned long clr);
    // Left (r2, g2, b2) to right (r1, g1, b1).
    void PrepareHorizontal(CDC* pDC, unsigned int r1, unsigned int g1, unsigned int b1, unsigned int r2,
                           unsigned int g2, unsigned int b2);
    void PrepareCaption(CDC* pDC, unsigned long nStyle);
    void PrepareCaptionVert(CDC* pDC, unsigned long nStyle);
    void PrepareTabs(CDC* pDC, unsigned long clr1, unsigned long clr2);
    void PrepareReverseVert(CDC* pDC, unsigned long nStyle, unsigned long clr);
    void PrepareReverseVertTab(CDC* pDC, unsigned long nStyle, unsigned long clr);
    void PrepareReverseColorTab(CDC* pDC, unsigned long nUnused, unsigned long clr1, unsigned long clr2);

    // Copies part of the strip (nothing before the first preparation).
    void Draw(CDC* pDC, int x, int y, int nSrcX, int nSrcY, int nWidth, int nHeight, DWORD dwRop);

private:
    void PrepareMemory(CDC* pDC);
    void Release();

    CDC* m_pMemDC;
    CBitmap m_Bitmap;
    CBitmap* m_pOldBitmap;
    CSize m_size;
};
