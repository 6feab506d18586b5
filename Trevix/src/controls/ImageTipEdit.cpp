// CSpecialCEdit: the edit over a background image with a label.
#include <Trevix/ImageTipEdit.h>
#include "TipEditSupport.h"

// Shows an edit control over a picture with a label drawn on top. Erasing paints the picture, the
// control's own painting adds the text, and OnPaint puts the label over both. Font, password
// character and length limit are kept in members and sent once the window can take them, by way of
// either PreSubclassWindow or OnCreate.
IMPLEMENT_DYNAMIC(CSpecialCEdit, CEdit)

BEGIN_MESSAGE_MAP(CSpecialCEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

const CRect& CSpecialCEdit::TextArea()
{
    // Leaves a text area of 230 by 28 pixels, whatever the window's size.
    static const CRect s_rcText(10, 5, 240, 33);
    return s_rcText;
}

CSpecialCEdit::CSpecialCEdit()
    : m_nClickMessage(DefaultClickMessage), m_pImage(NULL), m_szWindow(0, 0), m_rcText(TextArea()), m_clrTip(0x7D7D7D),
      m_chPassword(0), m_clrBk(0x312B28), m_nMaxLength(0), m_bNaturalSize(false)
{
    m_rcTipMargins.SetRectEmpty();
    // A positive height asks for the height of the character cell. The label is made light (100)
    // and the typed text semibold (600).
    m_fontTip.CreateFont(12, 0, 0, 0, 100, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, 0, 0, 0x22, L"宋体");
    m_fontEdit.CreateFont(12, 0, 0, 0, 600, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0x20, L"宋体");
}

CSpecialCEdit::~CSpecialCEdit()
{
    // The picture is not deleted here, only the two fonts.
    m_fontTip.DeleteObject();
    m_fontEdit.DeleteObject();
}

BOOL CSpecialCEdit::PreTranslateMessage(MSG* pMsg)
{
    return CEdit::PreTranslateMessage(pMsg);
}

BOOL CSpecialCEdit::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~WS_BORDER;
    return CEdit::PreCreateWindow(cs);
}

void CSpecialCEdit::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    // For a control that already exists, such as one from a dialog template, no WM_CREATE follows,
    // so the settings must go out here.
    ApplyEditSettings();
}

int CSpecialCEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A window being made is subclassed before the edit has set itself up, which drops what
    // was sent to it then: the settings go again now that it exists.
    ApplyEditSettings();
    return 0;
}

void CSpecialCEdit::ApplyEditSettings()
{
    SendEditFontAndPassword(*this, m_fontEdit, m_chPassword);
    // Zero stands for no limit of its own and leaves the control's default in force.
    if (m_nMaxLength > 0)
        SendMessage(EM_LIMITTEXT, m_nMaxLength);
}

// Keeps the pointer without taking ownership, so the image must outlive its use here. NULL is
// refused and the previous image stays.
BOOL CSpecialCEdit::SetImage(Gdiplus::Image* pImage, bool bNaturalSize)
{
    if (pImage == NULL)
        return FALSE;
    m_pImage = pImage;
    m_bNaturalSize = bNaturalSize;
    return TRUE;
}

// The first four values are margins for the label, not corners: OnPaint deflates the client area
// by them. They are stored even before the window exists, while resizing needs a window.
void CSpecialCEdit::SetEditArea(int nLeft, int nTop, int nRight, int nBottom, int nWidth, int nHeight)
{
    m_szWindow = CSize(nWidth, nHeight);
    m_rcTipMargins.SetRect(nLeft, nTop, nRight, nBottom);
    if (!::IsWindow(m_hWnd))
        return;
    // SWP_NOZORDER: the window keeps its place in the z-order.
    SetWindowPos(NULL, 0, 0, nWidth, nHeight, SWP_NOMOVE | SWP_NOZORDER);
    SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&m_rcText));
}

void CSpecialCEdit::SetTipFont(LOGFONT* pFont)
{
    RemakeFont(m_fontTip, pFont);
}

void CSpecialCEdit::SetEditFont(LOGFONT* pFont)
{
    RemakeFont(m_fontEdit, pFont);
}

BOOL CSpecialCEdit::OnEraseBkgnd(CDC* pDC)
{
    if (pDC == NULL)
        return FALSE;
    // The default erase runs first, because it would otherwise cover the picture.
    Default();
    pDC->SetBkMode(TRANSPARENT);
    Gdiplus::Graphics graphics(pDC->GetSafeHdc());
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    if (m_pImage != NULL)
    {
        CRect rcClient;
        GetClientRect(rcClient);
        const int nImageWidth = static_cast<int>(m_pImage->GetWidth());
        const int nImageHeight = static_cast<int>(m_pImage->GetHeight());
        // At natural size a picture larger than the client area is cut off at the right and
        // bottom; otherwise it is stretched to fit exactly.
        const int nWidth = m_bNaturalSize ? nImageWidth : rcClient.Width();
        const int nHeight = m_bNaturalSize ? nImageHeight : rcClient.Height();
        // Giving both rectangles in pixels keeps GDI+ from scaling by the resolution stored in the
        // image.
        graphics.DrawImage(m_pImage, Gdiplus::Rect(rcClient.left, rcClient.top, nWidth, nHeight), 0, 0, nImageWidth,
                           nImageHeight, Gdiplus::UnitPixel);
    }
    return TRUE;
}

void CSpecialCEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
}

void CSpecialCEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
}

void CSpecialCEdit::OnSize(UINT, int, int)
{
    // Consumed: the edit keeps its fixed text area.
}

HBRUSH CSpecialCEdit::CtlColor(CDC* pDC, UINT)
{
    pDC->SetTextColor(0xFFFFFF);
    pDC->SetBkColor(m_clrBk);
    // A hollow brush keeps the control from filling over the picture; only the cells behind the
    // characters get m_clrBk.
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void CSpecialCEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    CEdit::OnLButtonDown(nFlags, point);
    CWnd* pParent = GetParent();
    // Posted rather than sent, so the parent reacts after this click has been handled.
    if (pParent != NULL)
        pParent->PostMessage(m_nClickMessage, 0, 0);
}

void CSpecialCEdit::OnPaint()
{
    Default();
    // The default painting has already validated the update region, so a CPaintDC would have
    // nothing left to draw into.
    CClientDC dc(this);
    CRect rect;
    GetClientRect(rect);
    // Each side moves in by its own margin: with 10 left and right, a client area 250 wide keeps
    // the label between 10 and 240.
    rect.DeflateRect(&m_rcTipMargins);
    dc.SetBkMode(TRANSPARENT);
    CFont* pOld = dc.SelectObject(&m_fontTip);
    dc.SetTextColor(m_clrTip);
    // DT_VCENTER works only together with DT_SINGLELINE.
    dc.DrawText(m_StrTip, rect, DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(pOld);
}
