// CNewDateTimeCtrl: the self-painted date picker.
#include <Trevix/NewDateTimeCtrl.h>
#include <Trevix/FontFactory.h>
#include <Trevix/SkinManager.h>
#include <Trevix/TrevixResource.h>

// The class paints itself entirely: its handlers only change state and invalidate, and OnPaint
// draws from m_bHover, m_nArrowChoice and the colours that UpdateRes caches.
IMPLEMENT_DYNAMIC(CNewDateTimeCtrl, CDateTimeCtrl)

BEGIN_MESSAGE_MAP(CNewDateTimeCtrl, CDateTimeCtrl)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_NOTIFY_REFLECT_EX(DTN_DATETIMECHANGE, &CNewDateTimeCtrl::OnDateTimeChange)
END_MESSAGE_MAP()

CNewDateTimeCtrl::CNewDateTimeCtrl() : m_bHover(FALSE), m_nArrowChoice(ArrowBySkin)
{
    {
        // Resources are looked up in the module this code belongs to while the bitmaps load. The
        // inner braces end that scope, so the caller's module state is back before the font is
        // made.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        m_bmpFirst.LoadBitmap(IDB_DATE_ARROW_BLACK);
        m_bmpSecond.LoadBitmap(IDB_DATE_ARROW_WHITE);
    }
    m_font.CreateFont(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, gFontFactory.GetExistFontName(L"微软雅黑"));
    UpdateRes();
}

CNewDateTimeCtrl::~CNewDateTimeCtrl()
{
    m_font.DeleteObject();
    m_bmpFirst.DeleteObject();
    m_bmpSecond.DeleteObject();
}

// Caches the skin's colours for OnPaint. Nothing is invalidated here, so new colours show at the
// next paint.
void CNewDateTimeCtrl::UpdateRes()
{
    CSkinManager* pSkin = CSkinManager::Ins();
    m_clrBorder = pSkin->GetTradeColor(ESCTradeDateTimeBorder);
    m_clrText = pSkin->GetTradeColor(ESCTradeDateTimeText);
    m_clrBkgnd = pSkin->GetTradeColor(ESCTradeDateTimeBkgnd);
}

// Invalidates only the strip ArrowWidth wide at the right edge, the one part of the picture that
// depends on m_bHover.
void CNewDateTimeCtrl::UpdateRect()
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    CRect rect;
    GetWindowRect(rect);
    rect.left = rect.right - ArrowWidth;
    pParent->ScreenToClient(rect);
    pParent->InvalidateRect(rect, FALSE);
    // The parent's invalidation does not reach the picker over it: the strip is invalidated
    // here too, or the arrow would not follow the mouse.
    CRect rcArrow;
    GetClientRect(rcArrow);
    rcArrow.left = rcArrow.right - ArrowWidth;
    InvalidateRect(rcArrow, FALSE);
}

void CNewDateTimeCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // The flag makes the leave request go out once per visit. Windows ends the tracking when it
    // sends WM_MOUSELEAVE, so OnMouseLeave clears the flag and the next move asks again.
    if (!m_bHover)
    {
        m_bHover = TRUE;
        UpdateRect();
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&tme);
    }
    CDateTimeCtrl::OnMouseMove(nFlags, point);
}

void CNewDateTimeCtrl::OnMouseLeave()
{
    m_bHover = FALSE;
    UpdateRect();
}

BOOL CNewDateTimeCtrl::OnDateTimeChange(NMHDR*, LRESULT* pResult)
{
    // OnPaint writes the date itself, so the whole control is invalidated and not just the arrow
    // strip.
    Invalidate(TRUE);
    *pResult = 0;
    // The parent still learns that the date changed.
    return FALSE;
}

void CNewDateTimeCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(rcClient);
    CRect rcText = rcClient;
    rcText.right -= ArrowWidth;
    CRect rcArrow = rcClient;
    rcArrow.left = rcClient.right - ArrowWidth;
    // The fill comes first because it covers everything. It also leaves m_clrBkgnd as the
    // background colour of the DC, so the opaque text cells drawn later blend in.
    dc.FillSolidRect(rcClient, m_clrBkgnd);

    CBitmap* pArrow = NULL;
    if (m_nArrowChoice == ArrowSecond)
        pArrow = &m_bmpSecond;
    else if (m_nArrowChoice == ArrowFirst)
        pArrow = &m_bmpFirst;
    else if (m_nArrowChoice == ArrowBySkin)
        pArrow = CSkinManager::Ins()->GetSkinType() == ESTBlack ? &m_bmpFirst : &m_bmpSecond;
    // An unknown choice or a bitmap that did not load leaves the strip in the plain background
    // colour.
    if (pArrow != NULL && pArrow->GetSafeHandle() != NULL)
    {
        CDC dcMem;
        dcMem.CreateCompatibleDC(&dc);
        CBitmap* pOld = dcMem.SelectObject(pArrow);
        // The bitmap holds two frames of 16 by 12 stacked vertically, and hovering copies from row
        // 12. In a client area 24 high the arrow starts at row 6.
        dc.BitBlt(rcArrow.left, (rcClient.Height() - 12) / 2, 16, 12, &dcMem, 0, m_bHover ? 12 : 0, SRCCOPY);
        dcMem.SelectObject(pOld);
    }

    // Right and bottom lie one past the last pixel, so the width of two is what keeps those lines
    // visible.
    CPen pen(PS_SOLID, 2, m_clrBorder);
    CPen* pOldPen = dc.SelectObject(&pen);
    dc.MoveTo(rcClient.left, rcClient.top);
    dc.LineTo(rcClient.right, rcClient.top);
    dc.LineTo(rcClient.right, rcClient.bottom);
    dc.LineTo(rcClient.left, rcClient.bottom);
    dc.LineTo(rcClient.left, rcClient.top);
    dc.SelectObject(pOldPen);

    // A picker whose none-box is unticked holds no date to read. Windows still shows the date
    // it keeps (today until one is chosen); Wine's picker answers nothing, so today stands in.
    SYSTEMTIME st;
    if (GetTime(&st) != GDT_VALID)
        ::GetLocalTime(&st);
    CString StrDate;
    // Zero padding keeps the width steady: month 3 and day 5 come out as 03/05.
    StrDate.Format(L"%04d/%02d/%02d", st.wYear, st.wMonth, st.wDay);
    CFont* pOldFont = dc.SelectObject(&m_font);
    dc.SetTextColor(m_clrText);
    dc.DrawText(StrDate, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(pOldFont);
}
