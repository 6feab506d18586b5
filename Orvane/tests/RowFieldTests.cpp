// Every field of every answer row is filled from the JSON key of its own name. Each key of a row
// gets a value that no other key of the row has, so a misspelt key shows as a field left at its
// default, and two swapped keys show as two fields holding each other's values.
#include <fwtest/Text.h>

#include <Orvane/Orvane.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using fwtest::Utf8;

// One field of a row and the key that fills it. A text field holding a number's decimal text
// (the risk record's account) is sent as a JSON number.
template <class Row>
struct T_Field
{
    // Serves as the JSON name in ItemOf and as the trace label in ExpectFields, so a failure names
    // the field.
    const char* key;
    // Exactly one of the three member pointers is set, and the other two are null. Which one it is
    // decides how the value is written into the JSON and how it is compared afterwards.
    CString Row::*text;
    int Row::*integer;
    // ExpectFields reaches this pointer as its last choice without testing it, so a field with all
    // three pointers null would be dereferenced through a null member pointer.
    double Row::*real;
    // Only has meaning together with text: the JSON then carries a bare number while the row is
    // expected to hold its decimal digits.
    bool numberAsText;
};

// The overloads choose the kind of field from the member's declared type, so the tables never
// state it, and a member that changes from int to double moves to the other overload by itself.
// Row is deduced from the member pointer: a member inherited from a base class would give that
// base as Row and would not fit into the table of the derived class.
template <class Row>
T_Field<Row> F(const char* key, CString Row::*m)
{
    // The braces follow the member order of T_Field: key, text, integer, real, numberAsText.
    // Reordering the struct means changing all four helpers.
    return {key, m, nullptr, nullptr, false};
}
// Integer fields are sent as bare JSON numbers from IntOf.
template <class Row>
T_Field<Row> F(const char* key, int Row::*m)
{
    return {key, nullptr, m, nullptr, false};
}
// Floating-point fields are sent with a fraction, so a parser that read them as integers would
// fail the comparison.
template <class Row>
T_Field<Row> F(const char* key, double Row::*m)
{
    return {key, nullptr, nullptr, m, false};
}
// Needs a name of its own, because its parameters are the same as those of the CString overload of
// F and the difference lies only in the flag.
template <class Row>
T_Field<Row> NumberText(const char* key, CString Row::*m)
{
    return {key, m, nullptr, nullptr, true};
}

// The value sent for field i: texts carry a non-ASCII character, so they pass the code-page
// conversion; numbers differ from every other field's.
std::string TextOf(size_t i) { return "值" + std::to_string(i); }
// The offset keeps the numbers away from 0, a likely default: field 0 gets 1000 and field 3 gets
// 1003. A field that was never filled therefore cannot pass by chance.
int IntOf(size_t i) { return 1000 + static_cast<int>(i); }
// Field 0 gets 0.25 and field 3 gets 3.25. A quarter is exact in binary and std::to_string prints
// six decimals, "3.250000", so the text loses nothing. The fraction also keeps these values
// different from those of IntOf.
double RealOf(size_t i) { return static_cast<double>(i) + 0.25; }

// Builds the JSON object for one row. A text field "token" followed by an integer field "level"
// gives {"token":"值0","level":1001}.
template <class Row>
std::string ItemOf(const std::vector<T_Field<Row>>& fields)
{
    std::string item = "{";
    // The position in the table is the only link between a field and its value. ExpectFields
    // computes the same values from the same index, so both have to be given the same vector in
    // the same order.
    for (size_t i = 0; i < fields.size(); ++i)
    {
        // The comma goes before each field except the first, so none is left after the last one.
        if (i)
            item += ",";
        // The key is written without escaping, which is enough for plain names such as those in
        // the tables below.
        item += std::string("\"") + fields[i].key + "\":";
        // A text field marked numberAsText fails this test, has no real pointer and so ends in the
        // integer branch. For the risk record's account at index 1 that writes "account":1001
        // without quotes.
        if (fields[i].text && !fields[i].numberAsText)
            item += "\"" + TextOf(i) + "\"";
        else if (fields[i].real)
            item += std::to_string(RealOf(i));
        else
            item += std::to_string(IntOf(i));
    }
    // An empty table gives "{}", which is still valid JSON.
    return item + "}";
}

