#pragma once
// The real-time price record of one contract. A partial record (kind 1) holds valid values only
// in the fields whose presence bits are set in m_auFieldMask; the bits are those of the price
// answer record, and PartCopy merges by them.
#include <Zephan/ZephanApi.h>
#include <Zephan/MarketRecords.h>
#include <share/MsTime.h>
#include <fw/Core.h>

class ZEPHAN_API CRealtimePrice
{
public:
    enum { KindFull = 0, KindPartial = 1, KindNew = 2 };
    enum { LevelCount = 12, MaskWords = 4 };

    CRealtimePrice();
    CRealtimePrice(const CRealtimePrice& other);
    ~CRealtimePrice();
    CRealtimePrice& operator=(const CRealtimePrice& other);

    // 1 when market, code (ignoring case), time and every compared value are equal; status,
    // kind, average price, masks and the reserved word are not compared.
    unsigned long operator==(const CRealtimePrice& other) const;

    // Copies the fields announced in src's masks; false and nothing changed for another
    // contract. Kind, market, code, time, masks and reserved word are never copied.
    bool PartCopy(const CRealtimePrice& src);
    // Divides the volume figures by n (n >= 2): all of them for a full record, the announced
    // ones for a partial record.
    void ReviseVolume(long n);
    // Clears every value except kind, market, code, time, previous close and settlement,
    // m_fValue2, m_fValue3 and open interest.
    void InitMerchPrice();

    float GetBuyPrice();
    float GetSellPrice();
    float GetPreSettle() const;
    float GetAvgValue() const;

    bool HasField(int nBit) const
    {
        return nBit >= 0 && nBit < 32 * MaskWords && (m_auFieldMask[nBit >> 5] >> (nBit & 31)) & 1u;
    }

    int m_nStatus;                  // bit 0
    int m_nUpdateKind;              // KindFull, KindPartial, KindNew
    int m_nMarketId;
    CString m_strMerchCode;
    CMsTime m_TimeCurrent;
    float m_fPriceNew;              // bit 1
    float m_fPriceOpen;             // bit 2
    float m_fPriceHigh;             // bit 3
    float m_fPriceLow;              // bit 4
    float m_fPriceAvg;              // bit 5 (bit 6 announces no field)
    float m_fPricePrevClose;        // bit 7
    float m_fPricePrevSettle;       // bit 8
    float m_fVolume1;               // bit 9
    float m_fVolume2;               // bit 10
    float m_fValue1;                // bit 11
    float m_fValue2;                // bit 12
    float m_fValue3;                // bit 13
    float m_fHold;                  // bit 14
    float m_fValue4;                // bit 15
    float m_fVolume3;               // bit 16
    float m_fVolume4;               // bit 17
    float m_afValue[5];             // bits 18-22
    float m_fValue5;                // bit 23
    float m_fValue6;                // bit 24
    float m_fValue7;                // bit 26: declared before bit 25's field
    float m_fValue8;                // bit 25
    float m_fValue9;                // bit 27
    int m_nValue1;                  // bit 28, 0 to 4
    float m_fValue10;               // bit 29
    float m_fValue11;               // bit 30
    float m_fValue12;               // bit 31
    float m_fValue13;               // bit 32
    float m_fValue14;               // bit 33
    float m_fBuyPriceBackup;        // bit 34
    float m_fSellPriceBackup;       // bit 35
    T_PriceLevel m_aBid[LevelCount];   // prices 36-47, volumes 48-59, order counts 60-71
    T_PriceLevel m_aAsk[LevelCount];   // prices 72-83, volumes 84-95, order counts 96-107
    CString m_strText;              // bit 108
    float m_fValue15;               // bit 109
    float m_fValue16;               // bit 110
    float m_fValue17;               // bit 111
    float m_fValue18;               // bit 112
    __int64 m_nValue2;              // bit 113
    __int64 m_nValue3;              // bit 114
    float m_fValue19;               // bit 115
    float m_fValue20;               // bit 116
    float m_fValue21;               // bit 117
    // The presence block closes the record: the application copies its last 24 bytes (the four
    // masks and the reserved word) as one block, so the masks are aligned to keep it contiguous.
    alignas(8) unsigned int m_auFieldMask[MaskWords];
    __int64 m_nReserved;
};
