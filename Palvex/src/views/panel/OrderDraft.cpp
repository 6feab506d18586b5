#include "views/panel/OrderDraft.h"

#include <climits>

namespace
{
const wchar_t* OpenCloseText(E_OpenClose openClose)
{
    switch (openClose)
    {
    case OcOpen:
        return L"开仓";
    case OcClose:
        return L"平仓";
    default:
        return L"平今";
    }
}
} // namespace

bool ParseOrderVolume(const CString& text, int& volume)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty() || trimmed.GetLength() > 9)
        return false;
    long long value = 0;
    for (int i = 0; i < trimmed.GetLength(); ++i)
    {
        const wchar_t ch = trimmed[i];
        if (ch < L'0' || ch > L'9')
            return false;
        value = value * 10 + (ch - L'0');
    }
    if (value < 1 || value > INT_MAX)
        return false;
    volume = static_cast<int>(value);
    return true;
}

T_OrderDraft BuildOrderDraft(const T_OrderPanelState& state)
{
    T_OrderDraft draft;
    int volume = 0;
    if (!ParseOrderVolume(state.volumeText, volume))
    {
        draft.error = L"数量必须是正整数。";
        return draft;
    }
    draft.ok = true;
    draft.ocType = state.openClose == OcOpen ? L"1" : L"2";
    // A closing order keeps the side of the button pressed, as the confirmation says and as a
    // forced close sends: buy-to-close is a buy.
    draft.bsType = state.buy ? L"B" : L"S";
    draft.orderType = state.marketPrice ? L"2" : L"1";
    draft.contractCode = state.contractCode;
    draft.marketId.Format(L"%d", state.marketId);
    draft.volume.Format(L"%d", volume);
    draft.price = state.priceText.IsEmpty() ? CString(L"0.0") : state.priceText;
    draft.confirmText.Format(L"%s %s %s %s手 价格：%s, 确认吗？", (LPCWSTR)draft.contractCode,
                             state.buy ? L"买入" : L"卖出", OpenCloseText(state.openClose), (LPCWSTR)draft.volume,
                             (LPCWSTR)draft.price);
    return draft;
}

void FillBuySellRequest(const T_OrderDraft& draft, const CString& subAccount, const CString& macAddr,
                        CReqBuySellTrade& req)
{
    req.m_subAccount = subAccount;
    req.m_ocType = draft.ocType;
    req.m_orderType = draft.orderType;
    req.m_repairType = L"0";
    req.m_macAddr = macAddr;
    req.m_productInfo = L"2";
    req.m_marketId = draft.marketId;
    req.m_contractCode = draft.contractCode;
    req.m_bsType = draft.bsType;
    req.m_volume = draft.volume;
    req.m_price = draft.price;
}
