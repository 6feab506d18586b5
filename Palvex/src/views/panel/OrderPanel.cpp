// The order panel's controls: creation, layout, painting and the forwarded messages.
#include "views/panel/OrderPanel.h"

#include "hub/HttpDataManager.h"
#include "views/TextButton.h"

#include <Trevix/GdiplusFace.h>
#include <Trevix/FontFactory.h>
#include <Trevix/GridCellSys.h>
#include <Trevix/IIoViewBase.h>

#include <gdiplus.h>

#include <algorithm>
#include <vector>

namespace
{
const COLORREF kPanelBack = RGB(239, 239, 239);
const COLORREF kLabelText = RGB(50, 50, 50);
const COLORREF kItemText = RGB(61, 69, 76);
const int kPanelMinWidth = 405;

// The ladder's labels; rows 1 to 4 and 7 to 10 name the depth instead (DepthLabel).
const wchar_t* const kLadderLabels[12] = {L"涨停:", nullptr, nullptr, nullptr, nullptr, L"卖一:",
                                          L"买一:", nullptr, nullptr, nullptr, nullptr, L"跌停:"};
// A zero means the row takes its fixed text from kLadderLabels, and a positive number goes to
// DepthLabel. The depths mirror around rows 5 and 6: row 1 is depth 4, row 4 is depth 1, row 7 is
// depth 1 again. A row with a null label needs a depth above zero here, so change both tables
// together.
const int kLadderDepth[12] = {0, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 0};
const int kLadderWidths[3] = {48, 48, 44};
const int kLabelPadding = 10; // left padding of the label column
const int kCellMargin = 2;    // a system cell's margin on each side
// Depth digits 1 to 4, best first: the sans-serif circled digits, else the circled digits most
// CJK faces have, else plain digits.
const wchar_t* const kDepthDigits[] = {L"➀➁➂➃", L"①②③④", L"1234"};

// The depth counts from 1 and must stay within the string, which has four digits in each
// kDepthDigits entry. Depth 3 with "1234" reads digits[2] and gives "超3 :"; depth 0 would read
// before the string.
CString DepthLabel(const wchar_t* digits, int depth)
{
    CString label(L"超");
    label += digits[depth - 1];
    label += L" :";
    return label;
}

// The first digits the label font draws (a face without the glyphs would draw boxes) whose
// labels fit the label column unclipped; plain digits when none does.
const wchar_t* ChooseDepthDigits(const LOGFONTW& font)
{
    // The text has 48 - 2 * 2 - 10 = 34 pixels, so a change to the column width, the margin or the
    // padding can change which digits are chosen.
    const int room = kLadderWidths[0] - 2 * kCellMargin - kLabelPadding;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HFONT handle = ::CreateFontIndirectW(&font);
    HGDIOBJ old = ::SelectObject(dc, handle);
    // Plain digits are also the last candidate in the loop, but starting from them means there is
    // a result even when they fail the glyph or width test themselves.
    const wchar_t* chosen = kDepthDigits[2];
    for (const wchar_t* digits : kDepthDigits)
    {
        const int length = static_cast<int>(wcslen(digits));
        // GetGlyphIndicesW marks a missing glyph with 0xFFFF under this flag. One missing glyph
        // rejects the whole set, and so does a return value other than the length, which is how a
        // failed call shows.
        std::vector<WORD> glyphs(length, 0xFFFF);
        if (::GetGlyphIndicesW(dc, digits, length, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) !=
                static_cast<DWORD>(length) ||
            std::find(glyphs.begin(), glyphs.end(), 0xFFFF) != glyphs.end())
            continue;
        // The widest of the four labels decides, so that the ladder uses one style of digits in
        // all its depth rows instead of mixing them.
        int widest = 0;
        for (int depth = 1; depth <= length; ++depth)
        {
            const CString label = DepthLabel(digits, depth);
            SIZE size = {};
            ::GetTextExtentPoint32W(dc, label, label.GetLength(), &size);
            widest = std::max<int>(widest, size.cx);
        }
        if (widest <= room)
        {
            chosen = digits;
            break;
        }
    }
    ::SelectObject(dc, old);
    ::DeleteObject(handle);
    ::DeleteDC(dc);
    return chosen;
}

const wchar_t* PanelFace()
{
    return gFontFactory.GetExistFontName(L"微软雅黑");
}

// Clearing the structure first matters for the face name: at most LF_FACESIZE - 1 characters are
// copied, and the zeroed last element then ends even a name that was cut. A positive height asks
// GDI for a cell height, not a character height.
void MakePanelFont(LOGFONTW& font, int height, int weight)
{
    font = LOGFONTW();
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfQuality = 2;
    font.lfPitchAndFamily = 0x12;
    wcsncpy(font.lfFaceName, PanelFace(), LF_FACESIZE - 1);
}
} // namespace

