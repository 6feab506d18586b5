// CGridCellBase: the shared data of every cell, copying, merging, tips and the own cursor.
// Painting and measuring are in GridCellBaseDraw.cpp and GridCellBaseMeasure.cpp.
#include "CellFontCopy.h"

#include <Trevix/GridCellBase.h>
#include <Trevix/GridCtrl.h>
#include <float.h>
#include <new>

// Keeps the data that cells share, such as state, blink step, draw mark, tip, padding and merge
// information, and supplies plain defaults for the editing and mouse hooks. Assignment moves most
// values through getters and setters, so a derived cell's own storage is copied without this class
// knowing it. The default cell and the parent are reached through GetGrid, and a cell without a
// grid answers NULL or 0 there. The tip font and the own cursor belong to the cell: the destructor
// and Reset free them, and assignment leaves them out.
IMPLEMENT_DYNAMIC(CGridCellBase, CObject)

CGridCellBase::CGridCellBase()
    : m_nState(0),
      m_nBlinkStep(0),
      m_nBlinkType(0),
      m_fCompare(FLT_MAX),
      m_hOwnCursor(NULL),
      m_bUnderLine(0),
      m_bVSeparatorLine(false),
      m_bHSeparatorLine(false),
      m_bIoViewRelative(false),
      m_rcTextPadding(0, 0, 0, 0),
      m_ptTipShow(-1, -1),
      m_pTipFont(NULL),
      m_nSelItemClrRes(0),
      m_bMergeWithOthers(false),
      m_bHide(false),
      m_bIgnoreHideText(false)
{
}

CGridCellBase::~CGridCellBase()
{
    // The cell took over this handle in SetOwnCursor, so whoever passed it in must not destroy it
    // as well.
    if (m_hOwnCursor != NULL)
    {
        ::DestroyCursor(m_hOwnCursor);
    }
    delete m_pTipFont;
}

void CGridCellBase::Reset()
{
    // A derived Reset has to call this before setting flags of its own: CGridCell::Reset adds
    // CELL_STATE_READONLY afterwards, and the reverse order would wipe it.
    m_nState = 0;
    m_nBlinkStep = 0;
    m_nBlinkType = 0;
    m_DrawMark.nMarkType = 0;
    m_DrawMark.clrMark = CLR_DEFAULT;
    m_DrawMark.strMark.Empty();
    // The cell owns its cursor: forgetting the handle without destroying it would leak it.
    SetOwnCursor(NULL);
    m_rcTextPadding.SetRectEmpty();
    m_ptTipShow = CPoint(-1, -1);
    // The pointer is cleared right after the delete because the destructor deletes it again, which
    // is harmless only for NULL.
    delete m_pTipFont;
    m_pTipFont = NULL;
    m_MergeRange = CCellRange();
    m_bMergeWithOthers = false;
    m_MergeCellID = CCellID();
    m_bHide = false;
    m_bIgnoreHideText = false;
}

// ---- Values ----------------------------------------------------------------------------------------------

void CGridCellBase::SetState(DWORD nState)
{
    m_nState = nState;
}

DWORD CGridCellBase::GetState() const
{
    return m_nState;
}

void CGridCellBase::SetDrawMarkItem(const _GV_DRAWMARK_ITEM& item)
{
    m_DrawMark.nMarkType = item.nMarkType;
    m_DrawMark.clrMark = item.clrMark;
    m_DrawMark.strMark = item.strMark;
}

const _GV_DRAWMARK_ITEM& CGridCellBase::GetDrawMarkItem() const
{
    return m_DrawMark;
}

void CGridCellBase::SetTipText(const wchar_t* pszTip)
{
    m_strTipText = pszTip != NULL ? pszTip : L"";
}

void CGridCellBase::SetTipTitle(const wchar_t* pszTitle)
{
    m_strTipTitle = pszTitle != NULL ? pszTitle : L"";
}

const wchar_t* CGridCellBase::GetTipText() const
{
    return GetText();
}

const wchar_t* CGridCellBase::GetTipTitle() const
{
    return m_strTipTitle;
}

void CGridCellBase::SetUnderLine(int bUnderLine)
{
    m_bUnderLine = bUnderLine;
}

void CGridCellBase::SetTextPadding(CRect rcPadding)
{
    m_rcTextPadding = rcPadding;
}

CRect CGridCellBase::GetTextPadding()
{
    return m_rcTextPadding;
}

void CGridCellBase::SetTipShowPos(CPoint pt)
{
    m_ptTipShow = pt;
}

CPoint CGridCellBase::GetTipShowPos()
{
    return m_ptTipShow;
}

