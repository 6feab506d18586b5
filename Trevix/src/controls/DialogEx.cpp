// CDialogEx: set-up, the client area, the window text and the size limits. The frame's layout,
// hit test and pointer handling are in DialogExFrame.cpp, its painting in DialogExPaint.cpp.
#include <Trevix/DialogEx.h>
#include <Trevix/SkinManager.h>
#include <Trevix/TrevixResource.h>
#include <share/ImageFuncs.h>

IMPLEMENT_DYNCREATE(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
    ON_WM_TIMER()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_NCACTIVATE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONUP()
    ON_WM_CTLCOLOR()
    ON_WM_NCHITTEST()
    ON_WM_NCCALCSIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_NCMOUSELEAVE()
    ON_MESSAGE(WM_SETTEXT, &CDialogEx::OnSetWindowText)
    ON_MESSAGE(WM_GETTEXT, &CDialogEx::OnGetWindowText)
    ON_MESSAGE(WM_GETTEXTLENGTH, &CDialogEx::OnGetWindowTextLength)
END_MESSAGE_MAP()

CDialogEx::CDialogEx(UINT nIDTemplate, CWnd* pParent, DWORD dwSkinBackground, COLORREF clrBackground)
    : CDialog(nIDTemplate, pParent), m_pStripImage(NULL), m_hBackBrush(NULL), m_hWhiteBrush(NULL)
{
    // These three are set here and not in Construct(), so that ResetSkin() leaves them unchanged.
    m_bNeedDragScale = true;
    m_dwFitWorkArea = 1;
    m_nBorderWidth = 4;
    Construct(dwSkinBackground, clrBackground);
}

CDialogEx::CDialogEx(DWORD dwSkinBackground, COLORREF clrBackground)
    : CDialog(), m_pStripImage(NULL), m_hBackBrush(NULL), m_hWhiteBrush(NULL)
{
    m_bNeedDragScale = true;
    m_dwFitWorkArea = 1;
    m_nBorderWidth = 4;
    Construct(dwSkinBackground, clrBackground);
}

CDialogEx::~CDialogEx()
{
    // The window goes first, so that no handler runs on freed brushes while it is destroyed.
    if (::IsWindow(m_hWnd))
        DestroyWindow();
    delete m_pStripImage;
    m_pStripImage = NULL;
    if (m_hBackBrush != NULL)
        ::DeleteObject(m_hBackBrush);
    if (m_hWhiteBrush != NULL)
        ::DeleteObject(m_hWhiteBrush);
}

COLORREF CDialogEx::SkinColor(int nKey, COLORREF clrDefault) const
{
    // The default goes in as the starting value, so it is also the result if the skin manager
    // doesn't write a colour.
    unsigned long clr = clrDefault;
    CSkinManager::Ins()->GetOneColor(static_cast<E_SkinOneColor>(nKey), clr);
    return clr;
}

// Runs from both constructors and again from ResetSkin(), so it frees the earlier image and
// brushes before making new ones. The constructors must therefore set those three pointers to NULL
// before they call it.
void CDialogEx::Construct(DWORD dwSkinBackground, COLORREF clrBackground)
{
    m_rcMin.SetRectEmpty();
    m_rcMax.SetRectEmpty();
    m_rcClose.SetRectEmpty();
    m_rcCaption.SetRectEmpty();
    m_rcLeft.SetRectEmpty();
    m_rcRight.SetRectEmpty();
    m_rcBottom.SetRectEmpty();
    m_rcTop.SetRectEmpty();
    m_dwHover = 0;
    m_bToolWindow = false;
    m_bStaticTextColor = true;
    m_bCloseOnly = true;
    m_dwNeedChangeColor = 0;
    m_dwNeedDrawSpliter = 0;
    m_clrCaptionBk = 0;
    m_clrCaption = 0xFFFFFF;
    m_clrFrame = SkinColor(ESOCDlgFrame, 0);

    delete m_pStripImage;
    m_pStripImage = NULL;
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        Gdiplus::Image* pImage = NULL;
        if (ImageFromIDResource(AfxGetResourceHandle(), IDP_DIALOG_CAPTION_BUTTONS, L"PNG", pImage) != 0)
            m_pStripImage = pImage;
    }

    m_clrBackground = clrBackground;
    m_dwSkinBackground = dwSkinBackground;
    m_nButtonState = StateNone;
    m_dwOwnText = 0;

    m_clrCaptionStart = SkinColor(ESOCDlgCaptionBegin, 0);
    m_clrCaptionEnd = SkinColor(ESOCDlgCaptionEnd, 0);
    m_clrCaptionText = SkinColor(ESOCDlgCaptionText, 0);
    m_clrButtonGlyph = SkinColor(ESOCDlgButtonGlyph, 0);

    // Has to come after m_clrBackground and m_dwSkinBackground are set, since it reads both, and
    // before the brush is made from the result.
    m_clrBackground = GetBackColor();

    if (m_hBackBrush != NULL)
        ::DeleteObject(m_hBackBrush);
    if (m_hWhiteBrush != NULL)
        ::DeleteObject(m_hWhiteBrush);
    m_hBackBrush = ::CreateSolidBrush(m_clrBackground);
    m_hWhiteBrush = ::CreateSolidBrush(0xFFFFFF);
}

