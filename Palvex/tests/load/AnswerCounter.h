#pragma once
// CAnswerCounter: a listener of the hub that counts the answers it hears, per service path, so
// that a load run can compare them with the requests the simulated service received: every
// request the program sent must come back as exactly one answer (an answer that arrived as none
// counts too, and is also counted as failed).
#include "hub/HttpDataNotifyInterface.h"

#include <map>
#include <string>

namespace palvex_load
{
class CAnswerCounter : public iHttpDataNotifyInterface
{
public:
    // Answers heard per path ("/monitor/user/query_primary_funds", ...).
    const std::map<std::string, long long>& Heard() const { return m_heard; }
    // Of those, answers that arrived as none (transport failures).
    const std::map<std::string, long long>& Failed() const { return m_failed; }

    void OnGetValidCode(CRespGetValidCode* resp) override { Count("/monitor/user/get_code", resp); }
    void OnHeadToken(CRespHeadToken* resp) override { Count("/gateway/param/save_key", resp); }
    void OnUserLogIn(CRespUserLogIn* resp) override { Count("/monitor/user/login", resp); }
    void OnRefreshToken(CRespRefreshToken* resp) override { Count("/monitor/user/refresh_token", resp); }
    void OnUserLogOut(CRespUserLogOut* resp) override { Count("/monitor/user/logout", resp); }
    void OnQueryPrimaryFund(CRespQueryPrimaryFund* resp) override { Count("/monitor/user/query_primary_funds", resp); }
    void OnQuerySubFund(CRespQuerySubFund* resp) override { Count("/monitor/user/query_sub_funds", resp); }
    void OnQueryHold(CRespQueryHold* resp) override { Count("/monitor/trade/query_holds", resp); }
    void OnQueryEntrust(CRespQueryEntrust* resp) override { Count("/monitor/trade/query_orders", resp); }
    void OnQueryDeal(CRespQueryDeal* resp) override { Count("/monitor/trade/query_deals", resp); }
    void OnQueryCond(CRespQueryCond* resp) override { Count("/monitor/trade/queryConditionOrderList", resp); }
    void OnQueryRiskRecord(CRespQueryRiskRecord* resp) override { Count("/monitor/trade/query_risk_notifys", resp); }
    void OnBuySellTrade(CRespBuySellTrade* resp) override { Count("/monitor/trade/create_order", resp); }
    void OnQueryFundCondition(CRespQueryFundCondition* resp) override { Count("/monitor/trade/query_funds", resp); }
    void OnModifyHold(CRespModifyHold* resp) override { Count("/monitor/trade/modify_hold", resp); }
    void OnCloseOrder(CRespCloseOrder* resp) override { Count("/monitor/trade/close_order", resp); }
    void OnCancelOrder(CRespCancelOrder* resp) override { Count("/monitor/trade/cancel_order", resp); }
    void OnMarketData(CRespMarketData* resp) override { Count("/monitor/trade/query_market_data", resp); }
    void OnQueryContracts(CRespQueryContracts* resp) override { Count("/monitor/trade/query_contracts", resp); }
    void OnQueryTradeBill(CRespQueryTradeBill* resp) override { Count("/monitor/report/query_final_data", resp); }
    void OnQueryCanOpenClose(CRespQueryCanOpenClose* resp) override { Count("/monitor/trade/query_can_open", resp); }

private:
    void Count(const char* path, const void* resp)
    {
        ++m_heard[path];
        if (resp == nullptr)
            ++m_failed[path];
    }

    std::map<std::string, long long> m_heard;
    std::map<std::string, long long> m_failed;
};
} // namespace palvex_load
