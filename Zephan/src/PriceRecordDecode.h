#pragma once
// Decoding one checked price record (its length within the body, its fixed part at least 46
// bytes, a known code page) into a price record that holds its defaults.
class CRealtimePrice;

enum { PRICE_RECORD_FIXED = 46 };

// The fixed part and every optional field the record carries; a push's update flag 0 makes a
// partial record, anything else a full one.
void DecodePriceRecord(const unsigned char* pRecord, unsigned int uCodePage, bool bPush, CRealtimePrice& price);
