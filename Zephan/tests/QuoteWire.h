#pragma once
// Hand-built quote packets for the tests: little-endian byte writers and builders of the answer
// records, written from the wire layout and independent of the code under test.
#include <stdint.h>
#include <string.h>
#include <string>
#include <vector>
#include <zlib.h>

class Bytes
{
public:
    Bytes& U8(unsigned v) { m_data.push_back(static_cast<uint8_t>(v)); return *this; }
    Bytes& U16(unsigned v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
    Bytes& U32(uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Bytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    Bytes& I64(int64_t v) { return U32(static_cast<uint32_t>(v)).U32(static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32)); }
    Bytes& F32(float f)
    {
        uint32_t v;
        memcpy(&v, &f, 4);
        return U32(v);
    }
    // A fixed-width text field: the bytes as given, zero-padded, cut to the width.
    Bytes& Text(const std::string& text, size_t width)
    {
        for (size_t i = 0; i < width; ++i)
            U8(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
        return *this;
    }
    Bytes& Zeros(size_t n) { m_data.insert(m_data.end(), n, 0); return *this; }
    Bytes& Append(const Bytes& other)
    {
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return *this;
    }
    Bytes& PatchU16(size_t at, unsigned v)
    {
        m_data[at] = static_cast<uint8_t>(v & 0xFF);
        m_data[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
        return *this;
    }
    void PatchU32(size_t at, uint32_t v)
    {
        PatchU16(at, v & 0xFFFF);
        PatchU16(at + 2, v >> 16);
    }
    size_t Size() const { return m_data.size(); }
    const uint8_t* Data() const { return m_data.data(); }
    std::vector<uint8_t>& Vec() { return m_data; }
    const std::vector<uint8_t>& Vec() const { return m_data; }

private:
    std::vector<uint8_t> m_data;
};

struct PacketOptions
{
    unsigned kind = 1;
    int requestId = 7;
    unsigned textByte = 1;       // 1 GBK, 0 UTF-8
    bool compress = false;
    int windowBits = 10;         // zlib's window when compressing, 8 to 15
    unsigned mark = 0x0040;
};

// An answer packet around the body: 28-byte header, plain or zlib-compressed body.
inline std::vector<uint8_t> AnswerPacket(unsigned wireType, const Bytes& body, const PacketOptions& options = PacketOptions())
{
    Bytes payload;
    uint32_t unpacked = 0;
    if (options.compress)
    {
        // A small window keeps zlib's buffers small: the randomized test builds thousands of
        // packets, and large buffers cost a page mapping each under Wine. Any window is valid.
        z_stream stream = {};
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, options.windowBits, options.windowBits > 10 ? 8 : 2,
                     Z_DEFAULT_STRATEGY);
        std::vector<uint8_t> packed(deflateBound(&stream, static_cast<uLong>(body.Size())));
        stream.next_in = const_cast<Bytef*>(body.Data());
        stream.avail_in = static_cast<uInt>(body.Size());
        stream.next_out = packed.data();
        stream.avail_out = static_cast<uInt>(packed.size());
        deflate(&stream, Z_FINISH);
        packed.resize(stream.total_out);
        deflateEnd(&stream);
        for (uint8_t b : packed)
            payload.U8(b);
        unpacked = static_cast<uint32_t>(body.Size() + 16);
    }
    else
    {
        payload.Append(body);
    }
    Bytes packet;
    packet.U16(options.mark).U8(options.compress ? 1 : 0).U8(1);
    packet.U32(static_cast<uint32_t>(payload.Size() + 16)).U32(unpacked);
    packet.U16(wireType).I32(options.requestId).U32(0).U8(options.kind).U8(options.textByte).U32(0);
    packet.Append(payload);
    return packet.Vec();
}

// A market record with its 3-byte prefix (kind 0). Sessions in seconds: open, close, ...
inline Bytes MarketRecord(unsigned marketId, unsigned marketClass, int dayBeginSeconds,
                          const std::vector<uint32_t>& dates, const std::vector<int32_t>& sessionSeconds,
                          const std::string& code = "SHFE", const std::string& name = "market",
                          const std::string& showName = "show", unsigned volumeUnit = 1)
{
    Bytes record;
    const size_t sessions = sessionSeconds.size() / 2;
    record.U16(static_cast<unsigned>(3 + 207 + 8 * sessions)).U8(0);
    record.U16(marketId).U8(marketClass).U8(static_cast<uint8_t>(8)).I32(dayBeginSeconds).I32(3600);
    for (size_t i = 0; i < 12; ++i)
        record.U32(i < dates.size() ? dates[i] : 0);
    record.Text(code, 16).Text(name, 64).Text(showName, 64).U16(volumeUnit).U8(static_cast<unsigned>(sessions));
    for (int32_t s : sessionSeconds)
        record.I32(s);
    return record;
}

// A contract record: fixed part (30 bytes), then the optional bytes as given.
inline Bytes MerchRecord(unsigned marketId, const std::string& code, uint32_t mask0, const Bytes& optional,
                         int recordLengthOverride = -1)
{
    Bytes record;
    const size_t length = 30 + optional.Size();
    record.U16(recordLengthOverride >= 0 ? static_cast<unsigned>(recordLengthOverride) : static_cast<unsigned>(length));
    record.U16(30).U16(marketId).Text(code, 16).U32(mask0).U32(0);
    record.Append(optional);
    return record;
}

// A price record: fixed part (46 bytes) with the four masks, then the optional bytes as given.
inline Bytes PriceRecord(unsigned marketId, const std::string& code, uint32_t seconds, unsigned millis,
                         unsigned updateFlag, const uint32_t masks[4], const Bytes& optional,
                         int recordLengthOverride = -1)
{
    Bytes record;
    const size_t length = 46 + optional.Size();
    record.U16(recordLengthOverride >= 0 ? static_cast<unsigned>(recordLengthOverride) : static_cast<unsigned>(length));
    record.U16(46).U32(seconds).U16(millis).U16(marketId).Text(code, 16).U16(updateFlag);
    for (int i = 0; i < 4; ++i)
        record.U32(masks[i]);
    record.Append(optional);
    return record;
}
