#pragma once
// Small value records of the market model: opening periods, depth levels, contract keys and the
// per-market bookkeeping records that travel with the tree.
#include <Zephan/ZephanApi.h>
#include <fw/Core.h>

class CMerch;

// One opening period. In a market's list both values are minutes from 00:00 UTC of the trading
// date; in CMerch::GetOCTime's list they are absolute 32-bit second counts. m_nClose is the
// last minute inside the period (its end minus one).
struct T_OpenCloseTime
{
    int m_nOpen;
    int m_nClose;
};

// One depth level of a price record.
struct T_PriceLevel
{
    float m_fPrice;
    float m_fVolume;
    int m_nOrderCount;
};

// Identifies a contract: market id and contract code.
class ZEPHAN_API CMerchKey
{
public:
    CMerchKey();
    CMerchKey(long nMarketId, const wchar_t* pszMerchCode);
    CMerchKey(const CMerchKey& other);
    ~CMerchKey();
    CMerchKey& operator=(const CMerchKey& other);

    // Market id first, then the code compared ignoring case.
    bool operator<(const CMerchKey& other) const;
    bool IsSameMerch(long nMarketId, const wchar_t* pszMerchCode) const;
    bool IsSameMerch(const CMerchKey& other) const;

    long m_nMarketId;
    CString m_strMerchCode;
};

class ZEPHAN_API CSiblingMerch
{
public:
    CSiblingMerch();
    CSiblingMerch(const CSiblingMerch& other);
    ~CSiblingMerch();
    CSiblingMerch& operator=(const CSiblingMerch& other);

    long m_nMarketId;
    CString m_strMerchCode;
};

// A group of related contracts.
class ZEPHAN_API CRelativeMerchNode
{
public:
    CRelativeMerchNode();
    ~CRelativeMerchNode();
    CRelativeMerchNode& operator=(const CRelativeMerchNode& other);

    CString m_strText1;
    CString m_strText2;
    CArray<CSiblingMerch> m_aSiblings;

private:
    CRelativeMerchNode(const CRelativeMerchNode&) = delete;
};

// A contract that a view attends to; the contract stays owned by its market.
class ZEPHAN_API CSmartAttendMerch
{
public:
    CSmartAttendMerch();
    CSmartAttendMerch& operator=(const CSmartAttendMerch& other);
    bool operator==(const CSmartAttendMerch& other) const;

    CMerch* m_pMerch;
    int m_nAttend1;
    int m_nAttend2;
};

class ZEPHAN_API CMarketSnapshotInfo
{
public:
    CMarketSnapshotInfo();
    CMarketSnapshotInfo& operator=(const CMarketSnapshotInfo& other);
    bool operator==(const CMarketSnapshotInfo& other) const;

    int m_nValue1;
    int m_nValue2;
    int m_nValue3;
};

// Request state of one kind of information answer of a market; m_nState 0 = nothing pending.
class ZEPHAN_API CMarketReqState
{
public:
    CMarketReqState();
    CMarketReqState& operator=(const CMarketReqState& other);

    int m_nState;
    int m_nReqValue;
};
