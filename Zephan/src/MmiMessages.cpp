/*
 * Defines how the quote messages start out, are copied and are released. The base constructor sets
 * a neutral type, and each concrete message then stamps its own, by which a receiver can tell
 * messages apart. Requests hold plain keys and can be copied with their arrays. Replies and pushes
 * that carry arrays of pointers own the objects behind them and delete them when destroyed.
 */
#include <Zephan/MmiQuotePluginBase.h>
#include <Zephan/MmiHeart.h>
#include <Zephan/MmiAuth.h>
#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Zephan/MmiError.h>

namespace
{
// The items must come from new and belong to this array alone, or they would be deleted twice.
// Null entries do no harm.
template <class T>
void DeleteOwned(CArray<T*>& aItems)
{
    for (INT_PTR i = 0; i < aItems.GetSize(); ++i)
        delete aItems[i];
    aItems.RemoveAll();
}

// Real-time price requests and push registrations name their contracts alike: the own key and
// the further keys.
template <class TRequest>
void AssignPriceKeys(TRequest& target, const TRequest& source)
{
    // Leaves before an array would be copied onto itself.
    if (&target == &source)
        return;
    // Names the base operator on purpose. A plain target = source would call the request's own
    // operator=, which calls this function again without end. The base part carries the type and
    // the tag.
    target.CMmiQuotePluginBase::operator=(source);
    target.m_nMarketId = source.m_nMarketId;
    target.m_strMerchCode = source.m_strMerchCode;
    target.m_aMerchKeys.Copy(source.m_aMerchKeys);
}
}

CMmiQuotePluginBase::CMmiQuotePluginBase() : m_nType(EMMT_Base), m_nTag(0)
{
}

CMmiQuotePluginBase::CMmiQuotePluginBase(const CMmiQuotePluginBase& other) = default;
CMmiQuotePluginBase::~CMmiQuotePluginBase() = default;
CMmiQuotePluginBase& CMmiQuotePluginBase::operator=(const CMmiQuotePluginBase& other) = default;

// Heartbeat
CMmiHeartPing::CMmiHeartPing()
{
    m_nType = EMMT_HeartPing;
}

CMmiHeartPing::CMmiHeartPing(const CMmiHeartPing& other) = default;
CMmiHeartPing::~CMmiHeartPing() = default;
CMmiHeartPing& CMmiHeartPing::operator=(const CMmiHeartPing& other) = default;

CMmiRespHeart::CMmiRespHeart()
{
    m_nType = EMMT_RespHeart;
}

CMmiRespHeart::CMmiRespHeart(const CMmiRespHeart& other) = default;
CMmiRespHeart::~CMmiRespHeart() = default;

// Authentication
CMmiReqAuth::CMmiReqAuth() : m_nAuthParam1(0), m_nAuthParam2(0), m_anAuthParam{0, 0, 0, 0, 0}
{
    m_nType = EMMT_ReqAuth;
}

CMmiReqAuth::CMmiReqAuth(const CMmiReqAuth& other) = default;
CMmiReqAuth::~CMmiReqAuth() = default;
CMmiReqAuth& CMmiReqAuth::operator=(const CMmiReqAuth& other) = default;

CMmiRespAuth::CMmiRespAuth() : m_anAuthResult{0, 0, 0}
{
    m_nType = EMMT_RespAuth;
}

CMmiRespAuth::CMmiRespAuth(const CMmiRespAuth& other) = default;
CMmiRespAuth::~CMmiRespAuth() = default;
CMmiRespAuth& CMmiRespAuth::operator=(const CMmiRespAuth& other) = default;

// Market information
CMarketKey::CMarketKey() : m_nScope(-1), m_nMarketId(-1)
{
}

CMarketKey::CMarketKey(int nScope, int nMarketId) : m_nScope(nScope), m_nMarketId(nMarketId)
{
}

CMarketKey::CMarketKey(const CMarketKey& other) = default;
CMarketKey& CMarketKey::operator=(const CMarketKey& other) = default;

CMmiReqMarketInfo::CMmiReqMarketInfo() : m_nScope(-1), m_nMarketId(-1)
{
    m_nType = EMMT_ReqMarketInfo;
}

// The base copy must be named here. Otherwise the base would be built by its default constructor,
// and the copy would have type EMMT_Base and tag 0.
CMmiReqMarketInfo::CMmiReqMarketInfo(const CMmiReqMarketInfo& other)
    : CMmiQuotePluginBase(other), m_nScope(other.m_nScope), m_nMarketId(other.m_nMarketId)
{
    m_aMarketKeys.Copy(other.m_aMarketKeys);
}

CMmiReqMarketInfo::~CMmiReqMarketInfo() = default;

