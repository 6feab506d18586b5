// CGridCellImage: a pressable picture in a cell, drawn by an owned windowless button.
#include <Trevix/GridCellImage.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/IIoViewBase.h>
#include <share/ImageFuncs.h>

// Paints a cell as an optional outline, a background and a picture, and turns a click on it into a
// command for the main window. SetImage loads the picture and lends it to the button. Draw then
// paints the surroundings and calls DrawButton, which places the button afresh and works out its
// hover state from the cursor. OnMouseOver draws nothing itself: it asks the grid for a repaint,
// and that repaint updates the hover look. The cell owns the picture, so the button's pointer has
// to follow every change of it.
IMPLEMENT_DYNCREATE(CGridCellImage, CGridCell)

namespace
{
const unsigned int kButtonId = 7777;
const int kRightInset = 10;
}

CGridCellImage::CGridCellImage()
    : m_eStyle(CellStyle_None), m_nImageID(0), m_pImage(NULL), m_nStateCount(1), m_rcButton(0, 0, 0, 0)
{
}

// Members are destroyed after this body has run, so the button's pointer is cleared first.
// Otherwise the button would be destroyed while still holding a freed picture.
CGridCellImage::~CGridCellImage()
{
    // The button only borrows the picture.
    m_button.m_pImage = NULL;
    delete m_pImage;
}

CGridCellImage& CGridCellImage::operator=(const CGridCellImage& cell)
{
    if (this == &cell)
    {
        return *this;
    }
    CGridCell::operator=(cell);
    m_eStyle = cell.m_eStyle;
    m_nImageID = cell.m_nImageID;
    m_button = cell.m_button;
    Gdiplus::Image* pOld = m_pImage;
    // A picture of its own: two cells never free one picture.
    m_pImage = cell.m_pImage != NULL ? cell.m_pImage->Clone() : NULL;
    delete pOld;
    m_nStateCount = cell.m_nStateCount;
    m_rcButton = cell.m_rcButton;
    // Replaces whatever picture pointers the button assignment brought over with this cell's own
    // clone, so the button does not depend on how long the other cell lives.
    GiveButtonPicture();
    return *this;
}

// Has to run after m_pImage or m_nStateCount changes. The backup pointer is cleared too, so no
// earlier picture stays reachable through it.
void CGridCellImage::GiveButtonPicture()
{
    m_button.m_pImage = m_pImage;
    m_button.m_pImageBackup = NULL;
    m_button.m_nImageCount = m_nStateCount;
}

void CGridCellImage::SetImage(unsigned int nID, unsigned int nCount, CELL_Style eStyle)
{
    // A count of 0 becomes 1 because DrawButton divides the picture's height by it.
    m_nStateCount = nCount > 0 ? nCount : 1;
    m_eStyle = eStyle;
    m_nImageID = nID;
    Gdiplus::Image* pLoaded = NULL;
    // A failed load leaves the cell without a picture, and DrawButton then gives the button an
    // empty rectangle. The requested ID and style are kept.
    if (ImageFromIDResource(AfxGetResourceHandle(), nID, L"PNG", pLoaded) == 0)
    {
        pLoaded = NULL;
    }
    Gdiplus::Image* pOld = m_pImage;
    m_pImage = pLoaded;
    // Creation happens once, with an empty rectangle, since DrawButton sets the real one at each
    // paint.
    if (!m_button.GetCreate())
    {
        CRect rcEmpty(0, 0, 0, 0);
        m_button.CreateButton(L"", &rcEmpty, NULL, m_pImage, m_nStateCount, kButtonId, NULL, NULL, L"");
    }
    GiveButtonPicture();
    // The previous picture is freed last, when the button already points at the new one.
    delete pOld;
}

// The pointer refers to m_strTipText's own buffer, so it is valid only until that string changes.
const wchar_t* CGridCellImage::GetText() const
{
    return m_strTipText.IsEmpty() ? L"" : (const wchar_t*)m_strTipText;
}

// Looks for the colour in the grid's view, then in a view found from the grid's parent window,
// then in the face scheme, and ends with the colour's built-in default, so it also works for a
// cell without a grid.
COLORREF CGridCellImage::ViewColor(E_SysColor eColor) const
{
    CGridCtrl* pGrid = GetGrid();
    IIoViewBase* pView = pGrid != NULL ? pGrid->GetIoViewBase() : NULL;
    if (pView == NULL && pGrid != NULL && pGrid->GetSafeHwnd() != NULL)
    {
        pView = IIoViewBase::FindIoView(pGrid->GetParent());
    }
    if (pView != NULL)
    {
        return pView->GetIoViewColor(eColor);
    }
    if (CFaceScheme::Instance() != NULL)
    {
        return CFaceScheme::Instance()->GetSysColor(eColor);
    }
    return CFaceScheme::GetSysColorObject(eColor)->m_clrDefault;
}