COrderPanel::COrderPanel() = default;

COrderPanel::~COrderPanel()
{
    // The flag is set only when Create found the hub and registered. The hub is fetched again here
    // because GetInstance may return null by now. Without the removal the hub could still call a
    // destroyed panel.
    if (m_bListening)
    {
        if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
            hub->RemoveListener(this);
    }
    delete m_pBtnImage;
}

// The label gets an empty rectangle, as its place comes from Layout. The other controls created
// here also depend on Layout for their final position.
void COrderPanel::CreateLabel(CBeautifulStatic& label, const wchar_t* text, UINT id)
{
    label.Create(text, WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(), m_pView, id);
    label.SetBKColor(kPanelBack);
    label.SetTextColor(kLabelText);
    label.SetFontName(PanelFace());
    label.SetFontSize(12);
}

// The box must already have its window, and m_fontCombo must already be built, because the font
// handle is sent to it as a message. Create therefore makes the fonts before any box.
void COrderPanel::StyleBox(CComboBoxCheck& box)
{
    box.SendMessage(WM_SETFONT, (WPARAM)(HFONT)m_fontCombo.GetSafeHandle(), TRUE);
    box.SetBorder(1, RGB(130, 130, 130));
    box.SetResID(0);
    box.SetDrawRightType((CComboBoxCheck::E_DRRT)1);
    box.SetBkGroundColor(RGB(255, 255, 255));
    box.SetSelectedColor(RGB(166, 205, 252));
    box.SendMessage(CB_SETMINVISIBLE, 20, 0);
    box.SetNeedShowRightRect(true);
}

void COrderPanel::CreateCheck(CCheckBox& check, const wchar_t* text, UINT id)
{
    check.Create(text, WS_CHILD | WS_VISIBLE | 0x210, CRect(), m_pView, id);
    check.SetUseDefImge();
    check.SetFont(&m_baseFont);
    check.SetTextBkColor(kPanelBack);
    check.SetTextColor(kLabelText, kLabelText);
}

