#pragma once
// The quote wire protocol: packets of a 28-byte header (little-endian) and a type-specific
// body. Requests are packed from message objects; answers are unpacked into new messages.
#include <Zephan/ZephanApi.h>
#include <Zephan/MmiQuotePluginBase.h>
#include <Zephan/PushRecordForm.h>

class CDataStream;

// Header layout and limits.
enum
{
    QUOTE_HEADER_SIZE = 28,
    QUOTE_START_MARK = 0x0040,
    QUOTE_MAX_LENGTH_FIELD = 0x3C00000,   // length field: packet length minus 12
    QUOTE_MAX_BODY = 0x100000,            // bytes of body on the wire
    QUOTE_MAX_INFLATE_RATIO = 100,        // unpacked body at most 100 times the packed body
    // Whole records one answer is made into at most. A body of 1 MiB inflating 100 times holds
    // millions of records, and a whole record takes hundreds of bytes: past this count the
    // records of one contract (one market) are merged into one, and a list naming more contracts
    // than this is refused. Compact pushes are not bounded by it.
    QUOTE_MAX_WHOLE_RECORDS = 131072,   // price and market records
    QUOTE_MAX_WHOLE_MERCHS = 65536,     // contract records, which may carry a dozen texts each
};

// Header offsets.
enum
{
    QPH_START_MARK = 0,
    QPH_FLAGS = 2,
    QPH_FORMAT = 3,
    QPH_LENGTH = 4,
    QPH_UNPACKED_LENGTH = 8,
    QPH_WIRE_TYPE = 12,
    QPH_REQUEST_ID = 14,
    QPH_KIND = 22,
    QPH_TEXT_CODE = 23,
};

// Answer kinds (header byte 22).
enum { QUOTE_KIND_REQUEST = 0, QUOTE_KIND_ANSWER = 1, QUOTE_KIND_PUSH = 2 };

// Wire types.
enum
{
    QWT_HEART = 1,
    QWT_AUTH = 2,
    QWT_MARKET_INFO = 50,
    QWT_MERCH_INFO = 51,
    QWT_REALTIME_PRICE = 200,
    QWT_REGISTER_PUSH = 202,
    QWT_REALTIME_PRICE2 = 207,
    QWT_PUSH_PRICE = 251,
    QWT_ERROR = 300,
};

// Header flags (byte 2): requests carry QUOTE_FLAGS_REQUEST while the manager's header switch is
// on (0 otherwise); an answer's flags say how its body is coded.
enum { QUOTE_FLAGS_REQUEST = 15, QUOTE_FLAGS_PLAIN = 0, QUOTE_FLAGS_ZLIB = 1 };

// Error codes of an error answer that report an authentication failure: the connection falls
// back from authenticated to connected and gets no heartbeats.
enum { QUOTE_ERROR_NOT_AUTHENTICATED = 30, QUOTE_ERROR_AUTH_FAILED = 31 };

// Results of UnpackQuotePacket besides the packet size.
enum { QUOTE_UNPACK_MORE = 0, QUOTE_UNPACK_MALFORMED = -1, QUOTE_UNPACK_UNKNOWN_TYPE = -2 };

// Writes one request packet for the message into out (emptied first). Fails, leaving out empty,
// for a null message, a message that is not a request, an id that does not fit its wire field,
// or a stream failure. Texts that do not fit their field are cut at a character boundary.
ZEPHAN_API bool PackQuoteRequest(int nRequestId, const CMmiQuotePluginBase* pMessage, unsigned char cFlags,
                                 CDataStream& out);

// Unpacks the packet at the front of data (nAvailable bytes; nothing past them is ever read).
// Returns the bytes the packet takes (with or without a message; bSkipped tells a packet that
// was dropped with a trace line), 0 when more bytes are needed, -1 for a malformed packet and -2
// for a wire type its kind does not name. pMessage receives a new message owned by the caller,
// or null. Pushed prices come as whole records (EPRF_Whole).
//
// A list of more records than whole ones are made of (QUOTE_MAX_WHOLE_RECORDS, contract lists
// QUOTE_MAX_WHOLE_MERCHS) is made into one record per contract (market): of price records the
// later over the earlier as a price merge takes them (an earlier time is dropped, a full record
// replaces, a partial one adds its fields and presence bits), of contract records the first, of
// market records the last. A list that still names more contracts than that is skipped like a
// failed parser.
ZEPHAN_API int UnpackQuotePacket(const unsigned char* pData, int nAvailable, CMmiQuotePluginBase*& pMessage,
                                 int& nRequestId, bool& bSkipped);
// The same, with the pushed prices in the form asked for.
ZEPHAN_API int UnpackQuotePacket(const unsigned char* pData, int nAvailable, CMmiQuotePluginBase*& pMessage,
                                 int& nRequestId, bool& bSkipped, E_PushRecordForm ePushForm);
