/*
 * Finds a face name that GDI+ can open for a requested font. The name is first replaced by an
 * installed one and tried in GDI+; only on failure is GDI asked which family it really draws. If
 * GDI gives no answer either, the installed name is returned, so the result does not prove that
 * GDI+ accepts it.
 */
#include <Trevix/GdiplusFace.h>
#include <Trevix/FontFactory.h>

#include <windows.h>
#include <gdiplus.h>
#include <string.h>
#include <vector>

namespace
{
// The family name of the font file GDI draws for the face (GetTextFace would answer the name a
// substitution was asked for); empty when none can be read.
CString GdiFamilyOf(const wchar_t* pszFace)
{
    LOGFONTW font;
    memset(&font, 0, sizeof(font));
    font.lfCharSet = DEFAULT_CHARSET;
    // The zeroed record keeps its last character as terminator, so a longer name is cut to 31.
    wcsncpy(font.lfFaceName, pszFace, LF_FACESIZE - 1);
    CString StrFace;
    HFONT hFont = ::CreateFontIndirectW(&font);
    HDC hDC = ::CreateCompatibleDC(NULL);
    if (hFont != NULL && hDC != NULL)
    {
        HGDIOBJ hOld = ::SelectObject(hDC, hFont);
        const UINT nSize = ::GetOutlineTextMetricsW(hDC, 0, NULL);
        if (nSize >= sizeof(OUTLINETEXTMETRICW))
        {
            std::vector<BYTE> buffer(nSize);
            OUTLINETEXTMETRICW* pMetrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
            // otmpFamilyName holds a byte offset from the start of the buffer, not a real pointer,
            // so it is checked against the size and added to the base.
            if (::GetOutlineTextMetricsW(hDC, nSize, pMetrics) && (size_t)pMetrics->otmpFamilyName < nSize)
                StrFace = reinterpret_cast<const wchar_t*>(buffer.data() + (size_t)pMetrics->otmpFamilyName);
        }
        ::SelectObject(hDC, hOld);
    }
    if (hDC != NULL)
        ::DeleteDC(hDC);
    if (hFont != NULL)
        ::DeleteObject(hFont);
    return StrFace;
}
} // namespace

CString GdiplusFaceOf(const wchar_t* pszFace)
{
    CFontFactory factory;
    const CString StrInstalled = factory.GetExistFontName(pszFace);
    Gdiplus::FontFamily family(StrInstalled);
    if (family.GetLastStatus() == Gdiplus::Ok)
        return StrInstalled;
    const CString StrGdiFace = GdiFamilyOf(StrInstalled);
    return StrGdiFace.IsEmpty() ? StrInstalled : StrGdiFace;
}
