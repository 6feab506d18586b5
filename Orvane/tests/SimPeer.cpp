/*
 * Drives the simulated peer over loopback along two separate paths. Control, and the helpers built
 * on it, use their own WinHTTP handles, while Handshake and Login go through the client under test
 * and read the answers from its notifier. T_Session carries state between the steps: Handshake
 * fills the key and head token, Stamp copies them into later requests, and Login adds the login
 * token. The order therefore has to be Reset, Handshake, Login, as the fixture runs them.
 */
#include "SimPeer.h"

#include <share/CodeFile.h>

#include <windows.h>
#include <winhttp.h>

#include <cstdlib>
#include <vector>

namespace sim {

namespace {

int Port()
{
    // Without the variable, or with text that is no number, the port is 0.
    const char* port = std::getenv("PALVEX_PEER_PORT");
    return port ? std::atoi(port) : 0;
}

// Closes a WinHTTP handle at scope end. In Control the locals are destroyed in reverse order, so
// the request closes before its connection and the connection before the session.
struct Handle
{
    HINTERNET h;
    explicit Handle(HINTERNET handle) : h(handle) {}
    ~Handle()
    {
        if (h)
            WinHttpCloseHandle(h);
    }
};

} // namespace

CString BaseUrl()
{
    CString url;
    url.Format(L"http://127.0.0.1:%d", Port());
    return url;
}

std::string Control(const char* what, const std::string& body)
{
    std::wstring path = L"/__sim/";
    // Widens unit by unit, which is right for ASCII command names such as "plan".
    for (const char* p = what; *p; ++p)
        path += static_cast<wchar_t>(*p);
    Handle session(WinHttpOpen(L"orvane-tests", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                               WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session.h)
        return std::string();
    Handle connection(WinHttpConnect(session.h, L"127.0.0.1", static_cast<INTERNET_PORT>(Port()), 0));
    if (!connection.h)
        return std::string();
    Handle request(WinHttpOpenRequest(connection.h, L"POST", path.c_str(), nullptr, WINHTTP_NO_REFERER,
                                      WINHTTP_DEFAULT_ACCEPT_TYPES, 0));
    if (!request.h)
        return std::string();
    const DWORD length = static_cast<DWORD>(body.size());
    // A header length of -1 lets WinHTTP measure the zero-terminated text. No async flag was given
    // to WinHttpOpen, so these calls block until the answer's headers are in.
    if (!WinHttpSendRequest(request.h, L"Content-Type: application/json", static_cast<DWORD>(-1),
                            const_cast<char*>(body.data()), length, length, 0) ||
        !WinHttpReceiveResponse(request.h, nullptr))
        return std::string();
    std::string answer;
    for (;;)
    {
        DWORD available = 0;
        // Zero bytes available marks the end of the body. A failure here or in the read ends the
        // loop too, and what has arrived so far is returned.
        if (!WinHttpQueryDataAvailable(request.h, &available) || available == 0)
            break;
        std::vector<char> block(available);
        DWORD read = 0;
        if (!WinHttpReadData(request.h, block.data(), available, &read) || read == 0)
            break;
        answer.append(block.data(), read);
    }
    return answer;
}

void Reset()
{
    Control("reset", "{\"data\": true, \"sessions\": true}");
}

void Plan(const char* path, const std::string& stepsJson)
{
    // Both texts are pasted in unescaped: path must need no JSON escaping, and stepsJson must be a
    // complete JSON value.
    Control("plan", std::string("{\"path\": \"") + path + "\", \"steps\": " + stepsJson + "}");
}

Json::Value Log()
{
    Json::Value log;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::string text = Control("log");
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // An empty answer leaves log null, which LogOf iterates as no entries.
    reader->parse(text.data(), text.data() + text.size(), &log, &errors);
    return log;
}

Json::Value LogOf(const char* path)
{
    Json::Value entries(Json::arrayValue);
    for (const Json::Value& e : Log())
        if (e["path"].asString() == path)
            entries.append(e);
    return entries;
}

std::string Header(const Json::Value& entry, const char* name, bool* found)
{
    // Names match without regard to case and the first match wins. A header logged with a null
    // value gives "" but found=true, which tells it from an absent one.
    if (found)
        *found = false;
    for (const Json::Value& h : entry["headers"])
    {
        if (_stricmp(h[0].asString().c_str(), name) == 0)
        {
            if (found)
                *found = true;
            return h[1].isNull() ? std::string() : h[1].asString();
        }
    }
    return std::string();
}

bool Handshake(CHttpReqClient* client, CRecordingNotify& notify, T_Session& session)
{
    const std::string pem = Control("public_key");
    session.key = CCodeFile::GenerateRandmd5();
    CReqHeadToken req;
    req.m_paramKey = CString(CCodeFile::RSAEncrypt(session.key, pem).c_str());
    req.m_key = session.key;
    // Counted before sending, so an answer that arrives before the wait begins still counts.
    const size_t before = notify.Calls().size();
    client->SendRequest(&req);
    if (!notify.WaitFor(before + 1))
        return false;
    session.headToken = notify.headTokens.back().result;
    return notify.headTokens.back().code == 0 && !session.headToken.IsEmpty();
}

bool Login(CHttpReqClient* client, CRecordingNotify& notify, T_Session& session)
{
    CReqGetValidCode code;
    Stamp(code, session);
    code.m_macAddr = L"00-1A-2B-3C-4D-5E";
    CReqUserLogIn login;
    // Needs the head token and key from Handshake; the login token is still empty on a first
    // login.
    Stamp(login, session);
    login.m_loginAccount = L"fk001";
    login.m_pwd = CString(CCodeFile::md5("Risk@2024").c_str());
    login.m_macAddr = code.m_macAddr;
    login.m_code = L"4821";
    const size_t before = notify.Calls().size();
    client->SendRequest(&code);
    client->SendRequest(&login);
    // Both requests are already sent, so two further calls are awaited before the login answer is
    // read.
    if (!notify.WaitFor(before + 2))
        return false;
    session.loginToken = notify.logins.back().token;
    return notify.logins.back().code == 0 && !session.loginToken.IsEmpty();
}

void Stamp(CReqDataBase& req, const T_Session& session)
{
    req.m_headToken = session.headToken;
    req.m_token = session.loginToken;
    req.m_key = session.key;
}

void CLoggedInTest::SetUp()
{
    Reset();
    m_client = CreateHttpDataClient();
    // A failed assertion leaves SetUp, yet TearDown still runs, hence its null check.
    ASSERT_NE(nullptr, m_client);
    m_client->SetNotifyer(&m_notify);
    m_client->SetServer(BaseUrl());
    ASSERT_TRUE(Handshake(m_client, m_notify, m_session)) << "handshake with " << Utf8(BaseUrl());
    ASSERT_TRUE(Login(m_client, m_notify, m_session));
}

void CLoggedInTest::TearDown()
{
    // Released here, while m_notify, which the client was given, still exists.
    if (m_client)
        m_client->Release();
}

} // namespace sim
