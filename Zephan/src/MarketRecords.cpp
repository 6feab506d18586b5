/*
 * Small value records for contracts and markets: keys, siblings, attention entries, snapshots and
 * request states. They carry little logic beyond copying and comparing. Contract keys compare
 * codes ignoring case, both for order and for equality, so the two agree.
 */
#include <Zephan/MarketRecords.h>

CMerchKey::CMerchKey() : m_nMarketId(0)
{
}

// A null code is stored as an empty one, and IsSameMerch treats null the same way, so the two
// match.
CMerchKey::CMerchKey(long nMarketId, const wchar_t* pszMerchCode)
    : m_nMarketId(nMarketId), m_strMerchCode(pszMerchCode ? pszMerchCode : L"")
{
}

CMerchKey::CMerchKey(const CMerchKey& other) = default;
CMerchKey::~CMerchKey() = default;
CMerchKey& CMerchKey::operator=(const CMerchKey& other) = default;

// The market decides first and the code only breaks ties. Keys (1, "ag") and (1, "AG") are neither
// less than the other, so an ordered container takes them as one key.
bool CMerchKey::operator<(const CMerchKey& other) const
{
    if (m_nMarketId != other.m_nMarketId)
        return m_nMarketId < other.m_nMarketId;
    return m_strMerchCode.CompareNoCase(other.m_strMerchCode) < 0;
}

bool CMerchKey::IsSameMerch(long nMarketId, const wchar_t* pszMerchCode) const
{
    return m_nMarketId == nMarketId && m_strMerchCode.CompareNoCase(pszMerchCode ? pszMerchCode : L"") == 0;
}

bool CMerchKey::IsSameMerch(const CMerchKey& other) const
{
    return IsSameMerch(other.m_nMarketId, other.m_strMerchCode);
}

CSiblingMerch::CSiblingMerch() : m_nMarketId(0)
{
}

CSiblingMerch::CSiblingMerch(const CSiblingMerch& other) = default;
CSiblingMerch::~CSiblingMerch() = default;
CSiblingMerch& CSiblingMerch::operator=(const CSiblingMerch& other) = default;

CRelativeMerchNode::CRelativeMerchNode() = default;
CRelativeMerchNode::~CRelativeMerchNode() = default;

CRelativeMerchNode& CRelativeMerchNode::operator=(const CRelativeMerchNode& other)
{
    // Needed because the siblings are cleared before they are copied: assigning a node to itself
    // would otherwise lose them.
    if (this == &other)
        return *this;
    m_strText1 = other.m_strText1;
    m_strText2 = other.m_strText2;
    m_aSiblings.RemoveAll();
    for (INT_PTR i = 0; i < other.m_aSiblings.GetSize(); ++i)
        m_aSiblings.Add(other.m_aSiblings[i]);
    return *this;
}

CSmartAttendMerch::CSmartAttendMerch() : m_pMerch(nullptr), m_nAttend1(0), m_nAttend2(0)
{
}

// Only the pointer is copied, so both records then refer to the same contract object.
CSmartAttendMerch& CSmartAttendMerch::operator=(const CSmartAttendMerch& other) = default;

bool CSmartAttendMerch::operator==(const CSmartAttendMerch& other) const
{
    // Contracts are compared by address, so two separate objects with the same code count as
    // different.
    return m_pMerch == other.m_pMerch && m_nAttend1 == other.m_nAttend1 && m_nAttend2 == other.m_nAttend2;
}

CMarketSnapshotInfo::CMarketSnapshotInfo() : m_nValue1(-1), m_nValue2(0), m_nValue3(0)
{
}

CMarketSnapshotInfo& CMarketSnapshotInfo::operator=(const CMarketSnapshotInfo& other) = default;

bool CMarketSnapshotInfo::operator==(const CMarketSnapshotInfo& other) const
{
    return m_nValue1 == other.m_nValue1 && m_nValue2 == other.m_nValue2 && m_nValue3 == other.m_nValue3;
}

// The request value starts at -1, which keeps a state without a request apart from one whose value
// is 0.
CMarketReqState::CMarketReqState() : m_nState(0), m_nReqValue(-1)
{
}

CMarketReqState& CMarketReqState::operator=(const CMarketReqState& other) = default;
