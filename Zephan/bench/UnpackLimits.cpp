// The limits case of the unpack bench. Every message kind gets two packets as hostile as the
// wire allows (a compressed body of at most 1 MiB inflating at most 100 times):
// - "one": the most records of one contract (one market), near 100 MiB unpacked;
// - "bound": as many contracts as whole records are made of (QUOTE_MAX_WHOLE_RECORDS, contract
//   lists QUOTE_MAX_WHOLE_MERCHS; markets: all 65,536 ids), in runs of records of one contract,
//   near 100 MiB unpacked;
// - "many": as many different contracts as such a body holds (codes that differ from the record
//   before in one character, so that they compress well);
// - "texts" (contract lists): as many contracts as whole records are made of, each with every
//   text a contract record may carry, padded to a body of 100 MiB.
// Each is unpacked in the whole and in the compact form by a process of its own, which reports
// its peak working set.
#include "UnpackLimits.h"
#include "BenchPackets.h"
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>
#include <fwtest/Clock.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <vector>

const char UnpackLimitRunArg[] = "limit-run";

namespace
{
const unsigned kStamp = 1717372800u;

// Contract records come bare, or with every text they may carry at its full width (the most
// memory a whole contract record takes), padded so that as many as whole records are made of
// fill a body of 100 MiB.
enum E_Records { ER_Price, ER_Merch, ER_RichMerch, ER_Market };
const unsigned kRichRecord = 1584;

struct T_Body
{
    std::vector<unsigned char> deflated;
    size_t plain = 0;
    int records = 0;
};

bool Legal(const std::vector<unsigned char>& deflated, size_t plain)
{
    return !deflated.empty() && plain + 16 <= static_cast<size_t>(kMaxInflateRatio) * deflated.size();
}

// Record k of a list. `key` tells the contract (market) it describes, `stamp` a value that
// changes now and then so that the body does not compress past the ratio (for rich contract
// records: how many bytes of their padding are noise).
void WriteRecord(E_Records kind, unsigned key, unsigned stamp, Writer& w)
{
    char code[17] = {};
    if (kind != ER_Market)
    {
        // The low 16 bits as a Gray code in '0' and '1' (one character changes from one key to
        // the next), the rest in the market id.
        const unsigned gray = (key & 0xFFFF) ^ ((key & 0xFFFF) >> 1);
        for (int i = 0; i < 16; ++i)
            code[i] = (gray >> (15 - i)) & 1 ? '1' : '0';
    }
    const unsigned market = 1000 + (key >> 16);
    switch (kind)
    {
    case ER_Price:
        w.U16(46);
        w.U16(46);
        w.U32(kStamp + stamp);
        w.U16(0);
        w.U16(market);
        w.Text(code, 16);
        w.U16(0);
        for (int i = 0; i < 4; ++i)
            w.U32(0);
        break;
    case ER_Merch:
        w.U16(30);
        w.U16(30);
        w.U16(market);
        w.Text(code, 16);
        w.U32(0);
        w.U32(stamp);   // the second mask, which announces nothing
        break;
    case ER_RichMerch:
    {
        // Texts of bits 0-6, 12-15 and 18: a code, six long texts, four short ones, one more.
        const int widths[] = {16, 64, 64, 64, 64, 64, 64, 8, 8, 8, 8, 16};
        const size_t start = w.bytes.size();
        w.U16(kRichRecord);
        w.U16(30);
        w.U16(market);
        w.Text(code, 16);
        w.U32(0x7Fu | (0xFu << 12) | (1u << 18));
        w.U32(0);
        const std::string text(64, 'x');
        for (int width : widths)
            w.Text(text.c_str(), static_cast<size_t>(width));
        unsigned noise = key * 2654435761u;
        for (unsigned i = 0; i < stamp; ++i, noise = noise * 1103515245u + 12345u)
            w.U8(noise >> 24);
        while (w.bytes.size() - start < kRichRecord)
            w.U8(0);
        break;
    }
    case ER_Market:
        w.U16(3 + 207 + 8);
        w.U8(0);
        w.U16(key & 0xFFFF);
        w.U8(0);
        w.U8(8);
        w.U32(stamp);   // day begin
        w.U32(0);
        for (int i = 0; i < 12; ++i)
            w.U32(kStamp);
        w.Text("SHFE", 16);
        w.Text("market", 64);
        w.Text("show", 64);
        w.U16(1);
        w.U8(1);
        w.U32(32400);
        w.U32(36000);
        break;
    }
}

size_t RecordSize(E_Records kind)
{
    switch (kind)
    {
    case ER_Price:
        return 46;
    case ER_Merch:
        return 30;
    case ER_RichMerch:
        return kRichRecord;
    default:
        return 218;
    }
}

// n records of the keys keyOf(k, n), their stamps taking `changes` steps spread evenly over them.
template <class KeyOf>
std::vector<unsigned char> DeflateShape(E_Records kind, int n, KeyOf keyOf, int changes, size_t& plain)
{
    return DeflateRecords(
        n,
        [&](int k, Writer& w) {
            const unsigned stamp = static_cast<unsigned>(static_cast<long long>(k) * changes / n);
            WriteRecord(kind, keyOf(k, n), stamp, w);
        },
        plain);
}

// The fewest stamp changes that make a legal body of n records (more changes compress worse);
// when even none gives more than 1 MiB, ten per cent fewer records, until a body is legal.
template <class KeyOf>
T_Body SearchChanges(E_Records kind, int n, KeyOf keyOf)
{
    T_Body best;
    for (; n > 0 && best.deflated.empty(); n -= n / 10)
    {
        size_t plain = 0;
        if (DeflateShape(kind, n, keyOf, 0, plain).empty())
            continue;   // over 1 MiB without a change: fewer records
        int lo = 0, hi = n;
        while (lo <= hi && best.deflated.empty())
        {
            const int changes = lo + (hi - lo) / 2;
            std::vector<unsigned char> deflated = DeflateShape(kind, n, keyOf, changes, plain);
            if (deflated.empty())
                hi = changes - 1;
            else if (!Legal(deflated, plain))
                lo = changes + 1;
            else
            {
                best.deflated.swap(deflated);
                best.plain = plain;
                best.records = n;
            }
        }
    }
    return best;
}

// The most records of different contracts (each its own key, the stamps all equal) whose body
// is legal.
T_Body SearchCount(E_Records kind)
{
    T_Body best;
    int lo = 1, hi = static_cast<int>(static_cast<size_t>(kMaxInflateRatio) * kMaxWireBody / RecordSize(kind));
    while (lo <= hi)
    {
        const int n = lo + (hi - lo) / 2;
        size_t plain = 0;
        std::vector<unsigned char> deflated =
            DeflateRecords(n, [&](int k, Writer& w) { WriteRecord(kind, static_cast<unsigned>(k), 0, w); }, plain);
        if (!Legal(deflated, plain))
        {
            hi = n - 1;
            continue;
        }
        best.deflated.swap(deflated);
        best.plain = plain;
        best.records = n;
        lo = n + 1;
    }
    return best;
}

// n rich contract records of different contracts with the fewest bytes of noise each that make
// their body legal.
T_Body SearchNoise(int n)
{
    T_Body best;
    for (unsigned noise = 0; noise <= 256 && best.deflated.empty(); ++noise)
    {
        size_t plain = 0;
        std::vector<unsigned char> deflated = DeflateRecords(
            n, [&](int k, Writer& w) { WriteRecord(ER_RichMerch, static_cast<unsigned>(k), noise, w); }, plain);
        if (deflated.empty())
            break;   // over 1 MiB: more noise will not help
        if (!Legal(deflated, plain))
            continue;
        best.deflated.swap(deflated);
        best.plain = plain;
        best.records = n;
    }
    return best;
}

struct T_Kind
{
    const char* label;
    unsigned wire;
    E_Records records;
};

const T_Kind kKinds[] = {
    {"push (251)", 251, ER_Price},
    {"price answer (200)", 200, ER_Price},
    {"price answer (207)", 207, ER_Price},
    {"contract list (51)", 51, ER_Merch},
    {"market list (50)", 50, ER_Market},
};

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool ok = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && ok;
}

