// CInPlaceEdit: the edit a grid cell opens over itself.
#include <Trevix/InPlaceEdit.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCellBase.h>
#include <Trevix/GridCtrl.h>

BOOL CInPlaceEdit::s_bEnding = FALSE;

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace
{
// The keys that end an edit opened by typing (or any edit with Ctrl held): page up and down and
// the four arrows.
bool IsNavigationKey(UINT nChar)
{
    switch (nChar)
    {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}
} // namespace

CInPlaceEdit::CInPlaceEdit(CWnd* pParent, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                           CString strInitText, UINT nFirstChar)
    : m_nEditRow(nRow),
      m_nEditCol(nColumn),
      m_strInitial(strInitText),
      m_nEndKey(0),
      m_bArrowsEnd(nFirstChar != VK_LBUTTON),
      m_rcEdit(rect),
      m_pParentWnd(pParent),
      m_pCell(NULL),
      m_bSelfDelete(false)
{
    if (!Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, pParent, nID))
    {
        return;
    }
    m_bSelfDelete = true;

    CFaceScheme* pScheme = CFaceScheme::Instance();
    if (pScheme != NULL)
    {
        CFont* pFont = pScheme->GetSysFontObject(ESFNormal);
        if (pFont != NULL && pFont->GetSafeHandle() != NULL)
        {
            SetFont(pFont);
        }
    }
    SetWindowText(m_strInitial);
    SetFocus();

    const int nLength = GetWindowTextLength();
    switch (nFirstChar)
    {
    case VK_LBUTTON:
    case VK_RETURN:
        SetSel(nLength, nLength);
        return;
    case VK_BACK:
        SetSel(nLength, nLength);
        PostMessage(WM_CHAR, nFirstChar);
        return;
    case VK_TAB:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        SetSel(0, -1);
        return;
    default:
        SetSel(0, -1);
        PostMessage(nFirstChar < 128 ? WM_CHAR : WM_IME_CHAR, nFirstChar);
        return;
    }
}

CInPlaceEdit::~CInPlaceEdit()
{
}

CInPlaceEdit* CInPlaceEdit::Open(CGridCellBase* pCell, CGridCtrl* pGrid, CRect rect, int nRow, int nColumn, UINT nID,
                                 UINT nFirstChar)
{
    CInPlaceEdit* pEdit = new CInPlaceEdit(pGrid, rect, StyleForFormat(pCell->GetFormat()), nID, nRow, nColumn,
                                           pCell->GetText(), nFirstChar);
    if (pEdit->GetSafeHwnd() == NULL)
    {
        // The window was never made, so no destruction will free the object.
        delete pEdit;
        return NULL;
    }
    pEdit->m_pCell = pCell;
    return pEdit;
}

DWORD CInPlaceEdit::StyleForFormat(DWORD nFormat)
{
    if (nFormat & DT_RIGHT)
    {
        return ES_RIGHT;
    }
    return (nFormat & DT_CENTER) ? ES_CENTER : 0;
}

// ---- Ending ------------------------------------------------------------------------------------

void CInPlaceEdit::EndEdit()
{
    // Closing the window can take the focus away and so call here again: that call does nothing.
    if (s_bEnding)
    {
        return;
    }
    s_bEnding = TRUE;

    const HWND hWnd = GetSafeHwnd();
    CString strText;
    if (hWnd != NULL)
    {
        GetWindowText(strText);
    }
    NotifyOwner(GRIDN_ENDLABELEDIT, strText);
    // The owner's answer may already have closed the window (and so freed this object).
    if (hWnd != NULL && ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this)
    {
        SendMessage(WM_CLOSE);
    }
    s_bEnding = FALSE;
}

void CInPlaceEdit::EndWithKey(UINT nKey)
{
    m_nEndKey = nKey;
    // The focus loss that follows ends the edit (when the grid ends edits on losing the focus).
    CWnd* pParent = GetParent();
    if (pParent != NULL)
    {
        pParent->SetFocus();
    }
}

