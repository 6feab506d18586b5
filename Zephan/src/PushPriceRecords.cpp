/*
 * Decodes price records from their wire bytes and merges pushed ones into the price a contract
 * already holds. A full record is decoded over a freshly reset price, while a partial one changes
 * just the fields its presence mask announces. Both routes use the shared field table, so they
 * agree on sizes and positions. MergeInto ties the steps together: it creates the stored price if
 * needed, drops older pushes, applies the record and then adjusts the volumes to the market's
 * unit.
 */
#include <Zephan/PushPriceRecords.h>
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include "MerchCode.h"
#include "PresenceRead.h"
#include "PriceRecordDecode.h"
#include <windows.h>

// The caller must pass a price that holds its defaults, because fields the record doesn't carry
// are left as they are. The masks begin at byte 30, and four words of 4 bytes end at 46, the size
// of the fixed part.
void DecodePriceRecord(const unsigned char* pRecord, unsigned int uCodePage, bool bPush, CRealtimePrice& price)
{
    price.m_TimeCurrent.m_Time = CGmtTime(static_cast<__int64>(ReadLe32(pRecord + 4)));
    price.m_TimeCurrent.m_uMillisecond = ReadLe16(pRecord + 8);
    price.m_nMarketId = static_cast<int>(ReadLe16(pRecord + 10));
    UnpackWireText(pRecord + 12, 16, uCodePage, price.m_strMerchCode);
    const unsigned int uUpdateFlag = ReadLe16(pRecord + 28);
    // The update flag counts only for pushes; an answer to a request is a full record whatever its
    // flag.
    price.m_nUpdateKind = bPush && uUpdateFlag == 0 ? CRealtimePrice::KindPartial : CRealtimePrice::KindFull;
    for (int i = 0; i < CRealtimePrice::MaskWords; ++i)
        price.m_auFieldMask[i] = ReadLe32(pRecord + 30 + 4 * i);
    // Absent fields read 0, except these two values whose "none" is -1.
    price.m_fValue11 = -1.0f;
    price.m_fValue12 = -1.0f;

    unsigned char* pTarget = reinterpret_cast<unsigned char*>(&price);
    // Bytes 0 and 2 give the record's total length and where its optional fields begin. The walk
    // runs after the two -1 defaults so that values carried by bits 30 and 31 replace them.
    ReadPresenceFields(pRecord, ReadLe16(pRecord), ReadLe16(pRecord + 2), price.m_auFieldMask,
                       CRealtimePrice::MaskWords, GetPriceFieldTable(), PRICE_FIELD_BITS,
                       [&](const T_PresenceField& field, int, const unsigned char* pWire) {
                           StoreField(pTarget, field, pWire, uCodePage);
                       });
}

namespace
{
// The value a field holds in a record that did not carry it.
void SetAbsent(CRealtimePrice& price, const T_PresenceField& field, int nBit)
{
    unsigned char* pModel = reinterpret_cast<unsigned char*>(&price) + field.m_nOffset;
    switch (field.m_eKind)
    {
    // In the price table this kind is used for floats, so a float is written.
    case EPK_Raw4:
        *reinterpret_cast<float*>(pModel) = nBit == 30 || nBit == 31 ? -1.0f : 0.0f;
        break;
    case EPK_U8:
    case EPK_U8Level:
    case EPK_U16:
        *reinterpret_cast<int*>(pModel) = 0;
        break;
    case EPK_Raw8:
        *reinterpret_cast<__int64*>(pModel) = 0;
        break;
    case EPK_U32Div10000:
        *reinterpret_cast<float*>(pModel) = 0.0f;
        break;
    case EPK_Text:
        reinterpret_cast<CString*>(pModel)->Empty();
        break;
    // Kinds without a model field have offset 0 in the table, which belongs to another member, so
    // nothing may be written for them.
    default:
        break;
    }
}
}

void CPushPriceRecord::GetKey(T_MerchCodeKey& key) const
{
    ReadWireCodeKey(m_pRecord + 12, m_uCodePage, key);
}

