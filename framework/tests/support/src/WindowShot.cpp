// The PNG of a window: its pixels copied from the screen into a 32-bit bitmap, encoded by GDI+.
#include <fwtest/WindowShot.h>
#include <fwtest/GdiplusSession.h>
#include <gdiplus.h>
#include <vector>

namespace fwtest
{
namespace
{
// Needs GDI+ to be running, so SaveWindowPng calls it only after checking the session's status.
bool PngEncoder(CLSID* pClsid)
{
    UINT nCount = 0, nSize = 0;
    if (Gdiplus::GetImageEncodersSize(&nCount, &nSize) != Gdiplus::Ok || nSize == 0)
        return false;
    // Sized by nSize, not nCount structures, because the strings they point to, such as MimeType,
    // lie in the same block.
    std::vector<BYTE> buffer(nSize);
    Gdiplus::ImageCodecInfo* pInfo = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(nCount, nSize, pInfo) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < nCount; ++i)
        if (lstrcmpiW(pInfo[i].MimeType, L"image/png") == 0) {
            *pClsid = pInfo[i].Clsid;
            return true;
        }
    return false;
}
} // namespace

bool SaveWindowPng(HWND hWnd, const wchar_t* pszPath)
{
    if (!::IsWindow(hWnd))
        return false;
    ::RedrawWindow(hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT rect;
    ::GetWindowRect(hWnd, &rect);
    int cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    if (cx <= 0 || cy <= 0)
        return false;

    // The source is the screen, not the window's own DC, so whatever covers the window appears in
    // the picture too.
    HDC hScreen = ::GetDC(NULL);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    // A negative height stores the rows top-down, the first row being the top of the window.
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(hScreen, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    // The old object is kept to be selected back before GDI+ reads the bitmap, which must not be
    // selected into a DC then.
    HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
    ::BitBlt(hMem, 0, 0, cx, cy, hScreen, rect.left, rect.top, SRCCOPY);
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
    ::ReleaseDC(NULL, hScreen);

    bool bSaved = false;
    // Declared outside the block that holds image, so the image is destroyed before the session
    // object.
    GdiplusSession gdiplus;
    if (gdiplus.Status() == Gdiplus::Ok) {
        Gdiplus::Bitmap image(hBitmap, NULL);
        CLSID clsid;
        // The order matters: PngEncoder fills clsid, and Save runs only if it succeeded.
        bSaved = PngEncoder(&clsid) && image.Save(pszPath, &clsid, NULL) == Gdiplus::Ok;
    }
    ::DeleteObject(hBitmap);
    return bSaved;
}
} // namespace fwtest