void COrderPanel::CreateRadio(CDibRadioButton& radio, const wchar_t* text, COLORREF colour, UINT id, bool checked)
{
    radio.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), m_pView, id);
    radio.SetTextColor(colour);
    radio.SetTextFoucusColor(colour);
    radio.SetOriginalTxtColor(colour);
    radio.SetBackColor(kPanelBack);
    radio.SetTransparentBk(FALSE);
    radio.SetText(text);
    radio.SetTextFont(12, PanelFace(), 600, TRUE);
    // The panel un-checks the other two itself; a posted un-check would also reach the books'
    // radios, which share the view as parent.
    radio.SetNeedPostUnchekMessage(false);
    radio.SendMessage(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// These buttons are not moved or shown as windows: Layout gives them rectangles, Paint draws them
// and OnMouse passes them the mouse. The sub-caption set here stays until SetButtonTexts writes
// over it.
void COrderPanel::CreateTradeButton(CNCButton& button, const wchar_t* caption, UINT id, COLORREF colour)
{
    CRect rect;
    button.CreateButton(caption, &rect, m_pView, m_pBtnImage, 3, id, NULL, NULL, L"");
    button.SetCaption(caption, 0, 0);
    button.SetSubCaption(L"123.400", 0);
    CNCButton::T_NcFont font;
    font.m_StrName = GdiplusFaceOf(L"Arial");  // the buttons draw with GDI+
    font.m_Size = 22;
    font.m_iStyle = 0;
    font.m_bHCenter = 1;
    font.m_bVCenter = 1;
    button.SetFont(font);
    font.m_Size = 12;
    button.SetSubFont(font);
    // A COLORREF keeps red in its low byte, where ARGB keeps blue. RGB(246, 1, 0) is 0x000001F6,
    // so read as ARGB it would be a blue with zero alpha. Converting it properly to a
    // Gdiplus::Color would swap red and blue on the button.
    const Gdiplus::Color text(static_cast<Gdiplus::ARGB>(colour)); // the button reads it as a COLORREF
    button.SetTextColor(text, text, text);
}

// The order counts: fonts come first because the controls take them, then the controls, then the
// price types, which write to the price box and both trade buttons. Registering with the hub comes
// last, so that an answer finds the controls in place.
void COrderPanel::Create(CWnd* view)
{
    m_pView = view;
    // The test keeps a second call from leaking the first image. The path is relative to the
    // current directory, and a failed load still leaves a non-null object, which is why Layout
    // asks for GetLastStatus.
    if (m_pBtnImage == nullptr)
        m_pBtnImage = new Gdiplus::Image(L"image//btn.png");

    LOGFONTW font;
    MakePanelFont(font, 18, 500);
    m_fontCombo.CreateFontIndirect(&font);
    MakePanelFont(font, 20, 500);
    m_fontEdit.CreateFontIndirect(&font);
    MakePanelFont(m_baseFont, 18, 400);

    CreateLabel(m_staticContract, L"合约:", IDC_PANEL_CONTRACT_LABEL);
    // This box is created without WS_VISIBLE. It shares its rectangle with m_comboContract, and
    // the two take turns: the list of contracts is up only while the operator is choosing.
    m_comboContractList.Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, CRect(0, 0, 0, 200),
                               view, IDC_PANEL_CONTRACT_LIST);
    StyleBox(m_comboContractList);
    m_comboContract.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_OWNERDRAWFIXED,
                           CRect(0, 0, 0, 200), view, IDC_PANEL_CONTRACT);
    StyleBox(m_comboContract);
    CreateCheck(m_checkLock, L"锁定", IDC_PANEL_LOCK);

    CreateLabel(m_staticOpenClose, L"开平:", IDC_PANEL_OPENCLOSE_LABEL);
    CreateRadio(m_radioOpen, L"开仓", RGB(84, 84, 84), IDC_PANEL_OPEN, true);
    CreateRadio(m_radioClose, L"平仓", RGB(193, 74, 192), IDC_PANEL_CLOSE, false);
    CreateRadio(m_radioCloseToday, L"平今", RGB(47, 109, 194), IDC_PANEL_CLOSE_TODAY, false);
    CreateCheck(m_checkAuto, L"自动", IDC_PANEL_AUTO);

    CreateLabel(m_staticVolume, L"数量:", IDC_PANEL_VOLUME_LABEL);
    m_editVolume.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_MULTILINE, CRect(), view,
                        IDC_PANEL_VOLUME);
    m_editVolume.SendMessage(WM_SETFONT, (WPARAM)(HFONT)m_fontEdit.GetSafeHandle(), TRUE);
    m_editVolume.SetBorderColor(RGB(130, 130, 130), RGB(78, 155, 255), RGB(78, 155, 255), false);
    // No buddy window is attached, so the arrows do not change the edit themselves. Each step
    // arrives as UDN_DELTAPOS in OnNotify, which hands it to OnVolumeStep.
    m_spinVolume.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, CRect(), view, IDC_PANEL_VOLUME_SPIN);
    m_editVolume.SetWindowText(L"1");

    CreateLabel(m_staticPrice, L"价格:", IDC_PANEL_PRICE_LABEL);
    m_comboPrice.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_OWNERDRAWVARIABLE,
                        CRect(0, 0, 0, 200), view, IDC_PANEL_PRICE);
    StyleBox(m_comboPrice);
    m_comboPrice.SetOnlyFloat(true);
    m_spinPrice.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, CRect(), view, IDC_PANEL_PRICE_SPIN);

    MakeTextButton(m_btnReset, view, CRect(), IDC_PANEL_RESET, L"复位");
    CreateTradeButton(m_btnBuy, L"买入", IDC_PANEL_BUY, RGB(246, 1, 0));
    CreateTradeButton(m_btnSell, L"卖出", IDC_PANEL_SELL, RGB(0, 153, 1));

    CreateLadder();

    FillPriceTypes();
    if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
    {
        hub->AddListener(this);
        m_bListening = true;
    }
}