// The counterpart of ItemOf: works out again what was sent for each index and reads the row
// through the member pointer.
template <class Row>
void ExpectFields(const Row& row, const std::vector<T_Field<Row>>& fields)
{
    // The checks in this loop do not stop at a mismatch, so two swapped keys are both reported,
    // each with the value that belongs to the other.
    for (size_t i = 0; i < fields.size(); ++i)
    {
        SCOPED_TRACE(fields[i].key);
        // For a number sent as text the expected value is the digits alone, such as "1001". Other
        // texts are compared as UTF-8, so a character damaged on its way through the code page
        // shows up here.
        if (fields[i].text)
            EXPECT_EQ(fields[i].numberAsText ? std::to_string(IntOf(i)) : TextOf(i), Utf8(row.*fields[i].text));
        else if (fields[i].integer)
            EXPECT_EQ(IntOf(i), row.*fields[i].integer);
        else
            EXPECT_DOUBLE_EQ(RealOf(i), row.*fields[i].real);
    }
}

// Sends one item built from fields inside result (where "%" stands for the item), parses it with
// parse and compares the first row that rowsOf finds.
template <class Record, class Row>
std::function<void()> Case(void (*parse)(const char*, Record*), const std::string& result,
                           std::function<std::vector<Row>(const Record&)> rowsOf, std::vector<T_Field<Row>> fields)
{
    // All parameters are captured by copy, because the function is stored in the table and runs
    // after Case has returned. It returns nothing, which the ASSERT macros below require.
    return [=] {
        // The captured text is const inside the lambda, so the replacement works on a copy, and
        // the case could be run again.
        std::string resultText = result;
        // Replaces the first "%" only, so {"list":[%]} becomes a list holding one item. A result
        // text without the mark makes find return npos, and replace then throws std::out_of_range.
        resultText.replace(resultText.find('%'), 1, ItemOf(fields));
        // A new record for each run, so a field the parser does not fill keeps its default and
        // cannot hold a value from an earlier case.
        Record record;
        // Wraps the result in an answer with code 0 and an empty message. The temporary string
        // lives until the end of this statement, so the pointer is valid during the call but not
        // after it.
        parse(("{\"code\":0,\"message\":\"\",\"result\":" + resultText + "}").c_str(), &record);
        // Stops this case when the parser reports a failure, and prints its message; comparing
        // fields would then add only noise.
        ASSERT_EQ(0, record.code) << Utf8(record.message);
        const std::vector<Row> rows = rowsOf(record);
        // Has to stop the case, because rows[0] on the next line would be out of bounds for an
        // empty list. More than one row fails as well, since one item was sent.
        ASSERT_EQ(1u, rows.size());
        ExpectFields(rows[0], fields);
    };
}

// For answers whose fields sit directly on the record, such as the login and the open and close
// limits. Returning the record as a list of one lets them use the same Case as the answers with
// rows.
template <class Record>
std::vector<Record> Itself(const Record& r)
{
    return {r};
}