COLORREF CDialogEx::GetBackColor()
{
    // With the skin flag set, the skin's colour replaces the member, and the current value serves
    // as the fallback. With the flag at 0 the caller's colour stands.
    if (m_dwSkinBackground != 0)
        m_clrBackground = SkinColor(ESOCDlgBackground, m_clrBackground);
    return m_clrBackground;
}

void CDialogEx::ResetSkin(DWORD dwSkinBackground, COLORREF clrBackground)
{
    Construct(dwSkinBackground, clrBackground);
    // Construct() has emptied the button and frame rectangles, so they are laid out again before
    // the frame is drawn.
    CalcNcSize();
    OnNcPaint();
}

void CDialogEx::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

int CDialogEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_nBorderWidth = 4;
    CRect rcWindow;
    GetWindowRect(rcWindow);
    // Adds room for the self-drawn frame: 4 pixels on each side and 6 at the bottom. A window from
    // (100, 100) to (400, 300) becomes (96, 100) to (404, 306).
    rcWindow.left -= m_nBorderWidth;
    rcWindow.right += m_nBorderWidth;
    rcWindow.bottom += 6;
    // A child dialog is placed in its parent's client coordinates.
    CWnd* pParent = GetParent();
    if ((GetStyle() & WS_CHILD) != 0 && pParent != NULL)
        pParent->ScreenToClient(rcWindow);
    MoveWindow(rcWindow, TRUE);
    // The system's caption, menu and border go because the class paints its own frame.
    // OnGetMinMaxInfo() later tests that WS_CAPTION is absent.
    ModifyStyle(WS_CAPTION, 0);
    ModifyStyle(WS_SYSMENU, 0);
    ModifyStyle(WS_BORDER, 0);
    return 0;
}

void CDialogEx::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(rcClient);
    dc.FillSolidRect(rcClient, GetBkgndColor());
}

// The brushes returned here stay owned by the dialog and are reused for each request. List boxes
// get the base class's choice, edit fields white, and the rest the dialog's background, with
// transparent text so that it shows through.
HBRUSH CDialogEx::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    switch (nCtlColor)
    {
    case CTLCOLOR_LISTBOX:
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    case CTLCOLOR_EDIT:
        pDC->SetBkMode(TRANSPARENT);
        return m_hWhiteBrush;
    case CTLCOLOR_STATIC:
        // A COLORREF is ordered 0x00BBGGRR, so this is blue.
        if (m_bStaticTextColor)
            pDC->SetTextColor(0xFF0000);
        break;
    default:
        break;
    }
    pDC->SetBkMode(TRANSPARENT);
    return m_hBackBrush;
}

