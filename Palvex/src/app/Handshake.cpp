/*
 * Sends the first requests to the service through the hub and waits for the handshake's answer.
 * RequestHeadToken has to run first, because it gives the hub the session key of the conversation.
 */
#include "app/Handshake.h"

#include "app/ServiceKey.h"
#include "hub/HttpDataManager.h"

#include <share/CodeFile.h>
#include <share/SysFuncs.h>
#include <share/TextCoding.h>

CString GetMacAddressText()
{
    std::string mac;
    if (!GetMacByGetAdaptersAddr(mac))
        return CString();
    return _A2W(mac.c_str());
}

bool RequestHeadToken(CHttpDataManager& hub, const std::string& pemPublicKey)
{
    const std::string sessionKey = CCodeFile::GenerateRandmd5();
    CReqHeadToken request;
    request.m_paramKey = _A2W(CCodeFile::RSAEncrypt(sessionKey, pemPublicKey).c_str());
    // The hub gets the plain key before the request is sent, so an answer that comes back at once
    // finds it there. The request itself carries only the enciphered form.
    hub.SetSessionKey(sessionKey);
    return hub.SendWithToken(&request);
}

void RequestHeadToken()
{
    RequestHeadToken(*CHttpDataManager::GetInstance(), LoadServicePublicKey());
}

void RequestValidCode(CHttpDataManager& hub)
{
    CReqGetValidCode request;
    request.m_macAddr = GetMacAddressText();
    hub.SendWithToken(&request);
}

void RequestValidCode()
{
    RequestValidCode(*CHttpDataManager::GetInstance());
}

bool RequestMarketData(CHttpDataManager& hub, const std::vector<T_MarketConfig>& markets)
{
    if (markets.empty())
        return false;
    CReqMarketData request;
    request.m_marketIds = JoinMarketIdTexts(markets);
    return hub.SendWithToken(&request);
}

bool WaitForHeadToken(const CHttpDataManager& hub, int maxSleeps, DWORD sleepMs)
{
    // The defaults give 51 x 100 = 5100 ms; a zero or negative maxSleeps gives a timeout of 0.
    const DWORD timeoutMs = maxSleeps > 0 ? static_cast<DWORD>(maxSleeps) * sleepMs : 0;
    return hub.WaitHeadTokenReceived(timeoutMs);
}
