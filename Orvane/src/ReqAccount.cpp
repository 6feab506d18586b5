/*
 * Builds the form bodies of the queries about funds, holds, orders, deals, risk records and
 * settlement. Each constructor gives its object a fixed path, description and type number through
 * SetCatalogue; the caller then fills in the token and the query's own fields. PackSendDataFomat
 * turns these into key=value pairs in a fixed order, with text converted to GBK and then
 * percent-encoded. The pairs gather in a local string that replaces the caller's body at the end,
 * so earlier content of body is dropped and a repeated call gives the same result.
 */
#include <Orvane/ReqAccount.h>

#include "ReqSupport.h"

using orvane::GbkOf;
using orvane::SetCatalogue;

// ---- 106 ---------------------------------------------------------------------------------------
CReqQueryPrimaryFund::CReqQueryPrimaryFund() : m_currencyType(-1)
{
    // A caller who leaves m_currencyType alone sends the -1 set above: the pair is written in any
    // case, as currencyType=-1.
    SetCatalogue(*this, L"/monitor/user/query_primary_funds", L"查询主账号资金", 106);
}
ORVANE_DEFINE_REQUEST_COPY(CReqQueryPrimaryFund)

void CReqQueryPrimaryFund::PackSendDataFomat(std::string& body)
{
    std::string form;
    // The closing flag says whether the pair is the last one: false appends "&", true does not.
    // With token T and the default type the body is token=T&currencyType=-1.
    AppendFormPair(form, "token", GbkOf(m_token), false);
    AppendFormPair(form, "currencyType", m_currencyType, true);
    body = form;
}

// ---- 107 ---------------------------------------------------------------------------------------
CReqQuerySubFund::CReqQuerySubFund() : m_currencyType(-1), m_accountId(0)
{
    SetCatalogue(*this, L"/monitor/user/query_sub_funds", L"查询子账号资金", 107);
}
ORVANE_DEFINE_REQUEST_COPY(CReqQuerySubFund)

void CReqQuerySubFund::PackSendDataFomat(std::string& body)
{
    std::string form;
    AppendFormPair(form, "token", GbkOf(m_token), false);
    // Both numbers take the int overload, which prints them in decimal: type 0 and account 101
    // give currencyType=0&accountId=101.
    AppendFormPair(form, "currencyType", m_currencyType, false);
    AppendFormPair(form, "accountId", m_accountId, true);
    body = form;
}

// ---- 108, 112, 114: token and sub-account ---------------------------------------------------
static void PackTokenAndSubAccount(const CReqDataBase& req, const CString& subAccount, std::string& body)
{
    // The token is read from the base class, but subAccount has to be passed in, because a
    // CReqDataBase reference gives no access to a derived class's field. An empty subAccount still
    // sends its key, as "subAccount=".
    std::string form;
    AppendFormPair(form, "token", GbkOf(req.m_token), false);
    AppendFormPair(form, "subAccount", GbkOf(subAccount), true);
    body = form;
}

CReqQueryHold::CReqQueryHold() { SetCatalogue(*this, L"/monitor/trade/query_holds", L"查询持仓", 108); }
ORVANE_DEFINE_REQUEST_COPY(CReqQueryHold)
void CReqQueryHold::PackSendDataFomat(std::string& body) { PackTokenAndSubAccount(*this, m_subAccount, body); }

CReqQueryRiskRecord::CReqQueryRiskRecord()
{
    SetCatalogue(*this, L"/monitor/trade/query_risk_notifys", L"查询风控记录", 112);
}
ORVANE_DEFINE_REQUEST_COPY(CReqQueryRiskRecord)
void CReqQueryRiskRecord::PackSendDataFomat(std::string& body) { PackTokenAndSubAccount(*this, m_subAccount, body); }

CReqQueryFundCondition::CReqQueryFundCondition()
{
    SetCatalogue(*this, L"/monitor/trade/query_funds", L"查询资金状况", 114);
}
ORVANE_DEFINE_REQUEST_COPY(CReqQueryFundCondition)
void CReqQueryFundCondition::PackSendDataFomat(std::string& body) { PackTokenAndSubAccount(*this, m_subAccount, body); }

