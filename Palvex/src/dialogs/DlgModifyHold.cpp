/*
 * Lets the user enter a correction of a sub-account's position and sends it to the service as a
 * trade request. The contract is chosen in two steps, with two combo boxes taking turns in one
 * place: the variety first, then its contract, whose code ends up as the variety box's text. Price
 * steps and the submit both read the code from there and look it up in the hub's market data and
 * the quote model. SubmitCorrection then reads the inputs, checks them, asks the user and sends
 * the request.
 */
#include "dialogs/DlgModifyHold.h"

#include "app/Handshake.h"
#include "dialogs/DialogBackground.h"
#include "dialogs/DialogFont.h"
#include "dialogs/ModifyHoldRequest.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/ContractPrice.h"
#include "../res/PalvexViewsResource.h"

#include <Zephan/MerchManager.h>
#include <fw/DataExchange.h>
#include <fw/MessageBox.h>

#include <mutex>

namespace
{
const COLORREF ItemColor = RGB(61, 69, 76);
const wchar_t NoteText[] =
    L"需要修改子账号的持仓时使用本功能，系统会根据指定的买卖、开平、数量和价格生成一条虚拟的成交记录。";

// One row for each radio button. OnInitDialog creates the buttons from the table and OnRadio walks
// it to set a group; checked is the state at opening, so the dialog starts with buy and open.
struct T_RadioLook
{
    UINT id;
    const wchar_t* text;
    COLORREF color;
    bool checked;
};

const T_RadioLook RadioLooks[] = {
    {IDC_HOLD_BUY, L"买入", RGB(246, 1, 0), true},      {IDC_HOLD_SELL, L"卖出", RGB(0, 153, 1), false},
    {IDC_HOLD_OPEN, L"开仓", RGB(84, 84, 84), true},    {IDC_HOLD_CLOSE, L"平仓", RGB(193, 74, 192), false},
    {IDC_HOLD_CLOSE_TODAY, L"平今", RGB(47, 109, 194), false},
};

bool IsChecked(const CDibRadioButton& button)
{
    return button.IsChecked() != FALSE;
}
} // namespace

BEGIN_MESSAGE_MAP(CDlgModifyHold, CDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_HOLD_OK, &CDlgModifyHold::OnSubmit)
    ON_BN_CLICKED(IDC_HOLD_CANCEL, &CDlgModifyHold::OnCancelButton)
    ON_CBN_SELCHANGE(IDC_HOLD_VARIETY, &CDlgModifyHold::OnVarietyChosen)
    ON_CBN_SELCHANGE(IDC_HOLD_CONTRACT, &CDlgModifyHold::OnCodeChosen)
    ON_NOTIFY(UDN_DELTAPOS, IDC_HOLD_VOLUME_SPIN, &CDlgModifyHold::OnVolumeStep)
    ON_NOTIFY(UDN_DELTAPOS, IDC_HOLD_PRICE_SPIN, &CDlgModifyHold::OnPriceStep)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_HOLD_BUY, IDC_HOLD_CLOSE_TODAY, &CDlgModifyHold::OnRadio)
END_MESSAGE_MAP()

CDlgModifyHold::CDlgModifyHold(const CString& subAccount, CQuoteDataManager* quotes, CWnd* parent)
    : CDialog(IDD_MODIFY_HOLD, parent),
      m_strSubAccount(subAccount),
      m_pQuotes(quotes)
{
}

CDlgModifyHold::~CDlgModifyHold() = default;

void CDlgModifyHold::DoDataExchange(CDataExchange* pDX)
{
    // Only the two push buttons come from the dialog template; OnInitDialog creates the other
    // controls.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HOLD_OK, m_btnOk);
    DDX_Control(pDX, IDC_HOLD_CANCEL, m_btnCancel);
}

CDibRadioButton& CDlgModifyHold::GetRadio(UINT id)
{
    switch (id)
    {
    case IDC_HOLD_BUY:
        return m_radioBuy;
    case IDC_HOLD_SELL:
        return m_radioSell;
    case IDC_HOLD_OPEN:
        return m_radioOpen;
    case IDC_HOLD_CLOSE:
        return m_radioClose;
    // Any other id also ends here, so callers must pass an id from RadioLooks.
    default:
        return m_radioCloseToday;
    }
}