BOOL CGridCellImage::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL || pDC == NULL || rect.Width() <= 0 || rect.Height() <= 0)
    {
        return FALSE;
    }
    const COLORREF clrSelected = ViewColor(ESCGridSelected);
    // The later fill leaves out the right and bottom coordinates. For a rectangle 0,0,50,20 it
    // covers x 0 to 49 and y 0 to 19, so the lines at x = 50 and y = 20 stay visible. Without
    // lines the rectangle grows by one pixel to cover that strip as well.
    if (pGrid->GetGridLines() != 0)
    {
        try
        {
            CPen pen(PS_SOLID, 1, ViewColor(ESCGridLine));
            CPen* pOldPen = pDC->SelectObject(&pen);
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.left, rect.bottom);
            pDC->LineTo(rect.right, rect.bottom);
            pDC->LineTo(rect.right, rect.top);
            pDC->LineTo(rect.left, rect.top);
            pDC->SelectObject(pOldPen);
        }
        catch (CResourceException* e)
        {
            e->Delete();
        }
    }
    else
    {
        rect.right++;
        rect.bottom++;
    }
    pDC->FillSolidRect(rect, IsSelected() ? clrSelected : pGrid->GetBkColor());

    CRect rcClient;
    // A cell cut off by the client area keeps its background but gets no button, and still counts
    // as painted.
    if (pGrid->IsAutoHideFragmentaryCell() && pGrid->GetSafeHwnd() != NULL)
    {
        pGrid->GetClientRect(rcClient);
        if (rect.left < rcClient.left || rect.right > rcClient.right || rect.top < rcClient.top
            || rect.bottom > rcClient.bottom)
        {
            return TRUE;
        }
    }
    DrawButton(pDC, nRow, nCol, rect, bEraseBkgnd);
    return TRUE;
}

void CGridCellImage::DrawButton(CDC* pDC, int, int, CRect rect, BOOL bEraseBkgnd)
{
    CGridCtrl* pGrid = GetGrid();
    if (pDC == NULL || pGrid == NULL || !bEraseBkgnd)
    {
        return;
    }
    Gdiplus::Graphics graphics(pDC->GetSafeHdc());
    CRect rcButton(0, 0, 0, 0);
    const bool bRight = (GetFormat() & DT_RIGHT) != 0;
    if (m_pImage != NULL)
    {
        const int cx = (int)m_pImage->GetWidth();
        // The picture is a vertical strip of equally high frames. A height of 96 with 4 states
        // gives 24, and in a cell 40 high the frame starts 8 pixels below the top. A frame taller
        // than the cell starts at the cell's top.
        const int cyFrame = (int)(m_pImage->GetHeight() / m_nStateCount);
        int dy = rect.Height() - cyFrame;
        if (dy < 0)
        {
            dy = 0;
        }
        const int x = bRight ? rect.right - cx - kRightInset : rect.left + (rect.Width() - cx) / 2;
        const int y = rect.top + dy / 2;
        rcButton = CRect(x, y, x + cx, y + cyFrame);
    }
    // OnMouseOver needs a non-empty m_rcButton before it asks for a repaint, and here it is set
    // for right-aligned cells.
    if (bRight)
    {
        m_rcButton = rcButton;
    }
    m_button.SetRect(rcButton);
    CPoint ptCursor(-1, -1);
    ::GetCursorPos(&ptCursor);
    if (pGrid->GetSafeHwnd() != NULL)
    {
        pGrid->ScreenToClient(&ptCursor);
    }
    // An empty rectangle contains no point, so a cell without a picture takes the leave branch.
    if (rcButton.PtInRect(ptCursor))
    {
        m_button.MouseHover(0);
    }
    else
    {
        m_button.MouseLeave(0);
    }
    m_button.DrawButton(&graphics);
}

void CGridCellImage::OnMouseOver()
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid != NULL && pGrid->GetSafeHwnd() != NULL && !m_rcButton.IsRectEmpty()
        && (m_eStyle == CellStyle_None || m_eStyle == CellStyle_Once || m_eStyle == CellStyle_Repeat))
    {
        pGrid->Invalidate(FALSE);
    }
}

// A Once cell is switched to None before its command is posted, so further clicks do nothing until
// a style is set again, while a Repeat cell keeps its style. The command is posted rather than
// sent, so its handler runs after this click has been dealt with.
void CGridCellImage::OnClickDown(CPoint)
{
    WPARAM wCommand = 0;
    if (m_eStyle == CellStyle_Once)
    {
        m_eStyle = CellStyle_None;
        wCommand = ID_GRIDCELLIMAGE_ONCE;
    }
    else if (m_eStyle == CellStyle_Repeat)
    {
        wCommand = ID_GRIDCELLIMAGE_REPEAT;
    }
    if (wCommand == 0)
    {
        return;
    }
    CWinThread* pThread = AfxGetThread();
    CWnd* pMainWnd = pThread != NULL ? pThread->GetMainWnd() : NULL;
    if (pMainWnd != NULL && pMainWnd->GetSafeHwnd() != NULL)
    {
        pMainWnd->PostMessage(WM_COMMAND, wCommand, 0);
    }
}
