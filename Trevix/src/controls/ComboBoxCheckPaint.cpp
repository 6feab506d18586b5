// CComboBoxCheck: the closed face, the drop button and the list items.
#include <Trevix/ComboBoxCheck.h>
#include <Trevix/FontFactory.h>
#include <Trevix/TrevixResource.h>
#include <objidl.h>
#include <gdiplus.h>
#include <memory>

namespace
{
// Must equal the constant of the same name in ComboBoxCheck.cpp, or the hot area and the drawn
// button drift apart.
const int DropButtonWidth = 20;
const UINT FaceTextFormat = DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS;
}

void CComboBoxCheck::OnPaint()
{
    CPaintDC dc(this);
    // Despite its name, OnNcPaint() is used here as the painter of the client area, with the paint
    // DC, and isn't in this class's message map.
    OnNcPaint(&dc);
}

void CComboBoxCheck::OnNcPaint(CDC* pDC)
{
    CRect rcFace;
    GetClientRect(&rcFace);
    // A positive m_nFaceHeight limits painting to the top strip of the client area; 0 takes its
    // full height.
    if (m_nFaceHeight > 0)
        rcFace.bottom = rcFace.top + m_nFaceHeight;
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, rcFace.Width(), rcFace.Height()))
        return;
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    CPen* pOldPen = memDC.SelectObject(&m_pen);
    CBrush* pOldBrush = memDC.SelectObject(m_pBkBrush);
    memDC.FillSolidRect(&rcFace, m_clrFaceBk);
    memDC.SetBkMode(TRANSPARENT);

    CRect rcText = rcFace;
    rcText.left += m_nTextLeftOffset;
    // The text keeps clear of the button area even when no button is drawn.
    rcText.right -= DropButtonWidth;
    CFont* pOldFont = memDC.SelectObject(&m_fontItem);
    const int nSelected = GetCurSel();
    // Without a selection the hint is drawn. A selected item with a record is drawn in that
    // record's colour, and one without a record leaves the face blank.
    if (nSelected < 0)
    {
        memDC.SetTextColor(m_bHintColorSet ? m_clrHint : ::GetSysColor(COLOR_GRAYTEXT));
        memDC.DrawText(m_strHint, &rcText, FaceTextFormat);
    }
    else if (const CComboCheckItem* pRecord = GetItemRecord(nSelected))
    {
        memDC.SetTextColor(pRecord->m_clrText);
        memDC.DrawText(pRecord->m_strText, &rcText, FaceTextFormat);
    }
    memDC.SelectObject(pOldFont);

    if (m_bBorder != 0)
    {
        Gdiplus::Graphics graphics(memDC.GetSafeHdc());
        Gdiplus::Pen pen(Gdiplus::Color(255, GetRValue(m_clrBorder), GetGValue(m_clrBorder), GetBValue(m_clrBorder)));
        // GDI+ draws the right and bottom lines at x + width and y + height, so 1 is taken off: a
        // face 100 wide gets its right line at x = 99, still inside the bitmap.
        graphics.DrawRectangle(&pen, static_cast<INT>(rcFace.left), static_cast<INT>(rcFace.top),
                               static_cast<INT>(rcFace.Width() - 1), static_cast<INT>(rcFace.Height() - 1));
    }
    if (m_bShowDropButton || GetCount() > 0)
        DrawRightRect(&memDC, CRect(rcFace.right - DropButtonWidth, rcFace.top, rcFace.right, rcFace.bottom));

    pDC->BitBlt(rcFace.left, rcFace.top, rcFace.Width(), rcFace.Height(), &memDC, 0, 0, SRCCOPY);
    // The old objects go back before the locals are destroyed; bitmap is destroyed ahead of memDC
    // and couldn't be deleted while selected.
    memDC.SelectObject(pOldBrush);
    memDC.SelectObject(pOldPen);
    memDC.SelectObject(pOldBitmap);
}

