#pragma once
// The form in which a pushed-price message (CMmiPushPrice) hands over its records.
//
// - EPRF_Whole (the default): a whole CRealtimePrice for each record in m_aPrices, as for a
//   price answer.
// - EPRF_Compact: m_aPrices stays empty; m_records keeps the body and where each record starts,
//   read in place or merged field by field (PushPriceRecords.h). For a reader that merges large
//   pushes itself and never needs a whole record per push.
//
// CAbsQuotePluginManager::SetPushRecordForm chooses it for a manager's connections,
// UnpackQuotePacket's last argument for one packet. Every other message is the same in both.
enum E_PushRecordForm
{
    EPRF_Whole = 0,
    EPRF_Compact = 1,
};