void CGridCellBase::SetTipFont(LOGFONTW* plf)
{
    cellfont::StoreCopy(m_pTipFont, plf);
}

LOGFONTW* CGridCellBase::GetTipFont()
{
    // The cell still owns this font; the pointer must not be deleted by the caller or kept past
    // Reset.
    return m_pTipFont;
}

CGridCellBase* CGridCellBase::GetDefaultCell() const
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL)
    {
        return NULL;
    }
    // The grid is asked with both fixed flags, so a heading cell and an ordinary cell can get
    // different defaults. The answer may be the calling cell itself, which is why CGridCell
    // compares it with this before asking it for a value.
    return pGrid->GetDefaultCell(IsFixedRow() ? TRUE : FALSE, IsFixedCol() ? TRUE : FALSE);
}

// ---- Copying ---------------------------------------------------------------------------------------------

void CGridCellBase::operator=(CGridCellBase& source)
{
    // Without this test a self-copy would feed the setters pointers into the very strings and font
    // they are replacing.
    if (this == &source)
    {
        return;
    }
    SetGrid(source.GetGrid());
    SetTextPadding(source.m_rcTextPadding);
    SetText(source.GetText());
    SetBlinkStep(source.GetBlinkStep());
    SetImage(source.GetImage());
    SetData(source.GetData());
    SetState(source.GetState());
    SetFormat(source.GetFormat());
    SetTextClr(source.GetTextClr());
    SetBackClr(source.GetBackClr());
    // A source on the default font passes NULL instead of the font it resolves to, so the copy
    // goes on following its default cell rather than freezing that font as its own.
    SetFont(source.IsDefaultFont() ? NULL : source.GetFont());
    SetMargin(source.GetMargin());
    SetDrawMarkItem(source.GetDrawMarkItem());
    SetTipTitle(source.GetTipTitle());
    // The stored tip text, not GetTipText: for a plain cell that answers the display text, and
    // copying it would turn every replaced cell's text into its tip.
    SetTipText(source.m_strTipText);
    SetFlickerClr(source.GetFlickerClr());
    SetMergeCellID(source.GetMergeCellID());
    SetMergeRange(source.GetMergeRange());
    Show(source.IsShow());
    SetIoViewRelative(source.IsIoViewRelative());
}

// ---- Merging ---------------------------------------------------------------------------------------------

void CGridCellBase::SetMergeCellID(CCellID cell)
{
    m_MergeCellID = cell;
    // Row -1 means no merge partner. A cell ID with row 2 sets the flag; one with row -1 clears
    // it, whatever the column holds.
    m_bMergeWithOthers = (cell.row != -1);
}

void CGridCellBase::UnMerge()
{
    // All four merge fields go together: a hide flag left behind would keep Draw and PrintCell
    // skipping a cell that no longer lies under a block.
    m_bHide = false;
    m_MergeRange = CCellRange();
    m_bMergeWithOthers = false;
    m_MergeCellID = CCellID();
}

// ---- Editing and input hooks ---------------------------------------------------------------------------

BOOL CGridCellBase::Edit(int, int, CRect, CPoint, UINT, UINT)
{
    return FALSE;
}

BOOL CGridCellBase::ValidateEdit(const wchar_t*)
{
    return TRUE;
}

void CGridCellBase::EndEdit()
{
}

void CGridCellBase::OnEndEdit()
{
}

void CGridCellBase::OnMouseEnter()
{
}

void CGridCellBase::OnMouseOver()
{
}

void CGridCellBase::OnMouseLeave()
{
}

void CGridCellBase::OnClick(CPoint)
{
}

void CGridCellBase::OnClickDown(CPoint)
{
}

void CGridCellBase::OnRClick(CPoint)
{
}

void CGridCellBase::OnDblClick(CPoint)
{
}

BOOL CGridCellBase::OnSetCursor()
{
    if (m_hOwnCursor != NULL)
    {
        ::SetCursor(m_hOwnCursor);
        // TRUE tells the caller that the cell showed a cursor of its own; the arrow below is set
        // too, but reported as FALSE.
        return TRUE;
    }
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return FALSE;
}

void CGridCellBase::SetOwnCursor(HICON hCursor)
{
    // Handing in the current handle again must keep it alive, so only a different one, or NULL,
    // destroys the old cursor.
    if (m_hOwnCursor != NULL && m_hOwnCursor != hCursor)
    {
        ::DestroyCursor(m_hOwnCursor);
    }
    m_hOwnCursor = hCursor;
}

LRESULT CGridCellBase::SendMessageToParent(int nRow, int nCol, int nMessage)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL)
    {
        return 0;
    }
    return pGrid->SendMessageToParent(nRow, nCol, nMessage, 0, 0);
}
