/*
 * Declares an object around a single HIMAGELIST, kept in m_hImageList, with calls to fill the
 * list, draw from it and drag one of its images. A list comes from one of the Create overloads or
 * through Attach, and images are then addressed by index. Starting a drag needs a particular list,
 * whereas moving, showing and ending it are static, because the system holds one drag image at a
 * time.
 */
#pragma once
// CImageList: the owning wrapper of a common-controls image list (ImageList_*).
#include <fw/Bitmap.h>
#include <commctrl.h>

// Only pointers to CDC appear below, so its header isn't needed here.
class CDC;

class FW_API CImageList : public CObject
{
    DECLARE_DYNCREATE(CImageList)
public:
    // Construction ---------------------------------------------------------------------------
    CImageList();
    virtual ~CImageList();

    static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
    static CImageList* PASCAL FromHandlePermanent(HIMAGELIST hImageList);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // From a bitmap resource (AfxFindResourceHandle), images cx wide, crMask transparent.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);
    // The merge of one image of each list, the second offset by (dx, dy).
    BOOL Create(CImageList& imagelist1, int nImage1, CImageList& imagelist2, int nImage2, int dx, int dy);
    BOOL Create(CImageList* pImageList);  // a copy
    BOOL DeleteImageList();

    // Attributes -----------------------------------------------------------------------------
    HIMAGELIST m_hImageList;
    operator HIMAGELIST() const;
    HIMAGELIST GetSafeHandle() const;  // may be called through a null pointer (gives NULL)
    int GetImageCount() const;
    BOOL SetImageCount(UINT uNewCount);
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const;
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    BOOL GetIconSize(int* cx, int* cy) const;

    // Operations -----------------------------------------------------------------------------
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int Add(HICON hIcon);
    BOOL Remove(int nImage);
    BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
    // Returns an int, unlike the BOOL of the bitmap form, so the two results can't be tested
    // alike: as an image index, 0 is a valid value.
    int Replace(int nImage, HICON hIcon);
    HICON ExtractIcon(int nImage);
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle);
    BOOL DrawIndirect(IMAGELISTDRAWPARAMS* pimldp);
    BOOL SetOverlayImage(int nImage, int nOverlay);
    BOOL Copy(int iDst, int iSrc, UINT uFlags = ILCF_MOVE);

    // Dragging ---------------------------------------------------------------------------------
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    static void PASCAL EndDrag();
    static BOOL PASCAL DragMove(CPoint pt);
    BOOL SetDragCursorImage(int nDrag, CPoint ptHotSpot);
    static BOOL PASCAL DragShowNolock(BOOL bShow);
    // The point is relative to hWndLock's window rectangle, not its client area, in the system's
    // drag functions.
    static BOOL PASCAL DragEnter(HWND hWndLock, CPoint point);
    static BOOL PASCAL DragLeave(HWND hWndLock);
};
