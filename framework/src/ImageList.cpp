// CImageList over the common controls' image lists.
#include <fw/Gdi.h>
#include "HandleMap.h"

using namespace fw::internal;

// Wraps a common controls image list and forwards most calls straight to the matching ImageList_
// function. Each Create overload ends in Attach, which turns a NULL handle into FALSE and
// otherwise takes ownership and enters the object in the permanent map. Detach gives the handle up
// undestroyed, while the destructor destroys whatever is still held. Temporary wrappers from
// FromHandle bypass Attach and let go of their handle before they are deleted.
IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace
{
CObject* NewTempImageList(void* h)
{
    CImageList* pList = new CImageList;
    // Set directly: Attach would enter this short-lived wrapper in the permanent map.
    pList->m_hImageList = (HIMAGELIST)h;
    return pList;
}

void DeleteTempImageList(CObject* p)
{
    CImageList* pList = static_cast<CImageList*>(p);
    // Cleared first, because the destructor would otherwise destroy an image list that belongs to
    // someone else.
    pList->m_hImageList = NULL;
    delete pList;
}
} // namespace

CImageList::CImageList() : m_hImageList(NULL) {}

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    return static_cast<CImageList*>(
        fw::internal::FromHandle(kindImageList, hImageList, NewTempImageList, DeleteTempImageList));
}

// Returns NULL for a handle that has no attached object, even if this thread has a temporary
// wrapper for it.
CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    return static_cast<CImageList*>(LookupPermanent(kindImageList, hImageList));
}

