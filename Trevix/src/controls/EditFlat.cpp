// CEditFlat: the flat edit with a bitmap, a tip text and a rounded region.
#include <Trevix/EditFlat.h>
#include <Trevix/FontFactory.h>
#include "TipEditSupport.h"

IMPLEMENT_DYNAMIC(CEditFlat, CEdit)

BEGIN_MESSAGE_MAP(CEditFlat, CEdit)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CEditFlat::CEditFlat()
    : m_szWindow(200, 30), m_szBitmap(0, 0), m_szBitmapPos(1, 1), m_rcText(10, 5, 200, 30), m_nButtonAlways(0),
      m_nFocusMessage(DefaultFocusMessage), m_bFocused(FALSE), m_clrTip(0x7D7D7D), m_clrActiveFrame(0),
      m_clrNormalFrame(0), m_chPassword(0), m_bUseRgn(true), m_nMarginLeft(1), m_nMarginTop(1), m_nMarginRight(1),
      m_nMarginBottom(1), m_clrBkgnd(0xFFFFFF), m_clrText(0)
{
    m_fontTip.CreateFont(15, 0, 0, 0, 100, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, 0, 0, 0x22, L"宋体");
    m_fontEdit.CreateFont(15, 0, 0, 0, 600, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0x20,
                          gFontFactory.GetExistFontName(L"微软雅黑"));
    m_brush.CreateSolidBrush(m_clrBkgnd);
}

CEditFlat::~CEditFlat()
{
    m_fontTip.DeleteObject();
    m_fontEdit.DeleteObject();
    m_bitmap.DeleteObject();
    m_brush.DeleteObject();
}

BOOL CEditFlat::PreTranslateMessage(MSG* pMsg)
{
    return CEdit::PreTranslateMessage(pMsg);
}

void CEditFlat::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    // A control attached to an existing window gets no WM_CREATE here, so this is where its
    // settings are applied.
    ApplyEditSettings();
}

int CEditFlat::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A window being made is subclassed before the edit has set itself up, which drops what
    // was sent to it then: the settings go again now that it exists.
    ApplyEditSettings();
    return 0;
}

void CEditFlat::ApplyEditSettings()
{
    SendEditFontAndPassword(*this, m_fontEdit, m_chPassword);
    SendTextArea();
    Invalidate();
}

void CEditFlat::SendTextArea()
{
    if (!::IsWindow(m_hWnd))
        return;
    // Only a multi-line edit acts on EM_SETRECT; the margins below serve the single-line one.
    SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&m_rcText));
    // A single-line edit keeps its own text rectangle: its margins keep the text off the bitmap
    // painted at its left end. (A new font resets them, so they follow every font too.)
    if ((GetStyle() & ES_MULTILINE) == 0)
        SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(m_rcText.left, m_nMarginRight));
}

void CEditFlat::RecalcTextArea()
{
    // The margins are insets from the size given to SetEditArea, not from the live client area.
    // With a 16 by 16 bitmap, margins of 1 and a size of 200 by 30, the text gets (17, 1, 199,
    // 29).
    m_rcText.SetRect(m_szBitmap.cx + m_nMarginLeft, m_nMarginTop, m_szWindow.cx - m_nMarginRight,
                     m_szWindow.cy - m_nMarginBottom);
    SendTextArea();
}

void CEditFlat::SetEditArea(int nLeft, int nTop, int nRight, int nBottom, int nWidth, int nHeight)
{
    m_szWindow = CSize(nWidth, nHeight);
    // Height 0 means the bitmap's height plus 2, so 16 gives 18. The bitmap must be set first for
    // this to count, since SetBitmaps does not work the height out again.
    if (nHeight == 0)
        m_szWindow.cy = m_szBitmap.cy + 2;
    m_nMarginLeft = nLeft;
    m_nMarginTop = nTop;
    m_nMarginRight = nRight;
    m_nMarginBottom = nBottom;
    RecalcTextArea();
}

BOOL CEditFlat::SetBitmaps(UINT nID)
{
    if (nID != 0)
    {
        m_bitmap.DeleteObject();
        // Cleared before loading, so a failed load ends like id 0: no bitmap, and text starting at
        // the left margin.
        m_szBitmap = CSize(0, 0);
        if (m_bitmap.LoadBitmap(nID))
        {
            BITMAP bm;
            m_bitmap.GetBitmap(&bm);
            m_szBitmap = CSize(bm.bmWidth, bm.bmHeight);
        }
    }
    else
    {
        m_bitmap.DeleteObject();
        m_szBitmap = CSize(0, 0);
    }
    RecalcTextArea();
    return TRUE;
}