std::vector<unsigned char> ReadFile(const char* path)
{
    std::vector<unsigned char> bytes;
    FILE* file = fopen(path, "rb");
    if (file == nullptr)
        return bytes;
    unsigned char buffer[1 << 16];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(file);
    return bytes;
}

// Runs this program as one unpacking and returns what it wrote.
std::string RunChild(const std::string& packetFile, E_PushRecordForm form)
{
    const std::string resultFile = packetFile + ".result";
    remove(resultFile.c_str());
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" " + UnpackLimitRunArg + " \"" + packetFile + "\" " +
                          (form == EPRF_Compact ? "compact" : "whole") + " \"" + resultFile + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return "could not start";
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::vector<unsigned char> result = ReadFile(resultFile.c_str());
    remove(resultFile.c_str());
    return result.empty() ? "no result" : std::string(result.begin(), result.end());
}

INT_PTR RecordsOf(const CMmiQuotePluginBase& message)
{
    switch (message.m_nType)
    {
    case EMMT_PushPrice:
    {
        const CMmiPushPrice& push = static_cast<const CMmiPushPrice&>(message);
        return push.m_aPrices.GetSize() + push.m_records.GetSize();
    }
    case EMMT_RespRealtimePrice:
        return static_cast<const CMmiRespRealtimePrice&>(message).m_aPrices.GetSize();
    case EMMT_RespMerchInfo:
        return static_cast<const CMmiRespMerchInfo&>(message).m_aMerchInfos.GetSize();
    case EMMT_RespMarketInfo:
        return static_cast<const CMmiRespMarketInfo&>(message).m_aMarketInfos.GetSize();
    default:
        return 0;
    }
}
}

