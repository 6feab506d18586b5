// CGridCellSys: the system cell's values, colour and font resolution, measuring and editing.
// Painting is in GridCellSysDraw.cpp.
#include "CellFontCopy.h"
#include "SharedCellFont.h"
#include "CellMeasure.h"

#include <Trevix/GridCellSys.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/InPlaceEdit.h>
#include <Trevix/IIoViewBase.h>
#include <Trevix/SkinManager.h>
#include <new>
#include <string.h>
#include <wchar.h>

// Holds a grid cell's text, image index, format, colours and line settings, and answers what to
// paint them with. A colour or font set on the cell wins; otherwise the lookup goes to the grid's
// view and then to the face scheme. Measuring builds on the same cell state and needs a grid. Edit
// opens an in-place editor, and OnEndEdit clears the editing state again.
IMPLEMENT_DYNCREATE(CGridCellSys, CGridCellBase)

namespace
{
const UINT kMargin = 2;

// Returns FALSE and leaves size untouched when there is no grid, no image list, a negative index
// or an index the list does not know.
BOOL ImageSize(CGridCtrl* pGrid, int nImage, CSize& size)
{
    CImageList* pImageList = pGrid != NULL ? pGrid->GetImageList() : NULL;
    IMAGEINFO info;
    if (pImageList == NULL || nImage < 0 || !pImageList->GetImageInfo(nImage, &info))
    {
        return FALSE;
    }
    size = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    return TRUE;
}
}

CGridCellSys::CGridCellSys()
    : m_bUserRowColor(false),
      m_crEvenRow(CLR_DEFAULT),
      m_crOddRow(CLR_DEFAULT),
      m_lParam(0),
      m_nImage(-1),
      m_nFormat(DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER),
      m_crFgClr(CLR_DEFAULT),
      m_crBkClr(CLR_DEFAULT),
      m_plfFont(NULL),
      m_nMargin(1),
      m_bEditing(FALSE),
      m_pGrid(NULL),
      m_pEditWnd(NULL),
      m_dwBottomLine(0),
      m_dwLeftLine(0),
      m_dwRightLine(0),
      m_dwRectLineDot(0),
      m_crLine(0xFFFFFFFF),
      m_nRectDrawFlag(0),
      m_eDefTextColor(ESCText),
      m_eDefBkColor(ESCBackground),
      m_eDefFont(ESFNormal),
      m_eDefFontFix(ESFNormal),
      m_dwParentActive(0),
      m_lParentActive1(-1),
      m_lParentActive2(-1),
      m_dwParentActive3(0)
{
    // Reset deletes m_plfFont, so the NULL in the initialiser list above must stay.
    CGridCellSys::Reset();
}

CGridCellSys::~CGridCellSys()
{
    delete m_plfFont;
    // An editor still open would otherwise end into whichever cell has this one's place then;
    // typing may start an edit again once it is gone.
    if (m_pEditWnd != NULL)
    {
        delete m_pEditWnd;
        CGridCtrl::SetBindHotkey(1);
    }
}

CGridCellSys& CGridCellSys::operator=(const CGridCellSys& cell)
{
    // The base copy reads through the virtual getters, which are not all const.
    CGridCellBase::operator=(const_cast<CGridCellSys&>(cell));
    return *this;
}

// Restores content, format, colours and font choice, and frees the cell's own font. The border
// lines, row colours, group texts and parent-active values are not touched in this body.
void CGridCellSys::Reset()
{
    CGridCellBase::Reset();
    m_strText.Empty();
    m_nImage = -1;
    m_lParam = 0;
    m_pGrid = NULL;
    m_bEditing = FALSE;
    m_pEditWnd = NULL;
    m_nFormat = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_nMargin = 1;
    delete m_plfFont;
    m_plfFont = NULL;
    m_eDefTextColor = ESCText;
    m_eDefBkColor = ESCBackground;
    m_eDefFont = ESFNormal;
    m_eDefFontFix = ESFNormal;
}

// ---- Text and blink --------------------------------------------------------------------------------------

void CGridCellSys::SetText(const wchar_t* pszText)
{
    m_strText = pszText != NULL ? pszText : L"";
}

// The pointer refers to the cell's own string, so it must not be kept across a change of the text.
const wchar_t* CGridCellSys::GetText() const
{
    return m_strText.IsEmpty() ? L"" : (const wchar_t*)m_strText;
}

