// CFont.
#include <fw/Gdi.h>
#include <stdlib.h>

// Creates GDI fonts and passes each new handle to CGdiObject::Attach, which refuses NULL, so a
// failed creation comes back as FALSE. The two point-size methods fill or copy a LOGFONT, turn its
// height from tenths of a point into logical units and finish in CreateFontIndirect.
IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont* PASCAL CFont::FromHandle(HFONT hFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(hFont));
}

CFont::CFont() {}

CFont::~CFont() {}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    return Attach(::CreateFontIndirectW(lpLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    return Attach(::CreateFontW(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                                nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONTW logFont;
    memset(&logFont, 0, sizeof(logFont));
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    if (lpszFaceName != NULL)
        lstrcpynW(logFont.lfFaceName, lpszFaceName, _countof(logFont.lfFaceName));
    return CreatePointFontIndirect(&logFont, pDC);
}

// lfHeight holds tenths of a point: turned into the (negative) character height in logical
// units of the context, the way a point size is meant.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    // The attribute context comes first, as this context is only measured. Without a pDC the
    // screen is used, and that one must be released below.
    HDC hDC = pDC != NULL ? (pDC->m_hAttribDC != NULL ? pDC->m_hAttribDC : pDC->m_hDC) : ::GetDC(NULL);
    LOGFONTW logFont = *lpLogFont;
    POINT pt;
    // 120 tenths (12 points) at 96 pixels per inch gives 96 * 120 / 720 = 16 pixels, so lfHeight
    // is -16 in MM_TEXT.
    pt.y = ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), logFont.lfHeight, 720);
    pt.x = 0;
    ::DPtoLP(hDC, &pt, 1);
    // The origin is converted too and subtracted, so a shifted window or viewport origin does not
    // count as height.
    POINT ptOrg = {0, 0};
    ::DPtoLP(hDC, &ptOrg, 1);
    logFont.lfHeight = -abs(pt.y - ptOrg.y);
    if (pDC == NULL)
        ::ReleaseDC(NULL, hDC);
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* pLogFont)
{
    return GetObject(sizeof(LOGFONTW), pLogFont);
}
