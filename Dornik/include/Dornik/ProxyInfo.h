#pragma once
// CProxyInfo: how a socket client reaches its server. A default-constructed record means a
// direct connection. Copied with operator=.
//
// This library connects directly only: a connect with any other proxy kind is not attempted and
// ends in one OnClose (CSocketClient::m_nLastError = WSAEOPNOTSUPP), rather than silently
// bypassing a proxy the operator configured.
#include <Dornik/DornikApi.h>
#include <fw/Core.h>

class DORNIK_API CProxyInfo
{
public:
    enum E_ProxyType
    {
        EPTDirect = 0,
        EPTSocks4 = 1,
        EPTSocks5 = 2,
        EPTHttp = 3,
    };

    CProxyInfo();
    CProxyInfo(const CProxyInfo& other);
    ~CProxyInfo();
    CProxyInfo& operator=(const CProxyInfo& other);

    bool IsDirect() const;

    int m_nProxyType;        // E_ProxyType
    CString m_strHost;       // proxy host
    long m_lPort;            // proxy port
    CString m_strUser;       // proxy account, when the proxy asks for one
    CString m_strPassword;
};