void CGridCellSys::SetBlinkText(const wchar_t* pszText, unsigned long bOnlyIfChanged)
{
    if (pszText == NULL)
    {
        pszText = L"";
    }
    // With the flag set, an equal text causes no new blink. The comparison has to come before
    // SetText, and NULL has already become an empty string because wcscmp needs one.
    if (bOnlyIfChanged != 0 && wcscmp(pszText, GetText()) == 0)
    {
        return;
    }
    SetState(GetState() | CELL_STATE_CHANGED);
    m_nBlinkStep = 3;
    SetText(pszText);
}

const wchar_t* CGridCellSys::GetTipText() const
{
    return m_strTipText;
}

// ---- Own settings ----------------------------------------------------------------------------------------

void CGridCellSys::SetDrawParentActiveParams(long lParam1, long lParam2, DWORD dwParam3)
{
    m_lParentActive1 = lParam1;
    m_lParentActive2 = lParam2;
    m_dwParentActive3 = dwParam3;
}

// Only stores the setting. The bottom, left and right lines share m_crLine, so the last of these
// calls decides the colour for all three.
void CGridCellSys::DrawBottomLine(DWORD dwFlag, DWORD clr)
{
    m_dwBottomLine = dwFlag;
    m_crLine = clr;
}

void CGridCellSys::DrawLeftLine(DWORD dwFlag, DWORD clr)
{
    m_dwLeftLine = dwFlag;
    m_crLine = clr;
}

void CGridCellSys::DrawRightLine(DWORD dwFlag, DWORD clr)
{
    m_dwRightLine = dwFlag;
    m_crLine = clr;
}

// Without bReplace the bits are added: 1 followed by 4 gives 5. Clearing a bit therefore needs a
// call with bReplace set.
void CGridCellSys::SetCellRectDrawFlag(UINT nFlags, DWORD bReplace)
{
    if (bReplace != 0)
    {
        m_nRectDrawFlag = nFlags;
    }
    else
    {
        m_nRectDrawFlag |= nFlags;
    }
}

// Both arrays are copied, so the caller keeps its own. Their lengths are not compared here.
void CGridCellSys::SetGroupText(CStringArray& aTexts, CArray<DWORD, DWORD>& aColors)
{
    m_aGroupText.Copy(aTexts);
    m_aGroupColor.Copy(aColors);
}

// ---- The view, colours and fonts -------------------------------------------------------------------------

IIoViewBase* CGridCellSys::GetIoView() const
{
    if (m_pGrid == NULL)
    {
        return NULL;
    }
    IIoViewBase* pView = m_pGrid->GetIoViewBase();
    if (pView != NULL)
    {
        return pView;
    }
    // Looking for the view through the parent needs a real window, so a grid not yet created has
    // no view.
    if (m_pGrid->GetSafeHwnd() == NULL)
    {
        return NULL;
    }
    return IIoViewBase::FindIoView(m_pGrid->GetParent());
}

COLORREF CGridCellSys::GetViewColor(E_SysColor eColor) const
{
    IIoViewBase* pView = GetIoView();
    if (pView != NULL)
    {
        return pView->GetIoViewColor(eColor);
    }
    CFaceScheme* pScheme = CFaceScheme::Instance();
    if (pScheme != NULL)
    {
        return pScheme->GetSysColor(eColor);
    }
    // No scheme was built (a library user without one): its table default, not a crash.
    if (eColor < 0 || eColor >= CFaceScheme::GetSysColorObjectCount())
    {
        return 0;
    }
    return CFaceScheme::GetSysColorObject(eColor)->m_clrDefault;
}

COLORREF CGridCellSys::ResolveTextColor() const
{
    // CLR_DEFAULT means no colour of its own; the cell then follows the view or scheme, looked up
    // afresh on each call.
    return m_crFgClr != CLR_DEFAULT ? m_crFgClr : GetViewColor(m_eDefTextColor);
}

COLORREF CGridCellSys::ResolveBackColor() const
{
    return m_crBkClr != CLR_DEFAULT ? m_crBkClr : GetViewColor(m_eDefBkColor);
}

COLORREF CGridCellSys::ResolveSelectedColor() const
{
    if (GetSelItemClrRes() != 0)
    {
        return CSkinManager::Ins()->GetTradeColor(ESCTradeGridSel);
    }
    return GetViewColor(ESCGridSelected);
}

COLORREF CGridCellSys::ResolveLineColor() const
{
    return m_crLine != 0xFFFFFFFF ? m_crLine : GetViewColor(ESCChartAxisLine);
}

void CGridCellSys::SetFont(const LOGFONTW* plf)
{
    // The destructor and Reset release m_plfFont with delete, so the stored font must belong to
    // this cell alone.
    cellfont::StoreCopy(m_plfFont, plf);
}

