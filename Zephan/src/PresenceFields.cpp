/*
 * Builds the lookup tables that tie each presence bit of a price or contract record to a wire
 * size, a read kind and a byte offset in the model record. The tables are filled once, by the
 * constructors of file-level constants, and are read-only from then on. A third constant scans the
 * finished price table for the bits flagged as volumes. The getters hand out pointers into these
 * constants, so callers index them directly by bit number and free nothing.
 */
#include "PresenceFields.h"
#include <Zephan/RealtimePrice.h>
#include <Zephan/MerchInfo.h>

// The model records hold CStrings, so they are not standard-layout; offsetof is still exact for
// them (no virtual functions, no virtual bases) under this compiler.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace
{
// The table keeps offsets as unsigned int, so the size_t from offsetof is narrowed here once
// rather than in each entry.
#define PRICE_OFS(member) static_cast<unsigned int>(offsetof(CRealtimePrice, member))
#define MERCH_OFS(member) static_cast<unsigned int>(offsetof(CMerchInfo, member))

// Entry n describes presence bit n. The wire carries the announced fields in ascending bit order,
// so a wrong size in one entry shifts each field read after it.
struct T_PriceTable
{
    T_PresenceField m_aField[PRICE_FIELD_BITS];

    void Set(int nBit, unsigned char nSize, E_PresenceKind eKind, unsigned int nOffset, bool bVolume = false)
    {
        m_aField[nBit].m_nWireSize = nSize;
        m_aField[nBit].m_eKind = eKind;
        m_aField[nBit].m_bVolume = bVolume ? 1 : 0;
        m_aField[nBit].m_nOffset = nOffset;
    }

    T_PriceTable()
    {
        // Starts each bit as "no field". Bits that no later line sets keep wire size 0, which the
        // readers skip without moving their position.
        for (int i = 0; i < PRICE_FIELD_BITS; ++i)
            Set(i, 0, EPK_None, 0);

        Set(0, 1, EPK_U8, PRICE_OFS(m_nStatus));
        Set(1, 4, EPK_Raw4, PRICE_OFS(m_fPriceNew));
        Set(2, 4, EPK_Raw4, PRICE_OFS(m_fPriceOpen));
        Set(3, 4, EPK_Raw4, PRICE_OFS(m_fPriceHigh));
        Set(4, 4, EPK_Raw4, PRICE_OFS(m_fPriceLow));
        Set(5, 4, EPK_Raw4, PRICE_OFS(m_fPriceAvg));
        // The four bytes are on the wire although no model field takes them. The size must stay 4
        // or bit 7 and those after it would be read too early; offset 0 is a filler that the skip
        // kind never uses.
        Set(6, 4, EPK_Skip, 0);
        Set(7, 4, EPK_Raw4, PRICE_OFS(m_fPricePrevClose));
        Set(8, 4, EPK_Raw4, PRICE_OFS(m_fPricePrevSettle));
        // The volume flag puts the bit into the list that T_VolumeBits collects below.
        Set(9, 4, EPK_Raw4, PRICE_OFS(m_fVolume1), true);
        Set(10, 4, EPK_Raw4, PRICE_OFS(m_fVolume2), true);
        Set(11, 4, EPK_Raw4, PRICE_OFS(m_fValue1));
        Set(12, 4, EPK_Raw4, PRICE_OFS(m_fValue2));
        Set(13, 4, EPK_Raw4, PRICE_OFS(m_fValue3));
        Set(14, 4, EPK_Raw4, PRICE_OFS(m_fHold));
        Set(15, 4, EPK_Raw4, PRICE_OFS(m_fValue4));
        Set(16, 4, EPK_Raw4, PRICE_OFS(m_fVolume3), true);
        Set(17, 4, EPK_Raw4, PRICE_OFS(m_fVolume4), true);
        // Bits 18 to 22 fill one float array in order; bit 20, for example, lands 8 bytes into
        // m_afValue.
        for (int i = 0; i < 5; ++i)
            Set(18 + i, 4, EPK_Raw4, PRICE_OFS(m_afValue) + i * sizeof(float));
        Set(23, 4, EPK_Raw4, PRICE_OFS(m_fValue5));
        Set(24, 4, EPK_Raw4, PRICE_OFS(m_fValue6));
        // The bit number decides the wire order, not the member's name: bit 25 fills m_fValue8 and
        // bit 26 fills m_fValue7.
        Set(25, 4, EPK_Raw4, PRICE_OFS(m_fValue8));
        Set(26, 4, EPK_Raw4, PRICE_OFS(m_fValue7));
        Set(27, 4, EPK_Raw4, PRICE_OFS(m_fValue9));
        Set(28, 1, EPK_U8Level, PRICE_OFS(m_nValue1));
        Set(29, 4, EPK_Raw4, PRICE_OFS(m_fValue10));
        // Bits 30 and 31 mean -1 when absent. SetAbsent in PushPriceRecords.cpp knows them by
        // number, so they must move together with it.
        Set(30, 4, EPK_Raw4, PRICE_OFS(m_fValue11));
        Set(31, 4, EPK_Raw4, PRICE_OFS(m_fValue12));
        Set(32, 4, EPK_Raw4, PRICE_OFS(m_fValue13));
        Set(33, 4, EPK_Raw4, PRICE_OFS(m_fValue14));
        Set(34, 4, EPK_Raw4, PRICE_OFS(m_fBuyPriceBackup));
        Set(35, 4, EPK_Raw4, PRICE_OFS(m_fSellPriceBackup));

        const unsigned int nBid = PRICE_OFS(m_aBid);
        const unsigned int nAsk = PRICE_OFS(m_aAsk);
        const unsigned int nLevel = sizeof(T_PriceLevel);
        const unsigned int nPrice = offsetof(T_PriceLevel, m_fPrice);
        const unsigned int nVolume = offsetof(T_PriceLevel, m_fVolume);
        const unsigned int nCount = offsetof(T_PriceLevel, m_nOrderCount);
        // Each figure has its own run of 12 bits, so LevelCount may not exceed 12 without running
        // into the next one. With i = 2 the bid price is bit 38, its volume bit 50 and its count
        // bit 62; the ask side uses 74, 86 and 98.
        for (int i = 0; i < CRealtimePrice::LevelCount; ++i)
        {
            Set(36 + i, 4, EPK_Raw4, nBid + i * nLevel + nPrice);
            Set(48 + i, 4, EPK_Raw4, nBid + i * nLevel + nVolume, true);
            Set(60 + i, 2, EPK_U16, nBid + i * nLevel + nCount);
            Set(72 + i, 4, EPK_Raw4, nAsk + i * nLevel + nPrice);
            Set(84 + i, 4, EPK_Raw4, nAsk + i * nLevel + nVolume, true);
            Set(96 + i, 2, EPK_U16, nAsk + i * nLevel + nCount);
        }

        Set(108, 4, EPK_Text, PRICE_OFS(m_strText));
        Set(109, 4, EPK_Raw4, PRICE_OFS(m_fValue15));
        Set(110, 4, EPK_Raw4, PRICE_OFS(m_fValue16));
        Set(111, 4, EPK_Raw4, PRICE_OFS(m_fValue17));
        Set(112, 4, EPK_Raw4, PRICE_OFS(m_fValue18));
        Set(113, 8, EPK_Raw8, PRICE_OFS(m_nValue2));
        Set(114, 8, EPK_Raw8, PRICE_OFS(m_nValue3));
        Set(115, 4, EPK_Raw4, PRICE_OFS(m_fValue19));
        Set(116, 4, EPK_Raw4, PRICE_OFS(m_fValue20));
        Set(117, 4, EPK_Raw4, PRICE_OFS(m_fValue21));
        // Bits 118-127 announce no field.
    }
};

// Bits 0 to 23 are all set below, so this table needs no clearing pass first. For text entries the
// size is the fixed field width in bytes.
struct T_MerchTable
{
    T_PresenceField m_aField[MERCH_FIELD_BITS];

    void Set(int nBit, unsigned char nSize, E_PresenceKind eKind, unsigned int nOffset)
    {
        m_aField[nBit].m_nWireSize = nSize;
        m_aField[nBit].m_eKind = eKind;
        m_aField[nBit].m_bVolume = 0;
        m_aField[nBit].m_nOffset = nOffset;
    }

    T_MerchTable()
    {
        Set(0, 16, EPK_Text, MERCH_OFS(m_strTradeCode));
        Set(1, 64, EPK_Text, MERCH_OFS(m_strMerchName));
        Set(2, 64, EPK_Text, MERCH_OFS(m_strText3));
        Set(3, 64, EPK_Text, MERCH_OFS(m_strText4));
        Set(4, 64, EPK_Text, MERCH_OFS(m_strText5));
        Set(5, 64, EPK_Text, MERCH_OFS(m_strText1));
        Set(6, 64, EPK_Text, MERCH_OFS(m_strText2));
        Set(7, 1, EPK_U8, MERCH_OFS(m_nDecimal));
        Set(8, 4, EPK_Raw4, MERCH_OFS(m_nValue1));
        // The wire holds a whole number of ten-thousandths: 12500 is stored as 1.25.
        Set(9, 4, EPK_U32Div10000, MERCH_OFS(m_fValue1));
        Set(10, 4, EPK_Raw4, MERCH_OFS(m_nValue2));
        Set(11, 4, EPK_Raw4, MERCH_OFS(m_nValue3));
        Set(12, 8, EPK_Text, MERCH_OFS(m_strShort1));
        Set(13, 8, EPK_Text, MERCH_OFS(m_strShort2));
        Set(14, 8, EPK_Text, MERCH_OFS(m_strShort3));
        Set(15, 8, EPK_Text, MERCH_OFS(m_strShort4));
        Set(16, 4, EPK_Raw4, MERCH_OFS(m_nValue4));
        Set(17, 4, EPK_Raw4, MERCH_OFS(m_fValue2));
        Set(18, 16, EPK_Text, MERCH_OFS(m_strText6));
        Set(19, 1, EPK_U8, MERCH_OFS(m_nValue5));
        Set(20, 4, EPK_Raw4, MERCH_OFS(m_nTradeTimeId));
        Set(21, 2, EPK_U16, MERCH_OFS(m_nShiftMode));
        Set(22, 4, EPK_Raw4, MERCH_OFS(m_nValue6));
        Set(23, 4, EPK_Raw4, MERCH_OFS(m_nValue7));
    }
};

// Constants in one source file are built in the order they are defined, so the price table has to
// stay above s_volumeBits, whose constructor reads it.
const T_PriceTable s_priceTable;
const T_MerchTable s_merchTable;

struct T_VolumeBits
{
    // Sized for the case that each bit is a volume; only the first m_nCount entries are
    // meaningful. The ascending scan yields 9, 10, 16, 17, then the bid volumes from 48 and the
    // ask volumes from 84.
    int m_anBit[PRICE_FIELD_BITS];
    int m_nCount = 0;
    T_VolumeBits()
    {
        for (int nBit = 0; nBit < PRICE_FIELD_BITS; ++nBit)
        {
            if (s_priceTable.m_aField[nBit].m_bVolume)
                m_anBit[m_nCount++] = nBit;
        }
    }
};
const T_VolumeBits s_volumeBits;
}

// Returns the count and points pBits at the shared list, which lives as long as the program.
int GetPriceVolumeBits(const int*& pBits)
{
    pBits = s_volumeBits.m_anBit;
    return s_volumeBits.m_nCount;
}

const T_PresenceField* GetPriceFieldTable()
{
    return s_priceTable.m_aField;
}

const T_PresenceField* GetMerchFieldTable()
{
    return s_merchTable.m_aField;
}
