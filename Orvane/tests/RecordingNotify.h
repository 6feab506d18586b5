#pragma once
// A notifier for the client tests: keeps a copy of every answer per slot, records the order of
// the calls (and of their start and end), and lets a test wait for a number of answers.
#include <Orvane/Orvane.h>

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

struct T_Call
{
    int type;         // request type of the slot
    int code;
    CString message;
    DWORD thread;     // the thread the slot ran on
};

class CRecordingNotify : public CHttpDataNotify
{
public:
    // Waits until at least count answers arrived; false after timeoutMs.
    bool WaitFor(size_t count, int timeoutMs = 60000);
    std::vector<T_Call> Calls();
    // Every slot entry (+type) and exit (-type), in order.
    std::vector<int> Trace();
    // Called inside every slot before it returns (e.g. to hold the worker for a while).
    std::function<void(int type)> m_inSlot;

    std::vector<CRespGetValidCode> validCodes;
    std::vector<CRespHeadToken> headTokens;
    std::vector<CRespUserLogIn> logins;
    std::vector<CRespUserRights> rights;
    std::vector<CRespRefreshToken> refreshes;
    std::vector<CRespUserLogOut> logouts;
    std::vector<CRespQueryPrimaryFund> primaryFunds;
    std::vector<CRespQuerySubFund> subFunds;
    std::vector<CRespQueryHold> holds;
    std::vector<CRespQueryEntrust> entrusts;
    std::vector<CRespQueryDeal> deals;
    std::vector<CRespQueryCond> conds;
    std::vector<CRespQueryRiskRecord> risks;
    std::vector<CRespBuySellTrade> trades;
    std::vector<CRespQueryFundCondition> fundConditions;
    std::vector<CRespModifyHold> modifyHolds;
    std::vector<CRespCloseOrder> closeOrders;
    std::vector<CRespCancelOrder> cancels;
    std::vector<CRespMarketData> marketData;
    std::vector<CRespQueryContracts> contracts;
    std::vector<CRespQueryTradeBill> bills;
    std::vector<CRespQueryCanOpenClose> canOpenCloses;

    void OnGetValidCode(CRespGetValidCode* r) override { Keep(100, r, validCodes); }
    void OnHeadToken(CRespHeadToken* r) override { Keep(101, r, headTokens); }
    void OnUserLogIn(CRespUserLogIn* r) override { Keep(102, r, logins); }
    void OnUserRights(CRespUserRights* r) override { Keep(103, r, rights); }
    void OnRefreshToken(CRespRefreshToken* r) override { Keep(104, r, refreshes); }
    void OnUserLogOut(CRespUserLogOut* r) override { Keep(105, r, logouts); }
    void OnQueryPrimaryFund(CRespQueryPrimaryFund* r) override { Keep(106, r, primaryFunds); }
    void OnQuerySubFund(CRespQuerySubFund* r) override { Keep(107, r, subFunds); }
    void OnQueryHold(CRespQueryHold* r) override { Keep(108, r, holds); }
    void OnQueryEntrust(CRespQueryEntrust* r) override { Keep(109, r, entrusts); }
    void OnQueryDeal(CRespQueryDeal* r) override { Keep(110, r, deals); }
    void OnQueryCond(CRespQueryCond* r) override { Keep(111, r, conds); }
    void OnQueryRiskRecord(CRespQueryRiskRecord* r) override { Keep(112, r, risks); }
    void OnBuySellTrade(CRespBuySellTrade* r) override { Keep(113, r, trades); }
    void OnQueryFundCondition(CRespQueryFundCondition* r) override { Keep(114, r, fundConditions); }
    void OnModifyHold(CRespModifyHold* r) override { Keep(115, r, modifyHolds); }
    void OnCloseOrder(CRespCloseOrder* r) override { Keep(116, r, closeOrders); }
    void OnCancelOrder(CRespCancelOrder* r) override { Keep(117, r, cancels); }
    void OnMarketData(CRespMarketData* r) override { Keep(118, r, marketData); }
    void OnQueryContracts(CRespQueryContracts* r) override { Keep(119, r, contracts); }
    void OnQueryTradeBill(CRespQueryTradeBill* r) override { Keep(120, r, bills); }
    void OnQueryCanOpenClose(CRespQueryCanOpenClose* r) override { Keep(121, r, canOpenCloses); }

private:
    template <class Record>
    void Keep(int type, Record* r, std::vector<Record>& store)
    {
        {
            std::lock_guard<std::mutex> hold(m_mutex);
            m_trace.push_back(type);
        }
        if (m_inSlot)
            m_inSlot(type);
        std::lock_guard<std::mutex> hold(m_mutex);
        store.push_back(*r);
        m_calls.push_back(T_Call{type, r->code, r->message, GetCurrentThreadId()});
        m_trace.push_back(-type);
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<T_Call> m_calls;
    std::vector<int> m_trace;
};