// ---- 109, 110: token, sub-account and type ---------------------------------------------------
static void PackTokenSubAccountType(const CReqDataBase& req, const CString& subAccount, int type, std::string& body)
{
    std::string form;
    AppendFormPair(form, "token", GbkOf(req.m_token), false);
    AppendFormPair(form, "subAccount", GbkOf(subAccount), false);
    // Goes out as type=0 unless the caller changes it, since both constructors that lead here
    // start m_type at 0.
    AppendFormPair(form, "type", type, true);
    body = form;
}

CReqQueryEntrust::CReqQueryEntrust() : m_type(0) { SetCatalogue(*this, L"/monitor/trade/query_orders", L"查询委托", 109); }
ORVANE_DEFINE_REQUEST_COPY(CReqQueryEntrust)
void CReqQueryEntrust::PackSendDataFomat(std::string& body) { PackTokenSubAccountType(*this, m_subAccount, m_type, body); }

CReqQueryDeal::CReqQueryDeal() : m_type(0) { SetCatalogue(*this, L"/monitor/trade/query_deals", L"查询成交", 110); }
ORVANE_DEFINE_REQUEST_COPY(CReqQueryDeal)
void CReqQueryDeal::PackSendDataFomat(std::string& body) { PackTokenSubAccountType(*this, m_subAccount, m_type, body); }

// ---- 111 ---------------------------------------------------------------------------------------
CReqQueryCond::CReqQueryCond()
{
    SetCatalogue(*this, L"/monitor/trade/queryConditionOrderList", L"查询条件单", 111);
}
ORVANE_DEFINE_REQUEST_COPY(CReqQueryCond)

void CReqQueryCond::PackSendDataFomat(std::string& body)
{
    // The service expects this body to end with "&".
    std::string form;
    AppendFormPair(form, "token", GbkOf(m_token), false);
    // The flag is false although this is the last pair, which leaves the closing "&" in place:
    // token T and id 1 give token=T&subAccountId=1&. The key also differs from the subAccount of
    // the other queries.
    AppendFormPair(form, "subAccountId", GbkOf(m_subAccountId), false);
    body = form;
}

// ---- 120 ---------------------------------------------------------------------------------------
CReqQueryTradeBill::CReqQueryTradeBill() : m_sType(0)
{
    SetCatalogue(*this, L"/monitor/report/query_final_data", L"查询结算信息", 120);
}
ORVANE_DEFINE_REQUEST_COPY(CReqQueryTradeBill)

void CReqQueryTradeBill::PackSendDataFomat(std::string& body)
{
    std::string form;
    AppendFormPair(form, "token", GbkOf(m_token), false);
    // The only number in this body; the day and the account are text and go out exactly as the
    // caller wrote them.
    AppendFormPair(form, "sType", m_sType, false);
    AppendFormPair(form, "tradeDay", GbkOf(m_tradeDay), false);
    AppendFormPair(form, "account", GbkOf(m_account), true);
    body = form;
}

// ---- 121 ---------------------------------------------------------------------------------------
CReqQueryCanOpenClose::CReqQueryCanOpenClose()
{
    SetCatalogue(*this, L"/monitor/trade/query_can_open", L"查询可开可平", 121);
}
ORVANE_DEFINE_REQUEST_COPY(CReqQueryCanOpenClose)

void CReqQueryCanOpenClose::PackSendDataFomat(std::string& body)
{
    std::string form;
    AppendFormPair(form, "token", GbkOf(m_token), false);
    AppendFormPair(form, "subAccount", GbkOf(m_subAccount), false);
    AppendFormPair(form, "marketId", GbkOf(m_marketId), false);
    AppendFormPair(form, "contractCode", GbkOf(m_contractCode), false);
    // The price is text, so no number formatting touches it: "78000" is sent as price=78000.
    AppendFormPair(form, "price", GbkOf(m_price), true);
    body = form;
}