// Keeps the text in the object and doesn't call Default(), whose handling could draw the system's
// caption over the custom frame. A null pointer counts as empty text. The frame is redrawn at once
// to show the new title.
LRESULT CDialogEx::OnSetWindowText(WPARAM, LPARAM lParam)
{
    const wchar_t* pszText = reinterpret_cast<const wchar_t*>(lParam);
    m_StrOwnText = pszText != NULL ? pszText : L"";
    m_dwOwnText = 1;
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_UPDATENOW | RDW_FRAME);
    return TRUE;
}

LRESULT CDialogEx::OnGetWindowText(WPARAM wParam, LPARAM lParam)
{
    // Until the first WM_SETTEXT arrives here, the text is the one the system holds.
    if (m_dwOwnText == 0)
        return Default();
    wchar_t* pszBuffer = reinterpret_cast<wchar_t*>(lParam);
    int nSize = static_cast<int>(wParam);
    if (pszBuffer == NULL || nSize < 1)
        return 0;
    int nCount = m_StrOwnText.GetLength();
    // The size includes the terminator. A text of 10 characters in a buffer of 6 is cut to 5 plus
    // the terminator, and 5 is returned.
    if (nCount > nSize - 1)
        nCount = nSize - 1;
    wmemcpy(pszBuffer, m_StrOwnText.GetString(), nCount);
    pszBuffer[nCount] = L'\0';
    return nCount;
}

LRESULT CDialogEx::OnGetWindowTextLength(WPARAM, LPARAM)
{
    // Must follow the same switch as OnGetWindowText(), because callers size their buffer by this
    // answer.
    if (m_dwOwnText == 0)
        return Default();
    return m_StrOwnText.GetLength();
}

void CDialogEx::SetWindowTextEx(const CString& StrText)
{
    // Sending the message brings the text to OnSetWindowText(), which stores it; the second
    // message asks for the frame once more.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(StrText.GetString()));
    SendMessage(WM_NCPAINT, 0, 0);
}

void CDialogEx::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // The layout depends on the window size, so it is renewed before the frame is drawn.
    CalcNcSize();
    RedrawWindow(NULL, NULL, RDW_FRAME | RDW_NOERASE);
    OnNcPaint();
}

void CDialogEx::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CDialog::OnGetMinMaxInfo(lpMMI);
    // With the flag at 0 the limits of the base class stand, and the minimum size below doesn't
    // apply either.
    if (m_dwFitWorkArea == 0)
        return;
    CRect rcWork;
    if (::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0) && (GetStyle() & WS_CAPTION) == 0)
    {
        // Moves the maximized window to the work area's corner: a taskbar 60 wide on the left adds
        // 60 to x. A window that still has a caption is not shifted.
        lpMMI->ptMaxPosition.x += rcWork.left;
        lpMMI->ptMaxPosition.y += rcWork.top;
    }
    // With a maximized height of 1056, a border of 4, a frame of 4 and a thin border of 1, this
    // gives 1056 + 4 - (4 - 1) - 3 = 1054.
    lpMMI->ptMaxSize.y = ::GetSystemMetrics(SM_CYMAXIMIZED) + m_nBorderWidth -
                         (::GetSystemMetrics(SM_CXFRAME) - ::GetSystemMetrics(SM_CXBORDER)) - 3;
    // The window can't be dragged smaller than 400 x 300; a larger minimum that is already set is
    // kept.
    if (lpMMI->ptMinTrackSize.x <= 400)
        lpMMI->ptMinTrackSize.x = 400;
    if (lpMMI->ptMinTrackSize.y <= 300)
        lpMMI->ptMinTrackSize.y = 300;
}

void CDialogEx::OnClose()
{
    OnClickClose();
    CDialog::OnClose();
}

void CDialogEx::OnTimer(UINT_PTR nIDEvent)
{
    // The idle timer ends at its first tick; other timers keep running.
    if (nIDEvent == IdleTimerId)
        KillTimer(nIDEvent);
}
