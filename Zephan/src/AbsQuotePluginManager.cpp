/*
 * Sets the starting values of the plug-in manager's server, state and answer-node records and
 * defines the destructors of its interface classes. An answer node owns its message from the
 * moment one is stored in it.
 */
#include <Zephan/AbsQuotePluginManager.h>

_ServerInfo::_ServerInfo()
    : m_nKind(0), m_nReserved(0), m_szName{}, m_szHost{}, m_nPort(0), m_anParam{0, 0, 0, 0}, m_szNote{}, m_nFlag(1)
{
}

// Auth state 2 equals CQuotePluginCommnunication::AuthNone, and server id -1 marks a state not yet
// filled from a connection.
CQuotePluginServerState::CQuotePluginServerState()
    : m_nConnected(0), m_nAuthState(2), m_nConnectedSeconds(0), m_nSendCount(0), m_nRecvCount(0), m_nConstant1(0),
      m_nServerId(-1), m_nKind(0), m_nPort(0), m_anParam{0, 0, 0}, m_nFlag(0), m_nParam4(0), m_nConstant2(0),
      m_nConstant3(-1)
{
}

CQuotePluginServerState::CQuotePluginServerState(const CQuotePluginServerState& other) = default;
CQuotePluginServerState::~CQuotePluginServerState() = default;
CQuotePluginServerState& CQuotePluginServerState::operator=(const CQuotePluginServerState& other) = default;

CMmiQuotePluginRespNode::CMmiQuotePluginRespNode()
    : m_pMessage(nullptr), m_nRequestId(-1), m_nServerId(-1), m_dwRecvTick(0)
{
}

CMmiQuotePluginRespNode::~CMmiQuotePluginRespNode()
{
    // A node without a message holds null, which delete ignores. Code that keeps the message
    // longer than the node must null this pointer first.
    delete m_pMessage;
}

CAbsQuotePluginCommnunicationShow::~CAbsQuotePluginCommnunicationShow() = default;

CAbsCQuotePluginManagerNotify::CAbsCQuotePluginManagerNotify() = default;
CAbsCQuotePluginManagerNotify::~CAbsCQuotePluginManagerNotify() = default;
