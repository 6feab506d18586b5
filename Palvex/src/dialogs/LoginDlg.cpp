/*
 * Runs the sign-in window from its set-up to the moment the quote side is ready. Its controls are
 * of two kinds: child windows, and windowless buttons kept in m_mapButton, which the dialog itself
 * paints in DrawBackground and finds under the mouse with ButtonAt. Enter or the login button
 * leads to SendLogin; the hub's answer comes back in OnUserLogIn, which starts the quote
 * connection, and WM_QUOTE_READY then ends the dialog in OnQuoteReady. Painting happens in the
 * erase step, so a change to a button or to the code picture shows only after its rectangle is
 * invalidated with erasing on.
 */
#include "dialogs/LoginDlg.h"

#include "PalvexMessages.h"
#include "app/Handshake.h"
#include "app/PalvexCore.h"
#include "dialogs/LoginDlgRequest.h"
#include "dialogs/LoginDlgUserFile.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"

#include <Dornik/ProxyInfo.h>
#include <Trevix/GdiplusFace.h>
#include <Trevix/FontFactory.h>
#include <share/ImageFuncs.h>
#include <share/TextCoding.h>

#include <algorithm>
#include <vector>

namespace
{
const int WindowWidth = 750;
const int WindowHeight = 424;
const int TopBackgroundFallbackHeight = 244;
// Fills both the dialog and the captions, so the captions blend into the window; change it for
// both at once.
const COLORREF CaptionBackground = RGB(241, 241, 241);
const COLORREF EditBorder = RGB(136, 136, 136);
const COLORREF ButtonFace = RGB(54, 54, 54);
const COLORREF StatusText = RGB(182, 6, 10);
const COLORREF LinkText = RGB(0, 102, 204);

// A colour word of the windowless buttons: read like a COLORREF.
Gdiplus::Color ButtonColor(COLORREF clr)
{
    // The bits pass unchanged, with a zero top byte. To a GDI+ brush that would mean alpha 0,
    // fully transparent, so use these values for the CNCButton setters only.
    return Gdiplus::Color(static_cast<Gdiplus::ARGB>(clr));
}

Gdiplus::Image* LoadImageFile(const wchar_t* path)
{
    // FromFile can return an object even when the file could not be read; only its status tells.
    // Such an object is deleted here, so callers need to test for null alone. The caller owns the
    // image returned.
    Gdiplus::Image* image = Gdiplus::Image::FromFile(path);
    if (image != nullptr && image->GetLastStatus() != Gdiplus::Ok)
    {
        delete image;
        image = nullptr;
    }
    return image;
}

const wchar_t* InstalledFace(const wchar_t* face)
{
    return gFontFactory.GetExistFontName(face);
}
}

