// CGridCellComplex: a row of clickable items spread across the cell.
#include <Trevix/GridCellComplex.h>
#include <new>

#include "QuoteCellFrame.h"

// Lays out a list of text items across one cell and finds the item under a click. Draw measures
// each item and stores its rectangle, and OnDoClickItem searches those rectangles, so hits follow
// the last painting. The cell owns its items: they are copied in, deleted on clearing and copied
// again on assignment. The number of slots that sets the spacing is kept apart from the number of
// items, and with no slots nothing is drawn.
IMPLEMENT_DYNCREATE(CGridCellComplex, CGridCellSys)

namespace
{
const wchar_t kSample[] = L"12345";
}

CGridCellComplex::CGridCellComplex() : m_nTotalColCount(0)
{
}

CGridCellComplex::~CGridCellComplex()
{
    ClearComplexItemList();
}

CGridCellComplex& CGridCellComplex::operator=(const CGridCellComplex& cell)
{
    if (this == &cell)
    {
        return *this;
    }
    CGridCellSys::operator=(cell);
    // Copies, not the pointers: each cell deletes the items it holds.
    ClearComplexItemList();
    for (INT_PTR i = 0; i < cell.m_aItems.GetSize(); ++i)
    {
        const CComplexItem* pItem = cell.m_aItems[i];
        if (pItem != NULL)
        {
            AddComplexItem(*pItem);
        }
    }
    m_nTotalColCount = cell.m_nTotalColCount;
    return *this;
}

bool CGridCellComplex::AddComplexItem(CComplexItem item)
{
    // The cell keeps a heap copy of its own. If memory runs out the list is unchanged and the
    // result is false.
    CComplexItem* pItem = new (std::nothrow) CComplexItem(item);
    if (pItem == NULL)
    {
        return false;
    }
    m_aItems.Add(pItem);
    return true;
}

bool CGridCellComplex::ClearComplexItemList()
{
    if (m_aItems.GetSize() == 0)
    {
        return false;
    }
    for (INT_PTR i = 0; i < m_aItems.GetSize(); ++i)
    {
        delete m_aItems[i];
    }
    // The pointers must go with the objects, or the next clearing would delete them twice.
    m_aItems.RemoveAll();
    return true;
}

CComplexItem* CGridCellComplex::GetComplexItem(int nIndex) const
{
    // The cell still owns the item; the pointer is good only until the list is cleared or the cell
    // destroyed.
    return (nIndex >= 0 && nIndex < m_aItems.GetSize()) ? m_aItems[nIndex] : NULL;
}

bool CGridCellComplex::OnDoClickItem(CPoint point)
{
    for (INT_PTR i = 0; i < m_aItems.GetSize(); ++i)
    {
        const CComplexItem* pItem = m_aItems[i];
        // The point must be relative to the content area, as the stored rectangles are. An item
        // with an empty rectangle cannot be hit, and where rectangles overlap the earlier item
        // wins.
        if (pItem != NULL && pItem->GetRectPos().PtInRect(point))
        {
            // The item's value becomes the cell's data, where a caller can read which item was
            // chosen.
            SetData(pItem->GetData());
            return true;
        }
    }
    return false;
}

BOOL CGridCellComplex::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    return quotecell::DrawFrame(
        *this, pDC, nRow, nCol, rect, bEraseBkgnd, true, quotecell::kCellFont,
        [this](CDC* pDC, const CRect& rc, int, COLORREF) {
            const int nSlots = m_nTotalColCount;
            if (m_aItems.GetSize() == 0 || nSlots <= 0)
            {
                return;
            }
            CString strSample = kSample;
            const CComplexItem* pFirst = m_aItems[0];
            // A first text under four characters is a poor measure of a slot, so the five-digit
            // sample stands in.
            if (pFirst != NULL && pFirst->GetText().GetLength() >= 4)
            {
                strSample = pFirst->GetText();
            }
            // One common width is used for the spacing: four slots of 30 in a width of 300 leave
            // 180, which makes three gaps of 60. Slots too wide for the cell give a negative gap,
            // and the items then move together.
            const int nSlotWidth = GetTextExtentExt(strSample, pDC).cx;
            // One slot has no gap to spread.
            const int nGap = nSlots > 1 ? (rc.Width() - nSlotWidth * nSlots) / (nSlots - 1) : 0;
            int x = 0;
            for (INT_PTR i = 0; i < m_aItems.GetSize(); ++i)
            {
                CComplexItem* pItem = m_aItems[i];
                if (pItem == NULL)
                {
                    continue;
                }
                const CString strText = pItem->GetText();
                const int nWidth = GetTextExtentExt(strText, pDC).cx;
                const CRect rcItem(x, 0, x + nWidth, rc.Height());
                // Advances by the item's real width, so a text longer than the sample pushes the
                // later ones right. A first item 30 wide with a gap of 60 puts the next at 90.
                x += nWidth + nGap;
                pItem->SetRectPos(rcItem);
                // Only this copy is moved to the cell's place in the grid; the stored rectangle
                // keeps starting at 0 for the click search.
                CRect rcDraw = rcItem;
                rcDraw.OffsetRect(rc.TopLeft());
                pDC->DrawText(strText, -1, rcDraw, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            }
        });
}

CSize CGridCellComplex::GetTextExtentExt(const wchar_t* pszText, CDC* pDC)
{
    return quotecell::TextExtent(*this, pszText, pDC, quotecell::kCellFont);
}

void CGridCellComplex::OnMouseOver()
{
}

void CGridCellComplex::OnClick(CPoint point)
{
    CGridCellBase::OnClick(point);
}

void CGridCellComplex::OnDblClick(CPoint point)
{
    CGridCellBase::OnClick(point);
}
