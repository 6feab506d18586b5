#pragma once
// Building quote packets for the unpack bench: a little-endian writer, the packet header, bodies
// deflated as they are made (so that a body of 100 MiB never lies whole in the bench's memory),
// and the process's working set.
#include <windows.h>
#include <psapi.h>
#include <zlib.h>
#include <string.h>
#include <vector>

struct Writer
{
    std::vector<unsigned char> bytes;
    void U8(unsigned v) { bytes.push_back(static_cast<unsigned char>(v)); }
    void U16(unsigned v) { U8(v & 0xFF); U8(v >> 8); }
    void U32(unsigned v) { U16(v & 0xFFFF); U16(v >> 16); }
    void F32(float f) { unsigned v; memcpy(&v, &f, 4); U32(v); }
    void Text(const char* text, size_t width)
    {
        const size_t length = strlen(text);
        for (size_t i = 0; i < width; ++i)
            U8(i < length ? static_cast<unsigned char>(text[i]) : 0);
    }
};

struct Packet
{
    std::vector<unsigned char> bytes;
    int records;
    int fields;
    size_t plainBody;
};

enum { kMaxWireBody = 0x100000, kMaxInflateRatio = 100 };

// A packet around a payload already coded (compressed or plain).
inline Packet FramePayload(const std::vector<unsigned char>& payload, bool compressed, size_t plainBody, int records,
                           int fields, unsigned wire = 251)
{
    Writer packet;
    packet.bytes.reserve(28 + payload.size());
    packet.U16(0x0040);
    packet.U8(compressed ? 1 : 0);
    packet.U8(1);
    packet.U32(static_cast<unsigned>(payload.size() + 16));
    packet.U32(compressed ? static_cast<unsigned>(plainBody + 16) : 0);
    packet.U16(wire);
    packet.U32(0);
    packet.U32(0);
    packet.U8(wire == 251 ? 2 : 1);
    packet.U8(1);
    packet.U32(0);
    packet.bytes.insert(packet.bytes.end(), payload.begin(), payload.end());
    return Packet{packet.bytes, records, fields, plainBody};
}

inline Packet Frame(const std::vector<unsigned char>& body, bool compressed, int records, int fields)
{
    std::vector<unsigned char> payload = body;
    if (compressed)
    {
        uLongf size = compressBound(static_cast<uLong>(body.size()));
        payload.resize(size);
        compress(payload.data(), &size, body.data(), static_cast<uLong>(body.size()));
        payload.resize(size);
    }
    return FramePayload(payload, compressed, body.size(), records, fields);
}

// The deflated body of n records, record k written by write(k, writer), made in slices; empty
// once the output passes the wire's limit of 1 MiB. plainSize receives the body's size.
template <class WriteRecord>
std::vector<unsigned char> DeflateRecords(int n, WriteRecord write, size_t& plainSize)
{
    z_stream stream = {};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    std::vector<unsigned char> out;
    std::vector<unsigned char> buffer(1 << 16);
    Writer slice;
    plainSize = 0;
    for (int r = 0;; r += 4096)
    {
        slice.bytes.clear();
        const int end = n < r + 4096 ? n : r + 4096;
        for (int k = r; k < end; ++k)
            write(k, slice);
        plainSize += slice.bytes.size();
        stream.next_in = slice.bytes.data();
        stream.avail_in = static_cast<uInt>(slice.bytes.size());
        const int flush = end == n ? Z_FINISH : Z_NO_FLUSH;
        do
        {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && stream.avail_in > 0));
        if (out.size() > kMaxWireBody)
        {
            out.clear();
            break;
        }
        if (end == n)
            break;
    }
    deflateEnd(&stream);
    return out;
}

inline double WorkingSetMiB()
{
    PROCESS_MEMORY_COUNTERS memory = {};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return memory.WorkingSetSize / 1048576.0;
}

inline double PeakWorkingSetMiB()
{
    PROCESS_MEMORY_COUNTERS memory = {};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return memory.PeakWorkingSetSize / 1048576.0;
}