void COrderPanel::CreateLadder()
{
    m_gridLadder.Create(CRect(), m_pView, IDC_PANEL_LADDER, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    // A view that does not implement IIoViewBase gives null here. The ladder is still built, just
    // without the view's fonts for its default cells.
    IIoViewBase* ioView = dynamic_cast<IIoViewBase*>(m_pView);
    if (ioView != nullptr)
        m_gridLadder.SetIoViewBase(ioView);
    m_gridLadder.SetTextColor(RGB(160, 160, 160));
    m_gridLadder.GetDefaultCell(FALSE, FALSE)->SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    m_gridLadder.EnablePolygonCorner(false);
    m_gridLadder.SetHeaderSort(FALSE);
    m_gridLadder.SetDonotScrollToNonExistCell(3);
    m_gridLadder.ShowGridLine(0);
    m_gridLadder.SetDrawFixedCellGridLineAsNormal(0);
    m_gridLadder.SetRowHeightFixed(1);
    m_gridLadder.SetSingleRowSelection(1);
    m_gridLadder.SetDrawSelectedCellStyle(0);
    m_gridLadder.SetGridBkColor(RGB(230, 230, 230));
    // SetLadderLabels does nothing unless the grid has exactly 12 rows and 3 columns, so both
    // counts must be set before it is called and changed in both places.
    m_gridLadder.SetRowCount(12);
    m_gridLadder.SetColumnCount(3);
    m_gridLadder.SetFixedRowCount(0);
    if (ioView != nullptr)
    {
        m_gridLadder.GetDefaultCell(FALSE, FALSE)->SetFont(ioView->GetIoViewFont(ESFBig));
        m_gridLadder.GetDefaultCell(TRUE, FALSE)->SetFont(ioView->GetIoViewFont(ESFNormal));
        m_gridLadder.GetDefaultCell(FALSE, TRUE)->SetFont(ioView->GetIoViewFont(ESFNormal));
        m_gridLadder.GetDefaultCell(TRUE, TRUE)->SetFont(ioView->GetIoViewFont(ESFNormal));
    }
    m_gridLadder.SetAutoHideFragmentaryCell(1);
    SetLadderLabels();
}

void COrderPanel::SetLadderLabels()
{
    if (m_gridLadder.GetRowCount() != 12 || m_gridLadder.GetColumnCount() != 3)
        return;
    const wchar_t* digits = ChooseDepthDigits(m_baseFont);
    for (int row = 0; row < 12; ++row)
    {
        // Row 2 has depth 3, so with circled digits it reads "超③ :". Row 5 has depth 0 and reads
        // "卖一:" from the fixed labels.
        const CString label =
            kLadderDepth[row] > 0 ? DepthLabel(digits, kLadderDepth[row]) : CString(kLadderLabels[row]);
        m_gridLadder.SetRowHeight(row, 18);
        for (int col = 0; col < 3; ++col)
        {
            // The type is set before the cell is fetched, so that the styling below reaches the
            // cell as it stands after the change.
            m_gridLadder.SetCellType(row, col, RUNTIME_CLASS(CGridCellSys));
            CGridCellBase* cell = m_gridLadder.GetCell(row, col);
            if (cell == nullptr)
                continue;
            cell->SetFormat(DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            cell->SetBackClr(RGB(230, 230, 230));
            cell->SetTextClr(RGB(51, 51, 51));
            cell->SetFont(&m_baseFont);
            // Columns 1 and 2 get their style here but no text. The padding used for column 0 is
            // the one ChooseDepthDigits subtracted when it measured the labels.
            if (col == 0)
            {
                cell->SetTextPadding(CRect(kLabelPadding, 0, 0, 0));
                cell->SetText(label);
            }
        }
    }
    for (int col = 0; col < 3; ++col)
        m_gridLadder.SetColumnWidth(col, kLadderWidths[col]);
}

void COrderPanel::FillPriceTypes()
{
    // Emptying the box first keeps a second fill from doubling the items. Item i must be price
    // type i, because OnCommand passes the selected index straight on as the type.
    m_comboPrice.DeleteAll();
    for (int i = 0; i < PtCount; ++i)
        m_comboPrice.AddItemEx(PanelPriceTypeText(i), L"", PanelPriceTypeText(i), kItemText);
    // This has to follow the loop: ChoosePriceType ignores an index that is not below the number
    // of items in the box.
    ChoosePriceType(PtOpposite);
}

// The child windows are tested one by one, so a layout that comes before Create does not touch
// missing windows. Both contract boxes are hidden, whichever was up.
void COrderPanel::Hide()
{
    CWnd* windows[] = {&m_staticContract, &m_comboContract, &m_comboContractList, &m_checkLock,
                       &m_staticOpenClose, &m_radioOpen, &m_radioClose, &m_radioCloseToday,
                       &m_checkAuto, &m_staticVolume, &m_editVolume, &m_spinVolume,
                       &m_staticPrice, &m_comboPrice, &m_spinPrice, &m_gridLadder};
    for (CWnd* wnd : windows)
    {
        if (::IsWindow(wnd->GetSafeHwnd()))
            wnd->ShowWindow(SW_HIDE);
    }
    m_btnReset.SetVisiable(FALSE);
    m_btnBuy.SetVisiable(FALSE);
    m_btnSell.SetVisiable(FALSE);
}

void COrderPanel::Layout(const RECT& area)
{
    const int x0 = area.left, y0 = area.top;
    // The limit itself is too narrow: a width of 405 hides the panel and 406 shows it. The
    // ladder's right edge lies at x0 + 405. An area without height hides the panel too.
    if (area.right - x0 <= kPanelMinWidth || area.bottom - y0 <= 0)
    {
        Hide();
        return;
    }
    // A panel hidden by a narrow view comes back when the view is wide enough again.
    CWnd* shown[] = {&m_staticContract, &m_checkLock, &m_staticOpenClose, &m_radioOpen, &m_radioClose,
                     &m_radioCloseToday, &m_checkAuto, &m_staticVolume, &m_editVolume, &m_spinVolume,
                     &m_staticPrice, &m_comboPrice, &m_spinPrice, &m_gridLadder};
    for (CWnd* wnd : shown)
    {
        if (::IsWindow(wnd->GetSafeHwnd()) && !wnd->IsWindowVisible())
            wnd->ShowWindow(SW_SHOW);
    }
    // While the list of contracts is up, the contract box stays hidden. Both use the same
    // rectangle, so showing it would put two boxes on top of each other in the middle of a choice.
    if (::IsWindow(m_comboContract.GetSafeHwnd()) && !m_comboContractList.IsWindowVisible())
        m_comboContract.ShowWindow(SW_SHOW);
    m_btnReset.SetVisiable(TRUE);
    m_btnBuy.SetVisiable(TRUE);
    m_btnSell.SetVisiable(TRUE);

    m_staticContract.MoveWindow(x0 + 15, y0 + 20, 35, 25);
    m_comboContractList.MoveWindow(x0 + 51, y0 + 22, 145, 21);
    m_comboContract.MoveWindow(x0 + 51, y0 + 22, 145, 21);
    m_checkLock.MoveWindow(x0 + 201, y0 + 24, 50, 21);
    m_staticOpenClose.MoveWindow(x0 + 15, y0 + 55, 35, 25);
    m_checkAuto.MoveWindow(x0 + 201, y0 + 57, 50, 21);
    // Integer division gives 48. With starts 50 pixels apart the radios cover 52 to 100, 102 to
    // 150 and 152 to 200, which leaves gaps of 2 pixels and ends just before the check box at 201.
    const int w = (151 - 6) / 3;
    m_radioOpen.MoveWindow(x0 + 52, y0 + 55, w, 25);
    m_radioClose.MoveWindow(x0 + 102, y0 + 55, w, 25);
    m_radioCloseToday.MoveWindow(x0 + 152, y0 + 55, w, 25);
    m_staticVolume.MoveWindow(x0 + 15, y0 + 90, 35, 25);
    m_editVolume.MoveWindow(x0 + 51, y0 + 90, 130, 25);
    m_spinVolume.MoveWindow(x0 + 181, y0 + 90, 15, 26);
    m_staticPrice.MoveWindow(x0 + 15, y0 + 125, 35, 25);
    m_comboPrice.MoveWindow(x0 + 51, y0 + 125, 130, 24);
    m_spinPrice.MoveWindow(x0 + 181, y0 + 126, 15, 23);

    // These sizes serve when the image is missing or failed to load. Otherwise a button is as wide
    // as the image and a third of its height, the 3 matching the count given to CreateButton: an
    // image of 91 by 237 gives 91 by 79.
    int width = 91, height = 79;
    if (m_pBtnImage != nullptr && m_pBtnImage->GetLastStatus() == Gdiplus::Ok && m_pBtnImage->GetWidth() > 0)
    {
        width = (int)m_pBtnImage->GetWidth();
        height = (int)(m_pBtnImage->GetHeight() / 3);
    }
    CRect reset(x0 + 15, y0 + 160, x0 + 65, y0 + 185);
    CRect buy(x0 + 70, y0 + 160, x0 + 70 + width, y0 + 160 + height);
    // With a width of 91 the buy button spans 70 to 161 and the sell button 166 to 257. An image
    // wider than 95 pixels would push the sell button into the ladder, which starts at 266.
    CRect sell(x0 + 75 + width, y0 + 160, x0 + 75 + 2 * width, y0 + 160 + height);
    m_btnReset.SetRect(&reset);
    m_btnBuy.SetRect(&buy);
    m_btnSell.SetRect(&sell);

    // With a button height of 79 this is 216 pixels, exactly the 12 rows of 18 set in
    // SetLadderLabels. m_rcLadder holds the same rectangle, so the two lines must change together.
    m_gridLadder.MoveWindow(x0 + 266, y0 + 22, 139, 160 + height - 1 - 22);
    m_rcLadder = CRect(x0 + 266, y0 + 22, x0 + 405, y0 + 159 + height);
}

// Only the three buttons are drawn, since the other controls are child windows that paint
// themselves. They are drawn on every call, whatever the clip.
void COrderPanel::Paint(HDC dc, const RECT& clip)
{
    (void)clip;
    Gdiplus::Graphics graphics(dc);
    m_btnReset.DrawButton(&graphics);
    m_btnBuy.DrawButton(&graphics);
    m_btnSell.DrawButton(&graphics);
}

bool COrderPanel::OnMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    // The casts to short keep the sign: a position left of or above the view is negative, and
    // LOWORD alone would turn -1 into 65535.
    CPoint point((short)LOWORD(lParam), (short)HIWORD(lParam));
    CNCButton* buttons[] = {&m_btnReset, &m_btnBuy, &m_btnSell};
    switch (message)
    {
    case WM_LBUTTONDOWN:
        for (CNCButton* button : buttons)
        {
            if (button->PtInButton(point, 0))
            {
                m_pPressed = button;
                button->LButtonDown(TRUE);
                return true;
            }
        }
        return false;
    case WM_LBUTTONUP:
        if (m_pPressed != nullptr)
        {
            // The release goes to the button that took the press, wherever the mouse is now. The
            // member is cleared before the call, so that a mouse message handled during LButtonUp
            // does not find a button still held.
            CNCButton* pressed = m_pPressed;
            m_pPressed = nullptr;
            pressed->LButtonUp(TRUE);
            return true;
        }
        return false;
    case WM_MOUSEMOVE:
    {
        bool inside = false;
        // The loop does not stop at the first hit: moving straight from buy to sell must tell one
        // button that the mouse left and the other that it came.
        for (CNCButton* button : buttons)
        {
            if (button->PtInButton(point, 0))
            {
                button->MouseHover(TRUE);
                inside = true;
            }
            else
            {
                button->MouseLeave(TRUE);
            }
        }
        return inside;
    }
    default:
        return false;
    }
}

bool COrderPanel::OnCommand(WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    switch (id)
    {
    case IDC_PANEL_OPEN:
        CheckOpenClose(OcOpen);
        return true;
    case IDC_PANEL_CLOSE:
        CheckOpenClose(OcClose);
        return true;
    case IDC_PANEL_CLOSE_TODAY:
        CheckOpenClose(OcCloseToday);
        return true;
    case IDC_PANEL_LOCK:
    {
        // Both boxes follow the lock, also the hidden one, so that it is in the right state when
        // it takes its turn.
        const BOOL enable = !m_checkLock.GetChecked();
        m_comboContract.EnableWindow(enable);
        m_comboContractList.EnableWindow(enable);
        return true;
    }
    case IDC_PANEL_CONTRACT:
        if (code == CBN_SELCHANGE)
            OnProductChosen();
        else if (code == CBN_KILLFOCUS)
            TakeTypedCode();
        return true;
    case IDC_PANEL_CONTRACT_LIST:
        if (code == CBN_SELCHANGE)
            OnContractChosen();
        return true;
    case IDC_PANEL_PRICE:
        // Without this test the text ShowPriceType writes could come back as CBN_EDITCHANGE and be
        // stored as a typed price, which would then override the price type just chosen.
        if (m_bSettingPrice)
            return true;
        if (code == CBN_SELCHANGE)
        {
            ChoosePriceType(m_comboPrice.GetCurSel());
        }
        else if (code == CBN_EDITCHANGE)
        {
            CString text;
            m_comboPrice.GetWindowText(text);
            m_model.TypePrice(text);
            SetButtonTexts(text, text);
        }
        return true;
    case IDC_PANEL_RESET:
        OnReset();
        return true;
    case IDC_PANEL_BUY:
    case IDC_PANEL_SELL:
        PressTradeButton(id == IDC_PANEL_BUY);
        return true;
    // These count as handled though nothing happens now: the check box and the volume are read
    // when they are needed, as in OnReset and OnVolumeStep.
    case IDC_PANEL_AUTO:
    case IDC_PANEL_VOLUME:
        return true;
    default:
        return false;
    }
}

bool COrderPanel::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    (void)wParam;
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // The code is tested before the second cast, because the larger NMUPDOWN structure comes only
    // with UDN_DELTAPOS.
    if (header == nullptr || header->code != UDN_DELTAPOS)
        return false;
    const NMUPDOWN* upDown = reinterpret_cast<const NMUPDOWN*>(lParam);
    if (header->idFrom == IDC_PANEL_VOLUME_SPIN)
        OnVolumeStep(upDown->iDelta);
    else if (header->idFrom == IDC_PANEL_PRICE_SPIN)
        OnPriceStep(upDown->iDelta);
    else
        return false;
    // Zero lets the up-down control go on with its own position change; a nonzero result would
    // stop it.
    if (result != nullptr)
        *result = 0;
    return true;
}

