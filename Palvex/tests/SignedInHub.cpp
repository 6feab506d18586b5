/*
 * Brings the process's hub from a freshly reset service to a signed-in user with rights. The steps
 * depend on one another: the head token must be in before the login is sent, and the login token
 * before the rights are asked for. Each wait pumps messages until the hub holds the result.
 */
#include "SignedInHub.h"

#include "SimPeer.h"

#include "app/Handshake.h"
#include "hub/HttpDataManager.h"

#include <Orvane/ReqSession.h>
#include <share/CodeFile.h>

namespace palvex_test
{
CHttpDataManager& HubOnFreshService()
{
    sim::Reset();
    CHttpDataManager::SetDefaultServer(sim::BaseUrl());
    return *CHttpDataManager::GetInstance();
}

bool SignInHub(CHttpDataManager& hub)
{
    if (!RequestHeadToken(hub, sim::Control("public_key")) || !WaitForHeadToken(hub))
        return false;
    RequestValidCode(hub);
    return LogIn(hub);
}

bool LogIn(CHttpDataManager& hub)
{
    CReqUserLogIn login;
    login.m_loginAccount = L"fk001";
    // The password goes out as its MD5 text.
    login.m_pwd = CString(CCodeFile::md5("Risk@2024").c_str());
    login.m_macAddr = GetMacAddressText();
    login.m_code = L"4821";
    hub.SendWithToken(&login);
    return PumpUntil([&] { return !hub.GetLoginToken().IsEmpty(); });
}

bool ReceiveRights(CHttpDataManager& hub, int right)
{
    CReqUserRights rights;
    rights.m_token = hub.GetLoginToken();
    hub.SendWithToken(&rights);
    return PumpUntil([&] { return hub.HasRight(right); });
}
} // namespace palvex_test