void CDlgModifyHold::CreateLabel(CBeautifulStatic& label, const wchar_t* text, UINT id, const CString& face)
{
    // The label starts with an empty rectangle and gets its place in LayOut, apart from the
    // others' fixed height in the case of the note.
    label.Create(text, WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(), this, id);
    label.SetBKColor(DialogBackColor);
    label.SetTextColor(RGB(50, 50, 50));
    label.SetFontName(face);
    label.SetFontSize(12);
}

void CDlgModifyHold::CreateCombo(CComboBoxCheck& combo, DWORD style, UINT id)
{
    combo.Create(style, CRect(0, 0, 0, 200), this, id);
    // WM_SETFONT hands over the handle and no copy, so m_font must exist before this call and
    // outlive the control.
    combo.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
    combo.SetBorder(1, RGB(130, 130, 130));
    combo.SetTextColor(RGB(41, 100, 178));
    combo.SetResID(0);
    combo.SetDrawRightType(static_cast<CComboBoxCheck::E_DRRT>(1));
    combo.SetBkGroundColor(RGB(255, 255, 255));
    combo.SetSelectedColor(RGB(166, 205, 252));
}

void CDlgModifyHold::CreateEdit(CSkinEdit& edit, UINT id)
{
    edit.Create(0x50800084, CRect(), this, id);
    edit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
    edit.SetEditChangedId(1624);
    edit.SetBorderColor(RGB(130, 130, 130), RGB(78, 155, 255), RGB(78, 155, 255), false);
}

BOOL CDlgModifyHold::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The font comes first: the combo boxes and edits take its handle, and the labels and radio
    // buttons take the face it returns.
    const CString face = MakeDialogFont(m_font, 400);

    CreateLabel(m_staticCode, L"合约:", IDC_HOLD_CODE_LABEL, face);
    CreateLabel(m_staticSide, L"买卖:", IDC_HOLD_SIDE_LABEL, face);
    CreateLabel(m_staticOpenClose, L"开平:", IDC_HOLD_OC_LABEL, face);
    CreateLabel(m_staticVolume, L"数量:", IDC_HOLD_VOLUME_LABEL, face);
    CreateLabel(m_staticPrice, L"价格:", IDC_HOLD_PRICE_LABEL, face);
    CreateLabel(m_staticNote, L"", IDC_HOLD_NOTE, face);
    m_staticNote.SetWindowTextW(NoteText);

    CreateCombo(m_comboContract, 0x50000013, IDC_HOLD_CONTRACT);
    CreateCombo(m_comboVariety, 0x50200012, IDC_HOLD_VARIETY);
    m_comboVariety.SendMessage(CB_SETMINVISIBLE, 20, 0);
    m_comboVariety.SetNeedShowRightRect(true);

    for (const T_RadioLook& look : RadioLooks)
    {
        CDibRadioButton& radio = GetRadio(look.id);
        radio.Create(L"", WS_CHILD | WS_VISIBLE, CRect(), this, look.id);
        radio.SetTextColor(look.color);
        radio.SetTextFoucusColor(look.color);
        radio.SetOriginalTxtColor(look.color);
        radio.SetBackColor(DialogBackColor);
        radio.SetTransparentBk(0);
        radio.SetText(look.text);
        radio.SetTextFont(12, face, 600, TRUE);
        radio.SetNeedPostUnchekMessage(false);
        radio.SendMessage(BM_SETCHECK, look.checked ? 1 : 0);
    }

    CreateEdit(m_editVolume, IDC_HOLD_VOLUME);
    CreateEdit(m_editPrice, IDC_HOLD_PRICE);
    m_spinVolume.Create(0x50000002, CRect(), this, IDC_HOLD_VOLUME_SPIN);
    m_spinPrice.Create(0x50000002, CRect(), this, IDC_HOLD_PRICE_SPIN);

    m_comboVariety.ResetContent();
    if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
    {
        // The boxes store the name as the item's user data too, and FillContractList finds the
        // variety again by it.
        for (const T_ContractInfo& variety : hub->GetContractList().list)
            m_comboVariety.AddItemEx(variety.name, variety.name, variety.name, ItemColor);
    }
    // Both boxes lie in the same place, so one must be hidden whenever the other is shown.
    m_comboVariety.ShowWindow(SW_SHOW);
    m_comboContract.ShowWindow(SW_HIDE);

    m_editVolume.SetWindowText(L"1");
    SetTimer(ChoiceTimerId, 2000, nullptr);

    MoveWindow(0, 0, 360, 375);
    CenterWindow();
    // LayOut measures the client area, so it has to follow the resizing.
    LayOut();
    return TRUE;
}

