// The cost of one large packet: the record arrays of an answer are allocated once, sized from the
// records the body holds, however many there are (grown step by step, a framework array copies
// itself over and over and the cost grows with the square of the count).
#include <gtest/gtest.h>
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>
#include <memory>
#include "QuoteWire.h"

namespace
{
// The framework array does not tell its capacity; a class derived from it may name the field,
// and the member pointer so formed reads it from any array of that type.
template <class TArray>
INT_PTR Capacity(const TArray& array)
{
    struct Probe : TArray
    {
        static INT_PTR TArray::*Field() { return &Probe::m_nMaxSize; }
    };
    return array.*Probe::Field();
}

std::unique_ptr<CMmiQuotePluginBase> Unpack(const std::vector<uint8_t>& packet, E_PushRecordForm form = EPRF_Whole)
{
    CMmiQuotePluginBase* message = nullptr;
    int requestId = 0;
    bool skipped = false;
    const int used =
        UnpackQuotePacket(packet.data(), static_cast<int>(packet.size()), message, requestId, skipped, form);
    EXPECT_EQ(static_cast<int>(packet.size()), used);
    return std::unique_ptr<CMmiQuotePluginBase>(message);
}

const uint32_t kPriceMasks[4] = {1u << 1, 0, 0, 0};
}

// Sized once: the capacity is exactly the record count (a growth by steps would leave it at
// some other value past the count).
TEST(UnpackGrowth, PriceArrayIsAllocatedOnceForTheWholeBody)
{
    for (unsigned wire : {200u, 251u})
    {
        for (int count : {1, 1000, 20000})
        {
            Bytes body;
            for (int i = 0; i < count; ++i)
                body.Append(PriceRecord(2001, "cu", 1717372800u, 0, 1, kPriceMasks, Bytes().F32(1.0f * i)));
            PacketOptions options;
            options.kind = wire == 251 ? 2 : 1;
            const std::vector<uint8_t> packet = AnswerPacket(wire, body, options);
            const std::unique_ptr<CMmiQuotePluginBase> message = Unpack(packet);
            ASSERT_TRUE(message) << wire << "/" << count;
            if (wire == 251)
            {
                // The compact form keeps the records where they lie, with no array of prices.
                const std::unique_ptr<CMmiQuotePluginBase> compact = Unpack(packet, EPRF_Compact);
                ASSERT_TRUE(compact) << wire << "/" << count;
                EXPECT_EQ(count, static_cast<CMmiPushPrice*>(compact.get())->m_records.GetSize());
                EXPECT_EQ(0, static_cast<CMmiPushPrice*>(compact.get())->m_aPrices.GetSize());
                EXPECT_EQ(0, static_cast<CMmiPushPrice*>(message.get())->m_records.GetSize());
            }
            const CArray<CRealtimePrice*>& prices = wire == 251
                ? static_cast<CMmiPushPrice*>(message.get())->m_aPrices
                : static_cast<CMmiRespRealtimePrice*>(message.get())->m_aPrices;
            ASSERT_EQ(count, prices.GetSize()) << wire;
            EXPECT_EQ(count, Capacity(prices)) << wire;
            EXPECT_FLOAT_EQ(static_cast<float>(count - 1), prices[count - 1]->m_fPriceNew) << wire;
        }
    }
}

TEST(UnpackGrowth, ContractArrayIsAllocatedOnceAboveItsStepOf1000)
{
    const struct
    {
        int count;
        INT_PTR capacity;
    } cases[] = {{200, 1000}, {1000, 1000}, {20500, 20500}};   // not a multiple of the step
    for (const auto& c : cases)
    {
        Bytes body;
        for (int i = 0; i < c.count; ++i)
            body.Append(MerchRecord(2001, "cu", 0, Bytes()));
        const std::unique_ptr<CMmiQuotePluginBase> message = Unpack(AnswerPacket(51, body));
        ASSERT_TRUE(message) << c.count;
        const CArray<CMerchInfo*>& merchs = static_cast<CMmiRespMerchInfo*>(message.get())->m_aMerchInfos;
        ASSERT_EQ(c.count, merchs.GetSize());
        EXPECT_EQ(c.capacity, Capacity(merchs)) << c.count;
    }
}

TEST(UnpackGrowth, MarketArrayIsAllocatedOnceAboveItsStepOf32)
{
    const struct
    {
        int count;
        INT_PTR capacity;
    } cases[] = {{3, 32}, {32, 32}, {3000, 3000}};
    for (const auto& c : cases)
    {
        Bytes body;
        for (int i = 0; i < c.count; ++i)
            body.Append(MarketRecord(static_cast<unsigned>(i), 0, 0, {}, {32400, 36000}));
        const std::unique_ptr<CMmiQuotePluginBase> message = Unpack(AnswerPacket(50, body));
        ASSERT_TRUE(message) << c.count;
        const CArray<CMarketInfo*>& markets = static_cast<CMmiRespMarketInfo*>(message.get())->m_aMarketInfos;
        ASSERT_EQ(c.count, markets.GetSize());
        EXPECT_EQ(c.capacity, Capacity(markets)) << c.count;
        EXPECT_EQ(c.count - 1, markets[c.count - 1]->m_nMarketId);
    }
}
