/*
 * Wraps a LOGFONTW that starts as the system's message-box font and can be overwritten from
 * another record. The default constructor asks the system through GetMessageFont, while copying
 * goes from record to record without that query.
 */
#include <Trevix/FontNode.h>
#include <share/TextCoding.h>

namespace
{
// The structure size the system expects: the record grew by one field with major version 6.
UINT NonClientMetricsSize()
{
    OSVERSIONINFOW version;
    memset(&version, 0, sizeof(version));
    version.dwOSVersionInfoSize = sizeof(version);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const BOOL bKnown = ::GetVersionExW(&version);
#pragma GCC diagnostic pop
    return bKnown && version.dwMajorVersion >= 6 ? 504 : 500;
}
}

void CFontNode::GetMessageFont(LOGFONTW& font)
{
    NONCLIENTMETRICSW metrics;
    memset(&metrics, 0, sizeof(metrics));
    // The call below fails when the system does not know this size, and the font then comes back
    // all zero.
    metrics.cbSize = NonClientMetricsSize();
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        font = metrics.lfMessageFont;
    else
        memset(&font, 0, sizeof(font));
}

CFontNode::CFontNode()
{
    GetMessageFont(*this);
}

CFontNode::CFontNode(const CFontNode& other) : LOGFONTW()
{
    memcpyex(static_cast<LOGFONTW*>(this), static_cast<const LOGFONTW*>(&other), sizeof(LOGFONTW));
}

CFontNode& CFontNode::operator=(const CFontNode& other)
{
    SetFont(&other);
    return *this;
}

void CFontNode::SetFont(const LOGFONTW* pFont)
{
    // Null keeps the current font, and the object's own record is skipped, so self-assignment
    // copies nothing.
    if (pFont == NULL || pFont == static_cast<const LOGFONTW*>(this))
        return;
    memcpyex(static_cast<LOGFONTW*>(this), pFont, sizeof(LOGFONTW));
}
