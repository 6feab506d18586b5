#pragma once
// Records grouped by the contract they describe: its market and its code, the code compared
// ignoring case as a price merge compares it. Shared by the contract list and the price lists.
#include "MerchCode.h"
#include "RecordGroups.h"
#include "WireText.h"

// Builds groups over nRecords records; codeAt(i) is where record i's 16-byte wire code starts,
// marketOf(i) its market id. False as soon as there would be more than nMaxGroups contracts.
template <class CodeAt, class MarketOf>
bool GroupByContract(CRecordGroups& groups, size_t nRecords, size_t nMaxGroups, unsigned int uCodePage,
                     CodeAt codeAt, MarketOf marketOf)
{
    T_MerchCodeKey key, other;
    return groups.Build(
        nRecords, nMaxGroups,
        [&](size_t i) {
            ReadWireCodeKey(codeAt(i), uCodePage, key);
            return key.m_uHash ^ (static_cast<unsigned int>(marketOf(i)) * 0x9E3779B1u);
        },
        [&](size_t nFirst, size_t i) {
            // key holds record i's code: its hash was just taken.
            if (marketOf(nFirst) != marketOf(i))
                return false;
            ReadWireCodeKey(codeAt(nFirst), uCodePage, other);
            return SameCodeNoCase(other.m_szCode, key.m_szCode);
        });
}
