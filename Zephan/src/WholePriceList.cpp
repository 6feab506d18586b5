#include "WholePriceList.h"
#include <Zephan/PushPriceRecords.h>
#include <Zephan/QuotePacket.h>
#include "ContractGroups.h"
#include "PriceRecordDecode.h"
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
    CRecordGroups groups;
    const bool bBounded = GroupByContract(
        groups, nRecords, QUOTE_MAX_WHOLE_RECORDS, uCodePage, [&](size_t i) { return pBody + aOffsets[i] + 12; },
        [&](size_t i) { return MarketIdOf(pBody + aOffsets[i]); });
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
        T_MerchCodeKey key;
        ReadWireCodeKey(pRecord + 12, uCodePage, key);
        MergeLater(*aPrices[groups.GroupOf(i)], pRecord, uCodePage, bPush, key);
    }
    return true;
}
