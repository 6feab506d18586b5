#include "WholePriceList.h"
#include <Zephan/PushPriceRecords.h>
#include <Zephan/QuotePacket.h>
#include "MerchCode.h"
#include "PriceRecordDecode.h"
#include "RecordGroups.h"
#include "WireReader.h"
#include "WireText.h"

namespace
{
int MarketIdOf(const unsigned char* pRecord)
{
    return static_cast<int>(ReadLe16(pRecord + 10));
}

// A record of the same contract merged over the one made so far, as a price merge takes it: an
// earlier time leaves it; a full record replaces it; a partial one writes its fields over it,
// adds its presence bits and brings its time (the result stays full when it was).
void MergeLater(CRealtimePrice& combined, const unsigned char* pRecord, unsigned int uCodePage, bool bPush,
                const T_MerchCodeKey& key)
{
    const CPushPriceRecord record(pRecord, uCodePage);
    if (record.IsEarlierThan(combined.m_TimeCurrent))
        return;
    if (!bPush || record.GetUpdateKind() == CRealtimePrice::KindFull)
    {
        combined = CRealtimePrice();
        DecodePriceRecord(pRecord, uCodePage, bPush, combined);
        return;
    }
    if (!record.PartCopyTo(combined, key))
        return;
    unsigned int auMasks[CRealtimePrice::MaskWords];
    record.GetMasks(auMasks);
    for (int i = 0; i < CRealtimePrice::MaskWords; ++i)
        combined.m_auFieldMask[i] |= auMasks[i];
    record.GetTime(combined.m_TimeCurrent);
}
}

bool MakeWholePrices(const unsigned char* pBody, const std::vector<unsigned int>& aOffsets, unsigned int uCodePage,
                     bool bPush, CArray<CRealtimePrice*>& aPrices)
{
    const size_t nRecords = aOffsets.size();
    if (nRecords <= QUOTE_MAX_WHOLE_RECORDS)
    {
        aPrices.SetSize(0, static_cast<INT_PTR>(nRecords));
        for (size_t i = 0; i < nRecords; ++i)
        {
            CRealtimePrice* pPrice = new CRealtimePrice;
            aPrices.Add(pPrice);
            DecodePriceRecord(pBody + aOffsets[i], uCodePage, bPush, *pPrice);
        }
        return true;
    }

    // One record per contract: a contract is its market and its code, ignoring case as a price
    // merge compares them.
    T_MerchCodeKey key, other;
    CRecordGroups groups;
    const bool bBounded = groups.Build(
        nRecords, QUOTE_MAX_WHOLE_RECORDS,
        [&](size_t i) {
            const unsigned char* pRecord = pBody + aOffsets[i];
            ReadWireCodeKey(pRecord + 12, uCodePage, key);
            return key.m_uHash ^ (static_cast<unsigned int>(MarketIdOf(pRecord)) * 0x9E3779B1u);
        },
        [&](size_t nFirst, size_t i) {
            // key holds record i's code: hashOf(i) just read it.
            const unsigned char* pFirst = pBody + aOffsets[nFirst];
            if (MarketIdOf(pFirst) != MarketIdOf(pBody + aOffsets[i]))
                return false;
            ReadWireCodeKey(pFirst + 12, uCodePage, other);
            return SameCodeNoCase(other.m_szCode, key.m_szCode);
        });
    if (!bBounded)
        return false;
    aPrices.SetSize(0, static_cast<INT_PTR>(groups.GroupCount()));
    for (size_t i = 0; i < nRecords; ++i)
    {
        const unsigned char* pRecord = pBody + aOffsets[i];
        if (groups.IsFirstOfGroup(i))
        {
            CRealtimePrice* pPrice = new CRealtimePrice;
            aPrices.Add(pPrice);
            DecodePriceRecord(pRecord, uCodePage, bPush, *pPrice);
            continue;
        }
        ReadWireCodeKey(pRecord + 12, uCodePage, key);
        MergeLater(*aPrices[groups.GroupOf(i)], pRecord, uCodePage, bPush, key);
    }
    return true;
}
