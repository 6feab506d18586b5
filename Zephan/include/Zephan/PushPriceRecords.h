#pragma once
// The records of one price push, kept as they came on the wire: the body once and where each
// record starts, so that a packet of many records costs little more than its bytes. A record is
// read where it lies, by its fixed part, or merged field by field straight into a stored price;
// a whole CRealtimePrice is made only for those who ask for one.
//
//   for (INT_PTR i = 0; i < push.m_records.GetSize(); ++i)
//   {
//       const CPushPriceRecord record = push.m_records.GetAt(i);
//       T_MerchCodeKey key;
//       record.GetKey(key);
//       ... find the contract by key and record.GetMarketId(), then record.PartCopyTo(...)
//   }
//
// Records were checked when unpacked (lengths within the body, fixed part at least 46 bytes, a
// known code page), so reading them never fails. A record view lives as long as its message.
#include <Zephan/ZephanApi.h>
#include <Zephan/RealtimePrice.h>
#include <Zephan/MerchCodeKey.h>
#include <share/MsTime.h>
#include <fw/Core.h>
#include <memory>
#include <vector>

class CMerch;

class ZEPHAN_API CPushPriceRecord
{
public:
    CPushPriceRecord(const unsigned char* pRecord, unsigned int uCodePage) : m_pRecord(pRecord), m_uCodePage(uCodePage) {}

    int GetMarketId() const { return static_cast<int>(Le16(10)); }
    // A push with update flag 0 is partial, any other flag makes it full.
    int GetUpdateKind() const { return Le16(28) == 0 ? CRealtimePrice::KindPartial : CRealtimePrice::KindFull; }
    unsigned int GetMask(int nWord) const { return Le32(30 + 4 * nWord); }
    void GetMasks(unsigned int* puMasks) const
    {
        for (int i = 0; i < CRealtimePrice::MaskWords; ++i)
            puMasks[i] = GetMask(i);
    }
    // Earlier than the time, in CMsTime order (the record's sub-millisecond count is 0).
    bool IsEarlierThan(const CMsTime& time) const
    {
        const __int64 nSeconds = static_cast<__int64>(Le32(4));
        if (nSeconds != time.m_Time.m_time)
            return nSeconds < time.m_Time.m_time;
        const unsigned int uMillisecond = Le16(8);
        if (uMillisecond != time.m_uMillisecond)
            return uMillisecond < time.m_uMillisecond;
        return 0 < time.m_uSubMillisecond;
    }
    void GetTime(CMsTime& time) const
    {
        time.m_Time.m_time = static_cast<__int64>(Le32(4));
        time.m_uMillisecond = Le16(8);
        time.m_uSubMillisecond = 0;
    }
    // The contract code as the whole record would hold it, with its lookup hash.
    void GetKey(T_MerchCodeKey& key) const;

    // The whole record, every field it does not carry at its default (0; -1 for bits 30 and 31).
    void GetPrice(CRealtimePrice& price) const;
    // stored.PartCopy(whole record) without making the record: false and nothing changed for
    // another market or code; else the announced fields are written from the wire (a field the
    // record's end cut off at its default). key must be this record's (GetKey).
    bool PartCopyTo(CRealtimePrice& stored, const T_MerchCodeKey& key) const;
    // Merges the record into its contract's price (made on its first record): only when not older
    // than what is stored; masks and kind always taken, then the whole record or its announced
    // fields, the volumes revised to the market's unit. key must be this record's (GetKey).
    void MergeInto(CMerch& merch, const T_MerchCodeKey& key) const;

private:
    unsigned int Le16(int n) const { return m_pRecord[n] | (m_pRecord[n + 1] << 8); }
    unsigned int Le32(int n) const
    {
        return m_pRecord[n] | (m_pRecord[n + 1] << 8) | (m_pRecord[n + 2] << 16) |
               (static_cast<unsigned int>(m_pRecord[n + 3]) << 24);
    }

    const unsigned char* m_pRecord;
    unsigned int m_uCodePage;
};

class ZEPHAN_API CPushPriceRecords
{
public:
    CPushPriceRecords();
    ~CPushPriceRecords();

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_aOffsets.size()); }
    CPushPriceRecord GetAt(INT_PTR i) const { return CPushPriceRecord(m_pBody.get() + m_aOffsets[i], m_uCodePage); }

    // The unpacker's: takes the body and the offsets of its checked records.
    void Assign(std::unique_ptr<unsigned char[]> pBody, std::vector<unsigned int> aOffsets, unsigned int uCodePage);

private:
    CPushPriceRecords(const CPushPriceRecords&) = delete;
    CPushPriceRecords& operator=(const CPushPriceRecords&) = delete;

    std::unique_ptr<unsigned char[]> m_pBody;
    std::vector<unsigned int> m_aOffsets;
    unsigned int m_uCodePage;
};
