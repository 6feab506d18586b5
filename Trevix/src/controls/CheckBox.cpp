// CCheckBox: a self-painted check box.
#include <Trevix/CheckBox.h>
#include "TrackMouse.h"
#include <Trevix/FontFactory.h>
#include <Trevix/TrevixResource.h>
#include <share/ImageFuncs.h>

namespace
{
// A PNG resource of this library, or null.
Gdiplus::Image* LoadLibraryPng(UINT nId)
{
    // Makes AfxGetResourceHandle() return this module's handle for the rest of the function;
    // otherwise the picture would be looked up in the calling program's resources.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    Gdiplus::Image* pImage = NULL;
    if (ImageFromIDResource(AfxGetResourceHandle(), nId, L"PNG", pImage) == 0)
        return NULL;
    return pImage;
}
} // namespace

IMPLEMENT_DYNAMIC(CCheckBox, CButton)

BEGIN_MESSAGE_MAP(CCheckBox, CButton)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CCheckBox::CCheckBox()
    : m_crText(RGB(0, 0, 0)), m_crHoverText(0xFF8F39), m_crBack(0xEBF0F2), m_bChecked(FALSE), m_bHover(FALSE),
      m_pCheckedImage(NULL), m_pUncheckedImage(NULL), m_nRows(3)
{
    // The zeroed structure also supplies the end of the face name: wcsncpy copies at most
    // LF_FACESIZE - 1 = 31 characters and adds no terminator to a name that fills that space.
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    lf.lfHeight = 16;
    lf.lfWeight = 100;
    CFontFactory factory;
    wcsncpy(lf.lfFaceName, factory.GetExistFontName(L"微软雅黑"), LF_FACESIZE - 1);
    m_font.CreateFontIndirect(&lf);
}

CCheckBox::~CCheckBox()
{
    FreeImages();
    m_font.DeleteObject();
}

void CCheckBox::FreeImages()
{
    delete m_pCheckedImage;
    delete m_pUncheckedImage;
    m_pCheckedImage = NULL;
    m_pUncheckedImage = NULL;
}

void CCheckBox::SetUseDefImge()
{
    SetImage(IDP_CHECKBOX_CHECKED, IDP_CHECKBOX_UNCHECKED, 3);
}

void CCheckBox::SetImage(int nCheckedId, int nUncheckedId, int nRows)
{
    // The old pair goes first and leaves both pointers null, so setting images again leaks
    // nothing. A picture that fails to load stays null, and OnPaint() then draws the caption
    // without it.
    FreeImages();
    m_pCheckedImage = LoadLibraryPng((UINT)nCheckedId);
    m_pUncheckedImage = LoadLibraryPng((UINT)nUncheckedId);
    m_nRows = (UINT)nRows;
}

void CCheckBox::SetTextColor(COLORREF crNormal, COLORREF crHover)
{
    m_crText = crNormal;
    m_crHoverText = crHover;
}

void CCheckBox::SetTextBkColor(COLORREF crBack)
{
    m_crBack = crBack;
}

void CCheckBox::SetFont(LOGFONTW* pLogFont)
{
    // The old GDI font must be deleted before the CFont can take a new one. A null pLogFont leaves
    // no font at all, and OnPaint() then uses the memory DC's default font.
    m_font.DeleteObject();
    if (pLogFont != NULL)
        m_font.CreateFontIndirect(pLogFont);
}

void CCheckBox::SetChecked(BOOL bChecked)
{
    m_bChecked = bChecked;
    Invalidate();
}

BOOL CCheckBox::OnEraseBkgnd(CDC*)
{
    return TRUE;  // the paint covers everything
}

void CCheckBox::OnLButtonUp(UINT, CPoint)
{
    // The state flips before Default(), where the button sends its click notification, so a parent
    // that asks for the state in its handler gets the new one.
    m_bChecked = !m_bChecked;
    Invalidate();
    Default();
}

void CCheckBox::OnMouseMove(UINT, CPoint)
{
    if (!m_bHover)
    {
        // The result is kept as the hover flag: while it is FALSE, the next move asks for tracking
        // again. OnMouseLeave() clears it.
        m_bHover = TrackMouse(m_hWnd);
    }
    Invalidate();
    Default();
}

void CCheckBox::OnMouseLeave()
{
    m_bHover = FALSE;
    Invalidate();
}

void CCheckBox::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    CString sCaption;
    GetWindowText(sCaption);

    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height());
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    memDC.FillSolidRect(rect, m_crBack);

    Gdiplus::Image* pImage = m_bChecked ? m_pCheckedImage : m_pUncheckedImage;
    if (pImage != NULL && m_nRows > 0)
    {
        Gdiplus::Graphics graphics(memDC.m_hDC);
        // Each picture is a vertical strip of m_nRows equal rows, with the normal look in row 0
        // and the hover look in row 1. A strip 48 high with 3 rows gives h = 16, so hovering
        // copies from y = 16. In a client area 20 high the row is drawn at y = 2.
        const int h = (int)(pImage->GetHeight() / m_nRows);
        const int w = (int)pImage->GetWidth();
        const Gdiplus::Rect dest(0, rect.top + (rect.Height() - h) / 2, w, h);
        graphics.DrawImage(pImage, dest, 0, m_bHover ? h : 0, w, h, Gdiplus::UnitPixel);
    }

    CFont* pOldFont = NULL;
    if (m_font.GetSafeHandle() != NULL)
        pOldFont = memDC.SelectObject(&m_font);
    memDC.SetBkMode(TRANSPARENT);
    memDC.SetTextColor(m_bHover ? m_crHoverText : m_crText);
    const CSize extent = memDC.GetTextExtent(sCaption);
    // The checked picture sets the text position in both states, so the caption doesn't shift on a
    // click. A picture 16 wide starts the text at x = 19.
    const int x = m_pCheckedImage != NULL ? (int)m_pCheckedImage->GetWidth() + 3 : 0;
    CRect textRect(x, rect.top + (rect.Height() - extent.cy) / 2 - 3, rect.right, rect.bottom);
    memDC.DrawText(sCaption, &textRect, DT_SINGLELINE | DT_VCENTER);
    if (pOldFont != NULL)
        memDC.SelectObject(pOldFont);

    dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memDC, 0, 0, SRCCOPY);
    // The bitmap must leave the DC before the function ends: it is destroyed before memDC, and GDI
    // doesn't delete a bitmap that is still selected.
    memDC.SelectObject(pOldBitmap);
}