void CDlgModifyHold::LayOut()
{
    CRect client;
    GetClientRect(&client);
    const int l = client.left;
    const int t = client.top;
    // Rows are 35 pixels apart. An edit is 155 wide from x = 51, so its spin button starts at 206
    // and ends at 221, the same right edge as the combo boxes (51 + 170).
    struct
    {
        CWnd* wnd;
        int x;
        int y;
        int width;
    } places[] = {
        {&m_staticCode, l + 15, t + 20, 35},      {&m_comboContract, l + 51, t + 20, 170},
        {&m_comboVariety, l + 51, t + 20, 170},   {&m_staticSide, l + 15, t + 55, 35},
        {&m_radioBuy, l + 52, t + 55, 50},        {&m_radioSell, l + 112, t + 55, 50},
        {&m_staticOpenClose, l + 15, t + 90, 35}, {&m_radioOpen, l + 52, t + 90, 50},
        {&m_radioClose, l + 112, t + 90, 50},     {&m_radioCloseToday, l + 172, t + 90, 50},
        {&m_staticVolume, l + 15, t + 125, 35},   {&m_editVolume, l + 51, t + 125, 155},
        {&m_spinVolume, l + 206, t + 125, 15},    {&m_staticPrice, l + 15, t + 160, 35},
        {&m_editPrice, l + 51, t + 160, 155},     {&m_spinPrice, l + 206, t + 160, 15},
        {&m_btnOk, client.right - 170, client.bottom - 40, 75},
        {&m_btnCancel, client.right - 85, client.bottom - 40, 75},
    };
    for (const auto& place : places)
    {
        // Each control in the table is 25 pixels high; one without a window is passed over.
        if (::IsWindow(place.wnd->GetSafeHwnd()))
            place.wnd->MoveWindow(place.x, place.y, place.width, 25);
    }
    if (::IsWindow(m_staticNote.GetSafeHwnd()))
        m_staticNote.MoveWindow(l + 15, t + 195, client.Width() - 25, client.Height() - 245);
}

// The first step of the choice. Clearing the text means that ChosenCode returns nothing until a
// contract has been picked.
void CDlgModifyHold::OnVarietyChosen()
{
    m_comboVariety.SetWindowText(L"");
    m_comboVariety.ShowWindow(SW_HIDE);
    m_comboContract.ShowWindow(SW_SHOW);
    FillContractList();
}

void CDlgModifyHold::FillContractList()
{
    // The variety is taken from the selection, because the box's text has just been cleared.
    const int chosen = m_comboVariety.GetCurSel();
    // This also covers the negative index that stands for no selection.
    if (chosen < 0 || chosen >= m_comboVariety.GetCount())
        return;
    const CString name = m_comboVariety.GetExtUserData(chosen);
    m_comboContract.ResetContent();
    if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
    {
        for (const T_ContractInfo& variety : hub->GetContractList().list)
        {
            // The hub's list is searched again by name, so the result does not depend on its order
            // still matching the box. The first variety of that name wins.
            if (variety.name != name)
                continue;
            for (const T_ContractItem& contract : variety.contractList)
                m_comboContract.AddItemEx(contract.code, contract.code, contract.code, ItemColor);
            break;
        }
    }
    // The list opens by itself so that the user can go straight on to the second step.
    m_comboContract.ShowDropDown(TRUE);
}