void COrderPanel::OnTimer()
{
    if (!::IsWindow(m_comboContract.GetSafeHwnd()))
        return;
    CString text;
    m_comboContract.GetWindowText(text);
    if (text.IsEmpty())
    {
        // An abandoned choice returns to the panel's contract, which it never changed.
        const bool choosing = m_comboContractList.IsWindowVisible() != FALSE;
        // Visibility was read before this line because hiding the list would make the answer
        // false. When no choice was under way, a contract box the operator emptied stays empty.
        m_comboContractList.ShowWindow(SW_HIDE);
        m_comboContract.ShowWindow(SW_SHOW);
        if (choosing)
            ShowContractCode();
    }
}

bool COrderPanel::PreTranslateKey(MSG* msg)
{
    if (msg == nullptr || msg->message != WM_KEYDOWN || (msg->wParam != VK_RETURN && msg->wParam != VK_TAB))
        return false;
    HWND box = m_comboContract.GetSafeHwnd();
    // The keyboard focus is usually in the combo box's inner edit, so a key meant for a child of
    // the box counts as well as one for the box itself.
    if (!::IsWindow(box) || (msg->hwnd != box && !::IsChild(box, msg->hwnd)))
        return false;
    if (::SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0)
        return false; // the list of products takes its own keys
    if (msg->wParam == VK_TAB)
        m_editVolume.SetFocus(); // leaving the box takes its code (CBN_KILLFOCUS)
    // Enter leaves the focus in the box, so no CBN_KILLFOCUS follows and the code has to be taken
    // here. Returning true keeps the key from being processed further.
    TakeTypedCode();
    return true;
}