void PASCAL CImageList::DeleteTempMap()
{
    // Clears this thread's temporary wrappers of every handle kind, not just image lists, and does
    // nothing while the maps are locked.
    DeleteTempObjects();
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == NULL)
        return FALSE;
    // Comes after the NULL check, so a failed Create leaves the list held so far untouched. The
    // new handle must not be the one already held, as that one is destroyed here.
    DeleteImageList();
    m_hImageList = hImageList;
    SetPermanent(kindImageList, hImageList, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST h = m_hImageList;
    if (h != NULL)
        RemovePermanent(kindImageList, h, this);
    m_hImageList = NULL;
    return h;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCEW(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszBitmapID, RT_BITMAP);
    if (hInst == NULL)
        return FALSE;
    // The number of images follows from the bitmap's width: 64 pixels with cx 16 gives 4 images.
    // LR_CREATEDIBSECTION keeps the bitmap's own colours instead of converting them to those of
    // the display.
    return Attach(::ImageList_LoadImageW(hInst, lpszBitmapID, cx, nGrow, crMask, IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::Create(CImageList& imagelist1, int nImage1, CImageList& imagelist2, int nImage2, int dx, int dy)
{
    return Attach(::ImageList_Merge(imagelist1.m_hImageList, nImage1, imagelist2.m_hImageList, nImage2, dx, dy));
}

BOOL CImageList::Create(CImageList* pImageList)
{
    if (pImageList == NULL)
        return FALSE;
    // The copy is made before Attach destroys the old list, so an object can even be given itself
    // as the source.
    return Attach(::ImageList_Duplicate(pImageList->m_hImageList));
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == NULL)
        return FALSE;
    // Detach runs first, so the map entry is gone before the handle becomes invalid and could be
    // reused.
    return ::ImageList_Destroy(Detach());
}

CImageList::operator HIMAGELIST() const
{
    return this == NULL ? NULL : m_hImageList;
}

HIMAGELIST CImageList::GetSafeHandle() const
{
    return this == NULL ? NULL : m_hImageList;
}

int CImageList::GetImageCount() const
{
    return ::ImageList_GetImageCount(m_hImageList);
}

BOOL CImageList::SetImageCount(UINT uNewCount)
{
    // Growing the list adds slots without defined pictures; Replace has to fill them before they
    // are drawn.
    return ::ImageList_SetImageCount(m_hImageList, uNewCount);
}

COLORREF CImageList::SetBkColor(COLORREF cr)
{
    return ::ImageList_SetBkColor(m_hImageList, cr);
}

COLORREF CImageList::GetBkColor() const
{
    return ::ImageList_GetBkColor(m_hImageList);
}

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    return ::ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const
{
    return ::ImageList_GetIconSize(m_hImageList, cx, cy);
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ::ImageList_Add(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(), (HBITMAP)pbmMask->GetSafeHandle());
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ::ImageList_AddMasked(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(), crMask);
}

int CImageList::Add(HICON hIcon)
{
    // Index -1 appends the icon and returns its new index, or -1 on failure. Replace makes the
    // same call with a real index.
    return ::ImageList_ReplaceIcon(m_hImageList, -1, hIcon);
}

BOOL CImageList::Remove(int nImage)
{
    // Later images move down by one: after removing index 1, the former image 2 is image 1, so
    // stored indexes must be adjusted. Passing -1 removes all images.
    return ::ImageList_Remove(m_hImageList, nImage);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ::ImageList_Replace(m_hImageList, nImage, (HBITMAP)pbmImage->GetSafeHandle(),
                               (HBITMAP)pbmMask->GetSafeHandle());
}

int CImageList::Replace(int nImage, HICON hIcon)
{
    return ::ImageList_ReplaceIcon(m_hImageList, nImage, hIcon);
}

HICON CImageList::ExtractIcon(int nImage)
{
    // Makes a new icon, which the caller must free with DestroyIcon.
    return ::ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    return ::ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle)
{
    return ::ImageList_DrawEx(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy, clrBk, clrFg,
                              nStyle);
}

BOOL CImageList::DrawIndirect(IMAGELISTDRAWPARAMS* pimldp)
{
    // Overwrites himl in the caller's structure, so the caller need not set it; the other fields,
    // cbSize included, are the caller's to fill.
    pimldp->himl = m_hImageList;
    return ::ImageList_DrawIndirect(pimldp);
}

BOOL CImageList::SetOverlayImage(int nImage, int nOverlay)
{
    // Overlay numbers start at 1. The image is then drawn over another by giving that number to
    // INDEXTOOVERLAYMASK in the draw style.
    return ::ImageList_SetOverlayImage(m_hImageList, nImage, nOverlay);
}

BOOL CImageList::Copy(int iDst, int iSrc, UINT uFlags)
{
    // Source and destination are the same list, so this moves an image or swaps two of them,
    // depending on uFlags.
    return ::ImageList_Copy(m_hImageList, iDst, m_hImageList, iSrc, uFlags);
}

// Starts a drag; the hot spot is measured from the image's top left corner. DragEnter then shows
// the image, DragMove follows the mouse, and DragLeave and EndDrag finish.
BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    return ::ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
}

// Static like the other calls without an image list handle, because the library keeps one drag
// image at a time.
void PASCAL CImageList::EndDrag()
{
    ::ImageList_EndDrag();
}

BOOL PASCAL CImageList::DragMove(CPoint pt)
{
    return ::ImageList_DragMove(pt.x, pt.y);
}

BOOL CImageList::SetDragCursorImage(int nDrag, CPoint ptHotSpot)
{
    return ::ImageList_SetDragCursorImage(m_hImageList, nDrag, ptHotSpot.x, ptHotSpot.y);
}

BOOL PASCAL CImageList::DragShowNolock(BOOL bShow)
{
    // Hides or shows the drag image without ending the drag, for example around repainting the
    // window beneath it.
    return ::ImageList_DragShowNolock(bShow);
}

BOOL PASCAL CImageList::DragEnter(HWND hWndLock, CPoint point)
{
    // The point is relative to the window's top left corner, not its client area. The window's
    // updates stay locked until DragLeave is called for it.
    return ::ImageList_DragEnter(hWndLock, point.x, point.y);
}

BOOL PASCAL CImageList::DragLeave(HWND hWndLock)
{
    return ::ImageList_DragLeave(hWndLock);
}