void CInPlaceEdit::PostNcDestroy()
{
    CEdit::PostNcDestroy();
    if (!m_bSelfDelete)
    {
        return;
    }
    // A cell that still holds this edit (its grid's window went first, so no end reached the
    // cell) must not keep a pointer to it.
    if (m_pCell != NULL && m_pCell->GetEditWnd() == this)
    {
        m_pCell->OnEndEdit();
    }
    delete this;
}

// ---- Messages ----------------------------------------------------------------------------------

BOOL CInPlaceEdit::PreTranslateMessage(MSG* pMsg)
{
    // Alt+key would beep in an edit and means nothing here.
    if (pMsg->message == WM_SYSCHAR)
    {
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsNavigationKey(nChar) && (m_bArrowsEnd || (::GetKeyState(VK_CONTROL) & 0x8000) != 0))
    {
        EndWithKey(nChar);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB || nChar == VK_RETURN)
    {
        EndWithKey(nChar);
        return;
    }
    if (nChar == VK_ESCAPE)
    {
        SetWindowText(m_strInitial);
        EndWithKey(VK_ESCAPE);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    FitToText();
    CString strText;
    GetWindowText(strText);
    NotifyOwner(GRIDN_EDITING, strText);
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    CGridCtrl* pGrid = GetGrid();
    if (GetOwner() == NULL || pGrid == NULL || pGrid->GetInactivEndeditFlag())
    {
        CEdit::OnKillFocus(pNewWnd);
        EndEdit();
    }
}

UINT CInPlaceEdit::OnGetDlgCode()
{
    // A dialog around the grid must leave Tab, Enter and Esc to the edit.
    return DLGC_WANTALLKEYS;
}

BOOL CInPlaceEdit::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    return TRUE;
}

// ---- Helpers -----------------------------------------------------------------------------------

void CInPlaceEdit::NotifyOwner(int nCode, const CString& strText)
{
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL || !::IsWindow(pOwner->GetSafeHwnd()))
    {
        return;
    }
    GV_DISPINFO info;
    info.hdr.hwndFrom = GetSafeHwnd();
    info.hdr.idFrom = GetSafeHwnd() != NULL ? (UINT_PTR)GetDlgCtrlID() : IDC_INPLACE_CONTROL;
    info.hdr.code = (UINT)nCode;
    info.item.nRow = m_nEditRow;
    info.item.nCol = m_nEditCol;
    info.item.nMask = GVIF_TEXT | GVIF_PARAM;
    info.item.strText = strText;
    info.item.lParam = (LPARAM)m_nEndKey;
    pOwner->SendMessage(WM_NOTIFY, info.hdr.idFrom, (LPARAM)&info);
}

void CInPlaceEdit::FitToText()
{
    CString strText;
    GetWindowText(strText);
    strText += L"  ";

    CClientDC dc(this);
    CFont* pFont = GetFont();
    CFont* pOldFont = (pFont != NULL) ? dc.SelectObject(pFont) : NULL;
    const CSize size = dc.GetTextExtent(strText);
    if (pOldFont != NULL)
    {
        dc.SelectObject(pOldFont);
    }
    if (size.cx <= m_rcEdit.Width())
    {
        return;
    }

    CRect rcParent;
    GetParent()->GetClientRect(&rcParent);
    const int nRight = (m_rcEdit.left + size.cx < rcParent.right) ? m_rcEdit.left + size.cx : rcParent.right;
    // Never narrower than before (a cell cut by the client edge starts wider than the room left).
    if (nRight > m_rcEdit.right)
    {
        m_rcEdit.right = nRight;
        MoveWindow(&m_rcEdit, TRUE);
    }
}

CGridCtrl* CInPlaceEdit::GetGrid() const
{
    if (m_pParentWnd == NULL || !m_pParentWnd->IsKindOf(RUNTIME_CLASS(CGridCtrl)))
    {
        return NULL;
    }
    return static_cast<CGridCtrl*>(m_pParentWnd);
}