// Resets the price first, since decoding doesn't touch absent fields and old values would
// otherwise show through.
void CPushPriceRecord::GetPrice(CRealtimePrice& price) const
{
    price = CRealtimePrice();
    DecodePriceRecord(m_pRecord, m_uCodePage, true, price);
}

// Returns false and leaves the stored price untouched if the market or code differs. Otherwise an
// announced field takes its wire value, or its absent value if the record ends too soon; an
// unannounced field keeps what it had.
bool CPushPriceRecord::PartCopyTo(CRealtimePrice& stored, const T_MerchCodeKey& key) const
{
    if (stored.m_nMarketId != GetMarketId() || !SameCodeNoCase(stored.m_strMerchCode, key.m_szCode))
        return false;
    // The walk of ReadPresenceFields, with each field written where PartCopy would copy it.
    const T_PresenceField* pTable = GetPriceFieldTable();
    const size_t nRecord = ReadLe16(m_pRecord);
    size_t nPos = ReadLe16(m_pRecord + 2);
    bool bReading = true;
    unsigned char* pTarget = reinterpret_cast<unsigned char*>(&stored);
    for (int nWord = 0; nWord < CRealtimePrice::MaskWords; ++nWord)
    {
        unsigned int uMask = GetMask(nWord);
        while (uMask)
        {
            // Takes the lowest set bit and then clears it, so fields come in wire order: mask 6 in
            // word 1 gives bits 33 and 34.
            const int nBit = nWord * 32 + __builtin_ctz(uMask);
            uMask &= uMask - 1;
            const T_PresenceField& field = pTable[nBit];
            if (field.m_nWireSize == 0)
                continue;
            // Once a field doesn't fit, no later one is read, even a shorter one, because its
            // position is no longer known. With length 52 and fields from 46, bit 1 takes bytes 46
            // to 49 and bit 2 finds two bytes left, so it becomes 0. Testing nPos first keeps the
            // unsigned subtraction from wrapping.
            if (bReading && (nPos > nRecord || field.m_nWireSize > nRecord - nPos))
                bReading = false;
            if (bReading)
            {
                StoreField(pTarget, field, m_pRecord + nPos, m_uCodePage);
                nPos += field.m_nWireSize;
            }
            else
            {
                SetAbsent(stored, field, nBit);
            }
        }
    }
    return true;
}

CPushPriceRecords::CPushPriceRecords() : m_uCodePage(0) {}
CPushPriceRecords::~CPushPriceRecords() = default;

// Takes ownership of the body and releases the one held before, so pointers into that earlier body
// must no longer be used.
void CPushPriceRecords::Assign(std::unique_ptr<unsigned char[]> pBody, std::vector<unsigned int> aOffsets,
                               unsigned int uCodePage)
{
    m_pBody = std::move(pBody);
    m_aOffsets = std::move(aOffsets);
    m_uCodePage = uCodePage;
}

void CPushPriceRecord::MergeInto(CMerch& merch, const T_MerchCodeKey& key) const
{
    if (merch.m_pRealtimePrice == nullptr)
    {
        // A new record names its contract, so that a partial first price merges into it.
        merch.m_pRealtimePrice = new CRealtimePrice;
        merch.m_pRealtimePrice->m_nMarketId = GetMarketId();
        merch.m_pRealtimePrice->m_strMerchCode = key.m_szCode;
    }
    CRealtimePrice& stored = *merch.m_pRealtimePrice;
    if (IsEarlierThan(stored.m_TimeCurrent))
        return;   // older than what we hold
    GetMasks(stored.m_auFieldMask);
    stored.m_nReserved = 0;
    stored.m_nUpdateKind = GetUpdateKind();
    // GetPrice replaces the whole record, time included. PartCopyTo doesn't set the time, so it is
    // taken over separately once the copy has been accepted.
    if (stored.m_nUpdateKind == CRealtimePrice::KindFull)
        GetPrice(stored);
    else if (PartCopyTo(stored, key))
        GetTime(stored.m_TimeCurrent);
    // The volume unit belongs to the market; without one the volumes stay as they came.
    if (merch.m_pMarket != nullptr)
        stored.ReviseVolume(merch.m_pMarket->m_MarketInfo.m_nVolumeUnit);
}
