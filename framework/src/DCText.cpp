// CDC: text, fonts, scrolling, printing, paths and the halftone brush.
#include <fw/Gdi.h>
#include <mutex>

// Text -----------------------------------------------------------------------------------------
BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    // The pointer and count go straight to GDI, so the text needs no terminator but nCount must be
    // the true number of characters.
    return ::TextOutW(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    // Passing GetLength() rather than searching for a terminator means text after an embedded null
    // character is drawn too.
    return ::TextOutW(m_hDC, x, y, str, str.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths)
{
    return ::ExtTextOutW(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths)
{
    return ::ExtTextOutW(m_hDC, x, y, nOptions, lpRect, str, (UINT)str.GetLength(), lpDxWidths);
}

CSize CDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions,
                         int nTabOrigin)
{
    // Windows packs the extent into one 32-bit value, width in the low word and height in the high
    // word: 0x00100064 becomes CSize(100, 16).
    LONG l = ::TabbedTextOutW(m_hDC, x, y, lpszString, nCount, nTabPositions, lpnTabStopPositions, nTabOrigin);
    return CSize(LOWORD(l), HIWORD(l));
}

CSize CDC::TabbedTextOut(int x, int y, const CString& str, int nTabPositions, LPINT lpnTabStopPositions,
                         int nTabOrigin)
{
    return TabbedTextOut(x, y, str, str.GetLength(), nTabPositions, lpnTabStopPositions, nTabOrigin);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawTextW(m_hDC, lpszString, nCount, lpRect, nFormat);
}

// DT_MODIFYSTRING may write into the text: it gets a buffer of its own with room to spare.
int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    if ((nFormat & DT_MODIFYSTRING) == 0)
        return ::DrawTextW(m_hDC, str, str.GetLength(), lpRect, nFormat);
    // The drawing works on a copy, so an ellipsis or a shortened path written back by
    // DT_MODIFYSTRING never reaches the caller's const string.
    CString copy(str);
    int nLength = copy.GetLength();
    // For a text of 10 characters this asks for room for 14, since the modified text can be longer
    // than the original. The length passed to the draw call stays 10.
    LPTSTR p = copy.GetBuffer(nLength + 4);
    int nResult = ::DrawTextW(m_hDC, p, nLength, lpRect, nFormat);
    copy.ReleaseBuffer();
    return nResult;
}

int CDC::DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams)
{
    return ::DrawTextExW(m_hDC, lpszString, nCount, lpRect, nFormat, lpDTParams);
}

// Unlike DrawText, this overload copies whatever the flags are, because the API takes a writable
// pointer. The changed text is dropped; only the rectangle, the parameters and the returned height
// carry results back.
int CDC::DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams)
{
    CString copy(str);
    int nLength = copy.GetLength();
    LPTSTR p = copy.GetBuffer(nLength + 4);
    int nResult = ::DrawTextExW(m_hDC, p, nLength, lpRect, nFormat, lpDTParams);
    copy.ReleaseBuffer();
    return nResult;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    // The API's success flag is dropped, so the zero start value is what gives a failed call an
    // empty size.
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent(str, str.GetLength());
}

// Measures on m_hDC, where the output goes, whereas GetTextExtent asks m_hAttribDC. The two can
// differ when the handles differ, as they may have different fonts or resolutions.
CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(m_hDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetOutputTextExtent(const CString& str) const
{
    return GetOutputTextExtent(str, str.GetLength());
}

CSize CDC::GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const
{
    // Measured on the attribute DC and unpacked like the result of TabbedTextOut: low word is
    // width, high word is height.
    DWORD dw = ::GetTabbedTextExtentW(m_hAttribDC, lpszString, nCount, nTabPositions, lpnTabStopPositions);
    return CSize(LOWORD(dw), HIWORD(dw));
}

CSize CDC::GetTabbedTextExtent(const CString& str, int nTabPositions, LPINT lpnTabStopPositions) const
{
    return GetTabbedTextExtent(str, str.GetLength(), nTabPositions, lpnTabStopPositions);
}

BOOL CDC::GrayString(CBrush* pBrush, BOOL(CALLBACK* lpfnOutput)(HDC, LPARAM, int), LPARAM lpData, int nCount, int x,
                     int y, int nWidth, int nHeight)
{
    return ::GrayStringW(m_hDC, (HBRUSH)pBrush->GetSafeHandle(), (GRAYSTRINGPROC)lpfnOutput, lpData, nCount, x, y,
                         nWidth, nHeight);
}

UINT CDC::GetTextAlign() const
{
    return ::GetTextAlign(m_hAttribDC);
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    // GDI_ERROR is what the caller gets when neither handle is set.
    UINT nOld = GDI_ERROR;
    // The output DC gets a call of its own only when it is a different handle. With one shared
    // handle a second call would return the alignment just set instead of the old one.
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nOld = ::SetTextAlign(m_hDC, nFlags);
    // This call comes last, so with two distinct handles the value returned is the attribute DC's
    // old alignment, the same one GetTextAlign reads.
    if (m_hAttribDC != NULL)
        nOld = ::SetTextAlign(m_hAttribDC, nFlags);
    return nOld;
}

int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const
{
    return ::GetTextFaceW(m_hAttribDC, nCount, lpszFacename);
}

int CDC::GetTextFace(CString& rString) const
{
    // LF_FACESIZE counts the terminator, so the buffer takes 31 characters of a name and a longer
    // one is cut. ReleaseBuffer then sets the string's length from the terminator.
    int nResult = ::GetTextFaceW(m_hAttribDC, LF_FACESIZE, rString.GetBuffer(LF_FACESIZE));
    rString.ReleaseBuffer();
    return nResult;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return ::GetTextMetricsW(m_hAttribDC, lpMetrics);
}

BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return ::GetTextMetricsW(m_hDC, lpMetrics);
}

