// CGridDefaultCell: the values a grid's cells fall back on, per kind of cell.
#include <Trevix/GridDefaultCell.h>

IMPLEMENT_DYNCREATE(CGridDefaultCell, CGridCell)

namespace
{
// The system's message font. Systems before Vista know the shorter record without the
// padded-border width.
LOGFONTW MessageFont()
{
    NONCLIENTMETRICSW metrics;
    memset(&metrics, 0, sizeof(metrics));
    OSVERSIONINFOW version;
    memset(&version, 0, sizeof(version));
    version.dwOSVersionInfoSize = sizeof(version);
    ::GetVersionExW(&version);
    metrics.cbSize = version.dwMajorVersion < 6 ? 500 : 504;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 504, &metrics, 0);
    return metrics.lfMessageFont;
}
}

CGridDefaultCell::CGridDefaultCell()
    : m_Size(30, 10),
      m_dwStyle(0)
{
    m_nFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    const LOGFONTW lf = MessageFont();
    CGridDefaultCell::SetFont(&lf);
}

CGridDefaultCell::~CGridDefaultCell()
{
}

void CGridDefaultCell::SetFont(const LOGFONTW* plf)
{
    if (plf == NULL)
    {
        return;
    }
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(plf);
    CGridCell::SetFont(plf);

    HDC hDC = ::GetDC(NULL);
    if (hDC == NULL)
    {
        SetMargin(1);
        m_Size = CSize(40, 16);
        return;
    }
    HGDIOBJ hOldFont = ::SelectObject(hDC, m_Font.GetSafeHandle());
    SIZE space = {0, 0};
    ::GetTextExtentPoint32W(hDC, L" ", 1, &space);
    SetMargin((UINT)space.cx);
    // Room for ten Latin capitals and two ideographs, and 10 pixels of air above and below.
    static const wchar_t kSample[] = L" XXXXXXXXXX\u9AD8\u5EA6 ";
    SIZE sample = {0, 0};
    ::GetTextExtentPoint32W(hDC, kSample, (int)(sizeof(kSample) / sizeof(kSample[0]) - 1), &sample);
    m_Size = CSize(sample.cx, sample.cy + 10);
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(NULL, hDC);
}

CFont* CGridDefaultCell::GetFontObject() const
{
    return m_Font.GetSafeHandle() != NULL ? const_cast<CFont*>(&m_Font) : NULL;
}
