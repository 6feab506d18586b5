/*
 * Holds one contract's price record and the operations that merge, compare, scale and reset it.
 * Most of them walk the price field table, where a bit number gives a field's kind and its byte
 * offset in the object, so the table and the class layout must agree. The field mask tells which
 * bits a record carries; PartCopy and ReviseVolume rely on it to leave other fields alone. The
 * price getters treat 0 as "no value" and fall back to another field.
 */
#include <Zephan/RealtimePrice.h>
#include "MerchCode.h"
#include "PresenceFields.h"
#include <string.h>

namespace
{
inline unsigned char* FieldAt(CRealtimePrice& price, const T_PresenceField& field)
{
    return reinterpret_cast<unsigned char*>(&price) + field.m_nOffset;
}

inline const unsigned char* FieldAt(const CRealtimePrice& price, const T_PresenceField& field)
{
    return reinterpret_cast<const unsigned char*>(&price) + field.m_nOffset;
}

// Sets one model field of the table to zero (the text to empty).
void ClearField(CRealtimePrice& price, const T_PresenceField& field)
{
    // The one- and two-byte wire kinds also fill four bytes here, because the model holds them as
    // int. A text is emptied through CString, since zeroing its bytes would destroy the pointer to
    // its buffer.
    switch (field.m_eKind)
    {
    case EPK_Raw4:
    case EPK_U8:
    case EPK_U8Level:
    case EPK_U16:
        memset(FieldAt(price, field), 0, 4);
        break;
    case EPK_Raw8:
        memset(FieldAt(price, field), 0, 8);
        break;
    case EPK_Text:
        reinterpret_cast<CString*>(FieldAt(price, field))->Empty();
        break;
    default:
        break;
    }
}

void CopyField(CRealtimePrice& dst, const CRealtimePrice& src, const T_PresenceField& field)
{
    switch (field.m_eKind)
    {
    case EPK_Raw4:
    case EPK_U8:
    case EPK_U8Level:
    case EPK_U16:
        memcpy(FieldAt(dst, field), FieldAt(src, field), 4);
        break;
    case EPK_Raw8:
        memcpy(FieldAt(dst, field), FieldAt(src, field), 8);
        break;
    case EPK_Text:
        *reinterpret_cast<CString*>(FieldAt(dst, field)) = *reinterpret_cast<const CString*>(FieldAt(src, field));
        break;
    default:
        break;
    }
}

// Floats are compared by value, not by bytes: 0.0 equals -0.0, and a NaN makes two records differ.
// An unknown kind counts as equal.
bool SameField(const CRealtimePrice& a, const CRealtimePrice& b, const T_PresenceField& field)
{
    switch (field.m_eKind)
    {
    case EPK_Raw4:   // every 4-byte wire field of the price record is a float in the model
        return *reinterpret_cast<const float*>(FieldAt(a, field)) == *reinterpret_cast<const float*>(FieldAt(b, field));
    case EPK_U8:
    case EPK_U8Level:
    case EPK_U16:
        return *reinterpret_cast<const int*>(FieldAt(a, field)) == *reinterpret_cast<const int*>(FieldAt(b, field));
    case EPK_Raw8:
        return *reinterpret_cast<const __int64*>(FieldAt(a, field)) == *reinterpret_cast<const __int64*>(FieldAt(b, field));
    case EPK_Text:
        return reinterpret_cast<const CString*>(FieldAt(a, field))->Compare(*reinterpret_cast<const CString*>(FieldAt(b, field))) == 0;
    default:
        return true;
    }
}

// Fields that a price update never clears: the day's reference values.
inline bool KeptByInit(int nBit)
{
    return nBit == 7 || nBit == 8 || nBit == 12 || nBit == 13 || nBit == 14;
}
}

CRealtimePrice::CRealtimePrice()
    : m_nStatus(0), m_nUpdateKind(KindNew), m_nMarketId(-1)
{
    // Records are made for every price that arrives: clear the two runs of plain values between
    // the texts at once rather than field by field.
    memset(&m_fPriceNew, 0, reinterpret_cast<char*>(&m_strText) - reinterpret_cast<char*>(&m_fPriceNew));
    // Both runs depend on the declaration order in the class. A CString or other non-plain member
    // placed inside either run would be overwritten after its constructor has run.
    memset(&m_fValue15, 0, reinterpret_cast<char*>(&m_nReserved + 1) - reinterpret_cast<char*>(&m_fValue15));
}

CRealtimePrice::CRealtimePrice(const CRealtimePrice& other) = default;
CRealtimePrice::~CRealtimePrice() = default;

