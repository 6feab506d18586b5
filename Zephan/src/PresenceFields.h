#pragma once
// One table per record type that says, for each presence bit of the price and contract answer
// records, how many bytes the field takes on the wire, how it is read, and where it lives in the
// model record. Unpacking and CRealtimePrice::PartCopy / ReviseVolume all work from these tables,
// so the wire layout and the merge rules cannot drift apart.
#include <stddef.h>

enum E_PresenceKind : unsigned char
{
    EPK_None = 0,      // the bit announces no field (and none on the wire)
    EPK_Skip,          // on the wire, but the model keeps no field for it
    EPK_Raw4,          // 4 bytes copied bit for bit (float or int32)
    EPK_Raw8,          // 8 bytes copied bit for bit (int64)
    EPK_U8,            // one unsigned byte widened to int
    EPK_U8Level,       // one byte: 9 is stored as 4, any other value as its low two bits
    EPK_U16,           // unsigned 16 bits widened to int
    EPK_U32Div10000,   // unsigned 32 bits divided by 10000 into a float
    EPK_Text,          // fixed-width text into a CString
};

struct T_PresenceField
{
    unsigned char m_nWireSize;   // bytes on the wire
    unsigned char m_eKind;       // E_PresenceKind
    unsigned char m_bVolume;     // a volume figure that ReviseVolume divides
    unsigned int m_nOffset;      // byte offset of the model field in its record
};

enum { PRICE_FIELD_BITS = 128, MERCH_FIELD_BITS = 24 };

// 128 entries, indexed by price presence bit (fields of CRealtimePrice).
const T_PresenceField* GetPriceFieldTable();
// The bits of the price record's volume figures (the entries with m_bVolume set), ascending.
int GetPriceVolumeBits(const int*& pBits);
// 24 entries, indexed by contract presence bit (fields of CMerchInfo).
const T_PresenceField* GetMerchFieldTable();