// Each case gives the parser, the place of the item in the result, the way to find the row and the
// table of keys. A new field is covered by adding it to its table; appending it at the end leaves
// the values of the others unchanged.
TEST(RowFields, EveryFieldComesFromItsKey)
{
    // The short names are for the member pointers in the tables, where the type is repeated for
    // each field.
    typedef T_PrimaryFund PF;
    typedef T_SubFund SF;
    typedef T_HoldInfo H;
    typedef T_EntrustInfo E;
    typedef T_DealInfo D;
    typedef T_FundConditionInfo FC;
    typedef T_MarketDataInfo MD;
    typedef T_BillFund BF;
    // This row and T_BillHoldDetail are both sent under the key holdDetailsList, but are read from
    // two different lists of the record. Each case looks at one of them, so together they pin that
    // the same array fills both.
    typedef T_BillHoldSummary BS;
    typedef T_BillDeal BD;
    typedef T_BillHoldDetail BH;
    typedef T_BillCloseDetail BC;
    typedef CRespQueryTradeBill Bill;

    // The template arguments of Case are written out in the table, because Row cannot be deduced
    // from a lambda or from a nested braced list.
    const struct
    {
        const char* name;
        // Hides the record and row types behind one signature, so cases with different types can
        // share an array.
        std::function<void()> run;
    } cases[] = {
        {"login",
         Case<CRespUserLogIn, CRespUserLogIn>(
             ParseRespUserLogIn, "%", Itself<CRespUserLogIn>,
             {F("token", &CRespUserLogIn::token), F("loginName", &CRespUserLogIn::loginName),
              F("loginAccount", &CRespUserLogIn::loginAccount), F("level", &CRespUserLogIn::level)})},
        {"right",
         Case<CRespUserRights, T_UserRight>(
             ParseRespUserRights, "{\"rightList\":[%]}", [](const CRespUserRights& r) { return r.rightList; },
             {F("id", &T_UserRight::id), F("name", &T_UserRight::name), F("parentId", &T_UserRight::parentId),
              F("value", &T_UserRight::value)})},
        {"main account",
         Case<CRespQueryPrimaryFund, PF>(
             ParseRespQueryPrimaryFund, "{\"list\":[%]}", [](const CRespQueryPrimaryFund& r) { return r.list; },
             {F("account", &PF::account), F("accountName", &PF::accountName), F("currency", &PF::currency),
              F("allocatableFunds", &PF::allocatableFunds), F("riskPer", &PF::riskPer),
              F("currentEquity", &PF::currentEquity), F("priorityFunds", &PF::priorityFunds),
              F("inferiorFunds", &PF::inferiorFunds), F("safetyPer", &PF::safetyPer), F("closeEarn", &PF::closeEarn),
              F("holdEarn", &PF::holdEarn), F("marginFunds", &PF::marginFunds), F("fees", &PF::fees),
              F("frozenFunds", &PF::frozenFunds), F("changeFunds", &PF::changeFunds),
              F("beforeDayRights", &PF::beforeDayRights), F("initialInvestment", &PF::initialInvestment),
              F("assetValue", &PF::assetValue), F("groupName", &PF::groupName), F("accountId", &PF::accountId)})},
        {"sub-account",
         Case<CRespQuerySubFund, SF>(
             ParseRespQuerySubFund, "{\"list\":[%]}", [](const CRespQuerySubFund& r) { return r.list; },
             {F("account", &SF::account), F("accountName", &SF::accountName), F("currency", &SF::currency),
              F("allocatableFunds", &SF::allocatableFunds), F("riskPer", &SF::riskPer),
              F("currentEquity", &SF::currentEquity), F("priorityFunds", &SF::priorityFunds),
              F("inferiorFunds", &SF::inferiorFunds), F("safetyPer", &SF::safetyPer), F("closeEarn", &SF::closeEarn),
              F("holdEarn", &SF::holdEarn), F("marginFunds", &SF::marginFunds), F("fees", &SF::fees),
              F("frozenFunds", &SF::frozenFunds), F("changeFunds", &SF::changeFunds),
              F("beforeDayRights", &SF::beforeDayRights), F("initialInvestment", &SF::initialInvestment),
              F("assetValue", &SF::assetValue), F("groupName", &SF::groupName), F("priAccount", &SF::priAccount),
              F("remark", &SF::remark)})},
        {"hold",
         Case<CRespQueryHold, H>(
             ParseRespQueryHold, "{\"list\":[%]}", [](const CRespQueryHold& r) { return r.list; },
             {F("contractName", &H::contractName), F("contractCode", &H::contractCode), F("direction", &H::direction),
              F("attribute", &H::attribute), F("details", &H::details), F("holdVolume", &H::holdVolume),
              F("availableVolume", &H::availableVolume), F("openPrice", &H::openPrice),
              F("holdPrice", &H::holdPrice), F("marginFunds", &H::marginFunds), F("insure", &H::insure),
              F("openAmount", &H::openAmount), F("holdAmount", &H::holdAmount), F("waveEarn", &H::waveEarn),
              F("hqCode", &H::hqCode), F("marketId", &H::marketId)})},
        {"order",
         Case<CRespQueryEntrust, E>(
             ParseRespQueryEntrust, "{\"list\":[%]}", [](const CRespQueryEntrust& r) { return r.list; },
             {F("orderId", &E::orderId), F("orderTime", &E::orderTime), F("contractName", &E::contractName),
              F("direction", &E::direction), F("isOpen", &E::isOpen), F("orderType", &E::orderType),
              F("orderPrice", &E::orderPrice), F("orderVolume", &E::orderVolume), F("dealPrice", &E::dealPrice),
              F("dealVolume", &E::dealVolume), F("orderStatus", &E::orderStatus), F("remark", &E::remark),
              F("systemNum", &E::systemNum)})},
        {"deal",
         Case<CRespQueryDeal, D>(
             ParseRespQueryDeal, "{\"list\":[%]}", [](const CRespQueryDeal& r) { return r.list; },
             {F("dealId", &D::dealId), F("dealTime", &D::dealTime), F("contractName", &D::contractName),
              F("direction", &D::direction), F("isOpen", &D::isOpen), F("dealPrice", &D::dealPrice),
              F("dealVolume", &D::dealVolume), F("orderNum", &D::orderNum), F("fees", &D::fees),
              F("systemNum", &D::systemNum)})},
        {"conditional order",
         Case<CRespQueryCond, T_CondOrderInfo>(
             ParseRespQueryCond, "[%]", [](const CRespQueryCond& r) { return r.list; },
             {F("id", &T_CondOrderInfo::id), F("orderId", &T_CondOrderInfo::orderId),
              F("subAccountId", &T_CondOrderInfo::subAccountId), F("tradeDay", &T_CondOrderInfo::tradeDay)})},
        {"risk record",
         Case<CRespQueryRiskRecord, T_RiskRecordInfo>(
             ParseRespQueryRiskRecord, "{\"list\":[%]}", [](const CRespQueryRiskRecord& r) { return r.list; },
             {F("triggerDate", &T_RiskRecordInfo::triggerDate), NumberText("account", &T_RiskRecordInfo::account),
              F("riskName", &T_RiskRecordInfo::riskName), F("riskContent", &T_RiskRecordInfo::riskContent)})},
        {"fund condition",
         Case<CRespQueryFundCondition, FC>(
             ParseRespQueryFundCondition, "{\"list\":[%]}", [](const CRespQueryFundCondition& r) { return r.list; },
             {F("currency", &FC::currency), F("currencyName", &FC::currencyName), F("rate", &FC::rate),
              F("currentEquity", &FC::currentEquity), F("equityLastday", &FC::equityLastday),
              F("allocatableFunds", &FC::allocatableFunds), F("profitCloseHistory", &FC::profitCloseHistory),
              F("profitFloat", &FC::profitFloat), F("feeToday", &FC::feeToday), F("margin", &FC::margin),
              F("marginFrozen", &FC::marginFrozen), F("feeFrozen", &FC::feeFrozen),
              F("fundInToday", &FC::fundInToday), F("fundOutToday", &FC::fundOutToday),
              F("initialInvestment", &FC::initialInvestment), F("lineOfCredit", &FC::lineOfCredit),
              F("riskLevel", &FC::riskLevel)})},
        {"open and close limits",
         Case<CRespQueryCanOpenClose, CRespQueryCanOpenClose>(
             ParseRespQueryCanOpenClose, "%", Itself<CRespQueryCanOpenClose>,
             {F("canOpenBuy", &CRespQueryCanOpenClose::canOpenBuy),
              F("canOpenSell", &CRespQueryCanOpenClose::canOpenSell),
              F("canCloseBuy", &CRespQueryCanOpenClose::canCloseBuy),
              F("canCloseSell", &CRespQueryCanOpenClose::canCloseSell)})},
        {"market data",
         Case<CRespMarketData, MD>(
             ParseRespMarketData, "{\"list\":[%]}", [](const CRespMarketData& r) { return r.list; },
             {F("contractName", &MD::contractName), F("contractCode", &MD::contractCode), F("hqCode", &MD::hqCode),
              F("marketId", &MD::marketId), F("varietyName", &MD::varietyName), F("varietyCode", &MD::varietyCode),
              F("exchangeNo", &MD::exchangeNo), F("exchangeName", &MD::exchangeName),
              F("multiplier", &MD::multiplier), F("tickSize", &MD::tickSize)})},
        {"variety",
         Case<CRespQueryContracts, T_ContractInfo>(
             ParseRespQueryContracts, "{\"list\":[%]}", [](const CRespQueryContracts& r) { return r.list; },
             {F("name", &T_ContractInfo::name), F("code", &T_ContractInfo::code),
              F("marketId", &T_ContractInfo::marketId)})},
        {"contract of a variety",
         Case<CRespQueryContracts, T_ContractItem>(
             ParseRespQueryContracts, "{\"list\":[{\"contractList\":[%]}]}",
             [](const CRespQueryContracts& r) {
                 // The item is nested one level deeper here, in the contractList of a variety. If
                 // the parser yields no variety, an empty list is returned, so the size check in
                 // Case reports 0 rows instead of this line reading past the end.
                 return r.list.empty() ? std::vector<T_ContractItem>() : r.list[0].contractList;
             },
             {F("name", &T_ContractItem::name), F("code", &T_ContractItem::code),
              F("marketId", &T_ContractItem::marketId), F("parentCode", &T_ContractItem::parentCode),
              F("hqCode", &T_ContractItem::hqCode)})},
        {"bill fund",
         Case<Bill, BF>(
             ParseRespQueryTradeBill, "{\"fundList\":[%]}", [](const Bill& r) { return r.fundList; },
             {F("currencyCode", &BF::currencyCode), F("currencyName", &BF::currencyName),
              F("currencyRate", &BF::currencyRate), F("beginInterestByTrade", &BF::beginInterestByTrade),
              F("finalInterestByTrade", &BF::finalInterestByTrade),
              F("beginInterestByMarket", &BF::beginInterestByMarket),
              F("finalInterestByMarket", &BF::finalInterestByMarket), F("customerInterest", &BF::customerInterest),
              F("enableBalance", &BF::enableBalance), F("moneyInOut", &BF::moneyInOut), F("feeAll", &BF::feeAll),
              F("holdMargin", &BF::holdMargin), F("closeEarnByTrade", &BF::closeEarnByTrade),
              F("holdEarnByTrade", &BF::holdEarnByTrade), F("earnAllByTrade", &BF::earnAllByTrade),
              F("closeEarnByMarket", &BF::closeEarnByMarket), F("holdEarnByMarket", &BF::holdEarnByMarket),
              F("earnAllByMarket", &BF::earnAllByMarket), F("riskDegree", &BF::riskDegree)})},
        {"bill hold summary",
         Case<Bill, BS>(
             ParseRespQueryTradeBill, "{\"holdDetailsList\":[%]}", [](const Bill& r) { return r.holdSummaryList; },
             {F("exchangeName", &BS::exchangeName), F("contractCode", &BS::contractCode),
              F("contractName", &BS::contractName), F("holdVolumeBuy", &BS::holdVolumeBuy),
              F("openPriceAvgBuy", &BS::openPriceAvgBuy), F("holdPriceAvgBuy", &BS::holdPriceAvgBuy),
              F("holdVolumeSell", &BS::holdVolumeSell), F("openPriceAvgSell", &BS::openPriceAvgSell),
              F("holdPriceAvgSell", &BS::holdPriceAvgSell), F("lastSettlePrice", &BS::lastSettlePrice),
              F("settlePrice", &BS::settlePrice), F("holdEarnByTrade", &BS::holdEarnByTrade),
              F("holdEarnByMarket", &BS::holdEarnByMarket), F("holdMargin", &BS::holdMargin)})},
        {"bill deal",
         Case<Bill, BD>(
             ParseRespQueryTradeBill, "{\"dealList\":[%]}", [](const Bill& r) { return r.dealList; },
             {F("dealDate", &BD::dealDate), F("dealTime", &BD::dealTime), F("exchangeName", &BD::exchangeName),
              F("contractCode", &BD::contractCode), F("contractName", &BD::contractName),
              F("direction", &BD::direction), F("buildType", &BD::buildType), F("dealPrice", &BD::dealPrice),
              F("dealVolume", &BD::dealVolume), F("dealAmount", &BD::dealAmount), F("dealFee", &BD::dealFee),
              F("closeEarnByTrade", &BD::closeEarnByTrade), F("closeEarnByMarket", &BD::closeEarnByMarket),
              F("systemNo", &BD::systemNo)})},
        {"bill hold detail",
         Case<Bill, BH>(
             ParseRespQueryTradeBill, "{\"holdDetailsList\":[%]}", [](const Bill& r) { return r.holdDetailsList; },
             {F("exchangeName", &BH::exchangeName), F("contractCode", &BH::contractCode),
              F("contractName", &BH::contractName), F("direction", &BH::direction),
              F("holdVolume", &BH::holdVolume), F("openPrice", &BH::openPrice), F("openDay", &BH::openDay),
              F("lastSettlePrice", &BH::lastSettlePrice), F("settlePrice", &BH::settlePrice),
              F("holdEarnByTrade", &BH::holdEarnByTrade), F("holdEarnByMarket", &BH::holdEarnByMarket),
              F("holdMargin", &BH::holdMargin)})},
        {"bill close detail",
         Case<Bill, BC>(
             ParseRespQueryTradeBill, "{\"closeDetailsList\":[%]}", [](const Bill& r) { return r.closeDetailsList; },
             {F("closeDate", &BC::closeDate), F("closeTime", &BC::closeTime), F("exchangeName", &BC::exchangeName),
              F("contractCode", &BC::contractCode), F("contractName", &BC::contractName),
              F("direction", &BC::direction), F("dealPrice", &BC::dealPrice), F("dealVolume", &BC::dealVolume),
              F("openDate", &BC::openDate), F("openTime", &BC::openTime), F("openPrice", &BC::openPrice),
              F("lastSettlePrice", &BC::lastSettlePrice), F("closeEarnByTrade", &BC::closeEarnByTrade),
              F("closeEarnByMarket", &BC::closeEarnByMarket)})},
    };
    // A failed ASSERT returns from the lambda of its own case only, so the remaining cases still
    // run.
    for (const auto& c : cases)
    {
        // Combines with the key traced in ExpectFields, so a failure shows both the answer and the
        // field. Keys such as "contractName" occur in several tables and would not be enough
        // alone.
        SCOPED_TRACE(c.name);
        c.run();
    }
}

} // namespace
