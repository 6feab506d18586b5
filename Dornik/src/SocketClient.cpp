// WinSock's header must come before the one of Windows, which the public headers pull in.
#include "SocketLink.h"

#include <Dornik/SocketClient.h>

#include <new>

CSocketClient::CSocketClient(CSocketNotify& notify)
    : m_bConnecting(0), m_dwConnectTick(0), m_dwLastRecvTick(0), m_lSendBytes(0), m_lRecvBytes(0),
      m_nLastError(0), m_notify(notify), m_pLink(nullptr)
{
}

CSocketClient::~CSocketClient()
{
    if (!m_pLink)
        return;
    m_SendStream.m_hAppended = nullptr;
    // From inside a callback the link is left to its thread, which frees it when the callback
    // returns; from any other thread Shutdown has waited for the thread to end.
    if (m_pLink->Shutdown())
        delete m_pLink;
    m_pLink = nullptr;
}

BOOL CSocketClient::Construct()
{
    if (m_pLink)
        return TRUE;
    CSocketLink* link = new (std::nothrow) CSocketLink(*this);
    if (!link)
        return FALSE;
    link->SetProxy(m_proxy);
    if (!link->Start())
    {
        delete link;
        return FALSE;
    }
    m_pLink = link;
    m_SendStream.m_hAppended = link->WakeHandle();
    return TRUE;
}

void CSocketClient::SetProxy(const CProxyInfo& proxy)
{
    if (m_pLink)
        m_pLink->SetProxy(proxy);
    else
        m_proxy = proxy;
}

BOOL CSocketClient::ConnectServer(const CString& host, long port)
{
    if (!m_pLink)
        return FALSE;
    const wchar_t* text = static_cast<LPCWSTR>(host);
    return m_pLink->RequestConnect(std::wstring(text ? text : L""), port) ? TRUE : FALSE;
}

void CSocketClient::DisConnect()
{
    if (m_pLink)
        m_pLink->RequestDisconnect();
}

BOOL CSocketClient::IsConnected() const
{
    return m_pLink && m_pLink->IsConnected() ? TRUE : FALSE;
}
