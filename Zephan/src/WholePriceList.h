#pragma once
// The whole records of a checked price list: a price answer's, and a push's in the whole form.
#include <fw/Core.h>
#include <vector>

class CRealtimePrice;

// Appends to aPrices (sized once) a whole record for each record of pBody at aOffsets, each
// decoded as DecodePriceRecord does. A list of more than QUOTE_MAX_WHOLE_RECORDS records gives
// one record per contract instead, its records merged in order, the later over the earlier. False
// when that would still be more records than the bound (the list names that many contracts).
bool MakeWholePrices(const unsigned char* pBody, const std::vector<unsigned int>& aOffsets, unsigned int uCodePage,
                     bool bPush, CArray<CRealtimePrice*>& aPrices);