CMmiReqMarketInfo& CMmiReqMarketInfo::operator=(const CMmiReqMarketInfo& other)
{
    if (this == &other)
        return *this;
    // Copies type and tag along with the keys, so the target takes over the tag of the other
    // request.
    CMmiQuotePluginBase::operator=(other);
    m_nScope = other.m_nScope;
    m_nMarketId = other.m_nMarketId;
    m_aMarketKeys.Copy(other.m_aMarketKeys);
    return *this;
}

CMmiRespMarketInfo::CMmiRespMarketInfo()
{
    m_nType = EMMT_RespMarketInfo;
}

// A market info needed after the message is gone must be copied, or its pointer taken out of the
// array beforehand.
CMmiRespMarketInfo::~CMmiRespMarketInfo()
{
    DeleteOwned(m_aMarketInfos);
}

// Contract information
CMmiReqMerchInfo::CMmiReqMerchInfo() : m_nMarketId(-1)
{
    m_nType = EMMT_ReqMerchInfo;
}

// Passes the base along for the same reason as the market request: the copy keeps its type and
// tag.
CMmiReqMerchInfo::CMmiReqMerchInfo(const CMmiReqMerchInfo& other)
    : CMmiQuotePluginBase(other), m_nMarketId(other.m_nMarketId)
{
    m_aMarketIds.Copy(other.m_aMarketIds);
}

CMmiReqMerchInfo::~CMmiReqMerchInfo() = default;

CMmiReqMerchInfo& CMmiReqMerchInfo::operator=(const CMmiReqMerchInfo& other)
{
    if (this == &other)
        return *this;
    CMmiQuotePluginBase::operator=(other);
    m_nMarketId = other.m_nMarketId;
    m_aMarketIds.Copy(other.m_aMarketIds);
    return *this;
}

// The market id starts at 0 here, whereas the request starts at -1, so the two defaults do not
// compare equal.
CMmiRespMerchInfo::CMmiRespMerchInfo() : m_nMarketId(0)
{
    m_nType = EMMT_RespMerchInfo;
}

CMmiRespMerchInfo::~CMmiRespMerchInfo()
{
    DeleteOwned(m_aMerchInfos);
}

// Prices
CMmiReqRealtimePrice::CMmiReqRealtimePrice() : m_nMarketId(-1)
{
    m_nType = EMMT_ReqRealtimePrice;
}

CMmiReqRealtimePrice::~CMmiReqRealtimePrice() = default;

// The result is const, so an assignment can be chained as a source but not modified through its
// result.
const CMmiReqRealtimePrice& CMmiReqRealtimePrice::operator=(const CMmiReqRealtimePrice& other)
{
    AssignPriceKeys(*this, other);
    return *this;
}

CMmiRespRealtimePrice::CMmiRespRealtimePrice()
{
    m_nType = EMMT_RespRealtimePrice;
}

// The prices go with the message, so pointers to them must not be kept beyond its life.
CMmiRespRealtimePrice::~CMmiRespRealtimePrice()
{
    DeleteOwned(m_aPrices);
}

CMmiRegisterPushPrice::CMmiRegisterPushPrice() : m_nMarketId(-1)
{
    m_nType = EMMT_RegisterPushPrice;
}

CMmiRegisterPushPrice::~CMmiRegisterPushPrice() = default;

// Shares its copying with the price request, so a key field added to one must exist in the other
// or be copied separately.
const CMmiRegisterPushPrice& CMmiRegisterPushPrice::operator=(const CMmiRegisterPushPrice& other)
{
    AssignPriceKeys(*this, other);
    return *this;
}

CMmiRespRegisterPushPrice::CMmiRespRegisterPushPrice()
{
    m_nType = EMMT_RespRegisterPushPrice;
}

CMmiRespRegisterPushPrice::CMmiRespRegisterPushPrice(const CMmiRespRegisterPushPrice& other) = default;
CMmiRespRegisterPushPrice::~CMmiRespRegisterPushPrice() = default;

CMmiPushPrice::CMmiPushPrice()
{
    m_nType = EMMT_PushPrice;
}

// Pushed prices follow the same ownership as those of a price reply.
CMmiPushPrice::~CMmiPushPrice()
{
    DeleteOwned(m_aPrices);
}

// Errors
CMmiRespError::CMmiRespError()
    : m_nRequestTag(0), m_nRequestType(EMMT_Base), m_nServerId(-1), m_nErrorCode(201)
{
    // This is the type of the reply itself; m_nRequestType is separate and starts as EMMT_Base.
    // Unless the sender sets them, the error code stays 201 and the server id -1.
    m_nType = EMMT_RespError;
}

CMmiRespError::CMmiRespError(const CMmiRespError& other) = default;
CMmiRespError::~CMmiRespError() = default;