void CDlgModifyHold::OnCodeChosen()
{
    const int chosen = m_comboContract.GetCurSel();
    if (chosen < 0 || chosen >= m_comboContract.GetCount())
        return;
    m_comboVariety.ShowWindow(SW_SHOW);
    m_comboContract.ShowWindow(SW_HIDE);
    // The second step ends here: the contract code becomes the text of the variety box, the one
    // place where ChosenCode looks for it.
    m_comboVariety.SetWindowText(m_comboContract.GetExtUserData(chosen));
}

void CDlgModifyHold::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != ChoiceTimerId || !::IsWindow(m_comboVariety.GetSafeHwnd()))
        return;
    CString text;
    m_comboVariety.GetWindowText(text);
    // An empty text means that no contract has been chosen. The variety box then comes back at the
    // next tick, so an unfinished choice does not leave the user with the contract box alone.
    if (text.IsEmpty())
    {
        m_comboContract.ShowWindow(SW_HIDE);
        m_comboVariety.ShowWindow(SW_SHOW);
    }
}

// Keeps each group exclusive by hand, since five buttons share this one handler. The message map
// passes a whole range of ids, so the five must stay within the range from buy to close-today.
void CDlgModifyHold::OnRadio(UINT id)
{
    const bool sideGroup = id == IDC_HOLD_BUY || id == IDC_HOLD_SELL;
    for (const T_RadioLook& look : RadioLooks)
    {
        // A row belongs to the clicked group when both ids are side buttons or both are not. A
        // click on sell thus clears buy and leaves open, close and close-today as they were.
        const bool inGroup = (look.id == IDC_HOLD_BUY || look.id == IDC_HOLD_SELL) == sideGroup;
        if (inGroup)
            GetRadio(look.id).SendMessage(BM_SETCHECK, look.id == id ? 1 : 0);
    }
}

void CDlgModifyHold::OnVolumeStep(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMUPDOWN* change = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    if (change->iDelta != 0)
    {
        CString text;
        m_editVolume.GetWindowText(text);
        // The signed delta is passed on whole, whereas the price handler uses only its sign.
        m_editVolume.SetWindowText(StepQuantityText(text, change->iDelta));
    }
    *pResult = 0;
}

void CDlgModifyHold::OnPriceStep(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMUPDOWN* change = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    // A negative delta counts as a step up.
    if (change->iDelta != 0)
        StepPrice(change->iDelta < 0);
    *pResult = 0;
}

// The result is the trimmed text of the variety box, empty while no contract is chosen.
CString CDlgModifyHold::ChosenCode() const
{
    CString code;
    if (::IsWindow(m_comboVariety.GetSafeHwnd()))
        m_comboVariety.GetWindowText(code);
    code.Trim();
    return code;
}

// Joins two sources: the hub's market data gives the row for the code, and the row's quote code
// and market id find the contract in the quote model. On failure the output parameters keep their
// values.
bool CDlgModifyHold::LookUpContract(const CString& code, CString& marketId, double& tick, int& decimals) const
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (m_pQuotes == nullptr || hub == nullptr || code.IsEmpty())
        return false;
    // A local copy, taken before the quote lock, so the hub is not called while that lock is held.
    const CRespMarketData marketData = hub->GetMarketData();
    T_MarketDataInfo row;
    if (!FindMarketDataRowByCode(marketData, code, row))
        return false;
    // The contract belongs to the quote model, so its fields are read under the model's lock and
    // only plain values leave this method.
    std::lock_guard<LockSingle> guard(m_pQuotes->GetLock());
    CMerch* merch = nullptr;
    if (!m_pQuotes->GetMerchManager().FindMerch(row.hqCode, _wtol(row.marketId), merch) || merch == nullptr)
        return false;
    marketId.Format(L"%d", merch->m_MerchInfo.m_nMarketId);
    // The row's tick size comes first: 0.2 is used as it is, while 0 falls back to the contract's
    // own value. The decimals depend on the tick chosen here, so they are worked out after it.
    tick = row.tickSize > 0 ? row.tickSize : merch->m_MerchInfo.m_fValue1;
    decimals = PriceDecimals(merch->m_MerchInfo.m_nDecimal, tick);
    return true;
}