int RunOneLimit(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::vector<unsigned char> packet = ReadFile(argv[0]);
    const E_PushRecordForm form = strcmp(argv[1], "compact") == 0 ? EPRF_Compact : EPRF_Whole;
    const double before = WorkingSetMiB();
    CMmiQuotePluginBase* message = nullptr;
    int requestId = 0;
    bool skipped = false;
    const double start = fwtest::Now();
    const int used =
        UnpackQuotePacket(packet.data(), static_cast<int>(packet.size()), message, requestId, skipped, form);
    const double seconds = fwtest::Now() - start;
    const double peak = PeakWorkingSetMiB();
    char records[32];
    if (used <= 0)
        sprintf(records, "error %d", used);
    else if (message == nullptr)
        strcpy(records, "skipped");
    else
        sprintf(records, "%lld", static_cast<long long>(RecordsOf(*message)));
    delete message;
    char line[128];
    sprintf(line, "%12s %9.3f %10.1f %10.1f", records, seconds, before, peak);
    FILE* file = fopen(argv[2], "wb");
    if (file == nullptr)
        return 1;
    fputs(line, file);
    fclose(file);
    return 0;
}

int RunLimits()
{
    printf("the largest legal packets, unpacked each in a process of its own (working sets in MiB):\n");
    struct T_Shape
    {
        E_Records records;
        const char* shape;
        T_Body body;
    };
    std::vector<T_Shape> shapes;
    for (E_Records kind : {ER_Price, ER_Merch, ER_Market})
    {
        const int most = static_cast<int>((static_cast<size_t>(kMaxInflateRatio) * kMaxWireBody - 16) /
                                          RecordSize(kind) * 99 / 100);
        shapes.push_back({kind, "one", SearchChanges(kind, most, [](int, int) { return 0u; })});
        // As many contracts as whole records are made of (markets: every id), in runs of records
        // of one contract.
        const unsigned keys = kind == ER_Market ? 65536u
                              : kind == ER_Merch ? static_cast<unsigned>(QUOTE_MAX_WHOLE_MERCHS)
                                                 : static_cast<unsigned>(QUOTE_MAX_WHOLE_RECORDS);
        shapes.push_back({kind, "bound", SearchChanges(kind, most, [&](int k, int n) {
                              return static_cast<unsigned>(static_cast<long long>(k) * keys / n);
                          })});
        if (kind != ER_Market)
            shapes.push_back({kind, "many", SearchCount(kind)});
        if (kind == ER_Merch)
            shapes.push_back({kind, "texts", SearchNoise(static_cast<int>(keys))});
    }
    printf("  %-20s %-5s %8s %9s %8s  %-8s %12s %9s %10s %10s\n", "kind", "shape", "records", "wire KiB", "MiB",
           "form", "unpacked", "seconds", "set before", "peak set");
    int file = 0;
    for (const T_Kind& kind : kKinds)
    {
        for (const T_Shape& shape : shapes)
        {
            if (shape.records != kind.records)
                continue;
            if (shape.body.deflated.empty())
            {
                printf("  %-20s %-5s  no legal packet found\n", kind.label, shape.shape);
                continue;
            }
            const Packet packet = FramePayload(shape.body.deflated, true, shape.body.plain, shape.body.records, 0,
                                               kind.wire);
            const std::string path = "unpack-limit-" + std::to_string(file++) + ".bin";
            if (!WriteFile(path, packet.bytes))
            {
                printf("  cannot write %s\n", path.c_str());
                return 1;
            }
            for (E_PushRecordForm form : {EPRF_Whole, EPRF_Compact})
            {
                printf("  %-20s %-5s %8d %9.1f %8.1f  %-8s %s\n", kind.label, shape.shape, shape.body.records,
                       shape.body.deflated.size() / 1024.0, shape.body.plain / 1048576.0,
                       form == EPRF_Compact ? "compact" : "whole", RunChild(path, form).c_str());
                fflush(stdout);
            }
            remove(path.c_str());
        }
    }
    return 0;
}
