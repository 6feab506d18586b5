// CGridCellBase: the extents of the text, the draw mark and the whole cell (for auto-sizing),
// and the draw-mark font.
#include <Trevix/GridCellBase.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/GridDefaultCell.h>
#include <stdlib.h>
#include <wchar.h>

namespace
{
// The grid's DC when the caller gave none, released when the scope ends.
class GridDC
{
public:
    GridDC(CGridCtrl* pGrid, CDC* pDC) : m_pGrid(pGrid), m_pDC(pDC), m_bOwn(false)
    {
        if (m_pDC == NULL && m_pGrid != NULL)
        {
            m_pDC = m_pGrid->GetDC();
            m_bOwn = m_pDC != NULL;
        }
    }
    ~GridDC()
    {
        if (m_bOwn)
        {
            m_pGrid->ReleaseDC(m_pDC);
        }
    }
    CDC* Get() const { return m_pDC; }

private:
    GridDC(const GridDC&) = delete;
    GridDC& operator=(const GridDC&) = delete;

    CGridCtrl* m_pGrid;
    CDC* m_pDC;
    bool m_bOwn;
};

// The width of the widest line of a text broken at "\n".
int WidestLine(CDC* pDC, const wchar_t* pszText)
{
    int nWidest = 0;
    const wchar_t* pszLine = pszText;
    for (;;)
    {
        const wchar_t* pszEnd = wcschr(pszLine, L'\n');
        const int nLength = pszEnd != NULL ? (int)(pszEnd - pszLine) : (int)wcslen(pszLine);
        const int nWidth = pDC->GetTextExtent(pszLine, nLength).cx;
        if (nWidth > nWidest)
        {
            nWidest = nWidth;
        }
        if (pszEnd == NULL)
        {
            return nWidest;
        }
        pszLine = pszEnd + 1;
    }
}
}

CSize CGridCellBase::GetTextExtent(const wchar_t* pszText, CDC* pDC)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL)
    {
        return CSize(0, 0);
    }
    // Only a text to measure is worth the grid's DC.
    GridDC dc(pszText != NULL ? pGrid : NULL, pDC);
    pDC = dc.Get();
    if (pDC == NULL || pszText == NULL)
    {
        CGridDefaultCell* pDefault = DYNAMIC_DOWNCAST(CGridDefaultCell, GetDefaultCell());
        return pDefault != NULL ? CSize(pDefault->GetWidth(), pDefault->GetHeight()) : CSize(0, 0);
    }

    CFont* pFont = GetFontObject();
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    CSize size;
    const DWORD nFormat = GetFormat();
    if ((nFormat & DT_WORDBREAK) == 0 || (nFormat & DT_SINGLELINE) != 0)
    {
        size = pDC->GetTextExtent(pszText, (int)wcslen(pszText));
    }
    else
    {
        CRect rect(0, 0, WidestLine(pDC, pszText) + 1, 0);
        pDC->DrawText(pszText, -1, rect, nFormat | DT_CALCRECT);
        size = rect.Size();
    }
    if (pFont != NULL)
    {
        pDC->SelectObject(pOldFont);
    }

    const int nMargin = (int)GetMargin();
    size += CSize(2 * nMargin, 2 * nMargin);
    const LOGFONTW* plf = GetFont();
    if (plf != NULL && (plf->lfEscapement == 900 || plf->lfEscapement == -900))
    {
        size = CSize(size.cy, size.cx + 4 * nMargin);
    }
    return size;
}

CSize CGridCellBase::GetDrawMarkTextExtent(CDC* pDC)
{
    if (m_DrawMark.nMarkType == 0 || m_DrawMark.strMark.IsEmpty())
    {
        return CSize(0, 0);
    }
    GridDC dc(GetGrid(), pDC);
    pDC = dc.Get();
    CFont font;
    if (pDC == NULL || !InitDrawMarkFont(font))
    {
        return CSize(0, 0);
    }
    CFont* pOldFont = pDC->SelectObject(&font);
    const CSize size = pDC->GetTextExtent(m_DrawMark.strMark);
    pDC->SelectObject(pOldFont);
    return size;
}

BOOL CGridCellBase::InitDrawMarkFont(CFont& font)
{
    CFont* pCellFont = GetFontObject();
    LOGFONTW lf;
    if (pCellFont == NULL || pCellFont->GetSafeHandle() == NULL || !pCellFont->GetLogFont(&lf))
    {
        return FALSE;
    }
    wcsncpy(lf.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
    lf.lfFaceName[LF_FACESIZE - 1] = L'\0';
    lf.lfCharSet = DEFAULT_CHARSET;
    int nHeight = -(abs(lf.lfHeight) * 2 / 3);
    if (nHeight > -12)
    {
        nHeight = -12;
    }
    lf.lfHeight = nHeight;
    lf.lfWidth = 0;
    return font.CreateFontIndirect(&lf);
}

CSize CGridCellBase::GetCellExtent(CDC* pDC)
{
    CSize size = GetTextExtent(GetText(), pDC);
    size.cx += GetDrawMarkTextExtent(pDC).cx;

    CSize sizeImage(0, 0);
    CGridCtrl* pGrid = GetGrid();
    CImageList* pImageList = pGrid != NULL ? pGrid->GetImageList() : NULL;
    IMAGEINFO info;
    if (GetImage() >= 0 && pImageList != NULL && pImageList->GetImageInfo(GetImage(), &info))
    {
        sizeImage = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
        const int nMargin = (int)GetMargin();
        if (2 * nMargin < size.cx)
        {
            sizeImage.cx += nMargin;
        }
        sizeImage.cy += 2 * nMargin;
    }
    size.cx += sizeImage.cx + 1;
    size.cy = (size.cy > sizeImage.cy ? size.cy : sizeImage.cy) + 1;
    if (IsFixed())
    {
        size.cx++;
        size.cy++;
    }
    return size;
}