void CEditFlat::SetTipFont(LOGFONT* pFont)
{
    // No message is needed: OnPaint selects this font itself, and the next paint shows it.
    RemakeFont(m_fontTip, pFont);
}

void CEditFlat::SetEditFont(LOGFONT* pFont)
{
    if (RemakeFont(m_fontEdit, pFont) && ::IsWindow(m_hWnd))
    {
        // The edit keeps only the font's handle, so a remade font must be sent to it again.
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_fontEdit.GetSafeHandle()), TRUE);
        SendTextArea();
    }
}

void CEditFlat::SetBkgndColor(COLORREF clr)
{
    m_clrBkgnd = clr;
    // The brush must match m_clrBkgnd, or the area behind the text and the rest of the edit would
    // differ in colour.
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(clr);
}

BOOL CEditFlat::OnEraseBkgnd(CDC* pDC)
{
    if (pDC != NULL)
        Default();
    return TRUE;
}

void CEditFlat::OnSetFocus(CWnd* pOldWnd)
{
    // Set before Invalidate, since OnPaint reads it to choose the frame and to hide the tip.
    m_bFocused = TRUE;
    SendTextArea();
    Invalidate();
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->SendMessage(m_nFocusMessage, FocusWParam, GetDlgCtrlID());
    CEdit::OnSetFocus(pOldWnd);
}

void CEditFlat::OnKillFocus(CWnd* pNewWnd)
{
    m_bFocused = FALSE;
    SendTextArea();
    Invalidate();
    CEdit::OnKillFocus(pNewWnd);
}

void CEditFlat::OnSize(UINT nType, int cx, int cy)
{
    CEdit::OnSize(nType, cx, cy);
    if (!m_bUseRgn)
        return;
    CRect rcWindow;
    GetWindowRect(rcWindow);
    // Region coordinates count from the window's top left corner, hence the zero origin and the
    // window size rather than the client size.
    HRGN hRgn = ::CreateRoundRectRgn(0, 0, rcWindow.Width(), rcWindow.Height(), 11, 11);
    // On success the system owns the region; only a refused one is deleted here.
    if (::SetWindowRgn(m_hWnd, hRgn, TRUE) == 0)
        ::DeleteObject(hRgn);
}

HBRUSH CEditFlat::CtlColor(CDC* pDC, UINT)
{
    if (m_brush.GetSafeHandle() == NULL)
        m_brush.CreateSolidBrush(m_clrBkgnd);
    pDC->SetBkColor(m_clrBkgnd);
    pDC->SetTextColor(m_clrText);
    return static_cast<HBRUSH>(m_brush.GetSafeHandle());
}

void CEditFlat::OnPaint()
{
    // The edit paints and validates itself first. The extras then go over it through a client DC,
    // since a paint DC opened now would have an empty update region.
    Default();
    CClientDC dc(this);
    CRect rcClient;
    GetClientRect(rcClient);
    if (m_bitmap.GetSafeHandle() != NULL)
    {
        CDC dcMem;
        dcMem.CreateCompatibleDC(&dc);
        CBitmap* pOld = dcMem.SelectObject(&m_bitmap);
        // Centred vertically: a 16 high bitmap in a client area 30 high starts at 7.
        dc.BitBlt(0, (rcClient.Height() - m_szBitmap.cy) / 2, m_szBitmap.cx, m_szBitmap.cy, &dcMem, 0, 0, SRCCOPY);
        dcMem.SelectObject(pOld);
    }
    if (!m_bFocused && GetWindowTextLength() == 0)
    {
        CFont* pOld = dc.SelectObject(&m_fontTip);
        dc.SetTextColor(m_clrTip);
        dc.SetBkMode(TRANSPARENT);
        CRect rcTip(m_szBitmap.cx + m_nMarginLeft, 0, rcClient.right, rcClient.bottom);
        dc.DrawText(m_StrTip, rcTip, DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(pOld);
    }
    if (m_bFocused)
    {
        // Cutting out the inside leaves a frame 2 pixels wide to fill: for 200 by 30 the excluded
        // part is (2, 2, 198, 28).
        dc.ExcludeClipRect(2, 2, rcClient.right - 2, rcClient.bottom - 2);
        dc.FillSolidRect(rcClient, m_clrActiveFrame);
        dc.SelectClipRgn(NULL);
    }
    else
    {
        CBrush brush(m_clrNormalFrame);
        dc.FrameRect(rcClient, &brush);
    }
}