CRealtimePrice& CRealtimePrice::operator=(const CRealtimePrice& other)
{
    if (this == &other)
        return *this;
    m_nStatus = other.m_nStatus;
    m_nUpdateKind = other.m_nUpdateKind;
    m_nMarketId = other.m_nMarketId;
    m_strMerchCode = other.m_strMerchCode;
    m_TimeCurrent = other.m_TimeCurrent;
    const T_PresenceField* pTable = GetPriceFieldTable();
    for (int nBit = 0; nBit < PRICE_FIELD_BITS; ++nBit)
        CopyField(*this, other, pTable[nBit]);
    for (int i = 0; i < MaskWords; ++i)
        m_auFieldMask[i] = other.m_auFieldMask[i];
    m_nReserved = other.m_nReserved;
    return *this;
}

// Compares identity, time and table fields. Status, update kind, field mask and bit 0 of the table
// are left out, so records that differ only there are equal.
unsigned long CRealtimePrice::operator==(const CRealtimePrice& other) const
{
    if (m_nMarketId != other.m_nMarketId || !SameCodeNoCase(m_strMerchCode, other.m_strMerchCode))
        return 0;
    if (!(m_TimeCurrent == other.m_TimeCurrent))
        return 0;
    const T_PresenceField* pTable = GetPriceFieldTable();
    for (int nBit = 1; nBit < PRICE_FIELD_BITS; ++nBit)
    {
        if (nBit == 5)   // the average price is not compared
            continue;
        if (!SameField(*this, other, pTable[nBit]))
            return 0;
    }
    return 1;
}

// Merges an update into this record: only fields whose bit is set in the source's mask are copied.
// Time, status, update kind and this record's own mask stay unchanged. False means a different
// contract, with nothing copied.
bool CRealtimePrice::PartCopy(const CRealtimePrice& src)
{
    if (m_nMarketId != src.m_nMarketId || !SameCodeNoCase(m_strMerchCode, src.m_strMerchCode))
        return false;
    if (this == &src)
        return true;
    const T_PresenceField* pTable = GetPriceFieldTable();
    for (int nWord = 0; nWord < MaskWords; ++nWord)
    {
        unsigned int uMask = src.m_auFieldMask[nWord];
        while (uMask)
        {
            // Takes the lowest set bit, and the next line clears it. With 40 (binary 101000) in
            // word 1, the bits are 32 + 3 = 35 and then 32 + 5 = 37. The loop condition matters,
            // as the count is undefined for 0.
            const int nBit = nWord * 32 + __builtin_ctz(uMask);
            uMask &= uMask - 1;
            CopyField(*this, src, pTable[nBit]);
        }
    }
    return true;
}

// Divides the volume fields by n, so 2500 with n = 100 becomes 25. An n below 2 changes nothing,
// which also rules out division by zero. Each call divides again, so call it once per record.
void CRealtimePrice::ReviseVolume(long n)
{
    if (n < 2)
        return;
    if (m_nUpdateKind != KindFull && m_nUpdateKind != KindPartial)
        return;
    const float fDivisor = static_cast<float>(n);
    const T_PresenceField* pTable = GetPriceFieldTable();
    const int* pBits = nullptr;
    const int nBits = GetPriceVolumeBits(pBits);
    for (int i = 0; i < nBits; ++i)
    {
        const int nBit = pBits[i];
        // A partial record carries only the fields in its mask; the others must not be scaled.
        if (m_nUpdateKind == KindPartial && !HasField(nBit))
            continue;
        float* pValue = reinterpret_cast<float*>(FieldAt(*this, pTable[nBit]));
        *pValue /= fDivisor;
    }
}

void CRealtimePrice::InitMerchPrice()
{
    const T_PresenceField* pTable = GetPriceFieldTable();
    for (int nBit = 0; nBit < PRICE_FIELD_BITS; ++nBit)
    {
        if (!KeptByInit(nBit))
            ClearField(*this, pTable[nBit]);
    }
    // The mask is cleared for the kept fields too, so a PartCopy from this record now copies
    // nothing.
    for (int i = 0; i < MaskWords; ++i)
        m_auFieldMask[i] = 0;
    m_nReserved = 0;
}

float CRealtimePrice::GetBuyPrice()
{
    return m_aBid[0].m_fPrice != 0.0f ? m_aBid[0].m_fPrice : m_fBuyPriceBackup;
}

float CRealtimePrice::GetSellPrice()
{
    return m_aAsk[0].m_fPrice != 0.0f ? m_aAsk[0].m_fPrice : m_fSellPriceBackup;
}

// The first non-zero value wins: previous settlement, previous close, then the newest price. With
// 0, 12.5 and 13 the result is 12.5.
float CRealtimePrice::GetPreSettle() const
{
    if (m_fPricePrevSettle != 0.0f)
        return m_fPricePrevSettle;
    if (m_fPricePrevClose != 0.0f)
        return m_fPricePrevClose;
    if (m_fPriceNew != 0.0f)
        return m_fPriceNew;
    return 0.0f;
}

float CRealtimePrice::GetAvgValue() const
{
    if (m_fPriceAvg != 0.0f)
        return m_fPriceAvg;
    return GetPreSettle();
}
