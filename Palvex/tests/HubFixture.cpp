/*
 * Runs a hub against the simulated service and records the answers and message boxes that come
 * back. SetUp resets the peer and installs the box hook before it opens the hub, then registers
 * the listener. Handshake and Login send their requests and wait for the outcome. Boxes are kept
 * in static members because the hook is a plain function without an object.
 */
#include "HubFixture.h"

#include "PumpUntil.h"

#include "app/Handshake.h"

#include <share/CodeFile.h>

namespace palvex_test
{

std::vector<T_Box> HubTest::s_boxes;
std::function<void()> HubTest::s_onBox;

int CRecordingListener::Count(int type) const
{
    int count = 0;
    for (const T_Heard& h : heard)
        count += h.type == type ? 1 : 0;
    return count;
}

// The pointer leads into the vector, so the next recorded answer may invalidate it.
const T_Heard* CRecordingListener::Last(int type) const
{
    for (auto it = heard.rbegin(); it != heard.rend(); ++it)
    {
        if (it->type == type)
            return &*it;
    }
    return nullptr;
}

void HubTest::SetUp()
{
    sim::Reset();
    m_uiThread = GetCurrentThreadId();
    s_boxes.clear();
    s_onBox = nullptr;
    AfxSetMessageBoxHook(&HubTest::RecordBox);
    m_hub.reset(new CHttpDataManager);
    ASSERT_TRUE(m_hub->Open(sim::BaseUrl()));
    m_hub->AddListener(&m_listener);
}

void HubTest::TearDown()
{
    // The hub goes first, so a box raised while it shuts down is still recorded instead of waiting
    // for a click.
    m_hub.reset();
    AfxSetMessageBoxHook(nullptr);
    s_onBox = nullptr;
}

int CALLBACK HubTest::RecordBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT)
{
    s_boxes.push_back({owner, Utf8(text), Utf8(caption), GetCurrentThreadId()});
    if (s_onBox)
        s_onBox();
    return IDOK;
}

bool HubTest::PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    return palvex_test::PumpUntil(done, timeoutMs);
}

bool HubTest::Handshake()
{
    RequestHeadToken(*m_hub, sim::Control("public_key"));
    return WaitForHeadToken(*m_hub) && !m_hub->GetHeadToken().IsEmpty();
}

bool HubTest::Login()
{
    RequestValidCode(*m_hub);
    CReqUserLogIn login;
    login.m_loginAccount = L"fk001";
    login.m_pwd = CString(CCodeFile::md5("Risk@2024").c_str());
    login.m_macAddr = GetMacAddressText();
    login.m_code = L"4821";
    // Counted before sending, so an earlier login's answer cannot end the wait.
    const int before = m_listener.Count(102);
    m_hub->SendWithToken(&login);
    if (!PumpUntil([&] { return m_listener.Count(102) > before; }))
        return false;
    return m_listener.Last(102)->code == 0 && !m_hub->GetLoginToken().IsEmpty();
}

} // namespace palvex_test