int CDC::SetTextJustification(int nBreakExtra, int nBreakCount)
{
    // Zero is the API's own failure value, so a CDC without any handle reports failure. The
    // two-handle order is the same as in SetTextAlign.
    int nResult = 0;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nResult = ::SetTextJustification(m_hDC, nBreakExtra, nBreakCount);
    if (m_hAttribDC != NULL)
        nResult = ::SetTextJustification(m_hAttribDC, nBreakExtra, nBreakCount);
    return nResult;
}

int CDC::GetTextCharacterExtra() const
{
    return ::GetTextCharacterExtra(m_hAttribDC);
}

int CDC::SetTextCharacterExtra(int nCharExtra)
{
    // This is the value SetTextCharacterExtra uses for failure; zero could not serve, since it is
    // an ordinary spacing.
    int nOld = 0x80000000;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        nOld = ::SetTextCharacterExtra(m_hDC, nCharExtra);
    if (m_hAttribDC != NULL)
        nOld = ::SetTextCharacterExtra(m_hAttribDC, nCharExtra);
    return nOld;
}

BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
{
    return ::GetCharWidth32W(m_hAttribDC, nFirstChar, nLastChar, lpBuffer);
}

BOOL CDC::GetCharABCWidths(UINT nFirstChar, UINT nLastChar, LPABC lpabc) const
{
    return ::GetCharABCWidthsW(m_hAttribDC, nFirstChar, nLastChar, lpabc);
}

DWORD CDC::GetFontData(DWORD dwTable, DWORD dwOffset, LPVOID lpData, DWORD cbData) const
{
    return ::GetFontData(m_hAttribDC, dwTable, dwOffset, lpData, cbData);
}

UINT CDC::GetOutlineTextMetrics(UINT cbData, LPOUTLINETEXTMETRIC lpotm) const
{
    return ::GetOutlineTextMetricsW(m_hAttribDC, cbData, lpotm);
}

DWORD CDC::GetGlyphOutline(UINT nChar, UINT nFormat, LPGLYPHMETRICS lpgm, DWORD cbBuffer, LPVOID lpBuffer,
                           const MAT2* lpmat2) const
{
    return ::GetGlyphOutlineW(m_hAttribDC, nChar, nFormat, lpgm, cbBuffer, lpBuffer, lpmat2);
}

DWORD CDC::SetMapperFlags(DWORD dwFlag)
{
    // Starts as the API's failure value for a CDC without handles; otherwise the attribute DC's
    // old flags are returned.
    DWORD dwOld = GDI_ERROR;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        dwOld = ::SetMapperFlags(m_hDC, dwFlag);
    if (m_hAttribDC != NULL)
        dwOld = ::SetMapperFlags(m_hAttribDC, dwFlag);
    return dwOld;
}

// Scrolling ------------------------------------------------------------------------------------
BOOL CDC::ScrollDC(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* pRgnUpdate, LPRECT lpRectUpdate)
{
    return ::ScrollDC(m_hDC, dx, dy, lpRectScroll, lpRectClip, (HRGN)pRgnUpdate->GetSafeHandle(), lpRectUpdate);
}

