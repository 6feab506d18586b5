#pragma once
// CGridCellComplex: a quote cell that shows a row of short items spread across its width as if
// it held several small columns (SetTotalColCount slots), and tells its owner which item a
// click hit.
//
//     pCell->SetTotalColCount(3);
//     CComplexItem item;  item.SetText(L"买");  item.SetData(1);  pCell->AddComplexItem(item);
//     // on the grid's click notification, with the point made cell-relative:
//     if (pCell->OnDoClickItem(ptInCell)) lData = (long)pCell->GetData();
//
// What callers may rely on:
// - The cell owns its items: they are deleted by ClearComplexItemList and the destructor.
//   Copying a complex cell copies its items (each cell owns its own), so no item is ever
//   deleted twice.
// - Item rectangles are those of the last Draw; until the first Draw no click hits an item.
// - One slot (SetTotalColCount(1)) lays the items out without gaps; 0 slots draws no items.
// - The cell's own text is kept but not drawn. User-interface thread only.
#include <Trevix/ComplexItem.h>
#include <Trevix/GridCellSys.h>

class TREVIX_API CGridCellComplex : public CGridCellSys
{
    DECLARE_DYNCREATE(CGridCellComplex)
public:
    CGridCellComplex();
    virtual ~CGridCellComplex();

    // The system cell's values, copies of the items and the slot count.
    CGridCellComplex& operator=(const CGridCellComplex& cell);

    // Appends a copy of the item; false when it could not be allocated.
    bool AddComplexItem(CComplexItem item);
    // Deletes every item; false when there were none.
    bool ClearComplexItemList();
    int GetComplexItemCount() const { return (int)m_aItems.GetSize(); }
    // The item at the index (null outside the list); owned by the cell.
    CComplexItem* GetComplexItem(int nIndex) const;
    void SetTotalColCount(int nCount) { m_nTotalColCount = nCount; }
    int GetTotalColCount() const { return m_nTotalColCount; }
    // The first item whose last drawn rectangle holds the cell-relative point gives the cell its
    // data (true); false when no item holds it.
    bool OnDoClickItem(CPoint point);

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

    // The extent of a text in the cell's font, on pDC or the grid window's DC; (0, 0) without
    // a grid or a DC.
    CSize GetTextExtentExt(const wchar_t* pszText, CDC* pDC = NULL);

protected:
    // A click on the cell changes nothing by itself: the owner calls OnDoClickItem.
    void OnMouseOver() override;
    void OnClick(CPoint pointCellRelative) override;
    void OnDblClick(CPoint pointCellRelative) override;

private:
    CArray<CComplexItem*, CComplexItem*> m_aItems;
    int m_nTotalColCount;
};
