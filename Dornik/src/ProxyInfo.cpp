/*
 * Makes a new proxy record direct with port 0 and copies records member by member.
 */
#include <Dornik/ProxyInfo.h>

CProxyInfo::CProxyInfo() : m_nProxyType(EPTDirect), m_lPort(0)
{
}

CProxyInfo::CProxyInfo(const CProxyInfo& other) = default;
CProxyInfo::~CProxyInfo() = default;
CProxyInfo& CProxyInfo::operator=(const CProxyInfo& other) = default;

bool CProxyInfo::IsDirect() const
{
    return m_nProxyType == EPTDirect;
}