BEGIN_MESSAGE_MAP(CDlgMonitorLogin, CDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(CDlgMonitorLogin::IdComboMode, &CDlgMonitorLogin::OnModeChange)
    ON_MESSAGE(WM_QUOTE_READY, &CDlgMonitorLogin::OnQuoteReady)
END_MESSAGE_MAP()

CDlgMonitorLogin::CDlgMonitorLogin(CPalvexCore& core, CWnd* pParent)
    : CDialog(IDD, pParent), m_core(core), m_pStatus(new CDlgStatic), m_rcValidCode(584, 336, 674, 367)
{
}

CDlgMonitorLogin::~CDlgMonitorLogin()
{
    // Still set only when OnDestroy has not run.
    if (m_bListening)
        CHttpDataManager::GetInstance()->RemoveListener(this);
    // A status line whose window never existed is still ours.
    if (m_pStatus != nullptr && m_pStatus->GetSafeHwnd() == nullptr)
        delete m_pStatus;
    delete m_pImgTopBk;
    delete m_pImgBottomBk;
    delete m_pImgCheck;
    delete m_pImgUncheck;
    delete m_pImgValidCode;
    m_mapButton.clear();
}

void CDlgMonitorLogin::DoDataExchange(CDataExchange* pDX)
{
    // The base OnInitDialog gets here through its first data exchange, which ties the two template
    // controls to their objects. m_pStatus is dereferenced, so no exchange may run after OnDestroy
    // has cleared it.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IdStatus, *m_pStatus);
    DDX_Control(pDX, IdLink, m_btnLink);
}

BOOL CDlgMonitorLogin::OnInitDialog()
{
    // Must come first: it attaches the status line and the link, which CreateControls then styles
    // and moves.
    CDialog::OnInitDialog();
    // Loaded before CreateButtons, which takes the tick box's picture and its size from here.
    LoadImages();
    MoveWindow(0, 0, WindowWidth, WindowHeight);
    // Read before CreateControls, which puts the name into the account edit, and before
    // ShowRememberImage, which shows the flag.
    LoadRememberedUser(RememberedUserPath, m_strUserName, m_bRemember);
    CreateControls();
    CreateButtons();

    // Gives the quote manager the window for its ready message; OnDestroy takes the handle back.
    if (m_core.m_pQuoteDataManager != nullptr)
        m_core.m_pQuoteDataManager->SetLoginWnd(GetSafeHwnd());
    CHttpDataManager::GetInstance()->AddListener(this);
    m_bListening = true;

    // The focus rests on a caption, so the operator chooses where to type.
    if (CWnd* caption = GetDlgItem(IdCaptionAccount))
        caption->SetFocus();
    m_strServerName = m_core.m_quoteServer.name;
    ShowRememberImage();
    // FALSE keeps the focus set above; TRUE would let the dialog manager move it to the first
    // control.
    return FALSE;
}

void CDlgMonitorLogin::LoadImages()
{
    // The null tests keep a picture that is already loaded from being replaced and leaked. A file
    // that fails to load leaves null, which the drawing code checks for.
    if (m_pImgTopBk == nullptr)
        m_pImgTopBk = LoadImageFile(L"image//loginTopBk.png");
    if (m_pImgBottomBk == nullptr)
        m_pImgBottomBk = LoadImageFile(L"image//loginBottomBk.png");
    if (m_pImgCheck == nullptr)
        m_pImgCheck = LoadImageFile(L"image//logincheck.png");
    if (m_pImgUncheck == nullptr)
        m_pImgUncheck = LoadImageFile(L"image//loginuncheck.png");
}

void CDlgMonitorLogin::CreateControls()
{
    struct T_Caption
    {
        CBeautifulStatic* control;
        UINT id;
        const wchar_t* text;
        CRect rect;
    };
    const T_Caption captions[] = {
        {&m_captionAccount, IdCaptionAccount, L"管理员账号:", CRect(CPoint(354, 264), CSize(70, 24))},
        {&m_captionPassword, IdCaptionPassword, L"管理员密码:", CRect(CPoint(354, 303), CSize(70, 24))},
        {&m_captionMode, IdCaptionMode, L"安全方式 :", CRect(CPoint(354, 342), CSize(70, 24))},
        // Placed after the tick box, whose size comes from its image.
        {&m_captionRemember, IdCaptionRemember, L"保存管理员账号", CRect(CPoint(0, 264), CSize(91, 24))},
    };
    for (const T_Caption& caption : captions)
    {
        caption.control->Create(caption.text, WS_CHILD | WS_VISIBLE, caption.rect, this, caption.id);
        caption.control->SetFontName(InstalledFace(L"微软雅黑"));
        caption.control->SetFontSize(12);
        caption.control->SetBKColor(CaptionBackground);
        caption.control->SetTextColor(RGB(0, 0, 0));
    }

    LOGFONTW font = {};
    font.lfHeight = 18;
    font.lfWeight = 100;
    font.lfQuality = 2;
    font.lfPitchAndFamily = 0x12;
    // The structure starts zeroed and the last character is never written, so the name stays
    // terminated even when it is cut.
    wcsncpy(font.lfFaceName, InstalledFace(L"微软雅黑"), LF_FACESIZE - 1);
    m_fontEdit.CreateFontIndirect(&font);

    struct T_Edit
    {
        CSkinEdit* control;
        UINT id;
        DWORD style;
        CRect rect;
    };
    const T_Edit edits[] = {
        {&m_editAccount, IdEditAccount, 0x50810084, CRect(CPoint(429, 264), CSize(150, 24))},
        // Single-line: a multi-line edit ignores ES_PASSWORD and would show the password.
        {&m_editPassword, IdEditPassword, 0x508100A0, CRect(CPoint(429, 303), CSize(150, 24))},
        {&m_editValidCode, IdEditValidCode, 0x50810084, CRect(CPoint(512, 340), CSize(67, 24))},
    };
    for (const T_Edit& edit : edits)
    {
        edit.control->Create(edit.style, edit.rect, this, edit.id);
        edit.control->SetFont(&m_fontEdit);
        edit.control->SetBorderColor(EditBorder, EditBorder, EditBorder, false);
    }
    m_editPassword.SetPasswordChar(L'*');
    if (!m_strUserName.IsEmpty())
        m_editAccount.SetWindowText(m_strUserName);

    // Starts as a copy of the edit font. Writing the shorter face name over the old one is sound
    // because wcsncpy fills the rest of its count with zeros.
    LOGFONTW comboFont = font;
    comboFont.lfHeight = 12;
    wcsncpy(comboFont.lfFaceName, InstalledFace(L"宋体"), LF_FACESIZE - 1);
    // The height of 200 includes the opened list, not just the closed box.
    m_comboMode.Create(0x50200013, CRect(CPoint(429, 340), CSize(78, 200)), this, IdComboMode);
    m_comboMode.SetFontEx(&comboFont);
    m_comboMode.SetBorder(1, EditBorder);
    m_comboMode.SetTextColor(RGB(0, 0, 0));
    m_comboMode.SetDrawRightType(CComboBoxCheck::EDRRTBitmap);
    m_comboMode.SetBkGroundColor(RGB(255, 255, 255));
    m_comboMode.SetSelectedColor(RGB(0, 120, 215));
    m_comboMode.SendMessage(CB_SETMINVISIBLE, 20, 0);
    // The order must match ModeValidCode (0) and ModeDynamicPassword (1): OnModeChange takes the
    // selected index as the mode.
    for (const wchar_t* mode : {L"验证码", L"动态密码"})
        m_comboMode.AddItemEx(mode, mode, mode, RGB(0, 0, 0));
    // Selecting from code sends no CBN_SELCHANGE, so OnModeChange does not run; m_nLoginMode
    // already starts with the same value.
    m_comboMode.SetCurSel(ModeValidCode);

    m_pStatus->SetTextFont(12, InstalledFace(L"宋体"), TRUE);
    m_pStatus->SetMyTextColor(StatusText);
    m_pStatus->MoveWindow(50, 400, 245, 24);

    m_btnLink.SetWindowText(L"网络设置");
    m_btnLink.SetButtonFont(InstalledFace(L"宋体"), 12);
    m_btnLink.SetUnderline(CHButton::UNDERLINE_ALWAYS);
    m_btnLink.SetTextColor(LinkText);
    m_btnLink.SetHoverTextColor(LinkText, 1);
    m_btnLink.MoveWindow(245, 370, 48, 25);
}

void CDlgMonitorLogin::CreateButtons()
{
    // Indexing creates the button inside the map. Map entries do not move when others are added,
    // so the references taken in this method stay valid.
    CNCButton& remember = m_mapButton[IdRemember];
    // Only a first rectangle; PlaceRememberButton replaces it with one that fits the picture.
    CRect rect(584, 264, 598, 278);
    remember.CreateButton(L"", &rect, this, m_pImgUncheck, 3, IdRemember);
    remember.SetClientDC(TRUE);
    remember.SetShowCaption(FALSE);
    PlaceRememberButton(remember);
    // The tick box's right edge places its caption and both buttons below. With a box 14 wide it
    // is 598: the caption starts at 601, login spans 527 to 602 and exit 617 to 692.
    const int right = remember.GetRect().right;
    m_captionRemember.MoveWindow(right + 3, 264, 91, 24);

    struct T_Button
    {
        UINT id;
        const wchar_t* caption;
        CRect rect;
    };
    const T_Button buttons[] = {
        {IdLogin, L"登录", CRect(right - 71, 384, right + 4, 408)},
        {IdExit, L"退出", CRect(right + 19, 384, right + 94, 408)},
    };
    for (const T_Button& spec : buttons)
    {
        CNCButton& button = m_mapButton[spec.id];
        CRect buttonRect = spec.rect;
        button.CreateButton(spec.caption, &buttonRect, this, NULL, 1, spec.id);
        button.SetClientDC(TRUE);
        button.SetFont(GdiplusFaceOf(L"微软雅黑"), 12, Gdiplus::FontStyleBold, 1, 1);
        const Gdiplus::Color white = ButtonColor(RGB(255, 255, 255));
        const Gdiplus::Color face = ButtonColor(ButtonFace);
        button.SetTextColor(white, white, white);
        button.SetTextFrameColor(face, face, face);
        button.SetTextBkgColor(face, face, face);
        button.SetCustomLineColor(face);
    }

    // Gives the code picture a click area; a click on it asks for a new code in OnCommand.
    CNCButton& code = m_mapButton[IdValidCodeImage];
    CRect codeRect = m_rcValidCode;
    code.CreateButton(L"", &codeRect, this, NULL, 1, IdValidCodeImage);
    code.SetClientDC(TRUE);
    code.SetShowCaption(FALSE);
}

// The tick box takes its image's size (a third of its height per state), centred on the row of
// the account edit.
void CDlgMonitorLogin::PlaceRememberButton(CNCButton& button)
{
    // A picture of 14 x 42 gives a box of 14 x 14 with its top at 264 + (24 - 14) / 2 = 269.
    // Without a picture the box is 14 x 14 as well.
    Gdiplus::Image* image = button.GetImage();
    const int width = image != nullptr ? static_cast<int>(image->GetWidth()) : 14;
    const int height = image != nullptr ? static_cast<int>(image->GetHeight()) / 3 : 14;
    const int top = 264 + (24 - height) / 2;
    CRect rect(584, top, 584 + width, top + height);
    button.SetRect(&rect);
}

void CDlgMonitorLogin::ShowRememberImage()
{
    auto it = m_mapButton.find(IdRemember);
    if (it == m_mapButton.end())
        return;
    // If the wanted picture did not load, the button keeps the one it has, though m_bRemember has
    // changed.
    Gdiplus::Image* image = m_bRemember ? m_pImgCheck : m_pImgUncheck;
    if (image != nullptr)
        it->second.SetImage(image, FALSE);
    CRect rect = it->second.GetRect();
    // Erasing must be on, because the windowless buttons are painted while the background is
    // erased.
    InvalidateRect(&rect, TRUE);
}

const CNCButton* CDlgMonitorLogin::GetButton(UINT id) const
{
    // The pointer returned leads into the map and holds as long as the entry does; an unknown id
    // gives null.
    auto it = m_mapButton.find(id);
    return it != m_mapButton.end() ? &it->second : nullptr;
}

CString CDlgMonitorLogin::GetStatusText() const
{
    CString text;
    if (m_pStatus != nullptr && m_pStatus->GetSafeHwnd() != nullptr)
        m_pStatus->GetWindowText(text);
    return text;
}

// ---- Commands and keys --------------------------------------------------------------------------

BOOL CDlgMonitorLogin::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // A real child control sends its window handle in lParam, so zero marks a command that did not
    // come from one. The id must also belong to a button in the map.
    if (m_mapButton.count(id) != 0 && lParam == 0)
    {
        switch (id)
        {
        case IdLogin:
            SendLogin();
            break;
        case IdExit:
            OnCancel();
            break;
        case IdRemember:
            m_bRemember = !m_bRemember;
            ShowRememberImage();
            break;
        case IdValidCodeImage:
            // Only asks; the new picture appears once OnGetValidCode has invalidated its place.
            RequestValidCode(*CHttpDataManager::GetInstance());
            break;
        }
    }
    // The handled ids also go on to the base class, which is harmless here because the message map
    // has no command entry for them.
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDlgMonitorLogin::PreTranslateMessage(MSG* pMsg)
{
    // Catches Enter whichever child has the focus. Left to the dialog manager, it could end in the
    // default OnOK, which closes the dialog with IDOK before any login was accepted.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    {
        SendLogin();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CDlgMonitorLogin::OnModeChange()
{
    const int index = m_comboMode.GetCurSel();
    // With nothing selected the index is -1, and the mode stays as it was.
    if (index == ModeValidCode || index == ModeDynamicPassword)
        m_nLoginMode = index;
    // The picture is drawn in verification code mode only, so a change of mode must repaint its
    // place.
    InvalidateRect(&m_rcValidCode, TRUE);
}

void CDlgMonitorLogin::SendLogin()
{
    if (m_nLoginMode == ModeDynamicPassword)
    {
        SetStatus(L"动态密码错误");
        return;
    }
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    // The contract list has to be in the hub before signing in, since an accepted login goes
    // straight on to BuildMarketTree. With an empty list nothing is sent.
    if (hub.GetMarketData().list.empty())
    {
        SetStatus(L"合约列表为空!");
        return;
    }
    CString account, password, code;
    m_editAccount.GetWindowText(account);
    m_editPassword.GetWindowText(password);
    m_editValidCode.GetWindowText(code);
    CReqUserLogIn request;
    FillLoginRequest(request, account, password, GetMacAddressText(), code);
    hub.SendWithToken(&request);
}

void CDlgMonitorLogin::SetStatus(const CString& text)
{
    // The line has a window only between the first data exchange and OnDestroy; a text that comes
    // outside that time is dropped.
    if (m_pStatus == nullptr || m_pStatus->GetSafeHwnd() == nullptr)
        return;
    m_pStatus->SetWindowText(text);
    // Invalidating a hidden window paints nothing, so in that case the dialog's own area under the
    // line is repainted instead.
    if (!m_pStatus->IsWindowVisible())
    {
        CRect rect;
        m_pStatus->GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates, while InvalidateRect expects the dialog's
        // client coordinates.
        ScreenToClient(&rect);
        InvalidateRect(&rect, TRUE);
    }
    else
    {
        m_pStatus->Invalidate();
    }
}

// ---- Answers ------------------------------------------------------------------------------------

void CDlgMonitorLogin::OnGetValidCode(CRespGetValidCode* resp)
{
    // The answer itself is not read: DrawValidCode takes the picture from the hub at the next
    // paint, so the hub must hold the new one by then.
    if (resp != nullptr && GetSafeHwnd() != nullptr)
        InvalidateRect(&m_rcValidCode, TRUE);
}

void CDlgMonitorLogin::OnUserLogIn(CRespUserLogIn* resp)
{
    if (resp == nullptr)
        return;
    // A refusal leaves the dialog open with the service's message, so the operator can try again.
    // Code 2020 also fetches a new picture; after other codes the present one stays.
    if (resp->code != 0)
    {
        SetStatus(resp->message);
        if (resp->code == 2020)
            RequestValidCode(*CHttpDataManager::GetInstance());
        return;
    }
    SetStatus(L"连接行情服务器...");
    CQuoteDataManager* quotes = m_core.m_pQuoteDataManager;
    if (quotes == nullptr)
        return;
    // The order matters: the tree is built and the server address set before Connect starts the
    // traffic that depends on them. The dialog then stays open, and only OnQuoteReady closes it
    // with IDOK.
    quotes->BuildMarketTree();
    quotes->SetQuoteServer(m_core.m_quoteServer.ip, m_core.m_quoteServer.port);
    CProxyInfo proxy;
    quotes->Connect(&proxy);
}

LRESULT CDlgMonitorLogin::OnQuoteReady(WPARAM, LPARAM)
{
    SetStatus(L"行情请求成功");
    // Read from the edit at this moment, so the name saved is the one the box holds now. It must
    // happen while the controls still exist.
    m_editAccount.GetWindowText(m_strUserName);
    SaveRememberedUser(RememberedUserPath, m_strUserName, m_bRemember);

    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    CReqUserRights rights;
    // The hub has the token from the accepted login, so this request cannot be made any earlier.
    // Its answer is not handled in this class, which overrides only the slots for the code picture
    // and the login.
    rights.m_token = hub.GetLoginToken();
    hub.SendWithToken(&rights);
    // Only ends the modal loop; the window is destroyed after this handler has returned.
    EndDialog(IDOK);
    return 0;
}

void CDlgMonitorLogin::OnDestroy()
{
    // Nothing may reach the dialog's controls once they are gone.
    if (m_bListening)
    {
        CHttpDataManager::GetInstance()->RemoveListener(this);
        // Cleared so that the destructor does not remove the listener a second time.
        m_bListening = false;
    }
    // Without this the quote manager would keep the handle of a window that no longer exists.
    if (m_core.m_pQuoteDataManager != nullptr)
        m_core.m_pQuoteDataManager->SetLoginWnd(nullptr);
    CDialog::OnDestroy();
    // The object deletes itself together with its window, so the pointer is dropped here.
    // SetStatus, GetStatusText and the destructor all test for null and then leave it alone.
    m_pStatus = nullptr;
}

// ---- Mouse --------------------------------------------------------------------------------------

CNCButton* CDlgMonitorLogin::ButtonAt(CPoint point)
{
    // Goes through the buttons by ascending id, and the first enabled one that holds the point
    // wins. The point is in client coordinates.
    for (auto& entry : m_mapButton)
    {
        if (entry.second.GetRect().PtInRect(point) && entry.second.IsEnable())
            return &entry.second;
    }
    return nullptr;
}

LRESULT CDlgMonitorLogin::OnNcHitTest(CPoint point)
{
    // This message carries screen coordinates, while the buttons' rectangles are in client
    // coordinates.
    ScreenToClient(&point);
    // Calling the rest of the surface a caption lets the operator drag the window by it. Only
    // points over an enabled button count as client area, so only there do the two mouse handlers
    // below receive clicks.
    return ButtonAt(point) != nullptr ? HTCLIENT : HTCAPTION;
}

void CDlgMonitorLogin::OnLButtonDown(UINT, CPoint point)
{
    if (CNCButton* button = ButtonAt(point))
        button->LButtonDown(button->GetControlId() != IdValidCodeImage);
}

void CDlgMonitorLogin::OnLButtonUp(UINT, CPoint point)
{
    if (CNCButton* button = ButtonAt(point))
        button->LButtonUp(button->GetControlId() != IdValidCodeImage);
}

// ---- Painting -----------------------------------------------------------------------------------

void CDlgMonitorLogin::OnPaint()
{
    // Everything is drawn on WM_ERASEBKGND, which beginning the paint sends when it is due.
    CPaintDC dc(this);
}

BOOL CDlgMonitorLogin::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap bitmap;
    // Made from the target context: a new memory context holds a one-pixel monochrome bitmap, and
    // a bitmap made to match that would have no colours.
    bitmap.CreateCompatibleBitmap(pDC, client.Width(), client.Height());
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.SetBkMode(TRANSPARENT);
    CRect clip;
    // Asked of the target, since the memory context knows nothing of the region being repainted.
    pDC->GetClipBox(&clip);
    DrawBackground(memory, client, clip);
    // The finished picture is copied in one step, so the half-drawn background is never seen.
    pDC->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // The bitmap must be out of the context before its destructor runs, as GDI does not delete a
    // selected bitmap.
    memory.SelectObject(oldBitmap);
    // The background covered the controls (some draw on it transparently): they paint again.
    // Not when a control asked for the background under it (into a memory context).
    if (::WindowFromDC(pDC->GetSafeHdc()) == GetSafeHwnd())
    {
        for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
            child->Invalidate(FALSE);
    }
    // Tells Windows that the background is done, so it does not fill it again.
    return TRUE;
}

void CDlgMonitorLogin::DrawBackground(CDC& dc, const CRect& client, const CRect& clip)
{
    // Covers the whole area first, so a missing background picture leaves a plain colour and not
    // leftover pixels.
    dc.FillSolidRect(&client, CaptionBackground);
    // Lives until this method returns, so GDI+ has finished with the context before the caller
    // copies from it with GDI.
    Gdiplus::Graphics graphics(dc.GetSafeHdc());
    int top = TopBackgroundFallbackHeight;
    if (m_pImgTopBk != nullptr)
    {
        // The bottom picture starts where the top one ends; without a top picture the fallback
        // height of 244 keeps it in place.
        top = static_cast<int>(m_pImgTopBk->GetHeight());
        // Source and target rectangles have the same size in pixels, so the picture is not scaled
        // by its stored resolution. Whatever is wider than the client area is cut off.
        graphics.DrawImage(m_pImgTopBk, Gdiplus::Rect(0, 0, client.Width(), top), 0, 0, client.Width(), top,
                           Gdiplus::UnitPixel);
    }
    if (m_pImgBottomBk != nullptr)
    {
        const int height = static_cast<int>(m_pImgBottomBk->GetHeight());
        graphics.DrawImage(m_pImgBottomBk, Gdiplus::Rect(0, top, client.Width(), height), 0, 0, client.Width(),
                           height, Gdiplus::UnitPixel);
    }
    if (!m_strServerName.IsEmpty())
    {
        Gdiplus::FontFamily family(GdiplusFaceOf(L"宋体"));
        Gdiplus::Font font(&family, 10.1f, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
        Gdiplus::SolidBrush brush(Gdiplus::Color(255, 49, 49, 49));
        Gdiplus::StringFormat format;
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        format.SetTrimming(Gdiplus::StringTrimmingNone);
        graphics.DrawString(m_strServerName.GetString(), m_strServerName.GetLength(), &font,
                            Gdiplus::RectF(52, 280, 240, 30), &format, &brush);
    }
    for (auto& entry : m_mapButton)
    {
        CNCButton& button = entry.second;
        CRect rect = button.GetRect();
        CRect overlap;
        // The code picture's button only catches clicks: the picture is drawn below.
        if (entry.first == IdValidCodeImage)
            continue;
        // An empty clip rectangle means that everything is to be drawn.
        if (button.IsVisiable() && (clip.IsRectEmpty() || overlap.IntersectRect(&rect, &clip)))
            button.DrawButton(&graphics);
    }
    // Each erase drops the last picture, so a pointer from GetValidCodeImage holds only until the
    // next one. In dynamic password mode it stays null.
    delete m_pImgValidCode;
    m_pImgValidCode = nullptr;
    if (m_nLoginMode == ModeValidCode)
        DrawValidCode(graphics);
}

// The cached picture is decoded for every paint, so a new code shows at the next one. Any size
// of picture is shown as long as its text stays within a sane bound.
void CDlgMonitorLogin::DrawValidCode(Gdiplus::Graphics& graphics)
{
    const CString base64 = CHttpDataManager::GetInstance()->GetValidCode();
    // Refuses text above 1,048,576 characters, about 768 KB of picture data. The test for empty
    // text also means there is a first character to point at below.
    if (base64.IsEmpty() || base64.GetLength() > MaxValidCodeBase64)
        return;
    std::string utf8;
    UnicodeToUtf8(base64.GetString(), utf8);
    m_pImgValidCode = TransBase64CodeToImage(&utf8[0]);
    // Text that does not decode to a picture leaves the place blank; a click there still asks for
    // a new code.
    if (m_pImgValidCode == nullptr)
        return;
    // At its own size; a picture larger than its place is scaled down to fit it.
    const double width = m_pImgValidCode->GetWidth();
    const double height = m_pImgValidCode->GetHeight();
    double scale = 1.0;
    // The place is 90 x 31. A picture of 180 x 62 gets the scale 0.5 and fills it; one of 120 x 31
    // gets the smaller of 0.75 and 1 and is drawn 90 x 23.25. Smaller pictures are not enlarged,
    // and the top left corner stays fixed.
    if (width > m_rcValidCode.Width() || height > m_rcValidCode.Height())
        scale = std::min(m_rcValidCode.Width() / width, m_rcValidCode.Height() / height);
    graphics.DrawImage(m_pImgValidCode, Gdiplus::RectF(static_cast<Gdiplus::REAL>(m_rcValidCode.left),
                                                       static_cast<Gdiplus::REAL>(m_rcValidCode.top),
                                                       static_cast<Gdiplus::REAL>(width * scale),
                                                       static_cast<Gdiplus::REAL>(height * scale)));
}