// The result may belong to the cell, the view or the scheme, so the caller must not free it. It is
// NULL when the cell has no font and there is neither view nor scheme.
LOGFONTW* CGridCellSys::GetFont() const
{
    if (m_plfFont != NULL)
    {
        return m_plfFont;
    }
    IIoViewBase* pView = GetIoView();
    if (pView != NULL)
    {
        return pView->GetIoViewFont(FontIndex());
    }
    CFaceScheme* pScheme = CFaceScheme::Instance();
    return pScheme != NULL ? pScheme->GetSysFont(FontIndex()) : NULL;
}

CFont* CGridCellSys::GetFontObject() const
{
    if (m_plfFont != NULL)
    {
        // One font object for every system cell with a font of its own.
        static CSharedCellFont s_font;
        return s_font.For(m_plfFont);
    }
    IIoViewBase* pView = GetIoView();
    if (pView != NULL)
    {
        return pView->GetIoViewFontObject(FontIndex());
    }
    CFaceScheme* pScheme = CFaceScheme::Instance();
    return pScheme != NULL ? pScheme->GetSysFontObject(FontIndex()) : NULL;
}

// ---- Measuring -------------------------------------------------------------------------------------------

BOOL CGridCellSys::GetTextRect(LPRECT pRect)
{
    CSize sizeImage;
    if (pRect != NULL && ImageSize(m_pGrid, m_nImage, sizeImage))
    {
        // Keeps the image's width free at the right: an image 16 wide takes 2 + 16 + 1 = 19
        // pixels. Without an image the rectangle stays as it is, and the result is TRUE either
        // way.
        pRect->right -= (int)kMargin + sizeImage.cx + 1;
    }
    return TRUE;
}

CSize CGridCellSys::GetTextExtent(const wchar_t* pszText, CDC* pDC)
{
    if (m_pGrid == NULL)
    {
        return CSize(0, 0);
    }
    // pDC is taken from this helper, so the helper must stay in scope until the measuring is done.
    cellmeasure::GridDC dc(m_pGrid, pDC);
    pDC = dc.Get();
    if (pDC == NULL)
    {
        return CSize(0, 0);
    }
    if (pszText == NULL)
    {
        pszText = L"";
    }

    return cellmeasure::AddMargins(*this, cellmeasure::MeasureText(*this, pDC, pszText, 0));
}

CSize CGridCellSys::GetCellExtent(CDC* pDC)
{
    CString strText = GetText();
    // Group texts replace the cell's text for measuring. They are joined and measured as one
    // string, so margins are added once and not for each piece.
    if (m_aGroupText.GetSize() > 0)
    {
        strText.Empty();
        for (INT_PTR i = 0; i < m_aGroupText.GetSize(); ++i)
        {
            strText += m_aGroupText[i];
        }
    }
    CSize size = GetTextExtent(strText, pDC);
    // The draw mark adds to the width only; its height does not enter the result.
    size.cx += GetDrawMarkTextExtent(pDC).cx;
    return cellmeasure::AddImageAndEdges(*this, size);
}

// ---- Editing ---------------------------------------------------------------------------------------------

BOOL CGridCellSys::Edit(int nRow, int nCol, CRect rect, CPoint, UINT nID, UINT nChar)
{
    // While an editor is open the grid's typed characters must not start another edit.
    CGridCtrl::SetBindHotkey(0);
    if (m_bEditing && m_pEditWnd != NULL && ::IsWindow(m_pEditWnd->GetSafeHwnd()))
    {
        // A character typed while the editor is open is passed on to it instead of opening a
        // second one.
        m_pEditWnd->SendMessage(WM_CHAR, nChar);
        return TRUE;
    }
    m_bEditing = TRUE;
    m_pEditWnd = CInPlaceEdit::Open(this, GetGrid(), rect, nRow, nCol, nID, nChar);
    if (m_pEditWnd == NULL)
    {
        // No editor: typing may start one again.
        m_bEditing = FALSE;
        CGridCtrl::SetBindHotkey(1);
        return FALSE;
    }
    return TRUE;
}

void CGridCellSys::EndEdit()
{
    if (m_pEditWnd != NULL && ::IsWindow(m_pEditWnd->GetSafeHwnd()))
    {
        // The cast relies on m_pEditWnd having come from CInPlaceEdit::Open. The members are not
        // cleared here; OnEndEdit does that.
        static_cast<CInPlaceEdit*>(m_pEditWnd)->EndEdit();
    }
    CGridCtrl::SetBindHotkey(1);
}

void CGridCellSys::OnEndEdit()
{
    CGridCtrl::SetBindHotkey(1);
    m_bEditing = FALSE;
    // The pointer is dropped without a delete. Left set, it would make the destructor delete that
    // window.
    m_pEditWnd = NULL;
}
