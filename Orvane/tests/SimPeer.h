#pragma once
// The test side of the simulated monitoring service (sim/monitor/service.py, started by
// scripts/with-peer): its address, its control requests, and the handshake and login that the
// application performs before anything else.
#include "RecordingNotify.h"
#include <fwtest/Text.h>

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

namespace sim {

// 127.0.0.1 and the port from PALVEX_PEER_PORT, as the client's base URL.
CString BaseUrl();

// POSTs body to /__sim/<what> and returns the answer body ("" when the peer cannot be reached).
std::string Control(const char* what, const std::string& body = "{}");
// Forgets the log, plans and attempt counts, restores the data and drops the sessions.
void Reset();
// The next requests to path follow steps (a JSON array of step objects, see the peer's README).
void Plan(const char* path, const std::string& stepsJson);
// Every request the peer received since the last reset.
Json::Value Log();
// The entries of the log for one path.
Json::Value LogOf(const char* path);
// The value of a header in a log entry ("" and found=false when absent).
std::string Header(const Json::Value& entry, const char* name, bool* found = nullptr);

// What the application keeps after the handshake and the login.
struct T_Session
{
    std::string key;       // the session key
    CString headToken;     // the handshake token
    CString loginToken;
};

// Sends request 101 with a fresh session key enciphered with the peer's public key; true when
// the answer carried a token. notify must be the client's notifier (it receives the answer).
bool Handshake(CHttpReqClient* client, CRecordingNotify& notify, T_Session& session);
// Requests a verification code and logs in as fk001; true when a login token came back.
bool Login(CHttpReqClient* client, CRecordingNotify& notify, T_Session& session);
// Fills the tokens and key of a request from the session.
void Stamp(CReqDataBase& req, const T_Session& session);

// UTF-8 of a wide text, for comparisons with the log.
using fwtest::Utf8;

// Where every client test starts: a client with its notifier, pointed at the service (reset
// first), through the handshake and logged in. The client is released after the test.
class CLoggedInTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CRecordingNotify m_notify;
    CHttpReqClient* m_client = nullptr;
    T_Session m_session;
};

} // namespace sim