void CComboBoxCheck::DrawRightRect(CDC* pDC, CRect rect)
{
    if (pDC == NULL || m_hWnd == NULL || !IsWindowVisible())
        return;
    if (m_eDropButtonType == EDRRTBitmap)
    {
        HBITMAP hBitmap = NULL;
        {
            // The inner block limits the switch of module state to loading the resource; the
            // previous state returns at its end.
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            const UINT nID = m_nBitmapSet == 0 ? IDB_COMBO_DROP : IDB_COMBO_DROP_PLAIN;
            hBitmap = static_cast<HBITMAP>(
                ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nID), IMAGE_BITMAP, 0, 0, 0));
        }
        if (hBitmap == NULL)
            return;
        {
            // A GDI+ bitmap made from an HBITMAP has to be destroyed before that handle is
            // deleted. The block around image ensures this order.
            std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromHBITMAP(hBitmap, NULL));
            if (image && image->GetLastStatus() == Gdiplus::Ok)
            {
                const int nWidth = static_cast<int>(image->GetWidth());
                // The picture holds two looks, normal above and hot below. A picture of 16 x 32 in
                // an area of 20 x 24 gives nHalf = 16, is drawn 2 to the right and 4 down, and
                // reads from y = 16 when hot.
                const int nHalf = static_cast<int>(image->GetHeight()) / 2;
                const int x = rect.left + (rect.Width() - nWidth) / 2;
                const int y = rect.top + (rect.Height() - nHalf) / 2;
                Gdiplus::Graphics graphics(pDC->GetSafeHdc());
                graphics.DrawImage(image.get(), Gdiplus::Rect(x, y, nWidth, nHalf), 0, m_nButtonHot != 0 ? nHalf : 0,
                                   nWidth, nHalf, Gdiplus::UnitPixel);
            }
        }
        ::DeleteObject(hBitmap);
    }
    else if (m_eDropButtonType == EDRRTText)
    {
        CFont font;
        // 85 tenths of a point, that is 8.5 points.
        if (!font.CreatePointFont(85, gFontFactory.GetExistFontName(L"微软雅黑"), pDC))
            return;
        CFont* pOldFont = pDC->SelectObject(&font);
        const COLORREF clrOld = pDC->SetTextColor(m_clrText);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(CString(L"▼"), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(clrOld);
        pDC->SelectObject(pOldFont);
    }
}

void CComboBoxCheck::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType != ODT_COMBOBOX)
        return;
    // For an empty combo Windows passes an itemID of -1, which the cast turns back into a negative
    // number and DrawContent() rejects.
    DrawContent(lpDrawItemStruct->itemState, lpDrawItemStruct->rcItem, CDC::FromHandle(lpDrawItemStruct->hDC),
                static_cast<int>(lpDrawItemStruct->itemID));
}

void CComboBoxCheck::DrawContent(UINT nState, CRect rect, CDC* pDC, int nItem)
{
    if (pDC == NULL || nItem < 0 || m_vRecords.empty())
        return;
    const CComboCheckItem* pRecord = GetItemRecord(nItem);
    if (pRecord == NULL)
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // The highlight follows the mouse position found by TrackHotItem() and not the selection
    // state. The closed face, marked by ODS_COMBOBOXEDIT, never gets it.
    const bool bHot = nItem == m_nHotItem && (nState & ODS_COMBOBOXEDIT) == 0;
    pDC->FillSolidRect(&rect, bHot ? m_clrSelected : m_clrItemBk);

    CRect rcText = rect;
    rcText.left += m_nTextLeftOffset;
    CFont* pOldFont = pDC->SelectObject(&m_fontItem);
    const COLORREF clrOld = pDC->SetTextColor(pRecord->m_clrText);
    pDC->DrawText(pRecord->m_strText, &rcText, DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(clrOld);
    pDC->SelectObject(pOldFont);

    // Each list row draws just its left and right edge, and the last one also the bottom, so that
    // together they form one frame. States that include ODS_COMBOBOXEDIT fail the comparison,
    // while smaller flags such as ODS_SELECTED pass.
    if (m_bBorder != 0 && nState < ODS_COMBOBOXEDIT)
    {
        // The right side of a rectangle lies just outside it, so the line is moved one pixel in.
        rect.right -= 1;
        CPen pen(PS_SOLID, 1, m_clrBorder);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
        if (nItem == GetCount() - 1)
        {
            pDC->MoveTo(rect.left, rect.bottom - 1);
            pDC->LineTo(rect.right, rect.bottom - 1);
        }
        pDC->SelectObject(pOldPen);
    }
    pDC->SetBkMode(nOldMode);
}
