#pragma once
// The hub against the simulated monitoring service: a manager made on the test's thread (which
// plays the user-interface thread and pumps its messages), a listener that records what reaches
// it and on which thread, and the message boxes recorded through the framework's box hook.
#include "SimPeer.h"
#include <fwtest/Text.h>

#include "hub/HttpDataManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace palvex_test
{

using fwtest::Utf8;

// One listener call.
struct T_Heard
{
    int type;          // the answer's request type
    int code;          // -2 for a null answer
    std::string message;
    DWORD thread;
};

class CRecordingListener : public iHttpDataNotifyInterface
{
public:
    void OnGetValidCode(CRespGetValidCode* r) override { Record(100, r); }
    void OnHeadToken(CRespHeadToken* r) override { Record(101, r); }
    void OnUserLogIn(CRespUserLogIn* r) override { Record(102, r); }
    void OnRefreshToken(CRespRefreshToken* r) override { Record(104, r); }
    void OnUserLogOut(CRespUserLogOut* r) override { Record(105, r); }
    void OnQueryPrimaryFund(CRespQueryPrimaryFund* r) override { Record(106, r); }
    void OnQuerySubFund(CRespQuerySubFund* r) override { Record(107, r); }
    void OnBuySellTrade(CRespBuySellTrade* r) override { Record(113, r); }
    void OnCloseOrder(CRespCloseOrder* r) override { Record(116, r); }
    void OnCancelOrder(CRespCancelOrder* r) override { Record(117, r); }
    void OnMarketData(CRespMarketData* r) override { Record(118, r); }
    void OnQueryContracts(CRespQueryContracts* r) override { Record(119, r); }

    std::vector<T_Heard> heard;
    // Runs inside every call, after it was recorded.
    std::function<void(int type)> onHeard;
    int Count(int type) const;
    const T_Heard* Last(int type) const;

private:
    template <class TResp>
    void Record(int type, TResp* resp)
    {
        heard.push_back({type, resp ? resp->code : -2, resp ? Utf8(resp->message) : std::string(), GetCurrentThreadId()});
        if (onHeard)
            onHeard(type);
    }
};

// One recorded message box.
struct T_Box
{
    HWND owner;
    std::string text;
    std::string caption;
    DWORD thread;
};

class HubTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Pumps the test thread's messages until done() or timeoutMs; false on time-out.
    bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000);
    // Sends the handshake with the peer's public key and waits for it as start-up does.
    bool Handshake();
    // Verification code and login as fk001; true when a login token came back.
    bool Login();

    std::unique_ptr<CHttpDataManager> m_hub;
    CRecordingListener m_listener;
    DWORD m_uiThread = 0;

    static std::vector<T_Box> s_boxes;
    // Runs inside the box hook (e.g. to check that no lock is held meanwhile).
    static std::function<void()> s_onBox;

private:
    static int CALLBACK RecordBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
};

} // namespace palvex_test