// All three radios are written each time, which leaves exactly one checked. They do not un-check
// each other, so a change of one alone could leave two checked.
void COrderPanel::CheckOpenClose(E_OpenClose openClose)
{
    m_radioOpen.SendMessage(BM_SETCHECK, openClose == OcOpen ? BST_CHECKED : BST_UNCHECKED, 0);
    m_radioClose.SendMessage(BM_SETCHECK, openClose == OcClose ? BST_CHECKED : BST_UNCHECKED, 0);
    m_radioCloseToday.SendMessage(BM_SETCHECK, openClose == OcCloseToday ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Close-today is the answer whenever neither of the first two is checked. The casts only let this
// const method send messages that read a state.
E_OpenClose COrderPanel::GetOpenClose() const
{
    if (const_cast<CDibRadioButton&>(m_radioOpen).SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED)
        return OcOpen;
    if (const_cast<CDibRadioButton&>(m_radioClose).SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED)
        return OcClose;
    return OcCloseToday;
}

// An index of -1, which a combo box gives for no selection, is ignored and leaves everything as it
// was. The model changes first, since the price box and the button texts are then derived from it.
void COrderPanel::ChoosePriceType(int index)
{
    if (index < 0 || index >= m_comboPrice.GetCount())
        return;
    m_model.ChoosePriceType(index);
    ShowPriceType();
    RefreshButtonTexts(m_model.GetContract());
}

void COrderPanel::ShowPriceType()
{
    const int index = m_model.GetPriceType();
    // The flag covers notifications that arrive during the two calls below. It must be cleared
    // again at once, or the operator's own changes to the price would be ignored.
    m_bSettingPrice = true;
    m_comboPrice.SetCurSel(index);
    m_comboPrice.SetWindowText(m_comboPrice.GetExtUserData(index));
    m_bSettingPrice = false;
}

void COrderPanel::SetButtonTexts(const CString& buy, const CString& sell)
{
    m_btnBuy.SetSubCaption(buy, 1);
    m_btnSell.SetSubCaption(sell, 1);
}

void COrderPanel::OnVolumeStep(int delta)
{
    CString text;
    m_editVolume.GetWindowText(text);
    CString next;
    // When StepPanelVolume returns false the edit keeps its text.
    if (StepPanelVolume(text, delta, next))
        m_editVolume.SetWindowText(next);
}

void COrderPanel::OnReset()
{
    // With the automatic box checked, a reset leaves open/close and the enabled state of the
    // buttons alone; the volume and the price are reset either way, while the contract stays.
    if (!::IsWindow(m_checkAuto.GetSafeHwnd()) || !m_checkAuto.GetChecked())
    {
        // Opening goes either way: a hold's double click disabled one side for closing it.
        CheckOpenClose(OcOpen);
        m_btnBuy.EnableButton(TRUE, 1);
        m_btnSell.EnableButton(TRUE, 1);
    }
    m_editVolume.SetWindowText(L"1");
    ChoosePriceType(PtOpposite);
}