// Printing -------------------------------------------------------------------------------------
int CDC::StartDoc(LPDOCINFO lpDocInfo)
{
    return ::StartDocW(m_hDC, lpDocInfo);
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    DOCINFOW di;
    // Zeroing leaves the output file and data type null, so the job goes to the device the DC was
    // made for. Only the size and the name have to be filled in.
    memset(&di, 0, sizeof(di));
    di.cbSize = sizeof(di);
    di.lpszDocName = lpszDocName;
    return ::StartDocW(m_hDC, &di);
}

// Page output belongs between StartPage and EndPage, and the pages between StartDoc and EndDoc.
int CDC::StartPage()
{
    return ::StartPage(m_hDC);
}

int CDC::EndPage()
{
    return ::EndPage(m_hDC);
}

int CDC::EndDoc()
{
    return ::EndDoc(m_hDC);
}

// Ends the job in place of EndDoc and discards it.
int CDC::AbortDoc()
{
    return ::AbortDoc(m_hDC);
}

int CDC::SetAbortProc(BOOL(CALLBACK* lpfn)(HDC, int))
{
    return ::SetAbortProc(m_hDC, (ABORTPROC)lpfn);
}

int CDC::Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData)
{
    return ::Escape(m_hDC, nEscape, nCount, lpszInData, lpOutData);
}

// Paths ----------------------------------------------------------------------------------------
BOOL CDC::BeginPath()
{
    // Opens the path bracket: until EndPath, drawing calls on this DC are recorded instead of
    // shown. A path already held by the DC is discarded.
    return ::BeginPath(m_hDC);
}

BOOL CDC::EndPath()
{
    // Closes the bracket. Filling, stroking, widening and flattening work on a closed path, so
    // they must come after this call.
    return ::EndPath(m_hDC);
}

BOOL CDC::AbortPath()
{
    return ::AbortPath(m_hDC);
}

BOOL CDC::CloseFigure()
{
    return ::CloseFigure(m_hDC);
}

BOOL CDC::FillPath()
{
    // Open figures are closed before the fill, and the path is used up by it.
    return ::FillPath(m_hDC);
}

BOOL CDC::StrokePath()
{
    return ::StrokePath(m_hDC);
}

// Does both in one call because FillPath and StrokePath each discard the path: calling them in
// turn would leave nothing for the second.
BOOL CDC::StrokeAndFillPath()
{
    return ::StrokeAndFillPath(m_hDC);
}

BOOL CDC::WidenPath()
{
    // Replaces the path by the outline the current pen would cover, so the pen must be selected
    // before this call.
    return ::WidenPath(m_hDC);
}

BOOL CDC::FlattenPath()
{
    // Turns curves into line segments and keeps the path in the DC for the next call.
    return ::FlattenPath(m_hDC);
}

BOOL CDC::SelectClipPath(int nMode)
{
    BOOL bResult = TRUE;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        bResult = ::SelectClipPath(m_hDC, nMode);
    if (m_hAttribDC != NULL)
        bResult = ::SelectClipPath(m_hAttribDC, nMode);
    return bResult;
}

int CDC::GetPath(LPPOINT lpPoints, LPBYTE lpTypes, int nCount) const
{
    return ::GetPath(m_hAttribDC, lpPoints, lpTypes, nCount);
}

// The halftone brush: made on first use, kept until the framework is unloaded -----------------
CBrush* PASCAL CDC::GetHalftoneBrush()
{
    static CBrush* s_pBrush = NULL;
    static std::once_flag s_once;
    // Threads that arrive together wait here until the first one has finished, so one brush is
    // made and all of them see it complete.
    std::call_once(s_once, [] {
        WORD pattern[8];
        for (int i = 0; i < 8; ++i)
            pattern[i] = (WORD)(0x5555 << (i & 1));
        HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 1, pattern);
        if (hBitmap != NULL) {
            CBrush* pBrush = new CBrush;
            // A pattern brush does not depend on the bitmap afterwards, so the bitmap can be
            // deleted straight away.
            HBRUSH hBrush = ::CreatePatternBrush(hBitmap);
            ::DeleteObject(hBitmap);
            // Owned by the process for good: not in the map of wrappers, never deleted.
            pBrush->m_hObject = hBrush;
            // Set even when hBrush is null, which is why the test below looks at the handle as
            // well as the pointer.
            s_pBrush = pBrush;
        }
    });
    // A creation that failed is not tried again, because the once flag is already spent: later
    // callers get the exception too.
    if (s_pBrush == NULL || s_pBrush->m_hObject == NULL)
        AfxThrowResourceException();
    return s_pBrush;
}
