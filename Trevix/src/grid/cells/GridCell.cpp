// CGridCell: the plain text cell. Values it leaves unset come from the grid's default cell.
#include "CellFontCopy.h"
#include "SharedCellFont.h"

#include <Trevix/GridCell.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/InPlaceEdit.h>
#include <new>
#include <wchar.h>

IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)

CGridCell::CGridCell()
    : m_lParam(0),
      m_nImage(-1),
      m_nFormat((DWORD)-1),
      m_crFgClr(CLR_DEFAULT),
      m_crBkClr(CLR_DEFAULT),
      m_crFlickerClr(CLR_DEFAULT),
      m_plfFont(NULL),
      m_nMargin((UINT)-1),
      m_bEditing(FALSE),
      m_pGrid(NULL),
      m_pEditWnd(NULL)
{
    CGridCell::Reset();
}

CGridCell::~CGridCell()
{
    delete m_plfFont;
    delete m_pEditWnd;
}

CGridCell& CGridCell::operator=(const CGridCell& cell)
{
    // The base copy reads through the virtual getters, which are not all const.
    CGridCellBase::operator=(const_cast<CGridCell&>(cell));
    return *this;
}

void CGridCell::Reset()
{
    CGridCellBase::Reset();
    m_nState |= CELL_STATE_READONLY;
    m_strText.Empty();
    m_nImage = -1;
    m_lParam = 0;
    m_pGrid = NULL;
    m_bEditing = FALSE;
    m_pEditWnd = NULL;
    m_nFormat = (DWORD)-1;
    m_crBkClr = CLR_DEFAULT;
    m_crFgClr = CLR_DEFAULT;
    m_nMargin = (UINT)-1;
    delete m_plfFont;
    m_plfFont = NULL;
}

// ---- Text and blink --------------------------------------------------------------------------------------

void CGridCell::SetText(const wchar_t* pszText)
{
    m_strText = pszText != NULL ? pszText : L"";
}

const wchar_t* CGridCell::GetText() const
{
    return m_strText.IsEmpty() ? L"" : (const wchar_t*)m_strText;
}

void CGridCell::SetBlinkText(const wchar_t* pszText, unsigned long bOnlyIfChanged)
{
    if (pszText == NULL)
    {
        pszText = L"";
    }
    if (bOnlyIfChanged != 0 && wcscmp(pszText, m_strText) == 0)
    {
        return;
    }
    SetState(GetState() | CELL_STATE_CHANGED);
    m_nBlinkStep = 3;
    SetText(pszText);
}

// ---- Values that fall back to the default cell ----------------------------------------------------------

DWORD CGridCell::GetFormat() const
{
    if (m_nFormat != (DWORD)-1)
    {
        return m_nFormat;
    }
    const CGridCellBase* pDefault = GetDefaultCell();
    return (pDefault != NULL && pDefault != this) ? pDefault->GetFormat() : 0;
}

UINT CGridCell::GetMargin() const
{
    if (m_nMargin != (UINT)-1)
    {
        return m_nMargin;
    }
    const CGridCellBase* pDefault = GetDefaultCell();
    return (pDefault != NULL && pDefault != this) ? pDefault->GetMargin() : 0;
}

void CGridCell::SetFont(const LOGFONTW* plf)
{
    cellfont::StoreCopy(m_plfFont, plf);
}

LOGFONTW* CGridCell::GetFont() const
{
    if (m_plfFont != NULL)
    {
        return m_plfFont;
    }
    const CGridCellBase* pDefault = GetDefaultCell();
    return (pDefault != NULL && pDefault != this) ? pDefault->GetFont() : NULL;
}

CFont* CGridCell::GetFontObject() const
{
    if (m_plfFont == NULL)
    {
        const CGridCellBase* pDefault = GetDefaultCell();
        return (pDefault != NULL && pDefault != this) ? pDefault->GetFontObject() : NULL;
    }
    // One font object for every cell with a font of its own: the painter selects it at once, so
    // no cell needs a font handle of its own for long.
    static CSharedCellFont s_font;
    return s_font.For(m_plfFont);
}

// ---- Editing ---------------------------------------------------------------------------------------------

BOOL CGridCell::Edit(int nRow, int nCol, CRect rect, CPoint, UINT nID, UINT nChar)
{
    // Typing continues in an editor that is already open.
    if (m_bEditing && m_pEditWnd != NULL && ::IsWindow(m_pEditWnd->GetSafeHwnd()))
    {
        m_pEditWnd->SendMessage(WM_CHAR, nChar);
        return TRUE;
    }
    m_bEditing = TRUE;
    m_pEditWnd = CInPlaceEdit::Open(this, GetGrid(), rect, nRow, nCol, nID, nChar);
    if (m_pEditWnd == NULL)
    {
        m_bEditing = FALSE;
        return FALSE;
    }
    return TRUE;
}

void CGridCell::EndEdit()
{
    if (m_pEditWnd != NULL && ::IsWindow(m_pEditWnd->GetSafeHwnd()))
    {
        static_cast<CInPlaceEdit*>(m_pEditWnd)->EndEdit();
    }
}

void CGridCell::OnEndEdit()
{
    m_bEditing = FALSE;
    m_pEditWnd = NULL;
}