void CDlgModifyHold::StepPrice(bool up)
{
    CString marketId;
    double tick = 0;
    int decimals = 0;
    // Without a known contract there is no tick to step by, and the price stays as it is.
    if (!LookUpContract(ChosenCode(), marketId, tick, decimals))
        return;
    CString text;
    m_editPrice.GetWindowText(text);
    CString stepped;
    if (!StepPriceText(text, tick, decimals, up, stepped))
        return;
    m_editPrice.SetWindowText(stepped);
    // Puts the caret behind the last character with nothing selected; the message after it scrolls
    // the caret into view.
    m_editPrice.SetSel(stepped.GetLength(), -1);
    m_editPrice.SendMessage(EM_SCROLLCARET, 0, 0);
}

// Collects the inputs without judging them. A group with no button checked keeps the default of
// T_CorrectionChoice, and volume and price stay text for CheckCorrection.
T_CorrectionChoice CDlgModifyHold::ReadChoice() const
{
    T_CorrectionChoice choice;
    choice.code = ChosenCode();
    if (IsChecked(m_radioBuy))
        choice.side = T_CorrectionChoice::SideBuy;
    else if (IsChecked(m_radioSell))
        choice.side = T_CorrectionChoice::SideSell;
    if (IsChecked(m_radioOpen))
        choice.openClose = T_CorrectionChoice::OcOpen;
    else if (IsChecked(m_radioClose))
        choice.openClose = T_CorrectionChoice::OcClose;
    else if (IsChecked(m_radioCloseToday))
        choice.openClose = T_CorrectionChoice::OcCloseToday;
    m_editVolume.GetWindowText(choice.volume);
    m_editPrice.GetWindowText(choice.price);
    return choice;
}

void CDlgModifyHold::Tell(const CString& text)
{
    AfxShowMessageBox(m_hWnd, text, L"提示", MB_OK);
}

// Each step can end the attempt, with a message or, when the user declines, without one. True
// means that the request was queued, not that the service has accepted it.
bool CDlgModifyHold::SubmitCorrection()
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (hub == nullptr || m_strSubAccount.IsEmpty())
    {
        Tell(L"请先选择子账号。");
        return false;
    }
    const T_CorrectionChoice choice = ReadChoice();
    T_CorrectionTarget target;
    target.subAccount = m_strSubAccount;
    target.loginToken = hub->GetLoginToken();
    target.macAddr = GetMacAddressText();
    // An unknown contract is not reported here; it goes on as an empty market id for
    // CheckCorrection to judge.
    if (!LookUpContract(choice.code, target.marketId, target.tick, target.decimals))
        target.marketId.Empty();
    const CString reason = CheckCorrection(choice, target);
    // An empty reason means that the check found no objection.
    if (!reason.IsEmpty())
    {
        Tell(reason);
        return false;
    }
    if (AfxShowMessageBox(m_hWnd, CorrectionQuestion(choice), L"确认", MB_YESNO) != IDYES)
        return false;
    CReqBuySellTrade request;
    // Filled from the same choice and target that were checked and shown in the question; the
    // controls are not read again after the user has agreed.
    FillCorrectionRequest(choice, target, request);
    if (!hub->SendWithToken(&request))
    {
        Tell(L"修正持仓请求发送失败。");
        return false;
    }
    return true;
}

void CDlgModifyHold::OnSubmit()
{
    // The dialog closes only after a successful send; otherwise it stays open with the inputs kept
    // for another try.
    if (SubmitCorrection())
        CDialog::OnOK();
}

void CDlgModifyHold::OnCancelButton()
{
    OnCancel();
}

void CDlgModifyHold::OnPaint()
{
    PaintDialogBackground(this);
}

BOOL CDlgModifyHold::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
